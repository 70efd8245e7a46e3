// Internal gains and gain totals.
#include "model/space.h"

// Not built yet: writes nothing.
void SPACE::fQ_I(PROJECTDefaults&, PROJECTTables&, BOC&) {}
void SPACE::fQ_GAIN_HEAT(PROJECTDefaults&, PROJECTTables&, BOC&) {}
void SPACE::fQ_GAIN_COOL(PROJECTDefaults&, PROJECTTables&, BOC&) {}
