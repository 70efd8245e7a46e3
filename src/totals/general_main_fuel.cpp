// The building's main heating fuel, the heat its heat pumps deliver, and whether its comparison
// buildings are to be heated with gas.
#include <string>

#include "core/auxiliar.h"
#include "core/boc.h"
#include "model/codes.h"
#include "model/general.h"

namespace {

constexpr int kNoHeatingFuel = 14;        // "MAIN-FUEL-TYPE" code after the 13 fuels
constexpr int kHvacClass = 1;
constexpr int kDhwGeneratorClass = 12;
constexpr int kNotFuelOil = 1;            // "NOT-FUEL"
constexpr int kGasAvailable = 1;          // "GAS-AVAILABILITY"

}  // namespace

void GENERAL::fMAIN_FUEL_TYPE(PROJECTDefaults&, PROJECTTables&, BOC& store) {
  const int general = position;
  // The fuel with the most heating and hot-water energy; a tie keeps the lower code, and a
  // building with none has no heating fuel.
  int fuel = kNoHeatingFuel;
  double most = 0.0;
  if (Q_HEAT_DHW_FUEL[0] > 0.0) {
    fuel = 1;
    most = Q_HEAT_DHW_FUEL[0];
  }
  for (size_t f = 1; f < kFuelCount; ++f) {
    if (Q_HEAT_DHW_FUEL[f] > most) {
      fuel = static_cast<int>(f) + 1;
      most = Q_HEAT_DHW_FUEL[f];
    }
  }
  // An unconditioned building has no heating fuel whatever it burns; the largest energy stays
  // the measure of the heat-pump test below.
  if (store.Vcodid(general, "BUILDING-ENVIRONMENT") == codes::kUnconditionedBuilding) fuel = kNoHeatingFuel;
  store.ModKey(general, "MAIN-FUEL-TYPE", store.Vcod(general, "MAIN-FUEL-TYPE", fuel));

  // Heat-pump heat; the heat of heat pumps on the main fuel counts twice in the gas test.
  double heatPumpHeat = 0.0;
  double weighted = 0.0;
  for (int i = 0, n = store.ObjectCount(); i < n; ++i) {
    const int cls = store.Object(i).classNumber;
    if (cls != kHvacClass && cls != kDhwGeneratorClass) continue;
    const double m = cls == kHvacClass ? store.Vnum(i, "MULTIPLIER") : 1.0;
    const double heat = store.Vnum(i, "KWH-HEATPUMP-HEAT") * m;
    heatPumpHeat += heat;
    weighted += store.Vcodid(i, "FUEL-TYPE") == fuel ? 2.0 * heat : heat;
  }
  store.ModKeyNumber(general, "Q-HEATPUMP-HEAT", codes::kMjPerKwh * heatPumpHeat);
  store.ModKeyNumber(general, "KWH-HEAT-PUMP", heatPumpHeat);

  // Gas for the comparison buildings. "NOT-FUEL" is only ever set to gas here.
  const bool s63FirstStage = store.Vcodid(compliancePosition, "S63-TYPE") == codes::kS63ActionPlan &&
                             store.Vcodid(compliancePosition, "S63-STAGE") == codes::kS63FirstStage;
  bool gas;
  if (s63FirstStage) {
    gas = store.Vcodid(general, "NOT-FUEL") == kNotFuelOil && store.Vcodid(general, "GAS-AVAILABILITY") == kGasAvailable;
  } else {
    const std::string mainFuel = store.Vcod(general, "MAIN-FUEL-TYPE");
    gas = mainFuel == "Biogas" || mainFuel == "Biomass" || mainFuel == "Waste Heat" || codes::kMjPerKwh * weighted > most;
  }
  if (gas) store.ModKey(general, "NOT-FUEL", "GAS");
}
