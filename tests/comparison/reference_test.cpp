// The reference building, standard and Jersey rules, and the certificate run that sets the
// asset rating; the re-run of the actual building and the potentially-managed building, each of
// which gives the figures of a first calculation where nothing changed; the transforms that no
// run calls; and one example of each branch, run to its end.
#include "comparison_support.h"

#include <filesystem>
#include <string>
#include <vector>

#include "core/boc.h"
#include "model/cold_generator.h"
#include "model/fan.h"
#include "model/ses.h"

using comparison_testing::CalculatedActual;
using comparison_testing::Definitions;
using comparison_testing::Example;
using comparison_testing::Find;
using comparison_testing::Generate;
using comparison_testing::Reloaded;
using comparison_testing::RunInput;
using comparison_testing::RunOutcome;
using comparison_testing::Shipped;
using testing_support::QuietLog;
using testing_support::ReadBytes;

namespace reference {

namespace fs = std::filesystem;

// The activity database again, which a complete run empties before its sibling-tool steps, so
// that a test can set a building up once more after the run.
void ReloadActivities(TOLV& run) { run.activityTables.Init(comparison_testing::DataFile("VARNLib/ACTlibraryTab.lib")); }

// The part of an engineering report from the fan energy on: the figures of the calculation,
// without the solar-gain check that only the actual-building step makes.
std::string Figures(const std::string& path) {
  const std::string text = ReadBytes(path);
  const size_t at = text.find("REPORT- SV-AE");
  return at == std::string::npos ? text : text.substr(at);
}

// A result file without its date line, for comparing two calculations.
std::string Undated(const std::string& path) {
  std::string text = ReadBytes(path);
  const size_t at = text.find("Date:");
  if (at != std::string::npos) text.erase(at, text.find('\n', at) - at);
  return text;
}

TEST(ReferenceTransform, StandardRules) {
  comparison_testing::Libraries& l = Shipped();
  QuietLog log;
  auto actual = CalculatedActual(log, Example("mixed.inp"), "mixed.inp");
  const std::string path = log.Scratch().File("mixed_ref.inp");
  Generate(*actual, 1, path);
  auto reference = Reloaded(path, 2, "MIXED-MODE", "REF");
  reference->Reference(l.defaults, l.tables, l.hvgTables);
  const BOC& s = reference->inputStore;
  EXPECT_EQ(s.Vcod(reference->generalPos, "NOT-TYPE"), "REF");
  EXPECT_EQ(s.Vcod(reference->generalPos, "COOL-SET-POINT-MODE"), "MIXED-MODE");
  ASSERT_FALSE(reference->hvacs.empty());
  for (const HVAC& hvac : reference->hvacs) {
    SCOPED_TRACE(s.Object(hvac.position).name);
    EXPECT_EQ(s.Vnum(hvac.position, "COOL-SSEER"), l.tables.Value("Not_HVAC_Eff", 4, 2));
    EXPECT_EQ(s.Vnum(hvac.position, "HEAT-SSEFF"), l.tables.Value("Not_HVAC_Eff", 9, 2));
    EXPECT_EQ(s.Vcod(hvac.position, "FREE-COOLING"), "YES");
    EXPECT_EQ(s.Vcod(hvac.position, "FUEL-TYPE"), "Natural Gas");
    EXPECT_EQ(s.Vcod(hvac.position, "HEAT-SOURCE"), "LTHW boiler");
    for (const ZONE& zone : hvac.zones) {
      // The notional zones of the older method carry "NOT1" or "NOT2": "REF1" and "REF2".
      const std::string type = s.Vcod(zone.position, "LIGHT-TYPE");
      EXPECT_TRUE(type == "REF1" || type == "REF2") << type;
    }
  }
  for (const DHW_GENERATOR& generator : reference->dhwGenerators) {
    EXPECT_EQ(s.Vcod(generator.position, "HEAT-GEN-TYPE"), "Dedicated hot water boiler");
    EXPECT_EQ(s.Vcod(generator.position, "FUEL-TYPE"), "Natural Gas");
  }
  // A zone's lighting type "NOT1" becomes "REF1", any other "REF2".
  QuietLog officeLog;
  auto office = CalculatedActual(officeLog, Example("office.inp"), "office.inp");
  const std::string officePath = officeLog.Scratch().File("office_ref.inp");
  Generate(*office, 1, officePath);
  auto officeReference = Reloaded(officePath, 2, "MIXED-MODE", "REF");
  const BOC& o = officeReference->inputStore;
  const std::string before = o.Vcod(Find(o, "Toilets"), "LIGHT-TYPE");
  const std::string openPlanBefore = o.Vcod(Find(o, "Open-plan office"), "LIGHT-TYPE");
  officeReference->Reference(l.defaults, l.tables, l.hvgTables);
  EXPECT_EQ(before, "NOT1");
  EXPECT_EQ(openPlanBefore, "NOT2");
  EXPECT_EQ(o.Vcod(Find(o, "Toilets"), "LIGHT-TYPE"), "REF1");
  EXPECT_EQ(o.Vcod(Find(o, "Open-plan office"), "LIGHT-TYPE"), "REF2");
}

TEST(ReferenceTransform, JerseyRules) {
  comparison_testing::Libraries& l = Shipped();
  QuietLog log;
  auto actual = CalculatedActual(log, Example("mixed.inp"), "mixed.inp");
  actual->inputStore.ModKey(actual->compliancePos, "BR-TYPE", "Jersey");
  const std::string path = log.Scratch().File("mixed_not.inp");
  Generate(*actual, 9, path);
  auto notional = Reloaded(path, 9, "", "REF");
  const BOC& s = notional->inputStore;
  std::vector<std::string> sourcesBefore, generatorTypesBefore;
  std::vector<size_t> lengths;
  for (const HVAC& hvac : notional->hvacs) {
    sourcesBefore.push_back(s.Vcod(hvac.position, "HEAT-SOURCE"));
    lengths.push_back(s.Vltext(hvac.position, "BH-HEAT-SOURCE").size());
  }
  for (const DHW_GENERATOR& g : notional->dhwGenerators) generatorTypesBefore.push_back(s.Vcod(g.position, "HEAT-GEN-TYPE"));
  notional->Reference(l.defaults, l.tables, l.hvgTables);
  size_t k = 0;
  for (const HVAC& hvac : notional->hvacs) {
    SCOPED_TRACE(s.Object(hvac.position).name);
    const double efficiency = l.tables.Value("Not_Space_Heat_SEff_6", 1, 9);
    EXPECT_EQ(s.Vnum(hvac.position, "HEAT-SSEFF"), efficiency);
    EXPECT_EQ(s.Vcod(hvac.position, "FUEL-TYPE"), "Grid Supplied Electricity");
    EXPECT_EQ(s.Vcod(hvac.position, "HEAT-SOURCE"), sourcesBefore[k]);  // kept
    const std::vector<std::string> sources = s.Vltext(hvac.position, "BH-HEAT-SOURCE");
    EXPECT_EQ(sources, std::vector<std::string>(lengths[k], "Direct or storage electric heater"));
    EXPECT_EQ(s.Vltext(hvac.position, "BH-FUEL-TYPE"), std::vector<std::string>(lengths[k], "Grid Supplied Electricity"));
    for (double id : s.Vlnum(hvac.position, "BH-FUEL-ID-NOT")) EXPECT_EQ(id, 10);
    for (double e : s.Vlnum(hvac.position, "BH-HEAT-SSEFF")) EXPECT_EQ(e, efficiency);
    ++k;
  }
  k = 0;
  for (const DHW_GENERATOR& g : notional->dhwGenerators) {
    EXPECT_EQ(s.Vnum(g.position, "HEAT-GEN-EFF"), l.tables.Value("Not_Water_Heat_SEff_5", 1, 9));
    EXPECT_EQ(s.Vcod(g.position, "HEAT-GEN-TYPE"), generatorTypesBefore[k++]);  // kept
    for (const std::string& t : s.Vltext(g.position, "BH-HEAT-GEN-TYPE")) EXPECT_EQ(t, "Stand-alone water heater");
    for (const std::string& t : s.Vltext(g.position, "BH-FUEL-TYPE")) EXPECT_EQ(t, "Grid Supplied Electricity");
  }
}

TEST(ReferenceStep, EnglishCertificateSetsTheReferenceCo2AndAssetRating) {
  QuietLog log;
  const RunOutcome run = RunInput(log, ReadBytes(Example("office.inp")), "office.inp");
  ASSERT_EQ(run.status, 0) << run.message;
  for (const char* file : {"office_ref.inp", "office_ref.sim", "office_ref_sim.csv"}) {
    EXPECT_TRUE(fs::exists(log.Scratch().File(file))) << file;
  }
  const PROJECT& actual = run.controller->slots[kActualSlot];
  const PROJECT& reference = run.controller->slots[kReferenceSlot];
  const BOC& s = actual.inputStore;
  EXPECT_EQ(reference.inputStore.Vint(reference.generalPos, "NOT-CASE"), 2);
  EXPECT_EQ(s.Vint(actual.generalPos, "NOT-CASE"), 2);
  EXPECT_GT(s.Vnum(actual.compliancePos, "KG-CO2-REF"), 0);
  // A new office built near the notional standard rates in the bands A to C (up to 75).
  const double rating = s.Vnum(actual.compliancePos, "S-ENG-EPC-RATING");
  EXPECT_GT(rating, 0);
  EXPECT_LE(rating, 75) << "asset rating";
  std::cout << "[ office ] asset rating " << rating << ", reference CO2 " << s.Vnum(actual.compliancePos, "KG-CO2-REF")
            << "\n";
}

TEST(ReRun, GivesTheFiguresOfTheFirstCalculation) {
  QuietLog log;
  RunOutcome run = RunInput(log, ReadBytes(Example("mixed.inp")), "mixed.inp");
  ASSERT_EQ(run.status, 0) << run.message;
  TOLV& controller = *run.controller;
  ReloadActivities(controller);
  PROJECT& actual = controller.slots[kActualSlot];
  const std::string first = log.Scratch().File("first.inp");
  const std::string again = log.Scratch().File("again.inp");
  // The comparison steps set "NOT-CASE" on the actual building; the first calculation had none.
  actual.inputStore.ModKey(actual.generalPos, "NOT-CASE", "0");
  controller.fActual_Re_Run();
  actual.Results1(first, controller.defaults, controller.tables);
  controller.fActual_Re_Run();
  actual.Results1(again, controller.defaults, controller.tables);
  EXPECT_EQ(Undated(first.substr(0, first.size() - 4) + ".sim"), Undated(again.substr(0, again.size() - 4) + ".sim"));
  // And the re-run's figures are the first load's (its engineering report of the same building).
  EXPECT_EQ(Undated(log.Scratch().File("mixed.sim")), Undated(first.substr(0, first.size() - 4) + ".sim"));
}

TEST(ReRun, LaterSection63StageWithoutTheTargetStops) {
  QuietLog log;
  testing_support::WriteBytes(log.Scratch().File("s63_s63.csv"), "$ REPORT- Building Data:\n");
  RunOutcome run = RunInput(log, ReadBytes(Example("section63_stage3.inp")), "s63.inp");
  ASSERT_EQ(run.status, 0) << run.message;
  ReloadActivities(*run.controller);
  PROJECT& slot0 = run.controller->slots[kActualSlot];
  slot0.inputStore.ModKey(slot0.compliancePos, "S63-KG-CO2-TARGET-2002", "-7777");
  const RunStop stop = testing_support::ExpectStop([&] { run.controller->fActual_Re_Run(); });
  EXPECT_EQ(stop.status(), 1);
  EXPECT_NE(std::string(stop.what()).find("ERROR: Result of compliance check with Scottish Building Regulations 2002 "
                                          "is required."),
            std::string::npos);
}

// The later Section 63 stages calculate the actual building improved once, whether the run
// obtains the 2002 target first (stage 2: the target's re-run applies nothing, the next applies
// the measures) or finds it given (stage 3): the leaky zones of the examples are sealed from 15
// to 11.25 m3/(h m2), not twice.
TEST(ReRun, LaterSection63StagesApplyThePrescriptiveMeasuresOnce) {
  struct Case {
    const char* example;
    const char* valid;
  };
  const Case cases[] = {{"section63_stage2.inp", "{ 1, 1, 1, 1, 1, 1, 0 }"},
                        {"section63_stage3.inp", "{ 1, 1, 1, 0, 1, 1, 0 }"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.example);
    QuietLog log;
    // The action-plan tool's file that the first stage's plan came back in.
    testing_support::WriteBytes(log.Scratch().File("s63_s63.csv"), "$ REPORT- Building Data:\n");
    const RunOutcome run = RunInput(log, ReadBytes(Example(c.example)), "s63.inp");
    ASSERT_EQ(run.status, 0) << run.message;
    const PROJECT& actual = run.controller->slots[kActualSlot];
    const BOC& store = actual.inputStore;
    for (const HVAC& hvac : actual.hvacs) {
      for (const ZONE& zone : hvac.zones) EXPECT_NEAR(store.Vnum(zone.position, "Q50-INF"), 11.25, 1e-9);
    }
    EXPECT_EQ(store.Vtext(actual.compliancePos, "S63-VALID-MEASURES"), c.valid);
  }
}

TEST(PotentiallyManaged, NamesItsFilesAndGivesTheFirstCalculationsFigures) {
  QuietLog log;
  const RunOutcome run = RunInput(log, ReadBytes(Example("green_deal_stage1.inp")), "gd.inp");
  ASSERT_EQ(run.status, 0) << run.message;
  EXPECT_TRUE(fs::exists(log.Scratch().File("gd_pmb.sim")));
  EXPECT_TRUE(fs::exists(log.Scratch().File("gd_pmb_sim.csv")));
  EXPECT_FALSE(fs::exists(log.Scratch().File("gd_pmb.inp")));
  const PROJECT& managed = run.controller->slots[kManagedSlot];
  EXPECT_EQ(managed.inputStore.Vcod(managed.generalPos, "NOT-TYPE"), "PMB");
  EXPECT_EQ(managed.inputStore.Vcod(managed.generalPos, "ACT-NOT"), "ACT");
  // The actual building is degraded by its current management, the potentially-managed one by
  // the smaller shortfall of its potential scores: it needs less energy.
  EXPECT_NE(Figures(log.Scratch().File("gd.sim")), Figures(log.Scratch().File("gd_pmb.sim")));
  const PROJECT& actual = run.controller->slots[kActualSlot];
  EXPECT_LT(managed.inputStore.Vnum(managed.generalPos, "KWH-HEAT"), actual.inputStore.Vnum(actual.generalPos, "KWH-HEAT"));
  // The green-deal report step ordered the management measures that can improve.
  EXPECT_NE(actual.inputStore.Vtext(actual.generalPos, "MNG-ID-ORDERED"), "{ -5555 }");
  const std::vector<std::string> lines = {"Creating Potentially-Managed building...", "\nUpdating building definition... OK\n",
                                          "\n* POTENTIALLY-MANAGED BUILDING\n", "Writing report *.sim file... OK\n"};
  size_t at = 0;
  for (const std::string& line : lines) {
    at = run.log.find(line, at);
    EXPECT_NE(at, std::string::npos) << line;
    if (at == std::string::npos) break;
  }
}

TEST(NeverCalled, VariantGeneratorAndStepAndTheTransformsOfUncarriedClasses) {
  QuietLog log;
  RunOutcome run = RunInput(log, ReadBytes(Example("office.inp")), "office.inp");
  ASSERT_EQ(run.status, 0) << run.message;
  TOLV& controller = *run.controller;
  ReloadActivities(controller);
  const double pvShare = controller.tables.Value("tNOT_PV_RATIO1_W2021", 1, 1);
  controller.fNotional_2021();
  EXPECT_TRUE(fs::exists(log.Scratch().File("office_not2.inp")));
  EXPECT_GT(controller.slots[kVariantNotionalSlot].inputStore.ObjectCount(), 0);
  EXPECT_EQ(controller.slots[kActualSlot].variantNotionalStore.ObjectCount(), 0);
  EXPECT_EQ(controller.tables.Value("tNOT_PV_RATIO1_W2021", 1, 1), pvShare);  // England: no table setting

  // Fans, cooling generators and solar water heating: copies that no generator makes.
  comparison_testing::Libraries& l = Shipped();
  const std::string text = ReadBytes(Example("office.inp")) +
                           "\"Supply fan\" = FAN\n   P-SHAFT = 1.23456789\n   MULTIPLIER = 2\n   ..\n"
                           "\"Chiller\" = COLD_GENERATOR\n   GEN-CAP = 12.5\n   MULTIPLIER = 1\n   ..\n";
  const std::string path = log.Scratch().File("classes.inp");
  testing_support::WriteBytes(path, text);
  auto actual = CalculatedActual(log, path, "classes_actual.inp");
  BOC comparison;
  comparison.Init_NOT(Definitions());
  FAN fan;
  fan.Notional(l.defaults, l.tables, actual->inputStore, comparison, Find(actual->inputStore, "Supply fan"));
  COLD_GENERATOR chiller;
  chiller.Notional(l.defaults, l.tables, actual->inputStore, comparison, Find(actual->inputStore, "Chiller"));
  SES solar;
  solar.Notional(l.defaults, l.tables, actual->inputStore, comparison, Find(actual->inputStore, "Chiller"));
  ASSERT_EQ(comparison.ObjectCount(), 3);
  EXPECT_EQ(comparison.Vtext(0, "P-SHAFT"), "1.23457");
  EXPECT_EQ(comparison.Vnum(0, "MULTIPLIER"), 2);
  EXPECT_EQ(comparison.Object(0).name, "Supply fan");
  EXPECT_EQ(comparison.Vnum(1, "GEN-CAP"), 12.5);
  EXPECT_EQ(comparison.Object(2).ClassName(), "SES");
  EXPECT_EQ(comparison.Vtext(2, "AREA"), "0");
}

TEST(BranchExamples, EachRunsItsSequenceToTheEnd) {
  struct Example {
    const char* file;
    std::vector<std::string> steps;
    std::vector<std::string> files;  // written beside the input
    std::string earlierStage = {};    // the earlier stage's file that a later stage carries on from
  };
  const std::vector<std::string> current = {"fNotional_2013", "fTOLVReport"};
  auto join = [](std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  const std::vector<std::string> certificate = {"fNotional(false)", "fReference", "fRecommendations", "ClearActivity",
                                                "fCertan"};
  const Example examples[] = {
      {"office.inp", join(join(current, certificate), {"ClearActivity", "fOSMIT"}),
       {"_not.inp", "_not.sim", "_not_sim.csv", "_ref.inp", "_ref.sim", "_ref_sim.csv", "_sim.csv"}},
      {"mixed.inp", join(join(current, certificate), {"ClearActivity", "fOSMIT"}), {"_not.inp", "_ref.sim"}},
      {"northern_ireland.inp", join(join(current, certificate), {"ClearActivity"}), {"_not.inp", "_ref.sim"}},
      {"scotland.inp", join(current, {"ClearActivity", "fOSMIT"}), {"_not.inp", "_not.sim", "_sim.csv"}},
      {"scotland_certificate.inp",
       join({"fActual_Re_Run", "fNotional", "fActual_Re_Run", "fNotional(false)", "fReference", "fActual_Re_Run"},
            join(current, {"fRecommendations", "ClearActivity", "fCertan"})),
       {"_not.inp", "_ref.inp", "_ref.sim"}},
      {"jersey.inp",
       {"fNotional_JER", "fTOLVReport", "fReference_JER", "ClearActivity", "fCertan_JER", "ClearActivity", "fFENTA"},
       {"_not.inp", "_not.sim", "_ref.sim"}},
      {"green_deal_stage1.inp", {"fPotentially_Managed", "fTOLVReport", "ClearActivity", "fHubrin"},
       {"_pmb.sim", "_pmb_sim.csv", "_sim.csv"}},
      {"green_deal_stage2.inp", {"fTOLVReport", "Results", "ClearActivity", "fHubrin"}, {"_sim.csv", "_gdr.inp"},
       "_gdr.csv"},
      {"section63_stage1.inp", {"fNotional", "fTOLVReport(false)", "ClearActivity"}, {"_not.inp", "_not.sim"}},
      {"section63_stage2.inp",
       {"fActual_Re_Run", "fNotional", "fActual_Re_Run", "Results", "fTOLVReport(false)", "ClearActivity", "fPelmot"},
       {"_not.inp", "_sim.csv"}},
      {"section63_stage3.inp", {"fActual_Re_Run", "Results", "fTOLVReport(false)", "ClearActivity", "fPelmot"},
       {"_sim.csv", "_s63.inp"}, "_s63.csv"},
  };
  for (const Example& e : examples) {
    SCOPED_TRACE(e.file);
    QuietLog log;
    // What the sibling tool made of the earlier stage: its marker line and the stage's data.
    if (e.earlierStage == "_gdr.csv") testing_support::WriteBytes(log.Scratch().File("run_gdr.csv"), "$ REPORT- Building Data: \nbaseline\n");
    if (e.earlierStage == "_s63.csv") testing_support::WriteBytes(log.Scratch().File("run_s63.csv"), "$ REPORT- Building Data:\nplan\n");
    const RunOutcome run = RunInput(log, ReadBytes(comparison_testing::Example(e.file)), "run.inp");
    EXPECT_EQ(run.status, 0) << run.message;
    EXPECT_EQ(run.steps, e.steps);
    EXPECT_EQ(comparison_testing::MissedLookups(*run.controller), 0);
    for (const std::string& suffix : e.files) EXPECT_TRUE(fs::exists(log.Scratch().File("run" + suffix))) << suffix;
    EXPECT_NE(run.log.find("Done!\nResults can be found in the new pdf file created\nPlease, wait...\n"), std::string::npos);
  }
}

}  // namespace reference
