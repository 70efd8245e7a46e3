// Combined heat and power: which generator the systems find, the CO2 of the fuel it burns for
// each use, the electricity it generates and what that displaces, its guide value, and a re-run
// that starts from zero again.
#include "renewables_test_support.h"

#include <string>

using namespace renewables_testing;

namespace {

// Round factors: gas 0.2 kg/kWh (Jersey 0.25); grid electricity 0.10 kg/kWh in January rising
// by 0.01 a month, primary energy 1.50 rising by 0.01; Jersey's displaced electricity 0.5 kg and
// 2.0 kWh per kWh in every month. Guide values 11 (Jersey 22).
struct ChpLibraries {
  PROJECTDefaults defaults;
  PROJECTTables tables;
  PROJECTTables guides;

  // flatGrid above 0: that one factor for grid CO2 and primary energy in every month.
  explicit ChpLibraries(const QuietLog& log, double flatGrid = 0) {
    std::vector<double> uk(13, 0.3), jersey(13, 0.3), jerseyPrimary(13, 1.0);
    uk[0] = 0.2;
    jersey[0] = 0.25;
    jersey[10] = 0.5;
    jerseyPrimary[10] = 2.0;
    Monthly co2{}, primary{};
    for (int m = 0; m < 12; ++m) {
      co2[m] = flatGrid > 0 ? flatGrid : 0.10 + 0.01 * m;
      primary[m] = flatGrid > 0 ? flatGrid : 1.50 + 0.01 * m;
    }
    LibraryText()
        .Table("tKGCO2_2019", 1, 13, uk)
        .Table("tKGCO2_JER", 1, 13, jersey)
        .Table("tKWH_PRIM_JER", 1, 13, jerseyPrimary)
        .Months("tKGCO2_ELEC_M", co2)
        .Months("tKWH_PRIM_ELEC_M", primary)
        .Load(log, "tables.lib", tables);
    LibraryText().Filled("tCOMPGUIDE_CHP", 1, 1, 11).Filled("tJER_COMPGUIDE_CHP", 1, 1, 22).Load(log, "hvg.lib", guides);
  }

  void Calc(PROJECT& project) {
    for (CHP_GENERATOR& g : project.chpGenerators) g.Calc(defaults, tables, project.inputStore, guides);
  }
};

const char* kTwoGenerators =
    "\"Standby CHP\" = CCHP-GENERATOR\n   HEAT-SEER = 0.6\n   HEAT-POWER-RATIO = 2\n   ..\n"
    "\"Gas CHP\" = CCHP-GENERATOR\n   FUEL-TYPE = Natural Gas\n   HEAT-SEER = 0.5\n   HEAT-POWER-RATIO = 1.6\n"
    "   BUILD-CHP-SHEAT = 0.4\n   ..\n";

std::string Building(const std::string& complianceLines, const std::string& generators = kTwoGenerators,
                     const std::string& generalLines = "") {
  return Preamble(generalLines, complianceLines) + generators;
}

// What a zone or hot-water generator does: adds the fuel burnt for its share into a list.
void AddFuel(BOC& store, int chp, const char* list, const Monthly& fuel) {
  Monthly sum = ReadMonthly(store, chp, list);
  for (int m = 0; m < 12; ++m) sum[m] += fuel[m];
  WriteMonthly(store, chp, list, sum);
}

// Space heating 100 kWh of fuel a month, hot water 50, absorption cooling 20 in June to August.
void SupplyTheSystems(BOC& store, int chp) {
  Monthly cooling{};
  cooling[5] = cooling[6] = cooling[7] = 20;
  AddFuel(store, chp, "KWH-HEAT-M", Same(100));
  AddFuel(store, chp, "KWH-DHW-M", Same(50));
  AddFuel(store, chp, "KWH-HEATCOOL-M", cooling);
}

TEST(CombinedHeatAndPower, TheLastGeneratorReadIsTheOneInUseAndStartsFromZero) {
  QuietLog log;
  Loaded l = LoadText(log, Building("   BR-TYPE = England\n"));
  ASSERT_FALSE(l.stopped) << log.Console();
  const BOC& store = l.Store();
  const int second = PositionOf(store, "Gas CHP");
  EXPECT_EQ(store.Vtext(l.project->generalPos, "CHP-POS"), std::to_string(second));
  for (const CHP_GENERATOR& g : l.project->chpGenerators) {
    for (const char* list : {"Q-DEM-HEAT-M", "Q-DEM-HEATCOOL-M", "Q-DEM-DHW-M", "KWH-HEAT-M", "KWH-HEATCOOL-M",
                             "KWH-DHW-M"}) {
      EXPECT_EQ(store.Vtext(g.position, list), "{ 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 }") << list;
    }
  }

  // Without a generator nothing records one.
  QuietLog log2;
  Loaded none = LoadText(log2, Building("", ""));
  EXPECT_EQ(none.Store().Vtext(none.project->generalPos, "CHP-POS"), "-6666");
}

// Fuel 1200 kWh for heating, 60 for cooling, 600 for hot water (1860 in all), at 0.2 kg/kWh:
// 240 + 12 + 120 = 372 kg; January 0.2 x 150 = 30, June 0.2 x 170 = 34. Electricity is the heat
// supplied over the heat-to-power ratio: 0.5 x 150 / 1.6 = 46.875 kWh in January, 53.125 in June
// to August, 0.5 x 1860 / 1.6 = 581.25 in the year. Displaced CO2: 46.875 x (sum of the monthly
// factors 1.86) + 6.25 x (0.15 + 0.16 + 0.17) = 90.1875 kg; primary energy 46.875 x 18.66 +
// 6.25 x 4.68 = 903.9375 kWh. The standby generator, which no system finds, gives zeros.
TEST(CombinedHeatAndPower, FuelCo2ElectricityAndWhatItDisplaces) {
  QuietLog log;
  Loaded l = LoadText(log, Building("   BR-TYPE = England\n"));
  BOC& store = l.project->inputStore;
  const int chp = store.Vint(l.project->generalPos, "CHP-POS");
  SupplyTheSystems(store, chp);
  ChpLibraries libraries(log);
  libraries.Calc(*l.project);

  EXPECT_EQ(store.Vtext(chp, "KG-CO2-M"), "{ 30, 30, 30, 30, 30, 34, 34, 34, 30, 30, 30, 30 }");
  EXPECT_EQ(store.Vtext(chp, "KG-CO2"), "372");
  EXPECT_EQ(store.Vtext(chp, "KG-CO2-HEAT"), "240");
  EXPECT_EQ(store.Vtext(chp, "KG-CO2-COOL"), "12");
  EXPECT_EQ(store.Vtext(chp, "KG-CO2-DHW"), "120");
  EXPECT_EQ(store.Vtext(chp, "KWH-DISP-M"),
            "{ 46.875, 46.875, 46.875, 46.875, 46.875, 53.125, 53.125, 53.125, 46.875, 46.875, 46.875, 46.875 }");
  EXPECT_EQ(store.Vtext(chp, "KWH-DISP"), "581.25");
  EXPECT_EQ(store.Vtext(chp, "KG-CO2-DISP"), "90.1875");
  EXPECT_EQ(store.Vtext(chp, "KWH-PRIM-DISP"), "903.938");
  EXPECT_SIX_DIGITS(store.Vnum(chp, "KG-CO2-DISP"), YearOf(MonthsOf(store, chp, "KG-CO2-DISP-M")));
  EXPECT_DOUBLE_EQ(MonthsOf(store, chp, "KG-CO2-DISP-M")[0], 4.6875);  // 0.10 x 46.875
  EXPECT_SIX_DIGITS(MonthsOf(store, chp, "KWH-PRIM-DISP-M")[11], 1.61 * 46.875);

  const int standby = PositionOf(store, "Standby CHP");
  for (const char* list : {"KG-CO2-M", "KWH-DISP-M", "KG-CO2-DISP-M", "KWH-PRIM-DISP-M"}) {
    EXPECT_EQ(store.Vtext(standby, list), "{ 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 }") << list;
  }
  for (const char* total : {"KG-CO2", "KWH-DISP", "KG-CO2-DISP", "KWH-PRIM-DISP"}) {
    EXPECT_EQ(store.Vtext(standby, total), "0") << total;
  }
  EXPECT_TRUE(store.Diagnostics().errors.empty());
}

// Jersey: the fuel's Jersey factor 0.25 (1860 x 0.25 = 465 kg) and one displaced-electricity
// factor pair for the whole year: 581.25 x 0.5 = 290.625 kg and 581.25 x 2 = 1162.5 kWh.
TEST(CombinedHeatAndPower, JerseyTakesItsOwnFactorsWithOnePairForEveryMonth) {
  QuietLog log;
  Loaded l = LoadText(log, Building("   BR-TYPE = Jersey\n"));
  BOC& store = l.project->inputStore;
  const int chp = store.Vint(l.project->generalPos, "CHP-POS");
  SupplyTheSystems(store, chp);
  ChpLibraries libraries(log);
  libraries.Calc(*l.project);
  EXPECT_EQ(store.Vtext(chp, "KG-CO2"), "465");
  EXPECT_EQ(store.Vtext(chp, "KG-CO2-DISP"), "290.625");
  EXPECT_EQ(store.Vtext(chp, "KWH-PRIM-DISP"), "1162.5");
  EXPECT_EQ(store.Vtext(chp, "KG-CO2-DISP-M"),
            "{ 23.4375, 23.4375, 23.4375, 23.4375, 23.4375, 26.5625, 26.5625, 26.5625, 23.4375, 23.4375, 23.4375, "
            "23.4375 }");
}

// The displaced CO2 is valued on the monthly electricity as stored: 1 kWh of fuel a month at a
// heat-to-power ratio of 7 is 0.142857142857 kWh, stored as 0.142857; at 1 kg/kWh the year's
// displaced CO2 is 12 x 0.142857 = 1.714284 (1.71428), while "KWH-DISP" sums the full values,
// 12 / 7 = 1.7142857 (1.71429).
TEST(CombinedHeatAndPower, DisplacedCo2IsValuedOnTheStoredMonthlyElectricity) {
  QuietLog log;
  Loaded l = LoadText(log, Building("   BR-TYPE = England\n",
                                    "\"CHP\" = CCHP-GENERATOR\n   HEAT-SEER = 1\n   HEAT-POWER-RATIO = 7\n   ..\n"));
  BOC& store = l.project->inputStore;
  const int chp = store.Vint(l.project->generalPos, "CHP-POS");
  store.ModKey(chp, "KWH-HEAT-M", MonthlyText(Same(1)));
  ChpLibraries libraries(log, 1.0);
  libraries.Calc(*l.project);
  EXPECT_EQ(store.Vtext(chp, "KWH-DISP"), "1.71429");
  EXPECT_EQ(store.Vtext(chp, "KG-CO2-DISP"), "1.71428");
  EXPECT_EQ(store.Vtext(chp, "KWH-PRIM-DISP"), "1.71428");
}

TEST(CombinedHeatAndPower, GuideValueOnlyForTheActualBuildingUnderGuideRegulations) {
  struct Case {
    const char* label;
    const char* brType;
    const char* actNot;
    const char* heatShares;
    const char* guide;  // "HVACGUIDE-CHP" after the calculation; 7 is the input's value
  };
  const Case cases[] = {
      {"England, space heating", "England", "ACT", "   BUILD-CHP-SHEAT = 0.4\n", "11"},
      {"Wales, hot water only", "Wales", "ACT", "   BUILD-CHP-DHEAT = 0.3\n", "11"},
      {"Scotland", "Scotland", "ACT", "   BUILD-CHP-SHEAT = 0.4\n", "11"},
      {"Jersey", "Jersey", "ACT", "   BUILD-CHP-SHEAT = 0.4\n", "22"},
      {"no heat supplied: not applicable", "England", "ACT", "   BUILD-CHP-SCOOL = 0.5\n", "-1111"},
      {"a share of exactly 0 does not qualify", "England", "ACT", "   BUILD-CHP-SHEAT = 0\n", "-1111"},
      {"a comparison building keeps its value", "England", "NOT", "   BUILD-CHP-SHEAT = 0.4\n", "7"},
      {"no regulations", "None", "ACT", "   BUILD-CHP-SHEAT = 0.4\n", "7"},
      {"regulations without guide values", "England and Wales without guide values", "ACT",
       "   BUILD-CHP-SHEAT = 0.4\n", "7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    QuietLog log;
    const std::string generator = std::string("\"CHP\" = CCHP-GENERATOR\n   HEAT-POWER-RATIO = 2\n") + c.heatShares +
                                  "   HVACGUIDE-CHP = 7\n   ..\n";
    Loaded l = LoadText(log, Building(std::string("   BR-TYPE = ") + c.brType + "\n", generator,
                                      std::string("   ACT-NOT = ") + c.actNot + "\n"));
    ASSERT_FALSE(l.stopped) << log.Console();
    ChpLibraries libraries(log);
    libraries.Calc(*l.project);
    EXPECT_EQ(l.Store().Vtext(l.project->chpGenerators[0].position, "HVACGUIDE-CHP"), c.guide);
  }
}

// A re-run sets the generators up again before the systems add into them once more: the lists
// hold the re-run's additions only, and the results are those of the first calculation.
TEST(CombinedHeatAndPower, ARerunStartsTheListsFromZeroAndGivesTheSameResults) {
  QuietLog log;
  Loaded l = LoadText(log, Building("   BR-TYPE = England\n"));
  BOC& store = l.project->inputStore;
  ChpLibraries libraries(log);
  const int chp = store.Vint(l.project->generalPos, "CHP-POS");
  const char* results[] = {"KWH-HEAT-M", "KWH-DHW-M", "KG-CO2-M", "KG-CO2", "KWH-DISP-M", "KWH-DISP",
                           "KG-CO2-DISP-M", "KG-CO2-DISP", "KWH-PRIM-DISP-M", "KWH-PRIM-DISP", "HVACGUIDE-CHP"};
  SupplyTheSystems(store, chp);
  libraries.Calc(*l.project);
  std::vector<std::string> first;
  for (const char* k : results) first.push_back(store.Vtext(chp, k));

  for (CHP_GENERATOR& g : l.project->chpGenerators) g.Init(store);
  EXPECT_EQ(store.Vtext(chp, "KWH-HEAT-M"), "{ 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 }");
  SupplyTheSystems(store, chp);
  libraries.Calc(*l.project);
  for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(store.Vtext(chp, results[i]), first[i]) << results[i];
}

}  // namespace
