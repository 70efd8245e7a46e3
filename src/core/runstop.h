// The one way a run stops early. Every stop of the engine (an "ERROR: " stop, a fault of the
// calculation, input errors, a file that does not open) throws RunStop; the process entry
// catches it and returns its status, so tests can observe a stop in-process.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

class RunStop : public std::runtime_error {
 public:
  explicit RunStop(int status, const std::string& what = "run stopped")
      : std::runtime_error(what), status_(status) {}
  int status() const { return status_; }

 private:
  int status_;
};

// Logs the text exactly as given (the caller supplies its line ends) with SendLog,
// rewrites the log file with WriteLog and ends the run with the given exit status.
[[noreturn]] void StopRun(std::string_view logText, int status = 1);
