// Intermittent operation of heating and cooling.
#include "model/space.h"

// Not built yet: writes nothing.
void SPACE::fHEAT_INTERMITTANCE(PROJECTDefaults&, PROJECTTables&, BOC&) {}
void SPACE::fCOOL_INTERMITTANCE(PROJECTDefaults&, PROJECTTables&, BOC&) {}
