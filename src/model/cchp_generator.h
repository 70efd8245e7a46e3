// Model record of a combined heat and power generator.
#pragma once

#include "model/varnobject.h"

class BOC;
class PROJECTDefaults;
class PROJECTTables;

struct CHP_GENERATOR : VARNObject {
  // Zeroes the monthly heat lists that zones and hot-water generators add into, and records
  // the generator's position on the general object.
  void Init(BOC& store);
  // Fuel, CO2 and displaced electricity from the heat it supplied.
  void Calc(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store, PROJECTTables& hvgTables);
};
