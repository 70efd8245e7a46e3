// Wind generator calculation.
#include "model/wind_generator.h"

// Not built yet: the generator displaces nothing.
void WIND_GENERATOR::Calc(PROJECTDefaults&, PROJECTTables&, BOC&) {}
