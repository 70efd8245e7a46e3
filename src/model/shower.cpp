// A shower type is data that its hot-water generators read: it has nothing to set up or calculate.
#include "model/shower.h"

void SHOWER::Init(PROJECTDefaults&, PROJECTTables&, BOC&) {}
void SHOWER::Calc(PROJECTDefaults&, PROJECTTables&, BOC&) {}
