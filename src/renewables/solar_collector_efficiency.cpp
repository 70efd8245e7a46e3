// Transpired solar collector: the steady heat balance of the perforated absorber, wall by wall
// and month by month, and the passes in which the air flow follows the served zones' set point.
//
// Absorber balance per m2 at face velocity V (flow over collector area), with the absorber
// temperature rise dT above the entering air at Tk (kelvin):
//   absorbed   alpha G = (4 eps sigma Tk^3 + rho Cp V P + hc) dT,  P = 1 - 5 V
//   convection hc = 4 wind + 6 - 76 V;  radiation hr = 4 eps sigma Tk^2 (Tk + 1.6 dT)
//   efficiency eta = alpha / ((hc + hr) / (rho Cp V P) + 1)
// G is the month's irradiation of the wall's plane spread over its daylight hours (W/m2); the
// useful heat of a wall is eta G times its collector area, a mean rate over those hours (W).
#include "model/solar_collector.h"

#include <string>
#include <vector>

#include "core/boc.h"
#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "model/monthly_values.h"
#include "renewables/solar_collector_lists.h"
#include "renewables/solar_plane.h"

namespace {

constexpr double kKelvin = 273.15;
// The set point against which the flow is adjusted, with the offset of the flow rule.
constexpr double kSetPointOffset = 276.0;
constexpr int kSetPointControlled = 2;
constexpr int kControlledPasses = 4;
constexpr double kSecondsPerHour = 3600.0;

// The six lists of one efficiency pass, in the order they are written.
constexpr const char* kBalanceLists[] = {"REP-WIND-SPEED", "REP-SOLAR-GAIN", "REP-HC", "REP-T", "REP-HR", "REP-CEFF"};
// The two lists of the pass driver.
constexpr const char* kAirLists[] = {"REP-INC-TDEL", "REP-TACT"};

// The twelve values that end a list: the flows of the latest pass.
Monthly LastTwelve(const std::vector<double>& list) {
  Monthly months{};
  const size_t first = list.size() - 12;
  for (size_t m = 0; m < 12; ++m) months[m] = list[first + m];
  return months;
}

}  // namespace

void SOLAR_COLLECTOR::fQtsc(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store) {
  fCollEff(defaults, tables, store);
}

void SOLAR_COLLECTOR::fCollEff_fixflow(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store) {
  std::vector<double> lists[6];
  for (int k = 0; k < 6; ++k) lists[k] = collector::ReadAppendable(store, position, kBalanceLists[k]);
  const std::vector<double> flows = collector::ReadAtLeast(store, position, "REP-AIR-FLOW-RATE", 12);

  const double area = store.Vnum(position, "AREA");
  const int walls = store.Vint(position, "WALL-N");
  const double alpha = tables.Value("tTSC_absortivity", 1, store.Vcodid(position, "ABSORTIVITY"));
  const double rho = defaults.Value("dSC_AirDens");
  const double eps = defaults.Value("dTSC_TE");
  const double cp = defaults.Value("dTSC_Cp");
  const double sigma = defaults.Value("dTSC_sb");
  const double windFactor = defaults.Value("dTSC_WindCorr");
  const std::string suffix = collector::WeatherSuffix(store, generalPosition);
  const std::string weather = WeatherCode(store, generalPosition);
  const std::string windTable = "tVinf" + suffix;

  Monthly tk{}, daylightSeconds{}, velocity{}, p{};
  const Monthly flow = LastTwelve(flows);
  for (int m = 0; m < 12; ++m) {
    tk[m] = tables.Value("T003" + suffix, 1, m + 1) + kKelvin;
    daylightSeconds[m] = tables.Value("NJ", 1, m + 1) * tables.Value("TdlH" + suffix, 1, m + 1) * kSecondsPerHour;
    velocity[m] = Quotient(flow[m], area);  // face velocity, m/s
    p[m] = 1.0 - 5.0 * velocity[m];
  }

  for (int w = 0; w < walls; ++w) {
    const int orientation = collector::ListInteger(store, position, "ORIENTATION", w);
    const int inclination = collector::ListInteger(store, position, "INCLINATION", w);
    const PlaneIrradiation plane =
        CollectorPlaneIrradiation(tables, weather, CollectorPlaneRow(orientation), inclination);
    for (int m = 0; m < 12; ++m) {
      const double wind = tables.Value(windTable, m + 1, orientation) * windFactor;
      const double gain =
          Quotient(plane.months[m] * store.Vnum(position, "SHADING-FACTOR") * 1000000.0, daylightSeconds[m]);
      const double hc = 4.0 * wind + 6.0 - 76.0 * velocity[m];
      const double a = 4.0 * eps * sigma * tk[m] * tk[m];
      const double mass = rho * cp * velocity[m] * p[m];
      const double dT = Quotient(alpha * gain, a * tk[m] + mass + hc);
      const double hr = a * (tk[m] + 1.6 * dT);
      // No air carried through the absorber (no flow, or a face velocity at or beyond the end
      // of the balance's range, where rho Cp V P is no longer positive): no useful heat.
      const double eta = mass > 0.0 ? alpha / ((hc + hr) / mass + 1.0) : 0.0;
      const double values[6] = {wind, gain, hc, dT, hr, eta};
      for (int k = 0; k < 6; ++k) lists[k].push_back(values[k]);
    }
  }
  for (int k = 0; k < 6; ++k) collector::WriteList(store, position, kBalanceLists[k], lists[k]);
}

void SOLAR_COLLECTOR::fCollEff(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store) {
  // Every calculation starts the diagnostics afresh: a second calculation of the same store
  // reads its own efficiencies, not the first one's.
  for (const char* list : kBalanceLists) collector::ClearList(store, position, list);
  std::vector<double> outlet, rise;

  // A collector that no zone links keeps the definition file's one-value set point.
  const Monthly setPoint = collector::ReadMonthlyOrOne(store, position, "ZONE-SET-POINT");
  const std::string suffix = collector::WeatherSuffix(store, generalPosition);
  Monthly outdoor{}, target{};
  for (int m = 0; m < 12; ++m) {
    outdoor[m] = tables.Value("T003" + suffix, 1, m + 1);
    target[m] = setPoint[m] + kSetPointOffset;
  }
  const int walls = store.Vint(position, "WALL-N");
  std::vector<double> wallArea(walls);
  for (int w = 0; w < walls; ++w) wallArea[w] = store.V1lnum(position, "INWALL-AREA", w);
  const double rho = defaults.Value("dSC_AirDens");
  const double cp = defaults.Value("dTSC_Cp");
  const double inletOffset = defaults.Value("dTSC_Offset");
  std::vector<double> flows = collector::ReadAtLeast(store, position, "REP-AIR-FLOW-RATE", 12);
  const double supplied = store.Vnum(position, "ZONE-SUPPLY");
  const bool controlled = store.Vcodid(position, "OPERATION-TYPE") == kSetPointControlled;
  const int passes = controlled ? kControlledPasses : 1;
  const double area = store.Vnum(position, "AREA");

  std::vector<double> heatPerWall;
  Monthly heat{};
  Monthly wallFlow{};
  for (int pass = 0; pass < passes; ++pass) {
    const bool last = pass == passes - 1;
    fCollEff_fixflow(defaults, tables, store);
    // Read back as stored, six significant digits.
    const std::vector<double> gain = store.Vlnum(position, "REP-SOLAR-GAIN");
    const std::vector<double> efficiency = store.Vlnum(position, "REP-CEFF");

    Monthly next{};
    heat = Monthly{};
    const Monthly flow = LastTwelve(flows);
    for (int w = 0; w < walls; ++w) {
      for (int m = 0; m < 12; ++m) wallFlow[m] = Quotient(flow[m] * wallArea[w], area);  // the wall's share, m3/s
      for (int m = 0; m < 12; ++m) {
        const size_t at = static_cast<size_t>(12 * w + m);
        const double q = efficiency[static_cast<size_t>(pass) * 12 * walls + at] * gain[at] * wallArea[w];
        if (supplied > 0.0) heat[m] += q;
        const double t = Quotient(q, rho * wallFlow[m] * cp);  // rise of the air, K
        const double out = inletOffset + outdoor[m] + t;     // air leaving the collector, degC
        next[m] += Quotient(target[m] - out, target[m] - t) * wallFlow[m];
        outlet.push_back(out);
        rise.push_back(t);
        if (last) heatPerWall.push_back(supplied > 0.0 ? q : 0.0);
      }
    }
    flows.insert(flows.end(), next.begin(), next.end());
    collector::WriteList(store, position, "REP-AIR-FLOW-RATE", flows);
  }

  if (controlled) WriteMonthly(store, position, "AIR-FLOW-RATE", wallFlow);
  collector::WriteList(store, position, kAirLists[0], outlet);
  collector::WriteList(store, position, kAirLists[1], rise);
  collector::WriteList(store, position, "REP-Q-TSC", heatPerWall);
  WriteMonthly(store, position, "Q-TSC", heat);
}
