// What lies between a hot-water generator and the taps: the hot-water store with its heat loss,
// the secondary circulation loop with its loss and pump, and the distribution efficiency that
// sums up every loss against the demand.
#include <algorithm>
#include <cmath>
#include <string>

#include "core/auxiliar.h"
#include "core/boc.h"
#include "core/runlog.h"
#include "hotwater/dhw_common.h"
#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "model/codes.h"
#include "model/dhw_generator.h"
#include "model/monthly_values.h"

namespace {


constexpr double kMJPerWh = 0.0036;
// January is divided by its own 31 days, whatever the calendar table holds.
constexpr double kDaysOfJanuary = 31;

void WarnAndWriteLog(const std::string& text) {
  SendLog("\n" + text + "\n");
  WriteLog();
}

}  // namespace

void DHW_GENERATOR::fSTOR_LOSS(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store) {
  if (store.Vcodid(position, "STORE-SYSTEM") != codes::kYes) {
    store.ModKey(position, "STORE-VOL", "0");
    store.ModKey(position, "STORE-LOSS", "0");
    return;
  }
  const double area = store.Vnum(position, "AREA-SERVED");
  double volume = store.Vnum(position, "STORE-VOL");
  // Whether the user gave the store's loss is taken from the input, at the first calculation:
  // the loss this step writes must not count as given when the building is calculated again.
  if (!storeLossInputRead) {
    storeLossGiven = store.Vnum(position, "STORE-LOSS") != dhw::kNumberNotGiven;
    storeLossInputRead = true;
  }
  const bool lossGiven = storeLossGiven;
  const double solarVolume = store.Vnum(position, "STORE-VOL-SES");
  const double solarShare = defaults.Value("dSES_VOL_RATIO");

  // A given store too small for the solar volume it holds grows to take it.
  if (volume != dhw::kNumberNotGiven && solarVolume > volume) {
    volume = dhw::WriteBack(store, position, "STORE-VOL", solarVolume / solarShare);
    WarnAndWriteLog("WARNING: Storage for HW system " + store.Object(position).name +
                    " was increased to accommodate the required solar storage for the connected SES.");
  }

  // The default store holds the largest mean daily demand of the year.
  const Monthly demand = ReadMonthly(store, position, "Q-DEM-TOT");
  double largestDaily = demand[0] / kDaysOfJanuary;
  for (size_t m = 1; m < demand.size(); ++m) {
    largestDaily = std::max(largestDaily, demand[m] / tables.Value("NJ", 1, static_cast<int>(m) + 1));
  }
  double defaultVolume = defaults.Value("DHW_3") * largestDaily;
  if (solarVolume > defaultVolume) defaultVolume = solarVolume / solarShare;
  store.ModKeyNumber(position, "STORE-VOL-DEFAULT", defaultVolume);
  if (volume == dhw::kNumberNotGiven && !lossGiven) volume = dhw::WriteBack(store, position, "STORE-VOL", defaultVolume);

  const double defaultLoss =
      defaultVolume == dhw::kNotAvailable
          ? dhw::kNotAvailable
          : dhw::StoreMonthlyLossKWh(defaults, area, defaults.Value("DHW_4"), defaultVolume) * dhw::kMJPerKWh;
  store.ModKeyNumber(position, "STORE-LOSS-DEFAULT", defaultLoss);

  double factor = 0.0;
  if (!lossGiven) {
    double loss = dhw::kNotAvailable;
    if (volume != dhw::kNotAvailable) {
      factor = dhw::StoreLossFactor(defaults, store.Vcodid(position, "STORE-INSULAT-TYPE"),
                                    store.Vnum(position, "STORE-INSULAT-THICK"));
      loss = dhw::StoreMonthlyLossKWh(defaults, area, factor, volume) * dhw::kMJPerKWh;
    }
    store.ModKeyNumber(position, "STORE-LOSS", loss);
  } else {
    // The factor behind a given loss, against the default store of the demand. Without demand
    // or without floor area served there is no default store to judge the loss by: the factor
    // is then 0 and no warning is given.
    const double reference = std::pow(std::max(defaultVolume, 0.0), 2.0 / 3.0) *
                             std::cbrt(defaults.Value("DHW_10") * area) * dhw::kDaysOfAverageMonth * dhw::kMJPerKWh;
    factor = Quotient(store.Vnum(position, "STORE-LOSS"), reference);
    if (reference != 0 && factor < defaults.Value("dMIN_DHW_LOSS")) {
      WarnAndWriteLog("WARNING: Check the input monthly storage losses for HW system: " + store.Object(position).name +
                      " as they would correspond to an unusual level of insulation or a very small HW store.");
    }
  }
  store.ModKeyNumber(position, "STORE-LOSS-DAY", factor);
}

void DHW_GENERATOR::fSEC_CIRC(PROJECTDefaults& defaults, PROJECTTables&, BOC& store) {
  if (store.Vcodid(position, "SEC-CIRCULATION") != codes::kYes) {
    store.ModKey(position, "SEC-LOOP-LENGTH", "0");
    store.ModKey(position, "SEC-CIRC-LOSS/M", "0");
    WriteMonthly(store, position, "SEC-CIRC-LOSS", Monthly{});
    return;
  }
  double length = store.Vnum(position, "SEC-LOOP-LENGTH");
  if (length == dhw::kNumberNotGiven) {
    length = dhw::WriteBack(store, position, "SEC-LOOP-LENGTH",
                            defaults.Value("DHW_5") * std::sqrt(store.Vnum(position, "AREA-SERVED")));
  }
  double lossPerMetre = store.Vnum(position, "SEC-CIRC-LOSS/M");
  if (lossPerMetre == dhw::kNumberNotGiven) {
    lossPerMetre = dhw::WriteBack(store, position, "SEC-CIRC-LOSS/M", defaults.Value("DHW_6"));
  }
  const Monthly hours = ReadMonthly(store, position, "HOURS");
  Monthly loss{};
  for (size_t m = 0; m < loss.size(); ++m) loss[m] = hours[m] * length * lossPerMetre * kMJPerWh;
  WriteMonthly(store, position, "SEC-CIRC-LOSS", loss);
}

void DHW_GENERATOR::fDIST_EFF(PROJECTDefaults&, PROJECTTables&, BOC& store) {
  const Monthly demand = ReadMonthly(store, position, "Q-DEM-TOT");
  const Monthly distribution = ReadMonthly(store, position, "DIST-LOSS");
  const double storeLoss = store.Vnum(position, "STORE-LOSS");
  const Monthly circulation = ReadMonthly(store, position, "SEC-CIRC-LOSS");
  Monthly efficiency{};
  for (size_t m = 0; m < efficiency.size(); ++m) {
    const double supplied = demand[m] + distribution[m] + storeLoss + circulation[m];
    efficiency[m] = supplied == 0 || storeLoss == dhw::kNotAvailable ? dhw::kNotAvailable : demand[m] / supplied;
  }
  WriteMonthly(store, position, "DIST-EFF", efficiency);
}

void DHW_GENERATOR::fSEC_CIRC_PUMP(PROJECTDefaults& defaults, PROJECTTables&, BOC& store) {
  if (store.Vcodid(position, "SEC-CIRCULATION") != codes::kYes) {
    store.ModKey(position, "SEC-PUMP-POWER", "0");
    WriteMonthly(store, position, "SEC-PUMP-ENERGY", Monthly{});
    return;
  }
  double power = store.Vnum(position, "SEC-PUMP-POWER");
  if (power == dhw::kNumberNotGiven) {
    const double divisor = defaults.Value("DHW_9");
    power = dhw::WriteBack(
        store, position, "SEC-PUMP-POWER",
        divisor == 0 ? dhw::kNotAvailable
                     : (defaults.Value("DHW_7") * store.Vnum(position, "SEC-LOOP-LENGTH") + defaults.Value("DHW_8")) /
                           divisor);
  }
  const Monthly hours = ReadMonthly(store, position, "HOURS");
  Monthly energy{};
  for (size_t m = 0; m < energy.size(); ++m) energy[m] = power == dhw::kNotAvailable ? dhw::kNotAvailable : power * hours[m];
  WriteMonthly(store, position, "SEC-PUMP-ENERGY", energy);
}
