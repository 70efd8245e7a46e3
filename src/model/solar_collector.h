// Model record of a transpired solar air collector.
#pragma once

#include "model/varnobject.h"

class BOC;
class PROJECTDefaults;
class PROJECTTables;

struct SOLAR_COLLECTOR : VARNObject {
  // The collector's heat gains "Q-TOT" and "Q-TOT-DIRECT" that the zone heat balance reads.
  void Calc(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
};
