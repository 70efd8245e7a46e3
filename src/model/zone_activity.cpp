// The activity values of a zone: the 41 that the zone calculation reads, copied from the
// activity object that the zone names or filled from the activity database by its number.
#include <string>

#include "core/boc.h"
#include "core/runstop.h"
#include "library/PROJECTLibraryTab.h"
#include "model/activity_values.h"
#include "model/monthly_values.h"
#include "model/zone.h"

namespace {

// The zone takes the object's values as they stand: single values (code texts included) as the
// object holds their text, lists as their first twelve values.
void CopyFromActivityObject(BOC& store, int zone, int source) {
  store.ModKey(zone, "ACTIVITY", store.Vtext(source, "ACTIVITY"));
  store.ModKey(zone, "ACTIVITY-NAME", store.Vtext(source, "ACTIVITY-NAME"));
  for (int row : kZoneRows) {
    const ActivityRow& r = kActivityRows[static_cast<size_t>(row - 1)];
    if (r.form == ActivityForm::List) {
      WriteMonthly(store, zone, r.keyword, ReadMonthly(store, source, r.keyword));
    } else {
      store.ModKey(zone, r.keyword, store.Vtext(source, r.keyword));
    }
  }
}

// The database's standard values for the zone's activity number; no overrides.
void FillFromDatabase(const PROJECTTables& activityDb, BOC& store, int zone) {
  const std::string table = ActivityTableName(store.Vtext(zone, "ACTIVITY"));
  for (int row : kZoneRows) {
    store.ModKey(zone, kActivityRows[static_cast<size_t>(row - 1)].keyword, DatabaseValueText(activityDb, table, row));
  }
}

}  // namespace

void ZONE::fCHECK_ACTIVITY(const PROJECTDefaults& /*defaults*/, PROJECTTables& /*general*/, PROJECTTables& activityDb,
                           BOC& store) {
  // A zone that names an activity object takes everything from it, whatever its own number.
  if (store.Vref(position, "ACTIVITY-REF") != " ") {
    CopyFromActivityObject(store, position, store.Vrefid(position, "ACTIVITY-REF"));
    return;
  }
  if (store.Vnum(position, "ACTIVITY") == 0) {
    StopRun("\n\nERROR: Neither an Activity ID nor a reference to an ACTIVITY object has been defined in ZONE [" +
            store.Object(position).name + "]\n");
  }
  FillFromDatabase(activityDb, store, position);
}
