// The renewable recommendations and the driver that runs every recommendation step of a
// certificate: its benchmarks, its order (the first rating recorded stands), the library it
// needs, the user recommendations it sets aside, and the certificate runs of the examples.
#include "recommendation_bench.h"

#include <fstream>
#include <set>
#include <sstream>

using rec_testing::Bench;
using rec_testing::Text;
using rec_testing::UserRecommendation;
using testing_support::QuietLog;

namespace {

void Renewables(Bench& bench) {
  PROJECT& p = bench.actual;
  p.SES_Recommendation(bench.Defaults(), bench.Tables(), bench.comparison);
  p.PVS_Recommendation(bench.Defaults(), bench.Tables(), bench.comparison);
  p.WIND_Recommendation(bench.Defaults(), bench.Tables(), bench.comparison);
  p.CHP_Recommendation(bench.Defaults(), bench.Tables(), bench.comparison);
}

// Solar water heating on the electric heater (the generator read last before it), photovoltaics,
// a wind turbine and two combined heat and power units.
const char* const kOnSiteGeneration = R"("Solar panels" = SES
   SES-PRE-HEAT-TYPE = Separate solar cylinder
   AREA = 6
   COLLECTOR-PAR-KNOWN = NO
   COLLECTOR-TYPE = Flat plate glazed
   U-LOOP-P-KNOWN = NO
   HEAT-EXCHANGE = YES
   HEAT-EXCH-LOSS-KNOWN = NO
   SES-STORE-VOL = 250
   STORE-INSULAT-TYPE = Factory insulated
   STORE-INSULAT-THICK = 50
   PIPE-INSULAT = Insulated
   SES-CIRC-SYS = Pumped by mains electricity
   ..
"Roof photovoltaics" = PVS
   AREA = 21
   KW-PEAK = 4
   WATT-PEAK-TYPE = Monocrystalline silicon
   OVERSHADE-TYPE = None or very little
   VENT-STRATEGY = Moderately ventilated modules
   SES-ORIENTATION = South
   SES-INCLINATION = 30
   ..
"Roof wind turbine" = WIND-GENERATOR
   AREA = 12.6
   POWER = 6
   HUB-HEIGHT = 15
   TERRAIN-TYPE = Urban area
   ..
"First CHP" = CCHP-GENERATOR
   FUEL-TYPE = Natural Gas
   HEAT-SEER = 0.5
   HEAT-POWER-RATIO = 1.6
   ..
"Second CHP" = CCHP-GENERATOR
   FUEL-TYPE = Natural Gas
   HEAT-SEER = 0.5
   HEAT-POWER-RATIO = 1.6
   ..
)";


}  // namespace

// A building without on-site generation is recommended all three at LOW impacts and the library's
// 4 years. Solar water heating: the generators' payback factor weighted by their energy; the
// others electricity's factor of 2, figure 8: POOR.
TEST(RenewableRecommendations, ABuildingWithoutThemIsRecommendedEachKind) {
  struct Case {
    double gas, electric;  // hot-water energy of the two generators (payback factors 1 and 2)
    const char* solar;
  };
  const Case cases[] = {
      {100, 300, "{ 4, 3, 3, 4, 3 }"},  // factor 1.75, figure 7: POOR (at the bound)
      {300, 100, "{ 4, 3, 3, 4, 2 }"},  // factor 1.25, figure 5: FAIR
      {0, 0, "{ 4, 3, 3, 4, 3 }"},      // no hot-water energy, no factor: POOR
  };
  for (const Case& c : cases) {
    QuietLog log;
    Bench bench(log);
    bench.Set("Gas heater", "Q-PRIM", c.gas);
    bench.Set("Electric heater", "Q-PRIM", c.electric);
    Renewables(bench);
    EXPECT_EQ(Text(bench.RecList("EPC-R3")), c.solar) << c.gas;
    EXPECT_EQ(Text(bench.RecList("EPC-R4")), "{ 4, 3, 3, 4, 3 }");
    EXPECT_EQ(Text(bench.RecList("EPC-R2")), "{ 4, 3, 3, 4, 3 }");
    EXPECT_EQ(bench.Store().Vtext(bench.Rec(), "CHP-PERCENT-CO2"), "0");
  }
}

TEST(RenewableRecommendations, ABuildingThatHasThemIsNotAndItsFirstChpCounts) {
  QuietLog log;
  Bench bench(log, kOnSiteGeneration);
  ASSERT_EQ(bench.actual.dhwGenerators.back().solarSystems.size(), 1u);
  bench.Set("First CHP", "KG-CO2", 1500);
  bench.Set("Second CHP", "KG-CO2", 900);
  Renewables(bench);
  for (const char* code : {"EPC-R2", "EPC-R3", "EPC-R4"}) EXPECT_FALSE(bench.Recorded(bench.Rec(), code)) << code;
  EXPECT_EQ(bench.Store().Vnum(bench.Rec(), "CHP-PERCENT-CO2"), 15);  // 1500 of 10000 kg
  bench.SetGeneral("KG-CO2-EXCL-RENEWABLES", 0);
  Renewables(bench);
  EXPECT_EQ(bench.Store().Vtext(bench.Rec(), "CHP-PERCENT-CO2"), "0");
}

// The heating benchmark is the comparison building's heating times 2 / "tCurrent_BR_TYP"; a
// divisor of 0 has no typical building, and the heating benchmark is then 0 (paybacks 0).
TEST(RecommendationDriver, TheBenchmarksOfTheComparisonBuilding) {
  for (const double divisor : {1.0, 2.0, 0.0}) {
    QuietLog log;
    Bench bench(log);
    PROJECTTables tables = bench.Tables();
    tables.ValueMod("tCurrent_BR_TYP", 1, 2, divisor);
    bench.actual.Recommendation(bench.Defaults(), tables, bench.comparison);
    const DATA_REC& d = bench.actual.dataRec;
    EXPECT_EQ(d.heating, divisor == 1 ? 70000 : divisor == 2 ? 35000 : 0);
    EXPECT_EQ(d.cooling, 10000);
    EXPECT_EQ(d.hotWater, 10000);
    EXPECT_EQ(d.auxiliary, 5000);
  }
}

// A certificate building without HVAC systems or hot-water generators still gets every
// building-level step: its ratings, shares and renewable codes.
TEST(RecommendationDriver, EveryBuildingLevelStepRunsForABuildingWithoutSystems) {
  QuietLog log;
  const std::string bench = testing_support::ReadBytes(rec_testing::BenchInput());
  const std::string path = log.Scratch().File("bare.inp");
  testing_support::WriteBytes(path, bench.substr(0, bench.find("\"Wall construction\" = CONSTRUCTION")));
  rec_testing::Shipped& l = rec_testing::ShippedLibraries();
  PROJECT actual, comparison;
  actual.Init(rec_testing::Definitions(), path, l.defaults, l.tables, l.activityDb, l.hvgTables, "NORMAL");
  comparison.Init(rec_testing::Definitions(), path, l.defaults, l.tables, l.activityDb, l.hvgTables, "NORMAL");
  ASSERT_TRUE(actual.hvacs.empty() && actual.dhwGenerators.empty());
  actual.inputStore.ModKeyNumber(actual.generalPos, "KG-CO2-EXCL-RENEWABLES", 1000);
  actual.Recommendation(*rec_testing::Library().defaults, rec_testing::Library().tables, comparison);
  const BOC& s = actual.inputStore;
  const int rec = actual.recProjectPos;
  EXPECT_EQ(s.Vtext(rec, "F-PAYBACK-HEAT"), "0");
  for (const char* rating : {"PERF-HEAT-ENERGY", "PERF-HEAT-CO2", "PERF-COOL-ENERGY", "PERF-DHW-ENERGY",
                             "PERF-HEAT-SYSTEM-ENERGY", "PERF-LIGHT-SYSTEM-ENERGY", "PERF-AUX-SYSTEM-CO2"}) {
    EXPECT_EQ(s.Vcod(rec, rating), "NOT APPLICABLE") << rating;
  }
  for (const char* code : {"EPC-R2", "EPC-R3", "EPC-R4"}) EXPECT_EQ(s.Vlnum(rec, code).size(), 5u) << code;
  for (const char* code : {"EPC-H1", "EPC-H3", "EPC-W1", "EPC-E1", "EPC-L1"}) EXPECT_EQ(s.Vtext(rec, code), "( 0 )");
  EXPECT_EQ(s.Vcod(rec, "SOLAR-GAIN-OVER-LIMIT"), "NO");  // no zone wrote it
  EXPECT_NE(log.Console().find("WARNING: building heating energy performance by HVAC systems is 0"), std::string::npos);
}

// The user's lists are stored first: a user's rating of a measure stands when the calculation
// rates the measure, and only the slots left to the calculation take its values. The building
// (radiators at 0.76, the air system at 0.9) and the system rate "EPC-H3" as { 4, 2, 2, 8, 3 }.
TEST(RecommendationDriver, TheUsersRatingsStandAndTheCalculationFillsTheRest) {
  QuietLog log;
  Bench bench(log,
              UserRecommendation("Building", "   CODE = EPC-H3\n   ENERGY-IMPACT = HIGH\n") +
                  UserRecommendation("System", "   CODE = EPC-H3\n   REF-OBJECT-TYPE = HVAC-SYSTEM\n"
                                               "   REF-OBJECT = \"Gas radiators\"\n   CO2-IMPACT = LOW\n"
                                               "   PAY-BACK = LONG\n") +
                  UserRecommendation("Out", "   CODE = EPC-F5\n   USER-IN-OUT = OUT\n"));
  bench.Heating("Gas radiators", rec_testing::kGas, 0.76, 20000, 1000);
  bench.Set("Gas heater", "Q-PRIM", 5000);
  bench.Set("Gas heater", "KG-CO2-DHW", 250);
  bench.Heating("Air system", rec_testing::kGas, 0.9, 25000, 1250);
  bench.Run();
  EXPECT_EQ(Text(bench.RecList("EPC-H3")), "{ 3, 1, 2, 8, 3, " + std::to_string(bench.Pos("Building")) + " }");
  // The user's long payback of 10 years stands too.
  EXPECT_EQ(Text(bench.List("Gas radiators", "EPC-H3")), "{ 3, 2, 3, 10, 3, " + std::to_string(bench.Pos("System")) + " }");
  EXPECT_EQ(Text(bench.RecList("EPC-F5")), "{ 1, -1, -1, -1, -1, " + std::to_string(bench.Pos("Out")) + " }");
}

// A user's list whose measure the calculation does not find applicable keeps open slots: it is
// taken off its object, so that the certificate leaves it out, with a warning naming it.
TEST(RecommendationDriver, AUserRecommendationThatIsNotApplicableIsSetAsideWithAWarning) {
  QuietLog log;
  Bench bench(log, UserRecommendation("Chiller check", "   CODE = EPC-C1\n   ENERGY-IMPACT = HIGH\n") +
                       UserRecommendation("Rated by the user", "   CODE = EPC-C2\n   ENERGY-IMPACT = LOW\n"
                                                               "   CO2-IMPACT = LOW\n   PAY-BACK-NUM = 3\n"
                                                               "   CO2-SAVE-POUND = FAIR\n") +
                       UserRecommendation("Not for this building", "   CODE = EPC-C3\n   USER-IN-OUT = OUT\n"));
  bench.Run();
  EXPECT_EQ(bench.Store().Vlnum(bench.Rec(), "EPC-C1").size(), 1u);
  EXPECT_NE(log.Console().find("\n\nWARNING: User recommendation \"Chiller check\" (EPC-C1) is not applicable to "
                               "Recommendation Project: it is left out of the certificate\n"),
            std::string::npos)
      << log.Console();
  EXPECT_EQ(Text(bench.RecList("EPC-C2")), "{ 3, 3, 3, 3, 2, " + std::to_string(bench.Pos("Rated by the user")) + " }");
  EXPECT_EQ(bench.RecList("EPC-C3").size(), 6u);
  EXPECT_EQ(log.Console().find("Rated by the user\" ("), std::string::npos);
  EXPECT_EQ(log.Console().find("Not for this building\" ("), std::string::npos);
}

// No rating is made from a missing library value: the driver names the first it lacks.
TEST(RecommendationDriver, AMissingLibraryValueStopsTheRecommendations) {
  QuietLog log;
  Bench bench(log);
  std::map<std::string, double> defaults = rec_testing::TestDefaults();
  defaults.erase("dCO2Save_Fair_Poor");
  const auto lacking = rec_testing::DefaultsOf(defaults);
  try {
    bench.actual.Recommendation(*lacking, bench.Tables(), bench.comparison);
    ADD_FAILURE() << "no stop";
  } catch (const RunStop& stop) {
    EXPECT_EQ(stop.status(), 1);
  }
  EXPECT_NE(log.Console().find("ERROR: Missing library value dCO2Save_Fair_Poor\n"), std::string::npos);
  EXPECT_EQ(bench.Word(bench.Rec(), "PERF-HEAT-ENERGY"), "NOT APPLICABLE");  // nothing was rated

  // A table: the shipped tables without "tRel_Carbon".
  std::ifstream in(rec_testing::DataFile("VARNLib/VARNlibraryTab.lib"));
  std::ostringstream kept;
  for (std::string line; std::getline(in, line);) {
    if (line.find(" tRel_Carbon ") == std::string::npos) kept << line << "\n";
  }
  const std::string path = log.Scratch().File("tables.lib");
  testing_support::WriteBytes(path, kept.str());
  PROJECTTables tables;
  tables.Init(path);
  try {
    bench.actual.Recommendation(bench.Defaults(), tables, bench.comparison);
    ADD_FAILURE() << "no stop";
  } catch (const RunStop&) {
  }
  EXPECT_NE(log.Console().find("ERROR: Missing library value tRel_Carbon\n"), std::string::npos);
}

// The run controller's step compares with the current notional building (slot 3), or when asked
// with false the older-method notional building (slot 1).
TEST(RecommendationDriver, TheStepTakesTheComparisonBuildingOfItsSlot) {
  QuietLog log;
  const std::string path = log.Scratch().File("bench.inp");
  testing_support::WriteBytes(path, testing_support::ReadBytes(rec_testing::BenchInput()));
  auto run = std::make_unique<TOLV>();
  run->defaults.Init(rec_testing::DataFile("VARNLib/VARNlibraryDef.lib"));
  run->tables.Init(rec_testing::DataFile("VARNLib/VARNlibraryTab.lib"));
  run->activityTables.Init(rec_testing::DataFile("VARNLib/ACTlibraryTab.lib"));
  run->hvgTables.Init(rec_testing::DataFile("VARNLib/VARNlibraryTabHVG.lib"));
  for (int slot : {kActualSlot, kOlderNotionalSlot, kNotionalSlot}) {
    run->slots[slot].Init(rec_testing::Definitions(), path, run->defaults, run->tables, run->activityTables,
                          run->hvgTables, "NORMAL");
  }
  auto heating = [&](int slot, double kwh) {
    PROJECT& p = run->slots[slot];
    p.inputStore.ModKeyNumber(p.generals.front().position, "KWH-HEAT", kwh);
  };
  heating(kOlderNotionalSlot, 1000);
  heating(kNotionalSlot, 3000);
  // The shipped library's divisor for England is 1: twice the comparison building's heating.
  run->fRecommendations(true);
  EXPECT_EQ(run->slots[kActualSlot].dataRec.heating, 6000);
  run->fRecommendations(false);
  EXPECT_EQ(run->slots[kActualSlot].dataRec.heating, 2000);
  // The building's figures are 0 (it is not calculated): its ratings warn between the step's lines.
  const std::string console = log.Console();
  const size_t step = console.find("\nChecking Recommendations for Actual building... ");
  ASSERT_NE(step, std::string::npos);
  EXPECT_NE(console.find("OK\n", step), std::string::npos) << console.substr(step);
}
