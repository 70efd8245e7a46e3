// Zone solar gains and the heat of transpired solar collectors.
#include "model/space.h"

// Not built yet: writes nothing.
void SPACE::fQ_SUN(PROJECTDefaults&, PROJECTTables&, BOC&) {}
void SPACE::fQ_SC(PROJECTDefaults&, PROJECTTables&, BOC&) {}
