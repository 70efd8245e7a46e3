// The actual building against a calculated comparison building: the improvement factor and
// renewable benchmark of an older-method notional building, the check that derives the actual
// building's targets and pass codes from the comparison building's figures, and the reference
// figures and asset rating of a certificate. The building project calls these with its own
// store and positions and those of the comparison building.
#pragma once

#include <array>
#include <cstddef>
#include <deque>

class BOC;
struct HVAC;
class PROJECTDefaults;
class PROJECTTables;

namespace totals {

// A calculated building as a comparison step reads it: its store and the positions of its
// general and compliance objects.
struct BuildingAt {
  const BOC& store;
  int general;
  int compliance;
};

// On an older-method notional building: "IF" and "RB" of its compliance object, the CO2-weighted
// means of its zones' improvement factors and renewable benchmarks.
void ImprovementFactorAndBenchmark(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store, int compliance,
                                   std::deque<HVAC>& hvacs);

// On the actual building: the comparison figures, the targets (with the modular factors) and
// their pass codes on its compliance object.
void CheckAgainstComparison(const PROJECTTables& tables, BOC& store, int general, int compliance,
                            const BuildingAt& comparison);

// The same check kept in nine figures instead of keywords (no step of a run asks for it): for
// CO2, primary energy and delivered energy in turn, the comparison figure, the target and the
// pass code.
enum KeptComparisonValue : size_t {
  KG_CO2_NOT_OPT2,
  KG_CO2_TARGET_OPT2,
  PASS_CODE_CO2_OPT2,
  KWH_PRIM_NOT_OPT2,
  KWH_PRIM_TARGET_OPT2,
  PASS_CODE_PRIM_OPT2,
  KWH_DEL_NOT_OPT2,
  KWH_DEL_TARGET_OPT2,
  PASS_CODE_DEL_OPT2,
};
using KeptCheck = std::array<double, 9>;
KeptCheck KeptComparisonCheck(const PROJECTTables& tables, const BOC& store, int general, int compliance,
                              const BuildingAt& comparison);

// "KG-CO2-REF", "KG-CO2-REF-IFRB" and, for Jersey, the reference energy and primary energy of
// the actual building's compliance object, from the calculated reference building.
void ReferenceFigures(const PROJECTTables& tables, BOC& store, int general, int compliance, const BuildingAt& reference);
// "S-ENG-EPC-RATING": the asset rating from the building's CO2 and the reduced reference CO2 per
// m2. A zero area or a zero reduced reference CO2 stops the run.
void AssetRating(PROJECTDefaults& defaults, BOC& store, int general, int compliance);
// "KG-CO2-TYP": a comparison building's CO2 reduced as the reference CO2 is.
void TypicalCo2(const PROJECTTables& tables, BOC& store, int general, int compliance, const BuildingAt& comparison);

}  // namespace totals
