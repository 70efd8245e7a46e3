#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/runlog.h"
#include "core/runstop.h"
#include "core/textfile.h"
#include "test_support.h"

using testing_support::ExpectStop;
using testing_support::QuietLog;
using testing_support::ReadBytes;

namespace {

TEST(RunLog, AppendsEchoesAndRewritesWithCrLf) {
  QuietLog log;
  const std::string path = log.Scratch().File("TOLV.log");
  WriteLog();
  EXPECT_EQ(ReadBytes(path), "");  // nothing logged: an empty file
  SendLog("");
  SendLog("    Adding Objects...");
  SendLog(".");
  SendLog(".");
  SendLog(" OK\n");
  SendLog("line\nend\n");
  WriteLog();
  EXPECT_EQ(log.Console(), "    Adding Objects..... OK\nline\nend\n");
  EXPECT_EQ(ReadBytes(path), "    Adding Objects..... OK\r\nline\r\nend\r\n");
  WriteLog();
  EXPECT_EQ(ReadBytes(path), "    Adding Objects..... OK\r\nline\r\nend\r\n");
  SendLog("after the last rewrite\n");
  EXPECT_EQ(ReadBytes(path).find("after"), std::string::npos);
}

TEST(RunLog, WriteLogAppendsToTheOpenFileInsteadOfRewritingIt) {
  QuietLog log;
  const std::string path = log.Scratch().File("TOLV.log");
  SendLog("first\n");
  WriteLog();
  // A byte put into the file behind the log's back stays: later writes only append.
  {
    std::ofstream out(path, std::ios::app | std::ios::binary);
    out << "#";
  }
  SendLog("second\n");
  WriteLog();
  EXPECT_EQ(ReadBytes(path), "first\r\n#second\r\n");
  // A new log file starts from the whole log.
  const std::string moved = log.Scratch().File("moved.log");
  SetFileLog(moved);
  WriteLog();
  EXPECT_EQ(ReadBytes(moved), "first\r\nsecond\r\n");
  EXPECT_TRUE(CloseLog());
  EXPECT_EQ(ReadBytes(moved), "first\r\nsecond\r\n");
}

// The log of an earlier run is replaced by a new file as every output file is (a reader that
// still holds the earlier log reads it whole); a symbolic link to a log is written through.
TEST(RunLog, AnEarlierLogIsMadeAnewALinkIsWrittenThrough) {
  QuietLog log;
  const std::string earlier = "an earlier run's log, longer than the new one\r\n";
  const std::string path = log.Scratch().File("earlier.log");
  testing_support::WriteBytes(path, earlier);
  std::FILE* held = std::fopen(path.c_str(), "rb");
  ASSERT_NE(held, nullptr);
  SetFileLog(path);
  SendLog("new\n");
  WriteLog();
  EXPECT_EQ(ReadBytes(path), "new\r\n");
  // A log truncated in place would have read empty.
  EXPECT_EQ(testing_support::ReadToEndAndClose(held, earlier.size() + 1), earlier);

  const std::string target = log.Scratch().File("target.log");
  const std::string link = log.Scratch().File("link.log");
  testing_support::WriteBytes(target, earlier);
  std::filesystem::create_symlink(target, link);
  SetFileLog(link);
  WriteLog();
  EXPECT_TRUE(CloseLog());
  EXPECT_TRUE(std::filesystem::is_symlink(std::filesystem::symlink_status(link)));
  EXPECT_EQ(ReadBytes(target), "new\r\n");
}

TEST(RunLog, StartsAsBocLogAndMovesWithSetFileLog) {
  ResetLogForTesting();
  EXPECT_EQ(LogFilePath(), "BOC.log");
  QuietLog log;
  SendLog("before the move\n");
  const std::string moved = log.Scratch().File("logs-TOLV.log");
  SetFileLog(moved);
  WriteLog();
  EXPECT_EQ(ReadBytes(moved), "before the move\r\n");
}

TEST(RunLog, UnwritableLogFileStopsWithTheOpenMessage) {
  QuietLog log;
  const std::string path = log.Scratch().File("no-such-folder/TOLV.log");
  SetFileLog(path);
  RunStop stop = ExpectStop([] { WriteLog(); });
  EXPECT_EQ(log.Console(), "Could not open file " + path + "\n");
  EXPECT_EQ(stop.status(), 1);
}

TEST(RunLog, StopRunLogsRewritesAndCarriesStatus) {
  QuietLog log;
  RunStop stop = ExpectStop([] { StopRun("\nERROR: something failed\n"); });
  EXPECT_EQ(stop.status(), 1);
  EXPECT_EQ(ReadBytes(log.Scratch().File("TOLV.log")), "\r\nERROR: something failed\r\n");
}

std::time_t FixedClock() {
  std::tm t{};
  t.tm_year = 2026 - 1900;
  t.tm_mon = 0;
  t.tm_mday = 5;
  t.tm_hour = 9;
  t.tm_min = 3;
  t.tm_sec = 4;
  t.tm_isdst = -1;
  return std::mktime(&t);
}

TEST(RunLog, AhoraHasTheAsctimeForm) {
  QuietLog log;
  SetClock(&FixedClock);
  EXPECT_EQ(Ahora(), "Mon Jan  5 09:03:04 2026\n");
  SetClock(nullptr);
  const std::string now = Ahora();
  EXPECT_EQ(now.size(), 25u);
  EXPECT_EQ(now.back(), '\n');
}

TEST(TextFile, ReadsCrLfAndLfAlikeAndWritesCrLf) {
  QuietLog log;
  const std::string path = log.Scratch().File("lines.txt");
  testing_support::WriteBytes(path, "one\r\ntwo\nthree\r\n\r\nlast");
  std::vector<std::string> lines;
  ASSERT_TRUE(ReadTextLines(path, lines));
  EXPECT_EQ(lines, (std::vector<std::string>{"one", "two", "three", "", "last"}));
  EXPECT_FALSE(ReadTextLines(log.Scratch().File("missing.txt"), lines));
  EXPECT_FALSE(ReadTextLines(log.Scratch().Path().string(), lines));  // a folder is no file

  WriteTextFile(path, "a\nb\n\nc");
  EXPECT_EQ(ReadBytes(path), "a\r\nb\r\n\r\nc");
  EXPECT_EQ(ToCrLf("x\n"), "x\r\n");
}

// A device or a pipe is refused like a file that does not open: /dev/zero would read without
// end, and a pipe without a writer would hold the run before its first byte.
TEST(TextFile, OnlyARegularFileIsRead) {
  QuietLog log;
  const std::string fifo = log.Scratch().File("pipe.inp");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  std::string bytes = "kept";
  for (const std::string& path : {std::string("/dev/zero"), std::string("/dev/null"), fifo}) {
    SCOPED_TRACE(path);
    EXPECT_FALSE(ReadFileBytes(path, bytes));
    std::vector<std::string> lines;
    EXPECT_FALSE(ReadTextLines(path, lines));
  }
}

// A file read into room of its own holds the bytes the string form reads, at every size around
// the reads' pieces, and refuses what that form refuses; a file whose size is not known before it
// is read (as those of /proc) is read to its end all the same. A moved reading keeps its bytes.
TEST(TextFile, FileBytesHoldWhatTheStringFormReads) {
  QuietLog log;
  const std::string path = log.Scratch().File("bytes.lib");
  for (const size_t size : {size_t{0}, size_t{1}, size_t{4095}, size_t{4096}, size_t{65536}, size_t{65537},
                            size_t{1} << 20, (size_t{1} << 20) + 3}) {
    std::string written(size, '\0');
    for (size_t i = 0; i < size; ++i) written[i] = static_cast<char>((i * 131) % 256);
    testing_support::WriteBytes(path, written);
    std::string asString;
    FileBytes bytes;
    ASSERT_TRUE(ReadFileBytes(path, asString));
    ASSERT_TRUE(ReadFileBytes(path, bytes));
    EXPECT_EQ(asString, written);
    EXPECT_EQ(bytes.View(), written) << size;
    FileBytes moved(std::move(bytes));
    EXPECT_EQ(moved.View(), written);
    EXPECT_TRUE(bytes.View().empty());
    bytes = std::move(moved);
    EXPECT_EQ(bytes.View(), written);
  }
  std::string cmdline;
  FileBytes cmdlineBytes;
  ASSERT_TRUE(ReadFileBytes("/proc/self/cmdline", cmdline));
  ASSERT_TRUE(ReadFileBytes("/proc/self/cmdline", cmdlineBytes));
  EXPECT_FALSE(cmdline.empty());
  EXPECT_EQ(cmdlineBytes.View(), cmdline);
  const std::string fifo = log.Scratch().File("pipe.lib");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  for (const std::string& refused : {std::string("/dev/zero"), std::string("/dev/null"), fifo, log.Scratch().Path().string(),
                                     log.Scratch().File("absent.lib")}) {
    FileBytes bytes;
    EXPECT_FALSE(ReadFileBytes(refused, bytes)) << refused;
  }
}

TEST(TextFile, UnopenableFileStopsThroughAssure) {
  QuietLog log;
  const std::string path = log.Scratch().File("missing/out.txt");
  RunStop stop = ExpectStop([&] { WriteTextFile(path, "x\n"); });
  EXPECT_EQ(log.Console(), "Could not open file " + path + "\n");
  EXPECT_EQ(ReadBytes(log.Scratch().File("TOLV.log")), "Could not open file " + path + "\r\n");
  EXPECT_EQ(stop.status(), 1);
}

TEST(TextFile, FailedWriteIsAStop) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full on this machine";
  QuietLog log;
  RunStop stop = ExpectStop([] { WriteTextFile("/dev/full", std::string(1 << 16, 'x')); });
  EXPECT_EQ(stop.status(), 1);
  EXPECT_NE(LogText().find("ERROR: Could not write file /dev/full"), std::string::npos);
  // The short write's clean-up removes files and links only: the device stays.
  EXPECT_TRUE(std::filesystem::is_character_file("/dev/full"));
}

}  // namespace
