// Model record of a fan of a zone; no input class makes one yet.
#pragma once

#include "model/varnobject.h"

struct FAN : VARNObject {};
