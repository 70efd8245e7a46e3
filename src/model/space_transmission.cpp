// Monthly transmission losses.
#include "model/space.h"

// Not built yet: writes nothing.
void SPACE::fQ_TR_HEAT(PROJECTDefaults&, PROJECTTables&, BOC&) {}
void SPACE::fQ_TR_COOL(PROJECTDefaults&, PROJECTTables&, BOC&) {}
