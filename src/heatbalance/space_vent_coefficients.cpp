// Monthly ventilation and infiltration heat-transfer coefficients of a zone. Ventilation follows
// the zone's outdoor-air flows less the share that heat recovery returns; infiltration follows
// the walls' flows weighted by their area. The heating balance combines wind and stack
// infiltration, the cooling balance counts the wind alone and heat recovery only where the
// recovery also works in summer.
#include <algorithm>
#include <vector>

#include "core/boc.h"
#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "model/space.h"
#include "heatbalance/space_balance.h"

namespace {

// The area of the zone's external elements and the area-weighted monthly flows of their walls.
struct Infiltration {
  double exposedArea = 0.0;
  Monthly wind{};
  Monthly stack{};
};

Infiltration WallInfiltration(const BOC& store, const RecordList<WALL>& walls, bool withStack) {
  Infiltration inf;
  // Each wall's area times its multiplier, read once for both sums.
  static std::vector<double> areas;  // the engine runs on one thread
  areas.clear();
  for (const WALL& wall : walls) {
    const double area = store.Vnum(wall.position, "AREA") * store.Vnum(wall.position, "MULTIPLIER");
    areas.push_back(area);
    if (store.Vcodid(wall.position, "TYPE") == 1) inf.exposedArea += area;
  }
  if (inf.exposedArea == 0) return inf;
  size_t at = 0;
  for (const WALL& wall : walls) {
    const double weight = areas[at++] / inf.exposedArea;
    const Monthly wind = heat_balance::ReadStepMonthly(store, wall.position, "U-INF-WIND-WALL");
    for (size_t m = 0; m < 12; ++m) inf.wind[m] += wind[m] * weight;
    if (withStack) {
      const Monthly stack = heat_balance::ReadStepMonthly(store, wall.position, "U-INF-STACK-WALL");
      for (size_t m = 0; m < 12; ++m) inf.stack[m] += stack[m] * weight;
    }
  }
  return inf;
}

// Heat-recovery efficiency of the zone: none with "No heat recovery"; for cooling only where
// the efficiency varies with the season ("HEAT-REC-VAR-EFF" code 2).
double RecoveryEfficiency(const BOC& store, int zone, bool cooling) {
  if (store.Vcodid(zone, "HEAT-REC-SYSTEM") == 1) return 0.0;
  if (cooling && store.Vcodid(zone, "HEAT-REC-VAR-EFF") != 2) return 0.0;
  return store.Vnum(zone, "HEAT-REC-SEFF");
}

}  // namespace

void SPACE::fH_VENT_HEAT(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store) {
  const double area = store.Vnum(position, "AREA");
  const Monthly mechanical = ReadMonthly(store, position, "U-V-M-HEAT");
  const Monthly natural = ReadMonthly(store, position, "U-V-N-HEAT");
  const double e = RecoveryEfficiency(store, position, false);
  const Infiltration inf = WallInfiltration(store, walls, true);

  // Reference flow of the zone's permeability; a permeability of 0 is taken as 0.01 m3/h m2 so
  // that the interaction term keeps a divisor.
  const int column = static_cast<int>(store.V1lnum(position, "BR-LIGHT-CHECK", 7));
  const double factor = tables.Value("tn50Q4", 1, column);
  double q4 = factor * store.Vnum(position, "Q50-INF");
  if (q4 == 0) q4 = factor * 0.01;

  heat_balance::WriteList(store, position, "U-INF-WIND-ZONE-H", inf.wind);
  heat_balance::WriteList(store, position, "U-INF-STACK-ZONE-H", inf.stack);
  const double interaction = defaults.Value("dU_INF7");
  Monthly total{};
  if (area != 0) {
    for (size_t m = 0; m < 12; ++m) {
      const double w = inf.wind[m], s = inf.stack[m];
      total[m] = inf.exposedArea / area * (std::max(w, s) + Quotient(interaction * w * s, q4));
    }
  }
  heat_balance::WriteList(store, position, "U-INF-TOT-ZONE-H", total);

  const double air = defaults.Value("D014");
  Monthly ventilation, infiltration;
  for (size_t m = 0; m < 12; ++m) {
    ventilation[m] = air * area * (mechanical[m] * (1 - e) + natural[m]);
    infiltration[m] = air * area * total[m] / 3.6;
  }
  heat_balance::WriteList(store, position, "H-VENT-HEAT", ventilation);
  heat_balance::WriteList(store, position, "H-INF-HEAT", infiltration);
}

void SPACE::fH_VENT_COOL(PROJECTDefaults& defaults, PROJECTTables&, BOC& store) {
  const double area = store.Vnum(position, "AREA");
  const Monthly mechanical = ReadMonthly(store, position, "U-V-M-COOL");
  const Monthly natural = ReadMonthly(store, position, "U-V-N-COOL");
  const double e = RecoveryEfficiency(store, position, true);
  const Infiltration inf = WallInfiltration(store, walls, false);

  const double air = defaults.Value("D014");
  Monthly ventilation, infiltration;
  for (size_t m = 0; m < 12; ++m) {
    // Wind alone: the stack effect and its interaction do not act in the cooling season.
    const double flow = Quotient(inf.wind[m] * inf.exposedArea, area);
    ventilation[m] = air * area * (mechanical[m] * (1 - e) + natural[m]);
    infiltration[m] = air * area * flow / 3.6;
  }
  heat_balance::WriteList(store, position, "H-VENT-COOL", ventilation);
  heat_balance::WriteList(store, position, "H-INF-COOL", infiltration);
}
