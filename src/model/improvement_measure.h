// Model record of an improvement measure of a general object.
#pragma once

#include "model/varnobject.h"

struct IMPROVEMENT_MEASURE : VARNObject {};
