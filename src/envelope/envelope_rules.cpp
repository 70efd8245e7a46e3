#include "envelope/envelope_rules.h"

#include <array>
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

// The code text that WeatherSuffix follows "_" with, read in place: every element asks.
[[gnu::always_inline]] inline std::string_view WeatherCodeOf(const BOC& store, int generalPosition) {
  return generalPosition < 0 ? std::string_view("LON") : store.Value(generalPosition, "WEATHER").CodeText();
}

}  // namespace

std::string WeatherSuffix(const BOC& store, int generalPosition) {
  if (generalPosition < 0) return "_LON";
  return "_" + store.Vcod(generalPosition, "WEATHER");
}

namespace {

// The columns of a weather table kept once read: the orientations.
constexpr int kKeptColumns = kHorizontal;

// A weather table found, with what it was found for, and the columns read from it.
struct FoundWeatherTable {
  const PROJECTTables* tables;
  uint64_t generation;  // of the set when found: a set that changes, or a new one, finds afresh
  std::string weather;
  PROJECTTables::NumericTable table;
  // Whether the set holds the table: only then are its columns kept, so that each read of a
  // missing table is still counted as a missed lookup.
  bool held = false;
  std::array<bool, kKeptColumns> kept{};
  std::array<Monthly, kKeptColumns> columns{};
  bool rowKept = false;
  Monthly firstRow{};  // row 1, the months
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

std::string TableName(KeyName prefix, std::string_view weather) {
  std::string name(prefix.view());
  name += '_';
  name += weather;
  return name;
}

// The table of a constant prefix for the set and weather. Every element asks a few prefixes:
// each prefix's list is found by the name's address, and in it the table of the set and
// weather asked. The engine runs on one thread.
FoundWeatherTable& Found(const PROJECTTables& tables, std::string_view weather, KeyName prefix) {
  static ConstantNames<FoundForPrefix*> byPrefix;
  static std::deque<FoundForPrefix> lists;  // a deque: a list never moves
  FoundForPrefix* found = nullptr;
  if (FoundForPrefix* const* list = byPrefix.Find(prefix)) [[likely]] {
    found = *list;
    for (FoundWeatherTable& f : *found) {
      if (f.tables == &tables && f.generation == tables.Generation() && SameText(f.weather, weather)) return f;
    }
  } else {
    found = &lists.emplace_back();
    byPrefix.Enter(prefix, found);
  }
  const std::string name = TableName(prefix, weather);
  if (found->size() == kWeatherTablesKept) found->clear();
  FoundWeatherTable& f = found->emplace_back();
  f.tables = &tables;
  f.generation = tables.Generation();
  f.weather = std::string(weather);
  f.table = tables.Numeric(name);
  f.held = tables.HoldsNumeric(name);
  return f;
}

Monthly ColumnOf(const PROJECTTables::NumericTable& table, int column) {
  Monthly months;
  for (int m = 1; m <= 12; ++m) months[static_cast<size_t>(m - 1)] = table.Value(m, column);
  return months;
}

}  // namespace

PROJECTTables::NumericTable WeatherTable(const PROJECTTables& tables, const BOC& store, int generalPosition,
                                         KeyName prefix) {
  const std::string_view weather = WeatherCodeOf(store, generalPosition);
  if (!prefix.IsConstant()) return tables.Numeric(TableName(prefix, weather));
  return Found(tables, weather, prefix).table;
}

Monthly WeatherColumn(const PROJECTTables& tables, const BOC& store, int generalPosition, KeyName prefix,
                      int column) {
  const std::string_view weather = WeatherCodeOf(store, generalPosition);
  if (!prefix.IsConstant()) return ColumnOf(tables.Numeric(TableName(prefix, weather)), column);
  FoundWeatherTable& f = Found(tables, weather, prefix);
  if (!f.held || column < 1 || column > kKeptColumns) return ColumnOf(f.table, column);
  const size_t c = static_cast<size_t>(column - 1);
  if (!f.kept[c]) {
    f.columns[c] = ColumnOf(f.table, column);
    f.kept[c] = true;
  }
  return f.columns[c];
}

const Monthly* KeptWeatherRow(const PROJECTTables& tables, const BOC& store, int generalPosition, KeyName prefix) {
  if (!prefix.IsConstant()) return nullptr;
  FoundWeatherTable& f = Found(tables, WeatherCodeOf(store, generalPosition), prefix);
  if (!f.held) return nullptr;
  if (!f.rowKept) {
    for (int m = 1; m <= 12; ++m) f.firstRow[static_cast<size_t>(m - 1)] = f.table.Value(1, m);
    f.rowKept = true;
  }
  return &f.firstRow;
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
