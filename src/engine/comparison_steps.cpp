// The comparison-building steps of a run: the older-method and the current notional building,
// the reference building and their Jersey counterparts.
#include "engine/tolv.h"

// Not built yet: no comparison file is written or loaded and no slot is filled.
void TOLV::fNotional(bool) {}
void TOLV::fNotional_2013() {}
void TOLV::fNotional_JER() {}
void TOLV::fReference(bool) {}
void TOLV::fReference_JER() {}
