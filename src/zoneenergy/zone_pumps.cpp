// Zone pump energy: a pump power density for the zone (from the system's pump description in the
// actual building, from the comparison rule set in comparison buildings) run for the hours in
// which the system operates, by the zone's service strategy.
#include "core/boc.h"
#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "model/codes.h"
#include "model/monthly_values.h"
#include "model/zone.h"
#include "zoneenergy/zone_energy_roles.h"

namespace {

constexpr int kConstantSpeedRow = 4;

// Whether a current comparison building gives the pumps of a heating-only system of this heat
// source and fuel their power, by the zone's notional case.
bool ComparisonCaseHasPumps(int zoneCase, int heatSource, int fuel) {
  const bool heatPumpOrDistrict =
      heatSource == 18 || heatSource == 19 || heatSource == 12 || heatSource == 13 || heatSource == 15;
  const bool lowCarbonFuel = fuel == 3 || fuel == 9 || fuel == 12;
  switch (zoneCase) {
    case 11: return heatPumpOrDistrict || lowCarbonFuel;
    case 14:
    case 17: return heatPumpOrDistrict || lowCarbonFuel || fuel == 10;
    case 20: return heatSource == 18 || heatSource == 19;
    default: return true;
  }
}

}  // namespace

void ZONE::fQ_AUX(PROJECTDefaults&, PROJECTTables& tables, BOC& store) {
  const int hvac = parentPosition;
  const int type = store.Vcodid(hvac, "TYPE");
  const bool cools = tables.Value("tSYS_COOL", 1, type) == 1;
  const Monthly hours = ReadMonthly(store, position, cools ? "SYS-T-HOURS" : "SYS-HEAT-T-HOURS");
  const int zoneCase = store.Vint(position, "NOT-CASE");
  const std::string role = store.Vcod(generalPosition, "ACT-NOT");
  const bool actual = role == "ACT";

  double power = 0.0;  // W/m2
  if (actual) {
    const int speed = store.Vcodid(hvac, "VARIABLE-SPEED-PUMP");
    power = speed == 1 ? tables.Value("tVRP_Type", kConstantSpeedRow, tables.Vint("tPump_type", 1, type) + 1)
                       : tables.Value("tVRP_Type", store.Vcodid(hvac, "VARIABLE-SPEED-PUMP-TYPE"), speed);
  } else if (zoneCase > codes::kLastOlderNotionalCase && tables.Value("tSYS_HEAT", 1, type) == 1 && !cools &&
             tables.Value("tSYS_VENT", 1, type) == 0 &&
             ComparisonCaseHasPumps(zoneCase, store.Vcodid(hvac, "HEAT-SOURCE"), store.Vcodid(hvac, "FUEL-TYPE"))) {
    power = tables.Value("tNot_Pump_power", 1, type);
  }
  if (actual || (role == "NOT" && zoneCase > codes::kLastOlderNotionalCase)) power *= store.Vnum(hvac, "METERING");

  // kWh per m2 of each month at a power density (W/m2) held over the system's hours.
  auto run = [&hours](double density) {
    Monthly energy{};
    for (int m = 0; m < kMonths; ++m) energy[m] = density / 1000.0 * hours[m];
    return energy;
  };
  Monthly energy{};
  const int strategy = store.Vint(position, "SERVICE-STRATEGY");
  const bool conditioned = strategy == 1 || strategy == 2 || strategy == 3 || strategy == 5 || strategy == 6;
  if (actual && (conditioned || strategy == codes::kUnconditionedStrategy)) {
    if (tables.Value("tSYS_AUX", 1, type) == 1) energy = run(power);
  } else if (!actual && conditioned) {
    if (zoneCase <= codes::kLastOlderNotionalCase) {
      const int row = strategy == 3 ? 12 : 11;
      energy = run(tables.Value("Not_HVAC_Eff", row, store.Vint(generalPosition, "NOT-CASE")));
    } else {
      energy = run(power);
    }
  }
  WriteMonthly(store, position, "KWH-PUMP-AUX-M", energy);
}
