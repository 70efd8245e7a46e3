// Solar air collector: its links reset, the calculation driver with its guard for a collector
// without area, and the monthly totals that the zones read.
#include "model/solar_collector.h"

#include <string>
#include <vector>

#include "core/auxiliar.h"
#include "core/boc.h"
#include "library/PROJECTLibraryTab.h"
#include "model/monthly_values.h"
#include "renewables/solar_collector_lists.h"

namespace {

constexpr int kTranspired = 1;

}  // namespace

int CollectorPlaneRow(int wallOrientationCode) {
  static constexpr int kRows[] = {5, 4, 3, 2, 1, 8, 7, 6};
  return wallOrientationCode >= 1 && wallOrientationCode <= 8 ? kRows[wallOrientationCode - 1] : wallOrientationCode;
}

void SOLAR_COLLECTOR::ResetLinks(BOC& store) {
  store.ModKey(position, "WALL-N", "0");
  store.ModKey(position, "ZONE-N", "0");
  store.ModKey(position, "ZONE-SUPPLY", "0");
  WriteMonthly(store, position, "ZONE-SET-POINT", Monthly{});
}

void SOLAR_COLLECTOR::Calc(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store) {
  const int walls = store.Vint(position, "WALL-N");
  double area = 0.0;
  for (int w = 0; w < walls; ++w) area += store.V1lnum(position, "INWALL-AREA", w);
  if (walls <= 0 || area <= 0.0) {
    // Nothing to calculate: no heat and no fan energy reach the zones.
    for (const char* list : {"KWH-AUX", "Q-HEAT-REC", "Q-TOT", "Q-TOT-DIRECT"}) WriteMonthly(store, position, list, Monthly{});
    return;
  }
  store.ModKeyNumber(position, "AREA", area);
  Monthly design{};
  design.fill(store.Vnum(position, "AIR-FLOW-RATE-DES"));
  WriteMonthly(store, position, "REP-AIR-FLOW-RATE", design);
  WriteMonthly(store, position, "AIR-FLOW-RATE", design);

  if (store.Vcodid(position, "TYPE-COLLECTOR") == kTranspired) {
    fCollEff(defaults, tables, store);
    fQaux(defaults, tables, store);
    fQheatrec(defaults, tables, store);
  } else {
    fQntsc(defaults, tables, store);
    fQaux(defaults, tables, store);
  }
  fQtot(defaults, tables, store);
}

void SOLAR_COLLECTOR::fQtot(PROJECTDefaults&, PROJECTTables& tables, BOC& store) {
  const bool transpired = store.Vcodid(position, "TYPE-COLLECTOR") == kTranspired;
  // Only the heat list of the collector's own kind is read.
  const Monthly heat = ReadMonthly(store, position, transpired ? "Q-TSC" : "Q-NTSC");
  const Monthly fan = ReadMonthly(store, position, "KWH-AUX");
  // A non-transpired collector has no heat-recovery step: its list is the input's, or the
  // definition file's one-value default for every month.
  const Monthly recovered = collector::ReadMonthlyOrOne(store, position, "Q-HEAT-REC");
  Monthly total{}, direct{};
  for (int m = 0; m < 12; ++m) {
    const double f = tables.Value("tSC_HeatDirect", 1, m + 1);
    const double h = heat[m] + recovered[m];
    if (f >= 0.0) {
      total[m] = h * (1.0 - f);
      direct[m] = h * f + 3.6 * fan[m];  // the fan's energy travels with the direct share
    } else {
      // A library without the direct share: everything, fan energy included, in "Q-TOT".
      total[m] = h + 3.6 * fan[m];
      direct[m] = 0.0;
    }
  }
  WriteMonthly(store, position, "Q-TOT", total);
  WriteMonthly(store, position, "Q-TOT-DIRECT", direct);
}
