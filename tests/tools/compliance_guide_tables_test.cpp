// The services compliance-guide generator: the shipped guide tables are what it writes, and it
// rewrites only its own section of the HVAC generator library, in CR LF like the shipped file.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "test_support.h"

using testing_support::ReadBytes;
using testing_support::ScratchDir;
using testing_support::WriteBytes;

namespace {

const std::string kScript = std::string(TOLV_SOURCE_DIR) + "/tools/library/compliance_guide_tables.py";
const std::string kHeading = "$ ---- tables indexed by code lists of the definition file ----\r\n";

// Runs the generator on the repository root `root` with the extra arguments.
int RunGenerator(const std::string& root, const std::string& args, const std::string& log) {
  const std::string command = "python3 '" + kScript + "' " + args + " '" + root + "' >'" + log + "' 2>&1";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A repository root with the shipped definition file and general tables, which the generator
// reads, and the given HVAC generator library.
std::string MakeRoot(const ScratchDir& scratch, const std::string& library) {
  namespace fs = std::filesystem;
  const fs::path root = scratch.Path() / "root";
  fs::create_directories(root / "data" / "csv");
  fs::create_directories(root / "data" / "VARNLib");
  fs::copy_file(std::string(TOLV_DATA_DIR) + "/csv/tolv.csv", root / "data" / "csv" / "tolv.csv");
  fs::copy_file(std::string(TOLV_DATA_DIR) + "/VARNLib/VARNlibraryTab.lib", root / "data" / "VARNLib" / "VARNlibraryTab.lib");
  WriteBytes((root / "data" / "VARNLib" / "VARNlibraryTabHVG.lib").string(), library);
  return root.string();
}

std::string Library(const std::string& root) { return ReadBytes(root + "/data/VARNLib/VARNlibraryTabHVG.lib"); }

TEST(ComplianceGuideTables, ShippedTablesRegenerateByteForByte) {
  if (std::system("python3 --version >/dev/null 2>&1") != 0) GTEST_SKIP() << "python3 is not available";
  ScratchDir scratch;
  EXPECT_EQ(RunGenerator(TOLV_SOURCE_DIR, "--check", scratch.File("log")), 0) << ReadBytes(scratch.File("log"));
}

// The trailer, the lines before the section and the next section stay byte for byte (an LF line
// stays LF); the section is written in CR LF and its records continue the numbering of the
// numeric records before it.
TEST(ComplianceGuideTables, RewritesOnlyItsSectionInCrLf) {
  const std::string head =
      "$,qunprotected 0123\r\n"
      "$ HVAC generator tables\r\n"
      "1 0 tBefore 1 1 2\n"
      "2 0 tText 1 1 \"a b\"\r\n";
  const std::string tail = "$ ---- a later section ----\r\n1 9 tAfter 1 1 5\r\n";
  ScratchDir scratch;
  const std::string root = MakeRoot(scratch, head + kHeading + "1 1 tCOMPGUIDE_CHP 1 1 1\r\n" + tail);
  ASSERT_EQ(RunGenerator(root, "", scratch.File("log")), 0) << ReadBytes(scratch.File("log"));
  const std::string after = Library(root);
  ASSERT_EQ(after.substr(0, head.size() + kHeading.size()), head + kHeading);
  ASSERT_GE(after.size(), tail.size());
  EXPECT_EQ(after.substr(after.size() - tail.size()), tail);
  const std::string section = after.substr(head.size(), after.size() - head.size() - tail.size());
  for (size_t i = 0; i < section.size(); ++i) {
    if (section[i] == '\n') {
      ASSERT_TRUE(i > 0 && section[i - 1] == '\r') << "LF without CR at byte " << i;
    }
  }
  EXPECT_NE(section.find("\r\n1 1 tCOMPGUIDE_HEAT_2_1_1 1 1 0.91\r\n"), std::string::npos);
  EXPECT_EQ(section.find("tCOMPGUIDE_CHP 1 1 1\r\n"), std::string::npos) << "the stale record is replaced";
  EXPECT_NE(section.find("tCOMPGUIDE_CHP 1 1 105\r\n"), std::string::npos);

  EXPECT_EQ(RunGenerator(root, "--check", scratch.File("log")), 0) << ReadBytes(scratch.File("log"));
  ASSERT_EQ(RunGenerator(root, "", scratch.File("log")), 0);
  EXPECT_EQ(Library(root), after) << "a second run changes nothing";
}

TEST(ComplianceGuideTables, CheckReportsAChangedValueOrLineEndAndLeavesTheFileAlone) {
  ScratchDir scratch;
  const std::string root = MakeRoot(scratch, "$ HVAC generator tables\r\n");
  ASSERT_EQ(RunGenerator(root, "", scratch.File("log")), 0);
  const std::string generated = Library(root);
  const std::string cell = "tCOMPGUIDE_HVAC_SFP_16 1 1 1.6\r\n";
  const size_t at = generated.find(cell);
  ASSERT_NE(at, std::string::npos);

  struct Case {
    const char* what;
    std::string bytes;
    const char* message;
  };
  std::string changedValue = generated;
  changedValue.replace(at, cell.size(), "tCOMPGUIDE_HVAC_SFP_16 1 1 1.8\r\n");
  std::string lfEnds = generated;
  lfEnds.erase(at + cell.size() - 2, 1);
  const Case cases[] = {{"a value edited by hand", changedValue, "tCOMPGUIDE_HVAC_SFP_16"},
                        {"a line end without its CR", lfEnds, "line ends differ"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteBytes(root + "/data/VARNLib/VARNlibraryTabHVG.lib", c.bytes);
    EXPECT_EQ(RunGenerator(root, "--check", scratch.File("log")), 1);
    EXPECT_NE(ReadBytes(scratch.File("log")).find(c.message), std::string::npos) << ReadBytes(scratch.File("log"));
    EXPECT_EQ(Library(root), c.bytes);
  }
}

}  // namespace
