// Wind generator calculation.
#include "model/wind_generator.h"

#include <cmath>
#include <string>

#include "core/auxiliar.h"
#include "core/boc.h"
#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "model/monthly_values.h"
#include "renewables/onsite_generation.h"
#include "renewables/solar_plane.h"

namespace {

constexpr int kSmallTurbine = 1;
constexpr int kLargeTurbine = 2;
constexpr double kHoursPerDay = 24.0;

}  // namespace

// Gives the row of "tWind_EFF" for a speed, from 1 to 8. Between the end bands each whole m/s has
// its own row: 3.0 gives 2, 5.7 gives 4 and 8.9 gives 7, while 9.0 and above share row 8.
int WindSpeedBand(double speed) {
  if (!(speed >= 3.0)) return 1;  // also a speed that is not a number
  if (speed >= 9.0) return 8;
  return static_cast<int>(std::floor(speed)) - 1;
}

void WIND_GENERATOR::Calc(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store) {
  fKWH_DISP(defaults, tables, store);
}

// Works from wind speed to power density to energy for each month, then scales the energy by the
// fitted-out share and stores both the monthly and the yearly figures.
void WIND_GENERATOR::fKWH_DISP(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store) {
  const double sweptArea = store.Vnum(position, "AREA");
  const std::string suffix = "_" + WeatherCode(store, generalPosition);
  const std::string referenceSpeed = "tWind_Vgen" + suffix;
  const std::string patternFactor = "tWind_EPF" + suffix;
  // A generator whose power equals the threshold counts as large.
  const int size = defaults.Value("dWind_size") <= store.Vnum(position, "POWER") ? kLargeTurbine : kSmallTurbine;
  const int terrain = store.Vcodid(position, "TERRAIN-TYPE");
  const double terrainFactor = tables.Value("tTerrainFactorKR", 1, terrain);
  const double roughness = tables.Value("tRoughnessZo", 1, terrain);
  const double hubHeight = store.Vnum(position, "HUB-HEIGHT");
  // The log law holds above the roughness length only: a hub at or below it (or a terrain
  // without a roughness length) sees no wind.
  const double logLaw = roughness > 0.0 && hubHeight > roughness ? std::log(hubHeight / roughness) : 0.0;
  const double airDensity = defaults.Value("dWind_airden");

  Monthly speed{}, powerDensity{}, efficiency{}, energy{};
  double year = 0.0;
  for (int m = 0; m < 12; ++m) {
    // With a table speed of 5, a terrain factor of 0.2, a hub at 10 m and a roughness of 0.05 m,
    // the log term is ln 200, about 5.3, and so is the corrected speed.
    speed[m] = tables.Value(referenceSpeed, 1, m + 1) * terrainFactor * logLaw;
    const double cube = speed[m] * speed[m] * speed[m];
    powerDensity[m] = airDensity * 0.5 * cube * tables.Value(patternFactor, 1, m + 1);
    // A month without wind still reads an efficiency, that of row 1; its energy is zero because
    // the power density is.
    efficiency[m] = tables.Value("tWind_EFF", WindSpeedBand(speed[m]), size);
    // W/m2 x m2 x efficiency is W; over 1000 and times the month's hours, kWh.
    energy[m] = sweptArea <= 0.0 ? 0.0
                                 : powerDensity[m] * sweptArea * efficiency[m] / 1000.0 * tables.Value("NJ", 1, m + 1) *
                                       kHoursPerDay;
    // As an example, 100 W/m2 on 10 m2 at an efficiency of 0.3 is 0.3 kW, and over the 744 hours
    // of a 31-day month 223.2 kWh.
    year += energy[m];
  }
  WriteMonthly(store, position, "SPEED-CORR-M", speed);
  WriteMonthly(store, position, "AVG-POWER-DENS-M", powerDensity);
  WriteMonthly(store, position, "EFF-M", efficiency);

  const double share = FittedOutShare(store, compliancePosition);
  // The months and the year take the same factor, so the year stays their sum. This must come
  // before the displaced value is worked out, which uses the scaled months.
  for (double& e : energy) e *= share;
  year *= share;
  WriteMonthly(store, position, "KWH-DISP-M", energy);
  store.ModKeyNumber(position, "KWH-DISP", year);
  WriteDisplacedValue(store, position,
                      ValueDisplacedElectricity(tables, store, compliancePosition, energy, DisplacedBy::kOtherGeneration));
}
