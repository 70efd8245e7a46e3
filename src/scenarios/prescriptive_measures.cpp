// The Section 63 prescriptive scenario: the chosen measures, applied to the actual building by
// the re-run of a later stage before it is calculated again.
#include "project/project.h"

// Not built yet: the building is calculated as its keywords stand.
void PROJECT::fAPPLY_PRESCRIPTIVE(PROJECTDefaults&, PROJECTTables&) {}
