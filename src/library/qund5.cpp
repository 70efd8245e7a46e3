// Placeholder until the integrity services are built: no file passes the check.
#include "library/qund5.h"

bool QUND5::flibcheck(const char*) { return false; }
