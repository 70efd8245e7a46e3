// The run log: one in-memory text per process, echoed to the console as it grows and
// written whole to the log file on request, so the file is complete up to the last rewrite.
#pragma once

#include <ctime>
#include <iosfwd>
#include <string>
#include <string_view>

// Appends the text to the in-memory log and writes it to the console. No line end is added.
void SendLog(std::string_view text);

// Sets the path of the log file and closes the one written so far; opens and writes nothing.
void SetFileLog(const std::string& path);

// Brings the log file up to the whole log, with CR LF line ends: the first call after
// SetFileLog creates or truncates the file and writes everything logged so far; it then stays
// open, and each later call appends what was logged since and flushes. A log file that does not
// open ends the run with "Could not open file <path>" on the console, a failed write with
// "ERROR: Could not write file <path>".
void WriteLog();

// Closes the log file (the next WriteLog would start it again from the whole log). False when
// the close fails. The process entry calls it last, before the process ends.
bool CloseLog();

// True once SetFileLog has named the run's log file. Before that (a command line or an ini file
// that is refused) a stop writes no log file.
bool LogFileKnown();

// The stop for a file that does not open: "Could not open file <path>" goes to the console and
// the in-memory log on a line of its own, the log file is rewritten when the run has one (and
// rewriteLog is true: not for the log file itself), and the run ends with exit status 1. So the
// log of such a stop ends with its reason, like the log of every other stop.
[[noreturn]] void StopOpenFailure(const std::string& path, bool rewriteLog = true);

// The local time in the C library's asctime form, e.g. "Mon Jan  5 09:03:04 2026\n".
std::string Ahora();
// The same local time as calendar fields (the test clock of SetClock applies to both).
std::tm LocalNow();

// Everything logged so far.
const std::string& LogText();
const std::string& LogFilePath();

// Test and tool hooks: where SendLog echoes (standard output by default, nullptr for silence),
// a clock that replaces the system time in Ahora (nullptr restores it), and emptying the
// in-memory log between test cases. The engine itself never calls these.
void SetLogConsole(std::ostream* console);
void SetClock(std::time_t (*clock)());
void ResetLogForTesting();
