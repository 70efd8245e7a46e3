// The heating recommendations of one system and of the building: which codes each system's
// fuel, efficiency and controls trigger, at and beyond every threshold, and the ratings, paybacks
// and saving classes of the lists, worked by hand from the test library (see recommendation_bench.h).
#include "recommendation_bench.h"

#include <set>

using rec_testing::Bench;
using rec_testing::kBiomass;
using rec_testing::kCoal;
using rec_testing::kElectricity;
using rec_testing::kGas;
using rec_testing::kLpg;
using rec_testing::kOil;
using rec_testing::Text;
using testing_support::QuietLog;

namespace {

const char* const kHeatingCodes[] = {"EPC-H1", "EPC-H2", "EPC-H3", "EPC-H4", "EPC-H5", "EPC-H6", "EPC-H7", "EPC-H8",
                                     "EPC-R1", "EPC-R5", "EPC-F1", "EPC-F2", "EPC-F3", "EPC-F4", "EPC-F5", "EPC-F6"};

std::set<std::string> RecordedCodes(Bench& bench, int position) {
  std::set<std::string> codes;
  for (const char* code : kHeatingCodes) {
    if (bench.Recorded(position, code)) codes.insert(code);
  }
  return codes;
}

// A system's controls: central time, room time, room temperature, optimum start, weather
// compensation; true where the control is missing.
struct Gaps {
  bool central = false, roomTime = false, roomTemperature = false, optimumStart = false, weather = false;
};

void SetControls(Bench& bench, const std::string& system, const Gaps& gaps, bool defaultEfficiency) {
  const std::pair<const char*, bool> controls[] = {{"CEN-TIME-CTRL", gaps.central},
                                                   {"ROOM-TIME-CTRL", gaps.roomTime},
                                                   {"ROOM-TEMP-CTRL", gaps.roomTemperature},
                                                   {"OPTIMUM-START", gaps.optimumStart},
                                                   {"WEATHER-COMP", gaps.weather}};
  for (const auto& [keyword, missing] : controls) bench.SetText(system, keyword, missing ? "NO" : "YES");
  bench.SetText(system, "EFF-DEFAULT-HEAT", defaultEfficiency ? "YES" : "NO");
}

// The gas radiators with their heating (20000 MJ, 1000 kg) and the gas heater they serve (5000
// MJ, 250 kg): 25000 MJ of system energy and 1250 kg of CO2.
void GasRadiators(Bench& bench, int fuel, double efficiency) {
  bench.Heating("Gas radiators", fuel, efficiency, 20000, 1000);
  bench.Set("Gas heater", "Q-PRIM", 5000);
  bench.Set("Gas heater", "KG-CO2-DHW", 250);
}

}  // namespace

// Bands: GOOD above 0.85, POOR at or below 0.7; electric heating below 2 is low-efficiency.
TEST(HeatingRecommendations, EachSystemTriggersTheCodesOfItsFuelEfficiencyAndControls) {
  struct Case {
    const char* what;
    int fuel;
    double efficiency;
    Gaps gaps;
    bool defaultEfficiency;
    const char* rating;
    std::set<std::string> codes;
  };
  const Case cases[] = {
      {"gas at the GOOD bound", kGas, 0.85, {}, false, "FAIR", {"EPC-H3", "EPC-F5"}},
      {"gas just above it", kGas, 0.850001, {}, false, "GOOD", {"EPC-F5"}},
      {"gas at the POOR bound", kGas, 0.7, {}, false, "POOR", {"EPC-H3", "EPC-H1", "EPC-F5"}},
      {"gas just above it", kGas, 0.700001, {}, false, "FAIR", {"EPC-H3", "EPC-F5"}},
      {"LPG", kLpg, 0.8, {}, false, "FAIR", {"EPC-H3", "EPC-F1", "EPC-F4"}},
      {"oil rated GOOD", kOil, 0.9, {}, false, "GOOD", {"EPC-F1", "EPC-F4"}},
      {"coal: never a condensing boiler", kCoal, 0.6, {}, false, "POOR", {"EPC-H1", "EPC-F2", "EPC-F3", "EPC-F6"}},
      {"biomass: no fuel switch", kBiomass, 0.6, {}, false, "POOR", {"EPC-H1"}},
      {"electricity below 2", kElectricity, 1.99, {}, false, "GOOD", {"EPC-R1", "EPC-R5"}},
      {"electricity at 2", kElectricity, 2, {}, false, "GOOD", {}},
      {"electricity rated POOR", kElectricity, 0.5, {}, false, "POOR", {"EPC-H1", "EPC-R1", "EPC-R5"}},
      {"all three time controls missing", kGas, 0.9, {true, true, false, true, false}, false, "GOOD",
       {"EPC-H2", "EPC-H5", "EPC-H7", "EPC-F5"}},
      {"central time control and optimum start missing", kGas, 0.9, {true, false, false, true, false}, false, "GOOD",
       {"EPC-H7", "EPC-F5"}},
      {"room temperature control missing", kGas, 0.9, {false, false, true, false, false}, false, "GOOD",
       {"EPC-H6", "EPC-F5"}},
      {"weather compensation missing", kGas, 0.9, {false, false, false, false, true}, false, "GOOD",
       {"EPC-H8", "EPC-F5"}},
      {"a default efficiency", kGas, 0.9, {}, true, "GOOD", {"EPC-H4", "EPC-F5"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.what) + " " + std::to_string(c.efficiency));
    QuietLog log;
    Bench bench(log);
    GasRadiators(bench, c.fuel, c.efficiency);
    SetControls(bench, "Gas radiators", c.gaps, c.defaultEfficiency);
    bench.System("Gas radiators");
    const int system = bench.Pos("Gas radiators");
    EXPECT_EQ(bench.Word(system, "REC-PERFORMANCE-HEAT"), c.rating);
    EXPECT_EQ(RecordedCodes(bench, system), c.codes);
  }
}

// The building's price-weighted energy is 100000 MJ and its CO2 10000 kg; the heating payback of a
// default of 4 years is 4 x 140 / (70000 kWh / 1000 m2) = 8 years.
TEST(HeatingRecommendations, ASystemsListsRateTheMeasureOnTheBuilding) {
  struct Case {
    const char* code;
    int fuel;
    double efficiency;
    Gaps gaps;
    const char* list;
  };
  const Case cases[] = {
      // Condensing boiler: 25000 x 0.76 / 0.95 = 20000 MJ, energy after 95000 (saving 0.05,
      // MEDIUM); CO2 1250 x 0.8 = 1000, after 9750 (0.025, MEDIUM); saving class of 8 x 1: POOR.
      {"EPC-H3", kGas, 0.76, {}, "{ 4, 2, 2, 8, 3 }"},
      // Time controls: x 1 / 1.25, the same figures; payback 1 x 140 / 70 = 2, saving class GOOD.
      {"EPC-H2", kGas, 0.9, {true, true, false, true, false}, "{ 4, 2, 2, 2, 1 }"},
      // LPG to gas: weighted 25000 x 2 = 50000 becomes 25000 x 1, after 75000 (HIGH); CO2
      // 1250 x 0.2 / 0.25 = 1000 (MEDIUM); saving figure 0.5 x 8 x 1 = 4: FAIR.
      {"EPC-F1", kLpg, 0.8, {}, "{ 4, 1, 2, 8, 2 }"},
      // Ground-source heat pump for electric heating at 1.6: weighted 25000 x 2.5 = 62500 becomes
      // 25000 x 1.6 / 4 x 2.5 = 25000, after 62500 (HIGH); CO2 1250 x 0.4 = 500, after 9250
      // (0.075, MEDIUM); saving figure 8 x 2 = 16: POOR.
      {"EPC-R1", kElectricity, 1.6, {}, "{ 4, 1, 2, 8, 3 }"},
      // Air source at 2.5: 25000 x 0.64 x 2.5 = 40000, after 77500 (HIGH); CO2 800, after 9550
      // (0.045, MEDIUM).
      {"EPC-R5", kElectricity, 1.6, {}, "{ 4, 1, 2, 8, 3 }"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    QuietLog log;
    Bench bench(log);
    GasRadiators(bench, c.fuel, c.efficiency);
    SetControls(bench, "Gas radiators", c.gaps, false);
    bench.System("Gas radiators");
    EXPECT_EQ(Text(bench.List("Gas radiators", c.code)), c.list);
  }
}

TEST(HeatingRecommendations, WithoutFloorAreaOrBenchmarkEveryHeatingPaybackIsZero) {
  for (const char* missing : {"AREA", "KWH-HEAT"}) {
    QuietLog log;
    Bench bench(log);
    GasRadiators(bench, kGas, 0.76);
    if (std::string(missing) == "AREA") bench.SetGeneral("AREA", 0);
    else bench.SetComparison("KWH-HEAT", 0);
    bench.System("Gas radiators");
    // A payback of 0 rates the saving class of 0 (GOOD) and stays an open slot.
    EXPECT_EQ(Text(bench.List("Gas radiators", "EPC-H3")), "{ 4, 2, 2, 0, 1 }") << missing;
  }
}

// The building's ratings weigh each heating system's seasonal efficiency by its energy (and by
// its CO2); "EPC-H3" needs a system burning gas, LPG or oil and a rating not GOOD.
TEST(HeatingRecommendations, TheBuildingRatingsWeighTheSystemsAndDecideTheBoilerCodes) {
  struct Case {
    double radiators, air;  // seasonal efficiencies of the two gas systems, 25000 MJ and 1250 kg each
    const char* rating;
    bool condensing, highEfficiency;
  };
  const Case cases[] = {
      {0.76, 0.95, "GOOD", false, false},  // (0.76 + 0.95) / 2 = 0.855
      {0.76, 0.90, "FAIR", true, false},   // 0.83
      {0.60, 0.70, "POOR", true, true},    // 0.65
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rating);
    QuietLog log;
    Bench bench(log);
    GasRadiators(bench, kGas, c.radiators);
    bench.Heating("Air system", kGas, c.air, 25000, 1250);
    bench.actual.HVAC_Recommendation(bench.Defaults(), bench.Tables(), bench.comparison);
    EXPECT_EQ(bench.RecWord("PERF-HEAT-ENERGY"), c.rating);
    EXPECT_EQ(bench.RecWord("PERF-HEAT-CO2"), c.rating);
    EXPECT_EQ(bench.Store().Vnum(bench.Rec(), "F-PAYBACK-HEAT"), 1);
    EXPECT_EQ(bench.Recorded(bench.Rec(), "EPC-H3"), c.condensing);
    EXPECT_EQ(bench.Recorded(bench.Rec(), "EPC-H1"), c.highEfficiency);
  }
  // FAIR: only the radiators qualify (0.76 <= 0.85): 20000 + 25000 MJ of 50000, energy after 95000
  // (MEDIUM); CO2 1000 + 1250 of 2500, after 9750 (MEDIUM); saving class of 1 x 8: POOR.
  QuietLog log;
  Bench bench(log);
  GasRadiators(bench, kGas, 0.76);
  bench.Heating("Air system", kGas, 0.9, 25000, 1250);
  bench.actual.HVAC_Recommendation(bench.Defaults(), bench.Tables(), bench.comparison);
  EXPECT_EQ(Text(bench.RecList("EPC-H3")), "{ 4, 2, 2, 8, 3 }");
}

TEST(HeatingRecommendations, AnElectricBuildingRatedPoorGetsNoCondensingBoiler) {
  QuietLog log;
  Bench bench(log);
  for (const char* other : {"Gas radiators", "Air system"}) bench.SetText(other, "TYPE", "No Heating or Cooling");
  bench.Heating("Fan coils", kElectricity, 0.6, 20000, 2000);
  bench.actual.HVAC_Recommendation(bench.Defaults(), bench.Tables(), bench.comparison);
  EXPECT_EQ(bench.RecWord("PERF-HEAT-ENERGY"), "POOR");
  EXPECT_FALSE(bench.Recorded(bench.Rec(), "EPC-H3"));
  for (const char* code : {"EPC-H1", "EPC-R1", "EPC-R5"}) EXPECT_TRUE(bench.Recorded(bench.Rec(), code)) << code;
  EXPECT_EQ(bench.Store().Vnum(bench.Rec(), "F-PAYBACK-HEAT"), 2);  // electricity's payback factor
}

// "EPC-H2" for the building: one system with all three time controls missing triggers it, and
// every system without central time control is improved. Radiators 25000 MJ and 1250 kg, the air
// system 30000 MJ and 1500 kg: 20000 + 24000 of 55000 MJ, after 89000 (0.11, HIGH); CO2 1000 +
// 1200 of 2750, after 9450 (0.055, MEDIUM); payback 1 x 140 / 70 = 2 at a weighted factor of 1:
// GOOD. The air system alone gets no "EPC-H2".
TEST(HeatingRecommendations, TheBuildingsTimeControlsImproveEverySystemWithoutCentralTimeControl) {
  QuietLog log;
  Bench bench(log);
  GasRadiators(bench, kGas, 0.9);
  SetControls(bench, "Gas radiators", {true, true, false, true, false}, false);
  bench.Heating("Air system", kGas, 0.9, 30000, 1500);
  SetControls(bench, "Air system", {true, false, false, false, false}, false);
  bench.Run();
  EXPECT_EQ(Text(bench.RecList("EPC-H2")), "{ 4, 1, 2, 2, 1 }");
  EXPECT_TRUE(bench.Recorded(bench.Pos("Gas radiators"), "EPC-H2"));
  EXPECT_FALSE(bench.Recorded(bench.Pos("Air system"), "EPC-H2"));
}

// A gas and a coal system: the building gets the switches of both groups, each over its own
// systems. "EPC-F5" (gas to biomass): the radiators' weighted 25000 becomes 25000 x 1.25 = 31250,
// the coal 25000 stays, after 106250 (LOW); CO2 1500 x 0.04 / 0.2 = 300 with the coal's 2000, of
// 3500: after 8800 (0.12, HIGH); relative carbon 0.1 x 25000 / 50000 = 0.05, saving figure
// 1 x 8 x 0.05 = 0.4: GOOD.
TEST(HeatingRecommendations, TheBuildingGetsTheFuelSwitchesOfEveryGroupItBurns) {
  QuietLog log;
  Bench bench(log);
  bench.Heating("Gas radiators", kGas, 0.9, 20000, 1250);
  bench.Set("Gas heater", "Q-PRIM", 5000);
  bench.Set("Gas heater", "KG-CO2-DHW", 250);
  bench.Heating("Air system", kCoal, 0.9, 25000, 2000);
  bench.actual.HVAC_Recommendation(bench.Defaults(), bench.Tables(), bench.comparison);
  std::set<std::string> switches;
  for (const char* code : {"EPC-F1", "EPC-F2", "EPC-F3", "EPC-F4", "EPC-F5", "EPC-F6"}) {
    if (bench.Recorded(bench.Rec(), code)) switches.insert(code);
  }
  EXPECT_EQ(switches, (std::set<std::string>{"EPC-F2", "EPC-F3", "EPC-F5", "EPC-F6"}));
  EXPECT_EQ(Text(bench.RecList("EPC-F5")), "{ 4, 3, 1, 8, 1 }");
  // "EPC-F2" (coal to gas): 25000 x 1 stays 25000 (LOW); CO2 2000 x 0.2 / 0.4 = 1000, after
  // 9000 (0.1 is not above 0.1: MEDIUM); relative carbon 0.25 x 0.5, figure 1 x 8 x 0.125 = 1.
  EXPECT_EQ(Text(bench.RecList("EPC-F2")), "{ 4, 3, 2, 8, 1 }");
}

// The building's heating figures take out and put back the same systems: the heating systems.
// A system that does not heat but serves a hot-water generator is neither, so the measure is rated
// on the radiators alone: after 95000 and 9750, both MEDIUM (counting the served electric heater
// of the other system, 10000 MJ x 2.5 and 600 kg, on one side only would rate both LOW).
TEST(HeatingRecommendations, TheBuildingsHeatingFiguresLeaveOutSystemsThatDoNotHeat) {
  QuietLog log;
  Bench bench(log);
  GasRadiators(bench, kGas, 0.76);
  bench.SetText("Fan coils", "TYPE", "No Heating or Cooling");
  bench.Set("Electric heater", "Q-PRIM", 10000);
  bench.Set("Electric heater", "KG-CO2-DHW", 600);
  bench.actual.HVAC_Recommendation(bench.Defaults(), bench.Tables(), bench.comparison);
  EXPECT_EQ(Text(bench.RecList("EPC-H3")), "{ 4, 2, 2, 8, 3 }");
  EXPECT_EQ(bench.Word(bench.Pos("Fan coils"), "REC-PERFORMANCE-HEAT"), "NOT APPLICABLE");
}
