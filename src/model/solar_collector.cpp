// Transpired solar air collector calculation.
#include "model/solar_collector.h"

// Not built yet: the collector writes no heat gains.
void SOLAR_COLLECTOR::Calc(PROJECTDefaults&, PROJECTTables&, BOC&) {}
