// Internal gains of a zone (occupants, equipment and lighting), and the gain totals of the
// heating balance (weighted by the gain utilisation) and of the cooling balance (in full: for
// cooling the utilisation acts on the losses).
#include "core/boc.h"
#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "model/space.h"
#include "heatbalance/space_balance.h"

void SPACE::fQ_I(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store) {
  const double area = store.Vnum(position, "AREA");
  const Monthly ventilationTerm{};
  heat_balance::WriteList(store, position, "Q-I-VENT", ventilationTerm);
  const Monthly people = ReadMonthly(store, position, "PERS-HG-SEN");
  const Monthly equipment = ReadMonthly(store, position, "EQUP-HG-SEN");
  const Monthly lighting = heat_balance::ReadStepMonthly(store, position, "Q-I-LI");

  // Gains held as monthly accumulations (Wh/m2) convert in one factor; mean powers (W/m2) over
  // the days of the month.
  Monthly toMj;
  if (store.Value(position, "ACT-DBS-ACU").CodeText() == "YES") {
    toMj.fill(defaults.Value("D008ACU"));
  } else {
    const Monthly days = heat_balance::MonthlyRow(tables, "NJ");
    const double mjPerWattDay = defaults.Value("D008");
    for (size_t m = 0; m < 12; ++m) toMj[m] = mjPerWattDay * days[m];
  }
  Monthly gains;
  for (size_t m = 0; m < 12; ++m) {
    gains[m] = (people[m] + equipment[m]) * area * toMj[m] + lighting[m] + ventilationTerm[m];
  }
  heat_balance::WriteList(store, position, "Q-I", gains);
}

void SPACE::fQ_GAIN_HEAT(PROJECTDefaults&, PROJECTTables&, BOC& store) {
  const Monthly internal = ReadMonthly(store, position, "Q-I");
  const Monthly solar = ReadMonthly(store, position, "Q-SUN");
  const Monthly opaque = ReadMonthly(store, position, "Q-SUN-NT");
  const Monthly collector = ReadMonthly(store, position, "Q-SC-HEAT");
  const Monthly direct = ReadMonthly(store, position, "Q-SC-HEAT-DIRECT");
  const Monthly utilisation = ReadMonthly(store, position, "R-B-HEAT");
  Monthly useful;
  for (size_t m = 0; m < 12; ++m) {
    // Collector heat delivered straight to the zone is used in full.
    useful[m] = (internal[m] + solar[m] + opaque[m] + collector[m]) * utilisation[m] + direct[m];
  }
  heat_balance::WriteList(store, position, "Q-GAIN-HEAT", useful);
}

void SPACE::fQ_GAIN_COOL(PROJECTDefaults&, PROJECTTables&, BOC& store) {
  const Monthly internal = ReadMonthly(store, position, "Q-I");
  const Monthly solar = ReadMonthly(store, position, "Q-SUN");
  const Monthly opaque = ReadMonthly(store, position, "Q-SUN-NT");
  const Monthly collector = ReadMonthly(store, position, "Q-SC-COOL");
  Monthly gains;
  for (size_t m = 0; m < 12; ++m) gains[m] = internal[m] + solar[m] + opaque[m] + collector[m];
  heat_balance::WriteList(store, position, "Q-GAIN-COOL", gains);
}
