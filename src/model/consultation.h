// Model record of a consultation object: its fuel factors override the general tables as the
// building is loaded; the record itself is not kept.
#pragma once

#include "model/varnobject.h"

class BOC;
class PROJECTDefaults;
class PROJECTTables;

struct CONSULTATION : VARNObject {
  void Init(PROJECTTables& tables, BOC& store);
};
