// Wind and stack infiltration per m2 of element by element kind, and what switches it off. Round
// figures: wind 4 m/s on every face, outdoor 5 degC, 0.2 from the 50 Pa leakage to the 4 Pa one,
// zone 3 m high heated to 20 degC, so that
//   Q4 = 0.2 x Q50;
//   wind = 0.2821 x Q4 x (Cp x 16)^0.667 with Cp 0.375 (walls and roofs exposed like walls),
//     0.6 (flat roofs), 0.5 (shallow pitched roofs);
//   stack = 0.04647 x Q4 x (|5 - set point| x 0.23 x 3)^0.667.
// For Q50 = 5 (Q4 = 1): wind 0.93203, 1.2752 and 1.12918; stack at 20 degC 0.220871.
#include "envelope_support.h"

#include <cmath>
#include <string>
#include <vector>

using envelope_testing::Building;
using envelope_testing::Libraries;
using envelope_testing::Load;
using envelope_testing::Object;
using envelope_testing::RoundFigures;
using testing_support::QuietLog;

namespace {

std::string Element(const std::string& name, const char* kind, const char* type, const char* pitch,
                    const char* flatRoof = "Pitch above 30 degrees") {
  return Object(name, "WALL",
                std::string("   TYPE-ENV = ") + kind + "\n   TYPE = " + type +
                    "\n   CONSTRUCTION = \"Wall build-up\"\n   ORIENTATION = South\n   AREA = 20\n   PITCH = " + pitch +
                    "\n   FLAT-ROOF = " + flatRoof + "\n");
}

Building Calculated(const QuietLog& log, const char* q50, const std::string& elements) {
  Building b = Load(log,
                    envelope_testing::Preamble() + envelope_testing::kConstructions + envelope_testing::System() +
                        "\"Zone\" = ZONE\n   AREA = 100\n   HEIGHT = 3\n   ACTIVITY = 2\n   Q50-INF = " + q50 + "\n   ..\n" +
                        elements,
                    RoundFigures());
  if (b.loaded.stopped) {
    ADD_FAILURE() << log.Console();
    return b;
  }
  b.Set("Zone", "HEAT-SET-POINT", "{ 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20 }");
  b.CalcEnvelope();
  return b;
}

TEST(Infiltration, ByElementKind) {
  struct Case {
    std::string element;
    double wind, stack;
  };
  QuietLog log;
  Building b = Calculated(log, "5",
                          Element("Wall", "Wall", "Exterior", "90") + Element("Flat roof", "Roof", "Exterior", "5") +
                              Element("Flat roof, shallow kind", "Roof", "Exterior", "12", "Pitch below 20 degrees") +
                              Element("Steep roof", "Roof", "Exterior", "45", "Pitch above 30 degrees") +
                              Element("Medium roof", "Roof", "Exterior", "25", "Pitch of 20 to 30 degrees") +
                              Element("Shallow roof", "Roof", "Exterior", "15", "Pitch below 20 degrees") +
                              Element("Exposed floor", "Floor or Ceiling", "Exterior", "0") +
                              Element("Ventilated wall", "Wall", "Strongly ventilated", "90") +
                              Element("Unheated-side wall", "Wall", "Unheated", "90") +
                              Element("Partition", "Wall", "Conditioned", "90") +
                              Element("Ground floor", "Floor or Ceiling", "Underground", "0") +
                              Element("Party wall", "Wall", "Same", "90"));
  const std::vector<Case> cases = {
      {"Wall", 0.93203, 0.220871},
      // A roof in a flat pitch class is a flat roof whatever its kind says.
      {"Flat roof", 1.2752, 0.220871},
      {"Flat roof, shallow kind", 1.2752, 0.220871},
      // Pitched roofs of the kinds above 20 degrees take the wall's coefficient.
      {"Steep roof", 0.93203, 0.220871},
      {"Medium roof", 0.93203, 0.220871},
      {"Shallow roof", 1.12918, 0.220871},
      {"Exposed floor", 0.93203, 0.220871},
      // Only exterior elements leak.
      {"Ventilated wall", 0, 0},
      {"Unheated-side wall", 0, 0},
      {"Partition", 0, 0},
      {"Ground floor", 0, 0},
      {"Party wall", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.element);
    for (double w : b.List(c.element, "U-INF-WIND-WALL")) EXPECT_NEAR(w, c.wind, 1e-5);
    for (double s : b.List(c.element, "U-INF-STACK-WALL")) EXPECT_NEAR(s, c.stack, 1e-5);
  }
}

TEST(Infiltration, AnAirtightZoneHasNone) {
  QuietLog log;
  Building b = Calculated(log, "0", Element("Wall", "Wall", "Exterior", "90") + Element("Roof", "Roof", "Exterior", "0"));
  for (const char* element : {"Wall", "Roof"}) {
    EXPECT_EQ(b.List(element, "U-INF-WIND-WALL"), std::vector<double>(12, 0)) << element;
    EXPECT_EQ(b.List(element, "U-INF-STACK-WALL"), std::vector<double>(12, 0)) << element;
  }
}

// The stack flow takes the set point the zone holds when its walls are calculated: none in an
// unheated month, and the size of the difference when it is warmer outside than the set point
// (|5 - 2| = 3: 0.04647 x 1 x (3 x 0.69)^0.667 = 0.0754962). The wind flow is the same in
// every month.
TEST(Infiltration, StackFollowsTheHeatingSetPoint) {
  QuietLog log;
  Building b = Calculated(log, "5", Element("Wall", "Wall", "Exterior", "90"));
  b.Set("Zone", "HEAT-SET-POINT", "{ 20, 0, -1, 2, 20, 20, 20, 20, 20, 20, 20, 20 }");
  b.CalcEnvelope();
  const std::vector<double> stack = b.List("Wall", "U-INF-STACK-WALL");
  EXPECT_NEAR(stack[0], 0.220871, 1e-5);
  EXPECT_EQ(stack[1], 0);
  EXPECT_EQ(stack[2], 0);
  EXPECT_NEAR(stack[3], 0.0754962, 1e-6);
  for (double w : b.List("Wall", "U-INF-WIND-WALL")) EXPECT_NEAR(w, 0.93203, 1e-5);
}

// Walls of different faces and zones one after another, each with its own flows: a wall facing
// North after one facing South takes the North wind (2 m/s here, East 3 m/s, South 4 m/s), and
// the walls of a second, leakier zone heated to 15 degC take its own leakage and stack.
TEST(Infiltration, EachWallTakesTheFlowsOfItsOwnFaceAndZone) {
  Libraries libraries = RoundFigures();
  for (int m = 1; m <= 12; ++m) {
    libraries.tables.ValueMod("tVinf_LON", m, 5, 2);  // North
    libraries.tables.ValueMod("tVinf_LON", m, 3, 3);  // East
  }
  const auto wall = [](const std::string& name, const char* orientation) {
    return Object(name, "WALL",
                  std::string("   TYPE-ENV = Wall\n   TYPE = Exterior\n   CONSTRUCTION = \"Wall build-up\"\n"
                              "   ORIENTATION = ") + orientation + "\n   AREA = 20\n   PITCH = 90\n");
  };
  QuietLog log;
  Building b = Load(log,
                    envelope_testing::Preamble() + envelope_testing::kConstructions + envelope_testing::System() +
                        envelope_testing::Zone("Zone") + wall("South 1", "South") + wall("North 1", "North") +
                        wall("South 2", "South") + wall("East 1", "East") +
                        envelope_testing::Zone("Leaky zone") + wall("East 2", "East") +
                        wall("North 2", "North"),
                    libraries);
  ASSERT_FALSE(b.loaded.stopped) << b.Why(log);
  b.Set("Zone", "HEAT-SET-POINT", "{ 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20 }");
  b.Set("Leaky zone", "HEAT-SET-POINT", "{ 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15 }");
  b.Set("Leaky zone", "Q50-INF", "10");
  b.CalcEnvelope();

  const PROJECTDefaults& d = libraries.defaults;
  const auto wind = [&](double q4, double speed) {
    return d.Value("dU_INF1") * q4 * std::pow(0.375 * speed * speed, d.Value("dU_INF2"));
  };
  const auto stack = [&](double q4, double setPoint) {
    return d.Value("dU_INF4") * q4 * std::pow((setPoint - 5) * d.Value("dU_INF5") * 3, d.Value("dU_INF6"));
  };
  struct Case {
    const char* wall;
    double wind, stack;
  };
  const std::vector<Case> cases = {
      {"South 1", wind(1, 4), stack(1, 20)}, {"North 1", wind(1, 2), stack(1, 20)},
      {"South 2", wind(1, 4), stack(1, 20)}, {"East 1", wind(1, 3), stack(1, 20)},
      {"East 2", wind(2, 3), stack(2, 15)},  {"North 2", wind(2, 2), stack(2, 15)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wall);
    for (double w : b.List(c.wall, "U-INF-WIND-WALL")) EXPECT_NEAR(w, c.wind, 1e-5 * c.wind);
    for (double s : b.List(c.wall, "U-INF-STACK-WALL")) EXPECT_NEAR(s, c.stack, 1e-5 * c.stack);
  }
}

// The conversion from 50 Pa is chosen by the eighth value of the zone's activity check list; a
// shorter list stops the run naming the zone and the keyword.
TEST(Infiltration, AShortActivityCheckListIsAStop) {
  QuietLog log;
  Building b = Calculated(log, "5", Element("Wall", "Wall", "Exterior", "90"));
  b.Set("Zone", "BR-LIGHT-CHECK", "( 1, 0, 1 )");
  const RunStop stop = testing_support::ExpectStop([&] { b.CalcEnvelope(); });
  EXPECT_EQ(stop.status(), 1);
  EXPECT_NE(log.Console().find("[Zone] BR-LIGHT-CHECK has not 7 values in the list"), std::string::npos) << log.Console();
}

}  // namespace
