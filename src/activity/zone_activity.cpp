// The activity values of a zone: the 41 that the zone calculation reads, copied from the
// activity object that the zone names or filled from the activity database by its number.
//
// A building's zones share a few activities, so each activity's zone values are made once (each
// parsed by the zone class's keyword type) and written into every zone that takes it, the short
// way of values made beforehand (BOC::ModKeyPrepared).
#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/boc.h"
#include "core/numbertext.h"
#include "core/runstop.h"
#include "library/PROJECTLibraryTab.h"
#include "activity/activity_values.h"
#include "model/monthly_values.h"
#include "model/zone.h"

namespace {

// The keywords that a zone takes from an activity object, in the order they are written: the
// activity's number and name, then those of kZoneRows; each a name kept for the whole run.
struct CopiedKeyword {
  KeyName keyword;
  bool list;  // a list of which the first twelve values are taken
};
const std::vector<CopiedKeyword>& CopiedKeywords() {
  static const std::vector<CopiedKeyword> keywords = [] {
    std::vector<CopiedKeyword> k{{"ACTIVITY", false}, {"ACTIVITY-NAME", false}};
    for (int row : kZoneRows) {
      const ActivityRow& r = kActivityRows[static_cast<size_t>(row - 1)];
      k.push_back({KeyName::OfKeptText(r.keyword), r.form == ActivityForm::List});
    }
    return k;
  }();
  return keywords;
}

// The names of kZoneRows, kept for the whole run.
const std::vector<KeyName>& ZoneRowNames() {
  static const std::vector<KeyName> names = [] {
    std::vector<KeyName> n;
    for (int row : kZoneRows) n.push_back(KeyName::OfKeptText(kActivityRows[static_cast<size_t>(row - 1)].keyword));
    return n;
  }();
  return names;
}

// The keyword's type in the zone's class (0 where the class has no such keyword, whose write then
// stops the run as ModKey does).
int ZoneTypeOf(const Objeto* zoneClass, KeyName keyword) {
  const Propiedad* definition = zoneClass != nullptr ? zoneClass->FindKeyword(keyword) : nullptr;
  return definition != nullptr ? definition->valueType : 0;
}

// A list value as the number path stores it (ModKeyNumbers of twelve months), where the text it
// was parsed from is that numbers' own text: copied into a zone, it then shares its numbers.
KeywordValue AsStoredNumbers(KeywordValue v, std::string_view text) {
  if (v.type != LNUM || v.Numbers().empty()) return v;
  const std::span<const double> numbers = v.Numbers();
  if (NumberListText(numbers.data(), numbers.size()) != text) return v;
  KeywordValue stored;
  stored.InitNumbers(numbers.data(), numbers.size());
  return stored;
}

// The zone values of an activity object, as the zone takes them: a single value (code texts
// included) as the object holds its text, a list as its first twelve values. Kept for the last
// object copied, with what they were made from; each is made again where the object's value is
// no longer the one it was made from (a list by its numbers' block, which a value kept here
// shares, so that no other list can take its place; a single value by its text, since the zone
// takes the text: "300" and "300.0" read the same number yet are written differently).
class ActivityObjectValues {
 public:
  void CopyInto(BOC& store, int zone, int source) {
    const std::vector<CopiedKeyword>& keywords = CopiedKeywords();
    // A position outside the store is read the slow way, which stops the run naming it.
    const BObject* object = source >= 0 && source < store.ObjectCount() ? &store.Object(source) : nullptr;
    const Objeto* sourceClass = object != nullptr ? store.ClassByNumber(object->classNumber) : nullptr;
    const int zoneClassNumber = store.Object(zone).classNumber;
    const Objeto* zoneClass = store.ClassByNumber(zoneClassNumber);
    const bool bound = sourceClass != nullptr && object->BoundLayout() == sourceClass->Layout().get();
    if (store_ != &store || source_ != source || !bound || sourceClass->Layout() != sourceLayout_ ||
        zoneClass == nullptr || zoneClass->Layout() != zoneLayout_) {
      store_ = &store;
      source_ = source;
      sourceLayout_ = bound ? sourceClass->Layout() : nullptr;
      zoneLayout_ = zoneClass != nullptr ? zoneClass->Layout() : nullptr;
      made_.assign(keywords.size(), Made{});
      prepared_ = PreparedValues();
      for (size_t k = 0; k < keywords.size(); ++k) {
        made_[k].slot = sourceLayout_ != nullptr ? sourceLayout_->Slot(keywords[k].keyword) : -1;
        made_[k].list = keywords[k].list;
      }
    }
    if (prepared_.size() == keywords.size() && Unchanged(*object)) {
      store.ModKeysPrepared(zone, prepared_);
      return;
    }
    // Each value made again where it is not the one it was made from, read as the copy has always
    // read it (which stops the run where the object lacks the keyword or a list is shorter than
    // twelve) and written before the next is read.
    std::vector<KeywordValue> values;
    std::vector<KeyName> names;
    for (size_t k = 0; k < keywords.size(); ++k) {
      const CopiedKeyword& c = keywords[k];
      Made& m = made_[k];
      const KeywordValue* held = m.slot >= 0 ? object->FindAt(m.slot) : nullptr;
      if (!m.made || held == nullptr || !Same(m, *held)) {
        m.made = false;
        if (c.list) {
          const Monthly months = ReadMonthly(store, source, c.keyword);
          double rounded[12];
          for (size_t i = 0; i < months.size(); ++i) rounded[i] = NumberTextValue(months[i]);
          m.value.InitNumbers(rounded, months.size());
        } else {
          m.text = store.Vtext(source, c.keyword);
          m.value.Init(ZoneTypeOf(zoneClass, c.keyword), m.text);
        }
        if (held != nullptr) {
          m.from = *held;
          m.made = true;
        }
      }
      store.ModKeyPrepared(zone, c.keyword, m.value);
      names.push_back(c.keyword);
      values.push_back(m.value);
    }
    prepared_ = store.PrepareValues(zoneClassNumber, names, std::move(values));
  }

 private:
  struct Made {
    int slot = -1;       // of the keyword in sourceLayout_, -1 where it has none
    bool list = false;   // CopiedKeyword::list
    bool made = false;   // from a value the object held, in that slot
    KeywordValue from;   // the object's value it was made from
    std::string text;    // ... and that value's text, for a single value
    KeywordValue value;  // the zone's value
  };

  static bool Same(const Made& m, const KeywordValue& now) {
    if (m.list) {
      const std::span<const double> was = m.from.Numbers();
      const std::span<const double> is = now.Numbers();
      return !was.empty() && was.data() == is.data() && was.size() == is.size();
    }
    // A text held as given is compared where it lies; one written from a number is made first.
    std::string_view held;
    if (now.HeldText(held)) return held == m.text;
    return now.Text() == m.text;
  }

  // Whether the object (bound to sourceLayout_) holds, in every slot, the value that each zone
  // value was made from: the test of every zone after the first, made in one pass over the kept
  // values, which stops at the first that differs.
  bool Unchanged(const BObject& object) const {
    for (const Made& m : made_) {
      if (!m.made) return false;
      const KeywordValue* now = object.FindAt(m.slot);
      if (now == nullptr || !Same(m, *now)) return false;
    }
    return true;
  }

  const BOC* store_ = nullptr;
  int source_ = -1;
  std::shared_ptr<const KeywordLayout> sourceLayout_;
  std::shared_ptr<const KeywordLayout> zoneLayout_;
  std::vector<Made> made_;
  PreparedValues prepared_;  // made_'s values, prepared for the zone's class
};

ActivityObjectValues& ActivityObjectCache() {
  static ActivityObjectValues cache;
  return cache;
}

// The zone values of each activity of the database, worked out (written as text and parsed by
// the zone class's keyword types) once per activity and copied into every zone that names it.
// They hold while the database, its contents and the zone class's definitions are the same
// ones; an activity whose lookups missed anything is worked out for every zone, so that each
// zone's lookups are counted as they always were.
class ZoneValuesOfActivities {
 public:
  // The values of kZoneRows for the activity's table, prepared for the zone's class, or nullptr
  // when they cannot be shared.
  const PreparedValues* Find(const PROJECTTables& db, const BOC& store, int zone, const std::string& table) {
    const int classNumber = store.Object(zone).classNumber;
    const Objeto* cls = store.ClassByNumber(classNumber);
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
      const std::string text = DatabaseValueText(db, table, row);
      KeywordValue v;
      v.Init(definition != nullptr ? definition->valueType : 0, text);
      values.push_back(AsStoredNumbers(std::move(v), text));
    }
    PreparedValues prepared = store.PrepareValues(classNumber, ZoneRowNames(), std::move(values));
    if (db.MissingLookups() != missedBefore) {
      // For this zone only: the next zone works them out (and counts its lookups) again.
      unshared_ = std::move(prepared);
      return &unshared_;
    }
    return &byTable_.emplace(table, std::move(prepared)).first->second;
  }

 private:
  const PROJECTTables* db_ = nullptr;
  uint64_t generation_ = 0;
  std::shared_ptr<const KeywordLayout> layout_;
  std::unordered_map<std::string, PreparedValues> byTable_;
  PreparedValues unshared_;
};

ZoneValuesOfActivities& ZoneValuesCache() {
  static ZoneValuesOfActivities cache;
  return cache;
}

// The database's standard values for the zone's activity number; no overrides.
void FillFromDatabase(const PROJECTTables& activityDb, BOC& store, int zone) {
  const std::string table = DatabaseActivityTable(activityDb, store, zone);
  ZoneValuesOfActivities& cache = ZoneValuesCache();
  const PreparedValues* values = cache.Find(activityDb, store, zone, table);
  if (values == nullptr) {
    // A zone of no class of the definitions: each value worked out from the database in turn.
    for (int row : kZoneRows) {
      store.ModKey(zone, kActivityRows[static_cast<size_t>(row - 1)].keyword, DatabaseValueText(activityDb, table, row));
    }
    return;
  }
  store.ModKeysPrepared(zone, *values);
}

}  // namespace

void ZONE::fCHECK_ACTIVITY(const PROJECTDefaults& /*defaults*/, PROJECTTables& /*general*/, PROJECTTables& activityDb,
                           BOC& store) {
  // A zone that names an activity object takes everything from it, whatever its own number.
  if (store.Vref(position, "ACTIVITY-REF") != " ") {
    ActivityObjectCache().CopyInto(store, position, store.Vrefid(position, "ACTIVITY-REF"));
    return;
  }
  if (store.Vnum(position, "ACTIVITY") == 0) {
    StopRun("\n\nERROR: Neither an Activity ID nor a reference to an ACTIVITY object has been defined in ZONE [" +
            store.Object(position).name + "]\n");
  }
  FillFromDatabase(activityDb, store, position);
}
