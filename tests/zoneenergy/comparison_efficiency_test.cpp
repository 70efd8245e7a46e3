// The comparison building's heating seasonal efficiency of one heat source: which table each
// source, fuel and notional case takes under the rules before 2021 and the 2021 rules (the first
// matching rule deciding), the district-heating interpolation at its bounds, and an efficiency of 0.
#include "zone_energy_support.h"

#include <string>

using zone_energy_testing::Building;
using zone_energy_testing::BuildingText;

namespace {

// A copy of the general tables in which every notional heating efficiency names its table and
// column: Not_Space_Heat_SEff_k (1, c) = k + c / 100 and Not_Dist_Heat_SEFF (1, c) = 9 + c / 100,
// so a result tells which cell was taken.
PROJECTTables MarkedTables(const PROJECTTables& shipped) {
  // The marks go into a copy because the shipped tables arrive by const reference and must keep
  // their real values.
  PROJECTTables t = shipped;
  // Columns 1 to 20 reach the highest zone case used below, 20. As c / 100 stays below 1, the
  // whole part of a value names the table and the decimals the column: 4.10 is
  // Not_Space_Heat_SEff_4 at column 10, and 9.19 the district-heating table at column 19.
  for (int c = 1; c <= 20; ++c) {
    for (int k = 1; k <= 8; ++k) t.ValueMod("Not_Space_Heat_SEff_" + std::to_string(k), 1, c, k + c / 100.0);
    t.ValueMod("Not_Dist_Heat_SEFF", 1, c, 9 + c / 100.0);
  }
  return t;
}

struct Case {
  const char* label;
  const char* source;
  const char* fuel;
  const char* type;  // system type
  // Picks the column of the marked tables, so it returns as the decimals of the expected
  // efficiency.
  int zoneCase;
  // Can decide the rule while the zone's case still picks the column: in the 2021 district-heating
  // rows, zone case 19 gives 9.19 with general case 17 but 1.19 with 18.
  int generalCase;
  // Reaches the 2021 calculation only; the older one has no such argument.
  bool modular;
  double efficiency;  // the marked cell
};

const char* const kRadiators = "Central heating using water: radiators";
const char* const kFanCoil = "Fan coil systems";
const char* const kBoiler = "LTHW boiler";
const char* const kElectricHeatPump = "Heat pump (electric): air source";
const char* const kGas = "Natural Gas";
const char* const kGrid = "Grid Supplied Electricity";

// Returns the load divided by the efficiency that the chosen rules find. Both cases are written to
// the store first, so one building can serve several calls. The label, type and efficiency of the
// case are not read here.
double LoadOverEfficiency(Building& b, PROJECTTables& tables, const Case& c, bool rules2021, double load) {
  ZONE& zone = b.ZoneOf();
  b.Set(zone.position, "NOT-CASE", c.zoneCase);
  b.Set(b.General(), "NOT-CASE", c.generalCase);
  // The type comes from the building's own system, not from c.type, so a caller must have built
  // the system with the type that its case states.
  const int type = b.Store().Vcodid(b.System().position, "TYPE");
  return rules2021 ? zone.fHSSeff2021(b.Defaults(), tables, b.Store(), c.source, c.fuel, load, type, b.General(),
                                      zone.position, c.modular)
                   : zone.fHSSeff(b.Defaults(), tables, b.Store(), c.source, c.fuel, load, type, b.General(),
                                  zone.position);
}

// Runs the half-open range from begin to end, with a fresh building for each case so that no
// stored value carries over, while the marked tables are shared.
void ExpectCases(const Case* begin, const Case* end, bool rules2021) {
  PROJECTTables tables = MarkedTables(project_testing::Shipped().tables);
  for (const Case* c = begin; c != end; ++c) {
    SCOPED_TRACE(c->label);
    BuildingText text;
    text.general += "   ACT-NOT = NOT\n";
    Building b(text.System("S", c->type).Zone("Z"));
    // A load other than 1 also shows that the result scales with it: the first older row expects
    // 0.5 / 4.10.
    EXPECT_DOUBLE_EQ(LoadOverEfficiency(b, tables, *c, rules2021, 0.5), 0.5 / c->efficiency);
  }
}

// Neighbouring rows differ in one input to show the order of the rules. At case 11 a boiler gives
// 5.11 with radiators but 2.11 with fan coils, and direct electric heating also gives 5.11, moving
// to 6.10 only at case 10.
TEST(ComparisonEfficiency, OlderRulesTakeTheFirstMatchingRow) {
  const Case cases[] = {
      {"electric heat pump on grid electricity", kElectricHeatPump, kGrid, kRadiators, 10, 9, false, 4.10},
      {"electric heat pump on gas: decided by the later rows", kElectricHeatPump, kGas, kRadiators, 10, 9, false, 2.10},
      {"gas heat pump", "Heat pump (gas/oil): ground or water source", kGas, kRadiators, 10, 9, false, 3.10},
      {"district heating of a current building", "District heating", "District Heating", kRadiators, 10, 9, false, 9.10},
      {"district-heating source on gas is not district heating", "District heating", kGas, kRadiators, 10, 9, false, 2.10},
      {"district-heating fuel from a boiler is not district heating", kBoiler, "District Heating", kRadiators, 10, 9, false,
       2.10},
      {"biomass", kBoiler, "Biomass", kRadiators, 10, 9, false, 1.10},
      {"waste heat", kBoiler, "Waste Heat", kRadiators, 10, 9, false, 1.10},
      {"heating-only at case 11", kBoiler, kGas, kRadiators, 11, 9, false, 5.11},
      {"direct electric heating-only at case 11: heating-only comes first", "Direct or storage electric heater", kGrid,
       kRadiators, 11, 9, false, 5.11},
      {"direct electric at case 10", "Direct or storage electric heater", kGrid, kRadiators, 10, 9, false, 6.10},
      {"case 11 of a cooling system", kBoiler, kGas, kFanCoil, 11, 9, false, 2.11},
      {"unknown texts count as a boiler on natural gas", "Peat stove", "Peat", kRadiators, 10, 9, false, 2.10},
  };
  ExpectCases(std::begin(cases), std::end(cases), false);
}

TEST(ComparisonEfficiency, The2021RulesDecideElectricityBeforeHeatingOnly) {
  const Case cases[] = {
      {"electric heat pump", kElectricHeatPump, kGrid, kRadiators, 12, 12, false, 4.12},
      {"gas heat pump", "Heat pump (gas/oil): air source", kGas, kRadiators, 12, 12, false, 3.12},
      {"district heating up to case 17", "District heating", "District Heating", kRadiators, 19, 17, false, 9.19},
      {"district heating from case 18", "District heating", "District Heating", kRadiators, 19, 18, false, 1.19},
      {"biogas", kBoiler, "Biogas", kRadiators, 12, 12, false, 1.12},
      {"grid electricity in a modular building", "Direct or storage electric heater", kGrid, kRadiators, 12, 12, true,
       8.12},
      {"grid electricity", "Direct or storage electric heater", kGrid, kRadiators, 12, 12, false, 6.12},
      {"grid electricity of a heating-only top-lit zone", "Direct or storage electric heater", kGrid, kRadiators, 14, 12,
       false, 6.14},
      {"gas in a heating-only top-lit zone", kBoiler, kGas, kRadiators, 14, 12, false, 5.14},
      {"gas in a top-lit zone of a cooling system", kBoiler, kGas, kFanCoil, 20, 18, false, 2.20},
      {"dual fuel", kBoiler, "Dual Fuel Appliances (Mineral + Wood)", kRadiators, 12, 12, false, 7.12},
      {"gas", kBoiler, kGas, kRadiators, 15, 15, false, 2.15},
  };
  ExpectCases(std::begin(cases), std::end(cases), true);
}

TEST(ComparisonEfficiency, DistrictHeatingOfAnOlderBuildingInterpolatesBetweenItsFactors) {
  // Column 9 of the low-carbon (1.09) and boiler (2.09) tables, whatever the zone's case, moving
  // linearly between the two library CO2 factors; beyond them the end values.
  BuildingText text;
  text.general += "   ACT-NOT = NOT\n";
  Building b(text.System("S", kRadiators).Zone("Z"));
  PROJECTTables tables = MarkedTables(b.Tables());
  const double f1 = b.Defaults().Value("dNOT_DISTRICT_HEAT1");
  const double f2 = b.Defaults().Value("dNOT_DISTRICT_HEAT2");
  // The table below needs two distinct factors in rising order; otherwise its midpoint and outer
  // values would not test what they state.
  ASSERT_LT(f1, f2);
  const struct {
    double factor;
    double efficiency;
  } cases[] = {{f1 - 0.01, 1.09}, {f1, 1.09}, {(f1 + f2) / 2, 1.59}, {f2, 2.09}, {f2 + 0.5, 2.09}};
  // Zone case 10 differs from the expected column 9 on purpose, so a lookup by the zone's case
  // would show up as decimals of .10. The final 0 is unused, as the expected values come from the
  // loop.
  const Case dh{"district heating", "District heating", "District Heating", kRadiators, 10, 1, false, 0};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.factor);
    b.Set(b.General(), "DH-CO2F", c.factor);
    // The efficiency itself is interpolated, not its reciprocal: halfway gives (1.09 + 2.09) / 2 =
    // 1.59, where averaging the reciprocals would give about 1.43. The tolerance allows for
    // rounding in the interpolation.
    EXPECT_NEAR(LoadOverEfficiency(b, tables, dh, false, 1), 1 / c.efficiency, 1e-12);
  }
}

TEST(ComparisonEfficiency, AnEfficiencyOfZeroGivesZeroNotAnInfiniteTerm) {
  BuildingText text;
  text.general += "   ACT-NOT = NOT\n";
  Building b(text.System("S", kRadiators).Zone("Z"));
  PROJECTTables tables = MarkedTables(b.Tables());
  // Zeroes the one cell that a gas boiler takes at case 12, and must follow MarkedTables, which
  // would otherwise fill it with 2.12. Had either set of rules taken another cell, the result
  // would be 0.6 over its mark and not 0.
  tables.ValueMod("Not_Space_Heat_SEff_2", 1, 12, 0);
  const Case gas{"gas", kBoiler, kGas, kRadiators, 12, 12, false, 0};
  EXPECT_EQ(LoadOverEfficiency(b, tables, gas, true, 0.6), 0);
  EXPECT_EQ(LoadOverEfficiency(b, tables, gas, false, 0.6), 0);
}

}  // namespace
