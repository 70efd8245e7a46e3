// Zone thermal capacity and time constants.
#include "model/space.h"

// Not built yet: writes nothing.
void SPACE::fCM(PROJECTDefaults&, PROJECTTables&, BOC&) {}
void SPACE::fTAU_HEAT(PROJECTDefaults&, PROJECTTables&, BOC&) {}
void SPACE::fTAU_COOL(PROJECTDefaults&, PROJECTTables&, BOC&) {}
