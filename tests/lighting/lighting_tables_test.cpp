// The shipped lighting tables: what their generator makes of its source tables, every name that a
// zone of the activity database can form, and values that make physical sense.
#include "lighting_test_support.h"

#include <sys/wait.h>

#include <cstdlib>
#include <string>

using lighting_testing::Cell;
using lighting_testing::Default;
using lighting_testing::Shipped;
using testing_support::ReadBytes;
using testing_support::ScratchDir;
using testing_support::WriteBytes;

namespace {

const std::string kScript = std::string(TOLV_SOURCE_DIR) + "/tools/lighting/lighting_tables.py";
const std::string kShipped = std::string(TOLV_DATA_DIR) + "/VARNLib/VARNlibraryTab.lib";

int RunGenerator(const std::string& library, const std::string& args, const std::string& log) {
  const std::string command = "python3 '" + kScript + "' --library '" + library + "' " + args + " >'" + log + "' 2>&1";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(LightingTables, ShippedTablesRegenerateByteForByte) {
  ScratchDir scratch;
  EXPECT_EQ(RunGenerator(kShipped, "--check", scratch.File("log")), 0) << ReadBytes(scratch.File("log"));
}

// A hand edit of a generated cell is found by the check, which leaves the file alone; a run of
// the generator puts the table back.
TEST(LightingTables, CheckFindsAHandEditAndGenerationRepairsIt) {
  ScratchDir scratch;
  const std::string shipped = ReadBytes(kShipped);
  const std::string record = " ACT_PDC_95 3 1 ";
  const size_t at = shipped.find(record);
  ASSERT_NE(at, std::string::npos);
  std::string edited = shipped;
  edited.insert(at + record.size(), "9");
  const std::string copy = scratch.File("VARNlibraryTab.lib");
  WriteBytes(copy, edited);
  EXPECT_EQ(RunGenerator(copy, "--check", scratch.File("log")), 1);
  EXPECT_NE(ReadBytes(scratch.File("log")).find("differs"), std::string::npos) << ReadBytes(scratch.File("log"));
  EXPECT_EQ(ReadBytes(copy), edited);
  EXPECT_EQ(RunGenerator(copy, "", scratch.File("log")), 0) << ReadBytes(scratch.File("log"));
  EXPECT_EQ(ReadBytes(copy), shipped);
}

// Each curve is drawn for a luminaire of the efficacy in its name, so curve times efficacy is
// one lumen-method density: 100 / (utilance x maintenance) with a utilance of 0.4 to 0.95, the
// density rising as the room gets narrower (more wall per floor).
TEST(LightingTables, CurvesAreOneLumenMethodForTheirEfficacies) {
  const double maintenance = Default("dNOT_LIGHT_MAINT_FAC");
  const double limit = Default("LIGHT_WALL_FLOOR_AREA_LIMIT");
  const auto f = [&](const std::string& table, int column, double r) {
    return (Cell(table, 1, column) * r * r + Cell(table, 2, column) * r + Cell(table, 3, column)) / maintenance;
  };
  double previous = 0;
  for (double r = 0; r <= limit; r += 0.25) {
    SCOPED_TRACE(r);
    const double density60 = f("ACT_PDC_60", 1, r) * 60;
    EXPECT_NEAR(f("ACT_PDC_95", 1, r) * 95, density60, 0.005 * density60);
    EXPECT_NEAR(f("ACT_PDC_125", 1, r) * 125, density60, 0.005 * density60);
    const double utilance = 100 / (density60 * maintenance);
    EXPECT_GT(utilance, 0.4);
    EXPECT_LT(utilance, 0.95);  // an open floor without walls: a room index without end
    EXPECT_GT(density60, previous);
    previous = density60;
    // The comparison curves of each case are those of its rule set's efficacy.
    EXPECT_DOUBLE_EQ(f("NOT_PDC_0", 1, r), f("ACT_PDC_60", 1, r));
    EXPECT_DOUBLE_EQ(f("NOT_PDC_0", 9, r), f("ACT_PDC_60", 1, r));
    EXPECT_DOUBLE_EQ(f("NOT_PDC_0", 12, r), f("ACT_PDC_95", 1, r));
    EXPECT_DOUBLE_EQ(f("NOT_PDC_0", 18, r), f("ACT_PDC_125", 1, r));
  }
}

// Every activity's daylight class and curve selector finds its rows, columns and tables.
TEST(LightingTables, EveryActivityFindsItsLightingTables) {
  const PROJECTTables& activities = Shipped().activityDb;
  const int driver2a = activities.Vint("CONF", 31, 1);
  const int driver2b = activities.Vint("CONF", 32, 1);
  int n = 0;
  for (int a = 1; activities.Value("A" + std::to_string(a), 1, 1) != -5555; ++a, ++n) {
    SCOPED_TRACE("activity " + std::to_string(a));
    const std::string table = "A" + std::to_string(a);
    const int row = activities.Vint(table, 1, driver2a) + 1;
    const int column = activities.Vint(table, 1, driver2b) + 1;
    for (int type = 1; type <= 21; ++type) {
      EXPECT_GT(Cell("tLUMINOUS-EFFICACY", row, type), 0);
      EXPECT_GT(Cell("tLUMINOUS-EFFICACY-MPBD", row, type), 0);
    }
    for (const char* curve : {"ACT_PDC_60", "ACT_PDC_95", "ACT_PDC_125"}) EXPECT_GT(Cell(curve, 3, column), 0) << curve;
    EXPECT_GT(Cell("NOT_PDC_" + std::to_string(column - 1), 3, 20), 0);
  }
  EXPECT_GT(n, 10);
}

// Lamps and controls: the lamp replacements that the recommendations compare save energy, LED
// is the most efficient lamp, and the occupancy factors are shares with "none" at 1.
TEST(LightingTables, LampEfficaciesAndOccupancyFactorsArePlausible) {
  const auto eff = [](int type) { return Cell("tLUMINOUS-EFFICACY", 1, type); };
  EXPECT_GT(eff(9), eff(8));    // compact fluorescent over tungsten
  EXPECT_GT(eff(13), eff(10));  // T8 triphosphor on high frequency over T12
  for (int t : {11, 12, 13}) EXPECT_GT(eff(17), eff(t));  // LED over T8
  EXPECT_GT(eff(16), eff(15));  // high pressure sodium over mercury
  for (int t = 1; t <= 17; ++t) {
    EXPECT_GE(eff(17), eff(t)) << t;
    EXPECT_GT(eff(t), 5) << t;
  }
  for (int code = 1; code <= 5; ++code) {
    EXPECT_GT(Cell("LIGHT_FOC", 1, code), 0.5) << code;
    EXPECT_LT(Cell("LIGHT_FOC", 1, code), 1) << code;
  }
  EXPECT_EQ(Cell("LIGHT_FOC", 1, 6), 1);
}

}  // namespace
