// The built program on a copy of the shipped example, the way an assessor's tool runs it:
// through an ini file, with its exit status, its log and the listing and error files.
#include "project_test_support.h"

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "load_support.h"

using project_testing::DataFile;
using project_testing::ExamplePath;
using testing_support::QuietLog;
using testing_support::ReadBytes;
using testing_support::TextOf;
using testing_support::WriteBytes;

namespace {

TEST(Program, ExampleRunEndsCompleteWithCleanListingAndErrorFiles) {
  QuietLog log;
  const std::filesystem::path folder = log.Scratch().Path();
  const std::string input = (folder / "office.inp").string();
  WriteBytes(input, ReadBytes(ExamplePath()));
  // The ini holds three lines: the library folder, the input and the results folder.
  // `DataFile("")` leaves the first ending in a slash, and the third gets its own.
  WriteBytes((folder / "run.ini").string(), DataFile("") + "\n" + input + "\n" + folder.string() + "/\n");

  // The `cd` lets the relative `run.ini` and the two redirected streams resolve inside the scratch
  // folder. Input from /dev/null means a read from the console meets end of file instead of
  // holding up the test.
  const std::string command = "cd '" + folder.string() + "' && '" + testing_support::EngineBinary() +
                              "' /I run.ini >stdout.txt 2>stderr.txt </dev/null";
  // `std::system` returns a wait status, not an exit code, so a normal exit is asserted before
  // `WEXITSTATUS` is read from it. If the `cd` fails, `&&` skips the program and the shell's
  // nonzero status fails the check.
  const int raw = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(raw));
  EXPECT_EQ(WEXITSTATUS(raw), 0) << ReadBytes((folder / "stdout.txt").string());
  EXPECT_EQ(ReadBytes((folder / "stderr.txt").string()), "");

  const std::string runLog = TextOf((folder / "TOLV.log").string());
  // Each text is searched for from the start of the log, so this proves presence but not order.
  for (const char* line : {"Initialising standard activity values... OK\n",
                           "\n* ACTUAL BUILDING\n", "\n-Initializing BOC construction... \n", "+OK\n",
                           "Creating TOLV Objects... OK\n", "Starting calculation....... OK\nDone\n",  // one mark per zone of the example
                           "\nDone!\nResults can be found in the new pdf file created\nPlease, wait...\n"}) {
    EXPECT_NE(runLog.find(line), std::string::npos) << line;
  }
  EXPECT_NE(runLog.find("File: " + input + "\n"), std::string::npos);
  EXPECT_EQ(runLog.find("ERROR"), std::string::npos);
  EXPECT_EQ(runLog.find("WARNING"), std::string::npos);
  // "Please, wait..." and its newline are 16 characters, so nothing may follow them in the log.
  EXPECT_EQ(runLog.substr(runLog.size() - 16), "Please, wait...\n");

  const std::string clean =
      "  *** ERRORS     *** Number of errors:    0\n"
      "  *** WARNINGS   *** Number of warnings:  0\n"
      "  *** CWARNINGS  *** Number of cwarnings: 0\n"
      "  END\n";
  const std::string errors = TextOf((folder / "office.err").string());
  const std::string listing = TextOf((folder / "office.bdl").string());
  for (const std::string& file : {errors, listing}) {
    EXPECT_NE(file.find(clean), std::string::npos) << file;
    // The space after the word matters: the summary's "*** ERRORS" would otherwise match.
    EXPECT_EQ(file.find("*** ERROR "), std::string::npos) << file;
    EXPECT_EQ(file.find("*** WARNING "), std::string::npos) << file;
    EXPECT_EQ(file.find("*** CWARNING "), std::string::npos) << file;
  }
}

}  // namespace
