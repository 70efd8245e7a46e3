// Heat-loss coefficients, thermal capacity and opaque solar gains of walls, doors and thermal bridges.
#include "model/wall.h"

// Not built yet: writes nothing.
void WALL::fH_TR(PROJECTDefaults&, PROJECTTables&, BOC&) {}
void WALL::fCM(PROJECTDefaults&, PROJECTTables&, BOC&) {}
void WALL::fQ_SUN_NT(PROJECTDefaults&, PROJECTTables&, BOC&) {}
void DOOR::fH_TR(PROJECTDefaults&, PROJECTTables&, BOC&) {}
void DOOR::fCM(PROJECTDefaults&, PROJECTTables&, BOC&) {}
void DOOR::fQ_SUN_NT(PROJECTDefaults&, PROJECTTables&, BOC&) {}
void TM_BRIDGE::fH_TR(PROJECTDefaults&, PROJECTTables&, BOC&) {}
