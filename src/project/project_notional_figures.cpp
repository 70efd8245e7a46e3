// Figures of the actual building that the notional transform reads.
#include "project/project.h"

// Not built yet: no roof-light, roof-area or heat-pump figures are written.
void PROJECT::fPREP_FOR_NOTIONAL(PROJECTDefaults&, PROJECTTables&) {}
