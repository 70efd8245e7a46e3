// The heat-balance part of a zone: its envelope elements and its fans.
#pragma once

#include <deque>

#include "model/varnobject.h"
#include "model/fan.h"
#include "model/wall.h"

struct SPACE : VARNObject {
  std::deque<WALL> walls;
  std::deque<FAN> fans;
};
