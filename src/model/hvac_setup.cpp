// HVAC system set-up: checks and repairs of the system keywords, bivalent lists, gas availability.
#include "model/hvac.h"

// Not built yet: writes nothing.
void HVAC::Init(PROJECTDefaults&, PROJECTTables&, BOC&, PROJECTDefaults&, PROJECTTables&) {}
void HVAC::Init_fuel(PROJECTDefaults&, PROJECTTables&, BOC&, PROJECTDefaults&, PROJECTTables&) {}
