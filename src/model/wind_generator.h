// Model record of a wind generator.
#pragma once

#include "model/varnobject.h"

class BOC;
class PROJECTDefaults;
class PROJECTTables;

struct WIND_GENERATOR : VARNObject {
  // The electricity the generator displaces, by month.
  void Calc(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
};
