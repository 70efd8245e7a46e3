// A construction is data that walls and doors read: its calculation step has no effect.
#include "model/construction.h"

void CONSTRUCTION::Calc(PROJECTDefaults&, PROJECTTables&, BOC&) {}
