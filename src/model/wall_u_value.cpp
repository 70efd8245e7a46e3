// U-values of walls, roofs, floors (with the ground-floor method) and doors.
#include "model/wall.h"

// Not built yet: writes nothing.
void WALL::fU_VALUE(PROJECTDefaults&, PROJECTTables&, BOC&) {}
void DOOR::fU_VALUE(PROJECTDefaults&, PROJECTTables&, BOC&) {}
