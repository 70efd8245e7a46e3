// Model record of a wind generator.
#pragma once

#include "engine/varnobject.h"

struct WIND_GENERATOR : VARNObject {};
