// The hot-water demand that reaches a generator: the demand and distribution losses of the
// zones that name it, their floor areas and the hours in which the secondary circulation runs,
// then the shower-and-bath share rescaled by the shower types the generator serves.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "core/auxiliar.h"
#include "core/boc.h"
#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "hotwater/dhw_common.h"
#include "model/dhw_generator.h"
#include "model/monthly_values.h"
#include "model/object_references.h"

namespace {

constexpr int kHours = 24;
using HourProfile = std::array<std::array<double, kHours>, 12>;  // month by hour slot

Monthly Scaled(const BOC& store, int zone, KeyName K, double factor) {
  Monthly values = ReadMonthly(store, zone, K);
  for (double& v : values) v *= factor;
  return values;
}

void Add(Monthly& sum, const Monthly& values) {
  for (size_t m = 0; m < sum.size(); ++m) sum[m] += values[m];
}

// A zone's hours of operation spread over the slots from its start to its end hour, both ends
// included; a zone that starts when or after it ends fills no slot. Zones that run at the same
// hour share the circulation loop, so each slot of the generator keeps the largest zone value.
void AddZoneHours(const Monthly& hours, const Monthly& start, const Monthly& end, HourProfile& generator) {
  for (size_t m = 0; m < generator.size(); ++m) {
    if (end[m] == start[m]) continue;
    const double perSlot = hours[m] / (end[m] - start[m]);
    const double from = std::max(start[m], 0.0), to = std::min(end[m], kHours - 1.0);
    if (from > to) continue;
    const int first = static_cast<int>(std::ceil(from));
    const int last = static_cast<int>(std::floor(to));
    for (int h = first; h <= last; ++h) {
      double& slot = generator[m][static_cast<size_t>(h)];
      slot = std::max(slot, perSlot);
    }
  }
}

}  // namespace

void DHW_GENERATOR::fDEMAND_DIST_LOSSES(PROJECTDefaults&, PROJECTTables& tables, BOC& store) {
  // The compliance object's shell-and-core case leaves unfitted shell zones out.
  const bool shellCase = store.Vcodid(compliancePosition, "SHELL-AND-CORE") == 1 &&
                         store.Vcodid(compliancePosition, "EPC-TYPE") == 1 &&
                         store.Vcodid(compliancePosition, "BR-STAGE") == 2;
  const bool actual = store.Value(generalPosition, "ACT-NOT").CodeText() == "ACT";

  Monthly demand{}, showerDemand{}, loss{}, showerLoss{};
  double served = 0.0, high = 0.0, low = 0.0, shell = 0.0, fitted = 0.0;
  HourProfile generatorProfile{};

  int system = -1;       // the HVAC system of the zones that follow it
  int systemCools = -1;  // whether it cools: 1 or 0, -1 until a zone served needs it
  for (int i = 0, n = store.ObjectCount(); i < n; ++i) {
    const std::string_view className = store.Object(i).ClassName();  // compared by length first
    if (className == "HVAC-SYSTEM") {
      system = i;
      systemCools = -1;
    }
    if (className != "ZONE") continue;
    const double area = store.Vnum(i, "AREA");
    if (shellCase && store.Vcodid(i, "SHELL-ASSUMED") == 1) {
      shell += area;
      continue;
    }
    fitted += area;
    if (ReferencedObject(store, i, "DHW-GENERATOR", "DHW-GENERATOR") != position) continue;

    const double multiplier = store.Vnum(i, "MULTIPLIER");
    const double showerFraction = store.Vnum(i, "HW-SHOWER-FRACTION");
    const Monthly zoneDemand = Scaled(store, i, "Q-DHW", multiplier);
    const Monthly zoneLoss = Scaled(store, i, "DHW-DIST-LOSS", multiplier);
    Monthly zoneShowerDemand = zoneDemand, zoneShowerLoss = zoneLoss;
    for (double& v : zoneShowerDemand) v *= showerFraction;
    for (double& v : zoneShowerLoss) v *= showerFraction;

    // A system that cools runs on the cooling hours, a heating-only one on its heating hours.
    if (systemCools < 0) systemCools = system >= 0 && tables.Value("tSYS_COOL", 1, store.Vcodid(system, "TYPE")) == 1;
    const bool cools = systemCools == 1;
    const KeyName hoursKey = cools ? KeyName("SYS-T-HOURS") : KeyName("SYS-HEAT-T-HOURS");
    const KeyName startKey = cools ? KeyName("SYS-T-START") : KeyName("SYS-HEAT-T-START");
    const KeyName endKey = cools ? KeyName("SYS-T-END") : KeyName("SYS-HEAT-T-END");
    AddZoneHours(ReadMonthly(store, i, hoursKey), ReadMonthly(store, i, startKey), ReadMonthly(store, i, endKey),
                 generatorProfile);

    served += area * multiplier;
    if (actual) {
      (store.Vcodid(i, "HW-DEMAND") == 1 ? high : low) += area * multiplier;
    }
    Add(demand, zoneDemand);
    Add(showerDemand, zoneShowerDemand);
    Add(loss, zoneLoss);
    Add(showerLoss, zoneShowerLoss);
  }

  const bool timeSwitch = store.Vcodid(position, "SEC-CIRC-TS") == 1;
  Monthly hours{};
  for (size_t m = 0; m < hours.size(); ++m) {
    const double monthHours = tables.Value("NJ", 1, static_cast<int>(m) + 1) * kHours;
    double profiled = 0.0;
    for (double slot : generatorProfile[m]) profiled += slot;
    hours[m] = timeSwitch ? std::min(profiled, monthHours) : monthHours;
  }

  WriteMonthly(store, position, "Q-DEM-TOT", demand);
  WriteMonthly(store, position, "Q-DEM-SHWR-BATH-TOT", showerDemand);
  WriteMonthly(store, position, "DIST-LOSS", loss);
  WriteMonthly(store, position, "DIST-LOSS-SHWR-BATH", showerLoss);
  WriteMonthly(store, position, "HOURS", hours);
  store.ModKeyNumber(position, "AREA-SERVED", served);
  store.ModKeyNumber(position, "AREA-SERVED-HIGH", high);
  store.ModKeyNumber(position, "AREA-SERVED-LOW", low);
  const double total = fitted + shell;
  store.ModKeyNumber(position, "SC-ACTUAL-RATIO", total > 0 ? fitted / total : 1.0);
}

void DHW_GENERATOR::fDEMAND_DIST_LOSSES_ADJUST(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store) {
  Monthly demand = ReadMonthly(store, position, "Q-DEM-TOT");
  const Monthly showerBath = ReadMonthly(store, position, "Q-DEM-SHWR-BATH-TOT");
  Monthly loss = ReadMonthly(store, position, "DIST-LOSS");
  const Monthly showerBathLoss = ReadMonthly(store, position, "DIST-LOSS-SHWR-BATH");
  const std::vector<double> counts = store.Vlnum(position, "SHOWERS-SERVED-NUM");
  Monthly showerDemand{}, showerLoss{};

  if (dhw::ListsShowers(counts)) {
    double total = 0.0;
    for (double n : counts) total += n;
    std::vector<double> flow(counts.size()), bathShare(counts.size());
    for (size_t i = 0; i < counts.size(); ++i) {
      const int shower = dhw::PositionOf(store.V1lnum(position, "SHOWERS-SERVED-REF-ID", static_cast<int>(i)));
      flow[i] = tables.Value("tSHOWER_FLOW_RATE", 1, store.Vcodid(shower, "TYPE"));
      bathShare[i] = store.Vcodid(shower, "BATH-PRESENT") == 1 ? defaults.Value("dBATH_FRAC") : 0.0;
    }
    Monthly bathDemand{};
    if (total > 0) {
      for (size_t m = 0; m < demand.size(); ++m) {
        for (size_t i = 0; i < counts.size(); ++i) {
          showerDemand[m] += showerBath[m] * (1 - bathShare[i]) * counts[i] * flow[i] / total;
          bathDemand[m] += showerBath[m] * bathShare[i] * counts[i] / total;
        }
      }
    }
    // The losses follow the demand they go with: the bath part in proportion to the bath
    // demand, the shower part to the rescaled shower demand.
    for (size_t m = 0; m < demand.size(); ++m) {
      demand[m] = showerDemand[m] + bathDemand[m] + (demand[m] - showerBath[m]);
      const double bathLoss = showerBath[m] > 0 ? showerBathLoss[m] * bathDemand[m] / showerBath[m] : 0.0;
      const double showerOnly = showerBath[m] - bathDemand[m];
      showerLoss[m] = showerOnly > 0 ? (showerBathLoss[m] - bathLoss) * showerDemand[m] / showerOnly : 0.0;
      loss[m] = showerLoss[m] + bathLoss + (loss[m] - showerBathLoss[m]);
    }
  }

  WriteMonthly(store, position, "Q-DEM-TOT", demand);
  WriteMonthly(store, position, "Q-DEM-SHWR-TOT", showerDemand);
  WriteMonthly(store, position, "DIST-LOSS", loss);
  WriteMonthly(store, position, "DIST-LOSS-SHWR", showerLoss);
}
