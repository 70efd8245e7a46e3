// Model record of a general object with the improvement measures read after it.
#pragma once

#include <deque>

#include "engine/varnobject.h"
#include "model/improvement_measure.h"

struct GENERAL : VARNObject {
  std::deque<IMPROVEMENT_MEASURE> improvementMeasures;
};
