// The notional envelope, read back from the comparison file: the construction and glazing sets
// of each notional case, the clipping and sizing of doors, display windows and glazing on their
// element, the roof-lights, and the notional office's transmission recomputed from the file.
#include "comparison_support.h"

#include <cmath>
#include <string>
#include <vector>

#include "core/boc.h"

using comparison_testing::CalculatedActual;
using comparison_testing::ComparisonOf;
using comparison_testing::Example;
using comparison_testing::Find;
using comparison_testing::Holds;
using comparison_testing::Shipped;
using comparison_testing::Variant;
using testing_support::QuietLog;

namespace envelope {

int CountOfClass(const BOC& s, const std::string& cls) {
  int n = 0;
  for (int i = 0; i < s.ObjectCount(); ++i) n += s.Object(i).ClassName() == cls ? 1 : 0;
  return n;
}

TEST(NotionalConstructions, TheSetOfEachNotionalCase) {
  comparison_testing::Libraries& l = Shipped();
  struct Case {
    int nc;
    int constructions;
    const char* secondGlass;
    int glassColumn, secondRow, secondColumn;
  };
  const Case cases[] = {{1, 22, "Notional Display Glass", 1, 2, 1},     {3, 24, "Notional Display Glass", 3, 2, 3},
                        {9, 24, "Notional Rooflight Glass", 10, 1, 11}, {12, 24, "Notional Rooflight Glass", 13, 1, 14},
                        {15, 24, "Notional Rooflight Glass", 16, 1, 17}, {18, 24, "Notional Rooflight Glass", 19, 1, 20}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nc);
    QuietLog log;
    auto comparison = ComparisonOf(log, Example("office.inp"), "office.inp", c.nc);
    const BOC& s = comparison->inputStore;
    EXPECT_EQ(CountOfClass(s, "CONSTRUCTION"), c.constructions);
    EXPECT_EQ(Holds(s, "Notional High Usage Entrance Door (H&C)"), c.constructions == 24);
    EXPECT_EQ(CountOfClass(s, "GLASS"), 2);
    // A metal-clad twin has its plain twin's U-value and its own capacity.
    const int wall = Find(s, "Notional Exposed Wall (H)");
    const int metalClad = Find(s, "Notional Exposed Wall MC (H)");
    EXPECT_EQ(s.Vnum(wall, "U-VALUE"), s.Vnum(metalClad, "U-VALUE"));
    EXPECT_EQ(s.Vnum(wall, "U-VALUE"), l.tables.Value("Not_U_Values_HEAT", 3, c.nc));
    EXPECT_EQ(s.Vnum(Find(s, "Notional Internal Floor (H&C)"), "U-VALUE"), l.tables.Value("Not_U_Values_HEAT_COOL", 10, c.nc));
    EXPECT_EQ(s.Vlnum(metalClad, "CM"), std::vector<double>(2, l.tables.Value("Not_CM_Values_MC", 3, c.nc)));
    EXPECT_EQ(s.Vcod(metalClad, "METAL-CLADDING"), "YES");
    const int glass = Find(s, "Notional Glass");
    EXPECT_EQ(s.Vnum(glass, "U-VALUE"), l.tables.Value("NotGlass_U_Value", 1, c.glassColumn));
    const int second = Find(s, c.secondGlass);
    EXPECT_EQ(s.Vnum(second, "TOT-SOL-TRANS"), l.tables.Value("NotGlass_G_Value", c.secondRow, c.secondColumn));
    EXPECT_EQ(Holds(s, "Notional PVS"), c.nc >= 12);
  }
}

TEST(NotionalEnvelope, DoorsWindowsAndGlazingAreFittedToTheirElement) {
  comparison_testing::Libraries& l = Shipped();
  const double windowHeight = l.defaults.Value("dNOT_WIN_HEIGHT");
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> edits;
    int nc;
    std::vector<std::pair<std::string, double>> areas;  // objects of the comparison file and their AREA
    std::vector<std::string> absent;
    // The calculation makes a wall large enough for its openings; a wall made smaller after it
    // shows the clipping (0: left as calculated).
    double corridorWallArea = 0;
  };
  const std::string door = "\"Entrance door\" = DOOR\n   TYPE = Personnel Doors\n   CONSTRUCTION = \"Door construction\"\n"
                           "   AREA = 2.2\n";
  const std::string corridorWall = "   AREA = 15\n   LENGTH = 5\n   PITCH = 90\n   ..\n";
  const Case cases[] = {
      {"the door covers the wall", {{door, "\"Entrance door\" = DOOR\n   TYPE = Personnel Doors\n   CONSTRUCTION = "
                                           "\"Door construction\"\n   AREA = 20\n"}},
       12, {{"Entrance door_Not_DOOR", 15}}, {"Corridor east wall_Not_Win"}, 15},
      {"a second door once the wall is covered clips below zero and is dropped",
       {{door, "\"Entrance door\" = DOOR\n   TYPE = Personnel Doors\n   CONSTRUCTION = \"Door construction\"\n"
               "   AREA = 20\n   ..\n\"Side door\" = DOOR\n   TYPE = Personnel Doors\n   CONSTRUCTION = "
               "\"Door construction\"\n   AREA = 1\n"}},
       12, {{"Entrance door_Not_DOOR", 15}}, {"Side door_Not_DOOR", "Corridor east wall_Not_Win"}, 15},
      {"a high-usage door is dropped by the older case", {{door, "\"Entrance door\" = DOOR\n   TYPE = High Usage "
                                                                 "Entrance Doors\n   CONSTRUCTION = \"Door construction\"\n"
                                                                 "   AREA = 2.2\n"}},
       1, {}, {"Entrance door_NotH_Door"}},
      {"a high-usage door is kept by the Section 63 case", {{door, "\"Entrance door\" = DOOR\n   TYPE = High Usage "
                                                                   "Entrance Doors\n   CONSTRUCTION = \"Door "
                                                                   "construction\"\n   AREA = 2.2\n"}},
       3, {{"Entrance door_NotH_Door", 2.2}}, {}},
      {"a high-usage door is kept from case 9", {{door, "\"Entrance door\" = DOOR\n   TYPE = High Usage Entrance "
                                                        "Doors\n   CONSTRUCTION = \"Door construction\"\n   AREA = 2.2\n"}},
       12, {{"Entrance door_NotH_Door", 2.2}}, {}},
      // 40 per cent of the 30 m2 east wall is 12 m2, more than its 4 m length allows.
      {"glazing capped by the window band", {{"   AREA = 30\n   LENGTH = 10\n", "   AREA = 30\n   LENGTH = 4\n"}}, 12,
       {{"Office east wall_Not_Win", 4 * windowHeight}}, {}},
      {"a display window of zero area ends the display pass",
       {{corridorWall, corridorWall + "\"Shop window\" = WINDOW\n   GLASS = \"Double glazing\"\n   AREA = 0\n"
                                      "   DISP-WIND = YES\n   ..\n\"Second shop window\" = WINDOW\n   GLASS = \"Double "
                                      "glazing\"\n   AREA = 2\n   DISP-WIND = YES\n   ..\n"}},
       1, {}, {"Shop window_NotDisp_Win", "Second shop window_NotDisp_Win"}},
      {"a display window kept by the older case", {{corridorWall, corridorWall + "\"Shop window\" = WINDOW\n   GLASS = "
                                                                                 "\"Double glazing\"\n   AREA = 2\n"
                                                                                 "   MULTIPLIER = 3\n   DISP-WIND = YES\n   ..\n"}},
       1, {{"Shop window_NotDisp_Win", 6}}, {}},
      {"display windows vanish from case 9", {{corridorWall, corridorWall + "\"Shop window\" = WINDOW\n   GLASS = "
                                                                            "\"Double glazing\"\n   AREA = 2\n   DISP-WIND = "
                                                                            "YES\n   ..\n"}},
       12, {}, {"Shop window_NotDisp_Win"}},
      // A top-lit zone: 12 per cent of the 20 m2 roof in one roof-light (spacing 2 x 3 m x tan 40
      // degrees = 5.03 m, so 20 / 25.3 rounds to 1).
      {"one roof-light", {{"   HEIGHT = 3\n   ACTIVITY = 5\n", "   HEIGHT = 3\n   ACTIVITY = 10\n"}}, 12,
       {{"Toilets roof_Not_Win", 2.4}}, {}},
      // Twice as tall, the spacing is 10.07 m and 20 / 101 rounds to none.
      {"a roof too small for one roof-light", {{"   HEIGHT = 3\n   ACTIVITY = 5\n", "   HEIGHT = 6\n   ACTIVITY = 10\n"}},
       12, {}, {"Toilets roof_Not_Win"}},
  };
  int variant = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QuietLog log;
    const std::string name = "variant" + std::to_string(variant++) + ".inp";
    const std::string source = Variant(log, "office.inp", c.edits, name);
    auto actual = CalculatedActual(log, source, name);
    if (c.corridorWallArea > 0) {
      actual->inputStore.ModKeyNumber(Find(actual->inputStore, "Corridor east wall"), "AREA", c.corridorWallArea);
    }
    const std::string path = log.Scratch().File("comparison_" + name);
    comparison_testing::Generate(*actual, c.nc, path);
    auto comparison = comparison_testing::Reloaded(path, c.nc);
    const BOC& s = comparison->inputStore;
    for (const auto& [object, area] : c.areas) {
      ASSERT_TRUE(Holds(s, object)) << object;
      EXPECT_NEAR(s.Vnum(Find(s, object), "AREA"), area, 1e-9) << object;
    }
    for (const std::string& object : c.absent) EXPECT_FALSE(Holds(s, object)) << object;
  }
}

TEST(NotionalEnvelope, OlderLightingClassZeroStopsNamingZoneAndWall) {
  // A zone whose glazing class is 0 has no row in the older glazing table: the stop names it.
  QuietLog log;
  auto actual = CalculatedActual(log, Example("office.inp"), "office.inp");
  const int zone = Find(actual->inputStore, "Open-plan office");
  actual->inputStore.ModKey(zone, "BR-LIGHT-CHECK", "{ 1, 0, 0, 0, 0, 0, 0, 1 }");
  const RunStop stop = testing_support::ExpectStop(
      [&] { comparison_testing::Generate(*actual, 1, log.Scratch().File("older_not.inp")); });
  EXPECT_NE(std::string(stop.what()).find("Wrong index in Table: Not_Win_Door_Area"), std::string::npos);
  EXPECT_NE(std::string(stop.what()).find("ZONE [Open-plan office]"), std::string::npos) << stop.what();
  EXPECT_NE(std::string(stop.what()).find("WALL [Office south wall]"), std::string::npos) << stop.what();
}

// The notional office's "Building W/K", recomputed from its comparison file alone: every
// exterior element's opaque area times its construction's U-value, every window's area times
// its glass U-value and every door's area times its construction's U-value.
TEST(NotionalEnvelope, OfficeTransmissionRecomputedFromTheFile) {
  QuietLog log;
  auto notional = ComparisonOf(log, Example("office.inp"), "office.inp", 12);
  comparison_testing::Libraries& l = Shipped();
  notional->Calc(l.defaults, l.tables, l.hvgTables);
  const std::string sim = log.Scratch().File("notional.inp");
  notional->Results1(sim, l.defaults, l.tables);
  const BOC& s = notional->inputStore;
  auto uOf = [&](int element, const char* keyword) { return s.Vnum(s.Vrefid(element, keyword), "U-VALUE"); };
  double sum = 0;
  double opaque = 0;
  int wall = -1;
  auto closeWall = [&] {
    if (wall >= 0) sum += opaque * uOf(wall, "CONSTRUCTION");
  };
  for (int i = 0; i < s.ObjectCount(); ++i) {
    const std::string cls = s.Object(i).ClassName();
    if (cls != "WALL" && cls != "WINDOW" && cls != "DOOR") continue;
    const double area = s.Vnum(i, "AREA") * s.Vnum(i, "MULTIPLIER");
    if (cls == "WALL") {
      closeWall();
      const bool internal = s.Vcod(i, "TYPE") == "Conditioned" || s.Vcod(i, "TYPE") == "Same";
      wall = internal ? -1 : i;
      opaque = internal ? 0 : area;
    } else if (cls == "WINDOW" && wall >= 0) {
      sum += area * uOf(i, "GLASS");
      opaque -= area;
    } else if (cls == "DOOR" && wall >= 0) {
      sum += area * uOf(i, "CONSTRUCTION");
      opaque -= area;
    }
  }
  closeWall();
  EXPECT_NEAR(s.Vnum(notional->generalPos, "BUILDING-W/K"), sum, 1e-3 * sum);
  // Hand check of the office: windows 62.4 m2 x 1.4, door 2.2 m2 x 1.6, opaque walls 118.4 m2 x
  // 0.18, roofs and floors 520 m2 x 0.15: 87.36 + 3.52 + 21.312 + 78 = 190.192 W/K.
  EXPECT_NEAR(sum, 190.192, 1e-3);
}

TEST(NotionalZone, LightingVentilationAndInfiltrationBands) {
  comparison_testing::Libraries& l = Shipped();
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> edits;
    int nc;
    const char* zone;
    const char* infiltrationTable;
    int infiltrationColumn;
    const char* lightCase;
    const char* lightType;  // "" when none is written
  };
  const Case cases[] = {
      {"older case, side-lit office", {}, 1, "Open-plan office", "Not_Inf2_HEAT", 1, "UNKNOWN", "NOT2"},
      {"older case, toilets", {}, 1, "Toilets", "Not_Inf2_HEAT", 1, "UNKNOWN", "NOT1"},
      {"England, unlit toilets", {}, 12, "Toilets", "Not_Inf2_HEAT", 13, "CHOSEN", ""},
      {"Scotland, side-lit", {}, 18, "Open-plan office", "Not_Inf2_HEAT", 18, "CHOSEN", ""},
      // 250 m2 in all: the first band includes its limit.
      {"area at the first limit", {{"\"Open-plan office\" = ZONE\n   AREA = 180\n", "\"Open-plan office\" = ZONE\n   AREA = 170\n"}},
       12, "Open-plan office", "Not_Inf1_HEAT", 12, "CHOSEN", ""},
      // 3500 m2 in all: the last band starts at its limit.
      {"area at the second limit", {{"\"Open-plan office\" = ZONE\n   AREA = 180\n", "\"Open-plan office\" = ZONE\n   AREA = 3420\n"}},
       12, "Open-plan office", "Not_Inf3_HEAT", 12, "CHOSEN", ""},
      // A metal-clad top-lit sports hall reads the third column of its band for infiltration.
      {"metal-clad zone", {{"   HEIGHT = 3\n   ACTIVITY = 5\n", "   HEIGHT = 3\n   ACTIVITY = 10\n"}}, 12, "Toilets",
       "Not_Inf2_HEAT", 14, "CHOSEN", ""},
  };
  int variant = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QuietLog log;
    const std::string name = "bands" + std::to_string(variant++) + ".inp";
    auto comparison = ComparisonOf(log, Variant(log, "office.inp", c.edits, name), name, c.nc);
    const BOC& s = comparison->inputStore;
    const int z = Find(s, c.zone);
    EXPECT_EQ(s.Vnum(z, "Q50-INF"), l.tables.Value(c.infiltrationTable, 1, c.infiltrationColumn));
    EXPECT_EQ(s.Vcod(z, "LIGHT-CASE"), c.lightCase);
    if (*c.lightType != '\0') {
      EXPECT_EQ(s.Vcod(z, "LIGHT-TYPE"), c.lightType);
    }
    const int caseNumber = s.Vint(z, "NOT-CASE");
    if (c.nc >= 9) {
      EXPECT_EQ(s.Vnum(z, "LAMP-BALLAST-EFF"), l.tables.Value("Not_Light_Lum_Eff", 1, caseNumber));
      EXPECT_EQ(s.Vcod(z, "LIGHT-CONTROL"), l.defaults.TValue("dNOT_LIGHT_CTRL2"));
      EXPECT_EQ(s.Vtext(z, "JNCT-ACCR-DETAIL"), "{ 1, 1, 1, 1, 1, 1, 1, 1 }");
    } else {
      EXPECT_EQ(s.Vcod(z, "LIGHT-CONTROL"), l.defaults.TValue("dNOT_LIGHT_CTRL1"));
      EXPECT_NEAR(s.Vnum(z, "ALPHA"), l.tables.Value("Not_U_Value_Factor", 1, caseNumber) - 1, 1e-9);
    }
    EXPECT_EQ(s.Vnum(z, "JNCT-LINTEL"), l.tables.Value("Not_Psi", 5, caseNumber));
    // Natural supply: no heat recovery whatever the case.
    EXPECT_EQ(s.Vcod(z, "HEAT-REC-SYSTEM"), "No heat recovery");
    EXPECT_EQ(s.Vnum(z, "SFP-TU"), l.tables.Value("tNOT_SFP", 5, caseNumber));
  }
}

}  // namespace envelope

namespace ventilation {

TEST(NotionalZone, VentilationHeatRecoveryAndFanPowers) {
  comparison_testing::Libraries& l = Shipped();
  struct Case {
    int nc;
    const char* zone;
    bool mechanical;  // "Q-V-TYPE" code 2: heat recovery and demand control from the tables
    int supplyRow;    // row of tNOT_SFP for "VENT-SFP" (0: none)
    int exhaustRow;   // row of tNOT_SFP for "VENT-SFP-EXH" (0: no exhaust)
  };
  const Case cases[] = {
      {12, "Shop", true, 2, 0},                 // its own mechanical supply
      {1, "Shop", true, 2, 0},                  // the older case: no flow regulation
      {12, "First floor offices", true, 1, 0},   // mechanical supply by its system
      {12, "Toilets", false, 0, 3},             // natural supply, a local extract fan
      {15, "Fitness room", false, 0, 4},        // a remote extract fan
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.zone) + " " + std::to_string(c.nc));
    QuietLog log;
    auto comparison = ComparisonOf(log, Example("mixed.inp"), "mixed.inp", c.nc);
    const BOC& s = comparison->inputStore;
    const int z = Find(s, c.zone);
    const int cn = s.Vint(z, "NOT-CASE");
    if (c.mechanical) {
      EXPECT_EQ(s.Vcod(z, "HEAT-REC-SYSTEM"), l.tables.TValue("Not_Heat_Recovery_Sys", 1, cn));
      EXPECT_EQ(s.Vnum(z, "HEAT-REC-SEFF"), l.tables.Value("Not_Heat_Recovery_SEff", 1, cn));
      EXPECT_EQ(s.Vcod(z, "F-CTRL-VENT-DEM"), l.tables.TValue("Not_Demand_Ctrl_Vent", 1, cn));
      // Flow regulation from case 9 only; below, the definition file's default.
      if (c.nc >= 9) {
        EXPECT_EQ(s.Vcod(z, "FLOW-REGU-TYPE"), l.tables.TValue("Not_Flow_Regu_Type", 1, cn));
      }
    } else {
      EXPECT_EQ(s.Vcod(z, "HEAT-REC-SYSTEM"), "No heat recovery");
      EXPECT_EQ(s.Vnum(z, "HEAT-REC-SEFF"), 0);
    }
    EXPECT_EQ(s.Vnum(z, "VENT-SFP"), c.supplyRow > 0 ? l.tables.Value("tNOT_SFP", c.supplyRow, cn) : 0.0);
    if (c.exhaustRow > 0) {
      EXPECT_EQ(s.Vnum(z, "VENT-SFP-EXH"), l.tables.Value("tNOT_SFP", c.exhaustRow, cn));
    }
  }
}

}  // namespace ventilation
