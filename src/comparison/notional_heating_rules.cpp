// The notional fuel and seasonal heating efficiency of one heat source of an HVAC system. Each
// rule is a list of conditions tested in order; the first that holds decides.
#include <string>

#include "comparison/notional_cases.h"
#include "comparison/notional_codes.h"
#include "comparison/notional_heating_rules.h"
#include "core/auxiliar.h"
#include "core/boc.h"
#include "library/PROJECTLibraryTab.h"
#include "model/hvac.h"

namespace notional {

// Turns the codes of one heat source into a notional fuel text and, separately, into the name of
// an efficiency table whose cell divides the entry's load. The fuel rules and the efficiency rules
// do not see each other's result; both start from the actual codes. The fHSSeff methods read the
// notional case, use it as the table column and return a quotient rather than an efficiency, which
// HVAC::Notional adds up over the entries and inverts.
const char* SpaceHeatEfficiencyTable2013(int hs, int fuel) {
  if (IsElectricHeatPump(hs) && fuel == kGridElectricity) return "Not_Space_Heat_SEff_4";
  if (IsGasHeatPump(hs)) return "Not_Space_Heat_SEff_3";
  if (fuel == kDistrictHeatingFuel && hs == kDistrictHeatingSource) return "Not_Dist_Heat_SEFF";
  if (IsRenewableFuel(fuel)) return "Not_Space_Heat_SEff_1";
  if (fuel == kGridElectricity) return "Not_Space_Heat_SEff_6";
  return "Not_Space_Heat_SEff_2";
}

// The case matters here only for district heating, and the modular answer only for grid
// electricity without an electric or gas heat pump.
const char* SpaceHeatEfficiencyTable2021(int hs, int fuel, int nc, bool modular) {
  if (IsElectricHeatPump(hs) && fuel == kGridElectricity) return "Not_Space_Heat_SEff_4";
  if (IsGasHeatPump(hs)) return "Not_Space_Heat_SEff_3";
  if (fuel == kDistrictHeatingFuel && hs == kDistrictHeatingSource) {
    return nc <= 17 ? "Not_Dist_Heat_SEFF" : "Not_Space_Heat_SEff_1";
  }
  if (IsRenewableFuel(fuel)) return "Not_Space_Heat_SEff_1";
  if (fuel == kGridElectricity) return modular ? "Not_Space_Heat_SEff_8" : "Not_Space_Heat_SEff_6";
  if (fuel == kDualFuel) return "Not_Space_Heat_SEff_7";
  return "Not_Space_Heat_SEff_2";
}

}  // namespace notional

namespace {

// The load over the efficiency of the table's cell; an efficiency that is not above 0 (a table
// the library lacks reads -5555) gives 0, so that no infinity reaches the notional system.
double LoadOverHeatingEfficiency(const PROJECTTables& tables, const char* table, int nc, double load) {
  // A load of 0.6 at an efficiency of 3 gives 0.2.
  const double efficiency = tables.Value(table, 1, nc);
  return efficiency > 0 ? load / efficiency : 0.0;
}

}  // namespace

std::string HVAC::FuelNot2013(int hs, int fuel, const std::string& fuelText, int nc) {
  using namespace notional;
  if (IsOilOrSolidFuel(fuel)) return kOilText;
  if (fuel == kGridElectricity) {
    if (IsElectricHeatPump(hs)) return fuelText;
    // Electricity that feeds no electric heat pump survives in cases 9 to 11 and from 18 up; case
    // 12, for example, falls through to oil.
    if (nc >= 9 && nc <= 11) return fuelText;
    if (nc >= 18) return fuelText;
    return kOilText;
  }
  return fuelText;
}

// In the Welsh cases only matched district heating, and grid electricity without an electric heat
// pump in a modular building, keep their fuel; everything else becomes natural gas.
std::string HVAC::FuelNot2021(int hs, int fuel, const std::string& fuelText, int nc, bool modular) {
  using namespace notional;
  if (IsWales(nc)) {
    if (hs == kDistrictHeatingSource && fuel == kDistrictHeatingFuel) return fuelText;
    if (!modular) return kNaturalGasText;
    if (fuel != kGridElectricity) return kNaturalGasText;
    if (IsElectricHeatPump(hs)) return kNaturalGasText;
    return fuelText;
  }
  if (IsElectricHeatPump(hs) && fuel == kGridElectricity) return fuelText;
  if (fuel == kLpg || IsOilOrSolidFuel(fuel)) return kNaturalGasText;
  // Must stay ahead of the case test below, or a gas heat pump on a fuel such as biogas would keep
  // that fuel in cases up to 17.
  if (IsGasHeatPump(hs)) return kNaturalGasText;
  if (nc <= 17) return fuelText;
  return kNaturalGasText;
}

double HVAC::fHSSeff(PROJECTDefaults&, PROJECTTables& tables, BOC& store, const std::string& heatSource,
                     const std::string& fuel, double load) {
  const int nc = store.Vint(generalPosition, "NOT-CASE");
  return LoadOverHeatingEfficiency(
      tables, notional::SpaceHeatEfficiencyTable2013(HeatSourceId(heatSource), FuelTypeId(fuel)), nc, load);
}

// The case serves twice, first in choosing the table and then as its column.
double HVAC::fHSSeff2021(PROJECTDefaults&, PROJECTTables& tables, BOC& store, const std::string& heatSource,
                         const std::string& fuel, double load, bool modular) {
  const int nc = store.Vint(generalPosition, "NOT-CASE");
  return LoadOverHeatingEfficiency(
      tables, notional::SpaceHeatEfficiencyTable2021(HeatSourceId(heatSource), FuelTypeId(fuel), nc, modular), nc,
      load);
}
