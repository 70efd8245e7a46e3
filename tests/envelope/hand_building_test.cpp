// A small building whose every envelope figure is worked out by hand below, on the round-figure
// library (irradiation 100 MJ/m2, shading use 0.5, wind 4 m/s, outdoor 5 degC every month, and
// 0.2 from the leakage at 50 Pa to that at 4 Pa).
//
// One zone of 100 m2, 3 m high, air permeability 5 m3/h m2 at 50 Pa, under a heating-only system:
//   "South wall"  exterior, U 0.3, CM (100, 60), 30 m2, 10 m long, with
//                 a wall bridge 10 m x 0.06 W/mK,
//                 "South window" 6 m2, glass U 1.6, g 0.5, frame 0.2, internal blind (medium
//                 translucency, light colour) and a window bridge 10 m x 0.05,
//                 "Entrance" personnel door 2 m2, U 2.0, CM (10, 10), with a bridge 5 m x 0.1.
//   "East wall"   exterior, 12 m2, 10 m long, multiplier 2, nothing in it.
//   "Party wall"  against a space of the same kind, 20 m2, 10 m long.
//   "Roof"        exterior roof pitched 30 degrees facing south, U 0.2, CM (20, 10), 50 m2, a
//                 "Rooflight" of 4 m2 (rated vertical) in it; its roof is "Pitch below 20 degrees"
//                 for the wind.
//   "Floor"       underground slab, U 0.25 asking for the ground-floor method, CM (80, 80), 100 m2.
//
// Net areas: south 30 - 6 - 2 = 22; roof 50 - 4 = 46.
// Window: U = 1.6; H-TR = 6 x 1 (projection ratio defaulted) x 1.6 + 10 x 0.05 = 10.1.
//   Blind (EN 13363-1, internal) on the glass's own g 0.5: tau 0.1, rho 0.6, alpha 0.3;
//   G = 1 / (1/1.6 + 1/30) = 1.518987; g_d = 0.5 (1 - 0.6 x 0.5 - 0.3 x 1.518987 / 30) = 0.342405;
//   F-SUN = 0.5 + 0.5 x 0.342405 / 0.5 = 0.842405 every month.
//   The pane's g is 0.5 taken at 0.9 for the angles of the sun on a vertical pane, 0.45: glazed
//   area 0.45 x 6 x (1 - 0.2) = 2.16; Q-SUN-T = 100 x 0.842405 x 2.16 = 181.959 MJ;
//   AREA-G = 2.16 x 0.842405 = 1.81959.
// Door: H-TR = 2 x 2 + 5 x 0.1 = 4.5; Q-SUN-NT = 0.024 x 100 x 2 x 2 = 9.6 MJ.
// South wall: H-TR = 22 x 0.3 + 10.1 + 10 x 0.06 + 4.5 = 21.8;
//   U-VALUE-WALL/WIN = (22 x 0.3 + 6 x 1.6) / (22 + 6) = 0.578571; CM = (2200, 1320);
//   Q-SUN-NT = 0.024 x 100 x 0.3 x 22 + 9.6 = 25.44 MJ; HEIGHT 3 (the zone's).
// Rooflight: pitched, so U = 1.6 + 0.3 = 1.9 and its comparison U-value 1.6 + 0.5 = 2.1;
//   frame 0.15 and projection ratio 1.3 from the defaults; H-TR = 4 x 1.3 x 1.9 = 9.88.
// Roof: H-TR = 46 x 0.2 + 9.88 = 19.08; CM = (920, 460); HEIGHT = sqrt(50) = 7.07107;
//   Q-SUN-NT = 0.024 x 100 x 0.2 x 46 = 22.08 MJ.
// Party wall: H-TR 0, CM doubled (4000, 2400), no solar gain, no infiltration.
// Floor: exposed perimeter 10 (south) + 10 x 2 (east) = 30; the party wall and the roof do not
//   count. B' = 100 / (0.5 x 30) = 6.66667; Rf = 1 / 0.25 = 4; dt = 0.3 + 2 (0.17 + 4 + 0.04) = 8.72;
//   B' <= dt: U = 2 / (0.457 x 6.66667 + 8.72) = 0.169972; H-TR = 100 x 0.169972 = 16.9972;
//   CM (8000, 8000).
// Infiltration: Q4 = 0.2 x 5 = 1.
//   Wind on a wall: 0.2821 x 1 x (0.375 x 4^2)^0.667 = 0.93203 m3/h m2;
//   on the shallow pitched roof: 0.2821 x 1 x (0.5 x 16)^0.667 = 1.12918.
//   Stack in a month heated to 20 degC: 0.04647 x 1 x (15 x 0.23 x 3)^0.667 = 0.220871;
//   in a month heated to 2 degC (below the outdoor 5): |5 - 2| = 3 gives 0.0754962;
//   in an unheated month (set point 0): 0.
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

std::string HandBuilding() {
  return envelope_testing::Preamble() + envelope_testing::kConstructions + envelope_testing::System() +
         envelope_testing::Zone("Zone") +
         Object("South wall", "WALL",
                "   TYPE-ENV = Wall\n   TYPE = Exterior\n   CONSTRUCTION = \"Wall build-up\"\n   ORIENTATION = South\n"
                "   AREA = 30\n   LENGTH = 10\n   PITCH = 90\n") +
         Object("South wall junction", "WALL-TM-BRIDGE", "   L = 10\n   PSI = 0.06\n") +
         Object("South window", "WINDOW",
                "   GLASS = \"Glazing\"\n   AREA = 6\n   FRAME-FACTOR = 0.2\n   SHADING-POSITION = Internal\n"
                "   SHADING-TRANSLUCENCY = Medium\n   SHADING-COLOUR = Light\n") +
         Object("South window surround", "WINDOW-TM-BRIDGE", "   L = 10\n   PSI = 0.05\n") +
         Object("Entrance", "DOOR", "   TYPE = Personnel Doors\n   CONSTRUCTION = \"Door leaf\"\n   AREA = 2\n") +
         Object("Entrance surround", "DOOR-TM-BRIDGE", "   L = 5\n   PSI = 0.1\n") +
         Object("East wall", "WALL",
                "   TYPE-ENV = Wall\n   TYPE = Exterior\n   CONSTRUCTION = \"Wall build-up\"\n   ORIENTATION = East\n"
                "   AREA = 12\n   LENGTH = 10\n   MULTIPLIER = 2\n") +
         Object("Party wall", "WALL",
                "   TYPE-ENV = Wall\n   TYPE = Same\n   CONSTRUCTION = \"Wall build-up\"\n   ORIENTATION = West\n"
                "   AREA = 20\n   LENGTH = 10\n") +
         Object("Roof", "WALL",
                "   TYPE-ENV = Roof\n   TYPE = Exterior\n   CONSTRUCTION = \"Roof build-up\"\n   ORIENTATION = South\n"
                "   AREA = 50\n   LENGTH = 99\n   PITCH = 30\n   FLAT-ROOF = Pitch below 20 degrees\n") +
         Object("Rooflight", "WINDOW", "   GLASS = \"Glazing\"\n   AREA = 4\n   ROOF-OPENING-TYPE = Rooflight\n") +
         Object("Floor", "WALL",
                "   TYPE-ENV = Floor or Ceiling\n   TYPE = Underground\n   CONSTRUCTION = \"Slab\"\n"
                "   ORIENTATION = Horizontal\n   AREA = 100\n   PITCH = 0\n");
}

struct Expected {
  const char* object;
  const char* keyword;
  double value;
};

void ExpectAll(Building& b, const std::vector<Expected>& expected) {
  for (const Expected& e : expected) {
    EXPECT_NEAR(b.Num(e.object, e.keyword), e.value, 1e-5 * std::max(1.0, std::fabs(e.value)))
        << e.object << " " << e.keyword;
  }
}

void ExpectMonths(Building& b, const char* object, const char* keyword, const std::vector<double>& months) {
  const std::vector<double> list = b.List(object, keyword);
  ASSERT_EQ(list.size(), 12u) << object << " " << keyword;
  for (size_t m = 0; m < 12; ++m) {
    EXPECT_NEAR(list[m], months[m], 1e-5 * std::max(1.0, std::fabs(months[m]))) << object << " " << keyword << " " << m + 1;
  }
}

std::vector<double> Twelve(double x) { return std::vector<double>(12, x); }

TEST(HandBuilding, EveryElementGivesTheFiguresWorkedOutByHand) {
  QuietLog log;
  Building b = Load(log, HandBuilding(), RoundFigures());
  ASSERT_FALSE(b.loaded.stopped) << b.Why(log);
  // Heated to 20 degC but for an unheated June to August and a mild 2 degC in December.
  b.Set("Zone", "HEAT-SET-POINT", "{ 20, 20, 20, 20, 20, 0, 0, 0, 20, 20, 20, 2 }");
  b.CalcEnvelope();

  ExpectAll(b, {
                   {"South wall", "NET-AREA", 22},
                   {"South wall", "HEIGHT", 3},
                   {"South wall", "U-VALUE", 0.3},
                   {"South wall", "H-TR", 21.8},
                   {"South wall", "U-VALUE-WALL/WIN", 0.578571},
                   {"South wall junction", "H-TR", 0.6},
                   {"South window", "U-VALUE", 1.6},
                   {"South window", "U-VALUE-COMP", 1.6},
                   {"South window", "DEV-PROJ-RATIO", 1},
                   {"South window", "H-TR", 10.1},
                   {"South window", "AREA-G", 1.81959},
                   {"Entrance", "U-VALUE", 2},
                   {"Entrance", "H-TR", 4.5},
                   {"East wall", "NET-AREA", 12},
                   {"East wall", "H-TR", 3.6},
                   {"Party wall", "H-TR", 0},
                   {"Rooflight", "U-VALUE", 1.9},
                   {"Rooflight", "U-VALUE-COMP", 2.1},
                   {"Rooflight", "FRAME-FACTOR", 0.15},
                   {"Rooflight", "DEV-PROJ-RATIO", 1.3},
                   {"Rooflight", "H-TR", 9.88},
                   {"Roof", "NET-AREA", 46},
                   {"Roof", "HEIGHT", 7.07107},
                   {"Roof", "H-TR", 19.08},
                   {"Floor", "U-VALUE", 0.169972},
                   {"Floor", "H-TR", 16.9972},
               });
  EXPECT_EQ(b.List("South wall", "CM"), (std::vector<double>{2200, 1320}));
  EXPECT_EQ(b.List("Entrance", "CM"), (std::vector<double>{20, 20}));
  EXPECT_EQ(b.List("Party wall", "CM"), (std::vector<double>{4000, 2400}));
  EXPECT_EQ(b.List("Roof", "CM"), (std::vector<double>{920, 460}));
  EXPECT_EQ(b.List("Floor", "CM"), (std::vector<double>{8000, 8000}));

  ExpectMonths(b, "South window", "F-SUN", Twelve(0.842405));
  ExpectMonths(b, "South window", "Q-SUN-T", Twelve(181.959));
  ExpectMonths(b, "Entrance", "Q-SUN-NT", Twelve(9.6));
  ExpectMonths(b, "South wall", "Q-SUN-NT", Twelve(25.44));
  ExpectMonths(b, "Roof", "Q-SUN-NT", Twelve(22.08));
  for (const char* unexposed : {"Party wall", "Floor"}) {
    ExpectMonths(b, unexposed, "Q-SUN-NT", Twelve(0));
    ExpectMonths(b, unexposed, "U-INF-WIND-WALL", Twelve(0));
    ExpectMonths(b, unexposed, "U-INF-STACK-WALL", Twelve(0));
  }

  const double heated = 0.220871;
  const std::vector<double> stack = {heated, heated, heated, heated, heated, 0, 0, 0, heated, heated, heated, 0.0754962};
  for (const char* exposed : {"South wall", "East wall", "Roof"}) ExpectMonths(b, exposed, "U-INF-STACK-WALL", stack);
  ExpectMonths(b, "South wall", "U-INF-WIND-WALL", Twelve(0.93203));
  ExpectMonths(b, "East wall", "U-INF-WIND-WALL", Twelve(0.93203));
  ExpectMonths(b, "Roof", "U-INF-WIND-WALL", Twelve(1.12918));

  EXPECT_TRUE(b.Store().Diagnostics().errors.empty());
}

// The wall's H-TR sums what its parts hold, each with its own multiplier once: two copies of a
// window, three of a door, two of a bridge.
TEST(HandBuilding, MultipliersOfWindowsDoorsAndBridgesApplyOnceInTheirWall) {
  QuietLog log;
  const std::string text =
      envelope_testing::Preamble() + envelope_testing::kConstructions + envelope_testing::System() +
      envelope_testing::Zone("Zone") +
      Object("Wall", "WALL",
             "   TYPE-ENV = Wall\n   TYPE = Exterior\n   CONSTRUCTION = \"Wall build-up\"\n   ORIENTATION = North\n"
             "   AREA = 40\n   LENGTH = 10\n") +
      Object("Bridge", "WALL-TM-BRIDGE", "   L = 10\n   PSI = 0.1\n   MULTIPLIER = 2\n") +
      Object("Window", "WINDOW", "   GLASS = \"Glazing\"\n   AREA = 3\n   MULTIPLIER = 2\n   FRAME-FACTOR = 0\n") +
      Object("Window surround", "WINDOW-TM-BRIDGE", "   L = 7\n   PSI = 0.1\n   MULTIPLIER = 2\n") +
      Object("Door", "DOOR", "   TYPE = Personnel Doors\n   CONSTRUCTION = \"Door leaf\"\n   AREA = 2\n   MULTIPLIER = 3\n");
  Building b = Load(log, text, RoundFigures());
  ASSERT_FALSE(b.loaded.stopped) << b.Why(log);
  b.CalcEnvelope();
  // Net area 40 - 3 x 2 - 2 x 3 = 28. Window: 3 x 1.6 + 2 x 0.7 = 6.2 (its own multiplier not in
  // it). Door: 2 x 2 = 4. Wall: 28 x 0.3 + 2 x 6.2 + 2 x 1 + 3 x 4 = 8.4 + 12.4 + 2 + 12 = 34.8.
  // Solar gain: 0.024 x 100 x (0.3 x 28 + 3 x 2 x 2) = 48.96 MJ.
  EXPECT_DOUBLE_EQ(b.Num("Wall", "NET-AREA"), 28);
  EXPECT_DOUBLE_EQ(b.Num("Window", "H-TR"), 6.2);
  EXPECT_DOUBLE_EQ(b.Num("Door", "H-TR"), 4);
  EXPECT_DOUBLE_EQ(b.Num("Wall", "H-TR"), 34.8);
  EXPECT_NEAR(b.List("Wall", "Q-SUN-NT")[6], 48.96, 1e-9);
}

}  // namespace
