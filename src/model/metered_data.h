// Model record of a metered-data object with its meters.
#pragma once

#include <deque>

#include "engine/varnobject.h"
#include "model/meter.h"

struct METERED_DATA : VARNObject {
  std::deque<METER> meters;
};
