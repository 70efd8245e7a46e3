// The cooling recommendations and the building's end-use ratings and shares, worked by hand from
// the test library (see recommendation_bench.h): cooling GOOD above an EER of 3, POOR at or below
// 2, improved to 4; electricity at a price weight of 2.5, a payback factor of 2 and, on a
// system's own figures, 0.5 kg/kWh less the power-factor saving of 0.2.
#include "recommendation_bench.h"

#include <set>

using rec_testing::Bench;
using rec_testing::Text;
using testing_support::QuietLog;

namespace {

// The fan coils' cooling: 20000 MJ (weighted 50000) and 6000 kWh (2400 kg at 0.4 kg/kWh).
void FanCoils(Bench& bench, double efficiency) {
  bench.Set("Fan coils", "COOL-GEN-EER", efficiency);
  bench.Set("Fan coils", "Q-PRIM-COOL", 20000);
  bench.Set("Fan coils", "KWH-COOL", 6000);
  bench.Set("Fan coils", "KG-CO2-COOL", 2400);
}

std::set<std::string> CoolingCodes(Bench& bench, int position) {
  std::set<std::string> codes;
  for (const char* code : {"EPC-C1", "EPC-C2", "EPC-C3"}) {
    if (bench.Recorded(position, code)) codes.insert(code);
  }
  return codes;
}

}  // namespace

TEST(CoolingRecommendations, EachCoolingSystemTriggersTheCodesOfItsGeneratorAndDucts) {
  struct Case {
    const char* what;
    double efficiency;
    bool defaultEfficiency;
    const char* type;
    double leakage;
    const char* rating;
    std::set<std::string> codes;
  };
  const Case cases[] = {
      {"at the GOOD bound", 3, false, "Fan coil systems", 3, "FAIR", {"EPC-C2"}},
      {"just above it (six digits)", 3.00001, false, "Fan coil systems", 3, "GOOD", {}},
      {"at the POOR bound", 2, false, "Fan coil systems", 3, "POOR", {"EPC-C2"}},
      {"a default efficiency", 3.5, true, "Fan coil systems", 3, "GOOD", {"EPC-C1"}},
      {"ducts just below 5 per cent", 3.5, false, "Fan coil systems", 4.9, "GOOD", {}},
      {"ducts at 5 per cent", 3.5, false, "Fan coil systems", 5, "GOOD", {"EPC-C3"}},
      {"ducts at 10 per cent", 3.5, false, "Fan coil systems", 10, "GOOD", {"EPC-C3"}},
      {"the first ducted type", 3.5, false, "Single-duct VAV", 5, "GOOD", {"EPC-C3"}},
      {"the last ducted type", 3.5, false, "Water loop heat pump", 5, "GOOD", {"EPC-C3"}},
      {"a type without ducts", 3.5, false, "Split or multi-split system", 10, "GOOD", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QuietLog log;
    Bench bench(log);
    FanCoils(bench, c.efficiency);
    bench.SetText("Fan coils", "EFF-DEFAULT-COOL", c.defaultEfficiency ? "YES" : "NO");
    bench.SetText("Fan coils", "TYPE", c.type);
    bench.Set("Fan coils", "DUCT-LEAKAGE-PC", c.leakage);
    bench.System("Fan coils");
    EXPECT_EQ(bench.Word(bench.Pos("Fan coils"), "REC-PERFORMANCE-COOL"), c.rating);
    EXPECT_EQ(CoolingCodes(bench, bench.Pos("Fan coils")), c.codes);
  }
}

TEST(CoolingRecommendations, ASystemsListsRateTheMeasureOnTheBuilding) {
  struct Case {
    const char* code;
    double efficiency, leakage;
    const char* list;
  };
  const Case cases[] = {
      // At an EER of 2: half the cooling is left, energy after 100000 - 50000 + 25000 = 75000
      // (HIGH), CO2 after 10000 - 1200 = 8800 (HIGH); payback 4 x 30 / (1.2 x 10) = 10, saving
      // figure 10 x 2: POOR.
      {"EPC-C2", 2, 3, "{ 4, 1, 1, 10, 3 }"},
      // Ducts leaking 5 per cent save 5 per cent ("tDUCT_LEAK_CORR" row 1): after 97500 (0.025,
      // MEDIUM), CO2 after 9880 (LOW); payback 4 x 60 / (5000 kWh / 1000 m2) = 48.
      {"EPC-C3", 3.5, 5, "{ 4, 2, 3, 48, 3 }"},
      // From 10 per cent the second row, 10 per cent: after 95000 (MEDIUM), 9760 (0.024, MEDIUM).
      {"EPC-C3", 3.5, 10, "{ 4, 2, 2, 48, 3 }"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.code) + " " + std::to_string(c.leakage));
    QuietLog log;
    Bench bench(log);
    FanCoils(bench, c.efficiency);
    bench.Set("Fan coils", "DUCT-LEAKAGE-PC", c.leakage);
    bench.System("Fan coils");
    EXPECT_EQ(Text(bench.List("Fan coils", c.code)), c.list);
  }
}

// Two cooling systems of 10000 MJ each (weighted 25000) and 2400 kg: the fan coils at an EER of
// 2.5, the air system at 3.5, weighted 3: FAIR, so "EPC-C2" improves the fan coils alone: 25000 x
// 2.5 / 4 = 15625 + 25000 of 50000, after 90625 (MEDIUM); CO2 1500 + 2400 of 4800, after 9100
// (MEDIUM); payback 4 x 30 / (10000 x 1.2 / 1000) = 10 at a cooling payback factor of 2: POOR.
TEST(CoolingRecommendations, TheBuildingsCoolingRatingsAndCodes) {
  QuietLog log;
  Bench bench(log);
  for (const char* system : {"Fan coils", "Air system"}) {
    bench.Set(system, "Q-PRIM-COOL", 10000);
    bench.Set(system, "KG-CO2-COOL", 2400);
  }
  bench.Set("Fan coils", "COOL-GEN-EER", 2.5);
  bench.Set("Air system", "COOL-GEN-EER", 3.5);
  bench.Set("Air system", "DUCT-LEAKAGE-PC", 10);
  bench.actual.HVAC_Recommendation(bench.Defaults(), bench.Tables(), bench.comparison);
  EXPECT_EQ(bench.RecWord("PERF-COOL-ENERGY"), "FAIR");
  EXPECT_EQ(bench.RecWord("PERF-COOL-CO2"), "FAIR");
  EXPECT_EQ(Text(bench.RecList("EPC-C2")), "{ 4, 2, 2, 10, 3 }");
  EXPECT_FALSE(bench.Recorded(bench.Rec(), "EPC-C1"));
  // The air system's ducts: 10 per cent of its 25000 and 2400, after 97500 (MEDIUM) and 9760
  // (MEDIUM); the building's duct payback is taken on the comparison building's cooling:
  // 4 x 60 / 10 = 24, saving figure 48: POOR.
  EXPECT_EQ(Text(bench.RecList("EPC-C3")), "{ 4, 2, 2, 24, 3 }");
  EXPECT_EQ(bench.Store().Vnum(bench.Rec(), "COOL-PERCENT-CO2"), 48);
}

TEST(CoolingRecommendations, ABuildingWithoutCoolingIsNotRated) {
  QuietLog log;
  Bench bench(log);
  bench.actual.HVAC_Recommendation(bench.Defaults(), bench.Tables(), bench.comparison);
  for (const char* rating : {"PERF-COOL-ENERGY", "PERF-COOL-CO2", "PERF-COOL-SYSTEM-ENERGY", "PERF-COOL-SYSTEM-CO2"}) {
    EXPECT_EQ(bench.RecWord(rating), "NOT APPLICABLE") << rating;
  }
  EXPECT_EQ(CoolingCodes(bench, bench.Rec()), std::set<std::string>{});
  EXPECT_EQ(bench.Store().Vtext(bench.Rec(), "COOL-PERCENT-CO2"), "0");
}

// The end uses of the building against the comparison building's: GOOD below it, POOR at the
// typical building (twice it in England with the test library's divisor of 1; the cooling bands
// 1 and 1.5 of the library), FAIR between, NOT APPLICABLE without energy.
TEST(EndUseRatings, BandsAgainstTheComparisonBuilding) {
  struct Case {
    const char* rating;
    const char* actual;  // the end use's figure on both buildings
    double value, comparison;
    const char* expected;
  };
  const Case cases[] = {
      {"PERF-HEAT-SYSTEM-ENERGY", "KWH-HEAT", 0, 35000, "NOT APPLICABLE"},
      {"PERF-HEAT-SYSTEM-ENERGY", "KWH-HEAT", 34999, 35000, "GOOD"},
      {"PERF-HEAT-SYSTEM-ENERGY", "KWH-HEAT", 35000, 35000, "FAIR"},
      {"PERF-HEAT-SYSTEM-ENERGY", "KWH-HEAT", 69999, 35000, "FAIR"},
      {"PERF-HEAT-SYSTEM-ENERGY", "KWH-HEAT", 70000, 35000, "POOR"},
      {"PERF-HEAT-SYSTEM-CO2", "KG-CO2-HEAT", 100, 60, "FAIR"},
      {"PERF-AUX-SYSTEM-ENERGY", "KWH-AUX", 10000, 5000, "POOR"},
      {"PERF-AUX-SYSTEM-CO2", "KG-CO2-AUX", -1, 5, "NOT APPLICABLE"},
      {"PERF-COOL-SYSTEM-ENERGY", "KWH-COOL", 14999, 10000, "FAIR"},
      {"PERF-COOL-SYSTEM-ENERGY", "KWH-COOL", 15000, 10000, "POOR"},
      {"PERF-COOL-SYSTEM-CO2", "KG-CO2-COOL", 999, 1000, "GOOD"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.rating) + " " + std::to_string(c.value));
    QuietLog log;
    Bench bench(log);
    bench.SetGeneral(c.actual, c.value);
    bench.SetComparison(c.actual, c.comparison);
    bench.actual.HVAC_Recommendation(bench.Defaults(), bench.Tables(), bench.comparison);
    EXPECT_EQ(bench.RecWord(c.rating), c.expected);
  }
}

// With a typical-building divisor of 2 the heating band's POOR bound is the comparison figure itself.
TEST(EndUseRatings, ADivisorOfTwoPutsThePoorBoundAtTheComparisonBuilding) {
  QuietLog log;
  Bench bench(log);
  PROJECTTables tables = bench.Tables();
  tables.ValueMod("tCurrent_BR_TYP", 1, 2, 2);
  bench.SetGeneral("KWH-HEAT", 35000);
  bench.actual.HVAC_Recommendation(bench.Defaults(), tables, bench.comparison);
  EXPECT_EQ(bench.RecWord("PERF-HEAT-SYSTEM-ENERGY"), "POOR");
}

// The heating share takes the heating systems' heating and served hot water (25000 MJ of 80000,
// 1500 kg of 10000); the auxiliary share the building's own auxiliary CO2.
TEST(EndUseRatings, SharesOfTheBuildingsEnergyAndCo2) {
  QuietLog log;
  Bench bench(log);
  bench.Heating("Gas radiators", rec_testing::kGas, 0.9, 20000, 1250);
  bench.Set("Gas heater", "Q-PRIM", 5000);
  bench.Set("Gas heater", "KG-CO2-DHW", 250);
  bench.SetGeneral("KG-CO2-AUX", 700);
  bench.actual.HVAC_Recommendation(bench.Defaults(), bench.Tables(), bench.comparison);
  EXPECT_EQ(bench.Store().Vnum(bench.Rec(), "HEAT-PERCENT-ENERGY"), 31.25);
  EXPECT_EQ(bench.Store().Vnum(bench.Rec(), "HEAT-PERCENT-CO2"), 15);
  EXPECT_EQ(bench.Store().Vnum(bench.Rec(), "AUX-PERCENT-CO2"), 7);
  // Without CO2 every CO2 share is 0.
  bench.SetGeneral("KG-CO2-EXCL-RENEWABLES", 0);
  bench.actual.HVAC_Recommendation(bench.Defaults(), bench.Tables(), bench.comparison);
  for (const char* share : {"HEAT-PERCENT-CO2", "COOL-PERCENT-CO2", "AUX-PERCENT-CO2"}) {
    EXPECT_EQ(bench.Store().Vtext(bench.Rec(), share), "0") << share;
  }
}
