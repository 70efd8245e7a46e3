// The shipped examples: each runs end to end without an error or a warning and with every
// library name it forms found, every system drives its zones, and the mixed-use example holds
// every class that the envelope, zone, system and on-site generation steps read. Calculated
// twice, or set up again and calculated, a building's store comes out the same.
#include "zones_test_support.h"

#include <set>
#include <string>

using namespace zones_testing;

namespace {

std::string ExamplePath(const std::string& name) { return std::string(TOLV_SOURCE_DIR) + "/examples/" + name; }

struct ShippedExample {
  const char* file;
  size_t systems;
  size_t zones;
};

const ShippedExample kExamples[] = {{"office.inp", 1, 4}, {"mixed.inp", 4, 8}};

TEST(Examples, RunToTheEndWithoutWarningsAndWithEveryLibraryNameFound) {
  for (const ShippedExample& e : kExamples) {
    SCOPED_TRACE(e.file);
    QuietLog log;
    auto controller = std::make_unique<TOLV>();
    const auto run = project_testing::RunInput(log, testing_support::ReadBytes(ExamplePath(e.file)), controller.get());
    ASSERT_EQ(run.status, 0) << log.Console();
    EXPECT_EQ(log.Console().find("WARNING"), std::string::npos) << log.Console();
    EXPECT_EQ(log.Console().find("ERROR"), std::string::npos) << log.Console();
    // One progress mark per zone calculated.
    EXPECT_NE(log.Console().find("Starting calculation..." + std::string(e.zones, '.') + " OK\n"), std::string::npos)
        << log.Console();

    EXPECT_EQ(controller->defaults.MissingLookups(), 0) << testing::PrintToString(controller->defaults.MissingNames());
    EXPECT_EQ(controller->tables.MissingLookups(), 0) << testing::PrintToString(controller->tables.MissingNames());
    EXPECT_EQ(controller->hvgTables.MissingLookups(), 0)
        << testing::PrintToString(controller->hvgTables.MissingNames());
    EXPECT_EQ(controller->activityTables.MissingLookups(), 0)
        << testing::PrintToString(controller->activityTables.MissingNames());

    const PROJECT& actual = controller->slots[kActualSlot];
    EXPECT_EQ(actual.hvacs.size(), e.systems);
    size_t zones = 0;
    for (const HVAC& hvac : actual.hvacs) zones += hvac.zones.size();
    EXPECT_EQ(zones, e.zones);
    EXPECT_TRUE(actual.inputStore.Diagnostics().errors.empty());
  }
}

TEST(Examples, MixedUseHoldsEveryClassTheCalculationReads) {
  QuietLog log;
  const Loaded l = project_testing::LoadText(log, testing_support::ReadBytes(ExamplePath("mixed.inp")));
  ASSERT_FALSE(l.stopped) << log.Console();
  std::set<std::string> classes;
  for (int i = 0; i < l.Store().ObjectCount(); ++i) classes.insert(l.Store().Object(i).ClassName());
  for (const char* needed :
       {"GENERAL", "COMPLIANCE", "CONSTRUCTION", "GLASS", "ACTIVITY", "HVAC-SYSTEM", "ZONE", "WALL", "WALL-TM-BRIDGE",
        "WINDOW", "WINDOW-TM-BRIDGE", "DOOR", "DOOR-TM-BRIDGE", "DHW-GENERATOR", "SHOWER", "SES", "CCHP-GENERATOR",
        "PVS", "WIND-GENERATOR", "SOLAR-COLLECTOR", "METERED-DATA", "METER"}) {
    EXPECT_EQ(classes.count(needed), 1u) << needed;
  }
  const PROJECT& p = *l.project;
  // The bivalent system, with its primary appended at loading.
  const int core = PositionOf(l.Store(), "HVAC-SYSTEM", "Core heating");
  EXPECT_EQ(l.Store().Vltext(core, "BH-HEAT-SOURCE"),
            (std::vector<std::string>{"Heat pump (electric): air source", "LTHW boiler"}));
  EXPECT_EQ(l.Store().Vlnum(core, "BH-LOAD"), (std::vector<double>{0.35, 0.65}));
  // Both hot-water generators are named by a zone.
  for (const DHW_GENERATOR& generator : p.dhwGenerators) {
    EXPECT_EQ(l.Store().Vcod(generator.position, "ACTIVATED"), "YES") << l.Store().Object(generator.position).name;
  }
  EXPECT_EQ(p.dhwGenerators.size(), 2u);
  EXPECT_EQ(p.dhwGenerators[1].solarSystems.size(), 1u);
  EXPECT_EQ(p.chpGenerators.size(), 1u);
  EXPECT_EQ(p.meteredData.size(), 1u);
  EXPECT_EQ(p.meteredData[0].meters.size(), 2u);
  EXPECT_EQ(l.Store().Vcod(p.generalPos, "NOT-FUEL"), "GAS");
}

// A calculation recomputes everything it writes from the store: calculated again, every keyword
// of every object holds the same text; set up again and calculated, as a re-run of the actual
// building does, so does the whole store. Both examples and every input fixture that calculates.
std::vector<std::string> CalculatingBuildings() {
  std::vector<std::string> paths = {ExamplePath("office.inp"), ExamplePath("mixed.inp")};
  for (const char* fixture :
       {"runs/zones20.inp", "runs/green_deal.inp", "runs/modes.inp", "project/envelope.inp", "results/small.inp"}) {
    paths.push_back(testing_support::Fixture(fixture));
  }
  return paths;
}

// The first keyword line where two snapshots part, for a readable failure.
std::string FirstDifference(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
    if (a[i] != b[i]) return "<" + a[i] + "> then <" + b[i] + ">";
  }
  return a.size() == b.size() ? "none" : "the lengths";
}

TEST(Examples, CalculatingAgainGivesTheSameValues) {
  for (const std::string& path : CalculatingBuildings()) {
    SCOPED_TRACE(path);
    QuietLog log;
    const Loaded l = project_testing::LoadText(log, testing_support::ReadBytes(path));
    ASSERT_FALSE(l.stopped) << log.Console();
    Calculate(l);
    const std::vector<std::string> whole = Snapshot(l.Store());
    Calculate(l);
    const std::vector<std::string> again = Snapshot(l.Store());
    EXPECT_TRUE(again == whole) << "first difference: " << FirstDifference(whole, again);
    SetUpAgain(l);
    Calculate(l);
    const std::vector<std::string> setUpAgain = Snapshot(l.Store());
    EXPECT_TRUE(setUpAgain == whole) << "first difference: " << FirstDifference(whole, setUpAgain);
  }
}

}  // namespace
