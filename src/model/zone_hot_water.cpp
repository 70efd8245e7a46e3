// Zone hot-water demand and distribution loss.
#include "model/zone.h"

// Not built yet: writes nothing.
void ZONE::fQ_DHW(PROJECTDefaults&, PROJECTTables&, BOC&) {}
