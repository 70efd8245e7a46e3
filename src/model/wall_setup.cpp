// Wall set-up: orientation and pitch, the element height and its net area.
#include "model/wall.h"

// Not built yet: writes nothing.
void WALL::Init(PROJECTDefaults&, PROJECTTables&, BOC&) {}
void WALL::fNET_AREA(PROJECTDefaults&, PROJECTTables&, BOC&) {}
void WALL::fGEOMETRY(PROJECTDefaults&, PROJECTTables&, BOC&) {}
