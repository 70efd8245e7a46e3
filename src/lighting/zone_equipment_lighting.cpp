// Equipment and lighting energy of a zone for its system totals, month by month and for the
// year, in MJ and kWh: equipment from its sensible and latent gains, lighting from the lighting
// energy per m2 of the lighting step.
#include <string_view>

#include "core/auxiliar.h"
#include "core/boc.h"
#include "core/keyname.h"
#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "model/codes.h"
#include "model/monthly_values.h"
#include "model/zone.h"

namespace {


// Writes the monthly energies and their annual sum, in MJ and in kWh, from the unrounded values.
// The names are taken as the store takes them, so that the literals of the callers keep their
// constant keys and are found by address, not by their text on every zone.
void WriteEnergy(BOC& store, int zone, const MonthlyValues& megajoules, KeyName monthlyMJ, KeyName annualMJ,
                 KeyName monthlyKWh, KeyName annualKWh) {
  double year = 0.0;
  MonthlyValues kilowattHours{};
  for (int m = 0; m < kMonths; ++m) {
    year += megajoules[m];
    kilowattHours[m] = megajoules[m] / codes::kMjPerKwh;
  }
  WriteMonthly(store, zone, monthlyMJ, megajoules);
  store.ModKeyNumber(zone, annualMJ, year);
  WriteMonthly(store, zone, monthlyKWh, kilowattHours);
  store.ModKeyNumber(zone, annualKWh, year / codes::kMjPerKwh);
}

}  // namespace

void ZONE::fQ_PRIM_EQUP(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store) {
  const MonthlyValues sensible = ReadMonthly(store, position, "EQUP-HG-SEN");
  const MonthlyValues latent = ReadMonthly(store, position, "EQUP-HG-LAT");
  const double area = store.Vnum(position, "AREA");
  // Gains held as monthly accumulations need no day count.
  const bool accumulated = store.Value(position, "ACT-DBS-ACU").CodeText() == "YES";
  const PROJECTTables::NumericTable days = tables.Numeric("NJ");
  MonthlyValues energy{};
  for (int m = 0; m < kMonths; ++m) {
    const double gain = sensible[m] + latent[m];
    energy[m] = accumulated ? gain * area * defaults.Value("D008ACU")
                            : gain * defaults.Value("D008") * days.Value(1, m + 1) * area;
  }
  WriteEnergy(store, position, energy, "Q-PRIM-EQUP-M", "Q-PRIM-EQUP", "KWH-EQUP-M", "KWH-EQUP");
}

void ZONE::fQ_PRIM_LI(PROJECTDefaults&, PROJECTTables&, BOC& store) {
  const MonthlyValues lighting = ReadMonthly(store, position, "LIGHT-ENERGY");
  const double area = store.Vnum(position, "AREA");
  MonthlyValues energy{};
  for (int m = 0; m < kMonths; ++m) energy[m] = codes::kMjPerKwh * lighting[m] * area;
  WriteEnergy(store, position, energy, "Q-PRIM-LI-M", "Q-PRIM-LI", "KWH-LI-M", "KWH-LI");
}
