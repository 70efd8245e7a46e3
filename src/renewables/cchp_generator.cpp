// Combined heat and power generator: set-up, calculation and its services guide value.
#include "model/cchp_generator.h"

#include <string>

#include "core/auxiliar.h"
#include "core/boc.h"
#include "library/PROJECTLibraryTab.h"
#include "model/codes.h"
#include "model/monthly_values.h"
#include "renewables/onsite_generation.h"

namespace {

// "BR-TYPE" codes of the regulations whose compliance documents carry services guide values:
// England, Wales, Scotland and Jersey.
bool CarriesGuideValues(const BOC& store, int compliancePosition) {
  if (compliancePosition < 0) return false;
  const int brType = store.Vcodid(compliancePosition, "BR-TYPE");
  return brType == 2 || brType == 7 || brType == 3 || brType == kJerseyRegulations;
}

// The guide has no value for this generator.

// The three lists of fuel burnt for the heat that the generator supplies (kWh).
struct FuelBurnt {
  Monthly heating;  // space heating
  Monthly cooling;  // heat that drives absorption cooling
  Monthly water;    // hot water
};

FuelBurnt ReadFuelBurnt(const BOC& store, int position) {
  return {ReadMonthly(store, position, "KWH-HEAT-M"), ReadMonthly(store, position, "KWH-HEATCOOL-M"),
          ReadMonthly(store, position, "KWH-DHW-M")};
}

}  // namespace

void CHP_GENERATOR::Init(BOC& store) {
  ResetSupply(store);
  // The loader makes a generator only after a general object, where the systems find it.
  if (generalPosition >= 0) store.ModKey(generalPosition, "CHP-POS", std::to_string(position));
}

void CHP_GENERATOR::ResetSupply(BOC& store) {
  for (const char* list : {"Q-DEM-HEAT-M", "Q-DEM-HEATCOOL-M", "Q-DEM-DHW-M", "KWH-HEAT-M", "KWH-HEATCOOL-M",
                           "KWH-DHW-M"}) {
    WriteMonthly(store, position, list, Monthly{});
  }
}

void CHP_GENERATOR::Calc(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store, PROJECTTables& hvgTables) {
  fKG_CO2_PROD(defaults, tables, store);
  fDISP(defaults, tables, store);
  fKG_CO2_DISP(defaults, tables, store);
  if (generalPosition >= 0 && store.Vcod(generalPosition, "ACT-NOT") == "ACT" &&
      CarriesGuideValues(store, compliancePosition)) {
    fCOMP_GUIDE_NO(defaults, tables, store, hvgTables);
  }
}

void CHP_GENERATOR::fKG_CO2_PROD(PROJECTDefaults&, PROJECTTables& tables, BOC& store) {
  const FuelBurnt fuel = ReadFuelBurnt(store, position);
  const char* factors = UnderJerseyRules(store, compliancePosition) ? "tKGCO2_JER" : "tKGCO2_2019";
  const double f = tables.Value(factors, 1, store.Vcodid(position, "FUEL-TYPE"));
  Monthly co2{};
  double year = 0.0, heating = 0.0, cooling = 0.0, water = 0.0;
  for (int m = 0; m < 12; ++m) {
    co2[m] = f * (fuel.heating[m] + fuel.cooling[m] + fuel.water[m]);
    year += co2[m];
    heating += f * fuel.heating[m];
    cooling += f * fuel.cooling[m];
    water += f * fuel.water[m];
  }
  WriteMonthly(store, position, "KG-CO2-M", co2);
  store.ModKeyNumber(position, "KG-CO2", year);
  store.ModKeyNumber(position, "KG-CO2-HEAT", heating);
  store.ModKeyNumber(position, "KG-CO2-COOL", cooling);
  store.ModKeyNumber(position, "KG-CO2-DHW", water);
}

void CHP_GENERATOR::fDISP(PROJECTDefaults&, PROJECTTables&, BOC& store) {
  const FuelBurnt fuel = ReadFuelBurnt(store, position);
  const double heatToPower = store.Vnum(position, "HEAT-POWER-RATIO");
  const double heatEfficiency = store.Vnum(position, "HEAT-SEER");
  Monthly electricity{};
  double year = 0.0;
  for (int m = 0; m < 12; ++m) {
    // Fuel times the heat efficiency is the heat supplied; over the heat-to-power ratio, the
    // electricity generated with it.
    electricity[m] = Quotient(heatEfficiency * (fuel.water[m] + fuel.heating[m] + fuel.cooling[m]), heatToPower);
    year += electricity[m];
  }
  WriteMonthly(store, position, "KWH-DISP-M", electricity);
  store.ModKeyNumber(position, "KWH-DISP", year);
}

void CHP_GENERATOR::fKG_CO2_DISP(PROJECTDefaults&, PROJECTTables& tables, BOC& store) {
  // The monthly electricity as stored, six significant digits.
  const Monthly electricity = ReadMonthly(store, position, "KWH-DISP-M");
  WriteDisplacedValue(store, position,
                      ValueDisplacedElectricity(tables, store, compliancePosition, electricity,
                                                DisplacedBy::kOtherGeneration));
}

void CHP_GENERATOR::fCOMP_GUIDE_NO(PROJECTDefaults&, PROJECTTables&, BOC& store, PROJECTTables& hvgTables) {
  const bool supplies = store.Vnum(position, "BUILD-CHP-SHEAT") > 0 || store.Vnum(position, "BUILD-CHP-DHEAT") > 0;
  double guide = codes::kGuideNotApplicable;
  if (supplies) {
    guide = hvgTables.Value(UnderJerseyRules(store, compliancePosition) ? "tJER_COMPGUIDE_CHP" : "tCOMPGUIDE_CHP", 1, 1);
  }
  store.ModKeyNumber(position, "HVACGUIDE-CHP", guide);
}
