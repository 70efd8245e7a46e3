// Whole runs of the example office under every run type that the dispatch tells apart: which
// steps each branch runs and in which order, the notional case that the current notional step
// chooses, its log lines and files, and the stop of a comparison file that does not read back.
#include "comparison_support.h"

#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/runstop.h"
#include "engine/run_dispatch.h"

using comparison_testing::Example;
using testing_support::QuietLog;
using testing_support::ReadBytes;
using testing_support::WriteBytes;

namespace branch_sequence {

namespace fs = std::filesystem;

// The office with its compliance object replaced by the given keyword lines, and the general
// object's lines followed by `general`.
std::string OfficeWithCompliance(const std::string& lines, const std::string& general = "") {
  std::string text = ReadBytes(Example("office.inp"));
  const std::string gas = "   GAS-AVAILABILITY = YES\n";
  text.insert(text.find(gas) + gas.size(), general);
  const std::string from = "\"Compliance\" = COMPLIANCE\n";
  const size_t at = text.find(from);
  const size_t end = text.find("   ..\n", at);
  return text.replace(at, end - at, from + lines);
}

using comparison_testing::RunOutcome;

RunOutcome RunOffice(const QuietLog& log, const std::string& text) {
  return comparison_testing::RunInput(log, text, "office.inp");
}

using Steps = std::vector<std::string>;

TEST(BranchSequence, EachRunTypeRunsItsSteps) {
  struct Case {
    const char* what;
    std::string compliance;
    Steps steps;
    std::string general = "";
  };
  const Steps certificateTail = {"fNotional(false)", "fReference", "fRecommendations", "ClearActivity", "fCertan"};
  auto join = [](Steps a, const Steps& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  const Steps current = {"fNotional_2013", "fTOLVReport"};
  const Case cases[] = {
      {"England compliance and certificate", "   BR-TYPE = England\n   EPC-TYPE = EPC England\n",
       join(join(current, certificateTail), {"ClearActivity", "fOSMIT"})},
      {"Wales compliance only", "   BR-TYPE = Wales\n", join(current, {"ClearActivity", "fOSMIT"})},
      {"Welsh certificate only", "   EPC-TYPE = EPC Wales\n", join(join(current, certificateTail), {"ClearActivity"})},
      {"Northern Ireland certificate", "   EPC-TYPE = EPC Northern Ireland\n",
       join(join(current, certificateTail), {"ClearActivity"})},
      {"England and Wales without guides", "   BR-TYPE = England and Wales without guide values\n",
       join(current, {"ClearActivity", "fOSMIT"})},
      {"Scotland compliance", "   BR-TYPE = Scotland\n", join(current, {"ClearActivity", "fOSMIT"})},
      {"Scotland compliance, re-created certificate", "   BR-TYPE = Scotland\n   S-EPC-CASE = Re-creation\n",
       {"fNotional_2013", "ClearActivity"}},
      {"Scottish certificate with both figures given",
       "   EPC-TYPE = EPC Scotland\n   S63-KG-CO2-TARGET-2002 = 30\n   S-ENG-EPC-RATING = 40\n",
       join(current, {"fRecommendations", "ClearActivity", "fCertan"})},
      {"Jersey", "   BR-TYPE = Jersey\n",
       {"fNotional_JER", "fTOLVReport", "fReference_JER", "ClearActivity", "fCertan_JER", "ClearActivity", "fFENTA"}},
      {"Jersey shell at its first stage", "   BR-TYPE = Jersey\n   SHELL-AND-CORE = YES\n   BR-STAGE = As designed\n",
       {"fNotional_JER", "fTOLVReport", "ClearActivity", "fFENTA"}},
      {"green deal, first stage", "   GD-TYPE = Green Deal\n   GD-STAGE = Stage 1\n",
       {"fPotentially_Managed", "fTOLVReport", "ClearActivity", "fHubrin"}},
      {"green deal, second stage", "   GD-TYPE = Green Deal\n   GD-STAGE = Stage 2\n",
       {"fTOLVReport", "Results", "ClearActivity", "fHubrin"},
       "   RRN-EPC = \"0000-1111-2222-3333-4444\"\n"},
      {"Section 63, first stage",
       "   S63-TYPE = Scotland Section 63 Action Plan\n   S63-STAGE = Scottish Building Regulations 2002\n",
       {"fNotional", "fTOLVReport(false)", "ClearActivity"}},
      {"Section 63, later stage with the 2002 target given",
       "   S63-TYPE = Scotland Section 63 Action Plan\n   S63-STAGE = All Prescriptive Measures\n"
       "   S63-KG-CO2-TARGET-2002 = 30\n",
       {"fActual_Re_Run", "Results", "fTOLVReport(false)", "ClearActivity", "fPelmot"}},  // the measures, once
      {"Section 63, later stage obtaining the 2002 target",
       "   S63-TYPE = Scotland Section 63 Action Plan\n   S63-STAGE = Selected Prescriptive Measures\n",
       {"fActual_Re_Run", "fNotional", "fActual_Re_Run", "Results", "fTOLVReport(false)", "ClearActivity", "fPelmot"}},
      {"no assessment", "   BR-STAGE = As designed\n", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QuietLog log;
    // The later stages carry on from what the sibling tools made of the earlier stage.
    testing_support::WriteBytes(log.Scratch().File("office_gdr.csv"), "$ REPORT- Building Data: \n");
    testing_support::WriteBytes(log.Scratch().File("office_s63.csv"), "$ REPORT- Building Data:\n");
    const RunOutcome outcome = RunOffice(log, OfficeWithCompliance(c.compliance, c.general));
    EXPECT_EQ(outcome.status, 0) << outcome.message;
    EXPECT_EQ(outcome.steps, c.steps);
    EXPECT_EQ(comparison_testing::MissedLookups(*outcome.controller), 0);
    // The second current-method variant is on no live path: its slot stays empty, its file is
    // not written and the run-wide tables that it would change keep their library values.
    const TOLV& run = *outcome.controller;
    EXPECT_EQ(run.slots[kVariantNotionalSlot].inputStore.ObjectCount(), 0);
    EXPECT_FALSE(fs::exists(log.Scratch().File("office_not2.inp")));
    const PROJECTTables& shipped = comparison_testing::Shipped().tables;
    for (const auto& [table, row, column] : {std::tuple<const char*, int, int>{"tNOT_PV_RATIO1_W2021", 1, 1},
                                             {"Not_U_Values_HEAT", 3, 18}, {"NotGlass_U_Value", 1, 19},
                                             {"Not_Inf1_HEAT", 1, 18}, {"Not_Space_Cool_SEER", 1, 19}}) {
      if (c.steps.empty()) break;  // the run without an assessment empties its libraries
      EXPECT_EQ(run.tables.Value(table, row, column), shipped.Value(table, row, column)) << table;
    }
  }
}

TEST(BranchSequence, ScottishCertificatePreparationObtainsTheMissingFigures) {
  QuietLog log;
  const RunOutcome outcome = RunOffice(log, OfficeWithCompliance("   EPC-TYPE = EPC Scotland\n"));
  ASSERT_EQ(outcome.status, 0) << outcome.message;
  // Neither the 2002 target nor the English rating given: the target from the older notional
  // building of the first Section 63 stage, then the rating from the English reference building.
  const Steps preparation = {"fActual_Re_Run", "fNotional", "fActual_Re_Run", "fNotional(false)", "fReference",
                             "fActual_Re_Run"};
  const Steps branch = {"fNotional_2013", "fTOLVReport", "fRecommendations", "ClearActivity", "fCertan"};
  Steps expected = preparation;
  expected.insert(expected.end(), branch.begin(), branch.end());
  // The first part leaves the rating unknown (no re-run under "EPC Scotland" there); the English
  // reference building then gives it.
  EXPECT_EQ(outcome.steps, expected);
  const PROJECT& actual = outcome.controller->slots[kActualSlot];
  const BOC& store = actual.inputStore;
  EXPECT_EQ(store.Vcod(actual.compliancePos, "EPC-TYPE"), "EPC Scotland");
  EXPECT_EQ(store.Vcod(actual.compliancePos, "S63-TYPE"), "None");
  EXPECT_EQ(store.Vcod(actual.compliancePos, "S63-STAGE"), "Scottish Building Regulations 2002");
  EXPECT_EQ(store.Vcod(actual.generalPos, "C-REL-PART-DISC"), "Not related to the owner");
}

TEST(CurrentNotionalCase, ChosenFromTheComplianceAndCertificateTypes) {
  struct Case {
    int br, epc, expected;
  };
  // BR-TYPE 1 none, 2 England, 3 Scotland, 4 England and Wales, 6 Jersey, 7 Wales; EPC-TYPE 1
  // none, 2 England, 3 Wales, 4 Scotland, 5 Northern Ireland.
  const Case cases[] = {{3, 1, 18}, {3, 3, 18}, {7, 4, 18}, {1, 4, 18}, {7, 1, 15}, {7, 2, 15},
                        {2, 3, 15}, {1, 3, 15}, {2, 1, 12}, {4, 2, 12}, {2, 5, 12}, {4, 1, 12},
                        {1, 5, 12}, {1, 1, 12}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.br) + " " + std::to_string(c.epc));
    EXPECT_EQ(CurrentNotionalCase(c.br, c.epc), c.expected);
  }
}

TEST(CurrentNotionalStep, WritesTheNotionalBuildingAndTheComplianceCheck) {
  QuietLog log;
  const RunOutcome outcome = RunOffice(log, ReadBytes(Example("office.inp")));
  ASSERT_EQ(outcome.status, 0) << outcome.message;
  for (const char* file : {"office_not.inp", "office_not.sim", "office_not_sim.csv", "office_sim.csv"}) {
    EXPECT_TRUE(fs::exists(log.Scratch().File(file))) << file;
  }
  EXPECT_NE(ReadBytes(log.Scratch().File("office_sim.csv")).find("REPORT- BR CHECK CO2 TER"), std::string::npos);
  // The step's lines, in order, with the load's and the calculation's between them.
  const std::vector<std::string> lines = {"Creating 2021 Notional building...", ". OK\n", "\n* NOTIONAL BUILDING 2021\n",
                                          "Creating TOLV Objects", "Writing report *.sim file... OK\n",
                                          "Writing data reflection reports... OK\n\n"};
  size_t at = outcome.log.find("* ACTUAL BUILDING");
  for (const std::string& line : lines) {
    const size_t next = outcome.log.find(line, at);
    EXPECT_NE(next, std::string::npos) << line;
    if (next != std::string::npos) at = next;
  }
  const PROJECT& actual = outcome.controller->slots[kActualSlot];
  const PROJECT& notional = outcome.controller->slots[kNotionalSlot];
  EXPECT_EQ(notional.inputStore.Vint(notional.generalPos, "NOT-CASE"), 12);
  EXPECT_EQ(notional.inputStore.Vcod(notional.generalPos, "NOT-TYPE"), "NOT");
  EXPECT_EQ(notional.inputStore.Vcod(notional.generalPos, "COOL-SET-POINT-MODE"), "NORMAL");
  // The office is specified near the notional standard: its emissions are within a factor of two
  // of the target, above it (it fails, with no photovoltaics of the notional array's size).
  const double co2 = actual.inputStore.Vnum(actual.generalPos, "KG-CO2");
  const double target = actual.inputStore.Vnum(actual.compliancePos, "KG-CO2-TARGET");
  ASSERT_GT(target, 0);
  EXPECT_GE(co2 / target, 0.5);
  EXPECT_LE(co2 / target, 2.0);
  // The reference building came last: slot 0 holds its case.
  EXPECT_EQ(actual.inputStore.Vint(actual.generalPos, "NOT-CASE"), 2);
  EXPECT_EQ(actual.currentNotionalStore.ObjectCount(), 0);
  EXPECT_TRUE(fs::exists(log.Scratch().File("office_ref.inp")));
  EXPECT_FALSE(fs::exists(log.Scratch().File("office_not2.inp")));
}

TEST(CurrentNotionalStep, ComparisonFileThatDoesNotReadBackStopsTheRun) {
  // A library cell that is no code of its keyword makes a comparison file that the reader
  // refuses: the run stops with the reader's message, and the error file names the keyword.
  comparison_testing::Libraries& l = comparison_testing::Shipped();
  (void)l;
  QuietLog log;
  const std::string library = log.Scratch().File("library");
  fs::copy(TOLV_DATA_DIR, library, fs::copy_options::recursive);
  std::string tables = ReadBytes(library + "/VARNLib/VARNlibraryTab.lib");
  const std::string cell = "\"Above 0.95\"";
  ASSERT_NE(tables.find(cell), std::string::npos);
  tables.replace(tables.find(cell), cell.size(), "\"Unknown\"");
  WriteBytes(library + "/VARNLib/VARNlibraryTab.lib", tables);
  // The changed library passes no integrity check, so the run is driven step by step here.
  TOLV run;
  run.definitionPath = library + "/csv/tolv.csv";
  run.inputPath = log.Scratch().File("office.inp");
  run.notName = log.Scratch().File("office_not.inp");
  fs::copy_file(Example("office.inp"), run.inputPath);
  run.defaults.Init(library + "/VARNLib/VARNlibraryDef.lib");
  run.tables.Init(library + "/VARNLib/VARNlibraryTab.lib");
  run.hvgTables.Init(library + "/VARNLib/VARNlibraryTabHVG.lib");
  run.activityTables.Init(library + "/VARNLib/ACTlibraryTab.lib");
  PROJECT& actual = run.slots[kActualSlot];
  actual.Init(run.definitionPath, run.inputPath, run.defaults, run.tables, run.activityTables, run.hvgTables, "NORMAL");
  actual.Calc(run.defaults, run.tables, run.hvgTables);
  const RunStop stop = testing_support::ExpectStop([&] { run.fNotional_2013(); });
  EXPECT_EQ(stop.status(), 1);
  // The reader's stop, then the line that names the refused object and keyword.
  EXPECT_NE(log.Console().find("office_not.inp has got errors"), std::string::npos) << log.Console();
  EXPECT_NE(std::string(stop.what()).find("does not read back: [TOLV-PROJECT-NOTIONAL] ELEC-POWER-FACTOR"),
            std::string::npos)
      << stop.what();
  const std::string errors = ReadBytes(log.Scratch().File("office_not.err"));
  EXPECT_NE(errors.find("ELEC-POWER-FACTOR"), std::string::npos) << errors;
}

}  // namespace branch_sequence
