// The potentially-managed building step of a green-deal run.
#include "engine/tolv.h"

// Not built yet: slot 7 stays empty.
void TOLV::fPotentially_Managed() {}
