// Model record of a fan of a zone; no input class makes one yet.
#pragma once

#include "engine/varnobject.h"

struct FAN : VARNObject {};
