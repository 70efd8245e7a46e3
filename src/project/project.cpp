/*
 * Looks after a loaded building's records outside its calculation: emptying them, cutting a
 * finished building down to its general objects, adding the recommendation object, checking the
 * input stamp and printing debug listings. Records and store objects are tied by store position,
 * so a record's name is looked up in the input store through its position. The stamp check and the
 * recommendation object use the general position, and the stamp check also the key tables, so a
 * load has to come first.
 */
#include "project/project.h"

#include <iostream>
#include <string_view>
#include <vector>

#include "core/runlog.h"
#include "core/textfile.h"
#include "library/qund5.h"

void PROJECT::Reset() {
  constructions.clear();
  glazings.clear();
  showers.clear();
  coldGenerators.clear();
  dhwGenerators.clear();
  chpGenerators.clear();
  photovoltaics.clear();
  windGenerators.clear();
  hvacs.clear();
  solarCollectors.clear();
  activities.clear();
  meteredData.clear();
  generals.clear();
  compliances.clear();
  userRecommendations.clear();
  // The scenario values and their two flags go with the records, because they describe keywords of
  // the building being dropped; a flag left true would mark the next building as already treated.
  writeModel = false;
  scenarioValues.clear();
  degradationApplied = false;
  prescriptiveApplied = false;
  reduced = false;
  keptAuditLabel.clear();
  keptAudit.clear();
}

// Reset clears the general list too, so the records are swapped out to a local list first and
// swapped back afterwards, without copying any.
void PROJECT::KeepGeneralOnly() {
  std::vector<int> kept;
  for (const GENERAL& general : generals) kept.push_back(general.position);
  std::deque<GENERAL> keptGenerals;
  keptGenerals.swap(generals);
  Reset();
  generals.swap(keptGenerals);
  // Only the input store keeps objects, those at the collected positions; the three comparison
  // stores are emptied whole.
  inputStore.KeepObjects(kept);
  for (BOC* store : {&olderNotionalStore, &currentNotionalStore, &variantNotionalStore}) store->ClearObjects();
  keys = QUNKEYS{};
  // Has to follow Reset, which sets this flag to false.
  reduced = true;
}

void PROJECT::Create_RecProject() {
  BObject object;
  object.name = "Recommendation Project";
  object.classNumber = 23;
  object.SetClassName("REC-PROJECT");
  // The store takes over the object here and returns its position, which the record and FillId
  // below both need.
  const int n = inputStore.AddObject(std::move(object));

  // Assigning a fresh record drops whatever an earlier call left in it, while the store gains
  // another object with each call.
  recProject = REC_PROJECT{};
  recProject.position = n;
  recProject.ordinal = 1;
  recProject.parentPosition = 0;
  recProject.parentOrdinal = 0;
  recProject.generalPosition = generalPos;
  recProject.compliancePosition = compliancePos;
  recProjectPos = n;

  // Every keyword of the class at its default, so that each later read by name finds it.
  inputStore.FillId(n);
}

void PROJECT::INP_Validate(const char* inputPath, const char* stampPath) {
  // The expected stamp is the first line of the stamp file; a missing file expects nothing.
  std::string expected;
  std::vector<std::string> lines;
  if (ReadTextLines(stampPath, lines) && !lines.empty()) expected = lines.front();

  // The answer starts as NO and turns to YES only when the code is 2, the key table has a third
  // entry and the digest equals the stamp. With two keys the size test fails, so index 2 is never
  // read.
  std::string answer = "NO";
  if (inputStore.Vcodid(generalPos, "INTERFACE-VAL") == 2 && keys.TOLVKeys.size() > 2) {
    // The stamp is the engine's own keyed digest of the file as it lies on disk.
    QUND5 digests;
    if (digests.keyhash(keys.TOLVKeys[2], inputPath) == expected) answer = "YES";
  }
  inputStore.ModKey(generalPos, "INTERFACE-VAL-OK", answer);

  // Read back from the store, so the keyword must be written before the message is built.
  std::string message = "\nInput file validated? " + inputStore.Vcod(generalPos, "INTERFACE-VAL-OK");
  if (answer == "YES") message += ", Input file from: " + inputStore.Vcod(generalPos, "INTERFACE-VAL");
  message += "\n\n";
  SendLog(message);
  WriteLog();
}

namespace {

template <class List>
void TestLines(const List& list) {
  for (const auto& record : list) record.TEST();
}

// One line per record: its name, " Id: ", its store position, and its number k/n in its list.
class NameLister {
 public:
  // Keeps a reference, so the store must outlive the lister.
  explicit NameLister(const BOC& store) : store_(store) {}

  void Line(std::string_view indent, const VARNObject& record, size_t k, size_t n) const {
    std::cout << indent << store_.Object(record.position).name << " Id: " << record.position << "  " << k << "/"
              << n << "\n";
  }

  template <class List>
  void Lines(const List& list, std::string_view indent) const {
    size_t k = 0;
    // The counter rises before printing, so numbering starts at 1: the third of five records shows
    // 3/5.
    for (const auto& record : list) Line(indent, record, ++k, list.size());
  }

 private:
  const BOC& store_;
};

}  // namespace

void PROJECT::TEST() const {
  TestLines(constructions);
  TestLines(glazings);
  TestLines(coldGenerators);
  TestLines(dhwGenerators);
  TestLines(chpGenerators);
  TestLines(photovoltaics);
  TestLines(windGenerators);
  TestLines(solarCollectors);
  TestLines(activities);
  for (const HVAC& hvac : hvacs) {
    hvac.TEST();
    for (const ZONE& zone : hvac.zones) {
      zone.TEST();
      for (const WALL& wall : zone.walls) {
        wall.TEST();
        TestLines(wall.tmBridges);
        TestLines(wall.windows);
        TestLines(wall.doors);
      }
    }
  }
  TestLines(userRecommendations);
  TestLines(meteredData);
}

void PROJECT::Names() const {
  const NameLister list(inputStore);
  list.Lines(constructions, "");
  list.Lines(glazings, "");
  list.Lines(showers, "");
  list.Lines(coldGenerators, "");
  list.Lines(userRecommendations, "");
  size_t k = 0;
  for (const DHW_GENERATOR& generator : dhwGenerators) {
    list.Line("", generator, ++k, dhwGenerators.size());
    list.Lines(generator.solarSystems, "  ");
  }
  list.Lines(photovoltaics, "");
  list.Lines(windGenerators, "");
  list.Lines(solarCollectors, "");
  list.Lines(activities, "");
  list.Lines(chpGenerators, "");
  k = 0;
  for (const METERED_DATA& data : meteredData) {
    list.Line("", data, ++k, meteredData.size());
    list.Lines(data.meters, "  ");
  }
  // Calling front on an empty deque is undefined, hence the test; only the first general record's
  // measures are listed.
  if (!generals.empty()) list.Lines(generals.front().improvementMeasures, "");
  k = 0;
  for (const HVAC& hvac : hvacs) {
    list.Line("", hvac, ++k, hvacs.size());
    size_t z = 0;
    for (const ZONE& zone : hvac.zones) {
      list.Line("  ", zone, ++z, hvac.zones.size());
      size_t w = 0;
      for (const WALL& wall : zone.walls) {
        list.Line("    ", wall, ++w, zone.walls.size());
        size_t i = 0;
        for (const WINDOW& window : wall.windows) {
          list.Line("      ", window, ++i, wall.windows.size());
          list.Lines(window.tmBridges, "  TM: ");
        }
        // Doors are numbered afresh from 1 against their own total, not on from the windows.
        i = 0;
        for (const DOOR& door : wall.doors) {
          list.Line("      ", door, ++i, wall.doors.size());
          list.Lines(door.tmBridges, "  TM: ");
        }
        list.Lines(wall.tmBridges, "  TM: ");
      }
    }
  }
  // The lines end in plain line feeds, so the whole listing is flushed once here.
  std::cout.flush();
}
