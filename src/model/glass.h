// Model record of a glazing object: data that windows read.
#pragma once

#include "model/varnobject.h"

class BOC;
class PROJECTDefaults;
class PROJECTTables;

struct GLASS : VARNObject {
  void Calc(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);

  // ---- Comparison buildings (defined in comparison/) ----
  // The notional glazing types of the notional case, appended to `comparison`.
  void Notional(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store, BOC& comparison, int notionalCase);
};
