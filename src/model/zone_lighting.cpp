// Lighting energy over an hourly representative day of each month.
#include "model/zone.h"

// Not built yet: writes nothing.
void ZONE::fLIGHT_ENERGY(PROJECTDefaults&, PROJECTTables&, BOC&) {}
void ZONE::fLIGHT_WHJ(PROJECTDefaults&, PROJECTTables&, BOC&) {}
