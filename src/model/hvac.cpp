// HVAC system set-up and calculation.
#include "model/hvac.h"

// Not built yet: the system keeps its keywords as the input gives them, serves no fuel note
// and adds no energy, and its zones are not calculated.
void HVAC::Init(PROJECTDefaults&, PROJECTTables&, BOC&, PROJECTDefaults&, PROJECTTables&) {}
void HVAC::Init_fuel(PROJECTDefaults&, PROJECTTables&, BOC&, PROJECTDefaults&, PROJECTTables&) {}
void HVAC::Calc(PROJECTDefaults&, PROJECTTables&, BOC&, PROJECTTables&) {}
