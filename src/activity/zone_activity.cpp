// The activity values of a zone: the 41 that the zone calculation reads, copied from the
// activity object that the zone names or filled from the activity database by its number.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/boc.h"
#include "core/runstop.h"
#include "library/PROJECTLibraryTab.h"
#include "activity/activity_values.h"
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

// The zone values of each activity of the database, worked out (written as text and parsed by
// the zone class's keyword types) once per activity and copied into every zone that names it.
// They hold while the database, its contents and the zone class's definitions are the same
// ones; an activity whose lookups missed anything is worked out for every zone, so that each
// zone's lookups are counted as they always were.
class ZoneValuesOfActivities {
 public:
  // The parsed values of kZoneRows for the activity's table, or nullptr when they cannot be
  // shared.
  const std::vector<KeywordValue>* Find(const PROJECTTables& db, const BOC& store, int zone, const std::string& table) {
    const Objeto* cls = store.ClassByNumber(store.Object(zone).classNumber);
    if (cls == nullptr) return nullptr;
    if (&db != db_ || db.Generation() != generation_ || cls->Layout() != layout_) {
      byTable_.clear();
      db_ = &db;
      generation_ = db.Generation();
      layout_ = cls->Layout();
    }
    auto it = byTable_.find(table);
    if (it != byTable_.end()) return &it->second;
    const long missedBefore = db.MissingLookups();
    std::vector<KeywordValue> values;
    values.reserve(kZoneRows.size());
    for (int row : kZoneRows) {
      const std::string_view K = kActivityRows[static_cast<size_t>(row - 1)].keyword;
      const Propiedad* definition = cls->FindKeyword(K);
      KeywordValue& v = values.emplace_back();
      v.Init(definition != nullptr ? definition->valueType : 0, DatabaseValueText(db, table, row));
    }
    if (db.MissingLookups() != missedBefore) {
      // For this zone only: the next zone works them out (and counts its lookups) again.
      unshared_ = std::move(values);
      return &unshared_;
    }
    return &byTable_.emplace(table, std::move(values)).first->second;
  }

 private:
  const PROJECTTables* db_ = nullptr;
  uint64_t generation_ = 0;
  std::shared_ptr<const KeywordLayout> layout_;
  std::unordered_map<std::string, std::vector<KeywordValue>> byTable_;
  std::vector<KeywordValue> unshared_;
};

ZoneValuesOfActivities& ZoneValuesCache() {
  static ZoneValuesOfActivities cache;
  return cache;
}

// The database's standard values for the zone's activity number; no overrides.
void FillFromDatabase(const PROJECTTables& activityDb, BOC& store, int zone) {
  const std::string table = DatabaseActivityTable(activityDb, store, zone);
  ZoneValuesOfActivities& cache = ZoneValuesCache();
  const std::vector<KeywordValue>* values = cache.Find(activityDb, store, zone, table);
  if (values == nullptr) {
    // A zone of no class of the definitions: each value worked out from the database in turn.
    for (int row : kZoneRows) {
      store.ModKey(zone, kActivityRows[static_cast<size_t>(row - 1)].keyword, DatabaseValueText(activityDb, table, row));
    }
    return;
  }
  for (size_t k = 0; k < kZoneRows.size(); ++k) {
    store.ModKeyParsed(zone, kActivityRows[static_cast<size_t>(kZoneRows[k] - 1)].keyword, (*values)[k]);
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
