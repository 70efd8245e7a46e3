#include "core/runlog.h"

#include <cstdio>
#include <iostream>
#include <string>

#include "core/runstop.h"
#include "core/textfile.h"

namespace {

struct RunLogState {
  std::string text;
  std::string filePath = "BOC.log";
  bool fileKnown = false;
  std::ostream* console = &std::cout;
  std::time_t (*clock)() = nullptr;
};

RunLogState& State() {
  static RunLogState state;
  return state;
}

}  // namespace

void SendLog(std::string_view text) {
  RunLogState& s = State();
  s.text.append(text);
  if (s.console != nullptr) s.console->write(text.data(), static_cast<std::streamsize>(text.size()));
}

void SetFileLog(const std::string& path) {
  State().filePath = path;
  State().fileKnown = true;
}

bool LogFileKnown() { return State().fileKnown; }

void StopOpenFailure(const std::string& path, bool rewriteLog) {
  const std::string reason = "Could not open file " + path;
  // A stage message waits for its " OK"; the stop's reason starts a line of its own.
  const std::string& logged = State().text;
  SendLog((!logged.empty() && logged.back() != '\n' ? "\n" : "") + reason + "\n");
  if (rewriteLog && State().fileKnown) WriteLog();
  throw RunStop(1, reason);
}

void WriteLog() {
  // The log is the one file whose failed write cannot itself be logged: WriteTextFile reports
  // on the console and stops without trying to rewrite the log again.
  WriteTextFile(State().filePath, State().text, /*stopLogsFailure=*/false);
}

std::string Ahora() {
  RunLogState& s = State();
  std::time_t now = s.clock != nullptr ? s.clock() : std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buffer[64];
  static const char* const kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  // asctime's form, written out so that it is the same on every C library.
  std::snprintf(buffer, sizeof buffer, "%.3s %.3s%3d %.2d:%.2d:%.2d %d\n", kDays[local.tm_wday % 7],
                kMonths[local.tm_mon % 12], local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
                1900 + local.tm_year);
  return buffer;
}

const std::string& LogText() { return State().text; }
const std::string& LogFilePath() { return State().filePath; }

void SetLogConsole(std::ostream* console) { State().console = console; }
void SetClock(std::time_t (*clock)()) { State().clock = clock; }
void ResetLogForTesting() {
  State().text.clear();
  State().filePath = "BOC.log";
  State().fileKnown = false;
}

void StopRun(std::string_view logText, int status) {
  SendLog(logText);
  WriteLog();
  throw RunStop(status, std::string(logText));
}
