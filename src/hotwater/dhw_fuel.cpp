// A hot-water generator's delivered energy by fuel and month, the part of it made by heat
// pumps, and its CO2 by the building's fuel factors (those of the zones and systems). The building's energy-by-fuel step reads the block directly.
#include <array>
#include <string>
#include <vector>

#include "core/auxiliar.h"
#include "core/boc.h"
#include "library/PROJECTLibraryTab.h"
#include "model/dhw_generator.h"
#include "zoneenergy/fuel_co2.h"
#include "model/monthly_values.h"

namespace {

constexpr int kHeatPumpGenerator = 7;  // "HEAT-GEN-TYPE"
// The comparison rule sets above this case split hot water by the bivalent lists.
constexpr int kLastSingleFuelCase = 8;

bool IsHeatPump(int heatSource, int generatorType) {
  return heatSource == 12 || heatSource == 13 || heatSource == 18 || heatSource == 19 ||
         generatorType == kHeatPumpGenerator;
}

}  // namespace

void DHW_GENERATOR::fFUEL_TYPE_CO2(PROJECTDefaults&, PROJECTTables& tables, BOC& store) {
  ClearEnergyByFuel();
  const Monthly energy = ReadMonthly(store, position, "KWH-DHW-M");
  const std::string role = store.Vcod(generalPosition, "ACT-NOT");
  const bool actual = role == "ACT";
  const bool bivalent = actual || (role == "NOT" && store.Vint(generalPosition, "NOT-CASE") > kLastSingleFuelCase);

  double heatPumpHeat = 0.0;
  auto book = [&](int fuel, double share, bool heatPump) {
    for (size_t m = 0; m < energy.size(); ++m) {
      const double part = share * energy[m];
      if (fuel >= 1 && fuel <= kFuelCount) {
        kwh_fuel[m][static_cast<size_t>(fuel - 1)] += part;
        kwh_fuel[kYearRow][static_cast<size_t>(fuel - 1)] += part;
      }
      if (heatPump) heatPumpHeat += part;
    }
  };

  if (!bivalent) {
    book(store.Vcodid(position, "FUEL-TYPE"), 1.0,
         IsHeatPump(store.Vcodid(position, "HEAT-SOURCE"), store.Vcodid(position, "HEAT-GEN-TYPE")));
  } else {
    // Source i delivers the share efficiency x load(i) / efficiency(i) of the energy.
    const double efficiency = store.Vnum(position, "HEAT-GEN-EFF");
    const std::vector<double> loads = store.Vlnum(position, "BH-LOAD");
    for (size_t i = 0; i < loads.size(); ++i) {
      const int at = static_cast<int>(i);
      const double sourceEff = store.V1lnum(position, "BH-HEAT-GEN-EFF", at);
      const double share = loads[i] == 0 || sourceEff == 0 ? 0.0 : efficiency * loads[i] / sourceEff;
      const double fuelId = actual ? FuelTypeId(store.V1ltext(position, "BH-FUEL-TYPE", at))
                                   : store.V1lnum(position, "BH-FUEL-ID-NOT", at);
      const int fuel = fuelId >= 1 && fuelId < kFuelCount + 1 ? static_cast<int>(fuelId) : 0;  // 0: no column
      book(fuel, share,
           IsHeatPump(HeatSourceId(store.V1ltext(position, "BH-HEAT-SOURCE", at)),
                      GenTypeId(store.V1ltext(position, "BH-HEAT-GEN-TYPE", at))));
    }
  }
  store.ModKeyNumber(position, "KWH-HEATPUMP-HEAT", heatPumpHeat);

  const std::array<double, kFuelCount> co2 =
      Co2Factors::Read(tables, store, generalPosition, compliancePosition).OfTable(kwh_fuel);
  double total = 0.0;
  for (size_t c = 0; c < co2.size(); ++c) {
    co2_fuel[1][c] = co2[c];
    total += co2[c];
  }
  store.ModKeyNumber(position, "KG-CO2-DHW", total);
}
