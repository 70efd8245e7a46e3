// Hot-water generator set-up and calculation.
#include "model/dhw_generator.h"

// Not built yet: the generator keeps its keywords as the input gives them and adds no energy.
void DHW_GENERATOR::Init(PROJECTDefaults&, PROJECTTables&, BOC&) {}
void DHW_GENERATOR::Init_fuel(PROJECTDefaults&, PROJECTTables&, BOC&, PROJECTDefaults&, PROJECTTables&) {}
void DHW_GENERATOR::Calc(PROJECTDefaults&, PROJECTTables&, BOC&, PROJECTTables&) {}
