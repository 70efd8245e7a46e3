// The recommendations of the HVAC systems: for one system on its own object, and for the
// building on the recommendation-project object. A system that heats gets the heating half, one
// that cools the cooling half; the building gets both, the cooling half closing with the
// building's end-use ratings and shares.
#include "library/PROJECTLibraryTab.h"
#include "project/project.h"
#include "scenarios/hvac_recommendations.h"
#include "scenarios/recommendation_rules.h"

void HVAC::Recommendation(const PROJECTDefaults& defaults, const PROJECTTables& tables, BOC& store,
                          const DATA_REC& benchmarks) {
  if (recommendations::Heats(tables, store, position)) {
    recommendations::RecommendHeatingOfSystem(defaults, tables, store, *this, benchmarks);
  }
  if (recommendations::Cools(tables, store, position)) {
    recommendations::RecommendCoolingOfSystem(defaults, tables, store, *this, benchmarks);
  }
}

void PROJECT::HVAC_Recommendation(const PROJECTDefaults& defaults, const PROJECTTables& tables,
                                  const PROJECT& comparison) {
  const recommendations::HeatingTotals heating =
      recommendations::RecommendHeatingOfBuilding(defaults, tables, *this, comparison);
  recommendations::RecommendCoolingOfBuilding(defaults, tables, *this, comparison, heating);
}
