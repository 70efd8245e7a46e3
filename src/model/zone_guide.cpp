// Services compliance-guide values of a zone.
#include "model/zone.h"

// Not built yet: writes nothing.
void ZONE::fCOMP_GUIDE_NO(PROJECTDefaults&, PROJECTTables&, BOC&, PROJECTTables&) {}
