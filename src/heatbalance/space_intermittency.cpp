// Intermittent operation (EN ISO 13790, monthly method): a zone whose systems run only part of
// the month needs less than the continuous demand. The reduction factor
// 1 - 3 (tau0 / tau) x ratio x (1 - f) lies between the operating fraction f of the month and 1;
// a zone with a long time constant keeps nearly its continuous demand.
#include <string>

#include "core/auxiliar.h"
#include "core/boc.h"
#include "library/PROJECTLibraryTab.h"
#include "model/space.h"
#include "heatbalance/space_balance.h"

namespace {

// The factor for a time constant tau, a term ratio (the gain/loss ratio for heating, the
// inverse loss/gain ratio for cooling) and an operating fraction f, kept within [f, 1].
double Reduction(double tau0, double tau, double ratio, double f) {
  double red = 1 - 3 * (tau0 / tau) * ratio * (1 - f);
  if (red < f) {
    red = f;
  } else if (red > 1) {
    red = 1;
  }
  return red;
}

}  // namespace

void SPACE::fHEAT_INTERMITTANCE(PROJECTDefaults&, PROJECTTables& tables, BOC& store) {
  const int t = store.Vcodid(parentPosition, "TYPE");
  const Monthly hours =
      ReadMonthly(store, position, heat_balance::TypeCools(tables, t) ? "SYS-T-HOURS" : "SYS-HEAT-T-HOURS");
  const Monthly ratio = ReadMonthly(store, position, "GAIN-LOSS-RATIO-H");
  Monthly demand = ReadMonthly(store, position, "Q-DEM-HEAT-M-ROOM");
  const Monthly flags = ReadMonthly(store, position, "HEAT-INTERMIT-FLAG");
  const Monthly tau = ReadMonthly(store, position, "TAU-HEAT");
  const Monthly days = heat_balance::MonthlyRow(tables, "NJ");
  const double tau0 = tables.Value("tTCheat", 1, 2);

  Monthly red;
  red.fill(1.0);
  for (size_t m = 0; m < 12; ++m) {
    if (flags[m] != 1) continue;
    const double f = hours[m] / (24 * days[m]);
    if (tau[m] != 0 && tau[m] != heat_balance::kUndefined) red[m] = Reduction(tau0, tau[m], ratio[m], f);
    demand[m] *= red[m];
  }
  heat_balance::WriteList(store, position, "Q-DEM-HEAT-M-ROOM", demand);
  store.ModKeyNumber(position, "Q-DEM-HEAT-ROOM", heat_balance::Sum(demand));
  heat_balance::WriteList(store, position, "HEAT-INTERMIT-RED", red);
}

void SPACE::fCOOL_INTERMITTANCE(PROJECTDefaults&, PROJECTTables& tables, BOC& store) {
  const Monthly coolingDays = ReadMonthly(store, position, "SYS-COOL-DAYS");
  const Monthly tau = ReadMonthly(store, position, "TAU-COOL");
  const heat_balance::CoolingFamily family = heat_balance::CoolingFamilyOf(store, generalPosition);
  if (family == heat_balance::CoolingFamily::None) return;
  using heat_balance::CoolingKeyword;
  const Monthly ratio = ReadMonthly(store, position, CoolingKeyword("GAIN-LOSS-RATIO-C", family));
  Monthly demand = ReadMonthly(store, position, CoolingKeyword("Q-DEM-COOL-M-ROOM", family));
  const Monthly days = heat_balance::MonthlyRow(tables, "NJ");
  // The heating table's reference time constants, for cooling too.
  const PROJECTTables::NumericTable timeConstants = tables.Numeric("tTCheat");
  const heat_balance::ListInts modes(store, position, "COOL-MODE");

  Monthly red;
  red.fill(1.0);
  for (size_t m = 0; m < 12; ++m) {
    const double f = coolingDays[m] / days[m];
    const int mode = modes[m];
    if (tau[m] != 0 && ratio[m] != 0 && tau[m] != heat_balance::kUndefined) {
      red[m] = Reduction(timeConstants.Value(mode, 2), tau[m], 1 / ratio[m], f);
    }
    demand[m] *= red[m];
  }
  heat_balance::WriteList(store, position, CoolingKeyword("Q-DEM-COOL-M-ROOM", family), demand);
  store.ModKeyNumber(position, CoolingKeyword("Q-DEM-COOL-ROOM", family), heat_balance::Sum(demand));
  heat_balance::WriteList(store, position, CoolingKeyword("COOL-INTERMIT-RED", family), red);
}
