// The building's CO2: each fuel's delivered energy at its factor (grid electricity at the
// monthly factors outside Jersey, less the power-factor saving), the total before on-site
// generation and the net total after the CO2 that it displaces.
#include "core/auxiliar.h"
#include "core/boc.h"
#include "library/PROJECTLibraryTab.h"
#include "model/general.h"

void GENERAL::fKG_CO2(PROJECTDefaults&, PROJECTTables& tables, BOC& store) {
  const double displaced = store.Vnum(position, "KG-CO2-DISP");
  const bool jersey = totals::IsJersey(store, compliancePosition);
  const char* factors = jersey ? "tKGCO2_JER" : "tKGCO2_2019";
  const size_t electricity = totals::kGridElectricity - 1;

  double total = 0.0;
  for (size_t f = 0; f < kFuelCount; ++f) {
    const int fuel = static_cast<int>(f) + 1;
    if (f != electricity) {
      KG_CO2_FUEL[f] = KWH_FUEL[f] * tables.Value(factors, 1, fuel);
    } else {
      const double keptShare = 1.0 - totals::PowerFactorSaving(tables, store, position);
      if (jersey) {
        KG_CO2_FUEL[f] = KWH_FUEL[f] * tables.Value(factors, 1, fuel) * keptShare;
      } else {
        // Summed from zero, so that the totals can be run again on the same tables.
        KG_CO2_FUEL[f] = 0.0;
        for (size_t k = 0; k < 12; ++k) {
          KG_CO2_FUEL[f] +=
              KWH_FUEL_M[k][f] * tables.Value("tKGCO2_ELEC_M", 1, static_cast<int>(k) + 1) * keptShare;
        }
      }
    }
    total += KG_CO2_FUEL[f];
  }
  store.ModKeyNumber(position, "KG-CO2-EXCL-RENEWABLES", total);
  store.ModKeyNumber(position, "KG-CO2", total - displaced);
}
