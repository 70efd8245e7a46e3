// Helpers shared by the test programs: a quiet, fresh run log per test, a scratch folder,
// and a check that a call stops the run with a given message.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>

#include "core/runlog.h"
#include "core/runstop.h"

namespace testing_support {

// The built engine: ctest names it in TOLV_BINARY; otherwise the one in the build folder.
inline std::string EngineBinary() {
  const char* path = std::getenv("TOLV_BINARY");
  return path != nullptr ? path : std::string(TOLV_BINARY_DIR) + "/tolv";
}

inline std::string Fixture(const std::string& relative) { return std::string(TOLV_FIXTURES_DIR) + "/" + relative; }

// A folder of its own for one test, removed afterwards.
class ScratchDir {
 public:
  ScratchDir() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string leaf = info != nullptr ? std::string(info->test_suite_name()) + "." + info->name() : "scratch";
    for (char& c : leaf) if (c == '/') c = '_';
    path_ = std::filesystem::temp_directory_path() / ("tolv-test-" + std::to_string(::getpid()) + "-" + leaf);
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~ScratchDir() { std::filesystem::remove_all(path_); }
  std::string File(const std::string& name) const { return (path_ / name).string(); }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Silences the console echo and empties the in-memory log for the test; the log file goes to
// the test's scratch folder.
class QuietLog {
 public:
  QuietLog() {
    ResetLogForTesting();
    SetLogConsole(&console_);
    SetFileLog(scratch_.File("TOLV.log"));
  }
  ~QuietLog() {
    SetLogConsole(&std::cout);
    SetClock(nullptr);
    ResetLogForTesting();
  }
  std::string Console() const { return console_.str(); }
  const ScratchDir& Scratch() const { return scratch_; }

 private:
  ScratchDir scratch_;
  std::ostringstream console_;
};

inline std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// What a reader that opened a file before it was written again reads to its end (at most `most`
// bytes), the reader closed: the earlier bytes when the file was replaced by a new one, nothing
// when it was truncated in place.
inline std::string ReadToEndAndClose(std::FILE* held, size_t most) {
  std::string read(most, '\0');
  read.resize(std::fread(read.data(), 1, read.size(), held));
  std::fclose(held);
  return read;
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

// A value as a step wrote it into the store holds numbers only. The store reads a text without
// digits, such as "inf" or "nan", as 0, so a division by zero that reached a written value shows
// in its text alone.
inline ::testing::AssertionResult WrittenFinite(const std::string& text) {
  std::string lower = text;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (lower.find("inf") != std::string::npos || lower.find("nan") != std::string::npos) {
    return ::testing::AssertionFailure() << "written as " << text;
  }
  return ::testing::AssertionSuccess();
}

// Runs f and returns the stop it ends with; fails the test when it returns normally.
inline RunStop ExpectStop(const std::function<void()>& f) {
  try {
    f();
  } catch (const RunStop& stop) {
    return stop;
  }
  ADD_FAILURE() << "expected the run to stop";
  return RunStop(-1, "");
}

}  // namespace testing_support
