// Links of the solar air collectors: a wall or a zone whose "SC-SYSTEM" is "YES" names its
// collectors; these steps turn the links into lists on each collector, so that the collector's
// calculation finds the walls that carry it (with their areas, orientations and inclination
// classes) and the zones it serves (with their supply shares and their monthly heating set
// points). A collector's lists grow link by link in the order of the systems, their zones and
// the zones' walls; the run's calculation empties them first, so that each calculation links
// afresh. Each value is read back as stored, so running sums keep the store's precision.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/auxiliar.h"
#include "core/boc.h"
#include "model/monthly_values.h"
#include "model/building_totals_rules.h"
#include "model/hvac.h"
#include "model/solar_collector.h"
#include "renewables/collector_links.h"

namespace {

// A wall's inclination class: one class per 15 degrees of pitch, from 1 for a flat element.
constexpr double kDegreesPerInclinationClass = 15.0;

// The collector that a wall or zone names at that position, or -1 when it names none.
int NamedCollector(const BOC& store, int at) {
  return at >= 0 && at < store.ObjectCount() && store.Object(at).ClassName() == "SOLAR-COLLECTOR" ? at : -1;
}

// The first n entries of a list keyword of the collector with one entry appended; fewer than n
// entries stop the run naming the collector and the keyword.
std::vector<double> Appended(const BOC& store, int collector, const char* keyword, int n, double entry) {
  std::vector<double> list;
  list.reserve(static_cast<size_t>(n) + 1);
  for (int e = 0; e < n; ++e) list.push_back(store.V1lnum(collector, keyword, e));
  list.push_back(entry);
  return list;
}

// Whole numbers (positions, codes, classes) as plain integers, areas in the number text.
std::string WholeNumbersText(const std::vector<double>& values) {
  std::string text = "{ ";
  for (size_t e = 0; e < values.size(); ++e) {
    if (e > 0) text += ", ";
    text += totals::WholeNumberText(values[e]);
  }
  return text + " }";
}

}  // namespace

namespace renewables {

void LinkCollectorWalls(BOC& store, const std::deque<HVAC>& hvacs) {
  for (const HVAC& hvac : hvacs) {
    for (const ZONE& zone : hvac.zones) {
      const double zoneMultiplier = store.Vnum(zone.position, "MULTIPLIER");
      for (const WALL& wall : zone.walls) {
        const int w = wall.position;
        if (store.Vcod(w, "SC-SYSTEM") != "YES") continue;
        const int c = NamedCollector(store, store.Vrefid(w, "SC"));
        if (c < 0) continue;
        const double inclination = std::floor(store.Vnum(w, "PITCH") / kDegreesPerInclinationClass) + 1.0;
        const double m = store.Vnum(w, "MULTIPLIER") * zoneMultiplier;
        const double inWall = std::min(store.Vnum(w, "SC-AREA"), store.Vnum(w, "NET-AREA")) * m;
        const double wallArea = store.Vnum(w, "AREA") * m;
        const double orientation = store.Vcodid(w, "ORIENTATION");

        const int n = store.Vint(c, "WALL-N");
        store.ModKey(c, "WALL-N", totals::WholeNumberText(n + 1));
        store.ModKey(c, "WALL-ID", WholeNumbersText(Appended(store, c, "WALL-ID", n, w)));
        const std::vector<double> inWallAreas = Appended(store, c, "INWALL-AREA", n, inWall);
        store.ModKeyNumbers(c, "INWALL-AREA", inWallAreas.data(), inWallAreas.size());
        const std::vector<double> wallAreas = Appended(store, c, "WALL-AREA", n, wallArea);
        store.ModKeyNumbers(c, "WALL-AREA", wallAreas.data(), wallAreas.size());
        store.ModKey(c, "ORIENTATION", WholeNumbersText(Appended(store, c, "ORIENTATION", n, orientation)));
        store.ModKey(c, "INCLINATION", WholeNumbersText(Appended(store, c, "INCLINATION", n, inclination)));
      }
    }
  }
}

void LinkCollectorZones(BOC& store, const std::deque<HVAC>& hvacs, const std::deque<SOLAR_COLLECTOR>& solarCollectors) {
  for (const HVAC& hvac : hvacs) {
    for (const ZONE& zone : hvac.zones) {
      const int z = zone.position;
      if (store.Vcod(z, "SC-SYSTEM") != "YES") continue;
      const std::vector<int> collectors = store.Vlrefid(z, "SC");
      if (collectors.empty()) continue;
      // The zone's own set points: an earlier calculation of the same store leaves the heat
      // balance's stratification rise on them until the zone is calculated again.
      const Monthly setPoints = zone.HeatSetPointsBeforeRise(store);
      for (size_t i = 0; i < collectors.size(); ++i) {
        const int c = NamedCollector(store, collectors[i]);
        // One supply share for each collector named; a shorter list stops the run.
        const double share = store.V1lnum(z, "SC-SUPPLY", static_cast<int>(i));
        if (c < 0) continue;
        const int n = store.Vint(c, "ZONE-N");
        Monthly weighted{};
        if (n > 0) weighted = ReadMonthly(store, c, "ZONE-SET-POINT");
        for (size_t k = 0; k < 12; ++k) weighted[k] += setPoints[k] * share;
        const double supply = n > 0 ? store.Vnum(c, "ZONE-SUPPLY") + share : share;
        store.ModKey(c, "ZONE-N", totals::WholeNumberText(n + 1));
        store.ModKeyNumber(c, "ZONE-SUPPLY", supply);
        WriteMonthly(store, c, "ZONE-SET-POINT", weighted);
      }
    }
  }
  // The sums become the share-weighted mean set point of the zones each collector serves.
  for (const SOLAR_COLLECTOR& collector : solarCollectors) {
    const int c = collector.position;
    Monthly setPoint = totals::ReadMonths(store, c, "ZONE-SET-POINT");
    const double supply = store.Vnum(c, "ZONE-SUPPLY");
    if (supply > 0.0) {
      for (double& v : setPoint) v /= supply;
    }
    WriteMonthly(store, c, "ZONE-SET-POINT", setPoint);
  }
}

}  // namespace renewables
