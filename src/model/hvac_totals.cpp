// HVAC end-use totals of the zones served.
#include "model/hvac.h"

// Not built yet: writes nothing.
void HVAC::fQ_PRIM_HEAT(PROJECTDefaults&, PROJECTTables&, BOC&) {}
void HVAC::fQ_PRIM_COOL(PROJECTDefaults&, PROJECTTables&, BOC&) {}
void HVAC::fQ_AUX(PROJECTDefaults&, PROJECTTables&, BOC&) {}
void HVAC::fQ_PRIM_EQUP(PROJECTDefaults&, PROJECTTables&, BOC&) {}
void HVAC::fQ_PRIM_LI(PROJECTDefaults&, PROJECTTables&, BOC&) {}
