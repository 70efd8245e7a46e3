// The envelope's library data: the generated tables are what their script makes, the script
// rewrites only its own section, and the shipped figures are physically plausible.
#include "envelope_support.h"

#include <sys/wait.h>

#include <cstdlib>
#include <string>

using testing_support::ReadBytes;
using testing_support::ScratchDir;
using testing_support::WriteBytes;

namespace {

const std::string kScript = std::string(TOLV_SOURCE_DIR) + "/tools/library/envelope_tables.py";
const std::string kBegin = "$ ---- envelope: walls, roofs, floors, windows, doors and thermal bridges ----\r\n";
const std::string kEnd = "$ ---- end of envelope: walls, roofs, floors, windows, doors and thermal bridges ----\r\n";

int RunScript(const std::string& library, const std::string& args, const std::string& log) {
  const std::string command = "python3 '" + kScript + "' --library '" + library + "' " + args + " >'" + log + "' 2>&1";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(EnvelopeTables, ShippedSectionRegeneratesByteForByte) {
  ScratchDir scratch;
  EXPECT_EQ(RunScript(project_testing::DataFile("VARNLib/VARNlibraryTab.lib"), "--check", scratch.File("log")), 0)
      << ReadBytes(scratch.File("log"));
}

// The section is replaced where it stands, its records continue the numbering of the numeric
// tables before it, every other byte stays; a check of a stale file fails and changes nothing;
// a file without the section is refused.
TEST(EnvelopeTables, RewritesOnlyItsSection) {
  ScratchDir scratch;
  const std::string library = scratch.File("VARNlibraryTab.lib");
  const std::string head = "$ general tables\r\n1 0 NJ 1 12 31 28 31 30 31 30 31 31 30 31 30 31\r\n2 0 tText 1 1 \"a\"\r\n"
                           "1 1 T025 1 12 7 7 9 11 15 18 20 20 17 13 9 7\n";
  const std::string tail = "$ ---- lighting ----\r\n1 9 tAfter 1 1 5\r\n";
  const std::string stale = head + kBegin + "1 5 tU_INF3 1 3 0 0 0\r\n" + kEnd + tail;
  WriteBytes(library, stale);

  EXPECT_EQ(RunScript(library, "--check", scratch.File("log")), 1);
  EXPECT_EQ(ReadBytes(library), stale);

  ASSERT_EQ(RunScript(library, "", scratch.File("log")), 0) << ReadBytes(scratch.File("log"));
  const std::string after = ReadBytes(library);
  ASSERT_EQ(after.substr(0, head.size()), head);
  ASSERT_GE(after.size(), tail.size());
  EXPECT_EQ(after.substr(after.size() - tail.size()), tail);
  const std::string section = after.substr(head.size(), after.size() - head.size() - tail.size());
  EXPECT_EQ(section.substr(0, kBegin.size()), kBegin);
  EXPECT_EQ(section.substr(section.size() - kEnd.size()), kEnd);
  EXPECT_NE(section.find("\r\n1 2 tG_Value_Adjust_LON 15 9 "), std::string::npos);
  EXPECT_NE(section.find("\r\n1 10 tn50Q4 1 1 "), std::string::npos);
  EXPECT_EQ(RunScript(library, "--check", scratch.File("log")), 0) << ReadBytes(scratch.File("log"));

  WriteBytes(library, head + tail);
  EXPECT_EQ(RunScript(library, "", scratch.File("log")), 1);
  EXPECT_NE(ReadBytes(scratch.File("log")).find("section markers are missing"), std::string::npos);
  EXPECT_EQ(ReadBytes(library), head + tail);
}

// The glazing factor of each weather location. On the planes the irradiation tables hold (a
// vertical plane facing each way, the horizontal plane) it is the time-averaged over the
// normal-incidence transmittance of the panes, about the 0.9 that EN ISO 13790 takes for F_W, and
// lowest facing north, whose light is diffuse and comes in at wide angles; a south slope gets more
// sun than a south wall, most near the latitude's best tilt; the less a north-facing pane leans,
// the more sky it sees; a vertical pane of unknown facing gets less than a horizontal one.
TEST(EnvelopeTables, TiltAndAngleCorrectionOfGlazingIsPlausible) {
  const PROJECTTables& t = project_testing::Shipped().tables;
  const int vertical = 15;  // class "90"
  for (const char* site : {"LON", "CAR", "EDI", "BEL", "JER"}) {
    SCOPED_TRACE(site);
    const std::string name = std::string("tG_Value_Adjust_") + site;
    ASSERT_TRUE(t.HoldsNumeric(name));
    for (int o = 1; o <= 8; ++o) {
      EXPECT_GT(t.Value(name, vertical, o), 0.82) << o;
      EXPECT_LT(t.Value(name, vertical, o), 0.92) << o;
      EXPECT_LE(t.Value(name, vertical, 5), t.Value(name, vertical, o)) << o;  // north lowest
    }
    EXPECT_GT(t.Value(name, 1, 9), 0.82);
    EXPECT_LT(t.Value(name, 1, 9), 0.92);
    for (int row = 2; row < vertical; ++row) {
      EXPECT_GT(t.Value(name, row, 1), t.Value(name, vertical, 1)) << row;
      EXPECT_LT(t.Value(name, row, 1), 1.5) << row;
      EXPECT_GT(t.Value(name, row, 5), t.Value(name, row + 1, 5)) << row;
      // East and west are mirror images; so are the other pairs about the north-south line.
      EXPECT_EQ(t.Value(name, row, 3), t.Value(name, row, 7)) << row;
      EXPECT_EQ(t.Value(name, row, 2), t.Value(name, row, 8)) << row;
      EXPECT_LE(t.Value(name, row, 9), 1) << row;
    }
    EXPECT_GT(t.Value(name, 8, 1), t.Value(name, 2, 1));  // 40 degrees over 10
    EXPECT_LT(t.Value(name, vertical, 9), t.Value(name, 2, 9));
  }
  // Each site from its own latitude and irradiation.
  EXPECT_NE(t.Value("tG_Value_Adjust_EDI", 1, 5), t.Value("tG_Value_Adjust_JER", 1, 5));
}

// Each newer rule set asks for a better fabric; heated-only and heated-and-cooled buildings
// share it.
TEST(EnvelopeTables, ComparisonUValuesImproveWithTheRuleSet) {
  const PROJECTTables& t = project_testing::Shipped().tables;
  for (int row = 1; row <= 4; ++row) {
    SCOPED_TRACE(row);
    const double older = t.Value("Not_U_Values_HEAT", row, 1);
    const double jersey = t.Value("Not_U_Values_HEAT", row, 9);
    const double england = t.Value("Not_U_Values_HEAT", row, 12);
    const double scotland = t.Value("Not_U_Values_HEAT", row, 18);
    EXPECT_GT(older, jersey);
    EXPECT_GT(jersey, england);
    EXPECT_GT(england, scotland);
    EXPECT_GT(scotland, 0.05);
  }
  for (int row = 1; row <= 10; ++row) {
    for (int c = 1; c <= 20; ++c) {
      EXPECT_EQ(t.Value("Not_U_Values_HEAT", row, c), t.Value("Not_U_Values_HEAT_COOL", row, c)) << row << " " << c;
    }
  }
}

}  // namespace
