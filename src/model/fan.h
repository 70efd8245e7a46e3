// Model record of a fan of a zone. Zones keep a list of fans that nothing fills, and no step
// calls the fan's calculation.
#pragma once

#include "model/varnobject.h"

class BOC;
class PROJECTDefaults;
class PROJECTTables;

struct FAN : VARNObject {
  void Calc(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  // "P-EFF-CONNECT": the effective connected power from the shaft power, the flow control of
  // the parent's system type and the electric supply.
  void fP_EFF_CONNECT(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  void TEST() const { VARNObject::TEST(); }

  // ---- Comparison buildings (defined in comparison/) ----
  // A copy of the actual object at `position` in the comparison building; no generator calls
  // it, so comparison buildings hold no such object.
  void Notional(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store, BOC& comparison, int position);
};
