// Model record of the recommendation-project object that certificate runs add to the store.
#pragma once

#include "model/varnobject.h"

struct REC_PROJECT : VARNObject {};
