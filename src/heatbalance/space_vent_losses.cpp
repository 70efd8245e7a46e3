// Monthly ventilation and infiltration losses of a zone. Ventilation counts during the occupied
// share of the month's hours, infiltration all month. During cooling the ventilation air counts
// against a daytime outdoor temperature (the location's own where the system has free cooling),
// and the cooling step starts the night cooling of an actual zone that has it.
#include "core/boc.h"
#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "model/space.h"
#include "heatbalance/space_balance.h"

namespace {

// The occupied share of each month's hours.
Monthly OccupiedShare(const BOC& store, int zone, const Monthly& days) {
  // A zone occupied for 310 hours in a 31-day month gets 310 / (31 * 24), about 0.42.
  const Monthly hours = ReadMonthly(store, zone, "OCC-T-HOURS");
  Monthly share;
  for (size_t m = 0; m < 12; ++m) share[m] = hours[m] / (days[m] * 24);
  return share;
}

}  // namespace

// Each loss is a heat loss coefficient times the month's degree-days. A month with outdoor air
// warmer than the set point gives a negative loss, which is kept as a gain and not cut to zero.
void SPACE::fQ_VENT_HEAT(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store) {
  const double mjPerWattDay = defaults.Value("D008");
  const Monthly days = heat_balance::MonthlyRow(tables, "NJ");
  const Monthly outdoor = heat_balance::WeatherRow(tables, store, generalPosition, "T003");
  const Monthly setPoints = ReadMonthly(store, position, "HEAT-SET-POINT");
  const Monthly ventilation = ReadMonthly(store, position, "H-VENT-HEAT");
  const Monthly infiltration = ReadMonthly(store, position, "H-INF-HEAT");
  const Monthly occupied = OccupiedShare(store, position, days);

  Monthly total{}, infiltrationLoss{};
  for (size_t m = 0; m < 12; ++m) {
    // Both lists start at zero, so a skipped month is written as zero and not left with an earlier
    // value.
    if (setPoints[m] <= 0) continue;  // not heated
    // With a set point of 20, 5 outdoors and 31 days this is 465 degree-days times the unit
    // factor.
    const double degreeDays = mjPerWattDay * days[m] * (setPoints[m] - outdoor[m]);
    infiltrationLoss[m] = infiltration[m] * degreeDays;
    // The total already contains the infiltration loss, so a reader of Q-VENT-HEAT must not add
    // Q-INF-HEAT to it. With a share of 0.25, ventilation 40 and infiltration 10, the two make 20
    // per degree-day.
    total[m] = occupied[m] * ventilation[m] * degreeDays + infiltrationLoss[m];
  }
  heat_balance::WriteList(store, position, "Q-VENT-HEAT", total);
  heat_balance::WriteList(store, position, "Q-INF-HEAT", infiltrationLoss);
}

void SPACE::fQ_VENT_COOL(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store) {
  const Monthly setPoints =
      heat_balance::CoolingSetPoints(store, defaults, position, parentPosition, generalPosition, true);
  const bool freeCooling = store.Value(parentPosition, "FREE-COOLING").CodeText() == "YES";
  const Monthly ventilationAir = freeCooling ? heat_balance::WeatherRow(tables, store, generalPosition, "T025fc")
                                             : heat_balance::MonthlyRow(tables, "T025");
  const double mjPerWattDay = defaults.Value("D008");
  const Monthly days = heat_balance::MonthlyRow(tables, "NJ");
  const Monthly outdoor = heat_balance::WeatherRow(tables, store, generalPosition, "T003");
  const Monthly ventilation = ReadMonthly(store, position, "H-VENT-COOL");
  const Monthly infiltration = ReadMonthly(store, position, "H-INF-COOL");
  const Monthly occupied = OccupiedShare(store, position, days);

  Monthly total{}, infiltrationLoss{};
  for (size_t m = 0; m < 12; ++m) {
    if (setPoints[m] <= 0) continue;  // not cooled
    // Infiltration runs day and night, so it keeps the T003 temperature even when ventilation uses
    // another.
    infiltrationLoss[m] = infiltration[m] * mjPerWattDay * days[m] * (setPoints[m] - outdoor[m]);
    // Ventilation air at 27 against a set point of 24 gives a difference of -3, so this term
    // lowers the total.
    total[m] = occupied[m] * ventilation[m] * mjPerWattDay * days[m] * (setPoints[m] - ventilationAir[m]) +
               infiltrationLoss[m];
  }
  const heat_balance::CoolingFamily family = heat_balance::CoolingFamilyOf(store, generalPosition);
  // The family picks the keywords that receive the results; without one the computed losses are
  // not stored.
  if (family != heat_balance::CoolingFamily::None) {
    heat_balance::WriteList(store, position, heat_balance::CoolingKeyword("Q-VENT-COOL", family), total);
    heat_balance::WriteList(store, position, heat_balance::CoolingKeyword("Q-INF-COOL", family), infiltrationLoss);
  }

  // The night lists are cleared before the test below, so a zone that fails it cannot keep the
  // night values of an earlier calculation.
  const Monthly none{};
  heat_balance::WriteList(store, position, "Q-VENT-COOL-NC", none);
  heat_balance::WriteList(store, position, "H-VENT-COOL-NC", none);
  // The family None does not stop night cooling; only Overheating does.
  if (store.Value(generalPosition, "ACT-NOT").CodeText() == "ACT" &&
      store.Value(position, "NIGHT-COOLING").CodeText() == "YES" &&
      family != heat_balance::CoolingFamily::Overheating) {
    fQ_VENT_COOL_NC(defaults, tables, store);
  }
}
