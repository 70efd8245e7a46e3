// Model record of a glazing object: data that windows read.
#pragma once

#include "model/varnobject.h"

class BOC;
class PROJECTDefaults;
class PROJECTTables;

struct GLASS : VARNObject {
  void Calc(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
};
