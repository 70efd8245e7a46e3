// Model record of a cooling generator. Loading a building makes none, so its calculation step
// never runs on a record; the sizing operations below complete the class and no step of a run
// calls them.
#pragma once

#include "model/varnobject.h"

class BOC;
class PROJECTDefaults;
class PROJECTTables;

struct COLD_GENERATOR : VARNObject {
  void Calc(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  void Recommendation(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  // "AREA-COOLED": the floor area of the zones whose "COLD-GENERATOR" lists name the generator,
  // with their multipliers, once for every time a zone names it.
  void fAREA(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  // "GEN-EFF" by the generator "TYPE".
  void fGEN_EFF(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  // "GEN-COP" (the default where none is given) and "GEN-CAP-NORM", the capacity per cooled area.
  void fGEN_CAP_NORM(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  void TEST() const { VARNObject::TEST(); }

  // ---- Comparison buildings (defined in comparison/) ----
  // A copy of the actual object at `position` in the comparison building; no generator calls
  // it, so comparison buildings hold no such object.
  void Notional(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store, BOC& comparison, int position);
};
