// The monthly calculation of one zone: its walls, the envelope sums that later steps read, the
// thermal-bridge method of its building's role, then the heat-balance steps in their fixed
// order with the lighting, pump and hot-water steps between them. Each step reads what the
// steps before it stored on the zone, so the order is part of the method.
#include <cmath>
#include <string>

#include "core/auxiliar.h"
#include "core/boc.h"
#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "model/codes.h"
#include "model/hvac.h"
#include "model/zone.h"
#include "zoneenergy/zone_energy_roles.h"
#include "zones/calc_trace.h"

namespace {

// The degree-to-radian factor of the floor-area projection, as this ten-digit number.
constexpr double kDegreeToRadian = 0.0174532925;

// Notional cases above this one belong to the current rule sets.

// "INTERMIT-CALC" code of the general object that runs the intermittency corrections.
constexpr int kIntermittentCalculation = 2;

struct EnvelopeSums {
  double exposed = 0.0;
  double wall = 0.0;
  double lightingWall = 0.0;
  double facadeWidth = 0.0;
  double roof = 0.0;
  double floor = 0.0;
};

EnvelopeSums SumEnvelope(const BOC& store, const RecordList<WALL>& walls) {
  EnvelopeSums sums;
  for (const WALL& wall : walls) {
    const int type = store.Vcodid(wall.position, "TYPE");
    const int kind = store.Vcodid(wall.position, "TYPE-ENV");
    const double multiplier = store.Vnum(wall.position, "MULTIPLIER");
    const double area = store.Vnum(wall.position, "AREA") * multiplier;
    if (type == 1) {
      sums.exposed += area;
      if (kind == 1) {
        sums.wall += area;
        sums.lightingWall += area;
        sums.facadeWidth += store.Vnum(wall.position, "LENGTH") * multiplier;
      } else if (kind == 2) {
        sums.roof += area;
      }
    } else if (kind == 1) {
      sums.lightingWall += area;
    }
    if (kind == 3) sums.floor += area * std::cos(store.Vnum(wall.position, "PITCH") * kDegreeToRadian);
  }
  return sums;
}

}  // namespace

void ZONE::Calc(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store, PROJECTTables& hvgTables) {
  using Step = void (ZONE::*)(PROJECTDefaults&, PROJECTTables&, BOC&);
  auto run = [&](const char* name, Step step) {
    calc_trace::Step(name, position);
    (this->*step)(defaults, tables, store);
  };

  for (WALL& wall : walls) {
    calc_trace::Step("WALL::Calc", wall.position);
    wall.Calc(defaults, tables, store);
  }

  // The sums read the walls' areas as their calculation left them.
  const double area = store.Vnum(position, "AREA");
  const EnvelopeSums sums = SumEnvelope(store, walls);
  store.ModKeyNumber(position, "AREA-SUR-EXT", sums.exposed);
  const bool actual = IsActualBuilding(store, generalPosition);
  if (actual) {
    store.ModKeyNumber(position, "AREA-WALL", sums.wall);
    store.ModKeyNumber(position, "AREA-ROOF", sums.roof);
    store.ModKeyNumber(position, "AREA-FLOOR", sums.floor);
    store.ModKeyNumber(position, "EXPOSED-FACADE-WIDTH", sums.facadeWidth);
  }

  // The wall-to-floor ratio of the lighting-power curves, capped at its library limit; a zone
  // without floor area has none.
  double ratio = -5555.0;
  if (area > 0.0) {
    ratio = sums.lightingWall / area;
    const double limit = defaults.Value("LIGHT_WALL_FLOOR_AREA_LIMIT");
    if (ratio > limit) ratio = limit;
  }
  store.ModKeyNumber(position, "LIGHT-WALL/FLOOR-AREA", ratio);

  // One thermal-bridge method, by the building's role and the zone's notional case.
  if (actual) {
    run("SPACE::fH_TR_TM_2013", &ZONE::fH_TR_TM_2013);
  } else if (store.Vcodid(compliancePosition, "S63-TYPE") == 2 && store.Vcodid(compliancePosition, "S63-STAGE") == 1) {
    run("SPACE::fH_TR_TM_NOT_S6", &ZONE::fH_TR_TM_NOT_S6);
  } else if (store.Vint(position, "NOT-CASE") <= codes::kLastOlderNotionalCase) {
    run("SPACE::fH_TR_TM_NOT", &ZONE::fH_TR_TM_NOT);
  } else {
    run("SPACE::fH_TR_TM_2013", &ZONE::fH_TR_TM_2013);
  }

  run("SPACE::fH_TR", &ZONE::fH_TR);
  run("SPACE::fCM", &ZONE::fCM);
  run("SPACE::fH_VENT_HEAT", &ZONE::fH_VENT_HEAT);
  run("SPACE::fTAU_HEAT", &ZONE::fTAU_HEAT);
  run("SPACE::fHEAT_QUASI_CONTINUOUS", &ZONE::fHEAT_QUASI_CONTINUOUS);
  run("SPACE::fH_VENT_COOL", &ZONE::fH_VENT_COOL);
  run("SPACE::fQ_TR_HEAT", &ZONE::fQ_TR_HEAT);
  run("SPACE::fQ_TR_COOL", &ZONE::fQ_TR_COOL);
  run("SPACE::fQ_VENT_HEAT", &ZONE::fQ_VENT_HEAT);
  run("ZONE::fLIGHT_ENERGY", &ZONE::fLIGHT_ENERGY);
  run("SPACE::fQ_I", &ZONE::fQ_I);
  run("SPACE::fQ_SUN", &ZONE::fQ_SUN);
  run("SPACE::fQ_SC", &ZONE::fQ_SC);
  run("SPACE::fQ_VENT_COOL", &ZONE::fQ_VENT_COOL);
  run("ZONE::fQ_AUX", &ZONE::fQ_AUX);
  run("SPACE::fR_B_HEAT", &ZONE::fR_B_HEAT);
  run("SPACE::fTAU_COOL", &ZONE::fTAU_COOL);
  run("SPACE::fR_B_COOL", &ZONE::fR_B_COOL);
  run("SPACE::fQ_GAIN_HEAT", &ZONE::fQ_GAIN_HEAT);
  run("SPACE::fQ_GAIN_COOL", &ZONE::fQ_GAIN_COOL);
  run("SPACE::fQ_LOSS_COOL", &ZONE::fQ_LOSS_COOL);
  run("SPACE::fQ_DEM_HEAT_ROOM", &ZONE::fQ_DEM_HEAT_ROOM);
  // Intermittent operation rewrites the room demand just written; the switch is read again
  // before the cooling correction.
  if (store.Vcodid(generalPosition, "INTERMIT-CALC") == kIntermittentCalculation) {
    run("SPACE::fHEAT_INTERMITTANCE", &ZONE::fHEAT_INTERMITTANCE);
  }
  run("SPACE::fQ_DEM_COOL_ROOM", &ZONE::fQ_DEM_COOL_ROOM);
  if (store.Vcodid(generalPosition, "INTERMIT-CALC") == kIntermittentCalculation) {
    run("SPACE::fCOOL_INTERMITTANCE", &ZONE::fCOOL_INTERMITTANCE);
  }
  run("ZONE::fQ_DHW", &ZONE::fQ_DHW);

  if (CarriesGuideValues(store, generalPosition, compliancePosition)) {
    calc_trace::Step("ZONE::fCOMP_GUIDE_NO", position);
    fCOMP_GUIDE_NO(defaults, tables, store, hvgTables);
  }
}
