// HVAC energy by fuel and CO2: every zone splits its energy by fuel, the system adds the zones'
// blocks times their multipliers, totals the heat that heat pumps deliver and gives the CO2 of
// its space heating by fuel.
#include "core/auxiliar.h"
#include "core/boc.h"
#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "zoneenergy/fuel_co2.h"
#include "model/hvac.h"

void HVAC::fFUEL_TYPE(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store) {
  // The factors of the system's building; a zone governed by other objects reads its own.
  const Co2Factors factors = Co2Factors::Read(tables, store, generalPosition, compliancePosition);
  for (ZONE& zone : zones) {
    if (zone.generalPosition == generalPosition && zone.compliancePosition == compliancePosition) {
      zone.fFUEL_TYPE_CO2(tables, store, factors);
    } else {
      zone.fFUEL_TYPE_CO2(defaults, tables, store);
    }
  }

  ClearEnergyByFuel();
  double heatPumpHeat = 0.0;
  for (const ZONE& zone : zones) {
    const double multiplier = store.Vnum(zone.position, "MULTIPLIER");
    // A fuel column that the zone does not use is 0 in every row, and adding its cells times a
    // finite multiplier changes no sum: the zone's columns in use are all that is added.
    zone.kwh_fuel.ForEachColumn([&](size_t c, const FuelColumns::Column& rows) {
      for (size_t m = 0; m < kYearRow; ++m) {
        kwh_fuel[m][c] += multiplier * rows[m];
        kwh_fuel[kYearRow][c] += multiplier * rows[m];
      }
    });
    zone.kwh_heat_fuel.ForEachColumn([&](size_t c, const FuelColumns::Column& rows) {
      for (size_t m = 0; m < kYearRow; ++m) kwh_heat_fuel[m][c] += multiplier * rows[m];
      kwh_heat_fuel[kYearRow][c] += multiplier * rows[kYearRow];
    });
    heatPumpHeat += multiplier * store.Vnum(zone.position, "KWH-HEATPUMP-HEAT");
  }
  for (size_t r = 0; r < kFuelTableRows; ++r) {
    for (size_t c = 0; c < kFuelCount; ++c) mj_fuel[r][c] = kwh_fuel[r][c] * 3.6;
  }
  store.ModKeyNumber(position, "KWH-HEATPUMP-HEAT", heatPumpHeat);

  co2_fuel[2] = factors.OfTable(kwh_heat_fuel);
  double total = 0.0;
  for (double kg : co2_fuel[2]) total += kg;
  store.ModKeyNumber(position, "KG-CO2-HEAT", total);
}
