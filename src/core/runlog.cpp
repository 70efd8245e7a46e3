#include "core/runlog.h"

#include <fcntl.h>
#include <unistd.h>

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
  // The log file stays open from its first write: each WriteLog appends what was logged since
  // the last one and flushes, so the file always holds the whole log up to the last WriteLog.
  std::FILE* file = nullptr;
  size_t written = 0;  // how much of text the file holds
  std::ostream* console = &std::cout;
  std::time_t (*clock)() = nullptr;
};

RunLogState& State() {
  static RunLogState state;
  return state;
}

// Closes the log file; false when the close reports a failure.
bool CloseFile(RunLogState& s) {
  if (s.file == nullptr) return true;
  const bool closed = std::fclose(s.file) == 0;
  s.file = nullptr;
  s.written = 0;
  return closed;
}

[[noreturn]] void StopLogWriteFailure(RunLogState& s) {
  CloseFile(s);
  // The log itself failed: the reason reaches the console and the in-memory log only.
  const std::string message = "ERROR: Could not write file " + s.filePath;
  SendLog("\n" + message + "\n");
  throw RunStop(1, message);
}

}  // namespace

void SendLog(std::string_view text) {
  RunLogState& s = State();
  s.text.append(text);
  if (s.console != nullptr) s.console->write(text.data(), static_cast<std::streamsize>(text.size()));
}

void SetFileLog(const std::string& path) {
  RunLogState& s = State();
  // A log file written so far is complete as it stands; the next WriteLog starts the new one
  // with the whole log.
  CloseFile(s);
  s.filePath = path;
  s.fileKnown = true;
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
  RunLogState& s = State();
  if (s.file == nullptr) {
    // The first write of this log file creates it anew, as every output file is made (the log
    // of an earlier run removed, not truncated, which ext4 would flush to the disk at the
    // close). Opened for appending, so that every write lands at the end of the file.
    RemoveEarlierFile(s.filePath);
    const int fd = ::open(s.filePath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND, 0666);
    s.file = fd < 0 ? nullptr : ::fdopen(fd, "ab");
    if (s.file == nullptr) {
      if (fd >= 0) ::close(fd);
      StopOpenFailure(s.filePath, /*rewriteLog=*/false);
    }
    s.written = 0;
  }
  const std::string onDisk = ToCrLf(std::string_view(s.text).substr(s.written));
  if (std::fwrite(onDisk.data(), 1, onDisk.size(), s.file) != onDisk.size() || std::fflush(s.file) != 0) {
    StopLogWriteFailure(s);
  }
  s.written = s.text.size();
}

bool CloseLog() { return CloseFile(State()); }

std::tm LocalNow() {
  RunLogState& s = State();
  std::time_t now = s.clock != nullptr ? s.clock() : std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

std::string Ahora() {
  const std::tm local = LocalNow();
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
  CloseFile(State());
  State().text.clear();
  State().filePath = "BOC.log";
  State().fileKnown = false;
}

void StopRun(std::string_view logText, int status) {
  SendLog(logText);
  WriteLog();
  throw RunStop(status, std::string(logText));
}
