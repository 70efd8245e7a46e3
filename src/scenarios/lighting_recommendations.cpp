// The lighting recommendations: lamps of a lower efficacy replaced by better ones ("EPC-L1",
// "EPC-L5", "EPC-L2", "EPC-L7", "EPC-L3", "EPC-L6"), each zone's lighting energy scaled by the
// ratio of the two lamps' efficacies, with the building's lighting share and ratings.
#include <initializer_list>
#include <iterator>

#include "core/boc.h"
#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "model/codes.h"
#include "model/monthly_values.h"
#include "project/project.h"
#include "scenarios/recommendation_rules.h"

namespace {

// kWh/m2 a year of lighting at which the paybacks of the lamp codes are given.
constexpr double kLightingReferenceIntensity = 30;
// A lamp column of 0: the zone's own lamp type.
constexpr int kOwnLamp = 0;

// "LIGHT-TYPE" codes, which are also the columns of the efficacy tables.
constexpr int kTungstenGls = 8;
constexpr int kCompactFluorescent = 9;
constexpr int kT12Halophosphate = 10;
constexpr int kT8Halophosphate = 11;
constexpr int kT8TriphosphorLowFrequency = 12;
constexpr int kT8TriphosphorHighFrequency = 13;
constexpr int kHighPressureMercury = 15;
constexpr int kHighPressureSodium = 16;
constexpr int kLed = 17;

struct LampCode {
  const char* code;
  std::initializer_list<int> lamps;  // the lamp types that it replaces
  int currentColumn;
  int improvedColumn;
  const char* payback;
};

const LampCode kLampCodes[] = {
    {"EPC-L1", {kT12Halophosphate}, kT12Halophosphate, kT8TriphosphorHighFrequency, "dEPC_L1"},
    {"EPC-L5", {kT8Halophosphate, kT8TriphosphorLowFrequency, kT8TriphosphorHighFrequency}, kOwnLamp, kLed, "dEPC_L5"},
    {"EPC-L2", {kTungstenGls}, kTungstenGls, kCompactFluorescent, "dEPC_L2"},
    {"EPC-L7", {kT8Halophosphate}, kT8Halophosphate, kT8TriphosphorHighFrequency, "dEPC_L7"},
    {"EPC-L3", {kHighPressureMercury}, kHighPressureMercury, kHighPressureSodium, "dEPC_L3"},
    {"EPC-L6", {kHighPressureMercury}, kHighPressureMercury, kHighPressureSodium, "dEPC_L6"},
};

bool Replaces(const LampCode& code, int lamp) {
  for (int l : code.lamps) {
    if (l == lamp) return true;
  }
  return false;
}

}  // namespace

void PROJECT::ZONE_Recommendation(const PROJECTDefaults& defaults, const PROJECTTables& tables,
                                  const PROJECT& comparison) {
  using namespace recommendations;
  BOC& store = inputStore;
  const BuildingFigures building = BuildingOf(store, generalPos);
  // The lighting totals of the building's first general object (with one general object, the
  // same one).
  const int lightingGeneral = generals.empty() ? generalPos : generals.front().position;
  const double lightingEnergy = store.Vnum(lightingGeneral, "KWH-LI");
  const double lightingCo2 = store.Vnum(lightingGeneral, "KG-CO2-LI");
  const BOC& benchmarks = comparison.inputStore;
  const int benchmarkGeneral = ComparisonGeneral(comparison);
  const double typical = TypicalFactor(tables, store, compliancePos);
  const double benchmarkEnergy = benchmarks.Vnum(benchmarkGeneral, "KWH-LI");

  store.ModKeyNumber(recProjectPos, "LIGHT-PERCENT-CO2", Percent(lightingCo2, building.co2));
  store.ModKey(recProjectPos, "PERF-LIGHT-SYSTEM-ENERGY",
               Word(EndUseRating(store.Vnum(generalPos, "KWH-LI"), benchmarkEnergy, 1, typical)));
  store.ModKey(recProjectPos, "PERF-LIGHT-SYSTEM-CO2",
               Word(EndUseRating(store.Vnum(generalPos, "KG-CO2-LI"), benchmarks.Vnum(benchmarkGeneral, "KG-CO2-LI"),
                                 1, typical)));

  bool present[sizeof kLampCodes / sizeof kLampCodes[0]] = {};
  bool any = false;
  for (const HVAC& hvac : hvacs) {
    for (const ZONE& zone : hvac.zones) {
      const int lamp = store.Vcodid(zone.position, "LIGHT-TYPE");
      for (size_t c = 0; c < std::size(kLampCodes); ++c) present[c] = present[c] || Replaces(kLampCodes[c], lamp);
    }
  }
  for (bool p : present) any = any || p;
  if (!any) return;

  const int electricity = FuelCodeDefault(defaults, "dELEC_CODID");
  const double paybackFactor = tables.Value("tFuel_Payback", 1, electricity);
  const double priceWeight = tables.Value("tFuel_Price_Weighting", 1, electricity);
  const double co2Factor = tables.Value("tKGCO2_2019", 1, electricity);
  // The building's weighted energy is in MJ: the lighting kWh are taken into the same unit.
  const double weightedLighting = lightingEnergy * priceWeight * codes::kMjPerKwh;
  const int c = compliancePos;
  const bool modularInDistress = store.Vcodid(c, "MODULAR-PORTABLE") == codes::kYes &&
                                 store.Vcodid(c, "MODULAR-YEARS") == 1 &&
                                 store.Vcodid(c, "DISTRESS-PURCHASE") == codes::kYes;
  const PROJECTTables::NumericTable efficacy =
      tables.Numeric(modularInDistress ? "tLUMINOUS-EFFICACY-MPBD" : "tLUMINOUS-EFFICACY");

  for (size_t k = 0; k < std::size(kLampCodes); ++k) {
    if (!present[k]) continue;
    const LampCode& code = kLampCodes[k];
    double improvedWeighted = 0.0, improvedCo2 = 0.0;
    for (const HVAC& hvac : hvacs) {
      for (const ZONE& zone : hvac.zones) {
        const int z = zone.position;
        const int lamp = store.Vcodid(z, "LIGHT-TYPE");
        double ratio = 1.0;
        if (Replaces(code, lamp)) {
          const int row = store.Vint(z, "DRIVER2A") + 1;
          ratio = Quotient(efficacy.Value(row, code.currentColumn == kOwnLamp ? lamp : code.currentColumn),
                           efficacy.Value(row, code.improvedColumn));
        }
        const double energy = store.Vnum(z, "KWH-LI") * store.Vnum(z, "MULTIPLIER") * ratio;
        improvedWeighted += energy * priceWeight * codes::kMjPerKwh;
        improvedCo2 += co2Factor * energy;
      }
    }
    const double payback = Payback(defaults.Value(code.payback), kLightingReferenceIntensity,
                                   benchmarkEnergy * typical, building.floorArea);
    RateAndRecord(defaults, store, recProjectPos, code.code, building,
                  building.weightedEnergy - weightedLighting + improvedWeighted,
                  building.co2 - lightingCo2 + improvedCo2, payback, payback * paybackFactor);
  }
}
