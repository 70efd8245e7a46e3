// The zone's internal heat capacity from its walls and doors, and its monthly time constants:
// capacity over the sum of the heat-loss coefficients, for heating and for cooling (the cooling
// one with the night-ventilation coefficient of the same calculation).
#include <array>

#include "core/boc.h"
#include "model/space.h"
#include "heatbalance/space_balance.h"

namespace {

// CM in kJ/K over coefficients in W/K gives hours; -1 where the coefficients sum to exactly 0.
double TimeConstant(double capacity, double coefficients) {
  return coefficients == 0 ? -1.0 : capacity / 3.6 / coefficients;
}

}  // namespace

void SPACE::fCM(PROJECTDefaults&, PROJECTTables&, BOC& store) {
  std::array<double, 2> sum{};
  for (const WALL& wall : walls) {
    const double wallMultiplier = store.Vnum(wall.position, "MULTIPLIER");
    const auto cm = heat_balance::ReadStepPair(store, wall.position, "CM");
    for (size_t k = 0; k < 2; ++k) sum[k] += cm[k] * wallMultiplier;
    for (const DOOR& door : wall.doors) {
      const double count = wallMultiplier * store.Vnum(door.position, "MULTIPLIER");
      const auto doorCm = heat_balance::ReadStepPair(store, door.position, "CM");
      for (size_t k = 0; k < 2; ++k) sum[k] += doorCm[k] * count;
    }
  }
  store.ModKeyNumbers(position, "CM", sum.data(), sum.size());
}

void SPACE::fTAU_HEAT(PROJECTDefaults&, PROJECTTables&, BOC& store) {
  const double capacity = store.V1lnum(position, "CM", 1);
  const double transmission = store.Vnum(position, "H-TR");
  const Monthly ventilation = ReadMonthly(store, position, "H-VENT-HEAT");
  const Monthly infiltration = ReadMonthly(store, position, "H-INF-HEAT");
  Monthly tau;
  for (size_t m = 0; m < 12; ++m) tau[m] = TimeConstant(capacity, (ventilation[m] + infiltration[m]) + transmission);
  heat_balance::WriteList(store, position, "TAU-HEAT", tau);
}

void SPACE::fTAU_COOL(PROJECTDefaults&, PROJECTTables&, BOC& store) {
  const double capacity = store.V1lnum(position, "CM", 1);
  const double transmission = store.Vnum(position, "H-TR");
  const Monthly ventilation = ReadMonthly(store, position, "H-VENT-COOL");
  const Monthly infiltration = ReadMonthly(store, position, "H-INF-COOL");
  const Monthly night = ReadMonthly(store, position, "H-VENT-COOL-NC");
  Monthly tau;
  for (size_t m = 0; m < 12; ++m) {
    tau[m] = TimeConstant(capacity, (ventilation[m] + infiltration[m]) + transmission + night[m]);
  }
  heat_balance::WriteList(store, position, "TAU-COOL", tau);
}
