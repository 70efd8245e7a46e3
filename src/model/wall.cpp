// Envelope element set-up and net area.
#include "model/wall.h"

// Not built yet: orientation and pitch stay as the input gives them and no "NET-AREA" is
// written.
void WALL::Init(PROJECTDefaults&, PROJECTTables&, BOC&) {}
void WALL::fNET_AREA(PROJECTDefaults&, PROJECTTables&, BOC&) {}
