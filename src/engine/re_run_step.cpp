// The re-run of the actual building: set up and calculated again from its current keyword
// values, without loading it a second time.
#include "engine/tolv.h"

// Not built yet: slot 0 stays as the actual-building step left it.
void TOLV::fActual_Re_Run() {}
