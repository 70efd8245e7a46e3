// Metering objects hold readings for the reports: nothing to set up or calculate.
#include "model/metered_data.h"

void METERED_DATA::Init(PROJECTDefaults&, PROJECTTables&, BOC&) {}
void METERED_DATA::Calc(PROJECTDefaults&, PROJECTTables&, BOC&) {}
