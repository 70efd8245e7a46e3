// The hot-water recommendations of each generator and of the building, worked by hand from the
// test library (see recommendation_bench.h): generators GOOD above 0.85, POOR at or below 0.7,
// improved to 0.9 ("EPC-W1") and 0.8 ("EPC-W2"); a store worse than its default store saves half
// of twelve months' loss; a circulation without time control saves a tenth. The hot-water payback
// of a default of 4 years is 4 x 10 / (10000 kWh / 1000 m2) = 4 years.
#include "recommendation_bench.h"

#include <set>

using rec_testing::Bench;
using rec_testing::Text;
using testing_support::QuietLog;

namespace {

std::set<std::string> HotWaterCodes(Bench& bench, int position) {
  std::set<std::string> codes;
  for (const char* code : {"EPC-W1", "EPC-W2", "EPC-W3", "EPC-W4"}) {
    if (bench.Recorded(position, code)) codes.insert(code);
  }
  return codes;
}

// The gas heater: 10000 MJ and 2000 kg, its store losing `loss` MJ a month against a default
// store's 100.
void GasHeater(Bench& bench, double efficiency, double loss = 100) {
  bench.Set("Gas heater", "HEAT-GEN-EFF", efficiency);
  bench.Set("Gas heater", "Q-PRIM", 10000);
  bench.Set("Gas heater", "KG-CO2-DHW", 2000);
  bench.Set("Gas heater", "STORE-LOSS", loss);
  bench.Set("Gas heater", "STORE-LOSS-DEFAULT", 100);
}

}  // namespace

TEST(HotWaterRecommendations, EachGeneratorTriggersTheCodesOfItsEfficiencyStoreAndCirculation) {
  struct Case {
    const char* what;
    const char* type;
    double efficiency, loss;
    const char* store;
    const char* circulation;
    const char* timeControl;
    const char* rating;
    std::set<std::string> codes;
  };
  const Case cases[] = {
      {"at the GOOD bound", "Stand-alone water heater", 0.85, 100, "YES", "NO", "YES", "FAIR", {"EPC-W1"}},
      {"just above it", "Stand-alone water heater", 0.850001, 100, "YES", "NO", "YES", "GOOD", {}},
      {"at the POOR bound", "Stand-alone water heater", 0.7, 100, "YES", "NO", "YES", "POOR", {"EPC-W1", "EPC-W2"}},
      {"just above it", "Stand-alone water heater", 0.700001, 100, "YES", "NO", "YES", "FAIR", {"EPC-W1"}},
      // Water from the space-heating boiler is not rated; its store and circulation are.
      {"the heating boiler's water", "Using Central Heating boiler", 0.5, 100, "YES", "NO", "YES",
       "NOT APPLICABLE", {}},
      {"a store losing more than the default store", "Stand-alone water heater", 0.9, 100.001, "YES", "NO", "YES",
       "GOOD", {"EPC-W3"}},
      {"no store, whatever its loss", "Stand-alone water heater", 0.9, 200, "NO", "NO", "YES", "GOOD", {}},
      {"a circulation without time control", "Using Central Heating boiler", 0.5, 100, "YES", "YES", "NO",
       "NOT APPLICABLE", {"EPC-W4"}},
      {"a circulation with time control", "Stand-alone water heater", 0.9, 100, "YES", "YES", "YES", "GOOD", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QuietLog log;
    Bench bench(log);
    GasHeater(bench, c.efficiency, c.loss);
    bench.SetText("Gas heater", "HEAT-GEN-TYPE", c.type);
    bench.SetText("Gas heater", "STORE-SYSTEM", c.store);
    bench.SetText("Gas heater", "SEC-CIRCULATION", c.circulation);
    bench.SetText("Gas heater", "SEC-CIRC-TS", c.timeControl);
    bench.Generator("Gas heater");
    EXPECT_EQ(bench.Word(bench.Pos("Gas heater"), "REC-PERFORMANCE"), c.rating);
    EXPECT_EQ(HotWaterCodes(bench, bench.Pos("Gas heater")), c.codes);
  }
}

TEST(HotWaterRecommendations, AGeneratorsListsRateTheMeasureOnTheBuilding) {
  struct Case {
    const char* code;
    double efficiency, loss;
    double co2;
    const char* list;
  };
  const Case cases[] = {
      // At 0.765: 10000 x 0.765 / 0.9 = 8500 MJ, 1500 saved, after 98500 (LOW); 300 kg saved,
      // after 9700 (MEDIUM); saving figure 4 x 1: FAIR.
      {"EPC-W1", 0.765, 100, 2000, "{ 4, 3, 2, 4, 2 }"},
      // At 0.6: 10000 x 0.6 / 0.8 = 7500, 2500 saved, after 97500 (MEDIUM); 500 kg, 9500 (MEDIUM).
      {"EPC-W2", 0.6, 100, 2000, "{ 4, 2, 2, 4, 2 }"},
      // A loss of 200 MJ a month: 0.5 x 12 x 200 = 1200 MJ saved, after 98800 (LOW); 1200 x 0.2 / 3.6
      // = 66.7 kg, after 9933 (LOW).
      {"EPC-W3", 0.9, 200, 2000, "{ 4, 3, 3, 4, 2 }"},
      // A tenth of 10000 MJ and 2500 kg: after 99000 (LOW) and 9750 (MEDIUM).
      {"EPC-W4", 0.9, 100, 2500, "{ 4, 3, 2, 4, 2 }"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    QuietLog log;
    Bench bench(log);
    GasHeater(bench, c.efficiency, c.loss);
    bench.Set("Gas heater", "KG-CO2-DHW", c.co2);
    if (std::string(c.code) == "EPC-W4") {
      bench.SetText("Gas heater", "SEC-CIRCULATION", "YES");
      bench.SetText("Gas heater", "SEC-CIRC-TS", "NO");
    }
    bench.Generator("Gas heater");
    EXPECT_EQ(Text(bench.List("Gas heater", c.code)), c.list);
  }
}

// The gas heater at 0.75 (10000 MJ, 2000 kg) and the electric heater at 1 (10000 MJ, 1000 kg):
// weighted by energy 0.875 (GOOD), by CO2 0.833 (FAIR), so the building gets "EPC-W1" for the gas
// heater alone: 10000 x (1 - 0.75 / 0.9) = 1666.7 MJ saved, after 98333 (LOW); 333.3 kg, after
// 9666.7 (MEDIUM); payback 4 at a payback factor (1 x 10000 + 2 x 10000) / 20000 = 1.5: figure 6,
// FAIR.
TEST(HotWaterRecommendations, TheBuildingsRatingsAndCodes) {
  QuietLog log;
  Bench bench(log);
  GasHeater(bench, 0.75);
  bench.Set("Electric heater", "HEAT-GEN-EFF", 1);
  bench.Set("Electric heater", "Q-PRIM", 10000);
  bench.Set("Electric heater", "KG-CO2-DHW", 1000);
  bench.SetGeneral("KWH-DHW", 25000);
  bench.SetGeneral("KG-CO2-DHW", 3000);
  bench.SetComparison("KG-CO2-DHW", 2000);
  bench.actual.DHG_Recommendation(bench.Defaults(), bench.Tables(), bench.comparison);
  EXPECT_EQ(bench.RecWord("PERF-DHW-ENERGY"), "GOOD");
  EXPECT_EQ(bench.RecWord("PERF-DHW-CO2"), "FAIR");
  EXPECT_EQ(Text(bench.RecList("EPC-W1")), "{ 4, 3, 2, 4, 2 }");
  EXPECT_FALSE(bench.Recorded(bench.Rec(), "EPC-W2"));
  EXPECT_EQ(bench.Store().Vnum(bench.Rec(), "DHW-PERCENT-CO2"), 30);
  // Against the comparison building's 10000 kWh and 2000 kg: 25000 is above twice it, 3000 between.
  EXPECT_EQ(bench.RecWord("PERF-DHW-SYSTEM-ENERGY"), "POOR");
  EXPECT_EQ(bench.RecWord("PERF-DHW-SYSTEM-CO2"), "FAIR");
}

// Water from the heating boiler alone: nothing to rate, no generator code, but the store is still
// recommended, its saving class that of a payback factor of 0 (GOOD).
TEST(HotWaterRecommendations, ABuildingWhoseWaterComesFromTheHeatingBoiler) {
  QuietLog log;
  Bench bench(log);
  GasHeater(bench, 0.6, 200);
  bench.SetText("Gas heater", "HEAT-GEN-TYPE", "Using Central Heating boiler");
  bench.SetText("Electric heater", "HEAT-GEN-TYPE", "Using Central Heating boiler");
  bench.actual.DHG_Recommendation(bench.Defaults(), bench.Tables(), bench.comparison);
  EXPECT_EQ(bench.RecWord("PERF-DHW-ENERGY"), "NOT APPLICABLE");
  EXPECT_EQ(bench.RecWord("PERF-DHW-CO2"), "NOT APPLICABLE");
  EXPECT_EQ(HotWaterCodes(bench, bench.Rec()), std::set<std::string>{"EPC-W3"});
  EXPECT_EQ(Text(bench.RecList("EPC-W3")), "{ 4, 3, 3, 4, 1 }");
  EXPECT_EQ(bench.Store().Vtext(bench.Rec(), "DHW-PERCENT-CO2"), "0");
}
