// Model record of a compliance object; it keeps its own copy of the sibling tools' key tables.
#pragma once

#include "engine/varnobject.h"
#include "library/qunkeys.h"

struct COMPLIANCE : VARNObject {
  QUNKEYS keys;
};
