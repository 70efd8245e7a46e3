// The factor override of a consultation object: the listed fuels' factors replace those of the
// run's table set when the building is loaded, with the monthly electricity factors made from
// the new annual factor and the monthly weights; and they hold for the next building of the run.
#include "totals_support.h"

#include <cmath>
#include <string>

using totals_testing::Building;
using totals_testing::BuildingText;
using totals_testing::FreshTables;
using totals_testing::Object;

namespace {

std::string Consultation(const std::string& fuels, const std::string& co2, const std::string& primary) {
  return Object("Factors", "CONSULTATION",
                "   FUEL-CODE = " + fuels + "\n   CO2-FACTOR = " + co2 + "\n   PRIM-FACTOR = " + primary + "\n");
}

double Rounded3(double v) { return std::round(1000.0 * v) / 1000.0; }

TEST(FactorOverride, ListedFuelsTakeTheirFactorsAndElectricityItsMonthlyOnes) {
  struct Case {
    const char* label;
    std::string consultation;
    std::string general;
    int fuel;  // the fuel column that changes, with its factors; 0: no table changes
    double co2, primary;
    bool gasChanged = false;  // natural gas (column 1) takes 0.2 and 1.1 as well
  };
  const Case cases[] = {
      {"gas and grid electricity", Consultation("( 1, 10 )", "( 0.2, 0.15 )", "( 1.1, 1.5 )"), "", 10, 0.15, 1.5, true},
      {"a fuel code of 10.9 counts as 10", Consultation("( 10.9 )", "( 0.15 )", "( 1.5 )"), "", 10, 0.15, 1.5},
      {"grid-displaced electricity and its monthly factors", Consultation("( 11 )", "( 0.12 )", "( 1.4 )"), "", 11, 0.12,
       1.4},
      {"a later entry of the same fuel wins", Consultation("( 10, 10 )", "( 0.3, 0.15 )", "( 2, 1.5 )"), "", 10, 0.15,
       1.5},
      {"lists of unequal length change nothing", Consultation("( 1, 10, 4 )", "( 0.2, 0.15 )", "( 1.1, 1.5, 1.2 )"), "",
       0, 0, 0},
      {"no override given", Consultation("( -5555 )", "( 0.2 )", "( 1.1 )"), "", 0, 0, 0},
      {"a negative fuel code changes nothing", Consultation("( -3 )", "( 0.2 )", "( 1.1 )"), "", 0, 0, 0},
      {"a fuel code above 13 has no column", Consultation("( 14 )", "( 0.2 )", "( 1.1 )"), "", 0, 0, 0},
      {"district heating: the general object's factors come after", Consultation("( 13 )", "( 0.3 )", "( 1.3 )"),
       "   DH-CO2F = 0.05\n   DH-PRIMF = 1.1\n", 13, 0.05, 1.1},
  };
  // The shipped tables as loaded: the run's shared set may carry what earlier buildings wrote.
  const auto shippedTables = FreshTables();
  const PROJECTTables& shipped = *shippedTables;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    auto tables = FreshTables();
    BuildingText text;
    text.general += c.general;
    text.body += c.consultation;
    Building b(text, tables.get());
    ASSERT_FALSE(b.Stopped()) << b.Log().Console();

    for (int fuel = 1; fuel <= 13; ++fuel) {
      double co2 = shipped.Value("tKGCO2_2019", 1, fuel);
      double primary = shipped.Value("tKWH_PRIM_2019", 1, fuel);
      if (fuel == c.fuel) {
        co2 = c.co2;
        primary = c.primary;
      } else if (fuel == 1 && c.gasChanged) {
        co2 = 0.2;
        primary = 1.1;
      }
      EXPECT_DOUBLE_EQ(tables->Value("tKGCO2_2019", 1, fuel), co2) << fuel;
      EXPECT_DOUBLE_EQ(tables->Value("tKWH_PRIM_2019", 1, fuel), primary) << fuel;
      // Jersey's factors are never overridden.
      EXPECT_DOUBLE_EQ(tables->Value("tKGCO2_JER", 1, fuel), shipped.Value("tKGCO2_JER", 1, fuel)) << fuel;
    }
    for (int m = 1; m <= 12; ++m) {
      const bool grid = c.fuel == 10;
      const bool displaced = c.fuel == 11;
      EXPECT_DOUBLE_EQ(tables->Value("tKGCO2_ELEC_M", 1, m),
                       grid ? Rounded3(c.co2 * shipped.Value("tCO2_ELEC_FRAC_M", 1, m))
                            : shipped.Value("tKGCO2_ELEC_M", 1, m));
      EXPECT_DOUBLE_EQ(tables->Value("tKWH_PRIM_ELEC_M", 1, m),
                       grid ? Rounded3(c.primary * shipped.Value("tPRIM_ELEC_FRAC_M", 1, m))
                            : shipped.Value("tKWH_PRIM_ELEC_M", 1, m));
      EXPECT_DOUBLE_EQ(tables->Value("tKGCO2_ELEC_PV_M", 1, m),
                       displaced ? Rounded3(c.co2 * shipped.Value("tCO2_ELEC_PV_FRAC_M", 1, m))
                                 : shipped.Value("tKGCO2_ELEC_PV_M", 1, m));
      EXPECT_DOUBLE_EQ(tables->Value("tKWH_PRIM_ELEC_PV_M", 1, m),
                       displaced ? Rounded3(c.primary * shipped.Value("tPRIM_ELEC_PV_FRAC", 1, m))
                                 : shipped.Value("tKWH_PRIM_ELEC_PV_M", 1, m));
    }
  }
}

// The monthly weights reproduce the shipped monthly factors from the shipped annual ones, so
// that an override by the shipped annual factor changes no monthly factor by more than rounding.
TEST(FactorOverride, TheMonthlyWeightsGiveBackTheShippedMonthlyFactors) {
  const auto tables = FreshTables();
  const PROJECTTables& t = *tables;
  struct Pair {
    const char* monthly;
    const char* weights;
    const char* annual;
    int fuel;
  };
  const Pair pairs[] = {{"tKGCO2_ELEC_M", "tCO2_ELEC_FRAC_M", "tKGCO2_2019", 10},
                        {"tKWH_PRIM_ELEC_M", "tPRIM_ELEC_FRAC_M", "tKWH_PRIM_2019", 10},
                        {"tKGCO2_ELEC_PV_M", "tCO2_ELEC_PV_FRAC_M", "tKGCO2_2019", 10},
                        {"tKWH_PRIM_ELEC_PV_M", "tPRIM_ELEC_PV_FRAC", "tKWH_PRIM_2019", 10}};
  for (const Pair& p : pairs) {
    SCOPED_TRACE(p.weights);
    const double annual = t.Value(p.annual, 1, p.fuel);
    for (int m = 1; m <= 12; ++m) {
      EXPECT_NEAR(annual * t.Value(p.weights, 1, m), t.Value(p.monthly, 1, m), 1e-3) << m;
    }
  }
}

TEST(FactorOverride, HoldsForTheNextBuildingOfTheRun) {
  auto tables = FreshTables();
  BuildingText withOverride;
  withOverride.body += Consultation("( 1, 10 )", "( 0.2, 0.15 )", "( 1.1, 1.5 )");
  Building actual(withOverride, tables.get(), "actual.inp");
  ASSERT_FALSE(actual.Stopped()) << actual.Log().Console();

  // A comparison building of the same run, without any override of its own: 1000 kWh of gas and
  // 100 kWh of grid electricity in January.
  BuildingText comparisonText;
  comparisonText.general += "   ACT-NOT = NOT\n";
  Building comparison(comparisonText, tables.get(), "comparison.inp");
  ASSERT_FALSE(comparison.Stopped()) << comparison.Log().Console();
  HVAC& hvac = comparison.Project().hvacs.front();
  hvac.kwh_fuel = {};
  hvac.kwh_fuel[0][0] = 1000;
  hvac.kwh_fuel[0][9] = 100;
  comparison.Set(hvac.position, "AREA", 100.0);
  comparison.Totals();
  const GENERAL& g = comparison.General();
  EXPECT_NEAR(g.KG_CO2_FUEL[0], 200, 1e-9);  // 1000 x 0.2
  const double january = Rounded3(0.15 * tables->Value("tCO2_ELEC_FRAC_M", 1, 1));
  EXPECT_NEAR(g.KG_CO2_FUEL[9], 100 * january, 1e-9);
  EXPECT_NEAR(g.KWH_PRIM_FUEL[0], 1100, 1e-9);  // 1000 x 1.1
  EXPECT_NEAR(g.KWH_PRIM_FUEL[9], 100 * Rounded3(1.5 * tables->Value("tPRIM_ELEC_FRAC_M", 1, 1)), 1e-9);

  // Loading the same input again repeats the same writes.
  Building again(withOverride, tables.get(), "again.inp");
  EXPECT_DOUBLE_EQ(tables->Value("tKGCO2_ELEC_M", 1, 1), january);
}

}  // namespace
