// Zone energy by fuel and its CO2.
#include "model/zone.h"

// Not built yet: writes nothing.
void ZONE::fFUEL_TYPE_CO2(PROJECTDefaults&, PROJECTTables&, BOC&) {}
