// The building-data audit blocks that end every sibling-tool input file.
#include "project/project.h"

// Not built yet: no block.
std::string PROJECT::fTOOLAUDIT_S63(PROJECTDefaults&, PROJECTTables&, BOC&, std::string) { return {}; }
