// The two halves of the HVAC recommendations, at the level of one system and of the building:
// heating (generator efficiency, electric heating, controls, fuel switches) and cooling (the
// cooling generator, duct leakage) with the building's end-use ratings and shares.
#pragma once

struct DATA_REC;
struct HVAC;
class BOC;
class PROJECT;
class PROJECTDefaults;
class PROJECTTables;

namespace recommendations {

// The heating totals of a building's heating systems that the heating half gathers and the
// cooling half's shares read: each system's heating energy and the hot water of the generators
// it serves, in MJ, and their CO2.
struct HeatingTotals {
  double energy = 0.0;
  double co2 = 0.0;
};

// "REC-PERFORMANCE-HEAT" and the heating lists of one heating system.
void RecommendHeatingOfSystem(const PROJECTDefaults& defaults, const PROJECTTables& tables, BOC& store,
                              const HVAC& system, const DATA_REC& benchmarks);
// "F-PAYBACK-HEAT", "PERF-HEAT-ENERGY", "PERF-HEAT-CO2" and the building's heating lists.
HeatingTotals RecommendHeatingOfBuilding(const PROJECTDefaults& defaults, const PROJECTTables& tables,
                                         PROJECT& actual, const PROJECT& comparison);

// "REC-PERFORMANCE-COOL" and the cooling lists of one cooling system.
void RecommendCoolingOfSystem(const PROJECTDefaults& defaults, const PROJECTTables& tables, BOC& store,
                              const HVAC& system, const DATA_REC& benchmarks);
// The building's heating, cooling and auxiliary ratings against the comparison building, its
// heating, cooling and auxiliary CO2 shares, its cooling ratings and the building's cooling lists.
void RecommendCoolingOfBuilding(const PROJECTDefaults& defaults, const PROJECTTables& tables, PROJECT& actual,
                                const PROJECT& comparison, const HeatingTotals& heating);

}  // namespace recommendations
