// Model record of an envelope element (wall, roof or floor) of a zone with what it holds.
#pragma once

#include "model/record_list.h"

#include "model/varnobject.h"
#include "model/door.h"
#include "model/smoke_vent.h"
#include "model/tm_bridge.h"
#include "model/window.h"

class BOC;
class PROJECTDefaults;
class PROJECTTables;
struct NotionalZone;

struct WALL : VARNObject {
  RecordList<WINDOW> windows;
  RecordList<DOOR> doors;
  RecordList<TM_BRIDGE> tmBridges;
  RecordList<SMOKE_VENT> smokeVents;

  // ---- Set-up, geometry and net area ----
  // Orientation, pitch and roof pitch from the element's current keyword values.
  void Init(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  // "NET-AREA": the element's area less the areas of its windows and doors.
  void fNET_AREA(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  // "HEIGHT" of the element.
  void fGEOMETRY(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);

  // ---- U-value, heat loss, capacity and opaque solar gain ----
  void fU_VALUE(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  void fH_TR(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  void fCM(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  void fQ_SUN_NT(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);

  // ---- Infiltration ----
  void fU_INF_WIND(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);

  // ---- Calculation driver ----
  // The element with its windows, doors and thermal bridges, once per building calculation.
  void Calc(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);

  // ---- Comparison buildings (defined in comparison/) ----
  // The element's WALL object of the comparison building with its display windows, doors and
  // notional glazing, appended to `comparison`; what it reads of its zone and system is kept in
  // `zone` for the zone's other elements.
  void Notional(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store, BOC& comparison, NotionalZone& zone);
};
