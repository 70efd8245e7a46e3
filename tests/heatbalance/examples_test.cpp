// The shipped examples: every zone ends with twelve months of room heating and cooling demand,
// every library name the run forms exists, and a second calculation of the same store gives the
// same values.
#include "heat_balance_support.h"

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

using heat_balance_testing::Fixture;
using heat_balance_testing::Near6;
using testing_support::QuietLog;

namespace fs = std::filesystem;

namespace {

std::vector<std::string> Examples() {
  std::vector<std::string> paths;
  for (const auto& entry : fs::directory_iterator(std::string(TOLV_SOURCE_DIR) + "/examples")) {
    if (entry.path().extension() == ".inp") paths.push_back(entry.path().string());
  }
  return paths;
}

void ExpectDemand(const BOC& store, int zone, const char* monthly, const char* annual) {
  const std::vector<double> demand = store.Vlnum(zone, monthly);
  ASSERT_EQ(demand.size(), 12u) << monthly;
  double sum = 0;
  for (double d : demand) {
    EXPECT_TRUE(std::isfinite(d) && d >= 0) << monthly << " " << d;
    sum += d;
  }
  EXPECT_TRUE(Near6(sum, store.Vnum(zone, annual))) << annual;
}

TEST(ShippedExamples, EveryZoneHasTwelveMonthsOfDemandWithEveryLibraryNameFound) {
  const std::vector<std::string> examples = Examples();
  ASSERT_FALSE(examples.empty());
  for (const std::string& path : examples) {
    SCOPED_TRACE(path);
    QuietLog log;
    // The later stages of the staged examples carry on from what the sibling tools made of the
    // earlier stage: here, their marker lines alone.
    testing_support::WriteBytes(log.Scratch().File("house_gdr.csv"), "$ REPORT- Building Data: \n");
    testing_support::WriteBytes(log.Scratch().File("house_s63.csv"), "$ REPORT- Building Data:\n");
    auto controller = std::make_unique<TOLV>();
    const auto run = project_testing::RunInput(log, testing_support::ReadBytes(path), controller.get());
    ASSERT_EQ(run.status, 0) << log.Console();
    EXPECT_EQ(controller->defaults.MissingLookups(), 0) << testing::PrintToString(controller->defaults.MissingNames());
    EXPECT_EQ(controller->tables.MissingLookups(), 0) << testing::PrintToString(controller->tables.MissingNames());
    const PROJECT& actual = controller->slots[kActualSlot];
    const BOC& store = actual.inputStore;
    int zones = 0;
    for (const HVAC& hvac : actual.hvacs) {
      for (const ZONE& zone : hvac.zones) {
        SCOPED_TRACE(store.Object(zone.position).name);
        ++zones;
        ExpectDemand(store, zone.position, "Q-DEM-HEAT-M-ROOM", "Q-DEM-HEAT-ROOM");
        ExpectDemand(store, zone.position, "Q-DEM-COOL-M-ROOM", "Q-DEM-COOL-ROOM");
        // Winter needs at least as much heating as midsummer, midsummer at least as much cooling.
        EXPECT_GE(store.Vlnum(zone.position, "Q-DEM-HEAT-M-ROOM")[0], store.Vlnum(zone.position, "Q-DEM-HEAT-M-ROOM")[6]);
        EXPECT_GE(store.Vlnum(zone.position, "Q-DEM-COOL-M-ROOM")[6], store.Vlnum(zone.position, "Q-DEM-COOL-M-ROOM")[0]);
      }
    }
    EXPECT_GT(zones, 0);
    EXPECT_TRUE(store.Diagnostics().errors.empty());
  }
}

TEST(ShippedExamples, ASecondCalculationGivesTheSameValues) {
  for (const std::string& path : Examples()) {
    SCOPED_TRACE(path);
    QuietLog log;
    Fixture f(log, testing_support::ReadBytes(path));
    ASSERT_TRUE(f.Loaded());
    project_testing::Libraries& l = project_testing::Shipped();
    f.Project().Calc(l.defaults, l.tables, l.hvgTables);
    std::vector<std::vector<std::string>> first;
    for (HVAC& hvac : f.Project().hvacs)
      for (ZONE& zone : hvac.zones) first.push_back(f.Snapshot(zone.position));
    f.Project().Calc(l.defaults, l.tables, l.hvgTables);
    size_t i = 0;
    for (HVAC& hvac : f.Project().hvacs)
      for (ZONE& zone : hvac.zones) EXPECT_EQ(f.Snapshot(zone.position), first[i++]) << f.Store().Object(zone.position).name;
  }
}

}  // namespace
