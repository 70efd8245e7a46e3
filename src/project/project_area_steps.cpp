// The project's steps whose rules belong to a calculation area: each hands the area the store,
// the positions and the records that the rule reads, and for a comparison step those of the
// other building.
#include "project/project.h"
#include "renewables/collector_links.h"
#include "totals/comparison_check.h"

namespace {

// A building without a compliance object gives position -1, which only the check against a
// comparison building reads.
totals::BuildingAt At(PROJECT& building) {
  const int compliance = building.compliances.empty() ? -1 : building.compliances.front().position;
  return {building.inputStore, building.generalPos, compliance};
}

}  // namespace

void PROJECT::fSC_WALL_connection(PROJECTDefaults&, PROJECTTables&) { renewables::LinkCollectorWalls(inputStore, hvacs); }

void PROJECT::fSC_ZONE_connection(PROJECTDefaults&, PROJECTTables&) {
  renewables::LinkCollectorZones(inputStore, hvacs, solarCollectors);
}

void PROJECT::fIFRBCO2(PROJECTDefaults& defaults, PROJECTTables& tables) {
  totals::ImprovementFactorAndBenchmark(defaults, tables, inputStore, compliances.front().position, hvacs);
}

void PROJECT::fIF_RB_CHECK(PROJECTDefaults&, PROJECTTables& tables, PROJECT& comparison) {
  totals::CheckAgainstComparison(tables, inputStore, generalPos, compliances.front().position, At(comparison));
}

void PROJECT::fIF_RB_CHECK_OPTION2(PROJECTDefaults&, PROJECTTables& tables, PROJECT& comparison) {
  modularCheck = totals::KeptComparisonCheck(tables, inputStore, generalPos, compliances.front().position, At(comparison));
}

void PROJECT::fREF_CO2(PROJECTDefaults&, PROJECTTables& tables, PROJECT& reference) {
  totals::ReferenceFigures(tables, inputStore, generalPos, compliances.front().position, At(reference));
}

void PROJECT::fCALC_ASSET_RATING(PROJECTDefaults& defaults, PROJECTTables&) {
  totals::AssetRating(defaults, inputStore, generalPos, compliances.front().position);
}

void PROJECT::fTYP_CO2(PROJECTDefaults&, PROJECTTables& tables, PROJECT& comparison) {
  totals::TypicalCo2(tables, inputStore, generalPos, compliances.front().position, At(comparison));
}
