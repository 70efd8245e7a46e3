// The cooling recommendations: a better cooling generator ("EPC-C2" in place of one not rated
// GOOD, "EPC-C1" in place of one of default efficiency) and sealed ducts ("EPC-C3"), with the
// building's end-use ratings against the comparison building and its CO2 shares.
#include <vector>

#include "core/boc.h"
#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "model/monthly_values.h"
#include "project/project.h"
#include "scenarios/hvac_recommendations.h"
#include "scenarios/recommendation_rules.h"

namespace {

using recommendations::BuildingFigures;
using recommendations::Rating;

constexpr int kDefaultCoolingEfficiency = 1;
// The ducted system types, and the duct leakage (per cent) from which sealing is recommended;
// from the second bound the leakier row of "tDUCT_LEAK_CORR" applies.
constexpr int kFirstDuctedType = 12;
constexpr int kLastDuctedType = 23;
constexpr double kLeakyDucts = 5;
constexpr double kVeryLeakyDucts = 10;
// kWh/m2 a year of cooling (the benchmark taken 1.2 times) and of auxiliary energy at which the
// paybacks of the cooling codes are given.
constexpr double kCoolingReferenceIntensity = 30;
constexpr double kCoolingBenchmarkFactor = 1.2;
constexpr double kDuctReferenceIntensity = 60;

// One cooling system as the cooling codes see it.
struct CoolingSystem {
  int position = 0;
  recommendations::FuelFigures figures;
  double energy = 0.0;      // "Q-PRIM-COOL", MJ
  double systemCo2 = 0.0;   // its "KWH-COOL" at the cooling fuel's factor (the system's own codes)
  double buildingCo2 = 0.0; // its "KG-CO2-COOL" (the building's codes)
  double efficiency = 0.0;  // "COOL-GEN-EER"
  bool defaultEfficiency = false;
  bool leakyDucts = false;
  double ductSaving = 0.0;  // per cent of the cooling energy that sealing the ducts saves

  double WeightedEnergy() const { return energy * figures.priceWeight; }
};

CoolingSystem CoolingSystemOf(const PROJECTTables& tables, const BOC& store, const HVAC& hvac) {
  CoolingSystem s;
  const int p = hvac.position;
  s.position = p;
  const int fuel = static_cast<int>(tables.Value("tFUEL_TYPE_COOL", 1, store.Vcodid(p, "FUEL-TYPE-COOL")));
  s.figures = recommendations::FuelOf(tables, store, fuel, hvac.generalPosition);
  s.energy = store.Vnum(p, "Q-PRIM-COOL");
  s.systemCo2 = store.Vnum(p, "KWH-COOL") * s.figures.co2Factor;
  s.buildingCo2 = store.Vnum(p, "KG-CO2-COOL");
  s.efficiency = store.Vnum(p, "COOL-GEN-EER");
  s.defaultEfficiency = store.Vcodid(p, "EFF-DEFAULT-COOL") == kDefaultCoolingEfficiency;
  const int type = store.Vcodid(p, "TYPE");
  const double leakage = store.Vnum(p, "DUCT-LEAKAGE-PC");
  s.leakyDucts = type >= kFirstDuctedType && type <= kLastDuctedType && leakage >= kLeakyDucts;
  if (s.leakyDucts) s.ductSaving = tables.Value("tDUCT_LEAK_CORR", leakage < kVeryLeakyDucts ? 1 : 2, type);
  return s;
}

enum class CoolingCode { Generator, DefaultGenerator, Ducts };

struct CoolingMeasure {
  CoolingCode kind;
  const char* code;
  const char* payback;
};
constexpr CoolingMeasure kCoolingMeasures[] = {
    {CoolingCode::Generator, "EPC-C2", "dEPC_C2"},
    {CoolingCode::DefaultGenerator, "EPC-C1", "dEPC_C1"},
    {CoolingCode::Ducts, "EPC-C3", "dEPC_C3"},
};

bool Eligible(const PROJECTDefaults& defaults, const CoolingSystem& s, CoolingCode kind) {
  switch (kind) {
    case CoolingCode::Generator: return s.efficiency <= defaults.Value("REC_DEF5a");
    case CoolingCode::DefaultGenerator: return s.defaultEfficiency;
    case CoolingCode::Ducts: return s.leakyDucts;
  }
  return false;
}

// The share of a system's cooling energy and CO2 that is left after the measure; a generator
// at the improved efficiency "REC_DEF5" (0 counts as removing the cooling).
double RemainingShare(const PROJECTDefaults& defaults, const CoolingSystem& s, CoolingCode kind) {
  if (kind == CoolingCode::Ducts) return (100 - s.ductSaving) / 100;
  return Quotient(s.efficiency, defaults.Value("REC_DEF5"));
}

double CoolingPayback(const PROJECTDefaults& defaults, const CoolingMeasure& measure, double coolingBenchmark,
                      double ductBenchmark, double floorArea) {
  if (measure.kind == CoolingCode::Ducts) {
    return recommendations::Payback(defaults.Value(measure.payback), kDuctReferenceIntensity, ductBenchmark, floorArea);
  }
  return recommendations::Payback(defaults.Value(measure.payback), kCoolingReferenceIntensity,
                                  kCoolingBenchmarkFactor * coolingBenchmark, floorArea);
}

void WriteRating(BOC& store, int position, const char* keyword, Rating rating) {
  store.ModKey(position, keyword, recommendations::Word(rating));
}

}  // namespace

namespace recommendations {

void RecommendCoolingOfSystem(const PROJECTDefaults& defaults, const PROJECTTables& tables, BOC& store,
                              const HVAC& system, const DATA_REC& benchmarks) {
  const CoolingSystem s = CoolingSystemOf(tables, store, system);
  const Rating rating = EfficiencyRating(s.efficiency, defaults.Value("REC_DEF5a"), defaults.Value("REC_DEF6"), false);
  WriteRating(store, s.position, "REC-PERFORMANCE-COOL", rating);

  const BuildingFigures building = BuildingOf(store, system.generalPosition);
  for (const CoolingMeasure& measure : kCoolingMeasures) {
    if (!Eligible(defaults, s, measure.kind)) continue;
    const double remaining = RemainingShare(defaults, s, measure.kind);
    // The duct benchmark of a system is the comparison building's auxiliary energy.
    const double payback =
        CoolingPayback(defaults, measure, benchmarks.cooling, benchmarks.auxiliary, building.floorArea);
    RateAndRecord(defaults, store, s.position, measure.code, building,
                  building.weightedEnergy - s.WeightedEnergy() + s.WeightedEnergy() * remaining,
                  building.co2 - s.systemCo2 + s.systemCo2 * remaining, payback, payback * s.figures.paybackFactor);
  }
}

void RecommendCoolingOfBuilding(const PROJECTDefaults& defaults, const PROJECTTables& tables, PROJECT& actual,
                                const PROJECT& comparison, const HeatingTotals& heating) {
  BOC& store = actual.inputStore;
  const int rec = actual.recProjectPos;
  const int general = actual.generalPos;
  const BOC& benchmarks = comparison.inputStore;
  const int benchmarkGeneral = ComparisonGeneral(comparison);
  const BuildingFigures building = BuildingOf(store, general);
  const double typical = TypicalFactor(tables, store, actual.compliancePos);
  auto endUse = [&](const char* keyword, double goodFactor, double poorFactor) {
    return EndUseRating(store.Vnum(general, keyword), benchmarks.Vnum(benchmarkGeneral, keyword), goodFactor,
                        poorFactor);
  };

  WriteRating(store, rec, "PERF-HEAT-SYSTEM-ENERGY", endUse("KWH-HEAT", 1, typical));
  WriteRating(store, rec, "PERF-HEAT-SYSTEM-CO2", endUse("KG-CO2-HEAT", 1, typical));
  store.ModKeyNumber(rec, "HEAT-PERCENT-CO2", Percent(heating.co2, building.co2));
  store.ModKeyNumber(rec, "HEAT-PERCENT-ENERGY", Percent(heating.energy, building.energy));

  std::vector<CoolingSystem> systems;
  double energy = 0.0, weightedEnergy = 0.0, co2 = 0.0, paybackByEnergy = 0.0, efficiencyByEnergy = 0.0,
         efficiencyByCo2 = 0.0;
  for (const HVAC& hvac : actual.hvacs) {
    if (!Cools(tables, store, hvac.position)) continue;
    const CoolingSystem& s = systems.emplace_back(CoolingSystemOf(tables, store, hvac));
    energy += s.energy;
    weightedEnergy += s.WeightedEnergy();
    co2 += s.buildingCo2;
    paybackByEnergy += s.figures.paybackFactor * s.energy;
    efficiencyByEnergy += s.efficiency * s.energy;
    efficiencyByCo2 += s.efficiency * s.buildingCo2;
  }
  const double paybackFactor = Quotient(paybackByEnergy, energy);
  const double good = defaults.Value("REC_DEF5a");
  const double poor = defaults.Value("REC_DEF6");
  const Rating byEnergy = EfficiencyRating(Quotient(efficiencyByEnergy, energy), good, poor, true);
  const Rating byCo2 = EfficiencyRating(Quotient(efficiencyByCo2, co2), good, poor, true);
  WriteRating(store, rec, "PERF-COOL-ENERGY", byEnergy);
  WriteRating(store, rec, "PERF-COOL-CO2", byCo2);

  const double coolingBenchmark = benchmarks.Vnum(benchmarkGeneral, "KWH-COOL");
  for (const CoolingMeasure& measure : kCoolingMeasures) {
    bool triggered = false;
    if (measure.kind == CoolingCode::Generator) {
      triggered = FairOrPoor(byEnergy) || FairOrPoor(byCo2);
    } else {
      for (const CoolingSystem& s : systems) triggered = triggered || Eligible(defaults, s, measure.kind);
    }
    if (!triggered) continue;
    double newEnergy = 0.0, newCo2 = 0.0;
    for (const CoolingSystem& s : systems) {
      const double remaining = Eligible(defaults, s, measure.kind) ? RemainingShare(defaults, s, measure.kind) : 1.0;
      newEnergy += s.WeightedEnergy() * remaining;
      newCo2 += s.buildingCo2 * remaining;
    }
    // The building's duct benchmark is the comparison building's cooling energy.
    const double payback = CoolingPayback(defaults, measure, coolingBenchmark, coolingBenchmark, building.floorArea);
    RateAndRecord(defaults, store, rec, measure.code, building, building.weightedEnergy - weightedEnergy + newEnergy,
                  building.co2 - co2 + newCo2, payback, payback * paybackFactor);
  }

  store.ModKeyNumber(rec, "COOL-PERCENT-CO2", Percent(co2, building.co2));
  WriteRating(store, rec, "PERF-COOL-SYSTEM-ENERGY",
              endUse("KWH-COOL", defaults.Value("REC_DEF18"), defaults.Value("REC_DEF19")));
  WriteRating(store, rec, "PERF-COOL-SYSTEM-CO2",
              endUse("KG-CO2-COOL", defaults.Value("REC_DEF18"), defaults.Value("REC_DEF19")));
  WriteRating(store, rec, "PERF-AUX-SYSTEM-ENERGY", endUse("KWH-AUX", 1, typical));
  WriteRating(store, rec, "PERF-AUX-SYSTEM-CO2", endUse("KG-CO2-AUX", 1, typical));
  store.ModKeyNumber(rec, "AUX-PERCENT-CO2", Percent(store.Vnum(general, "KG-CO2-AUX"), building.co2));
}

}  // namespace recommendations
