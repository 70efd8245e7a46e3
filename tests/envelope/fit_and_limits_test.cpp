// Walls too small for their windows and doors, elements without area or length, constructions
// without capacity values, and bridges with nothing to join: finite values and the messages a
// user gets.
#include "envelope_support.h"

#include <cmath>
#include <string>
#include <vector>

using envelope_testing::Building;
using envelope_testing::Load;
using envelope_testing::Object;
using envelope_testing::RoundFigures;
using testing_support::QuietLog;

namespace {

const char kWarning[] = "WARNING: Total Area of Windows+Doors is bigger than the area of WALL: ";

size_t Count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// A wall of 10 m2 holding two windows of 3 m2 x 2 and a door of 0.5 m2: 12.5 m2 of openings. A
// comparison building's windows carry their frame fraction and projection ratio, which the
// set-up leaves to the comparison building itself.
std::string Crowded(const std::string& role, const char* wallArea = "10") {
  const std::string window = std::string("   GLASS = \"Glazing\"\n   AREA = 3\n   MULTIPLIER = 2\n") +
                             (role == "ACT" ? "" : "   FRAME-FACTOR = 0.1\n   DEV-PROJ-RATIO = 1\n");
  return envelope_testing::Preamble(role) + envelope_testing::kConstructions + envelope_testing::System() +
         envelope_testing::Zone("Zone", "   NOT-CASE = 12\n") +
         Object("Crowded wall", "WALL",
                std::string("   TYPE-ENV = Wall\n   TYPE = Exterior\n   CONSTRUCTION = \"Wall build-up\"\n") +
                    "   ORIENTATION = South\n   AREA = " + wallArea + "\n") +
         Object("Window A", "WINDOW", window) + Object("Window B", "WINDOW", window) +
         Object("Door", "DOOR", "   TYPE = Personnel Doors\n   CONSTRUCTION = \"Door leaf\"\n   AREA = 0.5\n");
}

TEST(AreaFit, AUserWallIsEnlargedToHoldItsOpeningsOnce) {
  QuietLog log;
  Building b = Load(log, Crowded("ACT"), RoundFigures());
  ASSERT_FALSE(b.loaded.stopped) << b.Why(log);
  b.CalcEnvelope();
  EXPECT_EQ(Count(log.Console(), std::string("\n") + kWarning + "Crowded wall. Wall area has been increased to fit.\n"), 1u)
      << log.Console();
  EXPECT_DOUBLE_EQ(b.Num("Crowded wall", "AREA"), 12.5);
  // The net area was taken before the fit: none is left for the opaque part, and it adds
  // nothing, while the openings still count.
  EXPECT_DOUBLE_EQ(b.Num("Crowded wall", "NET-AREA"), 0);
  EXPECT_EQ(b.List("Crowded wall", "CM"), (std::vector<double>{0, 0}));
  EXPECT_DOUBLE_EQ(b.Num("Crowded wall", "H-TR"), 2 * (3 * 1.6) * 2 + 0.5 * 2);
  // Window U x area over window area: the openings' own U-value.
  EXPECT_DOUBLE_EQ(b.Num("Crowded wall", "U-VALUE-WALL/WIN"), 1.6);

  // The log file was rewritten with the warning in it.
  EXPECT_NE(testing_support::ReadBytes(log.Scratch().File("TOLV.log")).find(kWarning), std::string::npos);

  // Calculated again, the wall already fits: no second warning, the same values.
  b.CalcEnvelope();
  EXPECT_EQ(Count(log.Console(), kWarning), 1u);
  EXPECT_DOUBLE_EQ(b.Num("Crowded wall", "AREA"), 12.5);
  EXPECT_DOUBLE_EQ(b.Num("Crowded wall", "NET-AREA"), 0);
}

TEST(AreaFit, AComparisonWallAndAWallThatJustFitsStayAsTheyAre) {
  for (const auto& [role, area] : {std::pair<std::string, const char*>{"NOT", "10"}, {"ACT", "12.5"}}) {
    SCOPED_TRACE(role + " " + area);
    QuietLog log;
    Building b = Load(log, Crowded(role, area), RoundFigures());
    ASSERT_FALSE(b.loaded.stopped) << b.Why(log);
    b.CalcEnvelope();
    EXPECT_EQ(log.Console().find(kWarning), std::string::npos);
    EXPECT_DOUBLE_EQ(b.Num("Crowded wall", "AREA"), std::stod(area));
    EXPECT_DOUBLE_EQ(b.Num("Crowded wall", "NET-AREA"), 0);
  }
}

bool AllFinite(const std::vector<double>& values) {
  for (double x : values) {
    if (!std::isfinite(x)) return false;
  }
  return true;
}

// An element of no area, a zone of no height, a wall of no length and a construction that gives
// one capacity value or none: every result is a finite number, 0 where there is nothing.
TEST(Limits, ElementsWithoutAreaOrCapacityGiveZeros) {
  QuietLog log;
  const std::string text =
      envelope_testing::Preamble() + envelope_testing::kConstructions +
      Object("One value", "CONSTRUCTION", "   U-VALUE = 0.5\n   CM = ( 30 )\n") +
      Object("No values", "CONSTRUCTION", "   U-VALUE = 0.5\n   CM = ( )\n") + envelope_testing::System() +
      "\"Flat zone\" = ZONE\n   AREA = 0\n   HEIGHT = 0\n   ACTIVITY = 2\n   ..\n" +
      Object("Empty wall", "WALL",
             "   TYPE-ENV = Wall\n   TYPE = Exterior\n   CONSTRUCTION = \"One value\"\n   ORIENTATION = North\n"
             "   AREA = 0\n   LENGTH = 0\n") +
      Object("Empty roof", "WALL",
             "   TYPE-ENV = Roof\n   TYPE = Exterior\n   CONSTRUCTION = \"No values\"\n   ORIENTATION = Horizontal\n"
             "   AREA = 0\n") +
      Object("Empty floor", "WALL",
             "   TYPE-ENV = Floor or Ceiling\n   TYPE = Underground\n   CONSTRUCTION = \"Slab\"\n"
             "   ORIENTATION = Horizontal\n   AREA = 0\n");
  Building b = Load(log, text, RoundFigures());
  ASSERT_FALSE(b.loaded.stopped) << b.Why(log);
  b.CalcEnvelope();
  // A wall in a zone of no height is taken as 3 m high; a roof of no area has no height.
  EXPECT_EQ(b.Num("Empty wall", "HEIGHT"), 3);
  EXPECT_EQ(b.Num("Empty roof", "HEIGHT"), 0);
  for (const char* element : {"Empty wall", "Empty roof", "Empty floor"}) {
    SCOPED_TRACE(element);
    EXPECT_EQ(b.Num(element, "NET-AREA"), 0);
    EXPECT_EQ(b.Num(element, "H-TR"), 0);
    EXPECT_EQ(b.Num(element, "U-VALUE-WALL/WIN"), 0);
    EXPECT_EQ(b.List(element, "CM"), (std::vector<double>{0, 0}));
    for (const char* list : {"Q-SUN-NT", "U-INF-WIND-WALL", "U-INF-STACK-WALL"}) {
      EXPECT_TRUE(AllFinite(b.List(element, list))) << list;
    }
  }
  // No perimeter (the only wall has no length): the floor keeps its construction's U-value.
  EXPECT_EQ(b.Num("Empty floor", "U-VALUE"), 0.25);
}

TEST(Limits, CapacityOfAConstructionThatGivesOneValue) {
  QuietLog log;
  const std::string text = envelope_testing::Preamble() + envelope_testing::kConstructions +
                           Object("One value", "CONSTRUCTION", "   U-VALUE = 0.5\n   CM = ( 30 )\n") +
                           envelope_testing::System() + envelope_testing::Zone("Zone") +
                           Object("Wall", "WALL",
                                  "   TYPE-ENV = Wall\n   TYPE = Exterior\n   CONSTRUCTION = \"One value\"\n"
                                  "   ORIENTATION = North\n   AREA = 10\n");
  Building b = Load(log, text, RoundFigures());
  ASSERT_FALSE(b.loaded.stopped) << b.Why(log);
  b.CalcEnvelope();
  // The value it does not give counts as none.
  EXPECT_EQ(b.List("Wall", "CM"), (std::vector<double>{300, 0}));
}

// A window or door bridge that follows a wall with no window or door to join is left out with
// the loader's warning; the building loads and calculates.
TEST(Limits, OpeningBridgesWithNothingToJoinAreLeftOut) {
  QuietLog log;
  const std::string text = envelope_testing::Preamble() + envelope_testing::kConstructions + envelope_testing::System() +
                           envelope_testing::Zone("Zone") +
                           Object("Plain wall", "WALL",
                                  "   TYPE-ENV = Wall\n   TYPE = Exterior\n   CONSTRUCTION = \"Wall build-up\"\n"
                                  "   ORIENTATION = North\n   AREA = 10\n") +
                           Object("Lost window bridge", "WINDOW-TM-BRIDGE", "   L = 4\n   PSI = 0.1\n") +
                           Object("Lost door bridge", "DOOR-TM-BRIDGE", "   L = 4\n   PSI = 0.1\n");
  Building b = Load(log, text, RoundFigures());
  ASSERT_FALSE(b.loaded.stopped) << b.Why(log);
  EXPECT_NE(log.Console().find("WARNING: Attempt to add WINDOW-TM-BRIDGE Lost window bridge to non-external envelope Plain wall"),
            std::string::npos)
      << log.Console();
  EXPECT_NE(log.Console().find("WARNING: Attempt to add DOOR-TM-BRIDGE Lost door bridge to non-external envelope Plain wall"),
            std::string::npos);
  b.CalcEnvelope();
  EXPECT_DOUBLE_EQ(b.Num("Plain wall", "H-TR"), 3);
}

// A wall may leave its construction out in the input, but then it has no U-value or heat
// capacity: the calculation stops naming the wall, never reading another object.
TEST(Limits, AWallWithoutConstructionIsAStopNamingIt) {
  QuietLog log;
  const std::string text = envelope_testing::Preamble() + envelope_testing::kConstructions + envelope_testing::System() +
                           envelope_testing::Zone("Zone") +
                           Object("Bare wall", "WALL",
                                  "   TYPE-ENV = Wall\n   TYPE = Exterior\n   ORIENTATION = North\n   AREA = 10\n");
  Building b = Load(log, text, RoundFigures());
  ASSERT_FALSE(b.loaded.stopped) << b.Why(log);
  const RunStop stop = testing_support::ExpectStop([&] { b.CalcEnvelope(); });
  EXPECT_EQ(stop.status(), 1);
  EXPECT_NE(log.Console().find("ERROR: WALL \"Bare wall\" in " + b.loaded.inputPath +
                               " names no CONSTRUCTION: its U-value and heat capacity cannot be calculated"),
            std::string::npos)
      << log.Console();
}

// The set-up gives a frame fraction and a projection ratio only to the windows of an actual
// building's walls and roofs. A window in an exterior floor that leaves either open stops the
// calculation naming the window and the keyword, instead of multiplying by the not-given marker
// (which gave a 2 m2 pane a heat-loss coefficient of -64,000 W/K); given both, it calculates.
TEST(Limits, AFloorWindowWithoutFrameFactorOrProjectionRatioIsAStopNamingIt) {
  const struct {
    const char* lines;
    const char* missing;  // nullptr: calculates
  } cases[] = {
      {"", "FRAME-FACTOR"},
      {"   FRAME-FACTOR = 0.2\n", "DEV-PROJ-RATIO"},
      {"   DEV-PROJ-RATIO = 1\n", "FRAME-FACTOR"},
      {"   FRAME-FACTOR = 0.2\n   DEV-PROJ-RATIO = 1\n", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lines);
    QuietLog log;
    const std::string text =
        envelope_testing::Preamble() + envelope_testing::kConstructions + envelope_testing::System() +
        envelope_testing::Zone("Zone") +
        Object("Glazed floor", "WALL",
               "   TYPE-ENV = Floor or Ceiling\n   TYPE = Exterior\n   CONSTRUCTION = \"Wall build-up\"\n"
               "   ORIENTATION = Horizontal\n   AREA = 10\n") +
        Object("Floor pane", "WINDOW", std::string("   GLASS = \"Glazing\"\n   AREA = 2\n") + c.lines);
    Building b = Load(log, text, RoundFigures());
    ASSERT_FALSE(b.loaded.stopped) << b.Why(log);
    if (c.missing == nullptr) {
      b.CalcEnvelope();
      EXPECT_GT(b.Num("Floor pane", "H-TR"), 0.0);
      EXPECT_TRUE(std::isfinite(b.Num("Floor pane", "H-TR")));
      continue;
    }
    const RunStop stop = testing_support::ExpectStop([&] { b.CalcEnvelope(); });
    EXPECT_EQ(stop.status(), 1);
    EXPECT_NE(log.Console().find("ERROR: WINDOW \"Floor pane\" in " + b.loaded.inputPath + " gives no " + c.missing +
                                 " and none is assumed for a window of its element"),
              std::string::npos)
        << log.Console();
  }
}

}  // namespace
