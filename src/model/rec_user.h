// Model record of a user's own recommendation.
#pragma once

#include "model/varnobject.h"

struct REC_USER : VARNObject {};
