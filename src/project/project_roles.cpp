// The role keywords that make a loaded building an actual, notional, reference or
// potentially-managed building.
#include "project/project.h"

void PROJECT::SetCoolSetPointMode(std::string mode) { inputStore.ModKey(generalPos, "COOL-SET-POINT-MODE", mode); }
