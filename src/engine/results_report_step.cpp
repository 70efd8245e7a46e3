// The PDF results report of the actual building.
#include "engine/tolv.h"

// Not built yet: no report is written.
void TOLV::fTOLVReport(bool) {}
