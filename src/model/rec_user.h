// Model record of a user's own recommendation.
#pragma once

#include "engine/varnobject.h"

struct REC_USER : VARNObject {};
