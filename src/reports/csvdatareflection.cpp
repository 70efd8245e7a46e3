// The CSV data reflection report of a calculated building.
#include "project/project.h"

// Not built yet: no report is written.
void PROJECT::dataref_csv(const std::string&, PROJECTDefaults&, PROJECTTables&) {}
