// Model record of a shower type served by hot-water generators; its keywords are data.
#pragma once

#include "model/varnobject.h"

class BOC;
class PROJECTDefaults;
class PROJECTTables;

struct SHOWER : VARNObject {
  void Init(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
};
