// The heating set points of the heat balance. Warm air gathers under the ceiling, so without a
// destratification fan a heated zone is kept warmer than its set point by the rise over its
// height that its emitters' temperature gradient gives; a month whose outdoor air is already
// warmer than the set point is raised at most to the outdoor temperature. The set points as
// found are kept under "-ORI" for the comparison buildings.
#include "core/boc.h"
#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "model/space.h"
#include "heatbalance/space_balance.h"

namespace {

// The vertical temperature gradient of the zone's emitters, K/m.
double Gradient(const BOC& store, const PROJECTTables& tables, int zone, int hvac, int general) {
  if (store.Value(general, "ACT-NOT").CodeText() == "ACT") return store.Vnum(hvac, "GRAD");
  if (store.Vint(general, "NOT-CASE") <= heat_balance::kLastOlderNotionalCase) return 0.0;
  const int t = store.Vcodid(hvac, "TYPE");
  if (!heat_balance::TypeHeats(tables, t) || !heat_balance::TypeIsHeatingOnly(tables, t)) return 0.0;
  return tables.Value("tGRAD", 1, heat_balance::EmitterColumn(store, zone, hvac));
}

}  // namespace

Monthly SPACE::HeatSetPointsBeforeRise(const BOC& store) const {
  const Monthly held = ReadMonthly(store, position, "HEAT-SET-POINT");
  if (raisedHeatSetPoints && *raisedHeatSetPoints == held) return ReadMonthly(store, position, "HEAT-SET-POINT-ORI");
  return held;
}

void SPACE::RestoreHeatSetPoints(BOC& store) {
  if (!raisedHeatSetPoints) return;
  if (*raisedHeatSetPoints == ReadMonthly(store, position, "HEAT-SET-POINT")) {
    const Monthly found = ReadMonthly(store, position, "HEAT-SET-POINT-ORI");
    if (found != *raisedHeatSetPoints) heat_balance::WriteList(store, position, "HEAT-SET-POINT", found);
  }
  raisedHeatSetPoints.reset();
}

void SPACE::fHEAT_QUASI_CONTINUOUS(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store) {
  const Monthly found = HeatSetPointsBeforeRise(store);
  heat_balance::WriteList(store, position, "HEAT-SET-POINT-ORI", found);
  heat_balance::WriteList(store, position, "SB-SET-POINT-ORI", ReadMonthly(store, position, "SB-SET-POINT"));
  heat_balance::WriteList(store, position, "HEAT-SET-AVE-ORI", ReadMonthly(store, position, "HEAT-SET-AVE"));

  Monthly raised = found;
  if (store.Value(position, "DESTRAT-FAN").CodeText() == "NO") {
    const double g = Gradient(store, tables, position, parentPosition, generalPosition);
    const double rise =
        g * (store.Vnum(position, "HEIGHT") / defaults.Value("dTEMP_GRAD1") - defaults.Value("dTEMP_GRAD2"));
    const Monthly outdoor = heat_balance::WeatherRow(tables, store, generalPosition, "T003");
    for (size_t m = 0; m < 12; ++m) {
      if (found[m] <= 0) continue;  // not heated
      raised[m] += rise;
      if (outdoor[m] > found[m] && raised[m] > outdoor[m]) raised[m] = outdoor[m];
    }
  }
  heat_balance::WriteList(store, position, "HEAT-SET-POINT", raised);
  Monthly continuous;
  continuous.fill(1.0);
  heat_balance::WriteList(store, position, "HEAT-INTERMIT-FLAG", continuous);
  // What a later reader of the store sees: the six-digit values.
  raisedHeatSetPoints = ReadMonthly(store, position, "HEAT-SET-POINT");
}
