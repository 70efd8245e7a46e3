/*
 * Supplies the shared arithmetic of the recommendations: ratings of efficiencies and end uses,
 * payback scaling, and look-ups of fuel, system and building figures. The figures from BuildingOf
 * serve as the "before" side in RateAndRecord, which turns savings into classes and passes them on
 * to be stored. Apart from that last step the functions only compute or read.
 */
#include "scenarios/recommendation_rules.h"

#include "core/boc.h"
#include "core/runstop.h"
#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "model/building_totals_rules.h"
#include "model/monthly_values.h"
#include "model/varnobject.h"
#include "project/project.h"

namespace recommendations {

const char* Word(Rating rating) {
  switch (rating) {
    case Rating::Good: return "GOOD";
    case Rating::Fair: return "FAIR";
    case Rating::Poor: return "POOR";
    case Rating::NotApplicable: break;
  }
  return "NOT APPLICABLE";
}

// Both limits are strict, so an efficiency equal to good is Fair and one equal to poor is Poor.
// Only at building level does zero or less mean that there is nothing to rate.
Rating EfficiencyRating(double efficiency, double good, double poor, bool buildingLevel) {
  if (buildingLevel && efficiency <= 0) return Rating::NotApplicable;
  if (efficiency > good) return Rating::Good;
  if (efficiency > poor) return Rating::Fair;
  return Rating::Poor;
}

// Lower use is better here. With a comparison of 100 and factors 0.5 and 1.5, a use of 49 is Good,
// 50 is Fair and 150 is Poor. With a comparison of 0, every positive use is Poor.
Rating EndUseRating(double actual, double comparison, double goodFactor, double poorFactor) {
  if (actual <= 0) return Rating::NotApplicable;
  if (actual < goodFactor * comparison) return Rating::Good;
  if (actual >= poorFactor * comparison) return Rating::Poor;
  return Rating::Fair;
}

// Scales the years by reference intensity over the benchmark per floor area: 4 years, a reference
// of 50, a benchmark of 10000 and an area of 100 give 4 * 50 / 100 = 2. The zero check guards both
// divisions.
double Payback(double years, double referenceIntensity, double benchmark, double floorArea) {
  if (floorArea == 0 || benchmark == 0) return 0;
  return years * referenceIntensity / (benchmark / floorArea);
}

double Percent(double part, double whole) { return whole == 0 ? 0 : part / whole * 100; }

double TypicalFactor(const PROJECTTables& tables, const BOC& store, int compliancePosition) {
  return Quotient(2, tables.Value("tCurrent_BR_TYP", 1, store.Vcodid(compliancePosition, "EPC-TYPE")));
}

FuelFigures FuelOf(const PROJECTTables& tables, const BOC& store, int fuelCode, int generalPosition) {
  FuelFigures fuel;
  fuel.priceWeight = tables.Value("tFuel_Price_Weighting", 1, fuelCode);
  fuel.paybackFactor = tables.Value("tFuel_Payback", 1, fuelCode);
  fuel.co2Factor = tables.Value("tKGCO2_2019", 1, fuelCode);
  // Only grid electricity has its CO2 factor lowered by the power-factor saving: a factor of 0.5
  // and a saving of 0.02 give 0.49.
  if (fuelCode == totals::kGridElectricity) {
    fuel.co2Factor *= 1 - totals::PowerFactorSaving(tables, store, generalPosition);
  }
  return fuel;
}

// The library holds the code as a double; the cast drops any fraction so that it can serve as a
// table column.
int FuelCodeDefault(const PROJECTDefaults& defaults, std::string_view name) {
  return static_cast<int>(defaults.Value(name));
}

bool Heats(const PROJECTTables& tables, const BOC& store, int hvacPosition) {
  return tables.Value("tSYS_HEAT", 1, store.Vcodid(hvacPosition, "TYPE")) == 1;
}

bool Cools(const PROJECTTables& tables, const BOC& store, int hvacPosition) {
  return tables.Value("tSYS_COOL", 1, store.Vcodid(hvacPosition, "TYPE")) == 1;
}

int ComparisonGeneral(const PROJECT& comparison) {
  // This check must come before front(), which is undefined on an empty vector.
  if (comparison.generals.empty()) StopRun("ERROR: The comparison building of the recommendations has no GENERAL object\n");
  return comparison.generals.front().position;
}

BuildingFigures BuildingOf(const BOC& store, int generalPosition) {
  BuildingFigures building;
  building.weightedEnergy = store.Vnum(generalPosition, "Q-TOTAL-P-WEIGHTED");
  building.energy = store.Vnum(generalPosition, "Q-TOTAL");
  building.co2 = store.Vnum(generalPosition, "KG-CO2-EXCL-RENEWABLES");
  building.floorArea = store.Vnum(generalPosition, "AREA");
  return building;
}

// The energy after the measure must be on the same weighted basis as weightedEnergy, not energy,
// or the relative saving is meaningless. The payback is stored as a number, while the other three
// figures become classes.
void RateAndRecord(const PROJECTDefaults& defaults, BOC& store, int position, std::string_view code,
                   const BuildingFigures& building, double energyAfter, double co2After, double payback,
                   double savingFigure) {
  const int energyImpact = VARNObject::fIMPACT_ENERGY(defaults, building.weightedEnergy, energyAfter);
  const int co2Impact = VARNObject::fIMPACT_CO2(defaults, building.co2, co2After);
  const int saving = VARNObject::fCARBON_SAVING_POUND(defaults, savingFigure);
  RecordRecommendation(store, position, code, energyImpact, co2Impact, payback, saving);
}

}  // namespace recommendations
