// Windows and rooflights: their transmittances, frame factor and projection ratio by building
// role, their U-values in walls and roofs, the movable-blind factor of EN 13363-1 and the
// monthly solar gain with a brise-soleil. Round-figure library: irradiation 100 MJ/m2 and
// shading use 0.5 in every month; the older comparison rules' factors 0.8 (windows facing east
// or west) and 0.7 (rooflights), and their time-averaging factor 0.9 as shipped.
#include "envelope_support.h"

#include <string>
#include <vector>

using envelope_testing::Building;
using envelope_testing::Load;
using envelope_testing::Object;
using envelope_testing::RoundFigures;
using testing_support::QuietLog;

namespace {

constexpr double kNotGiven = -6666;

struct Opening {
  const char* label;
  const char* kind;         // the wall's "TYPE-ENV"
  const char* orientation;  // the wall's
  const char* pitch;        // the wall's
  const char* display;      // "DISP-WIND"
  // Expected after set-up, for the glass L 0.7 and g 0.5:
  double light, solar, lightKept, solarKept, frame, projection;
};

std::string WallWithWindow(size_t n, const Opening& o) {
  const std::string i = std::to_string(n);
  return Object("Wall " + i, "WALL",
                std::string("   TYPE-ENV = ") + o.kind + "\n   TYPE = Exterior\n   CONSTRUCTION = \"Wall build-up\"\n" +
                    "   ORIENTATION = " + o.orientation + "\n   PITCH = " + o.pitch + "\n   AREA = 20\n") +
         Object("Window " + i, "WINDOW", std::string("   GLASS = \"Glazing\"\n   AREA = 2\n   DISP-WIND = ") + o.display + "\n");
}

void CheckSetUp(const std::string& role, int notCase, const std::vector<Opening>& openings) {
  QuietLog log;
  std::string text = envelope_testing::Preamble(role) + envelope_testing::kConstructions + envelope_testing::System() +
                     envelope_testing::Zone("Zone", "   NOT-CASE = " + std::to_string(notCase) + "\n");
  for (size_t n = 0; n < openings.size(); ++n) text += WallWithWindow(n, openings[n]);
  Building b = Load(log, text, RoundFigures());
  ASSERT_FALSE(b.loaded.stopped) << b.Why(log);
  for (int pass = 1; pass <= 2; ++pass) {
    for (size_t n = 0; n < openings.size(); ++n) {
      const Opening& o = openings[n];
      const std::string window = "Window " + std::to_string(n);
      SCOPED_TRACE(std::string(o.label) + ", set-up " + std::to_string(pass));
      EXPECT_NEAR(b.Num(window, "LIG-SOL-TRANS"), o.light, 1e-6);
      EXPECT_NEAR(b.Num(window, "TOT-SOL-TRANS"), o.solar, 1e-6);
      EXPECT_NEAR(b.Num(window, "LIG-SOL-TRANS-ORI"), o.lightKept, 1e-6);
      EXPECT_NEAR(b.Num(window, "TOT-SOL-TRANS-ORI"), o.solarKept, 1e-6);
      EXPECT_EQ(b.Num(window, "FRAME-FACTOR"), o.frame);
      EXPECT_EQ(b.Num(window, "DEV-PROJ-RATIO"), o.projection);
    }
    b.SetUpAgain();  // derives everything again from the glass: the same values
  }
}

TEST(WindowSetUp, UserBuildingAndCurrentComparisonCorrectForPitchAndOrientation) {
  // A rooflight on a roof pitched 30 degrees facing south takes the London factor of the class
  // "30" (row 6) and South (column 1): the sun through glass on that slope over the sun on a
  // south wall times the glass's normal-incidence value; a horizontal one the factor of the flat
  // class and the Horizontal column; a vertical window 0.9 here (the round-figure library's).
  const PROJECTTables& t = RoundFigures().tables;
  const double f = t.Value("tG_Value_Adjust_LON", 6, 1);
  const double flat = t.Value("tG_Value_Adjust_LON", 1, 9);
  ASSERT_GT(f, 1.2);
  ASSERT_LT(f, 1.5);
  ASSERT_GT(flat, 0.8);
  ASSERT_LT(flat, 0.95);
  CheckSetUp("ACT", 0,
             {
                 {"wall window: factor 0.9, frame and projection defaults", "Wall", "South", "90", "NO", 0.63, 0.45,
                  0.7, 0.5, 0.1, 1},
                 {"display window alike", "Wall", "West", "90", "YES", 0.63, 0.45, 0.7, 0.5, 0.1, 1},
                 {"rooflight", "Roof", "South", "30", "NO", 0.7 * f, 0.5 * f, 0.7, 0.5, 0.15, 1.3},
                 {"horizontal rooflight", "Roof", "Horizontal", "0", "NO", 0.7 * flat, 0.5 * flat, 0.7, 0.5, 0.15,
                  1.3},
                 {"window in a floor keeps its open values", "Floor or Ceiling", "South", "0", "NO", 0.7 * flat,
                  0.5 * flat, 0.7, 0.5, kNotGiven, kNotGiven},
             });
  // A zone of notional case 9 or above is treated like the user's building, but its open
  // values stay open.
  CheckSetUp("NOT", 9,
             {
                 {"current comparison wall window", "Wall", "East", "90", "NO", 0.63, 0.45, 0.7, 0.5, kNotGiven,
                  kNotGiven},
                 {"current comparison rooflight", "Roof", "South", "30", "NO", 0.7 * f, 0.5 * f, 0.7, 0.5, kNotGiven,
                  kNotGiven},
             });
}

TEST(WindowSetUp, OlderComparisonRulesApplyFixedFactors) {
  // Kept values: k x glass; used values: 0.9 x kept.
  CheckSetUp("NOT", 8,
             {
                 {"east window: 0.8", "Wall", "East", "90", "NO", 0.504, 0.36, 0.56, 0.4, kNotGiven, kNotGiven},
                 {"south-west window: 0.8", "Wall", "South-West", "90", "NO", 0.504, 0.36, 0.56, 0.4, kNotGiven,
                  kNotGiven},
                 {"south window: 1", "Wall", "South", "90", "NO", 0.63, 0.45, 0.7, 0.5, kNotGiven, kNotGiven},
                 {"north window: 1", "Wall", "North", "90", "NO", 0.63, 0.45, 0.7, 0.5, kNotGiven, kNotGiven},
                 {"north-east window: 1", "Wall", "North-East", "90", "NO", 0.63, 0.45, 0.7, 0.5, kNotGiven, kNotGiven},
                 {"north-west window: 1", "Wall", "North-West", "90", "NO", 0.63, 0.45, 0.7, 0.5, kNotGiven, kNotGiven},
                 {"rooflight: 0.7 whatever its facing", "Roof", "South", "30", "NO", 0.441, 0.315, 0.49, 0.35, kNotGiven,
                  kNotGiven},
                 {"display window in a roof: 0.9 only", "Roof", "East", "30", "YES", 0.63, 0.45, 0.7, 0.5, kNotGiven,
                  kNotGiven},
                 {"display window facing east: 0.9 only", "Wall", "East", "90", "YES", 0.63, 0.45, 0.7, 0.5, kNotGiven,
                  kNotGiven},
                 {"window in a floor: 1", "Floor or Ceiling", "East", "20", "NO", 0.63, 0.45, 0.7, 0.5, kNotGiven,
                  kNotGiven},
             });
}

// What a window reads of its zone is its own zone's: in one building (one set-up pass), a zone
// of an older case and one of a current case, in either order, each treat their east window by
// their own rules.
TEST(WindowSetUp, EachZoneOfABuildingTakesTheRulesOfItsOwnCase) {
  const Opening east = {"east window", "Wall", "East", "90", "NO", 0, 0, 0, 0, 0, 0};
  for (const bool olderFirst : {true, false}) {
    SCOPED_TRACE(olderFirst ? "older zone first" : "current zone first");
    QuietLog log;
    std::string text = envelope_testing::Preamble("NOT") + envelope_testing::kConstructions + envelope_testing::System();
    const int cases[] = {olderFirst ? 8 : 9, olderFirst ? 9 : 8};
    for (size_t n = 0; n < 2; ++n) {
      text += envelope_testing::Zone("Zone " + std::to_string(n), "   NOT-CASE = " + std::to_string(cases[n]) + "\n");
      text += WallWithWindow(n, east);
    }
    Building b = Load(log, text, RoundFigures());
    ASSERT_FALSE(b.loaded.stopped) << b.Why(log);
    for (int pass = 1; pass <= 2; ++pass) {
      for (size_t n = 0; n < 2; ++n) {
        SCOPED_TRACE("case " + std::to_string(cases[n]) + ", set-up " + std::to_string(pass));
        const std::string window = "Window " + std::to_string(n);
        const bool older = cases[n] == 8;
        EXPECT_NEAR(b.Num(window, "LIG-SOL-TRANS"), older ? 0.504 : 0.63, 1e-6);
        EXPECT_NEAR(b.Num(window, "TOT-SOL-TRANS-ORI"), older ? 0.4 : 0.5, 1e-6);
      }
      b.SetUpAgain();
    }
  }
}

TEST(WindowUValue, RoofWindowsAndRooflightsByPitchAndRating) {
  struct Case {
    const char* label;
    const char* kind;
    const char* pitch;
    const char* opening;  // "ROOF-OPENING-TYPE"
    const char* glass;    // with "U-VALUE-CORR" Vertical (U 1.6), Horizontal (U 1.6) or a low-U Horizontal (0.4)
    double u, comparison;
  };
  const std::vector<Case> cases = {
      {"wall window", "Wall", "90", "Rooflight", "Horizontal glass", 1.6, 1.6},
      {"flat roof window", "Roof", "0", "Roof window", "Glazing", 2.1, 1.6},
      {"pitched roof window", "Roof", "30", "Roof window", "Horizontal glass", 1.9, 1.6},
      {"flat rooflight rated vertical", "Roof", "0", "Rooflight", "Glazing", 2.1, 2.1},
      {"pitched rooflight rated vertical", "Roof", "30", "Rooflight", "Glazing", 1.9, 2.1},
      {"flat rooflight rated horizontal", "Roof", "10", "Rooflight", "Horizontal glass", 1.6, 1.6},
      {"pitched rooflight rated horizontal", "Roof", "30", "Rooflight", "Horizontal glass", 1.4, 1.6},
      {"pitched rooflight rated horizontal, U not above the flat correction", "Roof", "30", "Rooflight",
       "Low-U horizontal glass", 0.4, 0.4},
  };
  QuietLog log;
  std::string text = envelope_testing::Preamble() + envelope_testing::kConstructions +
                     Object("Horizontal glass", "GLASS",
                            "   LIG-SOL-TRANS = 0.7\n   TOT-SOL-TRANS = 0.5\n   U-VALUE = 1.6\n   U-VALUE-CORR = Horizontal\n") +
                     Object("Low-U horizontal glass", "GLASS",
                            "   LIG-SOL-TRANS = 0.7\n   TOT-SOL-TRANS = 0.5\n   U-VALUE = 0.4\n   U-VALUE-CORR = Horizontal\n") +
                     envelope_testing::System() + envelope_testing::Zone("Zone");
  for (size_t n = 0; n < cases.size(); ++n) {
    const Case& c = cases[n];
    const std::string i = std::to_string(n);
    text += Object("Wall " + i, "WALL",
                   std::string("   TYPE-ENV = ") + c.kind + "\n   TYPE = Exterior\n   CONSTRUCTION = \"Wall build-up\"\n" +
                       "   ORIENTATION = South\n   PITCH = " + c.pitch + "\n   AREA = 20\n") +
            Object("Window " + i, "WINDOW",
                   std::string("   GLASS = \"") + c.glass + "\"\n   AREA = 2\n   ROOF-OPENING-TYPE = " + c.opening + "\n");
  }
  Building b = Load(log, text, RoundFigures());
  ASSERT_FALSE(b.loaded.stopped) << b.Why(log);
  b.CalcEnvelope();
  for (size_t n = 0; n < cases.size(); ++n) {
    SCOPED_TRACE(cases[n].label);
    const std::string window = "Window " + std::to_string(n);
    EXPECT_NEAR(b.Num(window, "U-VALUE"), cases[n].u, 1e-9);
    EXPECT_NEAR(b.Num(window, "U-VALUE-COMP"), cases[n].comparison, 1e-9);
  }
}

// The blind factor F = (1 - f) + f g_d / g with f = 0.5; g 0.5 and U 1.6 unless said otherwise.
//   External (G1 5, G2 10): G = 1 / (1/1.6 + 1/5 + 1/10) = 1.081081;
//     opaque light (tau 0, rho 0.7, alpha 0.3): g_d = 0.3 x 1.081081 / 10 = 0.0324324, F = 0.532432;
//     translucent dark (tau 0.3, rho 0.1, alpha 0.6): g_d = 0.15 + 0.0648649 + 0.3 x 0.5 x 1.081081 / 5
//     = 0.247297, F = 0.747297; with U 0: g_d = tau g = 0.15, F = 0.65.
//   Internal (G2 30): medium light (tau 0.1, rho 0.6, alpha 0.3): G = 1.518987,
//     g_d = 0.5 (1 - 0.3 - 0.3 x 1.518987 / 30) = 0.342405, F = 0.842405; with U 0:
//     g_d = 0.5 (1 - 0.3) = 0.35, F = 0.85.
//   No device, or a glass of g 0: F = 1.
TEST(WindowShading, MovableBlindsByTheSimplifiedMethodOfEN13363) {
  struct Case {
    const char* label;
    const char* glass;
    const char* position;
    const char* translucency;
    const char* colour;
    double factor;
  };
  const std::vector<Case> cases = {
      {"external opaque light", "Glazing", "External", "Opaque", "Light", 0.532432},
      {"external translucent dark", "Glazing", "External", "Translucent", "Dark", 0.747297},
      {"external translucent dark, U 0", "Zero-U glass", "External", "Translucent", "Dark", 0.65},
      {"internal medium light", "Glazing", "Internal", "Medium", "Light", 0.842405},
      {"internal medium light, U 0", "Zero-U glass", "Internal", "Medium", "Light", 0.85},
      {"no device", "Glazing", "None", "Medium", "Light", 1},
      {"no solar transmittance", "Opaque glass", "Internal", "Medium", "Light", 1},
  };
  QuietLog log;
  std::string text = envelope_testing::Preamble() + envelope_testing::kConstructions +
                     Object("Zero-U glass", "GLASS", "   LIG-SOL-TRANS = 0.7\n   TOT-SOL-TRANS = 0.5\n   U-VALUE = 0\n") +
                     Object("Opaque glass", "GLASS", "   LIG-SOL-TRANS = 0\n   TOT-SOL-TRANS = 0\n   U-VALUE = 1.6\n") +
                     envelope_testing::System() + envelope_testing::Zone("Zone") +
                     Object("Wall", "WALL",
                            "   TYPE-ENV = Wall\n   TYPE = Exterior\n   CONSTRUCTION = \"Wall build-up\"\n"
                            "   ORIENTATION = East\n   AREA = 50\n");
  for (size_t n = 0; n < cases.size(); ++n) {
    const Case& c = cases[n];
    text += Object("Window " + std::to_string(n), "WINDOW",
                   std::string("   GLASS = \"") + c.glass + "\"\n   AREA = 2\n   SHADING-POSITION = " + c.position +
                       "\n   SHADING-TRANSLUCENCY = " + c.translucency + "\n   SHADING-COLOUR = " + c.colour + "\n");
  }
  Building b = Load(log, text, RoundFigures());
  ASSERT_FALSE(b.loaded.stopped) << b.Why(log);
  b.CalcEnvelope();
  for (size_t n = 0; n < cases.size(); ++n) {
    SCOPED_TRACE(cases[n].label);
    for (double f : b.List("Window " + std::to_string(n), "F-SUN")) EXPECT_NEAR(f, cases[n].factor, 1e-6);
  }
}

// A window of 2 m2, frame 0.25, g 0.5 (0.45 at the sun's angles on a vertical pane) and no blind:
// the unshaded gain is 100 x 1 x 0.45 x 2 x 0.75 = 67.5 MJ a month. A fixed shading factor of 0.5
// halves it, in every month, or from May to September only behind a brise-soleil; the effective
// area is September's in both cases, 0.5 x 0.45 x 2 x 0.75 = 0.3375 m2.
TEST(WindowSolarGain, FixedShadingAndABriseSoleil) {
  QuietLog log;
  const std::string window = "   GLASS = \"Glazing\"\n   AREA = 2\n   FRAME-FACTOR = 0.25\n   SHADING-FACTOR = 0.5\n";
  const std::string text = envelope_testing::Preamble() + envelope_testing::kConstructions + envelope_testing::System() +
                           envelope_testing::Zone("Zone") +
                           Object("Wall", "WALL",
                                  "   TYPE-ENV = Wall\n   TYPE = Exterior\n   CONSTRUCTION = \"Wall build-up\"\n"
                                  "   ORIENTATION = South\n   AREA = 50\n") +
                           Object("Shaded", "WINDOW", window) +
                           Object("Behind a brise-soleil", "WINDOW", window + "   BRISE-SOLEIL = YES\n");
  Building b = Load(log, text, RoundFigures());
  ASSERT_FALSE(b.loaded.stopped) << b.Why(log);
  b.CalcEnvelope();
  EXPECT_EQ(b.List("Shaded", "Q-SUN-T"), std::vector<double>(12, 33.75));
  EXPECT_EQ(b.List("Behind a brise-soleil", "Q-SUN-T"),
            (std::vector<double>{67.5, 67.5, 67.5, 67.5, 33.75, 33.75, 33.75, 33.75, 33.75, 67.5, 67.5, 67.5}));
  EXPECT_DOUBLE_EQ(b.Num("Shaded", "AREA-G"), 0.3375);
  EXPECT_DOUBLE_EQ(b.Num("Behind a brise-soleil", "AREA-G"), 0.3375);
}

}  // namespace
