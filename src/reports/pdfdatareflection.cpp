// The PDF data reflection report of the actual building.
#include "model/project.h"

// Not built yet: no report is written.
void PROJECT::PDF_DataReflection(const std::string&, PROJECTDefaults&, PROJECTTables&) {}
