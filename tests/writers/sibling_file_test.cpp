// The frame that every sibling-tool input file shares: the file head, the block line forms, the
// on-disk form with its digest file, and the stops of a file that cannot be written or of a
// library value that is missing.
#include "writers_test_support.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "writers/sibling_file.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ExpectStop;
using testing_support::QuietLog;
using testing_support::ReadBytes;
using testing_support::WriteBytes;

// A folder the process cannot create files in: a read-only folder, or (for a process that may
// write anywhere, such as root) a folder of the kernel's read-only process file system.
std::string ReadOnlyFolder(const QuietLog& log) {
  const std::string folder = log.Scratch().File("read-only");
  fs::create_directories(folder);
  chmod(folder.c_str(), 0555);
  if (access(folder.c_str(), W_OK) != 0) return folder;
  return "/proc/self";
}

TEST(FileHead, FourLinesWithTheTitleAsGivenAndTheTimeEndingItsOwnLine) {
  QuietLog log;
  SetClock(writers_testing::FixedClock);
  EXPECT_EQ(writers::FileHead("$ Compliance input file for BR 2021 "),
            "$ \n$ Compliance input file for BR 2021 \n$ Created on Mon Mar  9 14:05:06 2026\n$ \n");
  EXPECT_EQ(writers::FileHead("$ Pelmot input file"), "$ \n$ Pelmot input file\n$ Created on Mon Mar  9 14:05:06 2026\n$ \n");
}

TEST(BlockText, LineFormsAndNumberFormats) {
  writers::BlockText out;
  out.Header("OSMIT-PROJECT", "GENERAL");
  out.Key("  P-NAME             = ", "\"Small Office\"");
  out.Number("  AREA               = ", 1.0 / 3.0);
  out.Number("  AREA               = ", 25);
  out.Number("  AREA               = ", 1234567);
  out.Number("  AREA               = ", 0.00001);
  out.Decimals("  AREA               = ", 0.125, 2);
  out.Decimals("  AREA               = ", 12345.678, 2);
  out.Decimals("  AREA               = ", 1234.567, 2);
  out.Whole("  ID                 = ", 42);
  out.Quoted("  WALL-MAX           = ", "No heat loss walls");
  out.Close();
  EXPECT_EQ(out.Text(),
            "\"OSMIT-PROJECT\" = GENERAL\n"
            "  P-NAME             = \"Small Office\"\n"
            "  AREA               = 0.333333\n"
            "  AREA               = 25\n"
            "  AREA               = 1.23457e+06\n"
            "  AREA               = 1e-05\n"
            "  AREA               = 0.13\n"        // halves away from zero
            "  AREA               = 12345.7\n"     // six significant digits after the rounding
            "  AREA               = 1234.57\n"
            "  ID                 = 42\n"
            "  WALL-MAX           = \"No heat loss walls\"\n"
            "  ..\n");
}

TEST(SignedFile, OnDiskFormAndTheKeyedDigestOfItsBytes) {
  QuietLog log;
  const std::string path = log.Scratch().File("house_osmit.inp");
  writers::WriteSignedFile(path, "line one\nline two\n", "test-key");
  EXPECT_EQ(ReadBytes(path), "line one\r\nline two\r\n");
  // Python's hashlib.md5(b"test-key" + b"line one\r\nline two\r\n"): 32 lower-case hexadecimal
  // characters and nothing else.
  EXPECT_EQ(writers::DigestFileName(path), log.Scratch().File("house_osmit_inpkey.txt"));
  EXPECT_EQ(ReadBytes(log.Scratch().File("house_osmit_inpkey.txt")), "78db0f8be5cb2700a2ee002ecfb386fb");
}

TEST(SignedFile, ACarriageReturnOfTheTextGetsASecondOneInTheFileAndTheDigestAlike) {
  QuietLog log;
  const std::string path = log.Scratch().File("a_epc.inp");
  writers::WriteSignedFile(path, "a\r\nb\n", "test-key");
  EXPECT_EQ(ReadBytes(path), "a\r\r\nb\r\n");
  EXPECT_EQ(ReadBytes(log.Scratch().File("a_epc_inpkey.txt")), "af5ef299dc8bf761c1314a7a660fa749");
}

TEST(SignedFile, ARunOverEarlierFilesReplacesBoth) {
  QuietLog log;
  const std::string path = log.Scratch().File("a_gdr.inp");
  WriteBytes(path, std::string(10000, 'x'));
  WriteBytes(log.Scratch().File("a_gdr_inpkey.txt"), "an earlier digest, longer than the new one");
  writers::WriteSignedFile(path, "line one\nline two\n", "test-key");
  EXPECT_EQ(ReadBytes(path), "line one\r\nline two\r\n");
  EXPECT_EQ(ReadBytes(log.Scratch().File("a_gdr_inpkey.txt")), "78db0f8be5cb2700a2ee002ecfb386fb");
}

TEST(SignedFile, AFileThatCannotBeCreatedStopsAndLeavesNoDigestFile) {
  QuietLog log;
  for (const std::string& folder : {log.Scratch().File("no-such-folder"), ReadOnlyFolder(log)}) {
    SCOPED_TRACE(folder);
    const std::string path = folder + "/house_osmit.inp";
    testing::internal::CaptureStderr();
    const RunStop stop = ExpectStop([&] { writers::WriteSignedFile(path, "text\n", "test-key"); });
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(stop.status(), 1);
    EXPECT_NE(log.Console().find("Could not open file " + path), std::string::npos) << log.Console();
    EXPECT_FALSE(fs::exists(folder + "/house_osmit_inpkey.txt"));
  }
}

// The input file is a link to the full device: the write fails, the run stops with exit status
// 1, the short file goes, and no digest file stands beside it, not even the one of an earlier run.
TEST(SignedFile, AFullDeviceStopsWithoutADigestBesideAShortFile) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full on this platform";
  QuietLog log;
  const std::string path = log.Scratch().File("full_osmit.inp");
  const std::string digest = log.Scratch().File("full_osmit_inpkey.txt");
  WriteBytes(digest, "an earlier digest");
  fs::create_symlink("/dev/full", path);
  const std::string text(1 << 17, 'x');
  const RunStop stop = ExpectStop([&] { writers::WriteSignedFile(path, text, "test-key"); });
  EXPECT_EQ(stop.status(), 1);
  EXPECT_NE(log.Console().find("ERROR: Could not write file " + path), std::string::npos);
  EXPECT_NE(LogText().find("ERROR: Could not write file " + path), std::string::npos);
  EXPECT_FALSE(fs::exists(digest));
  EXPECT_FALSE(fs::exists(fs::symlink_status(path)));
}

TEST(DigestKey, TheThirdTextOfTheToolsListOrAStopNamingTheTool) {
  QuietLog log;
  const std::deque<std::string> keys = {"head", "first", "third", "fourth"};
  EXPECT_EQ(writers::DigestKey(keys, "OSMIT"), "third");
  const RunStop stop = ExpectStop([] { writers::DigestKey(std::deque<std::string>{"head", "first"}, "Certan"); });
  EXPECT_EQ(stop.status(), 1);
  EXPECT_NE(log.Console().find("ERROR: The key table of Certan holds no digest key"), std::string::npos);
  EXPECT_EQ(log.Console().find("first"), std::string::npos);
}

TEST(RequiredLibraryValues, AMissingNameOrCellStopsNamingIt) {
  QuietLog log;
  writers_testing::Libraries& l = writers_testing::Shipped();
  EXPECT_EQ(writers::RequiredTableValue(l.tables, "tModular_TER_Factor_Eng", 1, 1), 1.93);
  struct Case {
    std::string table;
    int row, column;
  };
  for (const Case& c : {Case{"tNo_Such_Table", 1, 1}, Case{"tModular_TER_Factor_Jer", 9, 9}}) {
    SCOPED_TRACE(c.table);
    const RunStop stop = ExpectStop([&] { writers::RequiredTableValue(l.tables, c.table, c.row, c.column); });
    EXPECT_EQ(stop.status(), 1);
    EXPECT_NE(log.Console().find("ERROR: Missing library value " + c.table + "\n"), std::string::npos);
  }
  PROJECTDefaults none;
  const RunStop stop = ExpectStop([&] { writers::RequiredDefault(none, "dCurrent_BR_TYP_JER"); });
  EXPECT_EQ(stop.status(), 1);
  EXPECT_NE(log.Console().find("ERROR: Missing library value dCurrent_BR_TYP_JER"), std::string::npos);
}

}  // namespace
