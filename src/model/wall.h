// Model record of an envelope element (wall, roof or floor) of a zone with what it holds.
#pragma once

#include <deque>

#include "engine/varnobject.h"
#include "model/door.h"
#include "model/smoke_vent.h"
#include "model/tm_bridge.h"
#include "model/window.h"

struct WALL : VARNObject {
  std::deque<WINDOW> windows;
  std::deque<DOOR> doors;
  std::deque<TM_BRIDGE> tmBridges;
  std::deque<SMOKE_VENT> smokeVents;
};
