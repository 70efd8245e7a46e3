// The figures that the whole-building calculation computes itself: the building area and the
// corner count that every zone shares, and the frame of its log line.
#include "project_test_support.h"

#include <string>
#include <vector>

using project_testing::HvacSystem;
using project_testing::Loaded;
using project_testing::LoadText;
using project_testing::Preamble;
using project_testing::Shipped;
using project_testing::Zone;
using testing_support::QuietLog;

namespace {

struct ZoneSpec {
  const char* area;
  const char* multiplier;
};

struct SystemSpec {
  const char* multiplier;
  std::vector<ZoneSpec> zones;
};

std::string Building(const char* maxStorey, const std::vector<SystemSpec>& systems) {
  std::string input = Preamble(std::string("   MAX-STOREY = ") + maxStorey + "\n");
  int n = 0;
  for (const SystemSpec& s : systems) {
    input += HvacSystem("System " + std::to_string(++n), std::string("   MULTIPLIER = ") + s.multiplier + "\n");
    for (const ZoneSpec& z : s.zones) {
      input += Zone("Zone " + std::to_string(++n),
                    std::string("   AREA = ") + z.area + "\n   MULTIPLIER = " + z.multiplier + "\n");
    }
  }
  return input;
}

TEST(Calculation, BuildingAreaAndCornerCountWithTheMultipliers) {
  struct Case {
    const char* label;
    const char* maxStorey;
    std::vector<SystemSpec> systems;
    const char* area;     // "BUILDING-AREA-CALC"
    const char* corners;  // "N-CORNERS" of every zone
  };
  const Case cases[] = {
      {"no HVAC system: no area, and no zone to take corners", "2", {}, "0", ""},
      // A system's set-up makes its multiplier 1: identical systems are described by their zones.
      {"system x2 serving a zone of 50 m2 x3, three storeys", "3", {{"2", {{"50", "3"}}}}, "150", "4"},
      {"two zones of one system, one storey", "1", {{"1", {{"60", "1"}, {"40", "1"}}}}, "100", "2"},
      {"two systems of one zone each", "1", {{"1", {{"10", "1"}}}, {"1", {{"30", "1"}}}}, "40", "2"},
      {"zone multipliers all 0: the corner factor falls back to 4", "1", {{"1", {{"60", "0"}, {"40", "0"}}}}, "0",
       "4"},
      {"six significant digits", "1", {{"1", {{"12345.678", "1"}}}}, "12345.7", "4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    QuietLog log;
    const Loaded l = LoadText(log, Building(c.maxStorey, c.systems));
    ASSERT_FALSE(l.stopped) << log.Console();
    project_testing::Libraries& libraries = Shipped();
    // A building without treated floor area is refused by the building totals, after the area
    // and the corners have been written.
    bool stopped = false;
    try {
      l.project->Calc(libraries.defaults, libraries.tables, libraries.hvgTables);
    } catch (const RunStop&) {
      stopped = true;
    }
    EXPECT_EQ(stopped, std::string(c.area) == "0");

    const BOC& store = l.Store();
    EXPECT_EQ(store.Vtext(0, "BUILDING-AREA-CALC"), c.area);
    for (int i = 0; i < store.ObjectCount(); ++i) {
      if (store.Object(i).ClassName() == "ZONE") {
        EXPECT_EQ(store.Vtext(i, "N-CORNERS"), c.corners) << i;
      }
    }
    EXPECT_TRUE(store.Diagnostics().errors.empty());
  }
}

// Every zone that a system calculates adds its dot to the calculation's log line.
TEST(Calculation, LogsItsStartAndItsEnd) {
  QuietLog log;
  const Loaded l = LoadText(log, Building("2", {{"1", {{"60", "1"}, {"40", "1"}}}}));
  ASSERT_FALSE(l.stopped);
  const std::string before = log.Console();
  project_testing::Libraries& libraries = Shipped();
  l.project->Calc(libraries.defaults, libraries.tables, libraries.hvgTables);
  EXPECT_EQ(log.Console().substr(before.size()), "Starting calculation..... OK\nDone\n");
  EXPECT_EQ(l.Store().Vtext(0, "BUILDING-AREA-CALC"), "100");
}

TEST(Calculation, AProjectWithoutABuildingIsAStop) {
  QuietLog log;
  PROJECT empty;
  project_testing::Libraries& libraries = Shipped();
  const RunStop stop =
      testing_support::ExpectStop([&] { empty.Calc(libraries.defaults, libraries.tables, libraries.hvgTables); });
  EXPECT_EQ(stop.status(), 1);
  EXPECT_NE(log.Console().find("ERROR: The building has no GENERAL or no COMPLIANCE object"), std::string::npos);
}

}  // namespace
