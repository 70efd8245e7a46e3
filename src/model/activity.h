// Model record of an activity (space-use) object; its activity values live in the store.
#pragma once

#include "model/varnobject.h"

class BOC;
class PROJECTDefaults;
class PROJECTTables;

struct ACTIVITY : VARNObject {
  // Sets up the object: its activity values from the activity database and, when the governing
  // compliance object asks for a green-deal assessment, the user's overrides on top of them.
  // Runs as the building is loaded and again on every re-run of the actual building.
  void Init(const PROJECTDefaults& defaults, PROJECTTables& general, PROJECTTables& activityDb, BOC& store);

  // Writes the 56 activity values of the object from the activity database (in development
  // mode: completes or checks the values that the input gives itself).
  void fGET_ACTIVITY_VALUES(const PROJECTDefaults& defaults, PROJECTTables& general, PROJECTTables& activityDb,
                            BOC& store);

  // Applies the user's green-deal overrides (lighting, density, equipment, set points, fresh
  // air, hot water, lighting times, occupancy schedule, monthly gains) to the activity values.
  void fMODIFY_ACTIVITY_VALUES(const PROJECTDefaults& defaults, PROJECTTables& general, BOC& store);

  // Development mode only: set once the overrides have been applied to this object. There the
  // set-up keeps the values the store already holds instead of restoring the database values,
  // so applying the overrides again on a re-run would compound their rescalings.
  bool overridesApplied = false;
};
