// Monthly ventilation and infiltration losses, with night cooling.
#include "model/space.h"

// Not built yet: writes nothing.
void SPACE::fQ_VENT_HEAT(PROJECTDefaults&, PROJECTTables&, BOC&) {}
void SPACE::fQ_VENT_COOL(PROJECTDefaults&, PROJECTTables&, BOC&) {}
