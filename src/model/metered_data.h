// Model record of a metered-data object with its meters, in input order. Metered data is
// carried for the green-deal report, which copies the objects; nothing is set up or calculated
// from them, so every building gives the same results with or without them.
#pragma once

#include "model/record_list.h"

#include "model/varnobject.h"
#include "model/meter.h"

class BOC;
class PROJECTDefaults;
class PROJECTTables;

struct METERED_DATA : VARNObject {
  RecordList<METER> meters;

  void Init(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  void Calc(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  // Empties the list of meters; the record's head stays.
  void Reset() { meters.clear(); }
  void DtoV() {}
  void TEST() const { VARNObject::TEST(); }
};
