// Model record of a thermal bridge of a wall, window or door.
#pragma once

#include "model/varnobject.h"

class BOC;
class PROJECTDefaults;
class PROJECTTables;

struct TM_BRIDGE : VARNObject {
  int mark = 0;  // set to 0 when the record is made; no step reads it

  // "H-TR" of the bridge: its linear transmittance times its length.
  void fH_TR(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  void Calc(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);

  // ---- Comparison buildings (defined in comparison/) ----
  // An unchanged copy of the actual object at `position`; no generator calls it, so comparison
  // buildings carry no thermal-bridge objects.
  void Notional(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store, BOC& comparison, int position);
};
