// Model record of a shower type served by hot-water generators. Its keywords ("TYPE",
// "BATH-PRESENT", "WWHRS-FITTED", "HEAT-REC-SEFF", "PUMP-USED", "PUMP-POWER") are data that the
// generators read; the shower itself calculates nothing.
#pragma once

#include "model/varnobject.h"

class BOC;
class PROJECTDefaults;
class PROJECTTables;

struct SHOWER : VARNObject {
  void Init(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  void Calc(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  void TEST() const { VARNObject::TEST(); }
};
