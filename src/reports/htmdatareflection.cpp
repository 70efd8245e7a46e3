// The HTML data reflection report of a calculated building.
#include "model/project.h"

// Not built yet: no report is written.
void PROJECT::dataref_htm(const std::string&, PROJECTDefaults&, PROJECTTables&) {}
