// Lighting control, display and parasitic factors.
#include "model/zone.h"

// Not built yet: writes nothing.
void ZONE::fLIGHT_FO(PROJECTDefaults&, PROJECTTables&, BOC&) {}
void ZONE::fLIGHT_FOD(PROJECTDefaults&, PROJECTTables&, BOC&) {}
void ZONE::fLIGHT_DISPLAY(PROJECTDefaults&, PROJECTTables&, BOC&) {}
void ZONE::fLIGHT_PARASITIC(PROJECTDefaults&, PROJECTTables&, BOC&) {}
