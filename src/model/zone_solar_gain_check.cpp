// The zone solar-gain check.
#include "model/zone.h"

// Not built yet: writes nothing.
void ZONE::fSolarGainCheck(PROJECTDefaults&, PROJECTTables&, BOC&) {}
