/*
 * Values the electricity a generator supplies and stores the result on that generator. A caller
 * passes twelve monthly kWh to the valuation, which picks the factors and returns months and year
 * sums without touching the store; a separate call then writes them. No state is kept between
 * calls.
 */
#include "renewables/onsite_generation.h"

#include "core/auxiliar.h"
#include "core/boc.h"
#include "library/PROJECTLibraryTab.h"

bool UnderJerseyRules(const BOC& store, int compliancePosition) {
  // The sign test must come first, since a negative position refers to no object; position 0 is
  // valid.
  return compliancePosition >= 0 && store.Vcodid(compliancePosition, "BR-TYPE") == kJerseyRegulations;
}

double FittedOutShare(const BOC& store, int compliancePosition) {
  // The fallback of 1.0 leaves a caller's output unscaled when it multiplies by this share.
  return compliancePosition >= 0 ? store.Vnum(compliancePosition, "SC-ACTUAL-RATIO") : 1.0;
}

DisplacedValue ValueDisplacedElectricity(const PROJECTTables& tables, const BOC& store, int compliancePosition,
                                         const Monthly& kwh, DisplacedBy source) {
  DisplacedValue value;
  const bool jersey = UnderJerseyRules(store, compliancePosition);
  const bool photovoltaic = source == DisplacedBy::kPhotovoltaics;
  const char* co2Table = photovoltaic ? "tKGCO2_ELEC_PV_M" : "tKGCO2_ELEC_M";
  const char* primaryTable = photovoltaic ? "tKWH_PRIM_ELEC_PV_M" : "tKWH_PRIM_ELEC_M";
  double jerseyCo2 = 0.0;
  double jerseyPrimary = 0.0;
  // The Jersey factors do not vary by month, so one lookup before the loop serves all twelve.
  if (jersey) {
    jerseyCo2 = tables.Value("tKGCO2_JER", 1, kGridDisplacedElectricity);
    jerseyPrimary = tables.Value("tKWH_PRIM_JER", 1, kGridDisplacedElectricity);
  }
  for (int m = 0; m < 12; ++m) {
    // Table columns count from 1: m = 0 reads column 1, m = 11 column 12.
    const double co2Factor = jersey ? jerseyCo2 : tables.Value(co2Table, 1, m + 1);
    const double primaryFactor = jersey ? jerseyPrimary : tables.Value(primaryTable, 1, m + 1);
    value.co2[m] = co2Factor * kwh[m];
    value.primary[m] = primaryFactor * kwh[m];
    value.co2Year += value.co2[m];
    value.primaryYear += value.primary[m];
  }
  return value;
}

void WriteDisplacedValue(BOC& store, int position, const DisplacedValue& value) {
  WriteMonthly(store, position, "KG-CO2-DISP-M", value.co2);
  store.ModKeyNumber(position, "KG-CO2-DISP", value.co2Year);
  WriteMonthly(store, position, "KWH-PRIM-DISP-M", value.primary);
  store.ModKeyNumber(position, "KWH-PRIM-DISP", value.primaryYear);
}

double YearOf(const Monthly& values) {
  double sum = 0.0;
  for (double v : values) sum += v;
  return sum;
}
