// Model record of a construction object: data that walls and doors read.
#pragma once

#include "model/varnobject.h"

class BOC;
class PROJECTDefaults;
class PROJECTTables;

struct CONSTRUCTION : VARNObject {
  void Calc(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);

  // ---- Comparison buildings (defined in comparison/) ----
  // The fixed set of notional constructions of the notional case, appended to `comparison`.
  void Notional(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store, BOC& comparison, int notionalCase);
};
