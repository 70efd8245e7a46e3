// Model record of a glazing object.
#pragma once

#include "engine/varnobject.h"

struct GLASS : VARNObject {};
