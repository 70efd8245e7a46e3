// Photovoltaic array calculation.
#include "model/pvs.h"

#include "core/auxiliar.h"
#include "core/boc.h"
#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "model/codes.h"
#include "model/monthly_values.h"
#include "renewables/onsite_generation.h"
#include "renewables/solar_plane.h"

namespace {

// "KW-PEAK" of an array whose peak power the input does not give.
constexpr double kPeakNotGiven = -5555;
// "BR-TYPE" and "EPC-TYPE" codes of the Scottish compliance check and certificate.
constexpr int kScottishRegulations = 3;
constexpr int kScottishCertificate = 4;

// A comparison building of a Scottish run, which takes the fixed yield per square metre.
bool ScottishComparison(const BOC& store, int generalPosition, int compliancePosition) {
  if (generalPosition < 0 || compliancePosition < 0) return false;
  return store.Vcod(generalPosition, "ACT-NOT") == "NOT" &&
         (store.Vcodid(compliancePosition, "BR-TYPE") == kScottishRegulations ||
          store.Vcodid(compliancePosition, "EPC-TYPE") == kScottishCertificate);
}

}  // namespace

void PVS::Calc(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store) {
  WritePlaneIrradiation(tables, store, *this);
  fQ_DISP(defaults, tables, store);
}

void PVS::fQ_DISP(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store) {
  const double area = store.Vnum(position, "AREA");
  const int moduleType = store.Vcodid(position, "WATT-PEAK-TYPE");
  double peak = store.Vnum(position, "KW-PEAK");
  if (peak == kPeakNotGiven) {
    peak = area > 0.0 ? tables.Value("T102_PVS_PEAK", 1, moduleType) * area : 0.0;
    // The calculation goes on with the peak power as stored, six significant digits, so that
    // a later calculation of the same store, which finds it given, comes to the same figures.
    store.ModKeyNumber(position, "KW-PEAK", peak);
    peak = store.Vnum(position, "KW-PEAK");
  }
  const double overshading = tables.Value("tPVS_OVERSHADE", store.Vcodid(position, "OVERSHADE-TYPE"), moduleType);
  const double performance = tables.Value("tPVS_PERFORM", store.Vcodid(position, "VENT-STRATEGY"), moduleType);
  const Monthly irradiation = ReadMonthly(store, position, "Q-RAD-M");

  Monthly energy{};  // MJ
  double year = 0.0;
  if (ScottishComparison(store, generalPosition, compliancePosition)) {
    const double yield = defaults.Value("dNOT_PV_KWH_M2_S2021");
    // Spread over the months as the year's sun on a south panel at 30 degrees falls at the site.
    const std::string shares = "tANN_2_MON_" + WeatherCode(store, generalPosition);
    for (int m = 0; m < 12; ++m) {
      energy[m] = area * yield * codes::kMjPerKwh * tables.Value(shares, 1, m + 1);
      year += energy[m];
    }
  } else {
    // kWp x MJ/m2 over the reference irradiance (kW/m2) of the peak power: MJ generated.
    const double referenceIrradiance = defaults.Value("dPVS_IREF");
    for (int m = 0; m < 12; ++m) {
      energy[m] = Quotient(peak * irradiation[m] * overshading * performance, referenceIrradiance);
      year += energy[m];
    }
  }
  const double share = FittedOutShare(store, compliancePosition);
  Monthly kwh{};
  for (int m = 0; m < 12; ++m) {
    energy[m] *= share;
    kwh[m] = energy[m] / codes::kMjPerKwh;
  }
  year *= share;

  WriteMonthly(store, position, "Q-DISP-M", energy);
  store.ModKeyNumber(position, "Q-DISP", year);
  WriteMonthly(store, position, "KWH-DISP-M", kwh);
  store.ModKeyNumber(position, "KWH-DISP", year / codes::kMjPerKwh);
  WriteDisplacedValue(store, position,
                      ValueDisplacedElectricity(tables, store, compliancePosition, kwh, DisplacedBy::kPhotovoltaics));
}
