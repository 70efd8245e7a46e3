/*
 * Turns delivered energy into kilograms of CO2. Read gathers a building's factors from the library
 * once, and the two calculations then work from that copy alone. The Jersey flag set there decides
 * whether grid electricity takes one annual factor or a factor for each month.
 */
#include "zoneenergy/fuel_co2.h"

#include "core/boc.h"
#include "library/PROJECTLibraryTab.h"

Co2Factors Co2Factors::Read(const PROJECTTables& tables, const BOC& store, int generalPosition,
                            int compliancePosition) {
  Co2Factors f;
  f.jersey = store.Vcodid(compliancePosition, "BR-TYPE") == 6;
  // Each table found once, by its constant name, and its cells read from it.
  const PROJECTTables::NumericTable annual =
      tables.Numeric(f.jersey ? KeyName("tKGCO2_JER") : KeyName("tKGCO2_2019"));
  for (int c = 0; c < kFuelCount; ++c) f.annual[static_cast<size_t>(c)] = annual.Value(1, c + 1);
  // In Jersey the monthly factors stay 0, so the flag must be tested before they are used.
  if (!f.jersey) {
    const PROJECTTables::NumericTable grid = tables.Numeric("tKGCO2_ELEC_M");
    for (int m = 0; m < kMonths; ++m) f.gridMonthly[static_cast<size_t>(m)] = grid.Value(1, m + 1);
  }
  f.powerFactorSaving = tables.Value("tPOWER_FACTOR", 1, store.Vcodid(generalPosition, "ELEC-POWER-FACTOR"));
  return f;
}

double Co2Factors::OfElectricity(const MonthlyValues& kwh, int jerseyColumn) const {
  // With a saving of 0.05, 100 kWh at a factor of 0.2 gives 100 * 0.2 * 0.95 = 19 kg.
  const double kept = 1.0 - powerFactorSaving;
  if (jersey) {
    double year = 0.0;
    for (double v : kwh) year += v;
    return year * annual[static_cast<size_t>(jerseyColumn - 1)] * kept;
  }
  double kg = 0.0;
  for (size_t m = 0; m < kwh.size(); ++m) kg += kwh[m] * gridMonthly[m] * kept;
  return kg;
}

std::array<double, kFuelCount> Co2Factors::OfTable(const FuelTable& kwh) const {
  std::array<double, kFuelCount> kg{};
  for (int c = 0; c < kFuelCount; ++c) {
    // Grid electricity is filled in after the loop because it alone carries the power-factor
    // saving.
    if (c + 1 == kGridSuppliedElectricity) continue;
    kg[static_cast<size_t>(c)] = kwh[kYearRow][static_cast<size_t>(c)] * annual[static_cast<size_t>(c)];
  }
  const size_t e = kGridSuppliedElectricity - 1;
  if (jersey) {
    kg[e] = kwh[kYearRow][e] * annual[e] * (1.0 - powerFactorSaving);
  } else {
    // The year row is not read on this path, so the month rows must already be filled.
    MonthlyValues months{};
    for (int m = 0; m < kMonths; ++m) months[static_cast<size_t>(m)] = kwh[static_cast<size_t>(m)][e];
    kg[e] = OfElectricity(months);
  }
  return kg;
}
