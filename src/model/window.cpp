// Window set-up.
#include "model/window.h"

// Not built yet: the window's optical values stay as the input gives them.
void WINDOW::Init(PROJECTDefaults&, PROJECTTables&, BOC&) {}
