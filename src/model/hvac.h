// Model record of an HVAC system with the zones it serves.
#pragma once

#include <deque>

#include "engine/varnobject.h"
#include "model/zone.h"

struct HVAC : VARNObject {
  std::deque<ZONE> zones;
};
