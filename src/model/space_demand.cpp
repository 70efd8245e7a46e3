// Room heating and cooling demand.
#include "model/space.h"

// Not built yet: writes nothing.
void SPACE::fQ_DEM_HEAT_ROOM(PROJECTDefaults&, PROJECTTables&, BOC&) {}
void SPACE::fQ_DEM_COOL_ROOM(PROJECTDefaults&, PROJECTTables&, BOC&) {}
