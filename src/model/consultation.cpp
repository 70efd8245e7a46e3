// Fuel factor override of a consultation object.
#include "model/consultation.h"

// Not built yet: the general tables keep their own factors.
void CONSULTATION::Init(PROJECTTables&, BOC&) {}
