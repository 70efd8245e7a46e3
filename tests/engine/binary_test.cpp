// The engine headers come before GoogleTest: their debug listings are named TEST, like
// GoogleTest's macro.
#include "engine/tolv.h"

// The built program itself: what a caller of the process sees.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/textfile.h"
#include "test_support.h"

using testing_support::QuietLog;
using testing_support::ReadBytes;
using testing_support::WriteBytes;

namespace {

struct ProcessResult {
  int status = -1;
  std::string out;
};

// Runs the program in the folder with the arguments (already shell-quoted), standard error to
// the file "stderr.txt" there.
ProcessResult RunProgram(const std::filesystem::path& folder, const std::string& arguments) {
  const std::string command =
      "cd '" + folder.string() + "' && '" + testing_support::EngineBinary() + "' " + arguments + " 2>stderr.txt </dev/null";
  ProcessResult result;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return result;
  char buffer[4096];
  for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) result.out.append(buffer, n);
  const int raw = pclose(pipe);
  result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return result;
}

TEST(Program, HelpOnlyRunsEndWithStatusOneAndNoLog) {
  QuietLog log;
  const auto folder = log.Scratch().Path();
  for (const char* arguments : {"", "/?", "'/?' house.inp", "/Q house.inp"}) {
    SCOPED_TRACE(arguments);
    const ProcessResult result = RunProgram(folder, arguments);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "\n\n" + TOLV::show_help());
  }
  EXPECT_FALSE(std::filesystem::exists(folder / "TOLV.log"));
}

TEST(Program, IniRunStopsOnTheMissingLibraryWithItsPathAtTheEndOfConsoleAndLog) {
  QuietLog log;
  const auto folder = log.Scratch().Path();
  std::filesystem::create_directories(folder / "lib");
  WriteBytes((folder / "run.ini").string(), "lib/\nhouse.inp\n");
  const ProcessResult result = RunProgram(folder, "/I run.ini");
  EXPECT_EQ(result.status, 1);
  const std::string end = "File: house.inp\n\nInitialising Default values... \nCould not open file lib/VARNLib/VARNlibraryDef.lib\n";
  EXPECT_TRUE(result.out.ends_with(end)) << result.out;
  EXPECT_EQ(ReadBytes((folder / "stderr.txt").string()), "");
  EXPECT_TRUE(ReadBytes((folder / "lib/TOLV.log").string()).ends_with(ToCrLf(end)));
}

}  // namespace
