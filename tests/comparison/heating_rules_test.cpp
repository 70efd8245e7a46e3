// The notional fuel and seasonal heating efficiency of one heat source of an HVAC system, row by
// row from the rule tables: each case names the row it exercises.
#include "comparison_support.h"

#include "comparison/notional_heating_rules.h"
#include "model/hvac.h"

namespace heating_rules {

// Heat-source and fuel codes as HeatSourceId and FuelTypeId number them.
constexpr int LTHW = 1, ELEC_HEATER = 11, GAS_HP_AIR = 12, GAS_HP_GROUND = 13, DISTRICT = 15, EHP_AIR = 18,
              EHP_GROUND = 19;
constexpr int GAS = 1, LPG = 2, BIOGAS = 3, OIL = 4, COAL = 5, ANTHRACITE = 6, SMOKELESS = 7, DUAL = 8,
              BIOMASS = 9, GRID = 10, WASTE = 12, DH_FUEL = 13;

struct FuelCase {
  const char* row;
  int hs, fuel, nc;
  bool modular;
  const char* expected;  // "given" for the fuel text passed in
};

TEST(NotionalHeatingFuel, JerseyRules) {
  const FuelCase cases[] = {
      {"1 oil", LTHW, OIL, 9, false, "Oil"},
      {"1 coal", LTHW, COAL, 10, false, "Oil"},
      {"1 anthracite", LTHW, ANTHRACITE, 9, false, "Oil"},
      {"1 smokeless", LTHW, SMOKELESS, 11, false, "Oil"},
      {"2 electric heat pump", EHP_AIR, GRID, 1, false, "given"},
      {"3 grid electricity, Jersey", ELEC_HEATER, GRID, 9, false, "given"},
      {"4 grid electricity, case 18", ELEC_HEATER, GRID, 18, false, "given"},
      {"5 grid electricity, other case", ELEC_HEATER, GRID, 1, false, "Oil"},
      {"5 grid electricity, case 12", ELEC_HEATER, GRID, 12, false, "Oil"},
      {"6 LPG stays", LTHW, LPG, 9, false, "given"},
      {"6 biomass stays", LTHW, BIOMASS, 9, false, "given"},
  };
  for (const FuelCase& c : cases) {
    SCOPED_TRACE(c.row);
    const std::string given = "fuel-" + std::to_string(c.fuel);
    EXPECT_EQ(HVAC::FuelNot2013(c.hs, c.fuel, given, c.nc), std::string(c.expected) == "given" ? given : c.expected);
  }
}

TEST(NotionalHeatingFuel, CurrentRules) {
  const FuelCase cases[] = {
      // Wales.
      {"W1 district heating", DISTRICT, DH_FUEL, 15, false, "given"},
      {"W2 not modular", ELEC_HEATER, GRID, 16, false, "Natural Gas"},
      {"W3 modular, not electricity", LTHW, BIOMASS, 15, true, "Natural Gas"},
      {"W4 modular, electric heat pump", EHP_GROUND, GRID, 17, true, "Natural Gas"},
      {"W5 modular electric heater", ELEC_HEATER, GRID, 15, true, "given"},
      {"W district heating fuel on a boiler", LTHW, DH_FUEL, 15, true, "Natural Gas"},
      // England and Scotland.
      {"1 electric heat pump, case 12", EHP_AIR, GRID, 12, false, "given"},
      {"1 electric heat pump, case 18", EHP_GROUND, GRID, 18, false, "given"},
      {"2 LPG", LTHW, LPG, 12, false, "Natural Gas"},
      {"2 oil", LTHW, OIL, 13, false, "Natural Gas"},
      {"2 coal", LTHW, COAL, 18, false, "Natural Gas"},
      {"3 gas heat pump", GAS_HP_AIR, GAS, 12, false, "Natural Gas"},
      {"3 gas heat pump on biomass", GAS_HP_GROUND, BIOMASS, 14, false, "Natural Gas"},
      {"4 grid electricity heater, case 12", ELEC_HEATER, GRID, 12, false, "given"},
      {"4 district heating, case 12", DISTRICT, DH_FUEL, 12, false, "given"},
      {"4 biomass, case 14", LTHW, BIOMASS, 14, false, "given"},
      {"5 grid electricity heater, case 18", ELEC_HEATER, GRID, 18, false, "Natural Gas"},
      {"5 district heating, case 18", DISTRICT, DH_FUEL, 18, false, "Natural Gas"},
  };
  for (const FuelCase& c : cases) {
    SCOPED_TRACE(c.row);
    const std::string given = "fuel-" + std::to_string(c.fuel);
    EXPECT_EQ(HVAC::FuelNot2021(c.hs, c.fuel, given, c.nc, c.modular),
              std::string(c.expected) == "given" ? given : c.expected);
  }
}

struct EfficiencyCase {
  const char* row;
  int hs, fuel, nc;
  bool modular;
  const char* table;
};

TEST(NotionalHeatingEfficiency, JerseyRulesChooseTheirTable) {
  const EfficiencyCase cases[] = {
      {"1 electric heat pump", EHP_AIR, GRID, 9, false, "Not_Space_Heat_SEff_4"},
      {"2 gas heat pump", GAS_HP_GROUND, GAS, 9, false, "Not_Space_Heat_SEff_3"},
      {"2 electric heat pump off grid", EHP_GROUND, OIL, 9, false, "Not_Space_Heat_SEff_2"},
      {"3 district heating", DISTRICT, DH_FUEL, 9, false, "Not_Dist_Heat_SEFF"},
      {"4 biogas", LTHW, BIOGAS, 9, false, "Not_Space_Heat_SEff_1"},
      {"4 waste heat", LTHW, WASTE, 9, false, "Not_Space_Heat_SEff_1"},
      {"5 grid electricity", ELEC_HEATER, GRID, 9, false, "Not_Space_Heat_SEff_6"},
      {"6 dual fuel (no row of its own)", LTHW, DUAL, 9, false, "Not_Space_Heat_SEff_2"},
      {"6 district heat on a boiler", LTHW, DH_FUEL, 9, false, "Not_Space_Heat_SEff_2"},
  };
  for (const EfficiencyCase& c : cases) {
    SCOPED_TRACE(c.row);
    EXPECT_STREQ(notional::SpaceHeatEfficiencyTable2013(c.hs, c.fuel), c.table);
  }
}

TEST(NotionalHeatingEfficiency, CurrentRulesChooseTheirTable) {
  const EfficiencyCase cases[] = {
      {"1 electric heat pump", EHP_GROUND, GRID, 12, false, "Not_Space_Heat_SEff_4"},
      {"2 gas heat pump", GAS_HP_AIR, OIL, 15, false, "Not_Space_Heat_SEff_3"},
      {"2 before the fuel rows: biomass gas heat pump", GAS_HP_AIR, BIOMASS, 12, false, "Not_Space_Heat_SEff_3"},
      {"3 district heating, case 17", DISTRICT, DH_FUEL, 17, false, "Not_Dist_Heat_SEFF"},
      {"4 district heating, case 18", DISTRICT, DH_FUEL, 18, false, "Not_Space_Heat_SEff_1"},
      {"5 biomass", LTHW, BIOMASS, 12, false, "Not_Space_Heat_SEff_1"},
      {"6 grid electricity, modular", ELEC_HEATER, GRID, 15, true, "Not_Space_Heat_SEff_8"},
      {"7 grid electricity", ELEC_HEATER, GRID, 15, false, "Not_Space_Heat_SEff_6"},
      {"8 dual fuel", LTHW, DUAL, 18, false, "Not_Space_Heat_SEff_7"},
      {"9 natural gas", LTHW, GAS, 12, false, "Not_Space_Heat_SEff_2"},
  };
  for (const EfficiencyCase& c : cases) {
    SCOPED_TRACE(c.row);
    EXPECT_STREQ(notional::SpaceHeatEfficiencyTable2021(c.hs, c.fuel, c.nc, c.modular), c.table);
  }
}

}  // namespace heating_rules
