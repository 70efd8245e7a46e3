// Zone thermal bridges: the junction lengths that the zone's elements give (rooflights, doors,
// wall windows, metal-clad roofs and walls, intermediate and ground floors), the psi values with
// and without accredited details, the simplified count of a Section 63 first stage, the uplift
// of older comparison buildings and the zone's transmission coefficient.
#include "heat_balance_support.h"

#include <cmath>
#include <map>
#include <string>

using heat_balance_testing::Building;
using heat_balance_testing::Fixture;
using heat_balance_testing::Near6;
using testing_support::QuietLog;

namespace {

const std::string kConstructions =
    "\"Plain\" = CONSTRUCTION\n   TYPE = U_VALUE\n   U-VALUE = 0.3\n   CM = ( 100, 100 )\n   ..\n"
    "\"Metal\" = CONSTRUCTION\n   TYPE = U_VALUE\n   U-VALUE = 0.3\n   CM = ( 10, 10 )\n   METAL-CLADDING = YES\n   ..\n"
    "\"Glazing\" = GLASS\n   LIG-SOL-TRANS = 0.7\n   TOT-SOL-TRANS = 0.5\n   U-VALUE = 1.5\n   ..\n";

int counter = 0;
std::string Name() { return "E" + std::to_string(++counter); }

std::string Element(const std::string& envelope, const std::string& type, const std::string& construction,
                    double area, double multiplier = 1) {
  return "\"" + Name() + "\" = WALL\n   TYPE-ENV = " + envelope + "\n   TYPE = " + type + "\n   CONSTRUCTION = \"" +
         construction + "\"\n   ORIENTATION = " + (envelope == "Wall" ? "South" : "Horizontal") +
         "\n   AREA = " + num2string(area, -1) + "\n   MULTIPLIER = " + num2string(multiplier, -1) + "\n   ..\n";
}
std::string Wall(const std::string& construction, double area, double multiplier = 1) {
  return Element("Wall", "Exterior", construction, area, multiplier);
}
std::string Roof(const std::string& construction) { return Element("Roof", "Exterior", construction, 100); }
std::string GroundFloor() { return Element("Floor or Ceiling", "Underground", "Plain", 100); }
std::string IntermediateFloor() { return Element("Floor or Ceiling", "Conditioned", "Plain", 100); }
std::string Window(double area, double aspect, double multiplier = 1, const char* display = "NO") {
  return "\"" + Name() + "\" = WINDOW\n   GLASS = \"Glazing\"\n   AREA = " + num2string(area, -1) +
         "\n   ASPECT-RATIO = " + num2string(aspect, -1) + "\n   MULTIPLIER = " + num2string(multiplier, -1) +
         "\n   DISP-WIND = " + display + "\n   ..\n";
}
std::string Door(double area) {
  return "\"" + Name() + "\" = DOOR\n   TYPE = Personnel Doors\n   CONSTRUCTION = \"Plain\"\n   AREA = " +
         num2string(area, -1) + "\n   ..\n";
}
std::string ZoneWith(const std::string& elements, const std::string& lines = "   HEIGHT = 4\n") {
  return "\"" + Name() + "\" = ZONE\n   AREA = 100\n" + lines + "   ACTIVITY = 2\n   ..\n" + elements;
}

using Lengths = std::map<std::string, double>;  // length keyword -> m; every other length is 0

const char* const kLengthKeywords[] = {
    "JNCT-L-ROOF-WALL",    "JNCT-L-WALL-GRND",    "JNCT-L-WALL-WALL",    "JNCT-L-WALL-FLR",
    "JNCT-L-LINTEL",       "JNCT-L-SILL",         "JNCT-L-JAMB",         "JNCT-L-OTHER",
    "JNCT-L-ROOF-WALL-MC", "JNCT-L-WALL-GRND-MC", "JNCT-L-WALL-WALL-MC", "JNCT-L-WALL-FLR-MC",
    "JNCT-L-LINTEL-MC",    "JNCT-L-SILL-MC",      "JNCT-L-JAMB-MC",      "JNCT-L-OTHER-MC"};

void ExpectLengths(Fixture& f, int zone, const Lengths& expected) {
  for (const char* k : kLengthKeywords) {
    const auto it = expected.find(k);
    EXPECT_TRUE(Near6(it == expected.end() ? 0 : it->second, f.Num(zone, k))) << k;
  }
}

// Zones 4 m high with two vertical corners (8 m of wall-to-wall junction). Door width over height
// is the shipped 0.5 and a window without aspect ratio is square.
TEST(ZoneThermalBridges, JunctionLengthsOfTheElements) {
  struct Case {
    const char* label;
    std::string elements;
    Lengths lengths;
    double coefficient;  // W/K with the shipped psi values of junctions not given as accredited details
  };
  const Case cases[] = {
      // Perimeter 2 sqrt(2 x 2) + 2 sqrt(2 / 2) = 6 m, all of it jamb.
      {"a rooflight of 2 m2 and aspect 2", Roof("Plain") + Window(2, 2),
       {{"JNCT-L-JAMB", 6}, {"JNCT-L-WALL-WALL", 8}}, 6 * 0.1 + 8 * 0.18},
      // Width sqrt(0.5 x 2) = 1 m over the door, two heights of sqrt(2 / 0.5) = 2 m beside it;
      // the wall of 40 m2 runs 10 m but meets no roof or floor.
      {"a door of 2 m2", Wall("Plain", 40) + Door(2),
       {{"JNCT-L-LINTEL", 1}, {"JNCT-L-JAMB", 4}, {"JNCT-L-WALL-WALL", 8}}, 1 * 0.6 + 4 * 0.1 + 8 * 0.18},
      // A 2 m square window, three of them in each of two such walls: 6 x (2, 2, 4) m.
      {"wall windows with multipliers", Wall("Plain", 40, 2) + Window(4, 1, 3),
       {{"JNCT-L-LINTEL", 12}, {"JNCT-L-SILL", 12}, {"JNCT-L-JAMB", 24}, {"JNCT-L-WALL-WALL", 8}},
       12 * 0.6 + 12 * 0.08 + 24 * 0.1 + 8 * 0.18},
      // The metal-clad roof makes the exposed walls count as metal-clad for the roof edge; the
      // ground and corner junctions follow the walls' own construction.
      {"a metal-clad roof over plain walls", Roof("Metal") + Wall("Plain", 40) + GroundFloor(),
       {{"JNCT-L-ROOF-WALL-MC", 10}, {"JNCT-L-WALL-GRND", 10}, {"JNCT-L-WALL-WALL", 8}},
       10 * 0.28 + 10 * 0.32 + 8 * 0.18},
      // One metal-clad wall (10 m) beside a plain one (5 m): every corner counts as metal-clad.
      {"one metal-clad wall", Roof("Plain") + Wall("Metal", 40) + Wall("Plain", 20) + GroundFloor(),
       {{"JNCT-L-ROOF-WALL-MC", 10}, {"JNCT-L-ROOF-WALL", 5}, {"JNCT-L-WALL-GRND-MC", 10}, {"JNCT-L-WALL-GRND", 5},
        {"JNCT-L-WALL-WALL-MC", 8}},
       10 * 0.28 + 5 * 0.24 + 10 * 1.15 + 5 * 0.32 + 8 * 0.25},
      // Each of two intermediate floors meets half the 10 m perimeter.
      {"two intermediate floors", Wall("Plain", 40) + IntermediateFloor() + IntermediateFloor(),
       {{"JNCT-L-WALL-FLR", 10}, {"JNCT-L-WALL-WALL", 8}}, 10 * 0.14 + 8 * 0.18},
      {"an exposed floor without exposed walls", GroundFloor(), {{"JNCT-L-WALL-WALL", 8}}, 8 * 0.18},
  };
  std::string body = kConstructions;
  for (const Case& c : cases) body += ZoneWith(c.elements);
  QuietLog log;
  Fixture f(log, Building("", body));
  ASSERT_TRUE(f.Loaded());
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].label);
    ZONE& z = f.Zone(i);
    f.Set(z.position, "N-CORNERS", 2);
    f.Run([&](PROJECTDefaults& d, PROJECTTables& t, BOC& s) { z.fH_TR_TM_2013(d, t, s); });
    ExpectLengths(f, z.position, cases[i].lengths);
    EXPECT_TRUE(Near6(cases[i].coefficient, f.Num(z.position, "H-TR-TM")));
  }
}

TEST(ZoneThermalBridges, AccreditedDetailsTakeTheUsersPsiValues) {
  QuietLog log;
  // No elements and a height of 0, taken as 3 m: 2 corners give 6 m of wall-to-wall junction.
  const std::string without = ZoneWith("", "   HEIGHT = 0\n   JNCT-ROOF-WALL = 9\n   JNCT-OTHER = 5\n");
  const std::string with = ZoneWith("", "   HEIGHT = 0\n   JNCT-ACCR-DETAIL = ( 0, 0, 2, 0, 0, 0, 0, 0 )\n"
                                        "   JNCT-WALL-WALL = 0.5\n   JNCT-ROOF-WALL = 9\n   JNCT-WALL-WALL-MC = 7\n");
  Fixture f(log, Building("", without + with));
  ASSERT_TRUE(f.Loaded());
  for (int pass = 0; pass < 2; ++pass) {  // the flags stay, so a second calculation agrees
    for (size_t i = 0; i < 2; ++i) {
      ZONE& z = f.Zone(i);
      f.Set(z.position, "N-CORNERS", 2);
      f.Run([&](PROJECTDefaults& d, PROJECTTables& t, BOC& s) { z.fH_TR_TM_2013(d, t, s); });
      ExpectLengths(f, z.position, {{"JNCT-L-WALL-WALL", 6}});
    }
    const int plain = f.Zone(0).position, accredited = f.Zone(1).position;
    // Junctions not given as accredited details take the library's defaults for them.
    EXPECT_TRUE(Near6(6 * 0.18, f.Num(plain, "H-TR-TM")));
    EXPECT_EQ(f.Num(plain, "JNCT-ROOF-WALL"), 0.24);  // the library's, replacing the input
    EXPECT_EQ(f.Num(plain, "JNCT-OTHER"), 0);
    EXPECT_TRUE(Near6(6 * 0.5, f.Num(accredited, "H-TR-TM")));
    EXPECT_EQ(f.Num(accredited, "JNCT-WALL-WALL"), 0.5);
    EXPECT_EQ(f.Num(accredited, "JNCT-ROOF-WALL"), 0.24);   // its flag is 0
    EXPECT_EQ(f.Num(accredited, "JNCT-WALL-WALL-MC"), 0.25);  // no metal-clad flags given
  }
}

// The Section 63 first stage counts without metal cladding, user psi values or window shapes,
// leaves out display windows and weighs with column 4 of the comparison psi table. A roof over
// two intermediate floors meets half the 10 m perimeter, and so does each floor together; with a
// ground floor the lowest junction is the ground.
TEST(ZoneThermalBridges, SectionSixtyThreeFirstStageCount) {
  const std::string elements = Roof("Metal") + Window(2, 4) + Wall("Metal", 40) + Window(4, 2) +
                               Window(4, 2, 1, "YES") + Door(2) + IntermediateFloor() + IntermediateFloor();
  QuietLog log;
  Fixture f(log, Building("", kConstructions + ZoneWith(elements) + ZoneWith(elements + GroundFloor())));
  ASSERT_TRUE(f.Loaded());
  // Square windows: the rooflight's perimeter 4 sqrt(2) = 5.65685 m is jamb, the wall window of
  // 4 m2 gives 2, 2 and 4 m, the door 1 m of lintel and 4 m of jamb.
  const double jamb = 4 * std::sqrt(2.0) + 4 + 4;
  const Lengths expected[2] = {
      {{"JNCT-L-ROOF-WALL", 5}, {"JNCT-L-WALL-FLR", 5}, {"JNCT-L-WALL-WALL", 8}, {"JNCT-L-LINTEL", 3},
       {"JNCT-L-SILL", 2}, {"JNCT-L-JAMB", jamb}},
      {{"JNCT-L-ROOF-WALL", 5}, {"JNCT-L-WALL-GRND", 10}, {"JNCT-L-WALL-WALL", 8}, {"JNCT-L-LINTEL", 3},
       {"JNCT-L-SILL", 2}, {"JNCT-L-JAMB", jamb}},
  };
  const double coefficient[2] = {5 * 0.12 + 5 * 0.07 + 8 * 0.09 + 3 * 0.3 + 2 * 0.04 + jamb * 0.05,
                                 5 * 0.12 + 10 * 0.16 + 8 * 0.09 + 3 * 0.3 + 2 * 0.04 + jamb * 0.05};
  for (size_t i = 0; i < 2; ++i) {
    ZONE& z = f.Zone(i);
    f.Set(z.position, "N-CORNERS", 2);
    f.Set(z.position, "JNCT-ROOF-WALL", 3);
    f.Run([&](PROJECTDefaults& d, PROJECTTables& t, BOC& s) { z.fH_TR_TM_NOT_S6(d, t, s); });
    ExpectLengths(f, z.position, expected[i]);
    EXPECT_TRUE(Near6(coefficient[i], f.Num(z.position, "H-TR-TM")));
    EXPECT_EQ(f.Num(z.position, "JNCT-ROOF-WALL"), 3);  // psi values are not written
  }
}

TEST(ZoneThermalBridges, OlderComparisonUpliftAndTheTransmissionCoefficient) {
  QuietLog log;
  Fixture f(log, Building("", kConstructions + ZoneWith(Wall("Plain", 40, 2) + IntermediateFloor()) + ZoneWith("")));
  ASSERT_TRUE(f.Loaded());
  ZONE& z = f.Zone(0);
  f.Set(z.walls[0].position, "H-TR", 10);  // two such walls
  f.Set(z.walls[1].position, "H-TR", 5);   // an internal floor counts as well
  for (double alpha : {0.2, 0.0}) {
    SCOPED_TRACE(alpha);
    f.Set(z.position, "ALPHA", alpha);
    f.Run([&](PROJECTDefaults& d, PROJECTTables& t, BOC& s) {
      z.fH_TR_TM_NOT(d, t, s);
      z.fH_TR(d, t, s);
    });
    EXPECT_TRUE(Near6(alpha * 25, f.Num(z.position, "H-TR-TM")));
    EXPECT_TRUE(Near6(25 + alpha * 25, f.Num(z.position, "H-TR")));
  }
  // Without elements the transmission coefficient is the bridges' alone.
  ZONE& empty = f.Zone(1);
  f.Set(empty.position, "H-TR-TM", 1.5);
  f.Run([&](PROJECTDefaults& d, PROJECTTables& t, BOC& s) { empty.fH_TR(d, t, s); });
  EXPECT_EQ(f.Num(empty.position, "H-TR"), 1.5);
}

}  // namespace
