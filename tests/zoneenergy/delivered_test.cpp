// Zone delivered heating and cooling: demand over the seasonal efficiency, the combined heat and
// power share, the stops on a missing efficiency, green-deal degradation, and the notional
// efficiencies of comparison zones.
#include "zone_energy_support.h"

#include <string>

// Its own namespace: the test program compiles its files as one unit.
namespace zoneenergy_delivered_test {

using zone_energy_testing::Building;
using zone_energy_testing::BuildingText;
using zone_energy_testing::Months;
using zone_energy_testing::Same;

namespace {

const char* const kRadiators = "Central heating using water: radiators";

TEST(DeliveredHeating, IsTheDemandOverTheSeasonalEfficiency) {
  // 1000 MJ of room demand a month at an efficiency of 0.8: 1250 MJ = 347.222 kWh a month,
  // 15000 MJ = 4166.67 kWh a year; no generator share.
  Building b(BuildingText().System("S", kRadiators).Zone("Z"));
  ZONE& zone = b.ZoneOf();
  b.SetUpstream(zone, 1000);
  zone.fQ_PRIM_HEAT(b.Defaults(), b.Tables(), b.Store());
  const int z = zone.position;
  EXPECT_EQ(b.Monthly(z, "Q-DEM-HEAT-M"), Same(1000));
  EXPECT_EQ(b.Number(z, "Q-DEM-HEAT"), 12000);
  EXPECT_EQ(b.Monthly(z, "Q-PRIM-HEAT-M"), Same(1250));
  EXPECT_EQ(b.Number(z, "Q-PRIM-HEAT"), 15000);
  EXPECT_CLOSE(b.Monthly(z, "KWH-HEAT-M")[3], 347.222);
  EXPECT_CLOSE(b.Number(z, "KWH-HEAT"), 4166.67);
  EXPECT_EQ(b.Monthly(z, "Q-PRIM-HEAT-CHP-M"), Same(0));
  EXPECT_EQ(b.Number(z, "KWH-HEAT-CHP"), 0);
}

// A building whose system takes heat from a combined heat and power generator that serves 40 %
// of the space heating.
class ChpBuildingFixture {
 public:
  explicit ChpBuildingFixture(const std::string& generatorLines, const std::string& secondZoneLines = "")
      : b(Text(generatorLines, secondZoneLines)) {
    generator = 2;  // after the general and compliance objects
    EXPECT_EQ(b.Store().Object(generator).ClassName(), "CCHP-GENERATOR");
    // What the generator's set-up leaves: its position on the general object and empty lists.
    b.Set(b.General(), "CHP-POS", generator);
    b.Set(generator, "KWH-HEAT-M", Same(0));
    b.Set(generator, "KWH-HEATCOOL-M", Same(0));
  }
  static BuildingText Text(const std::string& generatorLines, const std::string& secondZoneLines) {
    BuildingText t;
    t.Raw("\"Engine\" = CCHP-GENERATOR\n   HEAT-POWER-RATIO = 1.5\n   BUILD-CHP-SHEAT = 0.4\n" + generatorLines + "   ..\n")
        .System("S", kRadiators, "   CHP = YES\n   HEAT-GEN-SEFF = 0\n")
        .Zone("Z1", "   MULTIPLIER = 2\n")
        .Zone("Z2", secondZoneLines);
    return t;
  }
  Building b;
  int generator = -1;
};

TEST(DeliveredHeating, TheGeneratorShareLeavesTheZoneAndCostsTheGeneratorFuel) {
  // 100 MJ of demand: 40 MJ go to the generator at 0.5, 80 MJ of its fuel; the zone keeps 60 MJ,
  // delivered at 0.8 as 75 MJ. With multiplier 2 the generator's list gains 2 x 80 / 3.6 =
  // 44.4444 kWh a month from the first zone, and 22.2222 more from the second (multiplier 1).
  ChpBuildingFixture f("   HEAT-SEER = 0.5\n");
  Building& b = f.b;
  for (ZONE& zone : b.System().zones) {
    b.SetUpstream(zone, 100);
    zone.fQ_PRIM_HEAT(b.Defaults(), b.Tables(), b.Store());
  }
  const int z = b.ZoneOf().position;
  EXPECT_EQ(b.Monthly(z, "Q-DEM-HEAT-M"), Same(60));
  EXPECT_EQ(b.Number(z, "Q-DEM-HEAT"), 720);
  EXPECT_EQ(b.Monthly(z, "Q-PRIM-HEAT-CHP-M"), Same(80));
  EXPECT_EQ(b.Number(z, "Q-PRIM-HEAT-CHP"), 960);
  EXPECT_CLOSE(b.Number(z, "KWH-HEAT-CHP"), 266.667);
  EXPECT_EQ(b.Monthly(z, "Q-PRIM-HEAT-M"), Same(75));
  EXPECT_CLOSE(b.Monthly(f.generator, "KWH-HEAT-M")[0], 66.6667);
  EXPECT_CLOSE(b.Number(f.generator, "KWH-HEAT"), 800);
}

TEST(DeliveredHeating, AShellAssumedZoneTakesItsShareButAddsNothingToTheGenerator) {
  ChpBuildingFixture f("   HEAT-SEER = 0.5\n", "   SHELL-ASSUMED = YES\n");
  Building& b = f.b;
  b.Set(b.Compliance(), "SHELL-AND-CORE", "YES");
  b.Set(b.Compliance(), "BR-STAGE", "As built");
  for (ZONE& zone : b.System().zones) {
    b.SetUpstream(zone, 100);
    zone.fQ_PRIM_HEAT(b.Defaults(), b.Tables(), b.Store());
  }
  const int assumed = b.ZoneOf(0, 1).position;
  EXPECT_EQ(b.Monthly(assumed, "Q-DEM-HEAT-M"), Same(60));
  EXPECT_EQ(b.Monthly(assumed, "Q-PRIM-HEAT-CHP-M"), Same(80));
  EXPECT_CLOSE(b.Monthly(f.generator, "KWH-HEAT-M")[5], 44.4444);  // the first zone alone
}

TEST(DeliveredHeating, AGeneratorWithoutHeatEfficiencyTakesNoShare) {
  ChpBuildingFixture f("   HEAT-SEER = 0\n");
  Building& b = f.b;
  ZONE& zone = b.ZoneOf();
  b.SetUpstream(zone, 100);
  zone.fQ_PRIM_HEAT(b.Defaults(), b.Tables(), b.Store());
  EXPECT_EQ(b.Monthly(zone.position, "Q-DEM-HEAT-M"), Same(100));
  EXPECT_EQ(b.Monthly(zone.position, "Q-PRIM-HEAT-CHP-M"), Same(0));
  EXPECT_EQ(b.Monthly(f.generator, "KWH-HEAT-M"), Same(0));
}

// A system on a generator that the building lacks is an input error at set-up, whatever the
// system's own fuel (gas is available either way); the heating step says the same of a store
// that bypasses the set-up.
TEST(DeliveredHeating, ASystemOnAGeneratorThatTheBuildingLacksStopsWithAMessage) {
  const char* message = "\nERROR: HVAC-SYSTEM [Boiler and CHP] has CHP = YES but the building has no "
                        "CCHP-GENERATOR to supply it\n";
  testing_support::QuietLog log;
  const project_testing::Loaded loaded = project_testing::LoadText(
      log, BuildingText().System("Boiler and CHP", kRadiators, "   CHP = YES\n").Zone("Z").Text());
  EXPECT_TRUE(loaded.stopped);
  EXPECT_EQ(loaded.status, 1);
  EXPECT_TRUE(log.Console().ends_with(message)) << log.Console();

  Building b(BuildingText().System("Boiler and CHP", kRadiators).Zone("Z"));
  b.Store().ModKey(b.System().position, "CHP", "YES");
  ZONE& zone = b.ZoneOf();
  b.SetUpstream(zone, 100);
  const RunStop stop = testing_support::ExpectStop([&] { zone.fQ_PRIM_HEAT(b.Defaults(), b.Tables(), b.Store()); });
  EXPECT_EQ(stop.status(), 1);
  EXPECT_TRUE(b.Log().Console().ends_with(message));
}

TEST(DeliveredHeating, ANonPositiveEfficiencyStopsUnlessTheZoneIsUnconditioned) {
  struct Case {
    const char* efficiency;
    int strategy;
    bool stops;
  };
  const Case cases[] = {{"0", 1, true}, {"-6666", 3, true}, {"0", 4, false}, {"0.8", 4, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.efficiency) + " strategy " + std::to_string(c.strategy));
    // The system's set-up refuses a heating system loaded without an efficiency, so the value
    // reaches the step as the store holds it after loading.
    Building b(BuildingText().System("S", kRadiators).Zone("Z"));
    if (!b.Loaded()) continue;
    b.Set(b.System().position, "HEAT-SSEFF", c.efficiency);
    ZONE& zone = b.ZoneOf();
    b.SetUpstream(zone, 0);  // the stop does not depend on the demand
    b.Set(zone.position, "SERVICE-STRATEGY", c.strategy);
    if (c.stops) {
      const RunStop stop = testing_support::ExpectStop([&] { zone.fQ_PRIM_HEAT(b.Defaults(), b.Tables(), b.Store()); });
      EXPECT_EQ(stop.status(), 1);
      EXPECT_NE(b.Log().Console().find("ERROR: tHSSeff<=0.0\n"), std::string::npos);
    } else {
      b.Set(zone.position, "Q-DEM-HEAT-M-ROOM", Same(500));
      zone.fQ_PRIM_HEAT(b.Defaults(), b.Tables(), b.Store());
      EXPECT_EQ(b.Monthly(zone.position, "Q-PRIM-HEAT-M"), Same(0));
      EXPECT_EQ(b.Number(zone.position, "KWH-HEAT"), 0);
    }
  }
}

TEST(DeliveredCooling, ACooledZoneStopsOnANonPositiveRatio) {
  // A fan-coil system cools; radiators do not, except in a reference building outside Jersey.
  struct Case {
    const char* label;
    const char* type;
    const char* generalLines;
    const char* brType;
    const char* ratio;
    bool stops;
    double deliveredMonth;  // MJ, for 500 MJ of demand
  };
  const Case cases[] = {
      {"fan coils", "Fan coil systems", "", "None", "2.5", false, 200},
      {"fan coils without a ratio", "Fan coil systems", "", "None", "0", true, 0},
      {"radiators", kRadiators, "", "None", "0", false, 0},
      {"radiators of a reference building", kRadiators, "   ACT-NOT = NOT\n   NOT-TYPE = REF\n", "None", "2", false, 250},
      {"radiators of a reference building without a ratio", kRadiators, "   ACT-NOT = NOT\n   NOT-TYPE = REF\n", "None",
       "0", true, 0},
      {"radiators of a Jersey reference building", kRadiators, "   ACT-NOT = NOT\n   NOT-TYPE = REF\n", "Jersey", "0",
       false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    BuildingText text;
    text.general += c.generalLines;
    text.compliance = std::string("   BR-TYPE = ") + c.brType + "\n";
    Building b(text.System("S", c.type, std::string("   COOL-SSEER = ") + c.ratio + "\n").Zone("Z"));
    ZONE& zone = b.ZoneOf();
    b.SetUpstream(zone, 0, 500);
    if (c.stops) {
      testing_support::ExpectStop([&] { zone.fQ_PRIM_COOL(b.Defaults(), b.Tables(), b.Store()); });
      EXPECT_NE(b.Log().Console().find("ERROR: tCSSEER<=0.0\n"), std::string::npos);
      continue;
    }
    zone.fQ_PRIM_COOL(b.Defaults(), b.Tables(), b.Store());
    EXPECT_EQ(b.Monthly(zone.position, "Q-DEM-COOL-M"), Same(500));
    EXPECT_EQ(b.Monthly(zone.position, "Q-PRIM-COOL-M"), Same(c.deliveredMonth));
    EXPECT_CLOSE(b.Number(zone.position, "KWH-COOL"), 12 * c.deliveredMonth / 3.6);
  }
}

TEST(DeliveredEnergy, GreenDealDegradationLowersTheUsersEfficiencies) {
  // 20 % of heating and 10 % of cooling efficiency lost in the current scores, 50 % in the
  // potential ones: heating 0.8 x 0.8 = 0.64, cooling 2.5 x 0.9 = 2.25 at stage 1 of the actual
  // building; the potentially-managed building takes the potential set (0.4 and 1.25).
  struct Case {
    const char* stage;
    const char* buildingCase;
    double heating;
    double cooling;
  };
  const Case cases[] = {{"Stage 1", "ACT", 0.64, 2.25}, {"Stage 2", "ACT", 0.4, 1.25}, {"Stage 1", "PMB", 0.4, 1.25}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.stage) + " " + c.buildingCase);
    BuildingText text;
    text.compliance = std::string("   GD-TYPE = Green Deal\n   GD-STAGE = ") + c.stage + "\n";
    text.general += std::string("   NOT-TYPE = ") + c.buildingCase + "\n";
    text.general += "   RRN-EPC = \"0000-1111\"\n";  // a second stage names the certificate it follows
    Building b(text.System("S", "Fan coil systems").Zone("Z"));
    ZONE& zone = b.ZoneOf();
    zone.degradation_current[5] = 20;
    zone.degradation_current[1] = 10;
    zone.degradation_potential[5] = 50;
    zone.degradation_potential[1] = 50;
    b.SetUpstream(zone, 640, 450);
    b.Set(zone.position, "SERVICE-STRATEGY", 3.0);
    zone.fQ_PRIM_HEAT(b.Defaults(), b.Tables(), b.Store());
    zone.fQ_PRIM_COOL(b.Defaults(), b.Tables(), b.Store());
    EXPECT_CLOSE(b.Monthly(zone.position, "Q-PRIM-HEAT-M")[0], 640 / c.heating);
    EXPECT_CLOSE(b.Monthly(zone.position, "Q-PRIM-COOL-M")[0], 450 / c.cooling);
  }
}

TEST(DeliveredHeating, AComparisonZoneWeightsTheNotionalEfficienciesOfItsSources) {
  // Case 12 (England 2021): a gas boiler carrying 70 % at Not_Space_Heat_SEff_2 and an electric
  // air-source heat pump 30 % at Not_Space_Heat_SEff_4: e = 1 / (0.7 / e1 + 0.3 / e2).
  BuildingText text;
  text.general += "   ACT-NOT = NOT\n   NOT-CASE = 12\n";
  Building b(text.System("S", kRadiators).Zone("Z", "   NOT-CASE = 12\n"));
  const int h = b.System().position;
  b.Set(h, "BH-HEAT-SOURCE", "{ \"LTHW boiler\", \"Heat pump (electric): air source\" }");
  b.Set(h, "BH-FUEL-TYPE", "{ \"Natural Gas\", \"Grid Supplied Electricity\" }");
  b.Set(h, "BH-LOAD", "{ 0.7, 0.3 }");
  ZONE& zone = b.ZoneOf();
  b.SetUpstream(zone, 1000);
  zone.fQ_PRIM_HEAT(b.Defaults(), b.Tables(), b.Store());

  const double e1 = b.Tables().Value("Not_Space_Heat_SEff_2", 1, 12);
  const double e2 = b.Tables().Value("Not_Space_Heat_SEff_4", 1, 12);
  const double e = 1 / (0.7 / e1 + 0.3 / e2);
  EXPECT_CLOSE(b.Number(zone.position, "HEAT-SSEFF"), e);
  const std::vector<double> perSource = b.Store().Vlnum(zone.position, "BH-HEAT-SSEFF");
  ASSERT_EQ(perSource.size(), 2u);
  EXPECT_CLOSE(perSource[0], e1);
  EXPECT_CLOSE(perSource[1], e2);
  EXPECT_CLOSE(b.Monthly(zone.position, "Q-PRIM-HEAT-M")[0], 1000 / e);

  // Unconditioned, or without any usable efficiency, it gets no delivered heating and no stop.
  b.Set(zone.position, "SERVICE-STRATEGY", 4.0);
  zone.fQ_PRIM_HEAT(b.Defaults(), b.Tables(), b.Store());
  EXPECT_EQ(b.Monthly(zone.position, "Q-PRIM-HEAT-M"), Same(0));
  b.Set(zone.position, "SERVICE-STRATEGY", 1.0);
  b.Set(h, "BH-LOAD", "{ -0.7, 0.3 }");  // a negative sum: no positive efficiency
  PROJECTTables tables = b.Tables();
  tables.ValueMod("Not_Space_Heat_SEff_4", 1, 12, 10);
  zone.fQ_PRIM_HEAT(b.Defaults(), tables, b.Store());
  EXPECT_LT(b.Number(zone.position, "HEAT-SSEFF"), 0);
  EXPECT_EQ(b.Monthly(zone.position, "Q-PRIM-HEAT-M"), Same(0));
}

TEST(DeliveredCooling, AComparisonZoneTakesTheNotionalRatioOfItsCase) {
  for (const char* mixed : {"NO", "YES"}) {
    SCOPED_TRACE(mixed);
    BuildingText text;
    text.general += "   ACT-NOT = NOT\n   NOT-CASE = 12\n";
    Building b(text.System("S", "Single-duct VAV", std::string("   MIXED-MODE = ") + mixed + "\n   COOL-SSEER = 0\n")
                   .Zone("Z", "   NOT-CASE = 13\n"));
    ZONE& zone = b.ZoneOf();
    b.SetUpstream(zone, 0, 900);
    b.Set(zone.position, "SERVICE-STRATEGY", 3.0);
    zone.fQ_PRIM_COOL(b.Defaults(), b.Tables(), b.Store());
    const double ratio = b.Tables().Value("Not_Space_Cool_SEER", std::string(mixed) == "YES" ? 2 : 1, 13);
    EXPECT_CLOSE(b.Monthly(zone.position, "Q-PRIM-COOL-M")[7], 900 / ratio);
  }
}

}  // namespace

}  // namespace zoneenergy_delivered_test
