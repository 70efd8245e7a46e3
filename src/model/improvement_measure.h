// Model record of an improvement measure of a general object.
#pragma once

#include "engine/varnobject.h"

struct IMPROVEMENT_MEASURE : VARNObject {};
