// Cases of the sections with figures worked by hand, where the golden files cannot show the
// rule on their own: the blocks of the compliance check, the modular factors, the ratio line of
// the thermal bridges, the stored building values and lists that are short.
#include "results_test_support.h"

#include <string>

namespace {

using results_testing::SmallBuilding;
using testing_support::QuietLog;

std::string Check(SmallBuilding& b) {
  results_testing::SectionLibraries l;
  return b.Project().Report_BR_CHECK(l.defaults, l.tables, b.Project());
}

// Area 600 m2: the building's KG-CO2 12000 is 20 kg/m2; the comparison figures are set per case.
TEST(ComplianceCheck, BlocksFollowTheJurisdiction) {
  struct Case {
    const char* brType;
    const char* epcType;
    const char* s63Type;
    const char* s63Stage;
    const char* blocks;  // C: CO2, P: primary energy, D: delivered energy, S: Section 63
  };
  const Case cases[] = {
      {"None", "None", "None", "Scottish Building Regulations 2002", ""},
      {"England", "None", "None", "Scottish Building Regulations 2002", "CP"},
      {"Wales", "EPC England", "None", "Scottish Building Regulations 2002", "CP"},
      {"England and Wales without guide values", "None", "None", "Scottish Building Regulations 2002", "C"},
      {"None", "EPC Northern Ireland", "None", "Scottish Building Regulations 2002", "C"},
      {"Scotland", "None", "None", "Scottish Building Regulations 2002", "CPD"},
      {"None", "EPC Scotland", "None", "Scottish Building Regulations 2002", "CPD"},
      {"None", "None", "Scotland Section 63 Action Plan", "Scottish Building Regulations 2002", "S"},
      {"England", "None", "Scotland Section 63 Action Plan", "Scottish Building Regulations 2002", "CP"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.brType) + " / " + c.epcType + " / " + c.s63Type);
    QuietLog log;
    SmallBuilding b(log);
    b.SetCompliance("BR-TYPE", c.brType);
    b.SetCompliance("EPC-TYPE", c.epcType);
    b.SetCompliance("S63-TYPE", c.s63Type);
    b.SetCompliance("S63-STAGE", c.s63Stage);
    ASSERT_TRUE(b.Store().Diagnostics().errors.empty()) << "a code text of the case is not in the definitions";
    const std::string text = Check(b);
    std::string blocks;
    for (size_t at = 0; (at = text.find("REPORT- BR CHECK ", at)) != std::string::npos; ++at) {
      const std::string kind = text.substr(at + 17, 3);
      blocks += kind == "CO2" ? (text.find(",IF,RB,", at) != std::string::npos ? 'S' : 'C') : kind == "PRI" ? 'P' : 'D';
    }
    EXPECT_EQ(blocks, c.blocks) << text;
    EXPECT_EQ(text.back(), '\n');
    if (blocks.empty()) {
      EXPECT_EQ(text, "\n");
    }
  }
}

TEST(ComplianceCheck, RowsDivideByTheFloorAreaAndShowTheVerdict) {
  QuietLog log;
  SmallBuilding b(log);
  b.SetCompliance("BR-TYPE", "England");
  b.SetCompliance("KG-CO2-NOT", "13200");     // 22 per m2
  b.SetCompliance("KG-CO2-TARGET", "12600");  // 21 per m2
  b.SetCompliance("PASS-CODE-CO2", "1");
  b.SetCompliance("KWH-PRIM-NOT", "0");
  b.SetCompliance("PASS-CODE-PRIM", "0");
  EXPECT_EQ(Check(b),
            "\nREPORT- BR CHECK CO2 TER\n" + std::string(70, '-') +
                "\n,Actual,Notional,TER,Pass\n,kgCO2/m2,kgCO2/m2,kgCO2/m2,Yes/No\n\n,20,22,21,YES,\n"
                "\nREPORT- BR CHECK PRIMARY ENERGY TPER\n" +
                std::string(70, '-') +
                "\n,Actual,Notional,TPER,Pass\n,kWh/m2,kWh/m2,kWh/m2,Yes/No\n\n,100,0,0,NO,\n\n");
}

// The CO2 factor stands where the check multiplied the target by it: a modular building whose
// comparison building, of the current rule sets, emits CO2. Row 1, column 1 of the English
// tables holds 1.93 in the shipped library.
TEST(ComplianceCheck, TheModularCo2FactorIsTheOneTheCheckApplied) {
  struct Case {
    const char* correction;
    const char* comparisonCo2;
    const char* notCase;
    const char* row;
  };
  const Case cases[] = {
      {"YES", "13200", "12", ",20,22,0,NO,1.93,"},  // current rules, positive comparison CO2
      {"YES", "0", "12", ",20,0,0,NO,1,"},         // nothing to correct
      {"YES", "13200", "1", ",20,22,0,NO,1,"},     // the older method corrects no target
      {"NO", "13200", "12", ",20,22,0,NO,"},       // no modular correction: no column
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.correction) + " " + c.comparisonCo2 + " " + c.notCase);
    QuietLog log;
    SmallBuilding b(log);
    b.SetCompliance("BR-TYPE", "England");
    b.SetCompliance("MODULAR-PORTABLE", "YES");
    b.SetCompliance("MODULAR-CORRECTION", c.correction);
    b.SetCompliance("MODULAR-YEARS", b.Store().Vcod(b.At("Compliance"), "MODULAR-YEARS", 1));
    b.SetCompliance("MODULAR-ADL2-T3", b.Store().Vcod(b.At("Compliance"), "MODULAR-ADL2-T3", 1));
    b.SetCompliance("KG-CO2-NOT", c.comparisonCo2);
    b.SetCompliance("KWH-PRIM-NOT", "6000");
    b.SetGeneral("NOT-CASE", c.notCase);  // the building is its own comparison here
    const std::string text = Check(b);
    EXPECT_NE(text.find("\n" + std::string(c.row) + "\n"), std::string::npos) << text;
    // The primary-energy factor follows its own comparison figure.
    const bool modular = std::string(c.correction) == "YES";
    EXPECT_EQ(text.find(",100,10,0,NO,1.93,") != std::string::npos, modular) << text;
  }
}

TEST(ComplianceCheck, JerseySetsCo2AndEnergySideBySide) {
  QuietLog log;
  SmallBuilding b(log);
  b.SetCompliance("BR-TYPE", "Jersey");
  b.SetGeneral("KWH-JER", "30000");
  b.SetCompliance("KWH-JER-NOT", "33000");
  b.SetCompliance("KWH-JER-TARGET", "31200");
  b.SetCompliance("PASS-CODE-ENERGY-JER", "1");
  EXPECT_EQ(Check(b), "\nREPORT- BR CHECK - CO2 and Delivered Energy:\n" + std::string(70, '-') +
                          "\n,Actual,Reference,Target,Pass,Actual,Reference,TER,Pass\n"
                          ",kgCO2/m2,kgCO2/m2,kgCO2/m2,Yes/No,kWh/m2,kWh/m2,kWh/m2,Yes/No\n\n"
                          ",20,20,-,-,50,55,52,YES,\n\n");
}

TEST(ThermalBridges, TheRatioInPerCentToTwoDecimals) {
  struct Case {
    const char* alpha;
    const char* full;
    const char* shortForm;
  };
  const Case cases[] = {
      {"0.123456", ",Alpha,12.35 %\n", ",Alpha,12.35%\n"},
      {"0.00005", ",Alpha,0.01 %\n", ",Alpha,0.01%\n"},
      {"0", ",Alpha,0 %\n", ",Alpha,0%\n"},
      {"-0.1", ",Alpha,Error\n", ",Alpha,Error\n"},
  };
  for (const Case& c : cases) {
    QuietLog log;
    SmallBuilding b(log);
    results_testing::SectionLibraries l;
    b.SetGeneral("BUILDING-ALPHA", c.alpha);
    const std::string full = b.Project().Report_ld_tm(l.defaults, l.tables);
    EXPECT_EQ(full.substr(full.size() - std::string(c.full).size() - 1), std::string(c.full) + "\n") << c.alpha;
    b.SetGeneral("ACT-NOT", "NOT");
    b.SetGeneral("NOT-CASE", "1");
    EXPECT_EQ(b.Project().Report_ld_tm(l.defaults, l.tables),
              "\n\nREPORT- LD-TM Details of Thermal Bridges for building: \n" + std::string(70, '-') + "\n" +
                  c.shortForm + "\n");
  }
}

// The building values that the exterior surfaces store, worked in the golden file's figures:
// TR = 80 + 160 x 3 + 240 x 2 = 1040 W/K, TM = 8 + 16 x 3 + 24 x 2 = 104 W/K, exterior area 576.5 m2.
TEST(ExteriorSurfaces, StoreThePlaneCoefficientTheRatioAndTheExteriorArea) {
  QuietLog log;
  SmallBuilding b(log);
  results_testing::SectionLibraries l;
  b.Project().Report_lv_d(l.defaults, l.tables);
  EXPECT_EQ(b.Store().Vtext(b.At("Building"), "BUILDING-W/K"), "936");
  EXPECT_EQ(b.Store().Vtext(b.At("Building"), "BUILDING-ALPHA"), "0.111111");
  EXPECT_EQ(b.Store().Vtext(b.At("Compliance"), "BUILDING-W/M2K"), "1.62359");  // 936 / 576.5
  EXPECT_EQ(b.Store().Vtext(b.At("Compliance"), "BUILDING-EXT-AREA"), "576.5");

  // Bridges larger than the whole coefficient: no plane coefficient and no ratio are stored,
  // while the coefficient per m2 keeps the difference as computed: (1040 - 6000) / 576.5.
  for (const char* zone : {"Office", "Store", "Hall"}) b.Set(zone, "H-TR-TM", 1000);
  const std::string text = b.Project().Report_lv_d(l.defaults, l.tables);
  EXPECT_EQ(text.substr(text.size() - 16), "\nBuilding W/K,0\n");
  EXPECT_EQ(b.Store().Vtext(b.At("Building"), "BUILDING-ALPHA"), "0");
  EXPECT_EQ(b.Store().Vtext(b.At("Compliance"), "BUILDING-W/M2K"), "-8.60364");
}

// PV: 1200 x 3 + 240 = 3840 kWh; wind 600; CHP the first generator only, 1800; solar water
// heating (300 + 30 m MJ over twelve months = 5580 MJ) is stored in kWh.
TEST(Renewables, StoreTheAnnualGeneration) {
  QuietLog log;
  SmallBuilding b(log);
  results_testing::SectionLibraries l;
  b.Project().Report_RENEWABLES(l.defaults, l.tables);
  const int g = b.At("Building");
  EXPECT_EQ(b.Store().Vtext(g, "KWH-PVS"), "3840");
  EXPECT_EQ(b.Store().Vtext(g, "KWH-WIND"), "600");
  EXPECT_EQ(b.Store().Vtext(g, "KWH-CHP"), "1800");
  EXPECT_EQ(b.Store().Vtext(g, "KWH-SES"), "1550");
}

TEST(ShortLists, AListTheCalculationWritesInFullStopsTheRunWhenShort) {
  QuietLog log;
  SmallBuilding b(log);
  results_testing::SectionLibraries l;
  b.Set("Store", "Q-TR-HEAT", std::vector<double>{1, 2, 3});
  const RunStop stop = testing_support::ExpectStop([&] { b.Project().Report_ld_h(l.defaults, l.tables); });
  EXPECT_EQ(stop.status(), 1);
  EXPECT_NE(log.Console().find("[Store] Q-TR-HEAT has not"), std::string::npos) << log.Console();
}

// The intermittency reductions and the solar-gain limits are computed only in some runs; where
// they hold fewer values the cells they lack stay empty.
TEST(ShortLists, ListsComputedOnlyInSomeRunsLeaveTheirMissingCellsEmpty) {
  QuietLog log;
  SmallBuilding b(log);
  results_testing::SectionLibraries l;
  b.Set("Office", "HEAT-INTERMIT-RED", std::vector<double>{0});
  b.Set("Office", "SOLAR-GAIN-LIMITS", std::vector<double>{0});
  const std::string heating = b.Project().Report_ld_h(l.defaults, l.tables);
  EXPECT_NE(heating.find("\nJAN,1000,400,4e-05,10,475,512.5,550,0.25,0.3,587.5,0.35,52,0,625\n"), std::string::npos);
  EXPECT_NE(heating.find("\nFEB,1025,350,5e-05,11,415.625,448.438,481.25,0.3,0.35,514.062,0.4,54,,546.875\n"),
            std::string::npos);
  const std::string gains = b.Project().Report_ld_sg(l.defaults, l.tables);
  EXPECT_NE(gains.find("\nOffice,40,1.23457e+06,12.5,0,,,,,1500,YES,Fail,,\n"), std::string::npos) << gains;
}

}  // namespace
