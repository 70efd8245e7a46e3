// The shipped examples calculated whole: every library name their totals form is found, the
// building totals agree with the per-fuel tables, a second calculation repeats them, and the
// office's delivered energy, primary energy and CO2 per m2 are of the size that public
// benchmarks give for a small gas-heated office.
#include "totals_support.h"

#include <string>
#include <vector>

using totals_testing::Building;
using totals_testing::BuildingText;

namespace {

const char* const kTotals[] = {"AREA",     "KWH-HEAT", "KWH-COOL",  "KWH-AUX",  "KWH-LI",
                               "KWH-DHW",  "KWH-EQUP", "KWH-TOTAL", "KWH-DEL",  "Q-TOTAL-P-WEIGHTED",
                               "KWH-PRIM", "KWH-DISP", "KG-CO2-DISP", "KG-CO2-EXCL-RENEWABLES", "KG-CO2"};

struct Example {
  project_testing::Loaded loaded;
  PROJECT& Project() { return *loaded.project; }
  BOC& Store() { return loaded.project->inputStore; }
  int G() { return loaded.project->generalPos; }
  double Number(const char* keyword) { return Store().Vnum(G(), keyword); }
};

Example LoadExample(const testing_support::QuietLog& log, const std::string& file) {
  Example e{project_testing::LoadText(
      log, testing_support::ReadBytes(std::string(TOLV_SOURCE_DIR) + "/examples/" + file))};
  EXPECT_FALSE(e.loaded.stopped) << log.Console();
  return e;
}

void Calculate(Example& e) {
  project_testing::Libraries& l = project_testing::Shipped();
  e.Project().Calc(l.defaults, l.tables, l.hvgTables);
}

TEST(ExampleTotals, BothExamplesTotalWithEveryLibraryNameFoundAndRepeatOnASecondCalculation) {
  for (const char* file : {"office.inp", "mixed.inp"}) {
    SCOPED_TRACE(file);
    testing_support::QuietLog log;
    Example e = LoadExample(log, file);
    ASSERT_FALSE(e.loaded.stopped);
    project_testing::Libraries& l = project_testing::Shipped();
    const int missingBefore = l.defaults.MissingLookups() + l.tables.MissingLookups() + l.hvgTables.MissingLookups();
    Calculate(e);
    EXPECT_EQ(l.defaults.MissingLookups() + l.tables.MissingLookups() + l.hvgTables.MissingLookups(), missingBefore)
        << testing::PrintToString(l.tables.MissingNames()) << testing::PrintToString(l.defaults.MissingNames());

    const GENERAL& g = e.Project().generals.front();
    EXPECT_GT(e.Number("AREA"), 0);
    EXPECT_GT(e.Number("KWH-DEL"), 0);
    double co2 = 0.0;
    for (double kg : g.KG_CO2_FUEL) co2 += kg;
    EXPECT_NEAR(e.Number("KG-CO2-EXCL-RENEWABLES"), co2, 1e-5 * co2);
    EXPECT_NEAR(e.Number("KG-CO2"), e.Number("KG-CO2-EXCL-RENEWABLES") - e.Number("KG-CO2-DISP"), 1e-5 * co2);
    double primary = 0.0;
    for (double kwh : g.KWH_PRIM_FUEL) primary += kwh;
    EXPECT_GT(primary, 0);

    std::vector<std::string> first;
    for (const char* k : kTotals) first.push_back(e.Store().Vtext(e.G(), k));
    const totals::ByFuel fuels = g.KWH_FUEL;
    Calculate(e);
    std::vector<std::string> second;
    for (const char* k : kTotals) second.push_back(e.Store().Vtext(e.G(), k));
    EXPECT_EQ(second, first);
    EXPECT_EQ(g.KWH_FUEL, fuels);
  }
}

// Public ranges for a small gas-heated office. CIBSE TM46 gives a typical general office 120 kWh/m2
// of fossil fuel and 95 kWh/m2 of electricity a year, all uses metered; ECON 19 gives a naturally
// ventilated cellular office 79 (good practice) to 151 (typical) kWh/m2 of gas for heating and hot
// water, and 14 to 23 kWh/m2 for lighting with 2 to 6 for fans, pumps and controls. The example is
// a new building (current fabric, LED lighting, photovoltaics on the roof) calculated for its
// regulated uses only (heating, hot water, lighting and auxiliary energy), with equipment
// reported apart, so its figures lie at and below the good-practice end: the bounds below are those ranges widened downwards for
// that, and upwards to the typical stock. CO2 and primary energy follow at about 0.21 kg and
// 1.13 kWh per kWh of gas and 0.136 kg and 1.5 kWh per kWh of electricity.
TEST(ExampleTotals, TheOfficeIsOfTheSizeOfAPublicBenchmarkOfASmallGasHeatedOffice) {
  testing_support::QuietLog log;
  Example e = LoadExample(log, "office.inp");
  ASSERT_FALSE(e.loaded.stopped);
  Calculate(e);
  const double area = e.Number("AREA");
  const GENERAL& g = e.Project().generals.front();
  const double gas = g.KWH_FUEL[0] / area;
  const double electricity = g.KWH_FUEL[9] / area;
  const double delivered = e.Number("KWH-DEL") / area;
  const double primary = e.Number("KWH-PRIM") / area;
  const double co2 = e.Number("KG-CO2") / area;
  RecordProperty("gas_kwh_m2", std::to_string(gas));
  RecordProperty("electricity_kwh_m2", std::to_string(electricity));
  RecordProperty("delivered_kwh_m2", std::to_string(delivered));
  RecordProperty("primary_kwh_m2", std::to_string(primary));
  RecordProperty("co2_kg_m2", std::to_string(co2));
  const std::string figures = "gas " + std::to_string(gas) + ", electricity " + std::to_string(electricity) +
                              ", delivered " + std::to_string(delivered) + ", primary " + std::to_string(primary) +
                              ", CO2 " + std::to_string(co2);
  EXPECT_GT(gas, 30) << figures;
  EXPECT_LT(gas, 160) << figures;
  EXPECT_GT(electricity, 5) << figures;
  EXPECT_LT(electricity, 100) << figures;
  EXPECT_GT(delivered, 30) << figures;
  EXPECT_LT(delivered, 260) << figures;
  EXPECT_GT(primary, 30) << figures;
  EXPECT_LT(primary, 330) << figures;
  EXPECT_GT(co2, 5) << figures;
  EXPECT_LT(co2, 50) << figures;
}

}  // namespace
