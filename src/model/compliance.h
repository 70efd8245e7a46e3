// Model record of a compliance object; it keeps its own copy of the sibling tools' key tables.
#pragma once

#include "model/varnobject.h"
#include "library/qunkeys.h"

class BOC;
class PROJECTDefaults;
class PROJECTTables;

struct COMPLIANCE : VARNObject {
  QUNKEYS keys;

  // Set-up of the run-type keywords as the building is loaded; refuses run types that cannot
  // be assessed together.
  void Init(PROJECTTables& tables, BOC& store);
  // "Q50-INF-AVE": the zones' air permeability weighted by their exposed area.
  void fCalcInf(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
};
