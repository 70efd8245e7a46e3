// Model record of a thermal bridge of a wall, window or door.
#pragma once

#include "engine/varnobject.h"

struct TM_BRIDGE : VARNObject {};
