// Zone thermal bridges of actual and comparison zones, and the zone transmission coefficient.
#include "model/space.h"

// Not built yet: writes nothing.
void SPACE::fH_TR_TM_2013(PROJECTDefaults&, PROJECTTables&, BOC&) {}
void SPACE::fH_TR_TM_NOT(PROJECTDefaults&, PROJECTTables&, BOC&) {}
void SPACE::fH_TR_TM_NOT_S6(PROJECTDefaults&, PROJECTTables&, BOC&) {}
void SPACE::fH_TR(PROJECTDefaults&, PROJECTTables&, BOC&) {}
