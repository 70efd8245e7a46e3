// Zone delivered heating and cooling energy.
#include "model/zone.h"

// Not built yet: writes nothing.
void ZONE::fQ_PRIM_HEAT(PROJECTDefaults&, PROJECTTables&, BOC&) {}
void ZONE::fQ_PRIM_COOL(PROJECTDefaults&, PROJECTTables&, BOC&) {}
