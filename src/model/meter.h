// Model record of a meter of a metered-data object. Meters record the building's metered
// energy for the green-deal report, which copies them; nothing is calculated from them.
#pragma once

#include "model/varnobject.h"

class BOC;
class PROJECTDefaults;
class PROJECTTables;

struct METER : VARNObject {
  void Calc(PROJECTDefaults&, PROJECTTables&, BOC&) {}
  void TEST() const { VARNObject::TEST(); }
};
