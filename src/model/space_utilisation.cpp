// Gain utilisation and losses during cooling.
#include "model/space.h"

// Not built yet: writes nothing.
void SPACE::fR_B_HEAT(PROJECTDefaults&, PROJECTTables&, BOC&) {}
void SPACE::fR_B_COOL(PROJECTDefaults&, PROJECTTables&, BOC&) {}
void SPACE::fQ_LOSS_COOL(PROJECTDefaults&, PROJECTTables&, BOC&) {}
