// Model record of a smoke vent of a wall; no input class makes one yet.
#pragma once

#include "model/varnobject.h"

struct SMOKE_VENT : VARNObject {};
