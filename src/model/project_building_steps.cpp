// Building-level steps of the calculation that work on the whole project: the solar
// collector links, the energy by fuel, the building environment and the solar-gain check.
#include "model/project.h"

// Not built yet: no collector links, per-fuel totals, building environment or solar-gain
// results are written.
void PROJECT::fSC_WALL_connection(PROJECTDefaults&, PROJECTTables&) {}
void PROJECT::fSC_ZONE_connection(PROJECTDefaults&, PROJECTTables&) {}
void PROJECT::fENERGY_FUEL_TYPE(PROJECTDefaults&, PROJECTTables&) {}
void PROJECT::fBUILDING_ENVIRONMENT(PROJECTDefaults&, PROJECTTables&) {}
void PROJECT::fSolarGainCheck(PROJECTDefaults&, PROJECTTables&, PROJECTTables&) {}
