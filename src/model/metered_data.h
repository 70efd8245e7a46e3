// Model record of a metered-data object with its meters.
#pragma once

#include <deque>

#include "model/varnobject.h"
#include "model/meter.h"

class BOC;
class PROJECTDefaults;
class PROJECTTables;

struct METERED_DATA : VARNObject {
  std::deque<METER> meters;

  void Init(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  void Calc(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
};
