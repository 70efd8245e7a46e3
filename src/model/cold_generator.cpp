// A cooling generator contributes nothing of its own to the building calculation.
#include "model/cold_generator.h"

void COLD_GENERATOR::Calc(PROJECTDefaults&, PROJECTTables&, BOC&) {}
