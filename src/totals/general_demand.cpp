// The building's treated floor area and its monthly room heating and cooling demand.
#include <string>
#include <string_view>

#include "core/auxiliar.h"
#include "core/boc.h"
#include "core/runstop.h"
#include "model/codes.h"
#include "model/general.h"
#include "model/monthly_values.h"

namespace {


}  // namespace

void GENERAL::fAREA(PROJECTDefaults&, PROJECTTables&, BOC& store) {
  double area = 0.0;
  for (int i = 0, n = store.ObjectCount(); i < n; ++i) {
    if (std::string_view(store.Object(i).ClassName()) == "HVAC-SYSTEM") area += store.Vnum(i, "AREA") * store.Vnum(i, "MULTIPLIER");
  }
  // Every figure per m2 of the building divides by this area: a building whose systems serve no
  // counted floor (all zones shell with assumed services) cannot be assessed.
  if (area == 0.0) {
    StopRun(
        "\n\nERROR: Calculation cannot run at \"as built\" stage with all zones in project defined as \"shell with "
        "assumed services\".\n");
  }
  store.ModKeyNumber(position, "AREA", area);
}

void GENERAL::fENERGY_DEMAND(PROJECTDefaults&, PROJECTTables&, BOC& store) {
  Monthly heating{};
  Monthly cooling{};
  for (int i = 0, n = store.ObjectCount(); i < n; ++i) {
    if (std::string_view(store.Object(i).ClassName()) != "ZONE") continue;
    const double multiplier = store.Vnum(i, "MULTIPLIER");
    const Monthly heat = totals::ReadMonthsTimes(store, i, "Q-DEM-HEAT-M-ROOM", multiplier);
    const Monthly cool = totals::ReadMonthsTimes(store, i, "Q-DEM-COOL-M-ROOM", multiplier);
    for (size_t k = 0; k < 12; ++k) {
      heating[k] += heat[k] / codes::kMjPerKwh;
      cooling[k] += cool[k] / codes::kMjPerKwh;
    }
  }
  WriteMonthly(store, position, "KWH-HEAT-DEMAND-M", heating);
  WriteMonthly(store, position, "KWH-COOL-DEMAND-M", cooling);
}
