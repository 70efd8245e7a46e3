// Monthly transmission losses of a zone: its transmission coefficient times the month's
// difference between set point and mean outdoor temperature, over the days of the month. The
// loss is not clipped: a set point below the outdoor temperature gives a negative loss.
#include "core/boc.h"
#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "model/space.h"
#include "heatbalance/space_balance.h"

namespace {

Monthly TransmissionLoss(const PROJECTDefaults& defaults, const PROJECTTables& tables, const Monthly& outdoor,
                         double coefficient, const Monthly& setPoints) {
  const double mjPerWattDay = defaults.Value("D008");
  const Monthly days = heat_balance::MonthlyRow(tables, "NJ");
  Monthly loss{};
  for (size_t m = 0; m < 12; ++m) {
    if (setPoints[m] > 0) loss[m] = mjPerWattDay * coefficient * days[m] * (setPoints[m] - outdoor[m]);
  }
  return loss;
}

}  // namespace

void SPACE::fQ_TR_HEAT(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store) {
  const Monthly loss = TransmissionLoss(defaults, tables, heat_balance::WeatherRow(tables, store, generalPosition, "T003"),
                                        store.Vnum(position, "H-TR"), ReadMonthly(store, position, "HEAT-SET-POINT"));
  heat_balance::WriteList(store, position, "Q-TR-HEAT", loss);
}

void SPACE::fQ_TR_COOL(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store) {
  const Monthly setPoints =
      heat_balance::CoolingSetPoints(store, defaults, position, parentPosition, generalPosition, true);
  const Monthly loss = TransmissionLoss(defaults, tables, heat_balance::WeatherRow(tables, store, generalPosition, "T003"),
                                        store.Vnum(position, "H-TR"), setPoints);
  const heat_balance::CoolingFamily family = heat_balance::CoolingFamilyOf(store, generalPosition);
  if (family == heat_balance::CoolingFamily::None) return;
  heat_balance::WriteList(store, position, heat_balance::CoolingKeyword("Q-TR-COOL", family), loss);
}
