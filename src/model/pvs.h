// Model record of a photovoltaic array.
#pragma once

#include "engine/varnobject.h"

struct PVS : VARNObject {};
