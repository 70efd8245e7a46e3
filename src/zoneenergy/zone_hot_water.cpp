// Zone hot-water demand and distribution loss: the heat that raises the month's hot water from
// the cold feed to the supply temperature, and the loss of a long distribution pipe as a share
// of it. The hot-water generator that serves the zone gathers both later.
#include "core/boc.h"
#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "model/monthly_values.h"
#include "model/zone.h"

namespace {

// MJ that raise one litre of water by one kelvin.
constexpr double kWaterMjPerLitreKelvin = 0.00418;

}  // namespace

void ZONE::fQ_DHW(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store) {
  const double rise = tables.Value("tDHW_TEMP", 1, 1) - tables.Value("tDHW_TEMP", 1, 2);
  const double perLitre = (store.Vnum(position, "AREA") * kWaterMjPerLitreKelvin) * rise;
  const Monthly litres = ReadMonthly(store, position, "DHW");
  Monthly demand{};
  for (int m = 0; m < kMonths; ++m) demand[m] = litres[m] * perLitre;
  WriteMonthly(store, position, "Q-DHW", demand);

  Monthly loss{};
  if (store.Vnum(position, "DHW-PIPE-LEN") > defaults.Value("DHW_1")) {
    const double share = defaults.Value("DHW_2");
    for (int m = 0; m < kMonths; ++m) loss[m] = share * demand[m];
  }
  WriteMonthly(store, position, "DHW-DIST-LOSS", loss);
}
