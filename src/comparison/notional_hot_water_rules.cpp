// The notional fuel, storage need and seasonal efficiency of one hot-water heat source, from its
// heat-source, fuel and generator-type codes, the notional case and, under the current rules,
// whether it serves high-demand zones. In every rule the first condition that holds decides.
#include <string>

#include "comparison/notional_cases.h"
#include "comparison/notional_codes.h"
#include "comparison/notional_hot_water_rules.h"
#include "core/auxiliar.h"
#include "core/boc.h"
#include "library/PROJECTLibraryTab.h"
#include "model/dhw_generator.h"

namespace notional {
namespace {

// Natural gas, LPG, oil and the solid fuels of the current rules' fuel switch.
bool IsFossilFuelOfSwitch(int fuel) { return fuel == kNaturalGas || fuel == kLpg || IsOilOrSolidFuel(fuel); }
// Biogas, dual fuel, biomass and waste heat.
bool IsRenewableOrDualFuel(int fuel) { return IsRenewableFuel(fuel) || fuel == kDualFuel; }
// An electric heat pump: a heat-pump generator, or a central-heating boiler fed by an electric
// heat pump, on grid electricity.
bool IsElectricHeatPumpWater(int hs, int fuel, int gt) {
  return fuel == kGridElectricity && (gt == kHeatPumpGenerator || (gt == kCentralHeatingBoiler && IsElectricHeatPump(hs)));
}

// Gives one entry's term of the sum that WriteEfficiencies inverts: loads of 0.5 at 0.8 and 0.5 at
// 0.4 give 0.625 and 1.25, so the generator reads 1 / 1.875, about 0.53. An efficiency that is not
// above 0 gives 0, which drops the entry from the sum instead of dividing by zero.
double LoadOverWaterEfficiency(const PROJECTTables& tables, const char* table, int nc, double load) {
  const double efficiency = tables.Value(table, 1, nc);
  return efficiency > 0 ? load / efficiency : 0.0;
}

}  // namespace

// A heat pump is recognised in two ways, by the generator type itself or by a central heating
// boiler whose heat source is one. Both come before the fuel tests, since otherwise an electric
// heat pump would take the table of plain grid electricity.
const char* WaterHeatEfficiencyTable2013(int hs, int fuel, int gt) {
  if (gt == kHeatPumpGenerator && fuel == kGridElectricity) return "Not_Water_Heat_SEff_4";
  if (gt == kHeatPumpGenerator) return "Not_Water_Heat_SEff_3";
  if (gt == kCentralHeatingBoiler && IsElectricHeatPump(hs) && fuel == kGridElectricity) return "Not_Water_Heat_SEff_4";
  if (gt == kCentralHeatingBoiler && IsGasHeatPump(hs)) return "Not_Water_Heat_SEff_3";
  if (gt == kCentralHeatingBoiler && hs == kDistrictHeatingSource && fuel == kDistrictHeatingFuel) {
    return "Not_Dist_Heat_SEFF";
  }
  if (IsRenewableFuel(fuel)) return "Not_Water_Heat_SEff_1";
  if (fuel == kGridElectricity) return "Not_Water_Heat_SEff_5";
  return "Not_Water_Heat_SEff_2";
}

// The demand class h can change the table for the same codes, so one actual generator may get
// different efficiencies for its high and low zones.
const char* WaterHeatEfficiencyTable2021(int hs, int fuel, int gt, int nc, bool h) {
  if (IsScotland(nc)) {
    // Low demand ignores the codes here, in step with FuelNot2021, which gives grid electricity
    // for the same input.
    if (!h) return "Not_Water_Heat_SEff_5";
    if (IsElectricHeatPumpWater(hs, fuel, gt)) return "Not_Water_Heat_SEff_4";
    return "Not_Water_Heat_SEff_1";
  }
  const bool wales = IsWales(nc);
  if (gt == kHeatPumpGenerator) {
    if (!wales) return fuel == kGridElectricity ? "Not_Water_Heat_SEff_4" : "Not_Water_Heat_SEff_3";
    // In the Welsh cases the fuel of a heat-pump generator is not looked at; only the demand class
    // decides.
    return h ? "Not_Water_Heat_SEff_4" : "Not_Water_Heat_SEff_5";
  }
  if (gt == kCentralHeatingBoiler && IsElectricHeatPump(hs) && fuel == kGridElectricity) {
    return !wales || h ? "Not_Water_Heat_SEff_4" : "Not_Water_Heat_SEff_5";
  }
  if (gt == kCentralHeatingBoiler && IsGasHeatPump(hs)) {
    return !wales || h ? "Not_Water_Heat_SEff_3" : "Not_Water_Heat_SEff_5";
  }
  if (gt == kCentralHeatingBoiler && hs == kDistrictHeatingSource && fuel == kDistrictHeatingFuel) {
    return "Not_Dist_Heat_SEFF";
  }
  if (IsRenewableFuel(fuel)) return "Not_Water_Heat_SEff_1";
  if (fuel == kDualFuel) return "Not_Water_Heat_SEff_6";
  if (fuel == kGridElectricity) return "Not_Water_Heat_SEff_5";
  // What is left, such as natural gas or oil, takes the grid electricity table at low demand,
  // because FuelNot2021 moves those fuels to electricity there.
  return h ? "Not_Water_Heat_SEff_2" : "Not_Water_Heat_SEff_5";
}

}  // namespace notional

// Returns a fuel code, not a text; Notional calls it for the generator's own codes and again for
// each bivalent entry.
int DHW_GENERATOR::FuelNot2013(int hs, int fuel, int gt, int nc) {
  using namespace notional;
  if (fuel == kGridElectricity && gt == kHeatPumpGenerator) return kGridElectricity;
  if (fuel == kGridElectricity && gt == kCentralHeatingBoiler && IsElectricHeatPump(hs)) return kGridElectricity;
  if (IsOilOrSolidFuel(fuel)) return kOil;
  if (fuel == kGridElectricity && IsJersey(nc)) return kGridElectricity;
  if (fuel == kGridElectricity && IsScotland(nc)) return kGridElectricity;
  // Reached by electricity without a heat pump outside the Jersey and Scottish cases, for instance
  // a direct electric entry in a Welsh case.
  if (fuel == kGridElectricity) return kOil;
  return fuel;
}

int DHW_GENERATOR::FuelNot2021(int hs, int fuel, int gt, int nc, bool h) {
  using namespace notional;
  if (IsScotland(nc)) {
    if (!h) return kGridElectricity;
    if (IsElectricHeatPumpWater(hs, fuel, gt)) return kGridElectricity;
    return kNaturalGas;
  }
  if (IsWales(nc)) {
    // Tested before the demand class, so matched district heating keeps its fuel for low-demand
    // zones too.
    if (gt == kCentralHeatingBoiler && fuel == kDistrictHeatingFuel && hs == kDistrictHeatingSource) {
      return kDistrictHeatingFuel;
    }
    // Also ahead of the demand test: biomass becomes natural gas at low demand, where the next
    // line would make it electricity.
    if (IsRenewableOrDualFuel(fuel)) return kNaturalGas;
    if (!h) return kGridElectricity;
    if (fuel != kGridElectricity) return kNaturalGas;
    if (gt == kHeatPumpGenerator) return kNaturalGas;
    if (gt == kCentralHeatingBoiler && IsElectricHeatPump(hs)) return kNaturalGas;
    return kGridElectricity;
  }
  if (gt == kHeatPumpGenerator) return fuel == kGridElectricity ? kGridElectricity : kNaturalGas;
  if (gt == kCentralHeatingBoiler && IsElectricHeatPump(hs) && fuel == kGridElectricity) return kGridElectricity;
  // Has to precede the fossil switch. A boiler fed by a gas heat pump on natural gas stays on gas
  // at low demand, while the switch would turn it into electricity.
  if (gt == kCentralHeatingBoiler && IsGasHeatPump(hs)) return kNaturalGas;
  if (IsFossilFuelOfSwitch(fuel)) return h ? kNaturalGas : kGridElectricity;
  return fuel;
}

// Tells whether one entry needs storage. fNotional_CHOICE adds up the loads of the entries that
// do: with 0.6 on gas and 0.4 on direct electricity, a high-demand area of 500 gives 0.6 * 500 =
// 300 as the basis for the store volume.
bool DHW_GENERATOR::fSTORE_NOT2021(int hs, int fuel, int gt, int nc, bool h) {
  using namespace notional;
  if (IsScotland(nc)) return h;
  if (h) {
    // At high demand only grid electricity without a heat pump goes without a store.
    if (fuel != kGridElectricity || gt == kHeatPumpGenerator) return true;
    if (gt == kCentralHeatingBoiler) return IsElectricHeatPump(hs);
    return false;
  }
  if (gt == kHeatPumpGenerator) return false;
  // Heat pumps are ruled out before the fuel is tested, so even one on a renewable fuel gets no
  // store at low demand.
  if (gt == kCentralHeatingBoiler && IsHeatPump(hs)) return false;
  return IsRenewableOrDualFuel(fuel);
}

// Despite its name the result is load over efficiency. The caller passes the position of the
// object that holds the case.
double DHW_GENERATOR::fHEAT_GEN_EFF_BH(PROJECTDefaults&, PROJECTTables& tables, BOC& store,
                                       const std::string& heatSource, const std::string& fuel,
                                       const std::string& genType, double load, int general) {
  const int nc = store.Vint(general, "NOT-CASE");
  return notional::LoadOverWaterEfficiency(
      tables, notional::WaterHeatEfficiencyTable2013(HeatSourceId(heatSource), FuelTypeId(fuel), GenTypeId(genType)), nc, load);
}

// The h given here must be the one given to FuelNot2021 for the same generator, or its fuel and
// efficiency would follow different demand classes.
double DHW_GENERATOR::fHEAT_GEN_EFF_BH2021(PROJECTDefaults&, PROJECTTables& tables, BOC& store,
                                           const std::string& heatSource, const std::string& fuel,
                                           const std::string& genType, double load, int general, bool h) {
  const int nc = store.Vint(general, "NOT-CASE");
  return notional::LoadOverWaterEfficiency(
      tables, notional::WaterHeatEfficiencyTable2021(HeatSourceId(heatSource), FuelTypeId(fuel), GenTypeId(genType), nc, h), nc,
      load);
}
