// The PDF data reflection report of the actual building.
#include "project/project.h"

// Not built yet: no report is written.
void PROJECT::PDF_DataReflection(const std::string&, PROJECTDefaults&, PROJECTTables&) {}
