// The notional fuel, storage need and seasonal efficiency of one hot-water heat source, row by
// row from the rule tables: each case names the row it exercises.
#include "comparison_support.h"

#include "comparison/notional_hot_water_rules.h"
#include "model/dhw_generator.h"

namespace hot_water_rules {

// Heat-source, fuel and generator-type codes as HeatSourceId, FuelTypeId and GenTypeId number them.
constexpr int LTHW = 1, ELEC_HEATER = 11, GAS_HP = 12, GAS_HP_G = 13, DISTRICT = 15, EHP = 18, EHP_G = 19;
constexpr int GAS = 1, LPG = 2, BIOGAS = 3, OIL = 4, COAL = 5, DUAL = 8, BIOMASS = 9, GRID = 10, WASTE = 12,
              DH = 13;
constexpr int CENTRAL = 1, DEDICATED = 2, STANDALONE = 3, INSTANT = 4, HEAT_PUMP = 7;

struct FuelCase {
  const char* row;
  int hs, fuel, gt, nc;
  bool high;
  int expected;
};

TEST(NotionalHotWaterFuel, OlderRules) {
  const FuelCase cases[] = {
      {"1 heat pump on grid", LTHW, GRID, HEAT_PUMP, 1, false, GRID},
      {"2 central boiler of an electric heat pump", EHP_G, GRID, CENTRAL, 12, false, GRID},
      {"3 coal", LTHW, COAL, DEDICATED, 9, false, OIL},
      {"3 oil", LTHW, OIL, DEDICATED, 18, false, OIL},
      {"4 grid electricity, Jersey", LTHW, GRID, DEDICATED, 10, false, GRID},
      {"5 grid electricity, case 18", LTHW, GRID, DEDICATED, 18, false, GRID},
      {"6 grid electricity, case 1", LTHW, GRID, DEDICATED, 1, false, OIL},
      {"6 grid electricity, case 3", LTHW, GRID, DEDICATED, 3, false, OIL},
      {"6 grid electricity, case 15", LTHW, GRID, DEDICATED, 15, false, OIL},
      {"7 biomass", LTHW, BIOMASS, DEDICATED, 9, false, BIOMASS},
  };
  for (const FuelCase& c : cases) {
    SCOPED_TRACE(c.row);
    EXPECT_EQ(DHW_GENERATOR::FuelNot2013(c.hs, c.fuel, c.gt, c.nc), c.expected);
  }
}

TEST(NotionalHotWaterFuel, CurrentRules) {
  const FuelCase cases[] = {
      {"1 Scotland low demand", LTHW, GAS, DEDICATED, 18, false, GRID},
      {"2 Scotland heat pump", LTHW, GRID, HEAT_PUMP, 19, true, GRID},
      {"2 Scotland electric heat pump boiler", EHP, GRID, CENTRAL, 18, true, GRID},
      {"3 Scotland other", LTHW, BIOMASS, DEDICATED, 20, true, GAS},
      {"4 Wales district heating", DISTRICT, DH, CENTRAL, 15, false, DH},
      {"5 Wales biogas high", LTHW, BIOGAS, DEDICATED, 15, true, GAS},
      {"5 Wales biogas low", LTHW, BIOGAS, DEDICATED, 16, false, GAS},
      {"5 Wales dual fuel", LTHW, DUAL, DEDICATED, 17, false, GAS},
      {"6 Wales low demand", LTHW, GRID, INSTANT, 15, false, GRID},
      {"7 Wales gas", LTHW, GAS, DEDICATED, 15, true, GAS},
      {"8 Wales heat pump", LTHW, GRID, HEAT_PUMP, 15, true, GAS},
      {"9 Wales electric heat pump boiler", EHP_G, GRID, CENTRAL, 15, true, GAS},
      {"10 Wales electric heater", ELEC_HEATER, GRID, INSTANT, 15, true, GRID},
      {"11 England heat pump on grid", LTHW, GRID, HEAT_PUMP, 12, false, GRID},
      {"12 England heat pump on gas", LTHW, GAS, HEAT_PUMP, 12, true, GAS},
      {"13 England electric heat pump boiler", EHP, GRID, CENTRAL, 13, false, GRID},
      {"14 England gas heat pump boiler", GAS_HP, BIOMASS, CENTRAL, 14, false, GAS},
      {"15 England LPG high", LTHW, LPG, DEDICATED, 12, true, GAS},
      {"16 England LPG low", LTHW, LPG, DEDICATED, 12, false, GRID},
      {"16 England oil low", LTHW, OIL, STANDALONE, 12, false, GRID},
      {"17 England biomass", LTHW, BIOMASS, DEDICATED, 12, true, BIOMASS},
      {"17 England biomass low", LTHW, BIOMASS, DEDICATED, 12, false, BIOMASS},
  };
  for (const FuelCase& c : cases) {
    SCOPED_TRACE(c.row);
    EXPECT_EQ(DHW_GENERATOR::FuelNot2021(c.hs, c.fuel, c.gt, c.nc, c.high), c.expected);
  }
}

struct StoreCase {
  const char* row;
  int hs, fuel, gt, nc;
  bool high, expected;
};

TEST(NotionalHotWaterStore, CurrentRules) {
  const StoreCase cases[] = {
      {"1 Scotland high", LTHW, GRID, INSTANT, 18, true, true},
      {"1 Scotland low", LTHW, BIOMASS, DEDICATED, 18, false, false},
      {"2 gas boiler high", LTHW, GAS, DEDICATED, 12, true, true},
      {"2 heat pump high", LTHW, GRID, HEAT_PUMP, 12, true, true},
      {"3 electric heat pump boiler high", EHP, GRID, CENTRAL, 12, true, true},
      {"3 electric boiler high", LTHW, GRID, CENTRAL, 15, true, false},
      {"4 instantaneous electric high", LTHW, GRID, INSTANT, 12, true, false},
      {"5 heat pump low", LTHW, BIOMASS, HEAT_PUMP, 12, false, false},
      {"6 heat-pump boiler low", GAS_HP_G, BIOMASS, CENTRAL, 12, false, false},
      {"7 biomass low", LTHW, BIOMASS, DEDICATED, 12, false, true},
      {"7 waste heat low", LTHW, WASTE, DEDICATED, 15, false, true},
      {"8 gas boiler low", LTHW, GAS, DEDICATED, 12, false, false},
      {"8 instantaneous electric low", LTHW, GRID, INSTANT, 12, false, false},
  };
  for (const StoreCase& c : cases) {
    SCOPED_TRACE(c.row);
    EXPECT_EQ(DHW_GENERATOR::fSTORE_NOT2021(c.hs, c.fuel, c.gt, c.nc, c.high), c.expected);
  }
}

struct EfficiencyCase {
  const char* row;
  int hs, fuel, gt, nc;
  bool high;
  const char* table;
};

TEST(NotionalHotWaterEfficiency, OlderRulesChooseTheirTable) {
  const EfficiencyCase cases[] = {
      {"1 heat pump on grid", LTHW, GRID, HEAT_PUMP, 9, false, "Not_Water_Heat_SEff_4"},
      {"2 heat pump", LTHW, GAS, HEAT_PUMP, 9, false, "Not_Water_Heat_SEff_3"},
      {"3 electric heat pump boiler", EHP, GRID, CENTRAL, 9, false, "Not_Water_Heat_SEff_4"},
      {"4 gas heat pump boiler", GAS_HP, GAS, CENTRAL, 9, false, "Not_Water_Heat_SEff_3"},
      {"5 district heating", DISTRICT, DH, CENTRAL, 9, false, "Not_Dist_Heat_SEFF"},
      {"6 biomass", LTHW, BIOMASS, DEDICATED, 9, false, "Not_Water_Heat_SEff_1"},
      {"7 grid electricity", LTHW, GRID, INSTANT, 9, false, "Not_Water_Heat_SEff_5"},
      {"8 dual fuel", LTHW, DUAL, DEDICATED, 9, false, "Not_Water_Heat_SEff_2"},
      {"8 gas", LTHW, GAS, DEDICATED, 9, false, "Not_Water_Heat_SEff_2"},
  };
  for (const EfficiencyCase& c : cases) {
    SCOPED_TRACE(c.row);
    EXPECT_STREQ(notional::WaterHeatEfficiencyTable2013(c.hs, c.fuel, c.gt), c.table);
  }
}

TEST(NotionalHotWaterEfficiency, CurrentRulesChooseTheirTable) {
  const EfficiencyCase cases[] = {
      {"1 Scotland low", LTHW, GAS, DEDICATED, 18, false, "Not_Water_Heat_SEff_5"},
      {"2 Scotland heat pump", LTHW, GRID, HEAT_PUMP, 18, true, "Not_Water_Heat_SEff_4"},
      {"3 Scotland other", LTHW, GAS, DEDICATED, 19, true, "Not_Water_Heat_SEff_1"},
      {"4 England heat pump on grid", LTHW, GRID, HEAT_PUMP, 12, false, "Not_Water_Heat_SEff_4"},
      {"5 England heat pump", LTHW, GAS, HEAT_PUMP, 12, true, "Not_Water_Heat_SEff_3"},
      {"6 Wales heat pump high", LTHW, GAS, HEAT_PUMP, 15, true, "Not_Water_Heat_SEff_4"},
      {"7 Wales heat pump low", LTHW, GRID, HEAT_PUMP, 15, false, "Not_Water_Heat_SEff_5"},
      {"8 England electric heat pump boiler", EHP, GRID, CENTRAL, 13, false, "Not_Water_Heat_SEff_4"},
      {"9 Wales electric heat pump boiler high", EHP_G, GRID, CENTRAL, 16, true, "Not_Water_Heat_SEff_4"},
      {"10 Wales electric heat pump boiler low", EHP_G, GRID, CENTRAL, 16, false, "Not_Water_Heat_SEff_5"},
      {"11 England gas heat pump boiler", GAS_HP, GAS, CENTRAL, 12, false, "Not_Water_Heat_SEff_3"},
      {"12 Wales gas heat pump boiler high", GAS_HP_G, GAS, CENTRAL, 17, true, "Not_Water_Heat_SEff_3"},
      {"13 Wales gas heat pump boiler low", GAS_HP_G, GAS, CENTRAL, 17, false, "Not_Water_Heat_SEff_5"},
      {"14 district heating", DISTRICT, DH, CENTRAL, 15, true, "Not_Dist_Heat_SEFF"},
      {"15 biomass", LTHW, BIOMASS, DEDICATED, 12, false, "Not_Water_Heat_SEff_1"},
      {"16 dual fuel", LTHW, DUAL, DEDICATED, 12, true, "Not_Water_Heat_SEff_6"},
      {"17 grid electricity", LTHW, GRID, INSTANT, 12, true, "Not_Water_Heat_SEff_5"},
      {"18 gas high", LTHW, GAS, DEDICATED, 12, true, "Not_Water_Heat_SEff_2"},
      {"19 gas low", LTHW, GAS, DEDICATED, 15, false, "Not_Water_Heat_SEff_5"},
  };
  for (const EfficiencyCase& c : cases) {
    SCOPED_TRACE(c.row);
    EXPECT_STREQ(notional::WaterHeatEfficiencyTable2021(c.hs, c.fuel, c.gt, c.nc, c.high), c.table);
  }
}

}  // namespace hot_water_rules
