// Zone set-up.
#include "model/zone.h"

void ZONE::Init(PROJECTDefaults& defaults, PROJECTTables& tables, PROJECTTables& activityDb, BOC& store) {
  // The rest of the zone set-up (heat-recovery and ventilation types, schedules, the zone's
  // hot-water generator, outdoor air, service strategy) is not built yet; the activity values
  // that every later zone step reads are.
  fCHECK_ACTIVITY(defaults, tables, activityDb, store);
}
