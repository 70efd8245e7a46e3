// Running the engine in-process the way the process entry does, and small ini files.
#pragma once

#include "core/runstop.h"
#include "core/textfile.h"
#include "engine/tolv.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace engine_testing {

struct RunResult {
  int status = -1;
  std::string errors;  // what the run wrote to the standard error stream
};

// Calls the entry function with the arguments (the program name first) and returns the exit
// status that the process would end with.
inline RunResult RunTolv(const std::vector<std::string>& arguments) {
  std::vector<std::string> texts = arguments;
  std::vector<char*> argv;
  for (std::string& text : texts) argv.push_back(text.data());
  argv.push_back(nullptr);
  RunResult result;
  testing::internal::CaptureStderr();
  try {
    result.status = tolv(static_cast<int>(texts.size()), argv.data());
  } catch (const RunStop& stop) {
    result.status = stop.status();
  }
  result.errors = testing::internal::GetCapturedStderr();
  return result;
}

// Moves the process into a folder for the life of the object.
class WorkingFolder {
 public:
  explicit WorkingFolder(const std::filesystem::path& folder) : saved_(std::filesystem::current_path()) {
    std::filesystem::current_path(folder);
  }
  ~WorkingFolder() { std::filesystem::current_path(saved_); }

 private:
  std::filesystem::path saved_;
};

// The log file's expected start: two empty lines and the help text, in their on-disk form.
inline std::string LogOpening() { return ToCrLf("\n\n" + TOLV::show_help()); }

}  // namespace engine_testing
