// Model record of a consultation object; it is set up on loading and not kept.
#pragma once

#include "engine/varnobject.h"

struct CONSULTATION : VARNObject {};
