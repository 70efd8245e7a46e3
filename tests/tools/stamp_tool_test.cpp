// The project's stamping tool, run as the make target runs it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>

#include "library/qund5.h"
#include "library/secrets.h"
#include "test_support.h"

using testing_support::ReadBytes;
using testing_support::ScratchDir;
using testing_support::WriteBytes;

namespace {

// The status is the exit code, or -1 when the command did not exit normally.
struct Result {
  int status;
  std::string out, err;
};

// Runs the tool with the arguments (already quoted where needed) and an environment prefix.
Result Stamp(const ScratchDir& scratch, const std::string& arguments, const std::string& environment = "") {
  // `env -u` drops a TOLV_SECRETS inherited from the caller before `environment` is applied, so
  // the tool sees one only when a test passes it.
  const std::string out = scratch.File("stdout"), err = scratch.File("stderr");
  // Run from the scratch folder, so that a log file the tool wrongly left would show there.
  const std::string command = "cd '" + scratch.Path().string() + "' && env -u TOLV_SECRETS " + environment + " '" + std::string(TOLV_BINARY_DIR) +
                              "/tolv-stamp' " + arguments + " >'" + out + "' 2>'" + err + "'";
  const int raw = std::system(command.c_str());
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadBytes(out), ReadBytes(err)};
}

// A library folder of its own with the shipped development secrets.
class StampTool : public ::testing::Test {
 protected:
  // The folders come first because copy_file does not create them. `file` is only a path here;
  // each test writes its content.
  void SetUp() override {
    std::filesystem::create_directories(scratch.Path() / "lib" / "VARNLib");
    std::filesystem::create_directories(scratch.Path() / "lib" / "secrets");
    std::filesystem::copy_file(std::string(TOLV_DATA_DIR) + "/secrets/tolv.keys", scratch.Path() / "lib/secrets/tolv.keys");
    file = scratch.File("lib/VARNLib/VARNlibraryDef.lib");
  }
  // Judges the stamp with the library's own check, run in this process against the fixture's copy
  // of the secrets. The variable is cleared because Stamp's `env -u` affects only the child
  // process.
  bool Passes() {
    ::unsetenv("TOLV_SECRETS");
    SetSecretsFolder(scratch.File("lib/"));
    return QUND5().flibcheck(file.c_str());
  }
  ScratchDir scratch;
  std::string file;
};

TEST_F(StampTool, StampsReplacesAnOldTrailerAndChecks) {
  WriteBytes(file, "$ defaults\n1 0 A 1\n");
  Result r = Stamp(scratch, "'" + file + "'");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "stamped " + file + "\n");
  EXPECT_TRUE(Passes());
  const std::string once = ReadBytes(file);
  // The first line, which holds the stamp, is left out of the comparison; the rest shows that the
  // LF ends became CR LF.
  EXPECT_EQ(once.substr(once.find("\r\n")), "\r\n$ defaults\r\n1 0 A 1\r\n");

  // After an edit the old trailer is replaced, not stacked.
  WriteBytes(file, once + "1 1 B 2\r\n");
  // The added line no longer agrees with the old stamp, so the check exits with 1 until the file
  // is stamped again.
  EXPECT_EQ(Stamp(scratch, "--check '" + file + "'").status, 1);
  r = Stamp(scratch, "'" + file + "'");
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string again = ReadBytes(file);
  // An old trailer left in place would follow the first CR LF and break this equality.
  EXPECT_EQ(again.substr(again.find("\r\n")), "\r\n$ defaults\r\n1 0 A 1\r\n1 1 B 2\r\n");
  r = Stamp(scratch, "--check --library '" + scratch.File("lib") + "' '" + file + "'");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "OK      " + file + "\n");
  EXPECT_TRUE(Passes());
}

TEST_F(StampTool, FaultsGiveExitStatusAndNoSecret) {
  WriteBytes(file, "1 0 A 1\n");
  // Status 2 answers a faulty command line, here no file or an unknown option; the file and
  // secrets faults below give 1.
  EXPECT_EQ(Stamp(scratch, "").status, 2);
  EXPECT_EQ(Stamp(scratch, "--unknown '" + file + "'").status, 2);

  const std::string missing = scratch.File("lib/VARNLib/absent.lib");
  Result r = Stamp(scratch, "'" + missing + "'");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Could not open file " + missing + "\n");

  const std::string noChain = scratch.File("nochain.keys");
  WriteBytes(noChain, "key-head=0123456789abcdef0123456789abcdef\n");
  r = Stamp(scratch, "'" + file + "'", "TOLV_SECRETS='" + noChain + "'");
  EXPECT_EQ(r.status, 1);
  // Comparing the whole of stderr also shows that the key-head value is not printed there.
  EXPECT_EQ(r.err, "\nERROR: Secrets file " + noChain + " has no entry integrity-chain\n");
  // The LF end is still there, so the failed run left the file as it was.
  EXPECT_EQ(ReadBytes(file), "1 0 A 1\n");
  EXPECT_FALSE(std::filesystem::exists(scratch.Path() / "BOC.log"));
  EXPECT_FALSE(std::filesystem::exists(scratch.Path() / "TOLV.log"));
}

}  // namespace
