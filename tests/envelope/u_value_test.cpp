// U-values of walls, roofs, floors and doors in the actual building and in comparison buildings
// of the older and the current rule sets, and the slab-on-ground method for both of its
// branches. Comparison figures come from the round-figure library: the shipped notional tables
// with the pitched roof of notional case 12 set to 0.16 and the heated-and-cooled wall to 0.17,
// so that the row and the table chosen show.
#include "envelope_support.h"

#include <string>
#include <vector>

using envelope_testing::Building;
using envelope_testing::Load;
using envelope_testing::Object;
using envelope_testing::RoundFigures;
using testing_support::QuietLog;

namespace {

// One zone of each kind of element; "notCase" 0 for a user's building.
std::string Elements(const std::string& role, int notCase, bool cools) {
  std::string zoneLines;
  if (notCase > 0) zoneLines = "   NOT-CASE = " + std::to_string(notCase) + "\n";
  return envelope_testing::Preamble(role) + envelope_testing::kConstructions + envelope_testing::System(cools) +
         envelope_testing::Zone("Zone", zoneLines) +
         Object("Wall", "WALL",
                "   TYPE-ENV = Wall\n   TYPE = Exterior\n   CONSTRUCTION = \"Wall build-up\"\n   ORIENTATION = South\n"
                "   AREA = 30\n   LENGTH = 10\n") +
         Object("Personnel door", "DOOR", "   TYPE = Personnel Doors\n   CONSTRUCTION = \"Door leaf\"\n   AREA = 2\n") +
         Object("Vehicle door", "DOOR", "   TYPE = Vehicle Access Doors\n   CONSTRUCTION = \"Door leaf\"\n   AREA = 9\n") +
         Object("Entrance door", "DOOR",
                "   TYPE = High Usage Entrance Doors\n   CONSTRUCTION = \"Door leaf\"\n   AREA = 4\n") +
         Object("Flat roof", "WALL",
                "   TYPE-ENV = Roof\n   TYPE = Exterior\n   CONSTRUCTION = \"Roof build-up\"\n   ORIENTATION = Horizontal\n"
                "   AREA = 50\n   PITCH = 12\n") +
         Object("Pitched roof", "WALL",
                "   TYPE-ENV = Roof\n   TYPE = Exterior\n   CONSTRUCTION = \"Roof build-up\"\n   ORIENTATION = North\n"
                "   AREA = 50\n   PITCH = 13\n") +
         Object("Exposed floor", "WALL",
                "   TYPE-ENV = Floor or Ceiling\n   TYPE = Exterior\n   CONSTRUCTION = \"Slab\"\n"
                "   ORIENTATION = Horizontal\n   AREA = 20\n");
}

TEST(UValues, EachElementKindByBuildingRole) {
  struct Case {
    const char* label;
    const char* role;
    int notCase;
    bool cools;
    // wall, personnel door, vehicle door, entrance door, flat roof, pitched roof, exposed floor
    std::vector<double> u;
  };
  const std::vector<Case> cases = {
      // The constructions' own values; a floor that is not underground keeps its value even
      // though its construction asks for the ground-floor method.
      {"user's building", "ACT", 0, false, {0.3, 2, 2, 2, 0.2, 0.2, 0.25}},
      {"older comparison rules (case 8) take the constructions", "NOT", 8, false, {0.3, 2, 2, 2, 0.2, 0.2, 0.25}},
      // Notional case 12 (England 2021): wall 0.18, personnel door 1.6, vehicle door 1.3,
      // high-usage entrance door 3.0, flat roof 0.15, pitched roof (changed) 0.16, floor 0.15.
      {"current rules, heated only", "NOT", 12, false, {0.18, 1.6, 1.3, 3.0, 0.15, 0.16, 0.15}},
      {"current rules, heated and cooled", "NOT", 12, true, {0.17, 1.6, 1.3, 3.0, 0.15, 0.15, 0.15}},
      // Case 18 (Scotland): roofs 0.11, wall 0.15, floor 0.13.
      {"current rules, Scotland", "NOT", 18, false, {0.15, 1.6, 1.3, 3.0, 0.11, 0.11, 0.13}},
      // Case 1 (older notional, 2002 standards), but generated under the older rules the
      // constructions hold.
      {"older comparison rules (case 1)", "NOT", 1, false, {0.3, 2, 2, 2, 0.2, 0.2, 0.25}},
  };
  const char* const elements[] = {"Wall",      "Personnel door", "Vehicle door", "Entrance door",
                                  "Flat roof", "Pitched roof",   "Exposed floor"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    QuietLog log;
    Building b = Load(log, Elements(c.role, c.notCase, c.cools), RoundFigures());
    ASSERT_FALSE(b.loaded.stopped) << b.Why(log);
    b.CalcEnvelope();
    for (size_t i = 0; i < c.u.size(); ++i) EXPECT_DOUBLE_EQ(b.Num(elements[i], "U-VALUE"), c.u[i]) << elements[i];
    EXPECT_EQ(b.Code("Flat roof", "ROOF-PITCH"), "10");
    EXPECT_EQ(b.Code("Pitched roof", "ROOF-PITCH"), "15");
  }
}

// A zone of 100 m2 (or 10,000 m2) whose ground floor has the construction given; the exposed
// perimeter is what the walls after the zone give, up to the next zone.
std::string GroundFloor(const std::string& role, int notCase, const std::string& construction, const char* zoneArea,
                        const std::string& walls) {
  std::string zoneLines = std::string("   NOT-CASE = ") + std::to_string(notCase) + "\n";
  std::string text = envelope_testing::Preamble(role) + envelope_testing::kConstructions + envelope_testing::System() +
                     "\"Zone\" = ZONE\n   AREA = " + zoneArea + "\n   HEIGHT = 3\n   ACTIVITY = 2\n" + zoneLines +
                     "   ..\n" +
                     Object("Floor", "WALL",
                            "   TYPE-ENV = Floor or Ceiling\n   TYPE = Underground\n   CONSTRUCTION = \"" + construction +
                                "\"\n   ORIENTATION = Horizontal\n   AREA = 100\n   LENGTH = 50\n") +
                     walls;
  // The next zone's walls never count for this one.
  text += envelope_testing::Zone("Next zone") +
          Object("Next zone wall", "WALL",
                 "   TYPE-ENV = Wall\n   TYPE = Exterior\n   CONSTRUCTION = \"Wall build-up\"\n   ORIENTATION = East\n"
                 "   AREA = 300\n   LENGTH = 100\n");
  return text;
}

std::string PerimeterWall(const std::string& name, const char* type, const char* kind, const char* length,
                          const char* multiplier = "1") {
  return Object(name, "WALL",
                std::string("   TYPE-ENV = ") + kind + "\n   TYPE = " + type +
                    "\n   CONSTRUCTION = \"Wall build-up\"\n   ORIENTATION = South\n   AREA = 30\n   LENGTH = " + length +
                    "\n   MULTIPLIER = " + multiplier + "\n");
}

// Perimeter 30 m: an exterior wall of 10 m, an underground one of 10 m x 2; the walls against
// conditioned or same-kind space and a roof's length do not count.
const std::string kPerimeter30 = PerimeterWall("Exterior wall", "Exterior", "Wall", "10") +
                                 PerimeterWall("Basement wall", "Underground", "Wall", "10", "2") +
                                 PerimeterWall("Partition", "Conditioned", "Wall", "40") +
                                 PerimeterWall("Party wall", "Same", "Wall", "40") +
                                 PerimeterWall("Roof", "Exterior", "Roof", "40");

TEST(UValues, GroundFloorBothBranchesAndTheComparisonBound) {
  struct Case {
    const char* label;
    const char* role;
    int notCase;
    const char* construction;
    const char* zoneArea;
    std::string walls;
    double u;
  };
  // With lambda 2, w 0.3, Rsi 0.17, Rse 0.04 and P = 30:
  //   insulated floor (U 0.25, Rf 4), A 100: B' = 6.66667 <= dt = 8.72:
  //     U = 2 / (0.457 x 6.66667 + 8.72) = 0.169972;
  //   bare floor (U 0, Rf 0), A 100: dt = 0.72 < B': U = 4 / (pi B' + 0.72) ln(pi B' / 0.72 + 1) = 0.628538;
  //   current comparison zone (case 12: table 0.15, Rf 0.457, dt 1.634): ground value 0.465223 is
  //     worse than 0.15, which stays;
  //   older comparison zone (case 1: construction 0.25, Rf 0): on 100 m2 the ground value 0.628538
  //     is worse and 0.25 stays; on 10,000 m2 (B' = 666.667) it is 4 / (2094.40 + 0.72)
  //     x ln(2094.40 / 0.72 + 1) = 0.0152276 and is taken;
  //   no exposed perimeter: the construction's value.
  const std::vector<Case> cases = {
      {"insulated floor, small B'", "ACT", 0, "Slab", "100", kPerimeter30, 0.169972},
      {"uninsulated floor, large B'", "ACT", 0, "Bare slab", "100", kPerimeter30, 0.628538},
      {"current comparison keeps its better table value", "NOT", 12, "Slab", "100", kPerimeter30, 0.15},
      {"older comparison keeps its better value", "NOT", 1, "Slab", "100", kPerimeter30, 0.25},
      {"older comparison takes a better ground value", "NOT", 1, "Slab", "10000", kPerimeter30, 0.0152276},
      {"no exposed perimeter", "ACT", 0, "Slab", "100",
       PerimeterWall("Partition", "Conditioned", "Wall", "40") + PerimeterWall("Party wall", "Same", "Wall", "40"), 0.25},
      {"no walls at all, zero floor area", "ACT", 0, "Slab", "0", "", 0.25},
      {"zero floor area: B' = 0 gives 2 / 8.72", "ACT", 0, "Slab", "0", kPerimeter30, 0.229358},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    QuietLog log;
    Building b = Load(log, GroundFloor(c.role, c.notCase, c.construction, c.zoneArea, c.walls), RoundFigures());
    ASSERT_FALSE(b.loaded.stopped) << b.Why(log);
    b.CalcEnvelope();
    EXPECT_NEAR(b.Num("Floor", "U-VALUE"), c.u, 1e-6);
  }
}

}  // namespace
