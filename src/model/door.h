// Model record of a door of a wall, with its own thermal bridges.
#pragma once

#include "model/record_list.h"

#include "model/varnobject.h"
#include "model/tm_bridge.h"

class BOC;
class PROJECTDefaults;
class PROJECTTables;

struct DOOR : VARNObject {
  RecordList<TM_BRIDGE> tmBridges;

  // ---- U-value, heat loss, capacity and opaque solar gain ----
  void fU_VALUE(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  void fH_TR(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  void fCM(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  void fQ_SUN_NT(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);

  // ---- Calculation driver ----
  void Calc(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);

  // ---- Comparison buildings (defined in comparison/) ----
  // The comparison building's personnel, vehicle access and high-usage entrance door of this
  // actual door, of the area that the wall transform gives it.
  void Notional(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store, BOC& comparison, double area, int caseNumber);
  void NotionalVdoor(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store, BOC& comparison, double area, int caseNumber);
  void NotionalHdoor(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store, BOC& comparison, double area, int caseNumber);
};
