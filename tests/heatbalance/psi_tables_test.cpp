// The generator of the thermal-bridge psi tables: the shipped tables are what it generates, and a
// changed cell is reported without touching the file.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "test_support.h"

namespace {

using testing_support::ReadBytes;
using testing_support::ScratchDir;
using testing_support::WriteBytes;

const std::string kScript = std::string(TOLV_SOURCE_DIR) + "/tools/library/thermal_bridge_tables.py";

// Returns the script's exit code, or -1 if it did not exit normally, so a killed run matches
// neither the 0 nor the 1 the tests expect.
int RunGenerator(const std::string& library, const std::string& args, const std::string& log) {
  // The order of the redirections matters: stderr follows stdout into the log only because stdout
  // is redirected first.
  const std::string command = "python3 '" + kScript + "' --library '" + library + "' " + args + " >'" + log + "' 2>&1";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(PsiTables, ShippedTablesRegenerateByteForByte) {
  ScratchDir scratch;
  const std::string shipped = std::string(TOLV_DATA_DIR) + "/VARNLib/VARNlibraryTab.lib";
  // The log is streamed so that a failure shows what the script printed.
  EXPECT_EQ(RunGenerator(shipped, "--check", scratch.File("log")), 0) << ReadBytes(scratch.File("log"));
}

TEST(PsiTables, CheckReportsAChangedCellAndRewriteRestoresIt) {
  ScratchDir scratch;
  const std::string shipped = ReadBytes(std::string(TOLV_DATA_DIR) + "/VARNLib/VARNlibraryTab.lib");
  // The surrounding spaces keep the match to whole fields, so a value such as 0.245 would not be
  // found.
  const std::string row = " tPSI_106max 1 7 0.24 ";
  const size_t at = shipped.find(row);
  // Stops here if the row is missing, since replace at npos would throw.
  ASSERT_NE(at, std::string::npos);
  std::string changed = shipped;
  changed.replace(at, row.size(), " tPSI_106max 1 7 0.25 ");
  const std::string copy = scratch.File("VARNlibraryTab.lib");
  WriteBytes(copy, changed);
  EXPECT_EQ(RunGenerator(copy, "--check", scratch.File("log")), 1);
  EXPECT_EQ(ReadBytes(copy), changed);
  // Without --check the script rewrites the scratch copy in place.
  EXPECT_EQ(RunGenerator(copy, "", scratch.File("log")), 0) << ReadBytes(scratch.File("log"));
  EXPECT_EQ(ReadBytes(copy), shipped);
}

}  // namespace
