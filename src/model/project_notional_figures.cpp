// Figures of the actual building that the notional transform reads.
#include "model/project.h"

// Not built yet: no roof-light, roof-area or heat-pump figures are written.
void PROJECT::fPREP_FOR_NOTIONAL(PROJECTDefaults&, PROJECTTables&) {}
