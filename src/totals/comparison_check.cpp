// The actual building against a calculated comparison building: the improvement factor and
// renewable benchmark of an older-method notional building, and the check that copies the
// comparison building's figures to the actual building and derives its targets (CO2, primary
// energy, delivered energy; in Jersey, energy) with their pass codes.
#include <algorithm>
#include <cmath>
#include <string>

#include "core/auxiliar.h"
#include "core/boc.h"
#include "library/PROJECTLibraryTab.h"
#include "model/building_totals_rules.h"
#include "model/codes.h"
#include "model/hvac.h"
#include "totals/comparison_check.h"

namespace {

// Notional cases: up to 8 the older method's buildings carry an improvement factor and a
// renewable benchmark; up to 11 the older method (with Jersey); from 12 the current method,
// and from 18 the Scottish one with its delivered-energy target.
constexpr int kLastWithImprovementFactor = 8;
constexpr int kLastOlderMethod = 11;
constexpr int kFirstWithDeliveredTarget = 18;


// The building figures that the check compares.
struct Figures {
  double co2;
  double primary;
  double delivered;
};

Figures FiguresOf(const BOC& store, int general) {
  return {store.Vnum(general, "KG-CO2"), store.Vnum(general, "KWH-PRIM"), store.Vnum(general, "KWH-DEL")};
}

// Per m2 of the actual building at two decimals, halves away from zero.
double PerSquareMetre(double value, double area) { return std::round(value / area * 100.0) / 100.0; }

// 1 when the target per m2 is at least the building's own at two decimals, else 0; also 0 when
// either value is not a number, and for a building without floor area, which has no figure per
// m2 to meet.
int PassCode(double target, double actual, double area) {
  if (area == 0.0) return 0;
  return PerSquareMetre(target, area) >= PerSquareMetre(actual, area) ? 1 : 0;
}

// The target factors of a modular or portable building; 1 where its case has none.
struct ModularFactors {
  double co2 = 1.0;
  double primary = 1.0;
  double delivered = 1.0;
};

struct ModularTables {
  const char* co2;
  const char* primary;
  const char* delivered;
};

// The factor tables of each jurisdiction; `withWales` gives Wales its own tables.
ModularTables TablesOf(int brType, bool withWales) {
  switch (brType) {
    case codes::kBrEngland: return {"tModular_TER_Factor_Eng", "tModular_TPER_Factor_Eng", nullptr};
    case codes::kBrScotland:
      return {"tModular_TER_Factor_Scot", "tModular_TPER_Factor_Scot", "tModular_TDER_Factor_Scot"};
    case codes::kBrWales:
      if (withWales) return {"tModular_TER_Factor_Wal", "tModular_TPER_Factor_Wal", nullptr};
      return {nullptr, nullptr, nullptr};
    default: return {nullptr, nullptr, nullptr};
  }
}

bool IsModular(const BOC& store, int compliance) {
  return store.Vcodid(compliance, "MODULAR-PORTABLE") == codes::kYes && store.Vcodid(compliance, "MODULAR-CORRECTION") == codes::kYes;
}

// Each factor at the row of the planned years of use and the column of the modules' age, looked
// up only where the comparison building's figure is positive.
ModularFactors FactorsFor(const PROJECTTables& tables, const BOC& store, int compliance, const Figures& comparison,
                          bool withWales) {
  ModularFactors f;
  if (!IsModular(store, compliance)) return f;
  const ModularTables t = TablesOf(store.Vcodid(compliance, "BR-TYPE"), withWales);
  const int row = store.Vcodid(compliance, "MODULAR-YEARS");
  const int column = store.Vcodid(compliance, "MODULAR-ADL2-T3");
  if (t.co2 != nullptr && comparison.co2 > 0.0) f.co2 = tables.Value(t.co2, row, column);
  if (t.primary != nullptr && comparison.primary > 0.0) f.primary = tables.Value(t.primary, row, column);
  if (t.delivered != nullptr && comparison.delivered > 0.0) f.delivered = tables.Value(t.delivered, row, column);
  return f;
}

void Write(BOC& store, int at, const char* keyword, double value) { store.ModKeyNumber(at, keyword, value); }

}  // namespace

namespace totals {

void ImprovementFactorAndBenchmark(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store, int compliance,
                                   std::deque<HVAC>& hvacs) {
  double co2 = 0.0;
  double improvement = 0.0;
  double benchmark = 0.0;
  for (HVAC& hvac : hvacs) {
    const double systemMultiplier = store.Vnum(hvac.position, "MULTIPLIER");
    for (ZONE& zone : hvac.zones) {
      zone.fIFRBCO2(defaults, tables, store);
      const double m = systemMultiplier * store.Vnum(zone.position, "MULTIPLIER");
      co2 += store.Vnum(zone.position, "KG-CO2") * m;
      improvement += store.Vnum(zone.position, "IFCO2") * m;
      benchmark += store.Vnum(zone.position, "RBCO2") * m;
    }
  }
  // The CO2-weighted means of the zones' fractions; a building that emits nothing keeps the sums.
  if (co2 != 0.0) {
    improvement /= co2;
    benchmark /= co2;
  }
  Write(store, compliance, "IF", improvement);
  Write(store, compliance, "RB", benchmark);
}

void CheckAgainstComparison(const PROJECTTables& tables, BOC& store, int general, int compliance,
                            const BuildingAt& comparison) {
  const BOC& other = comparison.store;
  const int otherCompliance = comparison.compliance;
  const Figures actual = FiguresOf(store, general);
  const Figures compared = FiguresOf(other, comparison.general);
  const double area = store.Vnum(general, "AREA");
  const int notionalCase = other.Vint(comparison.general, "NOT-CASE");

  double improvement = 0.0;
  double benchmark = 0.0;
  if (notionalCase <= kLastWithImprovementFactor) {
    improvement = other.Vnum(otherCompliance, "IF");
    benchmark = other.Vnum(otherCompliance, "RB");
    Write(store, compliance, "IF", improvement);
    Write(store, compliance, "RB", benchmark);
  }

  const int brType = store.Vcodid(compliance, "BR-TYPE");
  if (brType == codes::kBrJersey) {
    // Jersey sets an energy target: no clamping, no improvement factor.
    const double energy = other.Vnum(comparison.general, "KWH-JER");
    Write(store, compliance, "KG-CO2-NOT", compared.co2);
    Write(store, compliance, "KWH-JER-NOT", energy);
    double target = energy;
    if (IsModular(store, compliance)) {
      target *= tables.Value("tModular_TER_Factor_Jer", store.Vcodid(compliance, "MODULAR-YEARS"),
                             store.Vcodid(compliance, "MODULAR-DATE-JERSEY"));
    }
    Write(store, compliance, "KWH-JER-TARGET", target);
    Write(store, compliance, "PASS-CODE-ENERGY-JER", PassCode(target, store.Vnum(general, "KWH-JER"), area));
    return;
  }

  const ModularFactors factors = FactorsFor(tables, store, compliance, compared, true);
  Write(store, compliance, "KG-CO2-NOT", compared.co2);

  if (notionalCase <= kLastOlderMethod) {
    // The older method reduces the comparison CO2 by the improvement factor and the renewable
    // benchmark, with neither clamping nor modular factor.
    const double target = compared.co2 * (1.0 - improvement) * (1.0 - benchmark);
    const int pass = PassCode(target, actual.co2, area);
    Write(store, compliance, "KG-CO2-TARGET", target);
    Write(store, compliance, "PASS-CODE-CO2", pass);
    if (store.Vcodid(compliance, "S63-TYPE") == codes::kS63ActionPlan &&
        store.Vcodid(compliance, "S63-STAGE") == codes::kS63FirstStage) {
      Write(store, compliance, "S63-KG-CO2-TARGET-2002", target);
      Write(store, compliance, "S63-PASS-CODE-CO2-2002", pass);
    }
    return;
  }

  const bool ukRegulations = brType == codes::kBrEngland || brType == codes::kBrScotland || brType == codes::kBrWales;
  double co2Target = compared.co2;
  if (ukRegulations && co2Target < 0.0) co2Target = 0.0;
  co2Target *= factors.co2;
  Write(store, compliance, "KG-CO2-TARGET", co2Target);
  Write(store, compliance, "PASS-CODE-CO2", PassCode(co2Target, actual.co2, area));

  // Wales keeps a negative primary-energy target.
  Write(store, compliance, "KWH-PRIM-NOT", compared.primary);
  double primaryTarget = compared.primary;
  if ((brType == codes::kBrEngland || brType == codes::kBrScotland) && primaryTarget < 0.0) primaryTarget = 0.0;
  primaryTarget *= factors.primary;
  Write(store, compliance, "KWH-PRIM-TARGET", primaryTarget);
  Write(store, compliance, "PASS-CODE-PRIM", PassCode(primaryTarget, actual.primary, area));

  if (notionalCase >= kFirstWithDeliveredTarget) {
    Write(store, compliance, "KWH-DEL-NOT", compared.delivered);
    const double deliveredTarget = std::max(0.0, compared.delivered) * factors.delivered;
    Write(store, compliance, "KWH-DEL-TARGET", deliveredTarget);
    Write(store, compliance, "PASS-CODE-DEL", PassCode(deliveredTarget, actual.delivered, area));
  }
}

KeptCheck KeptComparisonCheck(const PROJECTTables& tables, const BOC& store, int general, int compliance,
                              const BuildingAt& comparison) {
  const Figures actual = FiguresOf(store, general);
  const Figures compared = FiguresOf(comparison.store, comparison.general);
  const double area = store.Vnum(general, "AREA");
  KeptCheck modularCheck{};

  // Only England and Scotland have factor tables here; every negative comparison figure counts 0.
  const ModularFactors factors = FactorsFor(tables, store, compliance, compared, false);
  auto keep = [&](size_t at, double comparisonValue, double factor, double actualValue) {
    const double target = std::max(0.0, comparisonValue) * factor;
    modularCheck[at] = comparisonValue;
    modularCheck[at + 1] = target;
    modularCheck[at + 2] = PassCode(target, actualValue, area);
  };
  keep(KG_CO2_NOT_OPT2, compared.co2, factors.co2, actual.co2);
  keep(KWH_PRIM_NOT_OPT2, compared.primary, factors.primary, actual.primary);
  if (store.Vcodid(compliance, "BR-TYPE") == codes::kBrScotland) {
    keep(KWH_DEL_NOT_OPT2, compared.delivered, factors.delivered, actual.delivered);
  }
  return modularCheck;
}

}  // namespace totals
