// The hot-water recommendations: a better generator ("EPC-W1" in place of one not rated GOOD,
// "EPC-W2" in place of one rated POOR), an insulated store ("EPC-W3") and a time-controlled
// secondary circulation ("EPC-W4"), for each generator and for the building, with the ratings
// of the building's hot water. Water heated by the space-heating boiler is not rated as a
// generator of its own.
#include <utility>
#include <vector>

#include "core/boc.h"
#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "model/codes.h"
#include "model/monthly_values.h"
#include "project/project.h"
#include "scenarios/recommendation_rules.h"

namespace {

using recommendations::BuildingFigures;
using recommendations::Rating;

constexpr int kTimeControlMissing = 2;  // "SEC-CIRC-TS"
constexpr double kMonthsOfStoreLoss = 12;
// kWh/m2 a year of hot water at which the paybacks of the hot-water codes are given.
constexpr double kHotWaterReferenceIntensity = 10;

// Holds what both levels need of one generator, so that its own recommendations and the building's
// judge it by the same figures and flags.
struct HotWaterGenerator {
  int position = 0;
  bool rated = false;  // not water from the space-heating boiler
  double efficiency = 0.0;
  recommendations::FuelFigures figures;
  double energy = 0.0;  // "Q-PRIM", MJ
  double co2 = 0.0;
  double storeLoss = 0.0;  // MJ a month
  bool storeCandidate = false;
  bool circulationCandidate = false;
};

HotWaterGenerator GeneratorOf(const PROJECTDefaults& defaults, const PROJECTTables& tables, const BOC& store,
                              const DHW_GENERATOR& generator) {
  HotWaterGenerator g;
  const int p = generator.position;
  g.position = p;
  // This relies on the order of the codes: a type at or below the boiler's code counts as boiler
  // water, so a new code must be placed on the right side of it.
  g.rated = store.Vcodid(p, "HEAT-GEN-TYPE") > codes::kCentralHeatingBoiler;
  g.efficiency = store.Vnum(p, "HEAT-GEN-EFF");
  g.figures = recommendations::FuelOf(tables, store, store.Vcodid(p, "FUEL-TYPE"), generator.generalPosition);
  g.energy = store.Vnum(p, "Q-PRIM");
  g.co2 = store.Vnum(p, "KG-CO2-DHW");
  g.storeLoss = store.Vnum(p, "STORE-LOSS");
  // The loss must be strictly above the scaled default loss. With, say, a factor of 1.5 and a
  // default of 20 MJ, a loss of 30 does not qualify and 31 does.
  g.storeCandidate = store.Vcodid(p, "STORE-SYSTEM") == codes::kYes &&
                     g.storeLoss > defaults.Value("REC_DEF12") * store.Vnum(p, "STORE-LOSS-DEFAULT");
  g.circulationCandidate =
      store.Vcodid(p, "SEC-CIRCULATION") == codes::kYes && store.Vcodid(p, "SEC-CIRC-TS") == kTimeControlMissing;
  return g;
}

enum class HotWaterCode { Generator, PoorGenerator, Store, Circulation };

struct HotWaterMeasure {
  HotWaterCode kind;
  const char* code;
  const char* payback;
};
// Both levels walk this table from the top, so its order is the order in which the codes are
// recorded. The last column names the library default that holds the payback.
constexpr HotWaterMeasure kHotWaterMeasures[] = {
    {HotWaterCode::Generator, "EPC-W1", "dEPC_W1"},
    {HotWaterCode::PoorGenerator, "EPC-W2", "dEPC_W2"},
    {HotWaterCode::Store, "EPC-W3", "dEPC_W3"},
    {HotWaterCode::Circulation, "EPC-W4", "dEPC_W4"},
};

// Tells whether the measure applies to this generator. The efficiency limits are inclusive, and a
// rated generator at or below both gets both generator codes. The store and circulation flags are
// not tied to `rated`, so water from the space-heating boiler can still earn those two measures.
bool Changes(const PROJECTDefaults& defaults, const HotWaterGenerator& g, HotWaterCode kind) {
  switch (kind) {
    case HotWaterCode::Generator: return g.rated && g.efficiency <= defaults.Value("REC_DEF1a");
    case HotWaterCode::PoorGenerator: return g.rated && g.efficiency <= defaults.Value("REC_DEF2");
    case HotWaterCode::Store: return g.storeCandidate;
    case HotWaterCode::Circulation: return g.circulationCandidate;
  }
  return false;
}

// What the measure saves of the generator's energy (MJ) and CO2. A generator at an improved
// efficiency of 0 counts as using nothing.
struct Saved {
  double energy = 0.0;
  double co2 = 0.0;
};

// The generator and circulation measures scale energy and CO2 by the share that remains. Raising
// an efficiency of 0.6 to 0.8 leaves 0.6 / 0.8 = 0.75, so a quarter of both is saved.
Saved SavedBy(const PROJECTDefaults& defaults, const HotWaterGenerator& g, HotWaterCode kind) {
  double remaining = 1.0;
  switch (kind) {
    case HotWaterCode::Generator: remaining = Quotient(g.efficiency, defaults.Value("REC_DEF1")); break;
    case HotWaterCode::PoorGenerator: remaining = Quotient(g.efficiency, defaults.Value("REC_DEF2a")); break;
    case HotWaterCode::Circulation: remaining = 1 - defaults.Value("REC_DEF14"); break;
    case HotWaterCode::Store: {
      // A store saving is an amount, not a share of the generator's energy, so it is returned
      // directly. A saved share of 0.5 on 60 MJ a month gives 0.5 * 12 * 60 = 360 MJ; the CO2
      // factor is applied per kWh, here to 100 kWh.
      const double lossSaved = defaults.Value("REC_DEF13") * kMonthsOfStoreLoss * g.storeLoss;
      return {lossSaved, lossSaved * g.figures.co2Factor / codes::kMjPerKwh};
    }
  }
  return {g.energy * (1 - remaining), g.co2 * (1 - remaining)};
}

}  // namespace

void DHW_GENERATOR::Recommendation(const PROJECTDefaults& defaults, const PROJECTTables& tables, BOC& store,
                                   const DATA_REC& benchmarks) {
  const HotWaterGenerator g = GeneratorOf(defaults, tables, store, *this);
  if (g.rated) {
    const Rating rating =
        recommendations::EfficiencyRating(g.efficiency, defaults.Value("REC_DEF1a"), defaults.Value("REC_DEF2"), false);
    store.ModKey(position, "REC-PERFORMANCE", recommendations::Word(rating));
  }
  // Each measure is set against these same figures, so the measures are alternatives and the
  // saving of one code is not carried into the next.
  const BuildingFigures building = recommendations::BuildingOf(store, generalPosition);
  for (const HotWaterMeasure& measure : kHotWaterMeasures) {
    if (!Changes(defaults, g, measure.kind)) continue;
    const Saved saved = SavedBy(defaults, g, measure.kind);
    const double payback = recommendations::Payback(defaults.Value(measure.payback), kHotWaterReferenceIntensity,
                                                    benchmarks.hotWater, building.floorArea);
    // Only this generator's saving comes off the building's totals. The energy saving is
    // price-weighted first, to match the building's weighted energy; the CO2 needs no weight.
    recommendations::RateAndRecord(defaults, store, position, measure.code, building,
                                   building.weightedEnergy - saved.energy * g.figures.priceWeight,
                                   building.co2 - saved.co2, payback, payback * g.figures.paybackFactor);
  }
}

void PROJECT::DHG_Recommendation(const PROJECTDefaults& defaults, const PROJECTTables& tables,
                                 const PROJECT& comparison) {
  using namespace recommendations;
  BOC& store = inputStore;
  const BuildingFigures building = BuildingOf(store, generalPos);

  std::vector<HotWaterGenerator> generators;
  double energy = 0.0, co2 = 0.0, efficiencyByEnergy = 0.0, efficiencyByCo2 = 0.0, paybackByEnergy = 0.0;
  for (const DHW_GENERATOR& generator : dhwGenerators) {
    // The reference holds only until the next emplace_back, so it must not be kept beyond this
    // pass. Unrated generators stay in the list for the store and circulation measures but add
    // nothing to the sums.
    const HotWaterGenerator& g = generators.emplace_back(GeneratorOf(defaults, tables, store, generator));
    if (!g.rated) continue;
    energy += g.energy;
    co2 += g.co2;
    // Efficiencies are averaged by use, not by count: 0.9 on 100 MJ and 0.5 on 300 MJ give (90 +
    // 150) / 400 = 0.6. Weighting by CO2 as well can lead to a different rating.
    efficiencyByEnergy += g.efficiency * g.energy;
    efficiencyByCo2 += g.efficiency * g.co2;
    paybackByEnergy += g.figures.paybackFactor * g.energy;
  }
  const double paybackFactor = Quotient(paybackByEnergy, energy);
  const double good = defaults.Value("REC_DEF1a");
  const double poor = defaults.Value("REC_DEF2");
  const Rating byEnergy = EfficiencyRating(Quotient(efficiencyByEnergy, energy), good, poor, true);
  const Rating byCo2 = EfficiencyRating(Quotient(efficiencyByCo2, co2), good, poor, true);
  store.ModKey(recProjectPos, "PERF-DHW-ENERGY", Word(byEnergy));
  store.ModKey(recProjectPos, "PERF-DHW-CO2", Word(byCo2));

  const BOC& benchmarks = comparison.inputStore;
  const int benchmarkGeneral = ComparisonGeneral(comparison);
  const double benchmark = benchmarks.Vnum(benchmarkGeneral, "KWH-DHW");
  for (const HotWaterMeasure& measure : kHotWaterMeasures) {
    bool triggered = false;
    // The generator codes follow the building's averaged ratings, and either rating is enough; the
    // other codes need just one generator that qualifies.
    if (measure.kind == HotWaterCode::Generator) {
      triggered = FairOrPoor(byEnergy) || FairOrPoor(byCo2);
    } else if (measure.kind == HotWaterCode::PoorGenerator) {
      triggered = byEnergy == Rating::Poor || byCo2 == Rating::Poor;
    } else {
      for (const HotWaterGenerator& g : generators) triggered = triggered || Changes(defaults, g, measure.kind);
    }
    if (!triggered) continue;
    double energySaved = 0.0, co2Saved = 0.0;
    for (const HotWaterGenerator& g : generators) {
      // The trigger may come from an average, so the saving is still gathered only from generators
      // that qualify themselves.
      if (!Changes(defaults, g, measure.kind)) continue;
      const Saved saved = SavedBy(defaults, g, measure.kind);
      // Generators may use different fuels, so each saving is weighted by its own fuel before it
      // is summed.
      energySaved += saved.energy * g.figures.priceWeight;
      co2Saved += saved.co2;
    }
    const double payback =
        Payback(defaults.Value(measure.payback), kHotWaterReferenceIntensity, benchmark, building.floorArea);
    RateAndRecord(defaults, store, recProjectPos, measure.code, building, building.weightedEnergy - energySaved,
                  building.co2 - co2Saved, payback, payback * paybackFactor);
  }

  // This CO2 is the sum over the rated generators, so boiler-heated water is not in the share.
  store.ModKeyNumber(recProjectPos, "DHW-PERCENT-CO2", Percent(co2, building.co2));
  const double typical = TypicalFactor(tables, store, compliancePos);
  for (const auto& [rating, keyword] : {std::pair{"PERF-DHW-SYSTEM-ENERGY", "KWH-DHW"},
                                        std::pair{"PERF-DHW-SYSTEM-CO2", "KG-CO2-DHW"}}) {
    const Rating endUse =
        EndUseRating(store.Vnum(generalPos, keyword), benchmarks.Vnum(benchmarkGeneral, keyword), 1, typical);
    store.ModKey(recProjectPos, rating, Word(endUse));
  }
}
