// Equipment and lighting energy of a zone for its system totals.
#include "model/zone.h"

// Not built yet: writes nothing.
void ZONE::fQ_PRIM_EQUP(PROJECTDefaults&, PROJECTTables&, BOC&) {}
void ZONE::fQ_PRIM_LI(PROJECTDefaults&, PROJECTTables&, BOC&) {}
