// Zone CO2 shares for the improvement factor and the renewable benchmark.
#include "model/zone.h"

// Not built yet: writes nothing.
void ZONE::fIFRBCO2(PROJECTDefaults&, PROJECTTables&, BOC&) {}
