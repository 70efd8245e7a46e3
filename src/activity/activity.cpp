// Set-up of an activity object: its 56 activity values from the activity database, or in
// development mode the input's own values completed from it, then the green-deal overrides.
#include "model/activity.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "activity/activity_values.h"
#include "core/boc.h"
#include "core/runstop.h"
#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "library/librarycommon.h"
#include "model/codes.h"

namespace {


// The library switch that lets the input supply its own activity values: 1 after truncation.
bool DevelopmentMode(const PROJECTDefaults& defaults) {
  return TruncateToInt(defaults.Value("dDevelopment_Mode")) == 1;
}

// A keyword that the input left out and whose definition gives no default holds one blank.
bool Blank(const BOC& store, int i, KeyName K) { return store.Value(i, K).Text() == " "; }

// Rows of "CONF" in the order in which an activity object that names no database entry must
// give its values: the gains and set points first, then the lighting level and power, then the
// rest in row order.
constexpr std::array<int, kActivityRowCount> kCheckOrder = {
    3,  4,  5,  6,  7,  9,  11, 10, 15, 16, 8,  12, 13, 14, 19, 20, 17, 18, 1,
    2,  21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38,
    39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56};

// Development mode. An object that names a database entry keeps every value its input gives
// and takes the database value of each blank one; an object whose "ACTIVITY" is 0 must give all
// 56 itself, and the first one missing stops the run.
void CompleteOrCheck(const PROJECTTables& activityDb, BOC& store, int p) {
  if (store.Vnum(p, "ACTIVITY") != 0) {
    // The number must name a database entry once a value is to come from it.
    std::string table;
    for (int row = 1; row <= kActivityRowCount; ++row) {
      const std::string_view K = kActivityRows[static_cast<size_t>(row - 1)].keyword;
      if (!Blank(store, p, K)) continue;
      if (table.empty()) table = DatabaseActivityTable(activityDb, store, p);
      store.ModKey(p, K, DatabaseValueText(activityDb, table, row));
    }
    return;
  }
  for (int row : kCheckOrder) {
    const std::string_view K = kActivityRows[static_cast<size_t>(row - 1)].keyword;
    if (Blank(store, p, K)) {
      StopRun("\n\nERROR: Keyword " + std::string(K) + " has not been defined in ACTIVITY [" + store.Object(p).name +
              "]\n");
    }
  }
}

// The names of the 56 rows, kept for the whole run.
const std::vector<KeyName>& RowNames() {
  static const std::vector<KeyName> names = [] {
    std::vector<KeyName> n;
    for (const ActivityRow& r : kActivityRows) n.push_back(KeyName::OfKeptText(r.keyword));
    return n;
  }();
  return names;
}

// The database values of each activity as an activity object takes them: for the first object
// of an activity each value is worked out, parsed by the activity class's keyword type and
// written before the next is worked out, as the fill has always gone; those values are then
// prepared for the class and written into every other object of the activity (the comparison
// buildings' copies of it). They hold while the database, its contents and the class's
// definitions are the same ones; an activity whose lookups missed anything is worked out for
// every object, so that each object's lookups are counted as they always were.
class ActivityObjectFills {
 public:
  void Fill(const PROJECTTables& db, BOC& store, int position, const std::string& table) {
    const std::vector<KeyName>& names = RowNames();
    const int classNumber = store.Object(position).classNumber;
    const Objeto* cls = store.ClassByNumber(classNumber);
    if (cls == nullptr) {
      // An object of no class of the definitions: written the general way, which stops.
      for (int row = 1; row <= kActivityRowCount; ++row) {
        store.ModKey(position, names[static_cast<size_t>(row - 1)], DatabaseValueText(db, table, row));
      }
      return;
    }
    if (&db != db_ || db.Generation() != generation_ || cls->Layout() != layout_) {
      byTable_.clear();
      db_ = &db;
      generation_ = db.Generation();
      layout_ = cls->Layout();
    }
    if (auto it = byTable_.find(table); it != byTable_.end()) return store.ModKeysPrepared(position, it->second);

    const long missedBefore = db.MissingLookups();
    std::vector<KeywordValue> values;
    values.reserve(names.size());
    for (int row = 1; row <= kActivityRowCount; ++row) {
      const KeyName K = names[static_cast<size_t>(row - 1)];
      const Propiedad* definition = cls->FindKeyword(K);
      KeywordValue& v = values.emplace_back();
      v.Init(definition != nullptr ? definition->valueType : 0, DatabaseValueText(db, table, row));
      store.ModKeyPrepared(position, K, v);
    }
    if (db.MissingLookups() != missedBefore) return;
    byTable_.emplace(table, store.PrepareValues(classNumber, names, std::move(values)));
  }

 private:
  const PROJECTTables* db_ = nullptr;
  uint64_t generation_ = 0;
  std::shared_ptr<const KeywordLayout> layout_;
  std::unordered_map<std::string, PreparedValues> byTable_;
};

ActivityObjectFills& FillsCache() {
  static ActivityObjectFills cache;
  return cache;
}

}  // namespace

void ACTIVITY::fGET_ACTIVITY_VALUES(const PROJECTDefaults& defaults, PROJECTTables& /*general*/,
                                    PROJECTTables& activityDb, BOC& store) {
  if (DevelopmentMode(defaults)) {
    CompleteOrCheck(activityDb, store, position);
    return;
  }
  // Every value is overwritten from the database, whatever the input gave.
  const std::string table = DatabaseActivityTable(activityDb, store, position);
  FillsCache().Fill(activityDb, store, position, table);
}

void ACTIVITY::Init(const PROJECTDefaults& defaults, PROJECTTables& general, PROJECTTables& activityDb, BOC& store) {
  fGET_ACTIVITY_VALUES(defaults, general, activityDb, store);

  // An activity object read before any compliance object has no assessment to follow: it
  // keeps its standard values.
  if (compliancePosition < 0) return;
  if (store.Vcodid(compliancePosition, "GD-TYPE") != codes::kGreenDeal) return;

  // Outside development mode the fill above has just restored the database values, so the
  // overrides apply afresh to them on every set-up. In development mode the store keeps what
  // the last set-up left, overrides included: they are applied once per object.
  if (DevelopmentMode(defaults)) {
    if (overridesApplied) return;
    overridesApplied = true;
  }
  fMODIFY_ACTIVITY_VALUES(defaults, general, store);
}
