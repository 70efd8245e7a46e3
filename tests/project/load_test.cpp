// Loading a building into its model records: which parent each object joins, the heads and
// ordinals the records get, what is left out with a warning, the inputs out of order, and the
// building-level set-up after the last object.
#include "project_test_support.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

using project_testing::HvacSystem;
using project_testing::LoadAs;
using project_testing::Loaded;
using project_testing::Preamble;
using project_testing::Zone;
using testing_support::QuietLog;

namespace {

// One record's head as "position ordinal parent grandparent great-grandparent parent-ordinal
// general compliance", for a readable comparison.
std::string Head(const VARNObject& r) {
  return std::to_string(r.position) + " " + std::to_string(r.ordinal) + " " + std::to_string(r.parentPosition) +
         " " + std::to_string(r.grandparentPosition) + " " + std::to_string(r.greatGrandparentPosition) + " " +
         std::to_string(r.parentOrdinal) + " " + std::to_string(r.generalPosition) + " " +
         std::to_string(r.compliancePosition);
}

template <class List>
std::vector<std::string> Heads(const List& list) {
  std::vector<std::string> heads;
  for (const auto& record : list) heads.push_back(Head(record));
  return heads;
}

using Strings = std::vector<std::string>;

// What the load logged between "Creating TOLV Objects..." and the " OK" that ends the line.
std::string ObjectLine(const QuietLog& log) {
  const std::string console = log.Console();
  const std::string head = "Creating TOLV Objects...";
  const size_t from = console.find(head);
  if (from == std::string::npos) return "<no object line>";
  const size_t to = console.find(" OK\n", from);
  return console.substr(from + head.size(), to - from - head.size());
}

TEST(Loading, EnvelopeRecordsJoinTheLastParentOfTheirKind) {
  QuietLog log;
  const Loaded l = project_testing::LoadFixture(log, "envelope.inp");
  ASSERT_FALSE(l.stopped) << log.Console();
  const PROJECT& p = *l.project;

  EXPECT_EQ(Heads(p.constructions), (Strings{"2 0 0 0 0 0 0 1", "3 1 0 0 0 0 0 1"}));
  EXPECT_EQ(Heads(p.glazings), (Strings{"4 0 0 0 0 0 0 1"}));
  ASSERT_EQ(p.hvacs.size(), 3u);
  EXPECT_EQ(Heads(p.hvacs), (Strings{"5 0 0 0 0 0 0 1", "28 1 0 0 0 0 0 1", "30 2 0 0 0 0 0 1"}));

  // Zones number from 0 within their system; a system without zones keeps an empty list.
  EXPECT_EQ(Heads(p.hvacs[0].zones), (Strings{"6 0 5 0 0 0 0 1", "25 1 5 0 0 0 0 1"}));
  EXPECT_EQ(Heads(p.hvacs[1].zones), (Strings{"29 0 28 0 0 1 0 1"}));
  EXPECT_TRUE(p.hvacs[2].zones.empty());

  // Walls number from 0 within their zone, with the zone's system as grandparent.
  const ZONE& a1 = p.hvacs[0].zones[0];
  EXPECT_EQ(Heads(a1.walls), (Strings{"7 0 6 5 0 0 0 1", "17 1 6 5 0 0 0 1", "23 2 6 5 0 0 0 1"}));
  EXPECT_EQ(Heads(p.hvacs[0].zones[1].walls), (Strings{"26 0 25 5 0 1 0 1"}));
  EXPECT_TRUE(p.hvacs[1].zones[0].walls.empty());

  // The external wall: openings with the zone's system as great-grandparent, bridges of the
  // wall, and each opening bridge on the last window or door read before it.
  const WALL& external = a1.walls[0];
  EXPECT_EQ(Heads(external.tmBridges), (Strings{"9 0 7 6 0 0 0 1"}));
  ASSERT_EQ(external.windows.size(), 2u);
  EXPECT_EQ(Heads(external.windows), (Strings{"10 0 7 6 5 0 0 1", "14 1 7 6 5 0 0 1"}));
  EXPECT_EQ(Heads(external.windows[0].tmBridges), (Strings{"11 0 10 7 0 0 0 1"}));
  EXPECT_EQ(Heads(external.windows[1].tmBridges), (Strings{"15 0 14 7 0 1 0 1", "16 1 14 7 0 1 0 1"}));
  ASSERT_EQ(external.doors.size(), 1u);
  EXPECT_EQ(Heads(external.doors), (Strings{"12 0 7 6 5 0 0 1"}));
  EXPECT_EQ(Heads(external.doors[0].tmBridges), (Strings{"13 0 12 7 0 0 0 1"}));

  // Underground: its bridge is taken, its openings and their bridges are not.
  const WALL& basement = a1.walls[1];
  EXPECT_EQ(Heads(basement.tmBridges), (Strings{"18 0 17 6 0 1 0 1"}));
  EXPECT_TRUE(basement.windows.empty());
  EXPECT_TRUE(basement.doors.empty());
  // A partition takes nothing.
  const WALL& partition = a1.walls[2];
  EXPECT_TRUE(partition.tmBridges.empty() && partition.windows.empty() && partition.doors.empty());

  EXPECT_EQ(Heads(p.hvacs[0].zones[1].walls[0].windows), (Strings{"27 0 26 25 5 0 0 1"}));

  // Each object left out is named with the wall that could not take it; no line end follows
  // a warning, so the load's " OK" ends the last one. Thirty-one objects make no dot. The
  // zones' set-up warns of each zone that names no hot-water generator.
  EXPECT_EQ(ObjectLine(log),
            "\n\nWARNING: No/wrong HWS assigned to ZONE [Zone A1]\n"
            "\nWARNING: Attempt to add WINDOW-TM-BRIDGE Orphan reveal to non-external envelope External"
            "\nWARNING: Attempt to add WINDOW Basement window to non-external envelope Basement"
            "\nWARNING: Attempt to add WINDOW-TM-BRIDGE Basement window reveal to non-external envelope Basement"
            "\nWARNING: Attempt to add DOOR Basement door to non-external envelope Basement"
            "\nWARNING: Attempt to add DOOR-TM-BRIDGE Basement door frame to non-external envelope Basement"
            "\nWARNING: Attempt to add WALL-TM-BRIDGE Partition junction to non-external envelope Partition"
            "\n\nWARNING: No/wrong HWS assigned to ZONE [Zone A2]\n"
            "\n\nWARNING: No/wrong HWS assigned to ZONE [Zone B1]\n");

  // Left-out objects stay in the store; no certificate, so nothing is added to it.
  EXPECT_EQ(l.Store().ObjectCount(), 31);
  EXPECT_EQ(p.generalPos, 0);
  EXPECT_EQ(p.compliancePos, 1);
}

TEST(Loading, OtherParentsTopLevelRecordsAndClassesWithoutRecords) {
  QuietLog log;
  const Loaded l = project_testing::LoadFixture(log, "services.inp");
  ASSERT_FALSE(l.stopped) << log.Console();
  const PROJECT& p = *l.project;

  // The general object is its own governing general object and, once the whole input is read,
  // takes the compliance object read last. Measures read before the compliance object have
  // none.
  EXPECT_EQ(Heads(p.generals), (Strings{"0 0 0 0 0 0 0 3"}));
  EXPECT_EQ(Heads(p.generals[0].improvementMeasures), (Strings{"1 0 0 0 0 0 0 -1", "2 1 0 0 0 0 0 -1"}));
  EXPECT_EQ(Heads(p.compliances), (Strings{"3 0 0 0 0 0 0 3"}));
  EXPECT_EQ(p.compliances[0].keys.TOLVKeys.size(), p.keys.TOLVKeys.size());
  EXPECT_FALSE(p.compliances[0].keys.TOLVKeys.empty());

  EXPECT_EQ(Heads(p.constructions), (Strings{"4 0 0 0 0 0 0 3"}));
  EXPECT_EQ(Heads(p.glazings), (Strings{"5 0 0 0 0 0 0 3"}));
  EXPECT_EQ(Heads(p.showers), (Strings{"6 0 0 0 0 0 0 3"}));
  EXPECT_EQ(Heads(p.dhwGenerators), (Strings{"7 0 0 0 0 0 0 3", "10 1 0 0 0 0 0 3"}));
  EXPECT_EQ(Heads(p.dhwGenerators[0].solarSystems), (Strings{"8 0 7 0 0 0 0 3", "9 1 7 0 0 0 0 3"}));
  EXPECT_EQ(Heads(p.dhwGenerators[1].solarSystems), (Strings{"11 0 10 0 0 1 0 3"}));
  EXPECT_EQ(Heads(p.meteredData), (Strings{"12 0 0 0 0 0 0 3"}));
  EXPECT_EQ(Heads(p.meteredData[0].meters), (Strings{"13 0 12 0 0 0 0 3", "14 1 12 0 0 0 0 3"}));
  EXPECT_EQ(Heads(p.photovoltaics), (Strings{"15 0 0 0 0 0 0 3"}));
  EXPECT_EQ(Heads(p.windGenerators), (Strings{"16 0 0 0 0 0 0 3"}));
  EXPECT_EQ(Heads(p.chpGenerators), (Strings{"17 0 0 0 0 0 0 3", "26 1 0 0 0 0 0 3"}));
  EXPECT_EQ(Heads(p.solarCollectors), (Strings{"18 0 0 0 0 0 0 3"}));
  EXPECT_EQ(Heads(p.activities), (Strings{"19 0 0 0 0 0 0 3"}));
  EXPECT_EQ(Heads(p.userRecommendations), (Strings{"20 0 0 0 0 0 0 3"}));
  // The consultation object, the smoke vent, fan, cooling generator and recommendation project
  // of the input build no record; nothing fills the cooling-generator list.
  EXPECT_TRUE(p.coldGenerators.empty());
  EXPECT_TRUE(p.hvacs.empty());
  EXPECT_EQ(l.Store().ObjectCount(), 27);
  EXPECT_EQ(ObjectLine(log), "");
}

// Inputs that break the order the load relies on stop the run with a message that names the
// object, its class and the input file, instead of attaching it to nothing.
TEST(Loading, ObjectsOutOfOrderAreAStopNamingTheObject) {
  const std::string wall =
      "\"Lost wall\" = WALL\n   TYPE-ENV = Wall\n   TYPE = Exterior\n   ORIENTATION = South\n   AREA = 10\n   ..\n";
  const std::string glazing =
      "\"Glazing\" = GLASS\n   LIG-SOL-TRANS = 0.7\n   TOT-SOL-TRANS = 0.4\n   U-VALUE = 1.4\n   ..\n";
  const std::string construction =
      "\"Door build-up\" = CONSTRUCTION\n   U-VALUE = 1.8\n   CM = ( 10, 10 )\n   ..\n";
  struct Case {
    const char* label;
    std::string input;
    std::string message;  // after "ERROR: " and before " in <input path>"
    std::string rule;
  };
  const Case cases[] = {
      {"zone before any HVAC system", Preamble() + Zone("Lost zone"), "ZONE \"Lost zone\"",
       "must follow the HVAC-SYSTEM that serves it"},
      {"wall after a new system, before its first zone",
       Preamble() + HvacSystem("S1") + Zone("Z1") + HvacSystem("S2") + wall, "WALL \"Lost wall\"",
       "must follow the ZONE it belongs to (a ZONE given after the last HVAC-SYSTEM)"},
      {"window after a new zone, before its first wall",
       Preamble() + glazing + HvacSystem("S1") + Zone("Z1") +
           "\"Lost window\" = WINDOW\n   GLASS = \"Glazing\"\n   AREA = 2\n   ..\n",
       "WINDOW \"Lost window\"", "must follow the WALL it belongs to (a WALL given after the last ZONE)"},
      {"door bridge before any wall",
       Preamble() + construction + HvacSystem("S1") + Zone("Z1") +
           "\"Lost frame\" = DOOR-TM-BRIDGE\n   L = 2\n   PSI = 0.1\n   ..\n",
       "DOOR-TM-BRIDGE \"Lost frame\"", "must follow the WALL it belongs to (a WALL given after the last ZONE)"},
      {"solar water heating before any hot-water generator", Preamble() + "\"Lost panel\" = SES\n   ..\n",
       "SES \"Lost panel\"", "must follow the DHW-GENERATOR it belongs to"},
      {"meter before any metered data", Preamble() + "\"Lost meter\" = METER\n   ..\n", "METER \"Lost meter\"",
       "must follow the METERED-DATA object it belongs to"},
      {"improvement measure before the general object",
       "\"Lost measure\" = IMPROVEMENT-MEASURE\n   ..\n" + Preamble(), "IMPROVEMENT-MEASURE \"Lost measure\"",
       "must follow the GENERAL object it belongs to"},
      {"a system set up before the compliance object",
       "\"Building\" = GENERAL\n   ..\n" + HvacSystem("Early") + "\"Compliance\" = COMPLIANCE\n   ..\n",
       "HVAC-SYSTEM \"Early\"", "must follow the GENERAL and COMPLIANCE objects of the building"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    QuietLog log;
    const Loaded l = project_testing::LoadText(log, c.input);
    EXPECT_TRUE(l.stopped);
    EXPECT_EQ(l.status, 1);
    const std::string expected = "\nERROR: " + c.message + " in " + l.inputPath + " " + c.rule + "\n";
    const std::string console = log.Console();
    EXPECT_EQ(console.substr(console.size() - std::min(console.size(), expected.size())), expected) << console;
    EXPECT_NE(testing_support::ReadBytes(log.Scratch().File("TOLV.log")).find(ToCrLf(expected)), std::string::npos);
  }
}

TEST(Loading, OneDotForEveryFortyOneObjects) {
  const std::string construction = "   U-VALUE = 0.3\n   CM = ( 10, 10 )\n   ..\n";
  for (const auto& [objects, dots] : {std::pair{40, ""}, std::pair{41, "."}, std::pair{81, "."}, std::pair{82, ".."}}) {
    SCOPED_TRACE(objects);
    std::string input = Preamble();
    for (int i = 2; i < objects; ++i) input += "\"C" + std::to_string(i) + "\" = CONSTRUCTION\n" + construction;
    QuietLog log;
    const Loaded l = project_testing::LoadText(log, input);
    ASSERT_FALSE(l.stopped) << log.Console();
    EXPECT_EQ(l.Store().ObjectCount(), objects);
    EXPECT_EQ(ObjectLine(log), dots);
  }
}

// The callers' texts give a building its role: the cool mode goes into "COOL-SET-POINT-MODE"
// and the building case into "NOT-TYPE" when given; an empty text leaves the file's value.
TEST(Loading, CoolModeAndBuildingCaseOfTheCaller) {
  struct Case {
    const char* label;
    LoadAs as;
    const char* notType;
    const char* coolMode;
  };
  const Case cases[] = {
      {"actual building: short form with NORMAL", {"NORMAL", ""}, "NOT", "NORMAL"},
      {"reference building", {"MIXED-MODE", "REF"}, "REF", "MIXED-MODE"},
      {"no cool mode given", {"", "PMB"}, "PMB", "OVERHEATING"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    QuietLog log;
    const Loaded l = project_testing::LoadText(log, Preamble("   NOT-TYPE = NOT\n   COOL-SET-POINT-MODE = OVERHEATING\n"), c.as);
    ASSERT_FALSE(l.stopped) << log.Console();
    EXPECT_EQ(l.Store().Vcod(0, "NOT-TYPE"), c.notType);
    EXPECT_EQ(l.Store().Vcod(0, "COOL-SET-POINT-MODE"), c.coolMode);
  }
}

// The answers that a certificate run requires of the general object (the defaults say "not defined").
const std::string kCertificateAnswers =
    "   C-REL-PART-DISC = Not related to the owner\n   TRANSACTION-TYPE = Voluntary re-issue\n   FOUNDATION-AREA = 500\n";

// Every certificate run gets the recommendation-project object at the end of the store; a run
// without one leaves the record and position of an earlier load as they were.
TEST(Loading, RecommendationProjectOnlyForCertificateRuns) {
  for (const char* certificate : {"EPC England", "EPC Wales", "EPC Scotland", "EPC Northern Ireland"}) {
    SCOPED_TRACE(certificate);
    QuietLog log;
    const Loaded l = project_testing::LoadText(log, Preamble(kCertificateAnswers, std::string("   EPC-TYPE = ") + certificate + "\n"));
    ASSERT_FALSE(l.stopped) << log.Console();
    ASSERT_EQ(l.Store().ObjectCount(), 3);
    EXPECT_EQ(l.Store().Object(2).ClassName(), "REC-PROJECT");
    EXPECT_EQ(l.project->recProjectPos, 2);
    EXPECT_EQ(l.project->recProject.compliancePosition, 1);
  }

  QuietLog log;
  Loaded l = project_testing::LoadText(log, Preamble(kCertificateAnswers, "   EPC-TYPE = EPC England\n"));
  ASSERT_EQ(l.project->recProjectPos, 2);
  const std::string second = log.Scratch().File("second.inp");
  testing_support::WriteBytes(second, Preamble() + HvacSystem("S"));  // no certificate
  project_testing::LoadInto(*l.project, second);
  EXPECT_EQ(l.Store().ObjectCount(), 3);
  EXPECT_EQ(l.Store().Object(2).ClassName(), "HVAC-SYSTEM");
  EXPECT_EQ(l.project->recProjectPos, 2);
  EXPECT_EQ(l.project->recProject.position, 2);
}

TEST(Loading, ScottishCertificateWithScottishComplianceIsRefused) {
  struct Case {
    const char* epc;
    const char* br;
    bool refused;
  };
  const Case cases[] = {
      {"EPC Scotland", "Scotland", true},
      {"EPC Scotland", "England", false},
      {"EPC England", "Scotland", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.epc) + " with " + c.br);
    QuietLog log;
    const Loaded l =
        project_testing::LoadText(log, Preamble(kCertificateAnswers, std::string("   EPC-TYPE = ") + c.epc + "\n   BR-TYPE = " + c.br + "\n"));
    EXPECT_EQ(l.stopped, c.refused) << log.Console();
    if (!c.refused) continue;
    EXPECT_EQ(l.status, 1);
    const std::string message =
        "\n\nERROR: Scotland's compliance calculation can no longer run simultaneously with EPC calculation.\n";
    const std::string console = log.Console();
    ASSERT_GE(console.size(), message.size());
    EXPECT_EQ(console.substr(console.size() - message.size()), message);
    const std::string file = testing_support::ReadBytes(log.Scratch().File("TOLV.log"));
    EXPECT_EQ(file.substr(file.size() - ToCrLf(message).size()), ToCrLf(message));
  }
}

// A slot loaded again holds the second input only: its store, its lists and its key tables
// are those of a first load.
TEST(Loading, ASlotLoadedAgainHoldsOnlyTheSecondInput) {
  QuietLog log;
  Loaded l = project_testing::LoadFixture(log, "envelope.inp");
  ASSERT_FALSE(l.stopped);
  const size_t keysAfterOneLoad = l.project->keys.TOLVKeys.size();
  const std::string second = log.Scratch().File("services.inp");
  testing_support::WriteBytes(second, testing_support::ReadBytes(testing_support::Fixture("project/services.inp")));
  project_testing::LoadInto(*l.project, second);

  const PROJECT& p = *l.project;
  EXPECT_EQ(l.Store().ObjectCount(), 27);
  EXPECT_EQ(l.Store().Object(0).name, "Building");
  EXPECT_EQ(l.Store().Object(26).name, "Second engine");
  EXPECT_TRUE(p.hvacs.empty());
  EXPECT_EQ(p.constructions.size(), 1u);
  EXPECT_EQ(p.glazings.size(), 1u);
  EXPECT_EQ(p.showers.size(), 1u);
  EXPECT_EQ(p.compliancePos, 3);
  EXPECT_EQ(p.keys.TOLVKeys.size(), keysAfterOneLoad);
}

TEST(Loading, CorruptDefinitionFileIsAStop) {
  QuietLog log;
  const std::string definitions = log.Scratch().File("tolv.csv");
  std::string text = testing_support::ReadBytes(project_testing::Definitions());
  text.insert(text.find("\n,1,1,HVAC-SYSTEM") + 1, "$,an edited line\n");
  testing_support::WriteBytes(definitions, text);
  const std::string input = log.Scratch().File("house.inp");
  testing_support::WriteBytes(input, Preamble());

  PROJECT project;
  project_testing::Libraries& libraries = project_testing::Shipped();
  const RunStop stop = testing_support::ExpectStop([&] {
    project.Init(definitions, input, libraries.defaults, libraries.tables, libraries.activityDb,
                 libraries.hvgTables, "NORMAL");
  });
  EXPECT_EQ(stop.status(), 1);
  const std::string message = "\nERROR: TOLV Matrix is corrupted. Please reinstall TOLV \n";
  const std::string console = log.Console();
  ASSERT_GE(console.size(), message.size());
  EXPECT_EQ(console.substr(console.size() - message.size()), message);
  EXPECT_TRUE(project.generals.empty());
}

}  // namespace
