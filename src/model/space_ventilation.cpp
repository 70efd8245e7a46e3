// Zone ventilation set-up and monthly outdoor-air flows.
#include "model/space.h"

// Not built yet: writes nothing.
void SPACE::fVENT_ZONE_HVAC(PROJECTDefaults&, PROJECTTables&, BOC&) {}
void SPACE::fU_V_M(PROJECTDefaults&, PROJECTTables&, BOC&) {}
