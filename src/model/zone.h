// Model record of a calculation zone; its envelope elements come from its heat-balance part.
#pragma once

#include "model/space.h"

struct ZONE : SPACE {};
