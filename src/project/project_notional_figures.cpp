// Figures of the actual building that the notional photovoltaic array is sized from: the floor
// area of its top-lit zones and of its other zones, its roof area, and the share of its room
// heating demand that heat pumps meet, each system's bivalent shares weighted by its own demand.
#include <string>
#include <vector>

#include "core/auxiliar.h"
#include "project/project.h"

namespace {

constexpr int kTopLitZone = 2;  // "DRIVER2A"
constexpr int kRoof = 2;        // "TYPE-ENV"

bool IsHeatPumpSource(const std::string& source) {
  const int code = HeatSourceId(source);
  return code == 12 || code == 13 || code == 18 || code == 19;
}

}  // namespace

void PROJECT::fPREP_FOR_NOTIONAL(PROJECTDefaults&, PROJECTTables&) {
  const BOC& store = inputStore;
  double topLit = 0, otherLit = 0, roof = 0, heatPump = 0, demand = 0;
  for (const HVAC& hvac : hvacs) {
    if (!(store.Vnum(hvac.position, "AREA") > 0)) continue;
    const double mh = store.Vnum(hvac.position, "MULTIPLIER");
    double systemDemand = 0;
    for (const ZONE& zone : hvac.zones) {
      const double mz = store.Vnum(zone.position, "MULTIPLIER");
      const double area = store.Vnum(zone.position, "AREA") * mz * mh;
      (store.Vint(zone.position, "DRIVER2A") == kTopLitZone ? topLit : otherLit) += area;
      for (const WALL& wall : zone.walls) {
        if (store.Vcodid(wall.position, "TYPE-ENV") != kRoof) continue;
        roof += store.Vnum(wall.position, "AREA") * store.Vnum(wall.position, "MULTIPLIER") * mz * mh;
      }
      systemDemand += store.Vnum(zone.position, "Q-DEM-HEAT-ROOM") * mz * mh;
    }
    // A load list shorter than the source list counts the missing shares as 0.
    const std::vector<double> loads = store.Vlnum(hvac.position, "BH-LOAD");
    const std::vector<std::string> sources = store.Vltext(hvac.position, "BH-HEAT-SOURCE");
    for (size_t k = 0; k < sources.size(); ++k) {
      if (IsHeatPumpSource(sources[k]) && k < loads.size()) heatPump += systemDemand * loads[k];
    }
    demand += systemDemand;
  }
  inputStore.ModKeyNumber(generalPos, "TOP-LIT-AREA", topLit);
  inputStore.ModKeyNumber(generalPos, "UNSIDE-LIT-AREA", otherLit);
  inputStore.ModKeyNumber(generalPos, "TOTAL-ROOF-AREA", roof);
  inputStore.ModKeyNumber(generalPos, "DEM-HEAT-PUMP-RATIO", demand > 0 ? heatPump / demand : 0.0);
}
