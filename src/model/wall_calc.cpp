// The calculation drivers of walls, doors and thermal bridges.
#include "model/wall.h"

// Not built yet: writes nothing.
void WALL::Calc(PROJECTDefaults&, PROJECTTables&, BOC&) {}
void DOOR::Calc(PROJECTDefaults&, PROJECTTables&, BOC&) {}
void TM_BRIDGE::Calc(PROJECTDefaults&, PROJECTTables&, BOC&) {}
