// HVAC energy by fuel and CO2.
#include "model/hvac.h"

// Not built yet: writes nothing.
void HVAC::fFUEL_TYPE(PROJECTDefaults&, PROJECTTables&, BOC&) {}
