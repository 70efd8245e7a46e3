// Model record of a cooling generator; no input class makes one yet.
#pragma once

#include "model/varnobject.h"

class BOC;
class PROJECTDefaults;
class PROJECTTables;

struct COLD_GENERATOR : VARNObject {
  void Calc(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
};
