#include "envelope/envelope_rules.h"

#include <cstdint>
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

std::string WeatherSuffix(const BOC& store, int generalPosition) {
  if (generalPosition < 0) return "_LON";
  return "_" + store.Vcod(generalPosition, "WEATHER");
}

namespace {

// A weather table found, with what it was found for; a run asks for a handful.
struct FoundWeatherTable {
  const PROJECTTables* tables;
  uint64_t generation;  // of the set when found: a set that changes, or a new one, finds afresh
  const char* prefix;
  size_t prefixSize;
  std::string weather;
  PROJECTTables::NumericTable table;
};
constexpr size_t kWeatherTablesKept = 32;

}  // namespace

PROJECTTables::NumericTable WeatherTable(const PROJECTTables& tables, const BOC& store, int generalPosition,
                                         KeyName prefix) {
  // The code text that WeatherSuffix follows "_" with.
  const std::string_view weather =
      generalPosition < 0 ? std::string_view("LON") : store.Value(generalPosition, "WEATHER").CodeText();
  static std::vector<FoundWeatherTable> found;  // the engine runs on one thread
  if (prefix.IsConstant()) {
    for (const FoundWeatherTable& f : found) {
      if (f.tables == &tables && f.generation == tables.Generation() && f.prefix == prefix.data() &&
          f.prefixSize == prefix.size() && f.weather == weather) {
        return f.table;
      }
    }
  }
  std::string name(prefix.view());
  name += '_';
  name += weather;
  const PROJECTTables::NumericTable table = tables.Numeric(name);
  if (prefix.IsConstant()) {
    if (found.size() == kWeatherTablesKept) found.clear();
    found.push_back(FoundWeatherTable{&tables, tables.Generation(), prefix.data(), prefix.size(), std::string(weather),
                                      table});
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
  const int at = store.Vrefid(element, "CONSTRUCTION");
  // A reference the input leaves out resolves to no object of its own: check that the position
  // holds the construction of that name (read in place: every element asks).
  const std::string_view named = store.Value(element, "CONSTRUCTION").RefNameView();
  if (at < 0 || at >= store.ObjectCount() || store.Object(at).classNumber != kConstructionClass ||
      store.Object(at).name != named) {
    const BObject& object = store.Object(element);
    StopRun("\nERROR: " + object.ClassName() + " \"" + object.name + "\" in " + store.InputPath() +
            " names no CONSTRUCTION: its U-value and heat capacity cannot be calculated\n");
  }
  return at;
}

}  // namespace envelope
