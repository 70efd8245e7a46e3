// Model record of a shower object.
#pragma once

#include "engine/varnobject.h"

struct SHOWER : VARNObject {};
