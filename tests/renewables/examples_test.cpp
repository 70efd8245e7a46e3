// The shipped examples: twelve months of on-site generation with every library name found, and a
// second calculation of the same store that gives the same generation, collector heat and links.
#include "renewables_test_support.h"

#include <filesystem>
#include <map>
#include <string>

using namespace renewables_testing;
using project_testing::RunInput;
using testing_support::ReadBytes;

namespace {

const std::string kExamples = std::string(TOLV_SOURCE_DIR) + "/examples/";

bool Present(const std::string& example) { return std::filesystem::exists(kExamples + example); }

// The text of every keyword of every on-site generation object of the store.
std::map<std::string, std::string> Generation(const BOC& store) {
  std::map<std::string, std::string> values;
  for (int i = 0; i < store.ObjectCount(); ++i) {
    const BObject& o = store.Object(i);
    if (o.ClassName() != "PVS" && o.ClassName() != "WIND-GENERATOR" && o.ClassName() != "CCHP-GENERATOR" &&
        o.ClassName() != "SOLAR-COLLECTOR") {
      continue;
    }
    o.ForEachByName([&](const std::string& name, const KeywordValue& value) { values[o.name + " " + name] = value.Text(); });
  }
  return values;
}

void ExpectTwelvePositiveMonths(const BOC& store, int at, const char* keyword) {
  const std::vector<double> months = store.Vlnum(at, keyword);
  ASSERT_EQ(months.size(), 12u) << store.Object(at).name << " " << keyword;
  for (int m = 0; m < 12; ++m) EXPECT_GT(months[m], 0) << store.Object(at).name << " " << keyword << " month " << m;
}

class Example : public ::testing::TestWithParam<const char*> {};

// The whole run: every array and turbine generates in every month, a CHP unit's electricity is
// the heat it supplied over its heat-to-power ratio, every collector has its twelve months, and
// the run formed no library name that the shipped files lack.
TEST_P(Example, GivesTwelveMonthsOfOnSiteGenerationWithEveryLibraryNameFound) {
  if (!Present(GetParam())) GTEST_SKIP() << GetParam() << " is not shipped yet";
  QuietLog log;
  auto controller = std::make_unique<TOLV>();
  const auto run = RunInput(log, ReadBytes(kExamples + GetParam()), controller.get());
  ASSERT_EQ(run.status, 0) << log.Console();
  EXPECT_EQ(controller->defaults.MissingLookups(), 0) << testing::PrintToString(controller->defaults.MissingNames());
  EXPECT_EQ(controller->tables.MissingLookups(), 0) << testing::PrintToString(controller->tables.MissingNames());

  const PROJECT& actual = controller->slots[kActualSlot];
  const BOC& store = actual.inputStore;
  EXPECT_FALSE(actual.photovoltaics.empty());
  for (const PVS& array : actual.photovoltaics) {
    ExpectTwelvePositiveMonths(store, array.position, "KWH-DISP-M");
    ExpectTwelvePositiveMonths(store, array.position, "KG-CO2-DISP-M");
    // Of the order that published yields give for a UK roof array.
    const double perKwPeak = store.Vnum(array.position, "KWH-DISP") / store.Vnum(array.position, "KW-PEAK");
    EXPECT_GT(perKwPeak, 650);
    EXPECT_LT(perKwPeak, 1200);
  }
  for (const WIND_GENERATOR& turbine : actual.windGenerators) {
    ExpectTwelvePositiveMonths(store, turbine.position, "KWH-DISP-M");
  }
  for (const CHP_GENERATOR& chp : actual.chpGenerators) {
    const Monthly heat = MonthsOf(store, chp.position, "KWH-HEAT-M");
    const Monthly cool = MonthsOf(store, chp.position, "KWH-HEATCOOL-M");
    const Monthly water = MonthsOf(store, chp.position, "KWH-DHW-M");
    const Monthly electricity = MonthsOf(store, chp.position, "KWH-DISP-M");
    const double ratio = store.Vnum(chp.position, "HEAT-SEER") / store.Vnum(chp.position, "HEAT-POWER-RATIO");
    for (int m = 0; m < 12; ++m) EXPECT_SIX_DIGITS(electricity[m], ratio * (water[m] + heat[m] + cool[m])) << m;
  }
  for (const SOLAR_COLLECTOR& collector : actual.solarCollectors) {
    EXPECT_EQ(store.Vlnum(collector.position, "Q-TOT").size(), 12u);
    EXPECT_EQ(store.Vlnum(collector.position, "Q-TOT-DIRECT").size(), 12u);
  }
}

// Calculating the loaded example a second time leaves every generation keyword as the first
// calculation wrote it.
TEST_P(Example, SecondCalculationOfTheSameStoreGivesTheSameGeneration) {
  if (!Present(GetParam())) GTEST_SKIP() << GetParam() << " is not shipped yet";
  QuietLog log;
  Loaded l = LoadText(log, ReadBytes(kExamples + GetParam()));
  ASSERT_FALSE(l.stopped) << log.Console();
  Libraries& shipped = Shipped();
  l.project->Calc(shipped.defaults, shipped.tables, shipped.hvgTables);
  const auto first = Generation(l.Store());
  l.project->Calc(shipped.defaults, shipped.tables, shipped.hvgTables);
  const auto second = Generation(l.Store());
  EXPECT_FALSE(first.empty());
  for (const auto& [keyword, text] : first) EXPECT_EQ(second.at(keyword), text) << keyword;
}

INSTANTIATE_TEST_SUITE_P(Shipped, Example, ::testing::Values("office.inp", "mixed.inp"),
                         [](const auto& info) { return std::string(info.param).substr(0, std::string(info.param).find('.')); });

}  // namespace
