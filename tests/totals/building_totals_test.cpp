// The building totals against the system figures they are made of: a store whose systems and
// generators carry hand-set results, totalled by the building steps alone. The end uses sum to
// the fuels, each fuel's CO2 is its energy at its factor (grid electricity month by month outside
// Jersey), and the capped path credits no month more than the building uses, combined heat and
// power first, then wind, then photovoltaics.
#include "totals_support.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using totals_testing::Building;
using totals_testing::BuildingText;
using totals_testing::Months;
using totals_testing::Same;
using totals_testing::Sum;

namespace {

constexpr size_t kGas = 0;           // column of fuel code 1
constexpr size_t kElectricity = 9;   // column of fuel code 10
constexpr double kMjPerKwh = 3.6;

// The system's monthly figures: gas heating that falls through the year, electric cooling in the
// summer only, and pumps, lighting and equipment on electricity.
struct SystemFigures {
  Months heat{900, 800, 600, 400, 200, 50, 0, 0, 100, 300, 600, 850};
  Months cool{0, 0, 0, 10, 40, 90, 140, 120, 60, 5, 0, 0};
  Months aux = Same(30);
  Months light = Same(250);
  Months equip = Same(400);
};

// Writes the figures on the system as its calculation would leave them, keywords and per-fuel
// block alike; its CO2 keywords are what the building adds up, so they are set to distinct values.
void SetSystem(Building& b, const SystemFigures& f, double multiplier) {
  HVAC& hvac = b.Project().hvacs.front();
  const int s = hvac.position;
  b.Set(s, "MULTIPLIER", multiplier);
  b.Set(s, "AREA", 100.0);
  b.Set(s, "KWH-HEAT-M", f.heat);
  b.Set(s, "KWH-COOL-M", f.cool);
  b.Set(s, "KWH-AUX-M", f.aux);
  b.Set(s, "KWH-LI-M", f.light);
  b.Set(s, "KWH-EQUP-M", f.equip);
  b.Set(s, "KG-CO2-HEAT", 1000.0);
  b.Set(s, "KG-CO2-COOL", 20.0);
  b.Set(s, "KG-CO2-AUX", 50.0);
  b.Set(s, "KG-CO2-LI", 400.0);
  hvac.kwh_fuel = {};
  hvac.kwh_heat_fuel = {};
  for (size_t k = 0; k < 12; ++k) {
    hvac.kwh_fuel[k][kGas] = f.heat[k];
    hvac.kwh_fuel[k][kElectricity] = f.cool[k] + f.aux[k] + f.light[k];
    hvac.kwh_heat_fuel[k][kGas] = f.heat[k];
  }
  hvac.kwh_fuel[kYearRow][kGas] = Sum(f.heat);
  hvac.kwh_heat_fuel[kYearRow][kGas] = Sum(f.heat);
}

TEST(BuildingTotals, EndUsesSumToTheFuelsAndEachFuelsCo2IsItsEnergyAtItsFactor) {
  for (const char* brType : {"England", "Jersey"}) {
    SCOPED_TRACE(brType);
    BuildingText text;
    text.compliance = std::string("   BR-TYPE = ") + brType + "\n";
    Building b(text);
    ASSERT_FALSE(b.Stopped()) << b.Log().Console();
    const SystemFigures f;
    SetSystem(b, f, 2.0);
    b.Totals();
    const int g = b.G();
    const GENERAL& general = b.General();

    // Two identical systems: twice the system's figures (the system's cooling fuel is electricity).
    EXPECT_CLOSE(b.Number(g, "AREA"), 200);
    EXPECT_CLOSE(b.Number(g, "KWH-HEAT"), 2 * Sum(f.heat));
    EXPECT_CLOSE(b.Number(g, "KWH-EQUP"), 2 * Sum(f.equip));
    EXPECT_CLOSE(b.Number(g, "KG-CO2-HEAT"), 2000);
    double endUses = 0.0;
    for (const char* use : {"KWH-HEAT", "KWH-COOL", "KWH-AUX", "KWH-LI", "KWH-DHW"}) endUses += b.Number(g, use);
    double fuels = 0.0;
    for (double kwh : general.KWH_FUEL) fuels += kwh;
    EXPECT_CLOSE(endUses, fuels);
    EXPECT_CLOSE(b.Number(g, "KWH-TOTAL"), fuels);  // no combined heat and power
    EXPECT_CLOSE(b.Number(g, "KWH-DEL"), fuels);
    EXPECT_CLOSE(b.Number(g, "Q-TOTAL"), kMjPerKwh * fuels);
    // Equipment is reported apart: it is in no fuel.
    EXPECT_CLOSE(general.KWH_FUEL[kElectricity], 2 * (Sum(f.cool) + Sum(f.aux) + Sum(f.light)));
    const std::vector<double> heatByFuel = b.List(g, "KWH-HEAT-FUEL");
    ASSERT_EQ(heatByFuel.size(), 13u);
    EXPECT_CLOSE(heatByFuel[kGas], 2 * Sum(f.heat));

    // CO2 of each fuel from its own energy and factor; electricity outside Jersey month by month.
    const bool jersey = std::string(brType) == "Jersey";
    const PROJECTTables& t = b.Tables();
    const char* annual = jersey ? "tKGCO2_JER" : "tKGCO2_2019";
    EXPECT_CLOSE(general.KG_CO2_FUEL[kGas], 2 * Sum(f.heat) * t.Value(annual, 1, 1));
    double electricityCo2 = 0.0;
    for (size_t k = 0; k < 12; ++k) {
      const double factor = jersey ? t.Value("tKGCO2_JER", 1, 10) : t.Value("tKGCO2_ELEC_M", 1, static_cast<int>(k) + 1);
      electricityCo2 += 2 * (f.cool[k] + f.aux[k] + f.light[k]) * factor;
    }
    EXPECT_NEAR(general.KG_CO2_FUEL[kElectricity], electricityCo2, 1e-9 * electricityCo2);
    if (!jersey) {
      // The monthly factors differ from the annual one: a winter-heavy load shows which was used.
      EXPECT_GT(std::abs(electricityCo2 - general.KWH_FUEL[kElectricity] * t.Value("tKGCO2_2019", 1, 10)), 1.0);
    }
    double co2 = 0.0;
    for (double kg : general.KG_CO2_FUEL) co2 += kg;
    EXPECT_CLOSE(b.Number(g, "KG-CO2-EXCL-RENEWABLES"), co2);
    EXPECT_CLOSE(b.Number(g, "KG-CO2"), co2);  // nothing displaced
  }
}

TEST(BuildingTotals, TheTotalsOfASecondCalculationAreTheSame) {
  Building b{BuildingText{}};
  SetSystem(b, SystemFigures{}, 1.0);
  b.Totals();
  std::vector<std::string> first;
  b.Store().Object(b.G()).ForEachByName(
      [&](const std::string& name, const KeywordValue& value) { first.push_back(name + " = " + value.Text()); });
  const totals::ByFuel co2 = b.General().KG_CO2_FUEL;
  b.Totals();
  std::vector<std::string> second;
  b.Store().Object(b.G()).ForEachByName(
      [&](const std::string& name, const KeywordValue& value) { second.push_back(name + " = " + value.Text()); });
  EXPECT_EQ(second, first);
  EXPECT_EQ(b.General().KG_CO2_FUEL, co2);
}

// ---- The capped path: each month one case ----

struct CappedMonth {
  const char* label;
  double use;  // grid electricity + equipment, kWh
  double chp, wind, pv;  // generation
  double creditedChpAndWind, creditedPv;
};

// One month per case, so that one store holds the whole table.
const CappedMonth kCapped[12] = {
    {"use 100: CHP 60, wind 30, PV 50 credit 60, 30 and 10", 100, 60, 30, 50, 90, 10},
    {"CHP equal to the use: nothing for wind or PV", 100, 100, 30, 50, 100, 0},
    {"CHP above the use is cut to it", 100, 150, 0, 0, 100, 0},
    {"wind equal to what CHP leaves: nothing for PV", 100, 0, 100, 50, 100, 0},
    {"wind 99.5: PV at most 0.5", 100, 0, 99.5, 50, 99.5, 0.5},
    {"no use: nothing credited", 0, 60, 30, 50, 0, 0},
    {"negative use: nothing credited", -20, 60, 30, 50, 0, 0},
    {"everything below the use is credited in full", 100, 20, 30, 40, 50, 40},
    {"PV alone above the use", 80, 0, 0, 120, 0, 80},
    {"PV exactly what is left", 100, 40, 20, 40, 60, 40},
    {"no generation", 100, 0, 0, 0, 0, 0},
    {"wind above the use after CHP", 100, 30, 200, 10, 100, 0},
};

TEST(CappedDisplacedEnergy, EachMonthCreditsAtMostTheUseInTheOrderChpWindPhotovoltaics) {
  BuildingText text;
  text.compliance = "   BR-TYPE = Scotland\n";
  // A Scottish actual building writes its district-heating factors into the tables it is loaded with.
  const auto tables = totals_testing::FreshTables();
  // Two wind turbines of multiplier 1 and 2 and a PV array of multiplier 2: generation counts
  // with the multipliers of wind and PV (the generator of combined heat and power has none).
  text.body += totals_testing::Object("CHP", "CCHP-GENERATOR", "   FUEL-TYPE = Natural Gas\n   HEAT-POWER-RATIO = 2\n") +
               totals_testing::Object("Turbine", "WIND-GENERATOR", "   AREA = 10\n   POWER = 5\n   HUB-HEIGHT = 12\n") +
               totals_testing::Object("Turbines", "WIND-GENERATOR", "   AREA = 10\n   POWER = 5\n   HUB-HEIGHT = 12\n") +
               totals_testing::Object("Array", "PVS", "   KW-PEAK = 3\n   AREA = 16\n");
  Building b(text, tables.get());
  ASSERT_FALSE(b.Stopped()) << b.Log().Console();
  Months use, chp, windOne, windTwo, pv;
  for (size_t k = 0; k < 12; ++k) {
    use[k] = kCapped[k].use;
    chp[k] = kCapped[k].chp;
    windOne[k] = kCapped[k].wind / 3;  // 1/3 from the single turbine, 2/3 from the pair
    windTwo[k] = kCapped[k].wind / 3;
    pv[k] = kCapped[k].pv / 2;
  }
  // Half the use is grid electricity, half equipment.
  GENERAL& general = b.General();
  general.KWH_FUEL_M = {};
  for (size_t k = 0; k < 12; ++k) general.KWH_FUEL_M[k][kElectricity] = use[k] / 2;
  Months equipment;
  for (size_t k = 0; k < 12; ++k) equipment[k] = use[k] / 2;
  const int g = b.G();
  b.Set(g, "KWH-EQUP-M", equipment);
  b.Set(g, "KWH-PRIM", 50000.0);
  b.Set(g, "KWH-DEL", 40000.0);
  b.Set(b.Find("CHP"), "KWH-DISP-M", chp);
  b.Set(b.Find("Turbine"), "KWH-DISP-M", windOne);
  b.Set(b.Find("Turbine"), "MULTIPLIER", 1.0);
  b.Set(b.Find("Turbines"), "KWH-DISP-M", windTwo);
  b.Set(b.Find("Turbines"), "MULTIPLIER", 2.0);
  b.Set(b.Find("Array"), "KWH-DISP-M", pv);
  b.Set(b.Find("Array"), "MULTIPLIER", 2.0);
  b.Set(g, "KWH-PRIM-JER", 7.0);
  b.Set(g, "KWH-JER", 8.0);

  general.fDISP_ENERGY_RENEWABLES(b.Defaults(), b.Tables(), b.Store());

  const PROJECTTables& t = b.Tables();
  const Months credited = b.Monthly(g, "KWH-DISP-M");
  const Months co2 = b.Monthly(g, "KG-CO2-DISP-M");
  double primary = 0.0;
  for (size_t k = 0; k < 12; ++k) {
    const CappedMonth& c = kCapped[k];
    SCOPED_TRACE(c.label);
    const int m = static_cast<int>(k) + 1;
    EXPECT_CLOSE(credited[k], c.creditedChpAndWind + c.creditedPv);
    EXPECT_LE(credited[k], std::max(c.use, 0.0) + 1e-9);
    // The PV share shows in the CO2, which values PV at its own monthly factors.
    EXPECT_CLOSE(co2[k], c.creditedChpAndWind * t.Value("tKGCO2_ELEC_M", 1, m) +
                             c.creditedPv * t.Value("tKGCO2_ELEC_PV_M", 1, m));
    primary += c.creditedChpAndWind * t.Value("tKWH_PRIM_ELEC_M", 1, m) + c.creditedPv * t.Value("tKWH_PRIM_ELEC_PV_M", 1, m);
  }
  // The annual figures are the sums of the months (as written, each to six digits).
  EXPECT_NEAR(b.Number(g, "KWH-DISP"), Sum(credited), 1e-5 * Sum(credited));
  EXPECT_NEAR(b.Number(g, "KG-CO2-DISP"), Sum(co2), 1e-5 * Sum(co2));
  EXPECT_CLOSE(b.Number(g, "Q-DISP"), kMjPerKwh * b.Number(g, "KWH-DISP"));
  EXPECT_NEAR(b.Number(g, "KWH-PRIM-DISP"), primary, 1e-5 * primary);
  EXPECT_CLOSE(b.Number(g, "KWH-PRIM"), 50000 - primary);
  EXPECT_CLOSE(b.Number(g, "KWH-DEL"), 40000 - b.Number(g, "KWH-DISP"));
  // Jersey's figures are not this path's.
  EXPECT_EQ(b.Number(g, "KWH-PRIM-JER"), 7);
  EXPECT_EQ(b.Number(g, "KWH-JER"), 8);
}

TEST(CappedDisplacedEnergy, ScottishAssessmentsTakeTheCappedPathAndOthersTheFullOne) {
  struct Case {
    const char* label;
    std::string general;
    std::string compliance;
    bool capped;
  };
  const Case cases[] = {
      {"Scottish compliance", "", "   BR-TYPE = Scotland\n", true},
      {"English compliance", "", "   BR-TYPE = England\n", false},
      {"Jersey", "", "   BR-TYPE = Jersey\n", false},
      {"Section 63 plan", "", "   S63-TYPE = Scotland Section 63 Action Plan\n", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    BuildingText text;
    text.general += c.general;
    text.compliance = c.compliance;
    text.body += totals_testing::Object("Array", "PVS", "   KW-PEAK = 3\n   AREA = 16\n");
    const auto tables = totals_testing::FreshTables();
    Building b(text, tables.get());
    ASSERT_FALSE(b.Stopped()) << b.Log().Console();
    SystemFigures f;
    f.light = Same(10);  // the building's electricity: 40 kWh a month with cooling in summer
    f.equip = Same(0);
    f.cool = Same(0);
    SetSystem(b, f, 1.0);
    b.Set(b.Find("Array"), "KWH-DISP-M", Same(100));  // more than the building uses
    b.Set(b.Find("Array"), "KWH-DISP", 1200.0);
    b.Set(b.Find("Array"), "MULTIPLIER", 1.0);
    b.Totals();
    EXPECT_CLOSE(b.Number(b.G(), "KWH-DISP"), c.capped ? 12 * 40 : 1200);
  }
}

}  // namespace
