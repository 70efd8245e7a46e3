// The shipped example buildings: every envelope element gets its results from names the shipped
// libraries hold, with plausible values, and a second calculation (after the set-up run again,
// as a re-run of the building does) gives every envelope value again, byte for byte.
#include "envelope_support.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

using envelope_testing::Building;
using envelope_testing::Load;
using testing_support::QuietLog;

namespace {

std::vector<std::string> Examples() {
  std::vector<std::string> paths;
  for (const char* name : {"office.inp", "mixed.inp"}) {
    const std::string path = std::string(TOLV_SOURCE_DIR) + "/examples/" + name;
    // An absent example is skipped, so the list can come back empty. The first test refuses that,
    // since a loop over no files would pass without checking anything.
    if (std::filesystem::exists(path)) paths.push_back(path);
  }
  return paths;
}

// Data objects such as constructions, and the zones and systems around the walls, stay out of the
// comparison.
bool IsEnvelopeClass(const std::string& cls) {
  return cls == "WALL" || cls == "WINDOW" || cls == "DOOR" || cls == "WALL-TM-BRIDGE" || cls == "WINDOW-TM-BRIDGE" ||
         cls == "DOOR-TM-BRIDGE";
}

// Every keyword text of every envelope element.
std::map<std::string, std::string> EnvelopeValues(const BOC& store) {
  std::map<std::string, std::string> values;
  for (int i = 0; i < store.ObjectCount(); ++i) {
    const BObject& object = store.Object(i);
    if (!IsEnvelopeClass(object.ClassName())) continue;
    object.ForEachByName([&](const std::string& keyword, const KeywordValue& v) {
      // Class, name and keyword together form the key. Two elements of one class with the same
      // name would share entries, and the later one in the store would replace the earlier.
      values[object.ClassName() + " " + object.name + " " + keyword] = v.Text();
    });
  }
  return values;
}

TEST(Examples, EveryElementIsCalculatedFromNamesTheLibrariesHold) {
  const std::vector<std::string> examples = Examples();
  ASSERT_FALSE(examples.empty());
  project_testing::Libraries& shipped = project_testing::Shipped();
  for (const std::string& path : examples) {
    SCOPED_TRACE(path);
    QuietLog log;
    // The same libraries serve each example of the loop, so their counts of failed lookups may
    // carry over from before. The test therefore looks for growth, not for zero, and takes the
    // counts ahead of Load so that lookups made during set-up are covered as well.
    const long defaultsMissing = shipped.defaults.MissingLookups();
    const long tablesMissing = shipped.tables.MissingLookups();
    Building b = Load(log, testing_support::ReadBytes(path), shipped, std::filesystem::path(path).filename().string());
    ASSERT_FALSE(b.loaded.stopped) << b.Why(log);
    b.CalcEnvelope();
    EXPECT_EQ(shipped.defaults.MissingLookups(), defaultsMissing) << testing::PrintToString(shipped.defaults.MissingNames());
    EXPECT_EQ(shipped.tables.MissingLookups(), tablesMissing) << testing::PrintToString(shipped.tables.MissingNames());
    EXPECT_TRUE(b.Store().Diagnostics().errors.empty());

    int walls = 0;
    int windows = 0;
    for (const HVAC& hvac : b.Project().hvacs) {
      for (const ZONE& zone : hvac.zones) {
        for (const WALL& wall : zone.walls) {
          ++walls;
          const BOC& store = b.Store();
          const std::string name = store.Object(wall.position).name;
          const double u = store.Vnum(wall.position, "U-VALUE");
          // Wide bounds: they catch a U-value that is missing, zero or far off, not a small error.
          EXPECT_GT(u, 0.05) << name;
          EXPECT_LT(u, 6) << name;
          EXPECT_GE(store.Vnum(wall.position, "H-TR"), 0) << name;
          for (const char* list : {"Q-SUN-NT", "U-INF-WIND-WALL", "U-INF-STACK-WALL"}) {
            const std::vector<double> months = store.Vlnum(wall.position, list);
            ASSERT_EQ(months.size(), 12u) << name << " " << list;
            for (double x : months) {
              // A result that is not a number fails these comparisons too, since any ordering
              // against it is false.
              EXPECT_GE(x, 0) << name << " " << list;
              EXPECT_LT(x, 1e5) << name << " " << list;
            }
          }
          for (const WINDOW& window : wall.windows) {
            ++windows;
            const std::string wname = store.Object(window.position).name;
            const std::vector<double> gain = store.Vlnum(window.position, "Q-SUN-T");
            // An ASSERT, so that the test ends before gain[11] is read from a shorter list. Months
            // count from 0 here: 6 is July and 11 December.
            ASSERT_EQ(gain.size(), 12u);
            // Sunnier in July than in December, and some gain in every month.
            EXPECT_GT(gain[6], gain[11]) << wname;
            EXPECT_GT(gain[11], 0) << wname;
            for (double f : store.Vlnum(window.position, "F-SUN")) {
              EXPECT_GT(f, 0) << wname;
              EXPECT_LE(f, 1) << wname;
            }
          }
        }
      }
    }
    // The checks above sit inside loops; these counts prove that they ran for this example.
    EXPECT_GT(walls, 0);
    EXPECT_GT(windows, 0);
  }
}

TEST(Examples, ASecondSetUpAndCalculationGivesTheSameValues) {
  for (const std::string& path : Examples()) {
    SCOPED_TRACE(path);
    QuietLog log;
    Building b = Load(log, testing_support::ReadBytes(path), project_testing::Shipped(),
                      std::filesystem::path(path).filename().string());
    ASSERT_FALSE(b.loaded.stopped) << b.Why(log);
    b.CalcEnvelope();
    // Held as copied texts, because the second run writes its results into the same store.
    const std::map<std::string, std::string> first = EnvelopeValues(b.Store());
    // Set-up works on the records and values the first run left behind, so anything it added a
    // second time or scaled again would change a text.
    b.SetUpAgain();
    b.CalcEnvelope();
    EXPECT_EQ(EnvelopeValues(b.Store()), first);
  }
}

// The set-up run again on a window keeps the window's bridges: they are still calculated and
// still counted in its coefficient (the office's south windows: 20 m2 x 1.4 + 34 m x 0.04).
TEST(Examples, WindowBridgesSurviveASecondSetUp) {
  QuietLog log;
  Building b = Load(log, testing_support::ReadBytes(project_testing::ExamplePath()), project_testing::Shipped(),
                    "office.inp");
  ASSERT_FALSE(b.loaded.stopped) << b.Why(log);
  b.SetUpAgain();
  // Cleared so that the figure read below can only come from this calculation; a bridge lost in
  // the second set-up would still read 0.
  b.Set("Office south window surrounds", "H-TR", "0");
  b.CalcEnvelope();
  EXPECT_DOUBLE_EQ(b.Num("Office south window surrounds", "H-TR"), 1.36);
  // 28 is the window without its bridge. Losing the bridge would give 28 and counting it twice
  // 30.72, so the sum rules out both.
  EXPECT_DOUBLE_EQ(b.Num("Office south windows", "H-TR"), 28 + 1.36);
}

}  // namespace
