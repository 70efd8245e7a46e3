// Model record of a window of a wall, with its own thermal bridges.
#pragma once

#include <deque>

#include "model/varnobject.h"
#include "model/tm_bridge.h"

class BOC;
class PROJECTDefaults;
class PROJECTTables;

struct WINDOW : VARNObject {
  std::deque<TM_BRIDGE> tmBridges;

  // The window's optical values from its glazing.
  void Init(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
};
