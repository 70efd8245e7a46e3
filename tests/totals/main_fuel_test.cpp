// How the building is classed once its totals are known: its environment from the zones' CO2 by
// service strategy, its main heating fuel from the heating and hot-water energy by fuel, the heat
// its heat pumps deliver, and whether its comparison buildings are to burn gas. The zone CO2, the
// energy by fuel and the heat-pump heat are set by hand; the two steps run alone.
#include "totals_support.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

using totals_testing::Building;
using totals_testing::BuildingText;
using totals_testing::Object;
using totals_testing::ThreeZonesOfTwoSystems;

namespace {

// ---- Building environment ----

struct ZoneCo2 {
  double strategy;  // "SERVICE-STRATEGY"
  double co2;       // "KG-CO2"
  double multiplier;
};

TEST(BuildingEnvironment, TheStrategyCarryingMostCo2NamesTheEnvironment) {
  struct Case {
    const char* label;
    ZoneCo2 zones[3];  // two zones of the first system, one of the second
    const char* expected;
  };
  const Case cases[] = {
      {"no CO2 anywhere", {{1, 0, 1}, {2, 0, 1}, {3, 0, 1}}, "Unconditioned"},
      {"strategy 4 counts nowhere", {{4, 100, 1}, {4, 50, 1}, {4, 10, 1}}, "Unconditioned"},
      {"a negative strategy-1 total is no CO2", {{1, -10, 1}, {2, 0, 1}, {3, 0, 1}}, "Unconditioned"},
      {"100 against 100: the tie keeps strategy 1", {{1, 100, 1}, {2, 100, 1}, {3, 0, 1}},
       "Heating and Natural Ventilation"},
      {"strategies 3 and 6 at 5 each: the tie keeps 3", {{1, 0, 1}, {3, 5, 1}, {6, 5, 1}}, "Air Conditioning"},
      {"strategy 5 is the fourth code", {{5, 30, 1}, {2, 20, 1}, {1, 10, 1}}, "Mixed-mode with Natural Ventilation"},
      {"strategy 6 is the fifth code", {{6, 30, 1}, {5, 20, 1}, {1, 10, 1}}, "Mixed-mode with Mechanical Ventilation"},
      // 10 x 4 = 40 beats 30.
      {"the zone multiplier counts", {{1, 30, 1}, {2, 10, 4}, {3, 0, 1}}, "Heating and Mechanical Ventilation"},
      // 20 + 20 of strategy 3, the second in the other system, beat 30 of strategy 2.
      {"zones of every system add up by strategy", {{3, 20, 1}, {2, 30, 1}, {3, 20, 1}}, "Air Conditioning"},
  };
  BuildingText text;
  text.body = ThreeZonesOfTwoSystems();
  Building b(text);
  ASSERT_FALSE(b.Stopped()) << b.Log().Console();
  const int zones[3] = {b.Find("A"), b.Find("B"), b.Find("C")};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    for (int z = 0; z < 3; ++z) {
      b.Set(zones[z], "SERVICE-STRATEGY", c.zones[z].strategy);
      b.Set(zones[z], "KG-CO2", c.zones[z].co2);
      b.Set(zones[z], "MULTIPLIER", c.zones[z].multiplier);
    }
    b.Project().fBUILDING_ENVIRONMENT(b.Defaults(), b.Tables());
    EXPECT_EQ(b.Store().Vcod(b.G(), "BUILDING-ENVIRONMENT"), c.expected);
  }
}

// ---- Main heating fuel ----

using FuelEnergy = std::vector<std::pair<int, double>>;  // fuel code, heating and hot water in MJ

// A building with one heating system and one hot-water generator, whose heat-pump heat the tests
// set. The gas rule starts from "NOT-FUEL" OIL (the set-up of the gas-fired system left GAS).
class MainFuel : public ::testing::Test {
 protected:
  void Load(const std::string& general = "", const std::string& compliance = "   BR-TYPE = None\n") {
    BuildingText text;
    text.general += general;
    text.compliance = compliance;
    text.body += Object("Heater", "DHW-GENERATOR",
                        "   HEAT-GEN-TYPE = Stand-alone water heater\n   FUEL-TYPE = Natural Gas\n   DHW-GEN-SEFF = 0.9\n");
    b_ = std::make_unique<Building>(text);
    ASSERT_FALSE(b_->Stopped()) << b_->Log().Console();
    system_ = b_->Find("System");
    heater_ = b_->Find("Heater");
    b_->Set(b_->G(), "NOT-FUEL", "OIL");
  }
  void Run(const FuelEnergy& energy, const char* environment = "Air Conditioning") {
    b_->General().Q_HEAT_DHW_FUEL = {};
    for (const auto& [fuel, mj] : energy) b_->General().Q_HEAT_DHW_FUEL[fuel - 1] = mj;
    b_->Set(b_->G(), "BUILDING-ENVIRONMENT", environment);
    b_->General().fMAIN_FUEL_TYPE(b_->Defaults(), b_->Tables(), b_->Store());
  }
  std::string Text(const char* keyword) { return b_->Store().Vcod(b_->G(), keyword); }

  std::unique_ptr<Building> b_;
  int system_ = -1;
  int heater_ = -1;
};

TEST_F(MainFuel, TheFuelWithTheMostHeatingEnergyALowerCodeOnATie) {
  struct Case {
    const char* label;
    FuelEnergy energy;
    const char* environment;
    const char* expected;
  };
  const Case cases[] = {
      {"500 MJ of gas and of electricity: the tie keeps gas", {{1, 500}, {10, 500}}, "Air Conditioning", "Natural Gas"},
      {"half a MJ more electricity", {{1, 500}, {10, 500.5}}, "Air Conditioning", "Grid Supplied Electricity"},
      {"the largest of several", {{2, 50}, {4, 300}, {9, 200}}, "Air Conditioning", "Oil"},
      {"district heating alone, the last fuel", {{13, 100}}, "Air Conditioning", "District Heating"},
      {"no heating energy", {}, "Air Conditioning", "No heating fuel"},
      // Were the scan to start from fuel 1 whatever its value, -5 of LPG would beat it.
      {"a negative first fuel does not start the scan", {{1, -10}, {2, -5}}, "Air Conditioning", "No heating fuel"},
      {"an unconditioned building has no heating fuel", {{1, 500}}, "Unconditioned", "No heating fuel"},
  };
  Load();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Run(c.energy, c.environment);
    EXPECT_EQ(Text("MAIN-FUEL-TYPE"), c.expected);
  }
}

TEST_F(MainFuel, HeatPumpHeatCountsTheSystemMultiplierAndTheGasTestCountsMainFuelHeatTwice) {
  Load();
  b_->Set(system_, "MULTIPLIER", 2.0);
  b_->Set(system_, "KWH-HEATPUMP-HEAT", 1000.0);
  b_->Set(system_, "FUEL-TYPE", "Grid Supplied Electricity");
  b_->Set(heater_, "KWH-HEATPUMP-HEAT", 500.0);  // a gas heater: not the main fuel
  // Heat-pump heat 2 x 1000 + 500 = 2500 kWh, 9000 MJ. In the gas test the system's 2000 kWh are
  // on the main fuel and count twice: 4000 + 500 = 4500 kWh, 16200 MJ, not above 16200 MJ.
  Run({{10, 16200}});
  EXPECT_EQ(b_->Number(b_->G(), "KWH-HEAT-PUMP"), 2500);
  EXPECT_EQ(b_->Number(b_->G(), "Q-HEATPUMP-HEAT"), 9000);
  EXPECT_EQ(Text("NOT-FUEL"), "OIL");
  // One kWh more from the heater: 4501 kWh, 16203.6 MJ, above.
  b_->Set(heater_, "KWH-HEATPUMP-HEAT", 501.0);
  Run({{10, 16200}});
  EXPECT_EQ(Text("NOT-FUEL"), "GAS");
}

TEST_F(MainFuel, ComparisonBuildingsBurnGasForABiofuelOrWasteHeatOrMuchHeatPumpHeat) {
  const std::string firstStage = "   S63-TYPE = Scotland Section 63 Action Plan\n   S63-STAGE = Scottish Building Regulations 2002\n";
  struct Case {
    const char* label;
    FuelEnergy energy;
    const char* environment;
    double heatPumpKwh;  // of the single system, multiplier 1
    const char* heatPumpFuel;
    std::string compliance;
    std::string general;
    const char* expected;  // "NOT-FUEL" after the step
  };
  const Case cases[] = {
      {"gas, no heat pump", {{1, 1000}}, "Air Conditioning", 0, "Natural Gas", "", "", "OIL"},
      {"biogas", {{3, 1000}}, "Air Conditioning", 0, "Natural Gas", "", "", "GAS"},
      {"biomass", {{9, 1000}}, "Air Conditioning", 0, "Natural Gas", "", "", "GAS"},
      {"waste heat", {{12, 1000}}, "Air Conditioning", 0, "Natural Gas", "", "", "GAS"},
      // 2 x 1000 kWh x 3.6 = 7200 MJ is not above 7200; 2 x 1001 x 3.6 = 7207.2 is.
      {"main-fuel heat pump at the limit", {{10, 7200}}, "Air Conditioning", 1000, "Grid Supplied Electricity", "", "",
       "OIL"},
      {"main-fuel heat pump above it", {{10, 7200}}, "Air Conditioning", 1001, "Grid Supplied Electricity", "", "",
       "GAS"},
      // On another fuel the heat counts once: 2000 kWh is 7200 MJ, 2001 kWh 7203.6.
      {"heat pump on another fuel at the limit", {{10, 7200}}, "Air Conditioning", 2000, "Natural Gas", "", "", "OIL"},
      {"heat pump on another fuel above it", {{10, 7200}}, "Air Conditioning", 2001, "Natural Gas", "", "", "GAS"},
      // Unconditioned: no main fuel, so the electric heat pump counts once (1999 kWh, 7196.4 MJ),
      // against the largest energy all the same.
      {"unconditioned, below the largest energy", {{10, 7200}}, "Unconditioned", 1999, "Grid Supplied Electricity", "",
       "", "OIL"},
      {"unconditioned, above it", {{10, 7200}}, "Unconditioned", 2001, "Grid Supplied Electricity", "", "", "GAS"},
      // The first stage of a Section 63 plan asks only whether gas is available.
      {"first stage, gas available", {{1, 1000}}, "Air Conditioning", 0, "Natural Gas", firstStage, "", "GAS"},
      {"first stage, biomass without gas", {{9, 1000}}, "Air Conditioning", 0, "Natural Gas", firstStage,
       "   GAS-AVAILABILITY = NO\n", "OIL"},
      {"later stage, biomass without gas", {{9, 1000}}, "Air Conditioning", 0, "Natural Gas",
       "   S63-TYPE = Scotland Section 63 Action Plan\n   S63-STAGE = All Prescriptive Measures\n",
       "   GAS-AVAILABILITY = NO\n", "GAS"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Load(c.general, c.compliance.empty() ? "   BR-TYPE = None\n" : c.compliance);
    b_->Set(system_, "KWH-HEATPUMP-HEAT", c.heatPumpKwh);
    b_->Set(system_, "FUEL-TYPE", c.heatPumpFuel);
    Run(c.energy, c.environment);
    EXPECT_EQ(Text("NOT-FUEL"), c.expected);
  }
}

// ---- Photovoltaic total ----

TEST(PhotovoltaicTotal, TheArraysDisplacedEnergyWithoutMultiplierUnderTheCeiling) {
  BuildingText text;
  text.body += Object("East", "PVS", "   KW-PEAK = 3\n   AREA = 16\n") + Object("West", "PVS", "   KW-PEAK = 3\n   AREA = 16\n");
  Building b(text);
  ASSERT_FALSE(b.Stopped()) << b.Log().Console();
  PROJECT& p = b.Project();
  b.Set(b.Find("East"), "Q-DISP", 100.0);
  b.Set(b.Find("West"), "Q-DISP", 250.0);
  b.Set(b.Find("West"), "MULTIPLIER", 3.0);
  p.fQ_PRIM_PV_MAX(b.Defaults(), b.Tables());
  EXPECT_EQ(p.Q_PRIM_PV_MAX, 999999999);
  // 100 + 250, the multiplier aside; a second total starts again from 0.
  p.fQ_PRIM_PV(b.Defaults(), b.Tables());
  p.fQ_PRIM_PV(b.Defaults(), b.Tables());
  EXPECT_EQ(p.Q_PRIM_PV, 350);
  b.Set(b.Find("West"), "Q-DISP", 2e9);
  p.fQ_PRIM_PV(b.Defaults(), b.Tables());
  EXPECT_EQ(p.Q_PRIM_PV, 999999999);

  Building none{BuildingText{}};
  none.Project().Q_PRIM_PV = 5;
  none.Project().fQ_PRIM_PV_MAX(none.Defaults(), none.Tables());
  none.Project().fQ_PRIM_PV(none.Defaults(), none.Tables());
  EXPECT_EQ(none.Project().Q_PRIM_PV, 0);
}

}  // namespace
