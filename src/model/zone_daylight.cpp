// Daylit area and daylight factors of a zone.
#include "model/zone.h"

// Not built yet: writes nothing.
void ZONE::fLIGHT_DF(PROJECTDefaults&, PROJECTTables&, BOC&) {}
