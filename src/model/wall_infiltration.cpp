// Wind and stack infiltration of external elements.
#include "model/wall.h"

// Not built yet: writes nothing.
void WALL::fU_INF_WIND(PROJECTDefaults&, PROJECTTables&, BOC&) {}
