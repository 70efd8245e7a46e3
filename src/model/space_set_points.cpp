// Heating set points and the stratification rise.
#include "model/space.h"

// Not built yet: writes nothing.
void SPACE::fHEAT_QUASI_CONTINUOUS(PROJECTDefaults&, PROJECTTables&, BOC&) {}
