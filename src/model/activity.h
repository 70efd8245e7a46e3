// Model record of an activity (space-use) object; its activity values live in the store.
#pragma once

#include "engine/varnobject.h"

struct ACTIVITY : VARNObject {};
