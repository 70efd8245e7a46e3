// Building-level set-up and totals of the general object.
#include "model/general.h"

// Not built yet: the general object keeps its inputs as given, and no totals or main fuel
// are written.
void GENERAL::Init(PROJECTDefaults&, PROJECTTables&, BOC&) {}
void GENERAL::Calc(PROJECTDefaults&, PROJECTTables&, BOC&) {}
void GENERAL::fMAIN_FUEL_TYPE(PROJECTDefaults&, PROJECTTables&, BOC&) {}
