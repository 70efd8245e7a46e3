// Zone auxiliary energy: the supply and fresh-air flows sized from the zone's peak loads, five
// candidate fan power densities of which the system type picks one, monthly fan energy over the
// system's operating hours, and the pumps, night-cooling fans, local exhaust, destratification
// fans and fanned emitters added to it. Powers and energies are per m2 of floor area until the
// totals, which are for one zone.
#include <algorithm>
#include <array>
#include <string>

#include "core/auxiliar.h"
#include "core/boc.h"
#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "model/monthly_values.h"
#include "model/zone.h"
#include "zoneenergy/zone_energy_roles.h"

namespace {

// W/m2 of load that one l/s per m2 of supply air removes.
constexpr double kWattsPerSupplyFlow = 9.7728;
constexpr int kFebruary = 1;  // list index
constexpr int kDemandPoints = 6;

// The fan power fraction of demand-controlled fans at the flow ratio r: linear between the
// points of the curve, the first segment whose ends enclose r deciding; 0 outside the curve (or
// when r is not a number).
double DemandControlledFraction(const PROJECTTables& tables, int curveRow, double r) {
  std::array<double, kDemandPoints> x{};
  std::array<double, kDemandPoints> y{};
  for (int k = 0; k < kDemandPoints; ++k) {
    x[static_cast<size_t>(k)] = tables.Value("tDem_Cont_Vent_Fan", 1, k + 1);
    y[static_cast<size_t>(k)] = tables.Value("tDem_Cont_Vent_Fan", curveRow, k + 1);
  }
  for (size_t k = 0; k + 1 < x.size(); ++k) {
    if (x[k] <= r && r <= x[k + 1]) return y[k + 1] - (y[k + 1] - y[k]) * (x[k + 1] - r) / (x[k + 1] - x[k]);
  }
  return 0.0;
}

}  // namespace

void ZONE::fAUX_ENERGY(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store) {
  const int hvac = parentPosition;
  const ZoneRole role = RoleOf(store, *this);
  const bool actual = role == ZoneRole::Actual;
  const bool current = role == ZoneRole::CurrentComparison;
  const double area = store.Vnum(position, "AREA");
  const int type = store.Vcodid(hvac, "TYPE");

  // Peak cooling gains.
  const double psc = store.Vnum(position, "AE-PIG") + store.Vnum(position, "AE-PLG") + store.Vnum(position, "AE-PSG");
  store.ModKeyNumber(position, "AE-PSC", psc);

  // Metering and duct-leakage factors of a zone ventilated by its system.
  double metering = 1.0;
  double ductFactor = 1.0;
  const bool ventedBySystem =
      store.Vcodid(position, "VENT-ZONE-HVAC") == 2 && store.Vcodid(position, "Q-V-TYPE") == 2;
  if ((actual || current) && ventedBySystem) {
    metering = store.Vnum(hvac, "METERING");
    if (actual) ductFactor = 1.0 + store.Vnum(hvac, "DUCT-LEAKAGE-PC") / 100.0;
  }

  // Peak heating losses per m2 at the February set point; none for a zone without floor area.
  double pfl = 0.0, pvl = 0.0, pil = 0.0;
  const double setPoint = store.V1lnum(position, "HEAT-SET-POINT", kFebruary);
  if (setPoint > 0.0) {
    const double d = setPoint - defaults.Value("dAux_Min_Heat_Temp");
    pfl = Quotient(store.Vnum(position, "H-TR") * d, area);
    pvl = Quotient(store.V1lnum(position, "H-VENT-HEAT", kFebruary) * d, area);
    pil = Quotient(store.V1lnum(position, "H-INF-HEAT", kFebruary) * d, area);
  }
  const double psh = pfl + pvl + pil;
  store.ModKeyNumber(position, "AE-PFL", pfl);
  store.ModKeyNumber(position, "AE-PVL", pvl);
  store.ModKeyNumber(position, "AE-PIL", pil);
  store.ModKeyNumber(position, "AE-PSH", psh);

  // Supply air: the heating load, or the cooling gains of a cooling system type when larger.
  const double peak = (psc > psh && tables.Value("tSYS_COOL", 1, type) == 1) ? psc : psh;
  const double scr = peak / kWattsPerSupplyFlow;
  store.ModKeyNumber(position, "AE-SCR", scr);

  // Fresh air over the occupied hours of February.
  const double outdoorAir = store.V1lnum(position, "OA-FLOW-PERS", kFebruary);
  const double occupiedHours = store.V1lnum(position, "OCC-T-HOURS", kFebruary);
  double far = 0.0;
  if (store.Vcodid(position, "F-CTRL-VENT-DEM") == 1) {
    if (occupiedHours > 0.0) far = outdoorAir / occupiedHours;
  } else {
    const double design = store.V1lnum(position, "OA-FLOW-PERS-DES", kFebruary);
    const int curve = store.Vcodid(position, "FLOW-REGU-TYPE") == 1 ? 2 : 3;
    const double fraction = DemandControlledFraction(tables, curve, outdoorAir / design);
    if (occupiedHours > 0.0) far = design * fraction / occupiedHours;
  }
  store.ModKeyNumber(position, "AE-FAR", far);

  // The five fan power terms.
  const double ventSfp = store.Vnum(position, "VENT-SFP");
  const double terminalSfp = store.Vnum(position, "SFP-TU");
  std::array<double, 6> fps{};  // fps[1] .. fps[5]
  if (actual) {
    const double sfp = store.Vnum(hvac, "SFP");
    if (sfp > 0.0) {
      const double v = scr / defaults.Value("dFPS3") > far ? scr / defaults.Value("dFPS3") : far;
      fps[1] = sfp * far * ductFactor + terminalSfp * scr;
      fps[2] = sfp * ductFactor * std::max(scr, far);
      fps[3] = sfp * ductFactor * v;
      fps[4] = sfp * far * ductFactor;
      fps[5] = defaults.Value("dFPS5") * far * sfp * ductFactor;
    }
  } else {
    fps[1] = ventSfp * far * ductFactor + terminalSfp * scr;
    fps[2] = ventSfp * ductFactor * std::max(scr, far);
  }
  for (int t = 1; t <= 5; ++t) {
    store.ModKeyNumber(position, "AE-FPS" + std::to_string(t), fps[static_cast<size_t>(t)]);
  }

  // The fan power that the system type calls for.
  const int term = tables.Vint("tFPStype", 1, type);
  double fanPower = fps[2];
  if (term == 0) {
    fanPower = 0.0;
  } else if (term >= 1 && term <= 5) {
    fanPower = actual ? fps[static_cast<size_t>(term)] : std::min(fps[1], fps[2]);
  }
  if (current && store.Vcod(hvac, "MIXED-MODE") == "YES") fanPower = 0.0;
  const bool mechanical = store.Vcod(position, "Q-V-TYPE") == "Mechanical";
  if (mechanical && term == 0) fanPower += ventSfp * far;
  store.ModKeyNumber(position, "AE-FPS", fanPower);

  // Monthly fan energy, kWh/m2.
  const Monthly systemHours = ReadMonthly(store, position, "SYS-T-HOURS");
  Monthly fan{};
  if (actual || current) {
    for (int m = 0; m < kMonths; ++m) fan[m] = fanPower * systemHours[m] / 1000.0;
  } else if (store.Vcodid(position, "Q-V-TYPE") == 2) {
    const Monthly flows = ReadMonthly(store, position, "OA-FLOW-PERS");
    for (int m = 0; m < kMonths; ++m) fan[m] = ventSfp * flows[m] / 1000.0;
  }
  for (double& f : fan) f *= metering;
  WriteMonthly(store, position, "AE-FAN", fan);

  // Monthly auxiliary energy per m2: the pumps, then the fans and the further fans.
  Monthly total = ReadMonthly(store, position, "KWH-PUMP-AUX-M");
  const bool largerOfPumpsAndFans = !actual && !current && store.Vint(position, "SERVICE-STRATEGY") == 3;
  for (int m = 0; m < kMonths; ++m) total[m] = largerOfPumpsAndFans ? std::max(total[m], fan[m]) : total[m] + fan[m];

  if (actual && store.Vcod(position, "NIGHT-COOLING") == "YES") {
    const double sfp = store.Vnum(position, "SFP-NC");
    const double nightHours = store.Vnum(position, "MAX-HOURS-NC");
    const Monthly flows = ReadMonthly(store, position, "OPT-FLOW-NC");
    for (int m = 0; m < kMonths; ++m) total[m] += sfp * flows[m] * nightHours / 1000.0;
  }
  if (store.Vcodid(position, "VENT-MECH-EXH") == 1) {
    const double exhaust = store.Vnum(position, "VENT-SFP-EXH") * store.Vnum(position, "Q-V-M-EXH");
    for (int m = 0; m < kMonths; ++m) total[m] += exhaust * systemHours[m] / 1000.0;
  }
  if (actual && store.Vcod(position, "DESTRAT-FAN") == "YES") {
    const double destrat = defaults.Value("dDESTRAT_AUX") / 3.6;
    const Monthly collectorFans = ReadMonthly(store, position, "SC-KWH-AUX");
    for (int m = 0; m < kMonths; ++m) total[m] += std::max(0.0, destrat - collectorFans[m]);
  }
  if (actual && (type == 6 || (type == 3 && store.Vcodid(hvac, "FANNED-CONVECTORS") == 1))) {
    const double perHeat = store.Vnum(hvac, "FAN-POWER-W/KW");
    const Monthly heating = ReadMonthly(store, position, "KWH-HEAT-M");
    for (int m = 0; m < kMonths; ++m) total[m] += Quotient(perHeat * heating[m], 1000.0 * area);
  }

  // Totals of the zone.
  const double year = SumOf(total);
  Monthly kwh{};
  Monthly mj{};
  for (int m = 0; m < kMonths; ++m) {
    kwh[m] = area * total[m];
    mj[m] = total[m] * 3.6 * area;
  }
  store.ModKeyNumber(position, "Q-AUX", year * 3.6 * area);
  store.ModKeyNumber(position, "KWH-AUX", year * area);
  WriteMonthly(store, position, "KWH-AUX-M", kwh);
  WriteMonthly(store, position, "Q-AUX-M", mj);
}
