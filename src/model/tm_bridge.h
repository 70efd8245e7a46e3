// Model record of a thermal bridge of a wall, window or door.
#pragma once

#include "model/varnobject.h"

struct TM_BRIDGE : VARNObject {
  int mark = 0;  // set to 0 when the record is made; no step reads it
};
