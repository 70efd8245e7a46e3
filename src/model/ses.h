// Model record of a solar water-heating system of a hot-water generator.
#pragma once

#include "model/varnobject.h"

struct SES : VARNObject {};
