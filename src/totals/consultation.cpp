// Fuel factor override of a consultation object: the listed fuels' CO2 and primary-energy
// factors replace those of the run's general tables, with the monthly factors of grid and
// displaced electricity derived from the new annual ones by the library's monthly weights. The
// tables serve every building of the run, so the override holds for every building loaded and
// calculated after it, the comparison buildings included.
#include "model/consultation.h"

#include <cmath>
#include <vector>

#include "core/boc.h"
#include "library/PROJECTLibraryTab.h"
#include "model/building_totals_rules.h"

namespace {

// A first fuel code of this marker gives no override.
constexpr double kNoOverride = -5555;

// The monthly factor from an annual factor and the month's weight, to three decimals, halves
// away from zero.
double MonthlyFactor(double annual, double weight) { return std::round(1000.0 * annual * weight) / 1000.0; }

}  // namespace

void CONSULTATION::Init(PROJECTTables& tables, BOC& store) {
  const std::vector<double> fuels = store.Vlnum(position, "FUEL-CODE");
  const std::vector<double> co2 = store.Vlnum(position, "CO2-FACTOR");
  const std::vector<double> primary = store.Vlnum(position, "PRIM-FACTOR");
  if (fuels.empty() || fuels.front() == kNoOverride || co2.size() != fuels.size() || primary.size() != fuels.size()) {
    return;
  }
  for (size_t i = 0; i < fuels.size(); ++i) {
    const int fuel = static_cast<int>(fuels[i]);
    // A code outside the fuel numbering has no column; code 0 is an index fault of the tables
    // and stops the run there.
    if (fuel != 0 && !totals::IsFuelCode(fuel)) continue;
    tables.ValueMod("tKGCO2_2019", 1, fuel, co2[i]);
    tables.ValueMod("tKWH_PRIM_2019", 1, fuel, primary[i]);
    if (fuel == totals::kGridElectricity) {
      for (int month = 1; month <= 12; ++month) {
        tables.ValueMod("tKGCO2_ELEC_M", 1, month, MonthlyFactor(co2[i], tables.Value("tCO2_ELEC_FRAC_M", 1, month)));
        tables.ValueMod("tKWH_PRIM_ELEC_M", 1, month,
                        MonthlyFactor(primary[i], tables.Value("tPRIM_ELEC_FRAC_M", 1, month)));
      }
    }
    if (fuel == totals::kGridDisplaced) {
      for (int month = 1; month <= 12; ++month) {
        tables.ValueMod("tKGCO2_ELEC_PV_M", 1, month,
                        MonthlyFactor(co2[i], tables.Value("tCO2_ELEC_PV_FRAC_M", 1, month)));
        tables.ValueMod("tKWH_PRIM_ELEC_PV_M", 1, month,
                        MonthlyFactor(primary[i], tables.Value("tPRIM_ELEC_PV_FRAC", 1, month)));
      }
    }
  }
}
