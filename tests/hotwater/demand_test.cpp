// The demand a generator gathers from its zones (shell zones, comparison buildings, zones that
// run across midnight) and the rescaling of its shower-and-bath share by the shower types served.
#include "hotwater_support.h"

#include <string>

using namespace hotwater_testing;
using ::testing::Each;

namespace {

TEST(HotWaterDemand, ShellZonesOfAShellAndCoreBuildingOnlyCountInTheFittedOutRatio) {
  QuietLog log;
  Building b = Load(log, Preamble("", "   SHELL-AND-CORE = YES\n   EPC-TYPE = None\n   BR-STAGE = As built\n") +
                             Generator("Heater") + HeatingSystem("Radiators") +
                             ZoneOf("Shell", 100, "Heater", "   SHELL-ASSUMED = YES\n") +
                             ZoneOf("Fitted", 50, "Heater", "   MULTIPLIER = 3\n") + ZoneOf("Other", 30, ""));
  for (const char* zone : {"Shell", "Fitted"}) {
    SetZoneHotWater(b.Store(), b.At(zone), Months(20), Months(2));
    SetZoneHours(b.Store(), b.At(zone), false, Months(100), 8, 18);
  }
  b.Activate("Heater");
  b.Calc();
  // Only the fitted zone's 20 x 3 MJ; the fitted-out areas 50 + 30 (without multipliers) over
  // all 180 m2.
  EXPECT_THAT(b.List("Heater", "Q-DEM-TOT"), AllAbout(60));
  EXPECT_THAT(b.List("Heater", "DIST-LOSS"), AllAbout(6));
  EXPECT_THAT(b.Number("Heater", "AREA-SERVED"), About(150));
  EXPECT_THAT(b.Number("Heater", "SC-ACTUAL-RATIO"), About(80.0 / 180));
}

TEST(HotWaterDemand, AComparisonBuildingSplitsNoAreaByDemandAndAZoneAcrossMidnightFillsNoHour) {
  QuietLog log;
  Building b = Load(log, Preamble("   ACT-NOT = NOT\n") + Generator("Heater", "   SEC-CIRC-TS = YES\n") +
                             HeatingSystem("Radiators") + ZoneOf("Night", 40, "Heater", "   HW-DEMAND = High\n"));
  SetZoneHotWater(b.Store(), b.At("Night"), Months(5), Months(0));
  SetZoneHours(b.Store(), b.At("Night"), false, Months(300), 22, 6);
  b.Activate("Heater");
  b.Calc();
  EXPECT_THAT(b.Number("Heater", "AREA-SERVED"), About(40));
  EXPECT_EQ(b.Number("Heater", "AREA-SERVED-HIGH"), 0);
  EXPECT_EQ(b.Number("Heater", "AREA-SERVED-LOW"), 0);
  EXPECT_THAT(b.List("Heater", "HOURS"), Each(0.0));
}

// Two shower types: one power shower (flow factor 1.5) without a bath and three mixer showers
// (1) with a bath beside them.
std::string ShowerBuilding(const std::string& counts) {
  return Preamble() + Object("Power", "SHOWER", "   TYPE = Power shower\n") +
         Object("Mixer", "SHOWER", "   TYPE = Mixer shower\n   BATH-PRESENT = YES\n") +
         Generator("Heater", "   SHOWERS-SERVED-REF = ( \"Power\", \"Mixer\" )\n   SHOWERS-SERVED-NUM = " + counts +
                                 "\n") +
         HeatingSystem("Radiators") + ZoneOf("Zone", 100, "Heater");
}

TEST(HotWaterDemand, ShowerTypesRescaleTheShowerShareAndItsLoss) {
  QuietLog log;
  Building b = Load(log, ShowerBuilding("( 1, 3 )"));
  SetZoneHotWater(b.Store(), b.At("Zone"), Months(20), Months(2), 0.4);
  SetZoneHours(b.Store(), b.At("Zone"), false, Months(100), 8, 18);
  b.Activate("Heater");
  b.Calc();
  const std::string g = "Heater";
  // Shower-and-bath demand B = 0.4 x 20 = 8 MJ, loss LB = 0.8 MJ, four showers.
  // Showers: 8 x (1 x 1.5 + (1 - 0.3) x 3 x 1) / 4 = 7.2; baths: 8 x 0.3 x 3 / 4 = 1.8;
  // demand 7.2 + 1.8 + (20 - 8) = 21. Bath loss 0.8 x 1.8 / 8 = 0.18; shower loss
  // (0.8 - 0.18) x 7.2 / (8 - 1.8) = 0.72; loss 0.72 + 0.18 + (2 - 0.8) = 2.1.
  EXPECT_THAT(b.List(g, "Q-DEM-SHWR-BATH-TOT"), AllAbout(8));
  EXPECT_THAT(b.List(g, "Q-DEM-SHWR-TOT"), AllAbout(7.2));
  EXPECT_THAT(b.List(g, "DIST-LOSS-SHWR-BATH"), AllAbout(0.8));
  EXPECT_THAT(b.List(g, "DIST-LOSS-SHWR"), AllAbout(0.72));
  EXPECT_THAT(b.List(g, "Q-DEM-TOT"), AllAbout(21));
  EXPECT_THAT(b.List(g, "DIST-LOSS"), AllAbout(2.1));
}

TEST(HotWaterDemand, WithoutShowerTypesTheGatheredDemandStands) {
  QuietLog log;
  Building b = Load(log, Preamble() + Generator("Heater") + HeatingSystem("Radiators") + ZoneOf("Zone", 100, "Heater"));
  SetZoneHotWater(b.Store(), b.At("Zone"), Months(20), Months(2), 0.4);
  SetZoneHours(b.Store(), b.At("Zone"), false, Months(100), 8, 18);
  b.Activate("Heater");
  b.Calc();
  EXPECT_EQ(b.Text("Heater", "SHOWERS-SERVED-REF-ID"), "{ -5555 }");
  EXPECT_THAT(b.List("Heater", "Q-DEM-TOT"), AllAbout(20));
  EXPECT_THAT(b.List("Heater", "DIST-LOSS"), AllAbout(2));
  EXPECT_THAT(b.List("Heater", "Q-DEM-SHWR-TOT"), Each(0.0));
  EXPECT_THAT(b.List("Heater", "DIST-LOSS-SHWR"), Each(0.0));
}

}  // namespace
