// The plain-text result files of a calculated building.
#include "model/project.h"

// Not built yet: no result file is written (an empty one would pass for a result).
void PROJECT::Results1(const std::string&, PROJECTDefaults&, PROJECTTables&) {}
void PROJECT::Results_dhw(const std::string&, PROJECTDefaults&, PROJECTTables&) {}
void PROJECT::Results_ovh(const std::string&, PROJECTDefaults&, PROJECTTables&) {}
