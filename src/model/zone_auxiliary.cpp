// Zone auxiliary energy: fans, pumps and other auxiliaries.
#include "model/zone.h"

// Not built yet: writes nothing.
void ZONE::fAUX_ENERGY(PROJECTDefaults&, PROJECTTables&, BOC&) {}
