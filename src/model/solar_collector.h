// Model record of a transpired solar air collector.
#pragma once

#include "engine/varnobject.h"

struct SOLAR_COLLECTOR : VARNObject {};
