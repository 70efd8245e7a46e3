// Text files as the engine reads and writes them: lines are read without their line end
// (CR LF or LF alike), and every file written has CR LF line ends on disk. This is the one
// place where LF becomes CR LF; no writer puts "\r" into its text itself.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Reads the file's lines, each without its line end; a last line without a line end is read
// too. Returns false when the file does not open.
bool ReadTextLines(const std::string& path, std::vector<std::string>& lines);

// Reads the whole file as stored. Returns false when the file does not open.
bool ReadFileBytes(const std::string& path, std::string& bytes);

// The on-disk form of a text: a carriage return before every line feed.
std::string ToCrLf(std::string_view lfText);

// Creates or truncates the file and writes the text in its on-disk form. A file that does not
// open ends the run through assure ("Could not open file <path>"). A write or close that fails
// is a stop: "ERROR: Could not write file <path>", logged and the log file rewritten unless
// stopLogsFailure is false (the log file itself), then exit status 1.
void WriteTextFile(const std::string& path, std::string_view lfText, bool stopLogsFailure = true);
