// Model records of the recommendation-project object that certificate runs add to the store, and
// the benchmark figures of the comparison building that the recommendations scale paybacks by.
#pragma once

#include "model/varnobject.h"

struct REC_PROJECT : VARNObject {};

// The annual figures of the comparison building (its first general object) that the per-system
// and per-generator recommendations read, filled by the recommendation driver on every call:
// cooling kWh, heating kWh times the typical-building factor 2 / "tCurrent_BR_TYP", hot-water kWh
// and auxiliary kWh.
struct DATA_REC {
  double cooling = 0.0;
  double heating = 0.0;
  double hotWater = 0.0;
  double auxiliary = 0.0;
};
