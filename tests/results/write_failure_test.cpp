// A result file that cannot be written stops the run with exit status 1, never a complete run
// with a short file: a folder that cannot be created in, and a full device.
#include "results_test_support.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace {

using results_testing::SmallBuilding;
using testing_support::QuietLog;

// A folder the process cannot create files in: a read-only folder, or (for a process that may
// write anywhere, such as root) a folder of the kernel's read-only process file system.
std::string UnwritableFolder(const QuietLog& log) {
  const std::string folder = log.Scratch().File("read-only");
  std::filesystem::create_directories(folder);
  chmod(folder.c_str(), 0555);
  if (access(folder.c_str(), W_OK) != 0) return folder;
  return "/proc/self";
}

TEST(WriteFailures, AFileThatCannotBeCreatedStopsWithExitStatus1) {
  QuietLog log;
  SmallBuilding b(log);
  results_testing::SectionLibraries l;
  const std::string input = UnwritableFolder(log) + "/house.inp";
  struct Writer {
    const char* suffix;
    std::function<void()> write;
  };
  PROJECT& p = b.Project();
  const Writer writers[] = {
      {".sim", [&] { p.Results1(input, l.defaults, l.tables); }},
      {"_sim.csv", [&] { p.Results(input, l.defaults, l.tables, p); }},
      {"_sim.hws", [&] { p.Results_dhw(input, l.defaults, l.tables); }},
      {"_sim.ovh", [&] { p.Results_ovh(input, l.defaults, l.tables); }},
  };
  for (const Writer& w : writers) {
    const size_t before = log.Console().size();
    const RunStop stop = testing_support::ExpectStop(w.write);
    // The stop message goes to the run's console stream like every other message.
    const std::string errors = log.Console().substr(before);
    const std::string path = input.substr(0, input.size() - 4) + w.suffix;
    EXPECT_EQ(stop.status(), 1) << w.suffix;
    EXPECT_NE(errors.find("Could not open file " + path), std::string::npos) << errors;
    EXPECT_FALSE(std::filesystem::exists(path));
  }
}

// Each result file is a link to the full device, so its write fails once the writer flushes:
// the run stops with the message on the console and in the log file.
TEST(WriteFailures, AFullDeviceStopsTheRunWithTheMessageAndExitStatus1) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full on this platform";
  QuietLog log;
  SmallBuilding b(log);
  results_testing::SectionLibraries l;
  PROJECT& p = b.Project();
  const std::string input = log.Scratch().File("full.inp");
  const std::pair<const char*, std::function<void()>> writers[] = {
      {".sim", [&] { p.Results1(input, l.defaults, l.tables); }},
      {"_sim.csv", [&] { p.Results(input, l.defaults, l.tables, p); }},
      {"_sim.hws", [&] { p.Results_dhw(input, l.defaults, l.tables); }},
      {"_sim.ovh", [&] { p.Results_ovh(input, l.defaults, l.tables); }},
  };
  for (const auto& [suffix, write] : writers) {
    const std::string path = log.Scratch().File(std::string("full") + suffix);
    std::filesystem::create_symlink("/dev/full", path);
    const RunStop stop = testing_support::ExpectStop(write);
    const std::string message = "ERROR: Could not write file " + path;
    EXPECT_EQ(stop.status(), 1) << suffix;
    EXPECT_NE(log.Console().find(message), std::string::npos) << suffix;
    EXPECT_NE(LogText().find(message), std::string::npos) << suffix;
    EXPECT_NE(testing_support::ReadBytes(log.Scratch().File("TOLV.log")).find(message), std::string::npos);
  }
}

}  // namespace
