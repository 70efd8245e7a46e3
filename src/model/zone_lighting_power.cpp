// Installed lighting power under the three rule sets.
#include "model/zone.h"

// Not built yet: writes nothing.
void ZONE::fLIGHT_PW(PROJECTDefaults&, PROJECTTables&, BOC&) {}
void ZONE::fLIGHT_PW2021(PROJECTDefaults&, PROJECTTables&, BOC&) {}
void ZONE::fLIGHT_PW_GD(PROJECTDefaults&, PROJECTTables&, BOC&) {}
