// Model record of a calculation zone; its envelope elements come from its heat-balance part.
#pragma once

#include "model/space.h"

class BOC;
class PROJECTDefaults;
class PROJECTTables;

struct ZONE : SPACE {
  // Sets up the zone from its current keyword values before it joins its HVAC system.
  void Init(PROJECTDefaults& defaults, PROJECTTables& tables, PROJECTTables& activityDb, BOC& store);

  // Writes the zone's 41 activity values: copied from the activity object that "ACTIVITY-REF"
  // names, else filled from the activity database by the zone's "ACTIVITY" number. A zone with
  // neither stops the run.
  void fCHECK_ACTIVITY(const PROJECTDefaults& defaults, PROJECTTables& general, PROJECTTables& activityDb,
                       BOC& store);
};
