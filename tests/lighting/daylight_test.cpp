// Daylight of small zones whose daylit areas and daylight factors are worked out by hand: strips
// of the daylit depth behind glazed walls, their overlaps at 45 and 90 degree corners, rooflights,
// horizontal windows, and the classification of the daylight source.
//
// With the shipped constants: daylit depth 5 m; a 90-degree corner overlaps by
// min(0.5 x (a1 + a2), 25 m2) and a 45-degree corner by min(0.207 x (a1 + a2), 10.36 m2), shared
// by the two strips; DF_w = 48.5 x G_side / T and DF_r = 88.2 x G_roof / T per cent, with T the
// area of every element of the zone and glass of the reference transmittance 0.7.
#include "lighting_test_support.h"

#include <cmath>
#include <string>
#include <vector>

// Its own namespace: the test program compiles its files as one unit.
namespace lighting_daylight_test {

using lighting_testing::Default;
using lighting_testing::Frame;
using lighting_testing::Shipped;
using lighting_testing::StoreOf;
using lighting_testing::Zones;
using project_testing::Loaded;
using project_testing::LoadText;
using testing_support::QuietLog;

namespace {

struct Glazing {
  double area;
  double frame = 0;
  double multiplier = 1;
  double light = 0.7;  // "LIG-SOL-TRANS-ORI"
};

struct Element {
  const char* kind;         // "TYPE-ENV"
  const char* orientation;  // "ORIENTATION"
  double area;
  double length = 0;
  double multiplier = 1;
  std::vector<Glazing> windows = {};
};

Element Wall(const char* orientation, double length, std::vector<Glazing> windows = {}, double height = 3) {
  return {"Wall", orientation, length * height, length, 1, std::move(windows)};
}
Element Roof(double area, std::vector<Glazing> windows = {}) { return {"Roof", "Horizontal", area, 0, 1, std::move(windows)}; }

std::string Input(double zoneArea, const std::vector<Element>& elements, const std::string& zoneLines) {
  std::string text = "\"Glass\" = GLASS\n   LIG-SOL-TRANS = 0.7\n   TOT-SOL-TRANS = 0.5\n   U-VALUE = 1.4\n   ..\n" +
                     Frame() + project_testing::Zone("Zone", "   AREA = " + std::to_string(zoneArea) + "\n" + zoneLines);
  int n = 0;
  for (const Element& e : elements) {
    text += "\"Element " + std::to_string(++n) + "\" = WALL\n   TYPE-ENV = " + e.kind +
            "\n   TYPE = Exterior\n   ORIENTATION = " + e.orientation + "\n   AREA = " + std::to_string(e.area) +
            "\n   LENGTH = " + std::to_string(e.length) + "\n   MULTIPLIER = " + std::to_string(e.multiplier) + "\n   ..\n";
    for (const Glazing& g : e.windows) {
      text += "\"Window " + std::to_string(++n) + "\" = WINDOW\n   GLASS = \"Glass\"\n   AREA = " + std::to_string(g.area) +
              "\n   FRAME-FACTOR = " + std::to_string(g.frame) + "\n   MULTIPLIER = " + std::to_string(g.multiplier) +
              "\n   ..\n";
    }
  }
  return text;
}

struct Expected {
  double daylitPercent;
  const char* source;
  double average, front, middle, back;
};

struct Case {
  const char* label;
  double zoneArea;
  std::vector<Element> elements;
  Expected expected;
  std::string zoneLines = "";
};

double W(double glass, double envelope) { return Default("DF_WINDOW") * glass / envelope; }
double R(double glass, double envelope) { return Default("DF_ROOFLIGHT") * glass / envelope; }
// The factors of side windows alone on a daylit floor.
Expected Side(double percent, const char* source, double dfw) { return {percent, source, dfw, 1.75 * dfw, 0.25 * dfw, 0}; }

TEST(Daylight, DaylitAreaFactorsAndSource) {
  const std::vector<Case> cases = {
      // One south wall 10 m long (30 m2) with 6 m2 of glass, roof and floor of 100 m2: T = 230 m2.
      {"one glazed wall: a 5 m strip, 50 of 100 m2, side-lit", 100,
       {Wall("South", 10, {{6}}), Roof(100), {"Floor or Ceiling", "Horizontal", 100}},
       Side(50, "SIDE", W(6, 230))},
      {"a strip deeper than the zone is capped at its floor", 30, {Wall("South", 10, {{6}})},
       Side(100, "SIDE", W(6, 30))},
      // Strips 50 and 30 m2; overlap min(0.5 x 80, 25) = 25: 55 m2 of 100.
      {"walls 90 degrees apart share their corner overlap and stay side-lit", 100,
       {Wall("South", 10, {{6}}), Wall("East", 6, {{6}})}, Side(55, "SIDE", W(12, 48))},
      // Strips 50 and 20 m2; overlap min(0.207 x 70, 10.36) = 10.36: 59.64 m2 of 100.
      {"walls 45 degrees apart share their overlap", 100, {Wall("South", 10, {{6}}), Wall("South-East", 4, {{2}})},
       Side(59.64, "SIDE", W(8, 42))},
      // Strips 50, 20, 30; S-SE: 10.36 shared, 44.82 and 14.82 left; SE-E: min(0.207 x 44.82,
      // 10.36) = 9.27774 shared, 10.18113 and 25.36113 left; S and E do not meet: 80.36226 of 200.
      {"with a glazed wall between them, walls 90 degrees apart have only the 45-degree overlaps", 200,
       {Wall("South", 10, {{6}}), Wall("South-East", 4, {{2}}), Wall("East", 6, {{3}})},
       Side(40.18113, "SIDE", W(11, 60))},
      {"opposite walls with 10 and 31 m2 of glass: side-lit (ratio 3.1)", 200,
       {Wall("South", 10, {{10}}), Wall("North", 10, {{31}})}, Side(50, "SIDE", W(41, 60))},
      {"opposite walls with 10 and 29 m2 of glass: lit from two sides (ratio 2.9)", 200,
       {Wall("South", 10, {{10}}), Wall("North", 10, {{29}})}, Side(50, "OTHER", W(39, 60))},
      {"walls 135 degrees apart with equal glass: lit from two sides", 200,
       {Wall("South", 10, {{10}}), Wall("North-East", 10, {{10}})}, Side(50, "OTHER", W(20, 60))},
      // Forward 10 / 29.95 = 0.3339 is below 0.334; backward 29.95 / 10 = 2.995 is inside.
      {"walls 135 degrees apart: each order of the pair is tried", 200,
       {Wall("South", 10, {{10}}), Wall("North-East", 10, {{29.95}})}, Side(50, "OTHER", W(39.95, 60))},
      // Strips 50 and 5 m2 lose 12.5 each (min(0.5 x 55, 25) / 2): 37.5 + (-7.5) = 30 < 50.
      {"a short wall beside a long one: never less than the longest strip", 100,
       {Wall("South", 10, {{6}}), Wall("East", 1, {{1}})}, Side(50, "SIDE", W(7, 33))},
      {"unglazed walls: no daylight", 100, {Wall("South", 10), Roof(100)}, {0, "NONE", 0, 0, 0, 0}},
      {"no elements: no daylight", 100, {}, {0, "NONE", 0, 0, 0, 0}},
      // 10 m2 of rooflight in a 100 m2 roof over a 100 m2 floor: DF_r = 88.2 x 10 / 200 = 4.41.
      {"rooflights alone light the whole floor", 100, {Roof(100, {{10}}), {"Floor or Ceiling", "Horizontal", 100}},
       {100, "OTHER", R(10, 200), R(10, 200), R(10, 200), R(10, 200)}},
      {"a rooflight beside a glazed wall: from above and the side", 100, {Wall("South", 10, {{6}}), Roof(100, {{10}})},
       {50, "OTHER", W(6, 130) + R(10, 130), 1.75 * W(6, 130) + R(10, 130), 0.25 * W(6, 130) + R(10, 130),
        R(10, 130)}},
      {"a window in a floor counts as horizontal but lights nothing", 100,
       {{"Floor or Ceiling", "Horizontal", 100, 0, 1, {{10}}}}, {0, "OTHER", 0, 0, 0, 0}},
      {"a glazed wall without length leaves no daylit area: its daylight stays in the average only", 100,
       {{"Wall", "South", 30, 0, 1, {{6}}}}, {0, "SIDE", W(6, 30), 0, 0, 0}},
      // Wall 4 m x 3 m, three of them; window 2 m2 with a 0.2 frame, two per wall: glass 9.6 m2;
      // T = 36 + 100; strip 5 x 4 x 3 = 60 m2.
      {"multipliers of windows and walls", 100,
       {{"Wall", "South", 12, 4, 3, {{2, 0.2, 2}}}, Roof(100)}, Side(60, "SIDE", W(9.6, 136))},
      {"glass of half the reference transmittance counts half", 100, {Wall("South", 10, {{6, 0, 1, 0.35}})},
       Side(50, "SIDE", W(3, 30))},
      {"a daylit share given by the user is kept", 100, {Wall("South", 10, {{6}})}, Side(40, "SIDE", W(6, 30)),
       "   LIGHT-DL-AUT-ZONE = NO\n   LIGHT-DL-AREA-PERC = 40\n"},
      {"a user's share of 0: front and middle take the rooflight factor", 100, {Wall("South", 10, {{6}})},
       {0, "SIDE", W(6, 30), 0, 0, 0}, "   LIGHT-DL-AUT-ZONE = NO\n   LIGHT-DL-AREA-PERC = 0\n"},
      {"an average factor given by the user is kept; the parts are computed", 100, {Wall("South", 10, {{6}})},
       {50, "SIDE", 2.5, 1.75 * W(6, 30), 0.25 * W(6, 30), 0}, "   LIGHT-DF = 2.5\n"},
      // The strip is capped at a floor of 0 m2: no daylit share (not 0 / 0), so front and middle
      // take the rooflight factor, while the average still counts the glass.
      {"a zone without floor area: no daylit share", 0, {Wall("South", 10, {{6}})}, {0, "SIDE", W(6, 30), 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    QuietLog log;
    const Loaded l = LoadText(log, Input(c.zoneArea, c.elements, c.zoneLines));
    ASSERT_FALSE(l.stopped) << log.Console();
    BOC& store = StoreOf(l);
    ZONE& zone = *Zones(l).at(0);
    // The values that the envelope set-up gives windows: the given frame and transmittance.
    size_t w = 0;
    std::vector<const Glazing*> glazing;
    for (const Element& e : c.elements) {
      for (const Glazing& g : e.windows) glazing.push_back(&g);
    }
    for (const WALL& wall : zone.walls) {
      for (const WINDOW& window : wall.windows) {
        store.ModKey(window.position, "FRAME-FACTOR", std::to_string(glazing.at(w)->frame));
        store.ModKey(window.position, "LIG-SOL-TRANS-ORI", std::to_string(glazing.at(w)->light));
        ++w;
      }
    }
    ASSERT_EQ(w, glazing.size());

    zone.fLIGHT_DF(Shipped().defaults, Shipped().tables, store);

    const Expected& e = c.expected;
    const auto near = [&](const char* keyword, double value) {
      EXPECT_NEAR(store.Vnum(zone.position, keyword), value, 1e-5 * std::max(1.0, value)) << keyword;
      EXPECT_TRUE(testing_support::WrittenFinite(store.Vtext(zone.position, keyword))) << keyword;
    };
    near("LIGHT-DL-AREA-PERC", e.daylitPercent);
    EXPECT_EQ(store.Vcod(zone.position, "LIGHT-WIN/ROOF"), e.source);
    near("LIGHT-DF", e.average);
    near("LIGHT-DF-F", e.front);
    near("LIGHT-DF-M", e.middle);
    near("LIGHT-DF-B", e.back);
    EXPECT_TRUE(store.Diagnostics().errors.empty());
  }
}

// The overlap constants are the corner geometry of two strips of the daylit depth: a square at a
// 90-degree corner, a kite of depth^2 tan(22.5 degrees) at a 45-degree one, each at most the share
// of the two strips that it is when both walls are one depth long.
TEST(Daylight, OverlapConstantsAreTheCornerGeometryOfTheDaylitDepth) {
  const double depth = Default("DL_Depth");
  const double pi = std::acos(-1.0);
  EXPECT_NEAR(Default("DL_A_O90"), depth * depth, 1e-9);
  EXPECT_NEAR(Default("DL_P_O90"), depth * depth / (2 * depth * depth), 1e-9);
  EXPECT_NEAR(Default("DL_A_O45"), depth * depth * std::tan(pi / 8), 0.01);
  EXPECT_NEAR(Default("DL_P_O45"), std::tan(pi / 8) / 2, 0.001);
}

// The steps index their orientation sums by the wall's "ORIENTATION" code. A definition file that
// listed a code outside the nine (one numbered 0, or a tenth) would make a wall with it index past
// the sums; the daylight step stops instead, naming the wall and its code.
TEST(Daylight, OrientationCodeOutsideTheNineStopsNamingTheWall) {
  struct Case {
    int number;
    const char* name;
  };
  const Case cases[] = {{0, "Unset"}, {10, "Zenith"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QuietLog log;
    const Loaded l = LoadText(log, Input(100, {Wall("South", 10, {{6}})}, ""));
    ASSERT_FALSE(l.stopped) << log.Console();
    BOC& store = StoreOf(l);
    ZONE& zone = *Zones(l).at(0);
    // The store's own copy of the definitions, as a definition file with the further code would load.
    auto* wallClass = const_cast<Objeto*>(store.ClassByName("WALL"));
    ASSERT_NE(wallClass, nullptr);
    auto* orientation = const_cast<Propiedad*>(wallClass->FindKeyword("ORIENTATION"));
    ASSERT_NE(orientation, nullptr);
    orientation->codes.push_back({c.number, c.name});
    const int wall = zone.walls.at(0).position;
    store.ModKey(wall, "ORIENTATION", c.name);
    ASSERT_EQ(store.Vcodid(wall, "ORIENTATION"), c.number);

    const RunStop stop =
        testing_support::ExpectStop([&] { zone.fLIGHT_DF(Shipped().defaults, Shipped().tables, store); });
    EXPECT_EQ(stop.status(), 1);
    EXPECT_NE(log.Console().find("[Element 1] ORIENTATION code " + std::to_string(c.number) +
                                 " is not one of the nine orientations\n"),
              std::string::npos)
        << log.Console();
  }
}

}  // namespace

}  // namespace lighting_daylight_test
