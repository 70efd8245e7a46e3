// Combined heat and power generator set-up and calculation.
#include "model/cchp_generator.h"

// Not built yet: no monthly lists are zeroed, no "CHP-POS" is recorded and no fuel or
// displaced electricity is calculated.
void CHP_GENERATOR::Init(BOC&) {}
void CHP_GENERATOR::Calc(PROJECTDefaults&, PROJECTTables&, BOC&, PROJECTTables&) {}
