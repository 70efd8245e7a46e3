// The whole chain of a hot-water generator on small buildings whose figures are worked out by
// hand, a generator that no zone names, a calculation repeated on the same store, and the
// shipped examples.
#include "hotwater_support.h"

#include <map>
#include <string>
#include <vector>

using namespace hotwater_testing;
using ::testing::Each;
using ::testing::ElementsAre;

namespace {

// Two zones on one gas water heater with a store and a secondary circulation loop with a time
// switch. Zone A (150 m2 x 2, radiators) runs 08-18 on 200 h a month, 800 h in February; zone B
// (100 m2, fan coils) runs 14-22 on 80 h; zone C names no generator.
std::string TwoZoneBuilding() {
  return Preamble("", "   BR-TYPE = England\n") +
         Generator("Water heater",
                   "   STORE-SYSTEM = YES\n   STORE-INSULAT-TYPE = Factory insulated\n"
                   "   SEC-CIRCULATION = YES\n   SEC-CIRC-TS = YES\n") +
         Generator("Spare heater", "   STORE-SYSTEM = YES\n   SEC-CIRCULATION = YES\n") +
         HeatingSystem("Radiators") + ZoneOf("A", 150, "Water heater", "   MULTIPLIER = 2\n") +
         ZoneOf("C", 30, "") + CoolingSystem("Fan coils") + ZoneOf("B", 100, "Water heater");
}

Building TwoZones(const QuietLog& log) {
  Building b = Load(log, TwoZoneBuilding());
  BOC& s = b.Store();
  SetZoneHotWater(s, b.At("A"), Months(100), Months(10));
  SetZoneHotWater(s, b.At("B"), Months(100), Months(5));
  Monthly hoursA = Months(200);
  hoursA[1] = 800;
  SetZoneHours(s, b.At("A"), false, hoursA, 8, 18);
  SetZoneHours(s, b.At("B"), true, Months(80), 14, 22);
  // The heating hours of the cooled zone are not its system's: they must not count.
  SetZoneHours(s, b.At("B"), false, Months(700), 0, 23);
  b.Activate("Water heater");
  return b;
}

TEST(HotWaterChain, TwoZonesWithStoreAndCirculationGiveTheHandWorkedEnergy) {
  QuietLog log;
  Building b = TwoZones(log);
  b.Calc(0);
  const std::string g = "Water heater";

  // Demand 100 x 2 + 100 = 300 MJ and loss 10 x 2 + 5 = 25 MJ a month over 300 + 100 m2.
  EXPECT_THAT(b.List(g, "Q-DEM-TOT"), AllAbout(300));
  EXPECT_THAT(b.List(g, "DIST-LOSS"), AllAbout(25));
  EXPECT_THAT(b.Number(g, "AREA-SERVED"), About(400));
  // Hours: A fills the eleven slots 08..18 with 200 / 10 = 20 h each, B the slots 14..22 with
  // 80 / 8 = 10 h; the loop runs once for both, so a slot takes the larger value:
  // 11 x 20 + 4 x 10 = 260 h. In February A's slots hold 80 h each, 920 h in all, capped at
  // 28 x 24 = 672 h.
  Monthly hours = Months(260);
  hours[1] = 672;
  EXPECT_EQ(b.List(g, "HOURS"), hours);

  // Store: the largest mean daily demand is February's 300 / 28 = 10.7143 MJ, so the default
  // store holds 4.78469 x 10.7143 = 51.2645 litres. Its monthly loss, factory insulated:
  // (0.3 x 400)^(1/3) x 0.0151852 x 30.4167 x 51.2645^(2/3) x 3.6
  // = 4.93242 x 0.0151852 x 30.4167 x 13.8000 x 3.6 = 113.181 MJ.
  EXPECT_THAT(b.Number(g, "STORE-VOL-DEFAULT"), About(51.2645));
  EXPECT_THAT(b.Number(g, "STORE-VOL"), About(51.2645));
  EXPECT_THAT(b.Number(g, "STORE-LOSS"), About(113.181));
  EXPECT_THAT(b.Number(g, "STORE-LOSS-DEFAULT"), About(113.181));
  EXPECT_THAT(b.Number(g, "STORE-LOSS-DAY"), About(0.0151852));

  // Loop: 2 x sqrt(400) = 40 m at 10 W/m: 260 h x 40 x 10 x 0.0036 = 374.4 MJ (February
  // 967.68 MJ); pump (0.2 x 40 + 25) / 1000 = 0.033 kW, 8.58 kWh (February 22.176 kWh).
  EXPECT_THAT(b.Number(g, "SEC-LOOP-LENGTH"), About(40));
  EXPECT_THAT(b.Number(g, "SEC-CIRC-LOSS/M"), About(10));
  EXPECT_THAT(b.List(g, "SEC-CIRC-LOSS")[0], About(374.4));
  EXPECT_THAT(b.List(g, "SEC-CIRC-LOSS")[1], About(967.68));
  EXPECT_THAT(b.Number(g, "SEC-PUMP-POWER"), About(0.033));
  EXPECT_THAT(b.List(g, "SEC-PUMP-ENERGY")[0], About(8.58));
  EXPECT_THAT(b.List(g, "SEC-PUMP-ENERGY")[1], About(22.176));

  // Distribution efficiency 300 / (300 + 25 + 113.181 + 374.4) = 0.369194 in January; the
  // generator delivers the demand with every loss at 0.9: 812.581 / 0.9 = 902.868 MJ =
  // 250.797 kWh; February (300 + 25 + 113.181 + 967.68) / 0.9 / 3.6 = 433.908 kWh.
  EXPECT_THAT(b.List(g, "DIST-EFF")[0], About(0.369194));
  EXPECT_THAT(b.Number(g, "HEAT-GEN-EFF"), About(0.9));
  const Monthly kwh = b.List(g, "KWH-DHW-M");
  EXPECT_THAT(kwh[0], About(250.797, 1e-5));
  EXPECT_THAT(kwh[1], About(433.908, 1e-5));
  const double year = 11 * 250.797 + 433.908;
  EXPECT_THAT(b.Number(g, "KWH-DHW"), About(year, 1e-5));

  // All of it is natural gas, at 0.21 kg CO2 per kWh.
  const DHW_GENERATOR& record = b.Generator(0);
  EXPECT_THAT(record.kwh_fuel[kYearRow][0], About(year, 1e-5));
  for (int m = 0; m < 12; ++m) EXPECT_DOUBLE_EQ(record.kwh_fuel[static_cast<size_t>(m)][0], kwh[static_cast<size_t>(m)]);
  EXPECT_THAT(record.co2_fuel[1][0], About(0.21 * year, 1e-5));
  EXPECT_THAT(b.Number(g, "KG-CO2-DHW"), About(0.21 * year, 1e-5));
  // The guide value of a stand-alone gas water heater in an English compliance run.
  EXPECT_EQ(b.Number(g, "HVACGUIDE-DHW"), Shipped().hvgTables.Value("tCOMPGUIDE_DHW_3_1", 1, 1));
}

TEST(HotWaterChain, AGeneratorThatNoZoneNamesRunsItsChainToZeros) {
  QuietLog log;
  Building b = TwoZones(log);
  const size_t logged = LogText().size();
  b.Calc(1);
  const std::string g = "Spare heater";
  for (const char* list : {"Q-DEM-TOT", "DIST-LOSS", "Q-DEM", "SEC-CIRC-LOSS", "Q-PRIM-M", "KWH-DHW-M",
                           "WWHRS-PUMP-ENERGY", "Q-SES-DHW"}) {
    EXPECT_THAT(b.List(g, list), Each(0.0)) << list;
  }
  // No time switch: the loop runs every hour of the month.
  EXPECT_THAT(b.List(g, "HOURS"), ElementsAre(744, 672, 744, 720, 744, 720, 744, 744, 720, 744, 720, 744));
  EXPECT_EQ(b.Number(g, "AREA-SERVED"), 0);
  EXPECT_EQ(b.Number(g, "KWH-DHW"), 0);
  EXPECT_EQ(b.Number(g, "STORE-VOL"), 0);
  EXPECT_EQ(b.Number(g, "STORE-LOSS"), 0);
  EXPECT_EQ(b.Number(g, "KG-CO2-DHW"), 0);
  EXPECT_EQ(b.Generator(1).kwh_fuel[kYearRow][0], 0);
  // Nothing to warn about.
  EXPECT_EQ(LogText().substr(logged), "");
  EXPECT_TRUE(b.Store().Diagnostics().errors.empty());
}

// Every keyword of the objects, as text.
std::map<std::string, std::string> Keywords(const BOC& store, int at) {
  std::map<std::string, std::string> texts;
  store.Object(at).ForEachByName([&](const std::string& k, const KeywordValue& v) { texts[k] = v.Text(); });
  return texts;
}

TEST(HotWaterChain, CalculatingTheSameStoreAgainGivesTheSameResults) {
  QuietLog log;
  Building b = Load(log, Preamble() +
                             Object("Recovered", "SHOWER",
                                    "   WWHRS-FITTED = YES\n   HEAT-REC-SEFF = 0.5\n   PUMP-USED = YES\n"
                                    "   PUMP-POWER = 20\n") +
                             Generator("Water heater",
                                       "   STORE-SYSTEM = YES\n   STORE-VOL = 100\n   SEC-CIRCULATION = YES\n"
                                       "   SHOWERS-SERVED-REF = ( \"Recovered\" )\n   SHOWERS-SERVED-NUM = ( 4 )\n") +
                             Object("Solar", "SES",
                                    "   AREA = 4\n   SES-PRE-HEAT-TYPE = Combined cylinder\n   SES-STORE-VOL = 0\n") +
                             HeatingSystem("Radiators") + ZoneOf("A", 200, "Water heater"));
  SetZoneHotWater(b.Store(), b.At("A"), Months(150), Months(7), 0.6);
  SetZoneHours(b.Store(), b.At("A"), false, Months(220), 8, 18);
  b.Activate("Water heater");

  b.Calc();
  const auto generator = Keywords(b.Store(), b.At("Water heater"));
  const auto solar = Keywords(b.Store(), b.At("Solar"));
  const auto block = static_cast<const EnergyByFuelBlock&>(b.Generator());
  // The solar store of 50 x 4 = 200 litres sits in the generator's store, which grows to
  // 200 / 0.5 = 400 litres, once.
  EXPECT_EQ(b.Number("Water heater", "STORE-VOL-SES"), 200);
  EXPECT_EQ(b.Number("Water heater", "STORE-VOL"), 400);
  EXPECT_EQ(b.Number("Solar", "SES-STORE-VOL"), 200);

  b.Calc();
  EXPECT_EQ(Keywords(b.Store(), b.At("Water heater")), generator);
  EXPECT_EQ(Keywords(b.Store(), b.At("Solar")), solar);
  EXPECT_EQ(b.Generator().kwh_fuel, block.kwh_fuel);
  EXPECT_EQ(b.Generator().co2_fuel, block.co2_fuel);
  EXPECT_GT(b.Number("Water heater", "KWH-DHW"), 0);
}

// What the zone steps give the generators of a shipped example: each zone's monthly hot-water
// use "DHW" (litres per m2, from its activity) heated from the cold feed to the supply
// temperature, with no distribution loss.
void StandInZoneHotWater(Building& b) {
  BOC& s = b.Store();
  const double rise = Shipped().tables.Value("tDHW_TEMP", 1, 1) - Shipped().tables.Value("tDHW_TEMP", 1, 2);
  for (int i = 0; i < s.ObjectCount(); ++i) {
    if (s.Object(i).ClassName() != "ZONE") continue;
    const Monthly use = ReadMonthly(s, i, "DHW");
    Monthly demand{};
    for (size_t m = 0; m < 12; ++m) demand[m] = use[m] * s.Vnum(i, "AREA") * 0.00418 * rise;
    SetZoneHotWater(s, i, demand, Monthly{}, s.Vnum(i, "HW-SHOWER-FRACTION"));
    const int generator = s.Vrefid(i, "DHW-GENERATOR");
    if (s.Vref(i, "DHW-GENERATOR") != "" && s.Object(generator).ClassName() == "DHW-GENERATOR") {
      s.ModKey(generator, "ACTIVATED", "YES");
    }
  }
}

// What a shipped example's generator is fitted with.
struct ExampleGenerator {
  const char* name;
  bool recoversShowerHeat;  // serves showers with waste-water heat recovery
  bool solar;               // has a solar water-heating system
  bool chp;                 // takes a share of its heat from the CHP unit
};

// The demand that the zones naming the generator hand it: what it would have to heat without
// showers adjusted by type and without waste-water heat recovery.
Monthly GatheredDemand(const BOC& s, int generator) {
  Monthly demand{};
  for (int i = 0; i < s.ObjectCount(); ++i) {
    if (s.Object(i).ClassName() != "ZONE" || s.Vref(i, "DHW-GENERATOR") == "" ||
        s.Vrefid(i, "DHW-GENERATOR") != generator) {
      continue;
    }
    const Monthly zone = ReadMonthly(s, i, "Q-DHW");
    for (size_t m = 0; m < 12; ++m) demand[m] += zone[m] * s.Vnum(i, "MULTIPLIER");
  }
  return demand;
}

// Every generator of a shipped example delivers hot-water energy in every month, split by fuel
// at its fuel's CO2 factor; its showers' recovered heat, its solar share and its CHP share are
// what its fittings give; and every library name the chain forms exists.
void ExpectTwelveMonthsByFuel(const std::string& example, const std::vector<ExampleGenerator>& expected,
                              double* kwhPerM2) {
  SCOPED_TRACE(example);
  QuietLog log;
  Building b = Load(log, testing_support::ReadBytes(std::string(TOLV_SOURCE_DIR) + "/examples/" + example));
  StandInZoneHotWater(b);
  Libraries& l = Shipped();
  const long missingDefaults = l.defaults.MissingLookups();
  const long missingTables = l.tables.MissingLookups();
  const long missingGuides = l.hvgTables.MissingLookups();
  b.CalcAll();
  EXPECT_EQ(l.defaults.MissingLookups(), missingDefaults) << testing::PrintToString(l.defaults.MissingNames());
  EXPECT_EQ(l.tables.MissingLookups(), missingTables) << testing::PrintToString(l.tables.MissingNames());
  EXPECT_EQ(l.hvgTables.MissingLookups(), missingGuides) << testing::PrintToString(l.hvgTables.MissingNames());

  BOC& s = b.Store();
  // Neither example is in Jersey: grid electricity takes the monthly factors, after the
  // power-factor correction; every other fuel its annual factor.
  ASSERT_NE(s.Vcodid(b.Project().compliancePos, "BR-TYPE"), 6);
  const double kept = 1 - l.tables.Value("tPOWER_FACTOR", 1, s.Vcodid(b.Project().generalPos, "ELEC-POWER-FACTOR"));
  const double mixedRise = l.tables.Value("tDHW_TEMP", 1, 3) - l.tables.Value("tDHW_TEMP", 1, 2);
  const double drainRise = l.tables.Value("tDHW_TEMP", 1, 4) - l.tables.Value("tDHW_TEMP", 1, 2);
  ASSERT_GT(mixedRise, 0);

  ASSERT_EQ(b.Project().dhwGenerators.size(), expected.size());
  double kwh = 0.0;
  for (size_t i = 0; i < expected.size(); ++i) {
    const DHW_GENERATOR& g = b.Generator(i);
    const ExampleGenerator& e = expected[i];
    const std::string& name = s.Object(g.position).name;
    ASSERT_EQ(name, e.name);
    SCOPED_TRACE(name);
    const Monthly monthly = ReadMonthly(s, g.position, "KWH-DHW-M");
    double fuelYear = 0.0;
    for (size_t m = 0; m < 12; ++m) {
      EXPECT_GT(monthly[m], 0) << "month " << m + 1;
      double byFuel = 0.0;
      for (double v : g.kwh_fuel[m]) byFuel += v;
      EXPECT_THAT(byFuel, About(monthly[m], 1e-5)) << "month " << m + 1;
      fuelYear += byFuel;
    }
    double fuelsOfYear = 0.0;
    for (double v : g.kwh_fuel[kYearRow]) fuelsOfYear += v;
    EXPECT_THAT(fuelsOfYear, About(fuelYear, 1e-9));

    double co2 = 0.0;
    for (int c = 0; c < kFuelCount; ++c) {
      const size_t col = static_cast<size_t>(c);
      double kg = 0.0;
      for (int m = 1; m <= 12; ++m) {
        const double factor = c + 1 == 10 ? l.tables.Value("tKGCO2_ELEC_M", 1, m) * kept : l.tables.Value("tKGCO2_2019", 1, c + 1);
        kg += g.kwh_fuel[static_cast<size_t>(m - 1)][col] * factor;
      }
      EXPECT_THAT(g.co2_fuel[1][col], About(kg, 1e-9)) << "fuel " << c + 1;
      for (size_t r : {0u, 2u, 3u}) EXPECT_EQ(g.co2_fuel[r][col], 0) << "row " << r;
      for (size_t r = 0; r < static_cast<size_t>(kFuelTableRows); ++r) {
        EXPECT_EQ(g.kwh_heat_fuel[r][col], 0);
        EXPECT_EQ(g.mj_fuel[r][col], 0);
      }
      co2 += kg;
    }
    EXPECT_GT(co2, 0);
    EXPECT_THAT(s.Vnum(g.position, "KG-CO2-DHW"), About(co2, 1e-5));

    // Showers: a mixer shower draws as the activity assumes (flow factor 1), so without
    // recovery the demand is what the zones gathered. Recovery at efficiency E warms the mixed
    // water's cold feed by E x (drain - cold): of the shower heat Qs, which heats
    // Qs / (4.18 x (hot - cold)) litres of hot water, mixed to (hot - cold) / (mixed - cold)
    // times as much shower water, it reclaims Qs x E x (drain - cold) / (mixed - cold)
    // = Qs x 0.45 x 26 / 31 = 0.377419 Qs for the example's showers.
    const Monthly gathered = GatheredDemand(s, g.position);
    const Monthly demand = ReadMonthly(s, g.position, "Q-DEM-TOT");
    const Monthly showers = ReadMonthly(s, g.position, "Q-DEM-SHWR-TOT");
    double recovery = 0.0;
    if (e.recoversShowerHeat) {
      const std::vector<double> served = s.Vlnum(g.position, "SHOWERS-SERVED-REF-ID");
      ASSERT_EQ(served.size(), 1u);
      recovery = s.Vnum(static_cast<int>(served[0]), "HEAT-REC-SEFF") * drainRise / mixedRise;
      EXPECT_THAT(recovery, About(0.45 * 26 / 31, 1e-9));
    }
    for (size_t m = 0; m < 12; ++m) {
      SCOPED_TRACE("month " + std::to_string(m + 1));
      EXPECT_THAT(demand[m], About(gathered[m] - recovery * showers[m], 1e-5));
      if (e.recoversShowerHeat) {
        EXPECT_GT(showers[m], 0);
        EXPECT_LT(demand[m], gathered[m]);
      }
    }

    // Solar: at most the demand in each month, nothing without a solar system, something in
    // every month with one. The CHP unit covers its share of what the solar heat leaves.
    const Monthly solarHeat = ReadMonthly(s, g.position, "Q-SES-DHW");
    const Monthly chpHeat = ReadMonthly(s, g.position, "Q-CHP-DHW");
    const Monthly left = ReadMonthly(s, g.position, "Q-DEM");
    const int chp = s.Vnum(b.Project().generalPos, "CHP-POS");
    const double chpShare = e.chp ? s.Vnum(chp, "BUILD-CHP-DHEAT") : 0.0;
    double solarYear = 0.0, demandYear = 0.0;
    for (size_t m = 0; m < 12; ++m) {
      SCOPED_TRACE("month " + std::to_string(m + 1));
      const double share = solarHeat[m] / demand[m];
      EXPECT_GE(share, 0);
      EXPECT_LE(share, 1);
      if (e.solar) {
        EXPECT_GT(share, 0);
      } else {
        EXPECT_EQ(solarHeat[m], 0);
      }
      EXPECT_THAT(chpHeat[m], About(chpShare * (demand[m] - solarHeat[m]), 1e-5));
      EXPECT_THAT(left[m], About((1 - chpShare) * (demand[m] - solarHeat[m]), 1e-5));
      solarYear += solarHeat[m];
      demandYear += demand[m];
    }
    if (e.solar) {
      // Some of the year's demand, never all of it in a UK climate.
      EXPECT_GT(solarYear / demandYear, 0);
      EXPECT_LT(solarYear / demandYear, 1);
      ::testing::Test::RecordProperty("solar_share", std::to_string(solarYear / demandYear));
    }
    kwh += s.Vnum(g.position, "KWH-DHW");
  }
  EXPECT_TRUE(s.Diagnostics().errors.empty());
  *kwhPerM2 = kwh / s.Vnum(b.Project().generalPos, "BUILDING-AREA");
}

TEST(HotWaterChain, TheExamplesGetTwelveMonthsOfHotWaterEnergyByFuelWithCo2) {
  double office = 0.0;
  ExpectTwelveMonthsByFuel("office.inp", {{"Gas water heater", false, false, false}}, &office);
  // The office's delivered hot-water energy per m2 of floor area and year is of the size of the
  // published figures for offices with stored gas-heated hot water (a few kWh up to about
  // 10 kWh per m2).
  EXPECT_GT(office, 3);
  EXPECT_LT(office, 12);
  RecordProperty("office_hot_water_kwh_per_m2", std::to_string(office));

  // The mixed example: the main heater shares its heat with the CHP unit; the changing-room
  // heater serves the fitness room's showers, which recover heat from their waste water, and
  // has solar water heating on the roof.
  double mixed = 0.0;
  ExpectTwelveMonthsByFuel("mixed.inp",
                           {{"Main water heater", false, false, true}, {"Changing room water heater", true, true, false}},
                           &mixed);
  RecordProperty("mixed_hot_water_kwh_per_m2", std::to_string(mixed));
}

}  // namespace
