// Model record of a meter of a metered-data object.
#pragma once

#include "engine/varnobject.h"

struct METER : VARNObject {};
