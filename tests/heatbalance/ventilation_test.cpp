// Ventilation and infiltration: the heat recovery a zone takes from its system, the split of its
// outdoor air, the heating and cooling coefficients with heat recovery and the combination of
// wind and stack infiltration, the zone's heat capacity and its time constants.
#include "heat_balance_support.h"

#include <string>

// Its own namespace: the test program compiles its files as one unit.
namespace heatbalance_ventilation_test {

using heat_balance_testing::Building;
using heat_balance_testing::Every;
using heat_balance_testing::Fixture;
using heat_balance_testing::List;
using heat_balance_testing::Near6;
using testing_support::QuietLog;

namespace {

Monthly Constant(double v) {
  Monthly m;
  m.fill(v);
  return m;
}

const std::string kConstruction =
    "\"Plain\" = CONSTRUCTION\n   TYPE = U_VALUE\n   U-VALUE = 0.3\n   CM = ( 100, 100 )\n   ..\n";

std::string Wall(const std::string& name, const std::string& type, double area, double multiplier = 1) {
  return "\"" + name + "\" = WALL\n   TYPE-ENV = Wall\n   TYPE = " + type +
         "\n   CONSTRUCTION = \"Plain\"\n   ORIENTATION = South\n   AREA = " + num2string(area, -1) +
         "\n   MULTIPLIER = " + num2string(multiplier, -1) + "\n   ..\n";
}

std::string ZoneText(const std::string& name, const std::string& lines = "") {
  return "\"" + name + "\" = ZONE\n   AREA = 100\n   HEIGHT = 3\n   ACTIVITY = 2\n" + lines + "   ..\n";
}

TEST(ZoneVentilation, HeatRecoveryComesFromTheSystemOnlyForActualZonesItVentilates) {
  struct Case {
    const char* label;
    const char* ventilatedBy;
    const char* actNot;
    bool copied;
  };
  const Case cases[] = {
      {"ventilated by the system", "HVAC", "ACT", true},
      {"ventilating itself", "ZONE", "ACT", false},
      {"comparison building", "HVAC", "NOT", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    QuietLog log;
    Fixture f(log, Building("", ZoneText("Z", std::string("   VENT-ZONE-HVAC = ") + c.ventilatedBy +
                                                   "\n   HEAT-REC-SYSTEM = Thermal wheel\n   HEAT-REC-SEFF = 0.4\n"),
                            "   HEAT-REC-SYSTEM = Plate heat exchanger\n   HEAT-REC-SEFF = 0.7\n   HEAT-REC-VAR-EFF = YES\n"));
    ASSERT_TRUE(f.Loaded());
    f.Store().ModKey(f.General(), "ACT-NOT", c.actNot);
    ZONE& z = f.Zone();
    f.Run([&](PROJECTDefaults& d, PROJECTTables& t, BOC& s) { z.fVENT_ZONE_HVAC(d, t, s); });
    EXPECT_EQ(f.Text(z.position, "HEAT-REC-SYSTEM"), c.copied ? "Plate heat exchanger" : "Thermal wheel");
    EXPECT_EQ(f.Num(z.position, "HEAT-REC-SEFF"), c.copied ? 0.7 : 0.4);
    EXPECT_EQ(f.Text(z.position, "HEAT-REC-VAR-EFF"), c.copied ? "YES" : "NO");
  }
}

TEST(ZoneVentilation, OutdoorAirSplitsIntoMechanicalAndNaturalSupply) {
  QuietLog log;
  // The set-up makes every zone that its system ventilates mechanical, so the natural zone
  // ventilates itself; the mechanical one is a zonal supply.
  Fixture f(log, Building("", ZoneText("Mechanical", "   VENT-ZONE-HVAC = ZONE\n   Q-V-TYPE = Mechanical\n") +
                                  ZoneText("Natural", "   VENT-ZONE-HVAC = ZONE\n")));
  ASSERT_TRUE(f.Loaded());
  ASSERT_EQ(f.Text(f.Zone(1).position, "Q-V-TYPE"), "Natural Supply");
  // Accumulated flows over the occupied hours; a month without occupied hours has no flow.
  Monthly hours = Constant(200), accumulated = Constant(300);
  hours[1] = 0;
  Monthly flow = Constant(1.5);
  flow[1] = 0;
  for (size_t i = 0; i < 2; ++i) {
    ZONE& z = f.Zone(i);
    f.Set(z.position, "ACT-DBS-ACU", "YES");
    f.Set(z.position, "OCC-T-HOURS", List(hours));
    f.Set(z.position, "OA-FLOW-PERS", List(accumulated));
    f.Run([&](PROJECTDefaults& d, PROJECTTables& t, BOC& s) { z.fU_V_M(d, t, s); });
    const bool mechanical = i == 0;
    for (const char* k : {"U-V-M-HEAT", "U-V-M-COOL"}) EXPECT_EQ(f.Months(z.position, k), mechanical ? flow : Monthly{});
    for (const char* k : {"U-V-N-HEAT", "U-V-N-COOL"}) EXPECT_EQ(f.Months(z.position, k), mechanical ? Monthly{} : flow);
    EXPECT_EQ(f.Months(z.position, "OA-FLOW-PERS"), accumulated);
  }
}

// A mechanical supply of 1 l/s m2 and a natural one of 0.5 l/s m2 in a zone of 100 m2: 1.2 W/K
// per l/s gives 120 W/K and 60 W/K. Heat recovery of 0.7 leaves 36 W/K of the mechanical part,
// for cooling only when the recovery also works in summer.
TEST(VentilationCoefficients, HeatRecoveryForHeatingAndCooling) {
  struct Case {
    const char* label;
    const char* system;
    const char* variable;
    double heating, cooling;
  };
  const Case cases[] = {
      {"no heat recovery, whatever its efficiency", "No heat recovery", "YES", 180, 180},
      {"recovery in winter only", "Plate heat exchanger", "NO", 96, 180},
      {"recovery all year", "Plate heat exchanger", "YES", 96, 96},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    QuietLog log;
    Fixture f(log, Building("", ZoneText("Z")));
    ASSERT_TRUE(f.Loaded());
    ZONE& z = f.Zone();
    f.Set(z.position, "HEAT-REC-SYSTEM", c.system);
    f.Set(z.position, "HEAT-REC-VAR-EFF", c.variable);
    f.Set(z.position, "HEAT-REC-SEFF", 0.7);
    for (const char* k : {"U-V-M-HEAT", "U-V-M-COOL"}) f.Set(z.position, k, Every(1));
    for (const char* k : {"U-V-N-HEAT", "U-V-N-COOL"}) f.Set(z.position, k, Every(0.5));
    f.Run([&](PROJECTDefaults& d, PROJECTTables& t, BOC& s) {
      z.fH_VENT_HEAT(d, t, s);
      z.fH_VENT_COOL(d, t, s);
    });
    EXPECT_TRUE(Near6(c.heating, f.Months(z.position, "H-VENT-HEAT")[0]));
    EXPECT_TRUE(Near6(c.cooling, f.Months(z.position, "H-VENT-COOL")[0]));
    EXPECT_EQ(f.Months(z.position, "H-INF-HEAT"), Monthly{});  // no walls
  }
}

// Two exterior walls of 50 m2 and an internal one, in a zone of 100 m2 with a permeability of
// 5 m3/h m2: with the library's 4 Pa factor k the reference flow is 5 k m3/h m2, and the flows of
// the walls combine as max(W, S) + 0.14 W S / (5 k). Heating infiltration 1.2 x 100 x T / 3.6 W/K.
//   January, wind 2 and stack 2: T = 2 + 0.56 / (5 k);
//   February, wind 2 and no stack (not heated): T = 2, 66.6667 W/K;
//   March, stack 3 and no wind: T = 3, 100 W/K, and nothing for cooling, which counts the wind alone.
TEST(VentilationCoefficients, WindAndStackInfiltration) {
  QuietLog log;
  Fixture f(log, Building("", kConstruction + ZoneText("Z", "   Q50-INF = 5\n") + Wall("A", "Exterior", 50) +
                                  Wall("B", "Exterior", 25, 2) + Wall("Inside", "Conditioned", 80)));
  ASSERT_TRUE(f.Loaded());
  ZONE& z = f.Zone();
  Monthly wind{}, stack{};
  wind[0] = 2, stack[0] = 2;
  wind[1] = 2;
  stack[2] = 3;
  for (size_t w = 0; w < 2; ++w) {
    f.Set(z.walls[w].position, "U-INF-WIND-WALL", List(wind));
    f.Set(z.walls[w].position, "U-INF-STACK-WALL", List(stack));
  }
  for (const char* k : {"U-V-M-HEAT", "U-V-M-COOL", "U-V-N-HEAT", "U-V-N-COOL"}) f.Set(z.position, k, Every(0));
  f.Run([&](PROJECTDefaults& d, PROJECTTables& t, BOC& s) {
    z.fH_VENT_HEAT(d, t, s);
    z.fH_VENT_COOL(d, t, s);
  });
  EXPECT_EQ(f.Months(z.position, "U-INF-WIND-ZONE-H"), wind);
  EXPECT_EQ(f.Months(z.position, "U-INF-STACK-ZONE-H"), stack);
  const Monthly total = f.Months(z.position, "U-INF-TOT-ZONE-H");
  const Monthly heating = f.Months(z.position, "H-INF-HEAT");
  const Monthly cooling = f.Months(z.position, "H-INF-COOL");
  const double q4 = 5 * project_testing::Shipped().tables.Value("tn50Q4", 1, 1);
  EXPECT_TRUE(Near6(2 + 0.56 / q4, total[0]));
  EXPECT_TRUE(Near6(1.2 * 100 * (2 + 0.56 / q4) / 3.6, heating[0]));
  EXPECT_TRUE(Near6(66.6667, heating[1]));
  EXPECT_TRUE(Near6(100, heating[2]));
  EXPECT_TRUE(Near6(66.6667, cooling[0]));
  EXPECT_TRUE(Near6(66.6667, cooling[1]));
  EXPECT_EQ(cooling[2], 0);
  EXPECT_EQ(heating[3], 0);
}

TEST(VentilationCoefficients, ZonesWithoutExteriorWallsOrFloorAreaGetNothing) {
  QuietLog log;
  Fixture f(log, Building("", kConstruction + ZoneText("Inner", "   Q50-INF = 0\n") +
                                  Wall("Inside", "Conditioned", 80) + ZoneText("No floor") +
                                  Wall("Outside", "Exterior", 30)));
  ASSERT_TRUE(f.Loaded());
  ZONE& inner = f.Zone(0);
  ZONE& noFloor = f.Zone(1);
  f.Set(noFloor.position, "AREA", 0);
  f.Set(noFloor.walls[0].position, "U-INF-WIND-WALL", Every(2));
  f.Set(noFloor.walls[0].position, "U-INF-STACK-WALL", Every(2));
  for (ZONE* z : {&inner, &noFloor}) {
    for (const char* k : {"U-V-M-HEAT", "U-V-M-COOL", "U-V-N-HEAT", "U-V-N-COOL"}) f.Set(z->position, k, Every(1));
    f.Run([&](PROJECTDefaults& d, PROJECTTables& t, BOC& s) {
      z->fH_VENT_HEAT(d, t, s);
      z->fH_VENT_COOL(d, t, s);
    });
    for (const char* k : {"U-INF-TOT-ZONE-H", "H-INF-HEAT", "H-INF-COOL"}) EXPECT_EQ(f.Months(z->position, k), Monthly{}) << k;
  }
  EXPECT_EQ(f.Months(noFloor.position, "H-VENT-HEAT"), Monthly{});
  EXPECT_TRUE(Near6(240, f.Months(inner.position, "H-VENT-HEAT")[0]));  // 2 l/s m2 of outdoor air
}

// Capacity: a wall of capacity (50, 80) counted twice, holding a door of (2, 3) counted three
// times per wall: (100 + 12, 160 + 18). The time constants use the second value: 178 / 3.6 / S.
TEST(ZoneCapacity, WallsAndDoorsWithTheirMultipliersAndTheTimeConstants) {
  QuietLog log;
  Fixture f(log, Building("", kConstruction + ZoneText("Z") + Wall("W", "Exterior", 30, 2) +
                                  "\"D\" = DOOR\n   TYPE = Personnel Doors\n   CONSTRUCTION = \"Plain\"\n   AREA = 2\n"
                                  "   MULTIPLIER = 3\n   ..\n"));
  ASSERT_TRUE(f.Loaded());
  ZONE& z = f.Zone();
  f.Set(z.walls[0].position, "CM", "( 50, 80 )");
  f.Set(z.walls[0].doors[0].position, "CM", "( 2, 3 )");
  f.Set(z.position, "H-TR", 10);
  Monthly heating = Constant(20), night{};
  heating[1] = -10;  // with H-TR 10: the coefficients sum to exactly 0
  heating[2] = -20;  // and below 0
  night[6] = 30;
  f.Set(z.position, "H-VENT-HEAT", List(heating));
  f.Set(z.position, "H-INF-HEAT", Every(0));
  f.Set(z.position, "H-VENT-COOL", Every(20));
  f.Set(z.position, "H-INF-COOL", Every(0));
  f.Set(z.position, "H-VENT-COOL-NC", List(night));
  f.Run([&](PROJECTDefaults& d, PROJECTTables& t, BOC& s) {
    z.fCM(d, t, s);
    z.fTAU_HEAT(d, t, s);
    z.fTAU_COOL(d, t, s);
  });
  EXPECT_EQ(f.Text(z.position, "CM"), "{ 112, 178 }");
  const Monthly tauHeat = f.Months(z.position, "TAU-HEAT");
  const Monthly tauCool = f.Months(z.position, "TAU-COOL");
  EXPECT_TRUE(Near6(178 / 3.6 / 30, tauHeat[0]));
  EXPECT_EQ(tauHeat[1], -1);
  EXPECT_TRUE(Near6(178 / 3.6 / -10, tauHeat[2]));
  EXPECT_TRUE(Near6(178 / 3.6 / 30, tauCool[0]));
  EXPECT_TRUE(Near6(178 / 3.6 / 60, tauCool[6]));  // the night-cooling coefficient shortens it
}

}  // namespace

}  // namespace heatbalance_ventilation_test
