// The current-method notional building step of a run.
#include "engine/tolv.h"

// Not built yet: no notional building is made and the actual building is not checked.
void TOLV::fNotional_2013() {}
