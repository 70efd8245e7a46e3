// The activity steps over the shipped definition file, libraries and example: every value they
// write passes the store's checks and every library name they form exists.
#include <sstream>

#include "activity_test_support.h"
#include "core/textfile.h"

namespace activity_testing {
namespace {

// TOLV_DATA_DIR is a macro set when the tests are built, so the library paths do not depend on the
// working directory of the run.
std::string DataFile(const std::string& relative) { return std::string(TOLV_DATA_DIR) + "/" + relative; }

// The three libraries that the set-up steps take as arguments, loaded afresh in each test so that
// the lookup counts start anew.
struct ShippedLibraries {
  PROJECTDefaults defaults;
  PROJECTTables general;
  PROJECTTables activities;
  ShippedLibraries() {
    defaults.Init(DataFile("VARNLib/VARNlibraryDef.lib"));
    general.Init(DataFile("VARNLib/VARNlibraryTab.lib"));
    activities.Init(DataFile("VARNLib/ACTlibraryTab.lib"));
    // An EXPECT records a failure without leaving the constructor, so a library that did not load
    // shows up here first and the test still goes on.
    EXPECT_TRUE(defaults.IsOriginal() && general.IsOriginal() && activities.IsOriginal());
  }
  // Counts over all three libraries, so it means something only after the set-up steps have run; 0
  // then says that each name they formed was found.
  long Missing() const { return defaults.MissingLookups() + general.MissingLookups() + activities.MissingLookups(); }
};

// The activity numbers of the shipped database, from its table lines "1 <n> A<number> ...".
std::vector<std::string> ShippedActivityNumbers() {
  std::vector<std::string> lines, numbers;
  EXPECT_TRUE(ReadTextLines(DataFile("VARNLib/ACTlibraryTab.lib"), lines));
  for (const std::string& line : lines) {
    std::istringstream fields(line);
    std::string kind, number, name;
    // The test for an empty line comes first because line[0] is read next; lines starting with '$'
    // and lines of fewer than three fields are no table lines.
    if (line.empty() || line[0] == '$' || !(fields >> kind >> number >> name)) continue;
    // A line "1 12 A7" gives "7"; a bare "A" is passed over, as it would leave an empty number.
    if (kind == "1" && name.size() > 1 && name[0] == 'A') numbers.push_back(name.substr(1));
  }
  return numbers;
}

void ExpectNoInputErrors(const BOC& store) {
  // One failure for each stored error, so a single run shows them all.
  for (const Serror& e : store.Diagnostics().errors) ADD_FAILURE() << e.message;
}

TEST(ShippedActivityData, TheExampleZonesTakeTheirValuesFromTheDatabase) {
  QuietLog log;
  ShippedLibraries libraries;
  testing_support::Loaded loaded = testing_support::LoadText(
      log, testing_support::ReadBytes(std::string(TOLV_SOURCE_DIR) + "/examples/office.inp"), ShippedDefinitions());
  // The store is dereferenced next, so a stopped load has to end the test here.
  ASSERT_FALSE(loaded.stopped) << loaded.stopText;
  BOC& store = *loaded.store;
  int zones = 0;
  for (int i = 0; i < store.ObjectCount(); ++i) {
    if (store.Object(i).classNumber != 9) continue;
    ZONE zone;
    // The record is tied to its object by position alone; the results are read back from the store
    // under the same index.
    zone.position = i;
    zone.fCHECK_ACTIVITY(libraries.defaults, libraries.general, libraries.activities, store);
    ++zones;
    // The design illuminance is the database's first cell of its activity.
    const std::string table = "A" + store.Vtext(i, "ACTIVITY");
    EXPECT_EQ(store.Vtext(i, "LIGHT-ILLUM"), num2string(libraries.activities.Value(table, 1, 1), -1))
        << store.Object(i).name;
    EXPECT_EQ(store.Value(i, "OCC-T-HOURS").Numbers().size(), 12u);
  }
  // Without a zone the loop would check nothing and the test would still pass.
  EXPECT_GT(zones, 0);
  ExpectNoInputErrors(store);
  EXPECT_EQ(libraries.Missing(), 0);
}

TEST(ShippedActivityData, EveryActivityTakesEveryOverrideCleanly) {
  const std::vector<std::string> numbers = ShippedActivityNumbers();
  // An empty list would leave the loops below with nothing to check.
  ASSERT_FALSE(numbers.empty());
  // Hours 9 to 16 are occupied, hour 13 by half: 8 occupied hours that sum to 7.5.
  const std::string schedule = "( 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 0.5, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0 )";
  // -1 keeps January's value, 0 clears February's and 5 replaces the other ten.
  const std::string twelve = "( -1, 0, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5 )";
  // The second argument gives the qualification without which the monthly lists of user gains and
  // hot water are ignored.
  std::string input = Head(true, true);
  for (const std::string& n : numbers) {
    // All overrides act together on each activity. LIGHT-TIME has four values because a holiday
    // month needs the last two, and July and August are marked 0 so that both scheduled and
    // unscheduled months occur.
    input += Object("Use " + n, "ACTIVITY",
                    {{"ACTIVITY", n},
                     {"LIGHT-ILLUM-USER", "300"},
                     {"LIGHT-DISP-PW-USER", "2"},
                     {"OCCUPANCY-DENS-USER", "0.2"},
                     {"EQUIPMENT-PW-USER", "15"},
                     {"COOL-SET-POINT-USER", "( 25, 25, 25, 25, 25, 25, 25, 25, 25, 25, 25, 25 )"},
                     {"HEAT-SET-POINT-USER", "( 21, 21, 21, 21, 21, 21, 21, 21, 21, 21, 21, 21 )"},
                     {"SB-SET-POINT-USER", "( 14, 14, 14, 14, 14, 14, 14, 14, 14, 14, 14, 14 )"},
                     {"FRESH-AIR-RATE-USER", "10"},
                     {"HOT-WATER-USE-USER", "1"},
                     {"LIGHT-TIME", "( 7, 19, 9, 17 )"},
                     {"OCCUPANCY-SCH", schedule},
                     {"OCCUPANCY-SCH-MONTH", "( 1, 1, 1, 1, 1, 1, 0, 0, 1, 1, 1, 1 )"},
                     {"OCCUPANCY-SCH-SAT", "YES"},
                     {"PERS-HG-SEN-USER", twelve},
                     {"EQUP-HG-SEN-USER", twelve},
                     {"DHW-USER", twelve}});
  }
  input += Object("H", "HVAC-SYSTEM", {{"TYPE", "No Heating or Cooling"}});
  // Each activity is reached in both ways, by the name of its ACTIVITY object and by its database
  // number.
  for (const std::string& n : numbers) {
    input += Object("Zone naming " + n, "ZONE", {{"AREA", "10"}, {"ACTIVITY-REF", "\"Use " + n + "\""}});
    input += Object("Zone numbered " + n, "ZONE", {{"AREA", "10"}, {"ACTIVITY", n}});
  }

  QuietLog log;
  ShippedLibraries libraries;
  testing_support::Loaded loaded = testing_support::LoadText(log, input, ShippedDefinitions());
  ASSERT_FALSE(loaded.stopped) << loaded.stopText;
  BOC& store = *loaded.store;
  PROJECTTables& general = libraries.general;
  PROJECTTables& activities = libraries.activities;
  // The activities come before the zones in the input, so that one pass sets up an object before a
  // zone refers to it. Positions 0 and 1 below rely on the head putting the general and compliance
  // objects first.
  for (int i = 0; i < store.ObjectCount(); ++i) {
    if (store.Object(i).classNumber == 25) {
      ACTIVITY a;
      a.position = i;
      a.generalPosition = 0;
      a.compliancePosition = 1;
      a.Init(libraries.defaults, general, activities, store);
    } else if (store.Object(i).classNumber == 9) {
      ZONE z;
      z.position = i;
      z.fCHECK_ACTIVITY(libraries.defaults, general, activities, store);
    }
  }
  ExpectNoInputErrors(store);
  EXPECT_EQ(libraries.Missing(), 0);
  // No quotient that the data can make undefined reaches a value.
  for (int i = 0; i < store.ObjectCount(); ++i) {
    if (store.Object(i).classNumber != 25 && store.Object(i).classNumber != 9) continue;
    // A division by zero would print as "inf" or "nan", for instance when hours are scaled by a
    // database period of no length; the search also finds the signed forms.
    for (const ActivityRow& r : kActivityRows) {
      if (!store.Object(i).Holds(r.keyword)) continue;
      const std::string text = store.Vtext(i, r.keyword);
      EXPECT_EQ(text.find("inf"), std::string::npos) << store.Object(i).name << " " << r.keyword << " " << text;
      EXPECT_EQ(text.find("nan"), std::string::npos) << store.Object(i).name << " " << r.keyword << " " << text;
    }
  }
}

}  // namespace
}  // namespace activity_testing
