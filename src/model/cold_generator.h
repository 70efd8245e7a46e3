// Model record of a cooling generator; no input class makes one yet.
#pragma once

#include "engine/varnobject.h"

struct COLD_GENERATOR : VARNObject {};
