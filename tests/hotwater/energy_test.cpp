// The combined heat and power share of the demand, the generator efficiencies, and the split
// of the delivered energy by fuel with its CO2.
#include "hotwater_support.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace hotwater_testing;
using ::testing::Each;

namespace {

// One 100 m2 zone of 360 MJ a month without losses for each generator named; no store.
Building Demand360(const QuietLog& log, const std::string& objects, const std::vector<std::string>& generators,
                   const std::string& general = "", const std::string& compliance = "") {
  std::string zones = HeatingSystem("Radiators");
  for (const std::string& g : generators) zones += ZoneOf("Zone of " + g, 100, g);
  Building b = Load(log, Preamble(general, compliance) + objects + zones);
  for (const std::string& g : generators) {
    const int zone = b.At("Zone of " + g);
    SetZoneHotWater(b.Store(), zone, Months(360), Months(0));
    SetZoneHours(b.Store(), zone, false, Months(100), 8, 18);
    b.Activate(g);
  }
  return b;
}

std::string Chp(const std::string& lines) {
  return Object("CHP", "CCHP-GENERATOR", "   HEAT-SEER = 0.5\n   HEAT-POWER-RATIO = 1.5\n" + lines);
}

// What the combined heat and power set-up leaves: its position on the general object and
// twelve zeros in the list that the generators add to.
void SetUpChp(Building& b) {
  b.Store().ModKey(b.Project().generalPos, "CHP-POS", std::to_string(b.At("CHP")));
  WriteMonthly(b.Store(), b.At("CHP"), "KWH-DHW-M", Monthly{});
}

TEST(HotWaterChp, TakesItsShareAfterTheSunAndBooksItsFuelOnTheChpGenerator) {
  struct Case {
    const char* label;
    const char* chpLines;
    double chpFuel;  // kWh a month on the CHP generator for both generators
  };
  // Each generator: CHP heat 0.4 x 360 = 144 MJ at a heat efficiency of 0.5, 80 kWh of fuel;
  // with a space-heating share the efficiency is first reduced to 0.5 x 0.95 = 0.475.
  const Case cases[] = {
      {"hot water only", "   BUILD-CHP-DHEAT = 0.4\n", 2 * 80.0},
      {"also space heating", "   BUILD-CHP-DHEAT = 0.4\n   BUILD-CHP-SHEAT = 0.2\n", 2 * 144 / 0.475 / 3.6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    QuietLog log;
    Building b = Demand360(log, Chp(c.chpLines) + Generator("One", "   CHP = YES\n") + Generator("Two", "   CHP = YES\n"),
                           {"One", "Two"});
    SetUpChp(b);
    b.CalcAll();
    for (const char* g : {"One", "Two"}) {
      EXPECT_THAT(b.List(g, "Q-CHP-DHW"), AllAbout(144)) << g;
      EXPECT_THAT(b.List(g, "Q-DEM"), AllAbout(216)) << g;
      // The generator delivers what the CHP does not: (360 - 144) / 0.9 = 240 MJ.
      EXPECT_THAT(b.List(g, "Q-PRIM-M"), AllAbout(240)) << g;
    }
    EXPECT_THAT(b.List("CHP", "KWH-DHW-M"), AllAbout(c.chpFuel));
    EXPECT_THAT(b.Number("CHP", "KWH-DHW"), About(12 * c.chpFuel));
  }
}

// One generator with both solar water heating and a CHP share: the sun's heat comes first, up to
// the month's demand, and the CHP unit takes its share of what the sun leaves, the generator the
// rest. With 360 MJ of demand, a share of 0.4 and two solar systems (one of multiplier 2):
//   no sun: CHP 0.4 x 360 = 144, generator 216;
//   sun 40 + 2 x 30 = 100: CHP 0.4 x 260 = 104, generator 156 (CHP first would give it 144);
//   sun 300 + 2 x 100 = 500, above the demand: all 360 solar, nothing left for either.
// The CHP fuel is its heat over its heat efficiency 0.5, in kWh: 104 / 0.5 / 3.6 = 57.7778.
TEST(HotWaterChp, SolarHeatFirstThenTheChpShareOfWhatItLeaves) {
  QuietLog log;
  Building b = Demand360(log,
                         Chp("   BUILD-CHP-DHEAT = 0.4\n") + Generator("Both", "   CHP = YES\n") +
                             Object("Sun one", "SES", "   AREA = 2\n") +
                             Object("Sun two", "SES", "   AREA = 2\n   MULTIPLIER = 2\n"),
                         {"Both"});
  ASSERT_EQ(b.Generator().solarSystems.size(), 2u);
  SetUpChp(b);
  b.Calc();
  ASSERT_THAT(b.List("Both", "Q-DEM-TOT"), AllAbout(360));
  // In the whole calculation, on the collectors' own heat from the shipped weather:
  const Monthly ownOne = b.List("Sun one", "Q-SES-HW-M"), ownTwo = b.List("Sun two", "Q-SES-HW-M");
  for (size_t m = 0; m < 12; ++m) {
    const double sun = std::min(ownOne[m] + 2 * ownTwo[m], 360.0);
    EXPECT_THAT(b.List("Both", "Q-CHP-DHW")[m], About(0.4 * (360 - sun), 1e-5)) << m;
    EXPECT_THAT(b.List("Both", "Q-DEM")[m], About(0.6 * (360 - sun), 1e-5)) << m;
  }
  Monthly one{}, two{};
  one[5] = 40;
  two[5] = 30;
  one[6] = 300;
  two[6] = 100;
  WriteMonthly(b.Store(), b.At("Sun one"), "Q-SES-HW-M", one);
  WriteMonthly(b.Store(), b.At("Sun two"), "Q-SES-HW-M", two);
  WriteMonthly(b.Store(), b.At("CHP"), "KWH-DHW-M", Monthly{});
  b.Generator().fTOTAL_VALUES(Shipped().defaults, Shipped().tables, b.Store());

  const Monthly chp = b.List("Both", "Q-CHP-DHW");
  const Monthly rest = b.List("Both", "Q-DEM");
  const Monthly fuel = b.List("CHP", "KWH-DHW-M");
  EXPECT_THAT(chp[0], About(144));
  EXPECT_THAT(rest[0], About(216));
  EXPECT_THAT(chp[5], About(104));
  EXPECT_THAT(rest[5], About(156));
  EXPECT_THAT(fuel[5], About(104 / 0.5 / 3.6));
  EXPECT_EQ(chp[6], 0);
  EXPECT_EQ(rest[6], 0);
  EXPECT_EQ(fuel[6], 0);
  // Sun, CHP and generator share the demand between them in every month.
  for (size_t m = 0; m < 12; ++m) {
    const double sun = std::min(one[m] + 2 * two[m], 360.0);
    EXPECT_THAT(sun + chp[m] + rest[m], About(360)) << m;
  }
}

// A generator that no zone activates takes no share, also when it asks for one. (One that a zone
// activates in a building without a CHP generator stops at set-up, HotWaterSetUp.)
TEST(HotWaterChp, NoShareWithoutZones) {
  QuietLog log2;
  Building unused = Load(log2, Preamble() + Chp("   BUILD-CHP-DHEAT = 0.4\n") + Generator("Idle", "   CHP = YES\n"));
  SetUpChp(unused);
  unused.Calc();
  EXPECT_THAT(unused.List("CHP", "KWH-DHW-M"), Each(0.0));
  EXPECT_THAT(unused.List("Idle", "KWH-DHW-M"), Each(0.0));
  EXPECT_EQ(unused.Number("Idle", "KWH-DHW"), 0);
}

// Hot water from the space-heating system (efficiency 0.85) with two secondary sources:
// electric heaters (1.0) carrying 0.2 of the load and LPG air heaters (0.8) carrying 0.3.
std::string CentralHeatingGenerator() {
  return "\"Heater\" = DHW-GENERATOR\n   HEAT-GEN-TYPE = Using Central Heating boiler\n   HEAT-SOURCE = LTHW boiler\n"
         "   FUEL-TYPE = Natural Gas\n   HVAC-SYSTEM-EFF = 0.85\n"
         "   BH-HEAT-SOURCE = ( \"Direct or storage electric heater\", \"Air heater\" )\n"
         "   BH-FUEL-TYPE = ( \"Grid Supplied Electricity\", \"LPG\" )\n   BH-HVAC-SYSTEM-EFF = ( 1, 0.8 )\n"
         "   BH-LOAD = ( 0.2, 0.3 )\n   ..\n";
}

TEST(HotWaterFuel, ThreeSourcesOfTheHeatingSystemShareTheEnergyByTheirLoadsAndEfficiencies) {
  QuietLog log;
  Building b = Demand360(log, CentralHeatingGenerator(), {"Heater"}, "   ELEC-POWER-FACTOR = 0.90 to 0.95\n",
                         "   BR-TYPE = Wales\n");
  b.Calc();
  // Set-up: 1 / (0.2 / 1 + 0.3 / 0.8 + 0.5 / 0.85) = 0.859671; reduced by 0.95 for water
  // heated by the space-heating plant, source by source.
  EXPECT_EQ(b.Text("Heater", "BH-LOAD"), "{ 0.2, 0.3, 0.5 }");
  EXPECT_THAT(b.Number("Heater", "HVAC-SYSTEM-EFF"), About(0.859671));
  EXPECT_THAT(b.Number("Heater", "HEAT-GEN-EFF"), About(0.816687));
  EXPECT_EQ(b.Text("Heater", "BH-HEAT-GEN-EFF"), "{ 0.95, 0.76, 0.8075 }");
  // Delivered: 360 / 0.816687 / 3.6 = 122.446 kWh a month.
  const Monthly kwh = b.List("Heater", "KWH-DHW-M");
  EXPECT_THAT(kwh, AllAbout(360 / 0.816687 / 3.6));

  // Shares 0.816687 x load / efficiency: electricity 0.171934, LPG 0.322376, gas 0.505689.
  const DHW_GENERATOR& g = b.Generator();
  const double shares[] = {0.505689, 0.322376, 0.171934};
  const size_t columns[] = {0, 1, 9};  // fuel codes 1, 2 and 10
  for (size_t m = 0; m < 12; ++m) {
    double month = 0.0;
    for (double v : g.kwh_fuel[m]) month += v;
    EXPECT_THAT(month, About(kwh[m], 2e-5));
    for (int f = 0; f < 3; ++f) EXPECT_THAT(g.kwh_fuel[m][columns[f]], About(shares[f] * kwh[m], 5e-6));
  }
  for (size_t f = 0; f < 13; ++f) {
    double year = 0.0;
    for (size_t m = 0; m < 12; ++m) year += g.kwh_fuel[m][f];
    EXPECT_DOUBLE_EQ(g.kwh_fuel[kYearRow][f], year);
  }
  // CO2: gas and LPG at their annual factors, electricity month by month less the power-factor
  // correction of 0.01.
  const PROJECTTables& t = Shipped().tables;
  double electricity = 0.0;
  for (int m = 1; m <= 12; ++m) {
    electricity += g.kwh_fuel[static_cast<size_t>(m - 1)][9] * t.Value("tKGCO2_ELEC_M", 1, m) * 0.99;
  }
  EXPECT_DOUBLE_EQ(g.co2_fuel[1][9], electricity);
  EXPECT_DOUBLE_EQ(g.co2_fuel[1][0], g.kwh_fuel[kYearRow][0] * 0.21);
  EXPECT_DOUBLE_EQ(g.co2_fuel[1][1], g.kwh_fuel[kYearRow][1] * 0.241);
  EXPECT_THAT(b.Number("Heater", "KG-CO2-DHW"), About(g.co2_fuel[1][0] + g.co2_fuel[1][1] + electricity));
  for (size_t r : {0u, 2u, 3u}) EXPECT_THAT(g.co2_fuel[r], Each(0.0));
  EXPECT_EQ(g.kwh_heat_fuel, FuelTable{});
  EXPECT_EQ(g.mj_fuel, FuelTable{});
  EXPECT_EQ(b.Number("Heater", "KWH-HEATPUMP-HEAT"), 0);
  // The services guide covers such water heating with the heating system.
  EXPECT_EQ(b.Number("Heater", "HVACGUIDE-DHW"), -1111);
}

TEST(HotWaterFuel, AHeatPumpWithAGasBoilerSplitsByItsHarmonicEfficiency) {
  QuietLog log;
  Building b = Demand360(log,
                         "\"Heater\" = DHW-GENERATOR\n   HEAT-GEN-TYPE = Heat pump\n   FUEL-TYPE = Grid Supplied Electricity\n"
                         "   DHW-GEN-SEFF = 2.4\n   BH-HEAT-GEN-TYPE = ( \"Dedicated hot water boiler\" )\n"
                         "   BH-FUEL-TYPE = ( \"Natural Gas\" )\n   BH-DHW-GEN-SEFF = ( 0.8 )\n   BH-LOAD = ( 0.5 )\n"
                         "   ..\n",
                         {"Heater"});
  b.Calc();
  // 1 / (0.5 / 0.8 + 0.5 / 2.4) = 1.2: the boiler delivers 1.2 x 0.5 / 0.8 = 0.75 of the energy,
  // the heat pump 0.25, all of it heat-pump heat.
  EXPECT_THAT(b.Number("Heater", "HEAT-GEN-EFF"), About(1.2));
  const DHW_GENERATOR& g = b.Generator();
  const double year = b.Number("Heater", "KWH-DHW");
  EXPECT_THAT(year, About(12 * 360 / 1.2 / 3.6));
  EXPECT_THAT(g.kwh_fuel[kYearRow][0], About(0.75 * year));
  EXPECT_THAT(g.kwh_fuel[kYearRow][9], About(0.25 * year));
  EXPECT_THAT(b.Number("Heater", "KWH-HEATPUMP-HEAT"), About(0.25 * year));
}

TEST(HotWaterFuel, AnOlderComparisonBuildingBooksAllOnTheGeneratorsOwnFuelAndKeepsItsEfficiency) {
  QuietLog log;
  Building b = Demand360(log,
                         "\"Heater\" = DHW-GENERATOR\n   HEAT-GEN-TYPE = Heat pump\n"
                         "   FUEL-TYPE = Grid Supplied Electricity\n   DHW-GEN-SEFF = 2\n   HEAT-GEN-EFF = 2.5\n"
                         "   BH-LOAD = ( 0.5, 0.5 )\n   BH-HEAT-GEN-EFF = ( 1, 1 )\n   ..\n",
                         {"Heater"}, "   ACT-NOT = NOT\n   NOT-CASE = 8\n");
  b.Calc();
  // Not the actual building: the efficiency the input gives stands, and the lists are not read.
  EXPECT_EQ(b.Number("Heater", "HEAT-GEN-EFF"), 2.5);
  const double year = b.Number("Heater", "KWH-DHW");
  EXPECT_THAT(year, About(12 * 360 / 2.5 / 3.6));
  EXPECT_THAT(b.Generator().kwh_fuel[kYearRow][9], About(year));
  EXPECT_THAT(b.Number("Heater", "KWH-HEATPUMP-HEAT"), About(year));
  // A comparison building shows no guide value.
  EXPECT_EQ(b.Number("Heater", "HVACGUIDE-DHW"), 0);
}

TEST(HotWaterFuel, JerseyTakesTheAnnualElectricityFactor) {
  QuietLog log;
  Building b = Demand360(log,
                         "\"Heater\" = DHW-GENERATOR\n   HEAT-GEN-TYPE = Instantaneous hot water only\n"
                         "   FUEL-TYPE = Grid Supplied Electricity\n   DHW-GEN-SEFF = 1\n   ..\n",
                         {"Heater"}, "   ELEC-POWER-FACTOR = Above 0.95\n", "   BR-TYPE = Jersey\n");
  b.Calc();
  // 12 x 360 / 3.6 = 1200 kWh at Jersey's annual electricity factor, less the 0.025
  // power-factor correction; no monthly factor is read.
  const PROJECTTables& t = Shipped().tables;
  EXPECT_THAT(b.Number("Heater", "KG-CO2-DHW"), About(1200 * t.Value("tKGCO2_JER", 1, 10) * 0.975));
  EXPECT_NE(t.Value("tKGCO2_JER", 1, 10), t.Value("tKGCO2_2019", 1, 10));
  // The guide value of a Jersey compliance run comes from the Jersey guide tables.
  EXPECT_EQ(b.Number("Heater", "HVACGUIDE-DHW"), Shipped().hvgTables.Value("tJER_COMPGUIDE_DHW_4_10", 1, 1));
}

}  // namespace
