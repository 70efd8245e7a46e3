// The green-deal management scenario: potential scores and the degradation that the
// management answers give, applied to a loaded building before it is calculated.
#include "project/project.h"

// Not built yet: the building is calculated as its input gives it.
void PROJECT::fSET_POTENTIAL_SCORES(PROJECTDefaults&, PROJECTTables&) {}
void PROJECT::fCALC_DEGRADATION(PROJECTDefaults&, PROJECTTables&) {}
void PROJECT::fAPPLY_DEGRADATION(PROJECTDefaults&, PROJECTTables&) {}
