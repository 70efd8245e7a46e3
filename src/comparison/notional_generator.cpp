// The comparison-building generators: a comparison building is written as a complete input file
// by per-class transforms of the calculated actual building, which the run then loads like a
// user's file. The objects follow in a fixed order (general, compliance, the building-wide
// objects, then the transformed systems, zones, envelope elements and hot-water generators in
// the actual store's order), so each comparison object finds its parent by its place alone.
#include <optional>
#include <string>

#include "comparison/comparison_object.h"
#include "comparison/notional_cases.h"
#include "comparison/notional_lookups.h"
#include "comparison/notional_zone_facts.h"
#include "core/boc.h"
#include "core/runlog.h"
#include "core/runstop.h"
#include "project/project.h"

namespace {

enum class GeneratorMethod { kOlder, kCurrent, kVariant };

constexpr int kHvacSystemClass = 1;
constexpr int kWallClass = 4;
constexpr int kZoneObjectClass = 9;
constexpr int kHotWaterClass = 12;
constexpr int kActivityClass = 25;
// One progress dot for every 41 objects of the actual store.
constexpr int kObjectsPerDot = 40;

// An activity object that zones name is carried over as the actual building holds it, so that
// a comparison zone's "ACTIVITY-REF" finds it on reload.
void CopyActivityObject(const BOC& store, BOC& comparison, int at) {
  const BObject& actual = store.Object(at);
  ComparisonObject o(comparison, actual.name, actual.ClassName());
  actual.ForEachByName([&](const std::string& keyword, const KeywordValue& v) {
    if (!actual.Owns(keyword)) return;
    std::string text;
    v.AppendText(text);
    o.ListText(keyword, text);  // only the text reaches the file
  });
  o.AppendTo(comparison);
}

// A record of the list at the count, advancing the count; a store out of the order that the
// load requires (which the load refuses) is a stop, never a transform of the wrong record.
[[noreturn]] void StopWithoutRecord(const BOC& store, int at) {
  StopRun("\nERROR: The comparison building cannot be made: object [" + store.Object(at).name +
          "] has no record of the actual building\n");
}

template <class List>
auto& NextRecord(List& list, size_t& count, const BOC& store, int at) {
  if (count >= list.size()) StopWithoutRecord(store, at);
  return list[count++];
}

void Generate(PROJECT& p, BOC& comparison, GeneratorMethod method, const std::string& path,
              const std::string& definitionPath, PROJECTDefaults& defaults, PROJECTTables& tables) {
  comparison.Init_NOT(definitionPath);
  // The notional library values that every zone and element of a case asks for are looked up
  // once for this building.
  const notional::LookupScope lookups;
  BOC& store = p.inputStore;
  const int nc = store.Vint(p.generalPos, "NOT-CASE");
  const bool currentMethod = method != GeneratorMethod::kOlder;
  const bool currentHotWater = currentMethod && notional::IsCurrent(nc);

  p.generals.front().Notional(defaults, tables, store, comparison);
  if (method == GeneratorMethod::kVariant) p.generals.front().fNOTIONAL_OPTION2(tables, store);
  p.compliances.front().Notional(defaults, tables, store, comparison);
  // The building-wide objects, made on scratch records that carry the actual general object.
  CONSTRUCTION constructions;
  constructions.generalPosition = p.generalPos;
  constructions.Notional(defaults, tables, store, comparison, nc);
  GLASS glazing;
  glazing.generalPosition = p.generalPos;
  glazing.Notional(defaults, tables, store, comparison, nc);
  if (currentMethod && nc > 11) {
    PVS array;
    array.generalPosition = p.generalPos;
    array.Notional(defaults, tables, store, comparison, nc);
  }

  // The current rules' hot-water decision of every generator comes first, so that a zone given
  // before its generator names the generator that this comparison file holds.
  if (currentHotWater) {
    for (DHW_GENERATOR& g : p.dhwGenerators) g.fCOMBINED_HIGH_LOW(defaults, tables, store, g.position);
  }

  size_t systems = 0, zones = 0, walls = 0, generators = 0;
  HVAC* system = nullptr;
  ZONE* zone = nullptr;
  std::optional<NotionalZone> zoneFacts;  // of the zone's envelope elements
  int walked = 0;
  for (int at = 0; at < store.ObjectCount(); ++at) {
    switch (store.Object(at).classNumber) {
      case kHvacSystemClass:
        system = &NextRecord(p.hvacs, systems, store, at);
        zones = 0;
        system->Notional(defaults, tables, store, comparison, at);
        break;
      case kZoneObjectClass:
        if (system == nullptr) StopWithoutRecord(store, at);
        zone = &NextRecord(system->zones, zones, store, at);
        walls = 0;
        zone->Notional(defaults, tables, store, comparison, at);
        zoneFacts.emplace(store, p.generalPos, zone->position, zone->parentPosition);
        break;
      case kWallClass: {
        if (zone == nullptr) StopWithoutRecord(store, at);
        WALL& wall = NextRecord(zone->walls, walls, store, at);
        // The facts of the element's own zone, which its record names.
        if (wall.parentPosition != zone->position || wall.grandparentPosition != zone->parentPosition ||
            wall.generalPosition != p.generalPos) {
          NotionalZone own(store, wall.generalPosition, wall.parentPosition, wall.grandparentPosition);
          wall.Notional(defaults, tables, store, comparison, own);
        } else {
          wall.Notional(defaults, tables, store, comparison, *zoneFacts);
        }
        break;
      }
      case kHotWaterClass: {
        DHW_GENERATOR& g = NextRecord(p.dhwGenerators, generators, store, at);
        if (currentHotWater) {
          g.Notional2021(defaults, tables, store, comparison, at);
        } else {
          g.Notional(defaults, tables, store, comparison, at);
        }
        break;
      }
      case kActivityClass: CopyActivityObject(store, comparison, at); break;
      default: break;
    }
    if (++walked > kObjectsPerDot) {
      walked = 0;
      SendLog(".");
    }
  }
  comparison.Write_INP(path);
}

}  // namespace

void PROJECT::Notional2013(const std::string& path, const std::string& definitionPath, PROJECTDefaults& defaults,
                           PROJECTTables& tables) {
  Generate(*this, currentNotionalStore, GeneratorMethod::kCurrent, path, definitionPath, defaults, tables);
}

void PROJECT::Notional(const std::string& path, const std::string& definitionPath, PROJECTDefaults& defaults,
                       PROJECTTables& tables) {
  Generate(*this, olderNotionalStore, GeneratorMethod::kOlder, path, definitionPath, defaults, tables);
}

void PROJECT::Notional2021(const std::string& path, const std::string& definitionPath, PROJECTDefaults& defaults,
                           PROJECTTables& tables) {
  Generate(*this, variantNotionalStore, GeneratorMethod::kVariant, path, definitionPath, defaults, tables);
}
