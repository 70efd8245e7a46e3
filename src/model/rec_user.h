// Model record of a user's own recommendation.
#pragma once

#include "model/varnobject.h"

class BOC;
class PROJECTTables;

struct REC_USER : VARNObject {
  // Turns the recommendation into a recommendation list under its code keyword on the object it
  // concerns (the recommendation-project object at `recProjectPos` for the whole building), before
  // any recommendation is calculated; a "USER" code writes nothing (defined in scenarios/).
  void CheckQUN(const PROJECTDefaults& defaults, const PROJECTTables& tables, BOC& store, int recProjectPos);
};
