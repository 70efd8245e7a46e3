// Photovoltaic array calculation.
#include "model/pvs.h"

// Not built yet: the array displaces nothing.
void PVS::Calc(PROJECTDefaults&, PROJECTTables&, BOC&) {}
