// Window U-value, heat-loss coefficient, shading factor and solar gain, and its calculation driver.
#include "model/window.h"

// Not built yet: writes nothing.
void WINDOW::fU_VALUE(PROJECTDefaults&, PROJECTTables&, BOC&) {}
void WINDOW::fH_TR(PROJECTDefaults&, PROJECTTables&, BOC&) {}
void WINDOW::fF_SUN(PROJECTDefaults&, PROJECTTables&, BOC&) {}
void WINDOW::fQ_SUN_T(PROJECTDefaults&, PROJECTTables&, BOC&) {}
void WINDOW::Calc(PROJECTDefaults&, PROJECTTables&, BOC&) {}
