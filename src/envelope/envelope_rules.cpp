#include "envelope/envelope_rules.h"

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "core/boc.h"
#include "core/runstop.h"
#include "library/PROJECTLibraryDef.h"

namespace envelope {

namespace {
// Object class number of a construction in the store.
constexpr int kConstructionClass = 2;
}  // namespace

// The role's code text, read in place: the steps of every element ask.
bool IsActualBuilding(const BOC& store, int generalPosition) {
  return generalPosition < 0 || store.Value(generalPosition, "ACT-NOT").CodeText() == "ACT";
}

bool IsCurrentComparison(const BOC& store, int generalPosition, int zonePosition) {
  return generalPosition >= 0 && store.Value(generalPosition, "ACT-NOT").CodeText() == "NOT" &&
         store.Vint(zonePosition, "NOT-CASE") > kLastOlderNotionalCase;
}

namespace {

[[gnu::always_inline]] inline std::string_view WeatherCodeOf(const BOC& store, int generalPosition) {
  return generalPosition < 0 ? std::string_view("LON") : store.Value(generalPosition, "WEATHER").CodeText();
}

}  // namespace

std::string_view WeatherCode(const BOC& store, int generalPosition) { return WeatherCodeOf(store, generalPosition); }

std::string WeatherSuffix(const BOC& store, int generalPosition) {
  if (generalPosition < 0) return "_LON";
  return "_" + store.Vcod(generalPosition, "WEATHER");
}

namespace {

// A weather table found, with what it was found for.
struct FoundWeatherTable {
  const PROJECTTables* tables;
  uint64_t generation;  // of the set when found: a set that changes, or a new one, finds afresh
  std::string weather;
  PROJECTTables::NumericTable table;
};
// The tables found for one prefix; a run asks each prefix for a table set or two and one weather.
using FoundForPrefix = std::vector<FoundWeatherTable>;
constexpr size_t kWeatherTablesKept = 32;  // for one prefix

// A weather code is a few letters: compared in place rather than through a call.
bool SameText(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t k = 0; k < a.size(); ++k) {
    if (a[k] != b[k]) return false;
  }
  return true;
}

}  // namespace

PROJECTTables::NumericTable WeatherTable(const PROJECTTables& tables, const BOC& store, int generalPosition,
                                         KeyName prefix) {
  const std::string_view weather = WeatherCodeOf(store, generalPosition);
  // Every element asks a few prefixes, each a constant name: its list is found by the name's
  // address, and in it the table of the set and weather asked. The engine runs on one thread.
  static ConstantNames<FoundForPrefix*> byPrefix;
  static std::deque<FoundForPrefix> lists;  // a deque: a list never moves
  FoundForPrefix* found = nullptr;
  if (prefix.IsConstant()) {
    if (FoundForPrefix* const* list = byPrefix.Find(prefix)) [[likely]] {
      found = *list;
      for (const FoundWeatherTable& f : *found) {
        if (f.tables == &tables && f.generation == tables.Generation() && SameText(f.weather, weather)) return f.table;
      }
    } else {
      found = &lists.emplace_back();
      byPrefix.Enter(prefix, found);
    }
  }
  std::string name(prefix.view());
  name += '_';
  name += weather;
  const PROJECTTables::NumericTable table = tables.Numeric(name);
  if (found != nullptr) {
    if (found->size() == kWeatherTablesKept) found->clear();
    found->push_back(FoundWeatherTable{&tables, tables.Generation(), std::string(weather), table});
  }
  return table;
}

double AreaFactor(const PROJECTDefaults& defaults, int wallType) {
  switch (wallType) {
    case kExterior:
    case kStronglyVentilated:
    case kUnheated:
    case kUnderground:
      return defaults.Value("D011");
    default:
      return 0.0;
  }
}

int ConstructionOf(const BOC& store, int element) {
  // The value read once for its position and its name, in place: every element asks.
  const KeywordValue& reference = store.Value(element, "CONSTRUCTION");
  const int at = reference.RefIndex();
  // A reference the input leaves out resolves to no object of its own: check that the position
  // holds the construction of that name.
  const std::string_view named = reference.RefNameView();
  if (at < 0 || at >= store.ObjectCount() || store.Object(at).classNumber != kConstructionClass ||
      store.Object(at).name != named) {
    const BObject& object = store.Object(element);
    StopRun("\nERROR: " + object.ClassName() + " \"" + object.name + "\" in " + store.InputPath() +
            " names no CONSTRUCTION: its U-value and heat capacity cannot be calculated\n");
  }
  return at;
}

}  // namespace envelope
