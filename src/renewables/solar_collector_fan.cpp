// Solar air collector: the energy of its own fan, the heat recovered (none) and the heat of a
// non-transpired collector.
#include "model/solar_collector.h"

#include <cmath>
#include <string>

#include "core/boc.h"
#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "model/monthly_values.h"
#include "renewables/solar_collector_lists.h"
#include "renewables/solar_plane.h"

namespace {

// "FAN-INDEPENDENT" code of a collector with a fan of its own.
constexpr int kOwnFan = 1;

}  // namespace

void SOLAR_COLLECTOR::fQaux(PROJECTDefaults&, PROJECTTables& tables, BOC& store) {
  const Monthly flow = ReadMonthly(store, position, "AIR-FLOW-RATE");
  const double sfp = store.Vnum(position, "SFP");
  Monthly energy{};
  if (store.Vcodid(position, "FAN-INDEPENDENT") == kOwnFan && store.Vnum(position, "ZONE-SUPPLY") > 0.0) {
    const std::string daylight = "TdlH" + collector::WeatherSuffix(store, generalPosition);
    for (int m = 0; m < 12; ++m) {
      // W/(l/s) times m3/s is kW; daylight hours a day times days, the hours it runs.
      energy[m] = sfp * flow[m] * tables.Value(daylight, 1, m + 1) * tables.Value("NJ", 1, m + 1) *
                  tables.Value("tSC_use", 1, m + 1);
    }
  }
  WriteMonthly(store, position, "KWH-AUX", energy);
}

void SOLAR_COLLECTOR::fQheatrec(PROJECTDefaults&, PROJECTTables&, BOC& store) {
  WriteMonthly(store, position, "Q-HEAT-REC", Monthly{});
}

void SOLAR_COLLECTOR::fQntsc(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store) {
  const Monthly flow = ReadMonthly(store, position, "AIR-FLOW-RATE");
  const double height = store.Vnum(position, "COLLECTOR-HEIGHT");
  const double temperatureCoefficient = store.Vnum(position, "AIR-TEMP-COEFF");
  const double flowCoefficient = store.Vnum(position, "AIR-FLOW-RATE-COEFF");
  // Heat-exchange effectiveness of the air channel, rising towards its limit as the flow falls
  // relative to the collector's height; no flow carries no heat.
  const double k = -(height * flowCoefficient);
  Monthly effectiveness{};
  for (int m = 0; m < 12; ++m) {
    effectiveness[m] = flow[m] > 0.0 ? temperatureCoefficient * (1.0 - std::exp(k / flow[m])) : 0.0;
  }
  const int walls = store.Vint(position, "WALL-N");
  const double rho = defaults.Value("dSC_AirDens");
  const double cp = defaults.Value("dTSC_Cp");
  const std::string weather = WeatherCode(store, generalPosition);

  Monthly heat{};
  for (int w = 0; w < walls; ++w) {
    const int orientation = collector::ListInteger(store, position, "ORIENTATION", w);
    const int inclination = collector::ListInteger(store, position, "INCLINATION", w);
    const PlaneIrradiation plane =
        CollectorPlaneIrradiation(tables, weather, CollectorPlaneRow(orientation), inclination);
    for (int m = 0; m < 12; ++m) {
      const double radiation = plane.months[m] * store.Vnum(position, "SHADING-FACTOR");
      heat[m] = rho * flow[m] * cp * effectiveness[m] * radiation + heat[m];
    }
  }
  WriteMonthly(store, position, "Q-NTSC", heat);
}
