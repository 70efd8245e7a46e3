// The improvement recommendations of a certificate run.
#include "engine/tolv.h"

// Not built yet: no recommendation is derived.
void TOLV::fRecommendations(bool) {}
