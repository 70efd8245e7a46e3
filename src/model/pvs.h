// Model record of a photovoltaic array.
#pragma once

#include "model/varnobject.h"

class BOC;
class PROJECTDefaults;
class PROJECTTables;

struct PVS : VARNObject {
  // The electricity the array displaces, by month.
  void Calc(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
};
