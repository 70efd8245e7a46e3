// Utilisation of gains and losses in the monthly method of EN ISO 13790: the heating balance
// uses the share eta = (1 - x^a) / (1 - x^(a + 1)) of the gains, x being the gain/loss ratio,
// the cooling balance the same share of the losses, x being the loss/gain ratio; the exponent
// a = a0 + tau / tau0 grows with the zone's time constant. -1 marks a month whose ratio or
// exponent is undefined, and such a month uses everything (factor 1).
#include "core/boc.h"
#include "library/PROJECTLibraryTab.h"
#include "model/space.h"
#include "heatbalance/space_balance.h"

namespace {

// The utilisation exponent of each month from the time constants and the table row of each month.
template <typename RowOf>
Monthly Exponents(const PROJECTTables& tables, const char* table, const Monthly& tau, RowOf rowOf) {
  const PROJECTTables::NumericTable constants = tables.Numeric(table);
  Monthly a;
  for (size_t m = 0; m < 12; ++m) {
    if (tau[m] == heat_balance::kUndefined) {
      a[m] = heat_balance::kUndefined;
      continue;
    }
    const int row = rowOf(m);
    a[m] = constants.Value(row, 1) + tau[m] / constants.Value(row, 2);
  }
  return a;
}

struct CoolingLosses {
  Monthly transmission;
  Monthly ventilation;
  Monthly night;  // zeros where the building's mode leaves night cooling out
};

CoolingLosses ReadCoolingLosses(const BOC& store, int zone, heat_balance::CoolingFamily family) {
  using heat_balance::CoolingKeyword;
  CoolingLosses losses;
  losses.transmission = ReadMonthly(store, zone, CoolingKeyword("Q-TR-COOL", family));
  losses.ventilation = ReadMonthly(store, zone, CoolingKeyword("Q-VENT-COOL", family));
  losses.night = family == heat_balance::CoolingFamily::Plain ? ReadMonthly(store, zone, "Q-VENT-COOL-NC") : Monthly{};
  return losses;
}

}  // namespace

void SPACE::fR_B_HEAT(PROJECTDefaults&, PROJECTTables& tables, BOC& store) {
  const Monthly internal = ReadMonthly(store, position, "Q-I");
  const Monthly solar = ReadMonthly(store, position, "Q-SUN");
  const Monthly opaque = ReadMonthly(store, position, "Q-SUN-NT");
  const Monthly collector = ReadMonthly(store, position, "Q-SC-HEAT");
  const Monthly transmission = ReadMonthly(store, position, "Q-TR-HEAT");
  const Monthly ventilation = ReadMonthly(store, position, "Q-VENT-HEAT");
  Monthly ratio;
  for (size_t m = 0; m < 12; ++m) {
    const double losses = transmission[m] + ventilation[m];
    ratio[m] = losses == 0 ? heat_balance::kUndefined : (internal[m] + solar[m] + opaque[m] + collector[m]) / losses;
  }
  heat_balance::WriteList(store, position, "GAIN-LOSS-RATIO-H", ratio);

  // With intermittent heating described by the heating modes each month takes its own row.
  const bool byMode = store.Vcodid(generalPosition, "INTERMIT-CALC") == 1;
  const Monthly a = Exponents(tables, "tTCheat", ReadMonthly(store, position, "TAU-HEAT"), [&](size_t m) {
    return byMode ? store.V1lint(position, "HEAT-MODE", static_cast<int>(m)) : 1;
  });
  Monthly eta;
  for (size_t m = 0; m < 12; ++m) {
    if (ratio[m] == heat_balance::kUndefined || a[m] == heat_balance::kUndefined) {
      eta[m] = 1.0;
    } else if (ratio[m] < 0) {
      eta[m] = 1 / ratio[m];  // losses negative: the month is warmer than its set point
    } else {
      eta[m] = heat_balance::Utilisation(ratio[m], a[m]);
    }
  }
  heat_balance::WriteList(store, position, "R-B-HEAT", eta);
  heat_balance::WriteList(store, position, "A-FACTOR-HEAT", a);
}

void SPACE::fR_B_COOL(PROJECTDefaults&, PROJECTTables& tables, BOC& store) {
  const heat_balance::CoolingFamily family = heat_balance::CoolingFamilyOf(store, generalPosition);
  if (family == heat_balance::CoolingFamily::None) return;
  const CoolingLosses losses = ReadCoolingLosses(store, position, family);
  const Monthly internal = ReadMonthly(store, position, "Q-I");
  const Monthly solar = ReadMonthly(store, position, "Q-SUN");
  const Monthly opaque = ReadMonthly(store, position, "Q-SUN-NT");
  const Monthly collector = ReadMonthly(store, position, "Q-SC-COOL");
  Monthly ratio;
  for (size_t m = 0; m < 12; ++m) {
    const double gains = internal[m] + solar[m] + opaque[m] + collector[m];
    const double total = losses.transmission[m] + losses.ventilation[m] + losses.night[m];
    ratio[m] = (gains == 0 || total <= 0) ? heat_balance::kUndefined : total / gains;
  }
  heat_balance::WriteList(store, position, heat_balance::CoolingKeyword("GAIN-LOSS-RATIO-C", family), ratio);

  const heat_balance::ListInts modes(store, position, "COOL-MODE");
  const Monthly a = Exponents(tables, "tTCcool", ReadMonthly(store, position, "TAU-COOL"),
                              [&](size_t m) { return modes[m]; });
  Monthly eta;
  for (size_t m = 0; m < 12; ++m) {
    if (ratio[m] == heat_balance::kUndefined || a[m] == heat_balance::kUndefined || ratio[m] < 0) {
      eta[m] = 1.0;
    } else {
      eta[m] = heat_balance::Utilisation(ratio[m], a[m]);
    }
  }
  heat_balance::WriteList(store, position, heat_balance::CoolingKeyword("R-B-COOL", family), eta);
  heat_balance::WriteList(store, position, heat_balance::CoolingKeyword("A-FACTOR-COOL", family), a);
}

void SPACE::fQ_LOSS_COOL(PROJECTDefaults&, PROJECTTables&, BOC& store) {
  const heat_balance::CoolingFamily family = heat_balance::CoolingFamilyOf(store, generalPosition);
  if (family == heat_balance::CoolingFamily::None) return;
  const CoolingLosses losses = ReadCoolingLosses(store, position, family);
  const Monthly eta = ReadMonthly(store, position, heat_balance::CoolingKeyword("R-B-COOL", family));
  Monthly utilised;
  for (size_t m = 0; m < 12; ++m) {
    utilised[m] = eta[m] * (losses.transmission[m] + losses.ventilation[m] + losses.night[m]);
  }
  heat_balance::WriteList(store, position, heat_balance::CoolingKeyword("Q-LOSS-COOL", family), utilised);
}
