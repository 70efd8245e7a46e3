// Window set-up: transmittances, frame factor and projection ratios by building role.
#include "model/window.h"

// Not built yet: writes nothing.
void WINDOW::Init(PROJECTDefaults&, PROJECTTables&, BOC&) {}
