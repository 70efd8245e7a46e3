// Model record of a hot-water generator with its solar water-heating systems.
#pragma once

#include <deque>

#include "engine/varnobject.h"
#include "model/ses.h"

struct DHW_GENERATOR : VARNObject {
  std::deque<SES> solarSystems;
};
