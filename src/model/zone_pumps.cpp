// Zone pump energy.
#include "model/zone.h"

// Not built yet: writes nothing.
void ZONE::fQ_AUX(PROJECTDefaults&, PROJECTTables&, BOC&) {}
