// The zone solar-gain check of the actual building: the zone's solar gain through its glazing
// from April to September against the gain of a reference glazing of the same zone (a strip
// along its exposed facade, or rooflights over a share of its roof), with the percentage by which
// the gain differs from that limit, and whether any window of the zone has an internal blind.
#include <algorithm>
#include <iterator>
#include <string>

#include "core/auxiliar.h"
#include "core/boc.h"
#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "model/zone.h"

void ZONE::fSolarGainCheck(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store) {
  const std::string weather = generalPosition < 0 ? "LON" : store.Vcod(generalPosition, "WEATHER");
  const std::string table = "TSOL_" + weather;

  // Limits: the facade strip or the rooflights, by the activity's lighting class and the height.
  double facadeLimit = 0.0;
  double roofLimit = 0.0;
  const double roof = std::max(store.Vnum(position, "AREA-ROOF"), store.Vnum(position, "AREA-FLOOR"));
  const int driver = store.Vint(position, "DRIVER2A");
  if (driver <= 1) {
    if (store.Vnum(position, "AREA-WALL") > 0.0) {
      facadeLimit = tables.Value(table, 1, 1) * store.Vnum(position, "EXPOSED-FACADE-WIDTH") *
                    defaults.Value("dSOL_WIN_HEIGHT");
    } else {
      roofLimit = tables.Value(table, 1, 2) * roof * defaults.Value("dSOL_ROOF_AREA1");
    }
  } else if (store.Vnum(position, "HEIGHT") < defaults.Value("dSOL_ZONE_HEIGHT")) {
    roofLimit = tables.Value(table, 1, 2) * roof * defaults.Value("dSOL_ROOF_AREA1");
  } else {
    const bool jersey = store.Vcodid(compliancePosition, "BR-TYPE") == 6;
    roofLimit = tables.Value(table, 1, 3) * roof * defaults.Value(jersey ? KeyName("dSOL_ROOF_AREA2") : KeyName("dSOL_ROOF_AREA1"));
  }
  const double limit = std::max(facadeLimit, roofLimit);

  const bool applies = store.Vcodid(position, "SOLAR-GAIN-CHECK") == 1 ||
                       tables.Value("tSYS_COOL", 1, store.Vcodid(parentPosition, "TYPE")) == 1;
  bool over = false;
  double percent = 0.0;
  if (applies) {
    const double gain = store.Vnum(position, "SOLAR-GAIN");
    over = redondea(gain, 2) > redondea(limit, 2);
    if (limit > 0.0) percent = redondea((gain - limit) / limit * 100.0, 1);
  }
  store.ModKey(position, "SOLAR-GAIN-OVER-LIMIT", over ? "YES" : "NO");
  store.ModKey(position, "SOLAR-GAIN-CHECK", applies ? "YES" : "NO");
  const double limits[] = {facadeLimit, roofLimit, 0.0, limit, percent};
  store.ModKeyNumbers(position, "SOLAR-GAIN-LIMITS", limits, std::size(limits));

  bool internalBlinds = false;
  for (const WALL& wall : walls) {
    if (store.Vcodid(wall.position, "TYPE") != 1) continue;
    for (const WINDOW& window : wall.windows) {
      if (store.Vcodid(window.position, "SHADING-POSITION") == 2) internalBlinds = true;
    }
  }
  store.ModKey(position, "INTERNAL-BLINDS", internalBlinds ? "YES" : "NO");
}
