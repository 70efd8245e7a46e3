// Model record of a door of a wall, with its own thermal bridges.
#pragma once

#include <deque>

#include "model/varnobject.h"
#include "model/tm_bridge.h"

struct DOOR : VARNObject {
  std::deque<TM_BRIDGE> tmBridges;
};
