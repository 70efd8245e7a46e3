// Model record of a combined heat and power generator.
#pragma once

#include "engine/varnobject.h"

struct CHP_GENERATOR : VARNObject {};
