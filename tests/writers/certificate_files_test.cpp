// The certificate tool's input files of whole runs: the certificate file carries the run's own
// recommendations in their order, user recommendations included; the shared lines of one
// recommendation list by its source; the potential rating of a re-created Scottish certificate;
// the Jersey certificate's figures; and the faults of the earlier stage's certificate data, each
// a stop with exit status 1 that leaves no signed file.
#include "writers_test_support.h"

#include <filesystem>
#include <string>
#include <vector>

#include <algorithm>

#include "core/runlog.h"
#include "core/textfile.h"
#include "writers/sibling_file.h"

namespace {

namespace fs = std::filesystem;
using testing_support::QuietLog;
using testing_support::ReadBytes;
using testing_support::WriteBytes;
using writers_testing::BlockLines;
using writers_testing::ExampleText;
using writers_testing::KeyValue;
using writers_testing::Lines;

std::string UserRecommendation(const std::string& name, const std::string& keywords) {
  return "\"" + name + "\" = REC-USER\n" + keywords + "   ..\n";
}

// The office example with four user recommendations: two in free text (numbers 0 and 3 among
// the four), one that adopts a measure of the building with every class given, and one that
// rules a measure out.
std::string OfficeWithUserRecommendations() {
  return ExampleText("office.inp") +
         UserRecommendation("Sensors", "   CODE = USER\n   CATEGORY = LIGHTING\n   REC-TEXT = \"Fit sensors\"\n"
                                       "   REF-OBJECT-TYPE = HVAC-SYSTEM\n   REF-OBJECT = \"Boiler and radiators\"\n"
                                       "   ENERGY-IMPACT = CALC\n   CO2-IMPACT = MEDIUM\n   PAY-BACK-NUM = 3\n"
                                       "   PAY-BACK = SHORT\n") +
         UserRecommendation("Adopted", "   CODE = EPC-H3\n   ENERGY-IMPACT = HIGH\n   CO2-IMPACT = MEDIUM\n"
                                       "   CO2-SAVE-POUND = FAIR\n   PAY-BACK-NUM = 4\n   PAY-BACK-SC = USER\n"
                                       "   REC-COMMENT = \"As agreed\"\n") +
         UserRecommendation("Ruled out", "   CODE = EPC-H6\n   USER-IN-OUT = OUT\n") +
         UserRecommendation("Meter", "   CODE = USER\n   REC-TEXT = \"Sub-meter\"\n   CO2-SAVE-POUND = CALC\n");
}

// The names of the file's recommendation blocks, in file order.
std::vector<std::string> RecommendationBlocks(const std::string& text) {
  std::vector<std::string> names;
  for (const std::string& line : Lines(text)) {
    if (line.size() > 3 && line.rfind("\"REC-", 0) == 0) names.push_back(line.substr(1, line.find('"', 1) - 1));
  }
  return names;
}

TEST(CertificateFile, CarriesTheRunsRecommendationsInOrderUserRecommendationsIncluded) {
  QuietLog log;
  const auto run = writers_testing::RunIn(log.Scratch().Path(), OfficeWithUserRecommendations(), "office.inp", true);
  ASSERT_EQ(run.status, 0) << run.message;
  const std::string file = ReadBytes(log.Scratch().File("office_epc.inp"));
  const std::string text = [&] {
    std::string lf;
    for (char c : file) if (c != '\r') lf += c;
    return lf;
  }();

  // What the recommendation step stored: every rated list of the building, then of each system
  // and generator, in the key tables' order; the free-text recommendations last.
  const PROJECT& actual = run.controller->slots[kActualSlot];
  const BOC& store = actual.inputStore;
  const PROJECTTables& tables = run.controller->tables;
  std::vector<std::string> expected;
  auto rated = [&](const char* table, int owner, const std::string& infix) {
    for (int row = 1; row <= tables.nRows(table); ++row) {
      const std::string code = tables.TValue(table, row, 1);
      const std::vector<double> list = store.Vlnum(owner, code);
      if (list.size() >= 5 && list[0] != 2) expected.push_back("REC-" + infix + code);
    }
  };
  rated("tREC_Key_PROJECT", actual.recProjectPos, "");
  for (const HVAC& hvac : actual.hvacs) rated("tREC_Key_HVAC", hvac.position, "HVAC-");
  for (const DHW_GENERATOR& generator : actual.dhwGenerators) rated("tREC_Key_DHW", generator.position, "");
  expected.push_back("REC-USER-0");
  expected.push_back("REC-USER-3");
  EXPECT_EQ(RecommendationBlocks(text), expected);
  // The adopted and the ruled-out measures are among them.
  EXPECT_NE(std::find(expected.begin(), expected.end(), "REC-EPC-H3"), expected.end());
  EXPECT_NE(std::find(expected.begin(), expected.end(), "REC-EPC-H6"), expected.end());

  const std::vector<std::string> adopted = BlockLines(text, "\"REC-EPC-H3\" = RECOMMENDATION");
  EXPECT_EQ(KeyValue(adopted, "REC-SOURCE"), "USER-IN");
  EXPECT_EQ(KeyValue(adopted, "ENERGY-IMPACT"), "HIGH");
  EXPECT_EQ(KeyValue(adopted, "CO2-IMPACT"), "MEDIUM");
  EXPECT_EQ(KeyValue(adopted, "PAY-BACK-NUM"), "4");
  EXPECT_EQ(KeyValue(adopted, "REC-COMMENT"), "\"As agreed\"");
  EXPECT_EQ(KeyValue(adopted, "ENERGY-IMPACT-SC"), "USER");
  EXPECT_EQ(KeyValue(adopted, "PAY-BACK-SC"), "USER");
  EXPECT_EQ(KeyValue(adopted, "REF-OBJECT"), "<none>");  // a building-level measure
  const std::vector<std::string> out = BlockLines(text, "\"REC-EPC-H6\" = RECOMMENDATION");
  EXPECT_EQ(KeyValue(out, "REC-SOURCE"), "USER-OUT");
  EXPECT_EQ(KeyValue(out, "PAY-BACK-NUM"), "-1");
  EXPECT_EQ(KeyValue(out, "ENERGY-IMPACT-SC"), "CALC");  // the user left every class to the calculation

  const std::vector<std::string> sensors = BlockLines(text, "\"REC-USER-0\" = RECOMMENDATION");
  const std::vector<std::string> sensorsExpected = {
      "\"REC-USER-0\" = RECOMMENDATION",
      "  CATEGORY             = LIGHTING",
      "  CODE                 = USER",
      "  REC-SOURCE           = USER-IN",
      "  REC-TEXT             = \"Fit sensors\"",
      "  REC-COMMENT          = \"\"",
      "  ENERGY-IMPACT        = LOW",
      "  ENERGY-IMPACT-SC     = USER",
      "  CO2-IMPACT           = MEDIUM",
      "  CO2-IMPACT-SC        = USER",
      "  PAY-BACK-NUM         = 3",
      "  PAY-BACK             = SHORT",
      "  PAY-BACK-SC          = USER",
      "  CO2-SAVE-POUND       = POOR",
      "  CO2-SAVE-POUND-SC    = USER",
      "  REF-OBJECT-TYPE      = HVAC-SYSTEM",
      "  REF-OBJECT           = Boiler and radiators",
      "  ..",
  };
  EXPECT_EQ(sensors, sensorsExpected);
  const std::vector<std::string> meter = BlockLines(text, "\"REC-USER-3\" = RECOMMENDATION");
  EXPECT_EQ(KeyValue(meter, "PAY-BACK-NUM"), "<none>");  // none given
  EXPECT_EQ(KeyValue(meter, "REF-OBJECT-TYPE"), "<none>");
  EXPECT_EQ(KeyValue(meter, "CO2-SAVE-POUND"), "POOR");
}

// The shared lines of one list, by its source and its classes; a user's list reads the classes
// it left to the calculation from its user recommendation object.
TEST(CertificateFile, SharedLinesOfOneRecommendationList) {
  QuietLog log;
  auto building = writers_testing::Reported(log, OfficeWithUserRecommendations());
  writers_testing::Libraries& l = writers_testing::Shipped();
  BOC& store = building->inputStore;
  const double adopted = building->userRecommendations[1].position;
  const double ruledOut = building->userRecommendations[2].position;
  const struct {
    std::vector<double> list;
    std::vector<std::string> lines;
  } cases[] = {
      // Calculated, with a payback of 0, which is written; classes outside 1 to 3 read "HIGH", "GOOD".
      {{4, 2, 3, 0, 2},
       {"  REC-SOURCE           = CALC-IN", "  ENERGY-IMPACT        = MEDIUM", "  CO2-IMPACT           = LOW",
        "  PAY-BACK-NUM         = 0", "  CO2-SAVE-POUND       = FAIR", "  ENERGY-IMPACT-SC     = CALC",
        "  CO2-IMPACT-SC        = CALC", "  PAY-BACK-SC          = CALC", "  CO2-SAVE-POUND-SC    = CALC"}},
      {{4, 7, 0, -5555, 9.9},
       {"  REC-SOURCE           = CALC-IN", "  ENERGY-IMPACT        = HIGH", "  CO2-IMPACT           = HIGH",
        "  CO2-SAVE-POUND       = GOOD", "  ENERGY-IMPACT-SC     = CALC", "  CO2-IMPACT-SC        = CALC",
        "  PAY-BACK-SC          = CALC", "  CO2-SAVE-POUND-SC    = CALC"}},
      // Adopted by the user, who gave the energy and CO2 classes and the saving (codes 1 to 3).
      {{3, 1, 2, 4.5, 2, adopted},
       {"  REC-SOURCE           = USER-IN", "  ENERGY-IMPACT        = HIGH", "  CO2-IMPACT           = MEDIUM",
        "  PAY-BACK-NUM         = 4.5", "  CO2-SAVE-POUND       = FAIR", "  REC-COMMENT          = \"As agreed\"",
        "  ENERGY-IMPACT-SC     = USER", "  CO2-IMPACT-SC        = USER", "  PAY-BACK-SC          = USER",
        "  CO2-SAVE-POUND-SC    = USER"}},
      // Ruled out by a user who left every class to the calculation (code 4).
      {{1, 2, 2, 8, 3, ruledOut},
       {"  REC-SOURCE           = USER-OUT", "  ENERGY-IMPACT        = MEDIUM", "  CO2-IMPACT           = MEDIUM",
        "  PAY-BACK-NUM         = 8", "  CO2-SAVE-POUND       = POOR", "  REC-COMMENT          = \"\"",
        "  ENERGY-IMPACT-SC     = CALC", "  CO2-IMPACT-SC        = CALC", "  PAY-BACK-SC          = CALC",
        "  CO2-SAVE-POUND-SC    = CALC"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.list));
    std::vector<std::string> lines = Lines(building->fCORE_REC(c.list, l.defaults, l.tables, store));
    EXPECT_EQ(lines, c.lines);
  }
  // A user's list must name a user recommendation: the general object's position, or one past
  // the store, is an input error naming the list, never a read of another object.
  for (double position : {static_cast<double>(building->generalPos), static_cast<double>(store.ObjectCount())}) {
    try {
      building->fCORE_REC({3, 1, 1, 2, 1, position}, l.defaults, l.tables, store);
      ADD_FAILURE() << "no stop for position " << position;
    } catch (const RunStop& stop) {
      EXPECT_EQ(stop.status(), 1);
      EXPECT_NE(std::string(stop.what()).find("which is not a user recommendation"), std::string::npos) << stop.what();
    }
  }
}

// KG-CO2 per m2 to the nearest whole number, halves away from zero; an area of 0 counts as 1.
TEST(CertificateFile, PotentialRatingOfARecreatedCertificate) {
  QuietLog log;
  auto building = writers_testing::Reported(log, ExampleText("office.inp"));
  BOC& store = building->inputStore;
  const struct {
    const char* co2;
    const char* area;
    const char* line;
  } cases[] = {
      {"4550", "100", "  PER                   = 46\n"},
      {"1250", "100", "  PER                   = 13\n"},
      {"4549", "100", "  PER                   = 45\n"},
      {"2500.4", "0", "  PER                   = 2500\n"},
  };
  for (const auto& c : cases) {
    store.ModKey(building->generalPos, "KG-CO2", c.co2);
    store.ModKey(building->generalPos, "AREA", c.area);
    EXPECT_EQ(building->fPotentialRatingLine(store), c.line) << c.co2 << " / " << c.area;
  }
}

TEST(JerseyCertificateFile, FiguresPerSquareMetreAndTheTypicalMultiple) {
  QuietLog log;
  const auto run = writers_testing::RunIn(log.Scratch().Path(), ExampleText("jersey.inp"), "jersey.inp", true);
  ASSERT_EQ(run.status, 0) << run.message;
  std::string text;
  for (char c : ReadBytes(log.Scratch().File("jersey_epcj.inp"))) if (c != '\r') text += c;
  const BOC& store = run.controller->slots[kActualSlot].inputStore;
  const int c = run.controller->slots[kActualSlot].compliancePos;
  const int g = run.controller->slots[kActualSlot].generalPos;
  const std::vector<std::string> block = BlockLines(text, "\"TOLV\" = EPC");
  const double area = store.Vnum(g, "AREA");
  auto figure = [&](const std::string& key) { return std::stod(KeyValue(block, key)); };
  EXPECT_NEAR(figure("KG-CO2-NOT/M2"), store.Vnum(c, "KG-CO2-REF-IFRB") / area, 1e-4);
  EXPECT_NEAR(figure("KG-CO2-REF/M2"), store.Vnum(c, "KG-CO2-NOT") / area, 1e-4);
  // The typical building's rate is the shipped multiple, 2, of the reference building's.
  EXPECT_NEAR(figure("KG-CO2-TYR/M2"), 2 * figure("KG-CO2-REF/M2"), 1e-3);
  EXPECT_NEAR(figure("KG-CO2-ACT/M2"), store.Vnum(g, "KG-CO2") / area, 1e-4);
  writers_testing::ExpectEqualsInColumn(block, 25);
  // The audit texts of the three buildings, in the order of their roles.
  std::vector<std::string> analyses;
  for (const std::string& line : Lines(text)) {
    if (line.rfind("  ANALYSIS ", 0) == 0) analyses.push_back(line.substr(line.find("= ") + 2));
  }
  EXPECT_EQ(analyses, (std::vector<std::string>{"ACTUAL", "REFERENCE", "NOTIONAL"}));
}

// The earlier stage's data that a later stage carries on from (the certificate data of a
// re-created Scottish certificate, the green-deal baseline, the Section 63 prescriptive scenario):
// a file that is missing, empty, cut off before its marker line, or whose marker differs by a
// trailing blank stops the run with exit status 1, and no signed file stands under the name the
// stage writes, not even one an earlier run left.
TEST(EarlierStageFiles, FaultsStopTheRunAndLeaveNoSignedFile) {
  const struct {
    std::string input;
    const char* earlier;  // the earlier stage's file, after the input's stem
    const char* signedFile;
    const char* marker;
    const char* message;
  } stages[] = {
      {writers_testing::Edited(ExampleText("scotland_certificate.inp"),
                               {{"   EPC-TYPE = EPC Scotland\n", "   EPC-TYPE = EPC Scotland\n   S-EPC-CASE = Re-creation\n"}}),
       "_epc.per", "_epc.inp", "$ EPC data for building as is: ", "ERROR: File containing EPC data for building as it is: "},
      {ExampleText("green_deal_stage2.inp"), "_gdr.csv", "_gdr.inp", "$ REPORT- Building Data: ",
       "ERROR: File containing GD baseline data: "},
      {ExampleText("section63_stage3.inp"), "_s63.csv", "_s63.inp", "$ REPORT- Building Data:",
       "ERROR: File containing building data with prescriptive scenario: "},
  };
  for (const auto& stage : stages) {
    SCOPED_TRACE(stage.earlier);
    const std::string marker = stage.marker;
    const bool endsInBlank = marker.back() == ' ';
    const struct {
      const char* label;
      bool present;
      std::string text;
      const char* fault;
    } faults[] = {
        {"missing", false, "", " not found."},
        {"empty", true, "", " has no line"},
        {"cut off before its marker", true, "$ Data of the tool\r\n\"TOLV\" = EPC\r\n", " has no line"},
        {"marker that differs by a trailing blank", true,
         (endsInBlank ? marker.substr(0, marker.size() - 1) : marker + " ") + "\r\nline\r\n", " has no line"},
    };
    for (const auto& f : faults) {
      SCOPED_TRACE(f.label);
      QuietLog log;
      const fs::path folder = log.Scratch().Path();
      const std::string earlier = (folder / (std::string("stage") + stage.earlier)).string();
      if (f.present) WriteBytes(earlier, f.text);
      const fs::path signedFile = folder / (std::string("stage") + stage.signedFile);
      WriteBytes(signedFile.string(), "an earlier run's file\r\n");
      WriteBytes(writers::DigestFileName(signedFile.string()), "0123456789abcdef0123456789abcdef");
      const auto run = writers_testing::RunIn(folder, stage.input, "stage.inp");
      EXPECT_EQ(run.status, 1);
      EXPECT_NE(run.message.find(stage.message + earlier + f.fault), std::string::npos) << run.message;
      EXPECT_FALSE(fs::exists(signedFile));
      EXPECT_FALSE(fs::exists(writers::DigestFileName(signedFile.string())));
    }
  }
}

// The re-created text: the marker line first, the lines before it dropped, a PER line below
// every certificate block header (not below one with a trailing blank), the rest as it stands.
TEST(RecreatedCertificate, TheEarlierDataWithThePotentialRatingBelowEveryCertificateHeader) {
  QuietLog log;
  const fs::path folder = log.Scratch().Path();
  WriteBytes((folder / "scot_epc.per").string(),
             "\"TOLV\" = EPC\r\n$ EPC data for building as is: \r\n\"TOLV\" = EPC\r\n  PER                   = 99\r\n"
             "  ..\r\n\"TOLV\" = EPC \r\n$ EPC data for building as is: \r\n\"TOLV\" = EPC\n  ..");
  const std::string input = writers_testing::Edited(
      ExampleText("scotland_certificate.inp"),
      {{"   EPC-TYPE = EPC Scotland\n", "   EPC-TYPE = EPC Scotland\n   S-EPC-CASE = Re-creation\n"}});
  SetClock(writers_testing::FixedClock);
  const auto run = writers_testing::RunIn(folder, input, "scot.inp", true);
  SetClock(nullptr);
  ASSERT_EQ(run.status, 0) << run.message;
  const PROJECT& actual = run.controller->slots[kActualSlot];
  const std::string per = actual.fPotentialRatingLine(actual.inputStore);
  EXPECT_EQ(ReadBytes((folder / "scot_epc.inp").string()),
            ToCrLf("$ \n$ Certan input file for EPC Scotland\n$ Re-created on Mon Mar  9 14:05:06 2026\n"
                   "$ To include potential rating with improvements\n$ \n"
                   "$ EPC data for building as is: \n\"TOLV\" = EPC\n" + per +
                   "  PER                   = 99\n  ..\n\"TOLV\" = EPC \n$ EPC data for building as is: \n"
                   "\"TOLV\" = EPC\n" + per + "  ..\n"));
  EXPECT_TRUE(fs::exists(folder / "scot_epc_inpkey.txt"));
  EXPECT_TRUE(run.controller->auditText.empty());  // no audit text of this run's buildings
}

}  // namespace
