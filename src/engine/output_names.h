// Every file that a run reads or writes beside the input file is named from the input file
// name: its last four characters (normally ".inp") give way to a fixed suffix.
#pragma once

#include <string>
#include <string_view>

// The name with its last four characters replaced by the suffix ("house.inp", "_not.inp" ->
// "house_not.inp"). A name of fewer than four characters has no such ending: that is a stop
// with an "ERROR: " message naming it.
std::string DerivedName(const std::string& name, std::string_view suffix);

// ---- Output names that stay within the input file's own name ----

// The refusal of an input whose output names would reach outside its own name: the file name
// (after the last "/") has no stem before its four-character ending ("ab" beside "short/" would
// write "shor.sim" in the folder above), or a file the run writes would be the input file itself
// (an input named "office.sim", or the log or ini file). Empty when the names are sound,
// otherwise the "ERROR: " message naming the input file. `logPath` and `iniPath` are the run
// log and, for "/F", the ini file it writes (empty when none).
std::string OutputNameFault(const std::string& inputPath, const std::string& logPath, const std::string& iniPath);

// Removes the actual building's result and report files that an earlier run of the same input
// left, so that a run which stops before writing its own leaves none of them beside its new
// listing and error files. A file that is there and cannot be removed stops the run.
void RemoveEarlierResults(const std::string& inputPath);
