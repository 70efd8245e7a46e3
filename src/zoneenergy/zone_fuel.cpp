// Zone energy by fuel and CO2: the delivered heating split over the fuels of the system's heat
// sources by the share each delivers, cooling on its cooling fuel (grid electricity in every
// comparison building), lighting and auxiliary energy on grid electricity; the heat that heat
// pumps deliver; and the zone's annual CO2. A zone that a shell-and-core building only assumes
// keeps an empty block and totals its energy apart.
#include <string>

#include "core/auxiliar.h"
#include "core/boc.h"
#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "zoneenergy/fuel_co2.h"
#include "model/monthly_values.h"
#include "model/zone.h"
#include "zoneenergy/zone_energy_roles.h"

namespace {

// Adds a month's energy to a fuel column of a table, in the month row and in the year row; a
// fuel code outside the list records nothing.
void AddToFuel(FuelColumns& table, int month, int fuel, double kwh) {
  if (fuel < 1 || fuel > kFuelCount) return;
  table.Add(static_cast<size_t>(month), static_cast<size_t>(fuel - 1), kwh);
  table.Add(kYearRow, static_cast<size_t>(fuel - 1), kwh);
}

}  // namespace

void ZONE::fFUEL_TYPE_CO2(PROJECTDefaults&, PROJECTTables& tables, BOC& store) {
  fFUEL_TYPE_CO2(tables, store, Co2Factors::Read(tables, store, generalPosition, compliancePosition));
}

void ZONE::fFUEL_TYPE_CO2(PROJECTTables& tables, BOC& store, const Co2Factors& factors) {
  const int hvac = parentPosition;
  ClearEnergyByFuel();
  const Monthly heating = ReadMonthly(store, position, "KWH-HEAT-M");
  const Monthly cooling = ReadMonthly(store, position, "KWH-COOL-M");
  const Monthly lighting = ReadMonthly(store, position, "KWH-LI-M");
  const Monthly auxiliary = ReadMonthly(store, position, "KWH-AUX-M");
  double heatPumpHeat = 0.0;

  if (IsShellAssumedZone(store, *this)) {
    double assumed = 0.0;
    for (int m = 0; m < kMonths; ++m) assumed += heating[m] + cooling[m] + lighting[m] + auxiliary[m];
    store.ModKeyNumber(position, "KWH-ASSUMED", assumed);
  } else {
    const bool actual = IsActualBuilding(store, generalPosition);
    double splitHeating = 0.0;
    if (actual || IsCurrentComparisonZone(store, *this)) {
      // Source i delivers the share e x load(i) / e(i) of the heat, e being the combined
      // efficiency 1 / sum(load / e(i)), so the shares add up to 1.
      const int owner = actual ? hvac : position;
      const double combined = store.Vnum(owner, "HEAT-SSEFF");
      const int n = static_cast<int>(store.Vlnum(hvac, "BH-LOAD").size());
      for (int i = 0; i < n; ++i) {
        const double load = store.V1lnum(hvac, "BH-LOAD", i);
        const double efficiency = store.V1lnum(owner, "BH-HEAT-SSEFF", i);
        const double share = (load == 0.0 || efficiency == 0.0) ? 0.0 : combined * load / efficiency;
        const int fuel = actual ? FuelTypeId(store.V1ltext(hvac, "BH-FUEL-TYPE", i))
                                : static_cast<int>(store.V1lnum(hvac, "BH-FUEL-ID-NOT", i));
        const bool heatPump = IsHeatPumpSource(HeatSourceId(store.V1ltext(hvac, "BH-HEAT-SOURCE", i)));
        for (int m = 0; m < kMonths; ++m) {
          const double s = share * heating[m];
          AddToFuel(kwh_fuel, m, fuel, s);
          AddToFuel(kwh_heat_fuel, m, fuel, s);
          if (heatPump) heatPumpHeat += s;
          splitHeating += s;
        }
      }
    } else {
      const int fuel = store.Vcodid(hvac, "FUEL-TYPE");
      const bool heatPump = IsHeatPumpSource(store.Vcodid(hvac, "HEAT-SOURCE"));
      for (int m = 0; m < kMonths; ++m) {
        AddToFuel(kwh_fuel, m, fuel, heating[m]);
        AddToFuel(kwh_heat_fuel, m, fuel, heating[m]);
        if (heatPump) heatPumpHeat += heating[m];
        splitHeating += heating[m];
      }
    }

    const int coolingFuel = actual ? tables.Vint("tFUEL_TYPE_COOL", 1, store.Vcodid(hvac, "FUEL-TYPE-COOL"))
                                   : kGridSuppliedElectricity;
    double rest = 0.0;
    for (int m = 0; m < kMonths; ++m) {
      AddToFuel(kwh_fuel, m, coolingFuel, cooling[m]);
      AddToFuel(kwh_fuel, m, kGridSuppliedElectricity, lighting[m] + auxiliary[m]);
      rest += cooling[m] + lighting[m] + auxiliary[m];
    }
    store.ModKeyNumber(position, "KWH-ACTUAL", splitHeating + rest);
  }
  store.ModKeyNumber(position, "KWH-HEATPUMP-HEAT", heatPumpHeat);

  co2_fuel[1] = factors.OfTable(kwh_fuel.Full());
  double total = 0.0;
  for (double kg : co2_fuel[1]) total += kg;
  store.ModKeyNumber(position, "KG-CO2", total);
}
