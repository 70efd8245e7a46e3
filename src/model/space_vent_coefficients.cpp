// Ventilation and infiltration heat-transfer coefficients.
#include "model/space.h"

// Not built yet: writes nothing.
void SPACE::fH_VENT_HEAT(PROJECTDefaults&, PROJECTTables&, BOC&) {}
void SPACE::fH_VENT_COOL(PROJECTDefaults&, PROJECTTables&, BOC&) {}
