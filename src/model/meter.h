// Model record of a meter of a metered-data object.
#pragma once

#include "model/varnobject.h"

struct METER : VARNObject {};
