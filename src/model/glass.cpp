// A glazing type is data that windows read: its calculation step has no effect.
#include "model/glass.h"

void GLASS::Calc(PROJECTDefaults&, PROJECTTables&, BOC&) {}
