// Text files as the engine reads and writes them: lines are read without their line end
// (CR LF or LF alike), and every file written has CR LF line ends on disk. This is the one
// place where LF becomes CR LF; no writer puts "\r" into its text itself.
#pragma once

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Reads the file's lines, each without its line end; a last line without a line end is read
// too. Returns false when the file does not open, is a folder, or cannot be read to its end.
bool ReadTextLines(const std::string& path, std::vector<std::string>& lines);
// The same, handing each line to `line` in file order instead of keeping them.
bool ReadTextLines(const std::string& path, const std::function<void(std::string_view)>& line);

// Calls line(view) for every line of a text held in memory, each without its line end (CR LF
// or LF), the way ReadTextLines splits a file.
template <class F>
void ForEachLine(std::string_view text, F line) {
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    const size_t next = end == std::string_view::npos ? text.size() : end + 1;
    if (end == std::string_view::npos) end = text.size();
    size_t stop = end;
    if (stop > start && text[stop - 1] == '\r') --stop;
    line(text.substr(start, stop - start));
    start = next;
  }
}

// How many lines ForEachLine finds in the text.
size_t LineCount(std::string_view text);

// Reads the whole file as stored. Returns false when the file does not open, is a folder, or
// cannot be read to its end.
bool ReadFileBytes(const std::string& path, std::string& bytes);

// The on-disk form of a text: a carriage return before every line feed.
std::string ToCrLf(std::string_view lfText);

// Creates or truncates the file and writes the text in its on-disk form. A file that does not
// open ends the run through assure ("Could not open file <path>"). A write or close that fails
// is a stop: "ERROR: Could not write file <path>", logged and the log file rewritten unless
// stopLogsFailure is false (the log file itself, whose failure reaches the console and the
// in-memory log only), then exit status 1.
void WriteTextFile(const std::string& path, std::string_view lfText, bool stopLogsFailure = true);

// The same for a text written piece by piece, for files too large to build whole first (the
// listing of a large input). The file is created or truncated on construction; Close checks the
// write as WriteTextFile does. A writer destroyed without Close (a run stopped meanwhile) just
// closes its file.
class TextFileWriter {
 public:
  explicit TextFileWriter(const std::string& path, bool stopLogsFailure = true);
  TextFileWriter(const TextFileWriter&) = delete;
  TextFileWriter& operator=(const TextFileWriter&) = delete;
  ~TextFileWriter();

  void Write(std::string_view lfText);
  void Close();

 private:
  void Flush();

  std::string path_;
  bool stopLogsFailure_;
  std::FILE* file_ = nullptr;
  std::unique_ptr<char[]> buffer_;  // the on-disk form not yet written, kWriteChunk bytes once used
  size_t used_ = 0;
  bool ok_ = true;
};
