// Model record of a window of a wall, with its own thermal bridges.
#pragma once

#include <deque>

#include "engine/varnobject.h"
#include "model/tm_bridge.h"

struct WINDOW : VARNObject {
  std::deque<TM_BRIDGE> tmBridges;
};
