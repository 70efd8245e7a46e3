// Services compliance-guide values of an HVAC system.
#include "model/hvac.h"

// Not built yet: writes nothing.
void HVAC::fCOMP_GUIDE_NO(PROJECTDefaults&, PROJECTTables&, BOC&, PROJECTTables&) {}
