// Whole runs in-process: the shipped example from the command line to the end lines, the
// actual-building step's choices, and the write-back of "/W".
#include "project_test_support.h"

#include "load_support.h"

#include <algorithm>
#include <filesystem>
#include <string>

// Its own namespace: the test program compiles its files as one unit.
namespace project_run_test {

using project_testing::DataFile;
using project_testing::ExamplePath;
using project_testing::HvacSystem;
using project_testing::Preamble;
using project_testing::RunInput;
using project_testing::Zone;
using testing_support::QuietLog;
using testing_support::ReadBytes;
using testing_support::WriteBytes;

namespace fs = std::filesystem;

namespace {

// Everything the run logged after its banner ("File: <input>" and an empty line).
std::string AfterBanner(const std::string& log, const std::string& inputPath) {
  const std::string banner = "File: " + inputPath + "\n\n";
  const size_t at = log.find(banner);
  return at == std::string::npos ? "<no banner>" : log.substr(at + banner.size());
}

TEST(Run, ExampleBuildingRunsToTheEndWithEveryLibraryNameFound) {
  QuietLog log;
  auto controller = std::make_unique<TOLV>();
  const auto run = RunInput(log, ReadBytes(ExamplePath()), controller.get());
  ASSERT_EQ(run.status, 0) << log.Console();
  EXPECT_EQ(run.errors, "");

  const std::string expected =
      "Initialising Default values... OK\n"
      "Initialising Default tables... OK\n"
      "Initialising standard activity values... OK\n"
      "\n* ACTUAL BUILDING\n"
      "\n-Initializing BOC construction... \n"
      "  Initializing Matrix... OK\n"
      "  Reading Input file... OK\n"
      "  Processing Input file...\n"
      "    Adding Objects... OK\n\n"
      "    Assigning Default values to keywords... OK\n\n"
      "    Checking Code Keywords... OK\n"
      "    Writing BDL...... OK\n"
      "  OK!\n"
      "+OK\n"
      "Creating TOLV Objects... OK\n"
      "Starting calculation....... OK\n"  // one mark per zone of the example
      "Done\n"
      "Checking limit for Solar Gains...\n"
      "Starting calculation....... OK\n"  // the check visits every zone again
      "Done\n"
      " OK\n\n"
      "Writing report *.sim file... OK\n"
      "Writing data reflection reports... OK\n\n"
      // The English compliance and certificate branch: the current notional building, checked
      // against, then the older-method file of the reference building.
      "Creating 2021 Notional building.... OK\n"  // one dot for the 41st object of the store
      "\n* NOTIONAL BUILDING 2021\n"
      "\n-Initializing BOC construction... \n"
      "  Initializing Matrix... OK\n"
      "  Reading Input file... OK\n"
      "  Processing Input file...\n"
      "    Adding Objects.... OK\n\n"  // the notional file holds more than 41 objects
      "    Assigning Default values to keywords.... OK\n\n"
      "    Checking Code Keywords.... OK\n"
      "    Writing BDL............ OK\n"
      "  OK!\n"
      "+OK\n"
      "Creating TOLV Objects.... OK\n"
      "Starting calculation....... OK\n"
      "Done\n"
      "Writing report *.sim file... OK\n"
      "Writing data reflection reports... OK\n\n"
      "Creating notional building.... OK\n"
      "Creating Reference building...\n"
      "-Initializing BOC construction... \n"
      "  Initializing Matrix... OK\n"
      "  Reading Input file... OK\n"
      "  Processing Input file...\n"
      "    Adding Objects.... OK\n\n"
      "    Assigning Default values to keywords.... OK\n\n"
      "    Checking Code Keywords.... OK\n"
      "    Writing BDL............ OK\n"
      "  OK!\n"
      "+OK\n"
      "Creating TOLV Objects.... OK\n"
      "\nUpdating building definition... OK\n"
      "\n* REFERENCE BUILDING\n"
      "Starting calculation....... OK\n"
      "Done\n"
      "Writing report *.sim file... OK\n"
      // The certificate's recommendations, against the current notional building.
      "\nChecking Recommendations for Actual building... OK\n"
      // The certificate tool's input file, with the recommendations.
      "\nCreating inputs for EPC generator... OK\n\n\n"
      // The compliance document's input file, the run's last step.
      "\nCreating inputs for UK compliance check... OK\n\n\n"
      "Done!\n"
      "Results can be found in the new pdf file created\n"
      "Please, wait...\n";
  EXPECT_EQ(AfterBanner(log.Console(), run.inputPath), expected);
  EXPECT_EQ(AfterBanner(testing_support::TextOf(log.Scratch().File("TOLV.log")), run.inputPath), expected);

  // Every library name that the run formed exists in the shipped files.
  EXPECT_EQ(controller->defaults.MissingLookups(), 0) << testing::PrintToString(controller->defaults.MissingNames());
  EXPECT_EQ(controller->tables.MissingLookups(), 0) << testing::PrintToString(controller->tables.MissingNames());
  EXPECT_EQ(controller->hvgTables.MissingLookups(), 0) << testing::PrintToString(controller->hvgTables.MissingNames());
  EXPECT_EQ(controller->activityTables.MissingLookups(), 0)
      << testing::PrintToString(controller->activityTables.MissingNames());

  // The actual building stays in slot 0 for the later steps, with its records, the run's
  // input path and its certificate's recommendation-project object.
  const PROJECT& actual = controller->slots[kActualSlot];
  EXPECT_EQ(controller->epcType, 2);
  EXPECT_EQ(controller->brType, 2);
  EXPECT_EQ(actual.hvacs.size(), 1u);
  EXPECT_EQ(actual.hvacs[0].zones.size(), 4u);
  EXPECT_EQ(actual.inputStore.Vtext(actual.generalPos, "PATH-FILE-ENGINE"), run.inputPath);
  EXPECT_EQ(actual.inputStore.Vcod(actual.generalPos, "COOL-SET-POINT-MODE"), "NORMAL");
  EXPECT_EQ(actual.recProjectPos, actual.inputStore.ObjectCount() - 1);
  EXPECT_TRUE(actual.inputStore.Diagnostics().errors.empty());
}

// The answers that a certificate run requires of the general object (the defaults say "not defined").
const std::string kCertificateAnswers =
    "   C-REL-PART-DISC = Not related to the owner\n   TRANSACTION-TYPE = Voluntary re-issue\n   FOUNDATION-AREA = 500\n";

// The actual-building step: the solar-gain check only without a Section 63 plan, and no
// reports for the re-creation of a Scottish certificate.
TEST(Run, ActualBuildingStepLinesFollowTheRunType) {
  struct Case {
    const char* label;
    std::string compliance;
    bool solarGainCheck;
    bool reports;
  };
  const Case cases[] = {
      {"English certificate", "   EPC-TYPE = EPC England\n", true, true},
      {"Section 63 plan", "   S63-TYPE = Scotland Section 63 Action Plan\n", false, true},
      {"Scottish certificate re-created", "   EPC-TYPE = EPC Scotland\n   S-EPC-CASE = Re-creation\n", true, false},
      {"new Scottish certificate", "   EPC-TYPE = EPC Scotland\n", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    QuietLog log;
    // A re-creation carries on from the certificate data of the earlier stage beside the input.
    testing_support::WriteBytes(log.Scratch().File("house_epc.per"),
                                "$ EPC data for building as is: \n\"TOLV\" = EPC\n  ..\n");
    const auto run = RunInput(log, Preamble(kCertificateAnswers, c.compliance) + HvacSystem("S") + Zone("Z"));
    ASSERT_EQ(run.status, 0) << log.Console();
    const std::string after = AfterBanner(log.Console(), run.inputPath);
    const std::string calculated = "Starting calculation.... OK\nDone\n";  // one mark for the one zone
    const size_t at = after.find(calculated);
    ASSERT_NE(at, std::string::npos) << after;
    std::string lines;
    if (c.solarGainCheck && c.reports) lines += "Checking limit for Solar Gains...\n" + calculated + " OK\n\n";
    if (c.reports) lines += "Writing report *.sim file... OK\nWriting data reflection reports... OK\n\n";
    // The branch's comparison steps follow the actual building's lines, and the run ends as a
    // complete run.
    const std::string rest = after.substr(at + calculated.size());
    EXPECT_EQ(rest.substr(0, lines.size()), lines) << rest;
    // A comparison step, or the re-run that a Scottish certificate's preparation starts with.
    const std::string next = rest.substr(lines.size(), 25);
    EXPECT_TRUE(next.rfind("Creating", 0) == 0 || next.rfind("\n* ACTUAL BUILDING RE-RUN", 0) == 0) << rest;
    const std::string end = "Done!\nResults can be found in the new pdf file created\nPlease, wait...\n";
    EXPECT_EQ(rest.substr(rest.size() - std::min(rest.size(), end.size())), end);
  }
}

// "/W" reads its files from the working folder, writes the set-up store back beside the input
// and stops before anything is calculated.
TEST(Run, WriteModelWritesTheStoreBackAndStops) {
  QuietLog log;
  const fs::path folder = log.Scratch().Path();
  for (const char* entry : {"csv", "VARNLib", "secrets"}) fs::create_directory_symlink(DataFile(entry), folder / entry);
  WriteBytes((folder / "house.inp").string(), Preamble() + HvacSystem("Boiler") + Zone("Office"));

  std::string arguments[] = {"tolv", "/W", "house.inp"};
  char* argv[] = {arguments[0].data(), arguments[1].data(), arguments[2].data(), nullptr};
  const fs::path saved = fs::current_path();
  fs::current_path(folder);
  int status = -1;
  try {
    status = tolv(3, argv);
  } catch (const RunStop& stop) {
    status = stop.status();
  }
  fs::current_path(saved);

  EXPECT_EQ(status, 1);
  const std::string model = testing_support::TextOf((folder / "house_BDL.inp").string());
  EXPECT_NE(model.find("\"Building\" = GENERAL   \n   ..\n\"Compliance\" = COMPLIANCE   \n   ..\n"
                       "\"Boiler\" = HVAC-SYSTEM   \n   ..\n\"Office\" = ZONE   \n   ..\n"),
            std::string::npos)
      << model;
  const std::string console = log.Console();
  // The records were made (the zone's set-up warns that it names no hot-water generator).
  const size_t made = console.find("Creating TOLV Objects...");
  ASSERT_NE(made, std::string::npos);
  EXPECT_NE(console.find(" OK\n", made), std::string::npos);
  EXPECT_EQ(console.find("Starting calculation"), std::string::npos);
  EXPECT_EQ(console.find("Done!"), std::string::npos);
}

}  // namespace

}  // namespace project_run_test
