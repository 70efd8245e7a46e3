// Model record of a general object with the improvement measures read after it.
#pragma once

#include <deque>

#include "model/varnobject.h"
#include "model/improvement_measure.h"

class BOC;
class PROJECTDefaults;
class PROJECTTables;

struct GENERAL : VARNObject {
  std::deque<IMPROVEMENT_MEASURE> improvementMeasures;

  // Validates and completes the building-level inputs once the whole input has been read.
  void Init(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  // The building totals: treated area, demand, delivered and displaced energy, CO2.
  void Calc(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  // "MAIN-FUEL-TYPE" of the building, from its "BUILDING-ENVIRONMENT".
  void fMAIN_FUEL_TYPE(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
};
