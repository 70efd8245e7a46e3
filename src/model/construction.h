// Model record of a construction object.
#pragma once

#include "engine/varnobject.h"

struct CONSTRUCTION : VARNObject {};
