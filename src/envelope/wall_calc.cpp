// The calculation drivers of walls, doors and thermal bridges: each element's parts first, so
// that every step of the element finds the results it reads already stored.
#include <string>

#include "core/auxiliar.h"
#include "core/boc.h"
#include "core/runlog.h"
#include "envelope/envelope_rules.h"
#include "model/wall.h"

void WALL::Calc(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store) {
  // A user's wall is made large enough to hold its windows and doors; a comparison building's
  // wall is taken as generated.
  const bool hasOpenings = !windows.empty() || !doors.empty();
  if (hasOpenings && envelope::IsActualBuilding(store, generalPosition)) {
    double openings = 0.0;
    for (const WINDOW& window : windows) {
      openings += store.Vnum(window.position, "AREA") * store.Vnum(window.position, "MULTIPLIER");
    }
    for (const DOOR& door : doors) openings += store.Vnum(door.position, "AREA") * store.Vnum(door.position, "MULTIPLIER");
    if (openings > store.Vnum(position, "AREA")) {
      SendLog("\nWARNING: Total Area of Windows+Doors is bigger than the area of WALL: " + store.Object(position).name +
              ". Wall area has been increased to fit.\n");
      WriteLog();
      store.ModKeyNumber(position, "AREA", openings);
    }
  }

  for (TM_BRIDGE& bridge : tmBridges) bridge.Calc(defaults, tables, store);
  for (WINDOW& window : windows) window.Calc(defaults, tables, store);
  for (DOOR& door : doors) door.Calc(defaults, tables, store);
  fGEOMETRY(defaults, tables, store);
  fU_VALUE(defaults, tables, store);
  fCM(defaults, tables, store);
  fH_TR(defaults, tables, store);
  fU_INF_WIND(defaults, tables, store);
  fQ_SUN_NT(defaults, tables, store);
}

void DOOR::Calc(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store) {
  for (TM_BRIDGE& bridge : tmBridges) bridge.Calc(defaults, tables, store);
  fU_VALUE(defaults, tables, store);
  fCM(defaults, tables, store);
  fH_TR(defaults, tables, store);
  fQ_SUN_NT(defaults, tables, store);
}

void TM_BRIDGE::Calc(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store) { fH_TR(defaults, tables, store); }
