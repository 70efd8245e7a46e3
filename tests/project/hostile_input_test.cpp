// Whole runs on input that a careless or hostile caller may hand the engine: numbers too large
// for a double, a folder, a device or a pipe where a file belongs, an activity number that names
// no activity, results of an earlier run. Each ends cleanly, with the reason where the user
// looks: the error file or the end of the log.
#include "project_test_support.h"

#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "load_support.h"

using project_testing::DataFile;
using project_testing::HvacSystem;
using project_testing::Preamble;
using project_testing::RunInput;
using project_testing::Zone;
using testing_support::QuietLog;
using testing_support::ReadBytes;
using testing_support::TextOf;
using testing_support::WriteBytes;

namespace {

TEST(HostileInput, NumbersTooLargeForADoubleAreOutOfRange) {
  struct Case {
    const char* what;
    std::string input;
  };
  const Case cases[] = {
      {"zone area", Preamble() + HvacSystem("S") + Zone("Z", "   AREA = 1e400\n")},
      {"negative zone area", Preamble() + HvacSystem("S") + Zone("Z", "   AREA = -1e400\n")},
      {"U-value", Preamble() +
                      "\"Wall type\" = CONSTRUCTION\n   TYPE = U_VALUE\n   U-VALUE = 1e400\n   CM = ( 150, 150 )\n   ..\n" +
                      HvacSystem("S") + Zone("Z")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QuietLog log;
    const auto run = RunInput(log, c.input);
    EXPECT_EQ(run.status, 1);
    const std::string errors = TextOf(log.Scratch().File("house.err"));
    EXPECT_NE(errors.find("(Keyword out of range): "), std::string::npos) << errors;
    EXPECT_NE(errors.find("Number of errors:    1\n"), std::string::npos) << errors;
    EXPECT_NE(LogText().find("house.inp has got errors."), std::string::npos);
    EXPECT_EQ(LogText().find("inf"), std::string::npos);
  }
}

TEST(HostileInput, AFolderInPlaceOfAFileIsTheOpenFailureWithNothingWritten) {
  QuietLog log;
  const std::filesystem::path folder = log.Scratch().Path();
  struct Case {
    const char* what;
    std::string library, input, unopened;
  };
  std::filesystem::create_directories(folder / "house.inp");
  std::filesystem::create_directories(folder / "lib/csv/tolv.csv");
  std::filesystem::copy(DataFile("VARNLib"), folder / "lib/VARNLib");
  std::filesystem::copy(DataFile("secrets"), folder / "lib/secrets");
  WriteBytes((folder / "real.inp").string(), ReadBytes(project_testing::ExamplePath()));
  // A pipe with no writer and a device that never ends are refused without a read.
  ASSERT_EQ(mkfifo((folder / "pipe.inp").c_str(), 0600), 0);
  std::filesystem::create_symlink("/dev/zero", folder / "zero.inp");
  std::filesystem::create_directories(folder / "devlib/VARNLib");
  std::filesystem::create_symlink("/dev/zero", folder / "devlib/VARNLib/VARNlibraryDef.lib");
  const Case cases[] = {
      {"input file", DataFile(""), (folder / "house.inp").string(), (folder / "house.inp").string()},
      {"definition file", (folder / "lib/").string(), (folder / "real.inp").string(),
       (folder / "lib/csv/tolv.csv").string()},
      {"a pipe as the input file", DataFile(""), (folder / "pipe.inp").string(), (folder / "pipe.inp").string()},
      {"a device as the input file", DataFile(""), (folder / "zero.inp").string(), (folder / "zero.inp").string()},
      {"a device as a library file", (folder / "devlib/").string(), (folder / "real.inp").string(),
       (folder / "devlib/VARNLib/VARNlibraryDef.lib").string()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetLogForTesting();
    const std::string ini = (folder / "run.ini").string();
    WriteBytes(ini, c.library + "\n" + c.input + "\n" + folder.string() + "/\n");
    TOLV controller;
    std::string arguments[] = {"tolv", "/I", ini};
    char* argv[] = {arguments[0].data(), arguments[1].data(), arguments[2].data(), nullptr};
    int status = -1;
    try {
      status = controller.Run(3, argv);
    } catch (const RunStop& stop) {
      status = stop.status();
    }
    EXPECT_EQ(status, 1);
    const std::string runLog = TextOf((folder / "TOLV.log").string());
    EXPECT_TRUE(runLog.ends_with("\nCould not open file " + c.unopened + "\n")) << runLog;
    for (const char* written : {"house.bdl", "house.err", "real.bdl", "real.err", "pipe.bdl", "zero.bdl"})
      EXPECT_FALSE(std::filesystem::exists(folder / written)) << written;
  }
}

// A run that stops on input errors leaves no result of the run before beside its new listing
// and error files; the next complete run writes them again.
TEST(HostileInput, ARunStoppedByInputErrorsLeavesNoEarlierResults) {
  QuietLog log;
  const std::string good = ReadBytes(project_testing::ExamplePath());
  const char* results[] = {"house.sim", "house_sim.hws", "house_sim.csv", "house_sim.ovh", "house_dr.htm"};
  ASSERT_EQ(RunInput(log, good).status, 0);
  ASSERT_TRUE(std::filesystem::exists(log.Scratch().File("house.sim")));
  for (const char* name : {"house_sim.csv", "house_sim.ovh", "house_dr.htm"}) WriteBytes(log.Scratch().File(name), "old");

  const auto stopped = RunInput(log, Preamble() + HvacSystem("S") + Zone("Z", "   AREA = 100\n   NO-SUCH-KEYWORD = 1\n"));
  EXPECT_EQ(stopped.status, 1);
  EXPECT_NE(TextOf(log.Scratch().File("house.err")).find("Keyword unknown"), std::string::npos);
  for (const char* name : results) EXPECT_FALSE(std::filesystem::exists(log.Scratch().File(name))) << name;

  ASSERT_EQ(RunInput(log, good).status, 0);
  EXPECT_TRUE(std::filesystem::exists(log.Scratch().File("house.sim")));
  EXPECT_TRUE(std::filesystem::exists(log.Scratch().File("house_sim.hws")));
}

// An activity number that the database does not hold is an input error naming the object and
// the keyword, whether a zone or an ACTIVITY object gives it; no value reads -5555.
TEST(HostileInput, AnActivityNumberThatNamesNoActivityIsAnInputError) {
  struct Case {
    const char* what;
    std::string objects;
    std::string message;
  };
  auto zone = [](const char* number) {
    return "\"Z\" = ZONE\n   AREA = 100\n   HEIGHT = 3\n   ACTIVITY = " + std::string(number) + "\n   ..\n";
  };
  const std::string activity = "\"Use\" = ACTIVITY\n   ACTIVITY = 2.5\n   ..\n";
  const Case cases[] = {
      {"past the end", zone("99999"), "Keyword ACTIVITY of ZONE [Z] is 99999"},
      {"negative", zone("-2"), "Keyword ACTIVITY of ZONE [Z] is -2"},
      {"not a whole number", zone("2.5"), "Keyword ACTIVITY of ZONE [Z] is 2.5"},
      {"an entry's number written otherwise", zone("2.0"), "Keyword ACTIVITY of ZONE [Z] is 2.0"},
      {"an activity object", activity + zone("2"), "Keyword ACTIVITY of ACTIVITY [Use] is 2.5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QuietLog log;
    TOLV controller;
    const auto run = RunInput(log, Preamble() + HvacSystem("S") + c.objects, &controller);
    EXPECT_EQ(run.status, 1);
    const std::string message = "\n\nERROR: " + c.message + ", which is not an activity of the activity database\n";
    EXPECT_TRUE(TextOf(log.Scratch().File("TOLV.log")).ends_with(message)) << TextOf(log.Scratch().File("TOLV.log"));
    EXPECT_EQ(controller.activityTables.MissingLookups(), 0);
  }
}

TEST(HostileInput, ACompleteRunWithEveryLookupFoundEndsWithoutAWarning) {
  QuietLog log;
  const auto run = RunInput(log, Preamble() + HvacSystem("S") + Zone("Z"));
  EXPECT_EQ(run.status, 0);
  EXPECT_TRUE(TextOf(log.Scratch().File("TOLV.log")).ends_with("Please, wait...\n"));
}

}  // namespace
