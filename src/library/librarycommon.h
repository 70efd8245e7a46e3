// Small rules shared by the default-value set and the table sets.
#pragma once

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "core/cvline.h"  // NameIndex
#include "core/textfile.h"
#include "core/truncate_to_int.h"
#include "library/qund5.h"

// The highest record number a library file of `lineCount` lines may give. Numbers run from 0 in
// file order, and a number past the end fills the gap with copies; a number far beyond anything
// the file's records can reach (a corrupted or mistyped field) would only exhaust memory before
// the integrity check could report the file, so the loaders skip such a line.
inline int RecordNumberBound(size_t lineCount) {
  return static_cast<int>(std::min<size_t>(lineCount, size_t{1} << 30)) + 65536;
}

// A library file's text walked once: every line, as ForEachLine splits them, goes to
// line(view, index) (index 0 for the first), and the integrity trailer is judged over the same
// lines in the same walk; returns its verdict. A loader reads its records as the lines come.
template <class F>
bool WalkLibraryFile(std::string_view path, std::string_view text, F line) {
  TrailerCheck integrity(path, text);
  size_t index = 0;
  ForEachLine(text, [&](std::string_view view) {
    integrity.Line(view);
    line(view, index++);
  });
  return integrity.Passes();
}

// The same walk with a first reading of each line in the text itself: quick(at, index) reads the
// line that starts at `at` when it is of a form it knows, within the text, and returns where its
// read stopped, or nullptr to leave the line to line(view, index). A quick read takes no line
// feed (the fields of a line never hold one), so the line ends at the first line feed from where
// the read stopped: one at hand there for a read that ends at its line's CR LF or LF, as the reads
// of a table line's cells do, so that the search for the line end (as ForEachLine searches, with
// the same CR rule) is made only for the lines the quick read leaves or stops short in.
template <class Quick, class F>
void WalkLibraryLines(TrailerCheck& integrity, std::string_view text, Quick quick, F line);
template <class Quick, class F>
bool WalkLibraryFile(std::string_view path, std::string_view text, Quick quick, F line) {
  TrailerCheck integrity(path, text);
  WalkLibraryLines(integrity, text, quick, line);
  return integrity.Passes();
}
// The same walk with the file's trailer check made by the caller (one that digests beside another
// file's, say), which then asks it for its verdict.
template <class Quick, class F>
void WalkLibraryLines(TrailerCheck& integrity, std::string_view text, Quick quick, F line) {
  const char* at = text.data();
  const char* const end = at + text.size();
  for (size_t index = 0; at < end; ++index) {
    const char* const stop = quick(at, index);
    const char* const from = stop == nullptr ? at : stop;
    if (end - from >= 2 && from[0] == '\r' && from[1] == '\n') [[likely]] {
      const std::string_view view(at, static_cast<size_t>(from - at));
      integrity.LineBeforeCrLf(view);
      if (stop == nullptr) line(view, index);
      at = from + 2;
      continue;
    }
    const auto* feed = static_cast<const char*>(std::memchr(from, '\n', static_cast<size_t>(end - from)));
    const char* const next = feed == nullptr ? end : feed + 1;
    const char* lineEnd = feed == nullptr ? end : feed;
    if (lineEnd > at && lineEnd[-1] == '\r') --lineEnd;
    const std::string_view view(at, static_cast<size_t>(lineEnd - at));
    integrity.Line(view);
    if (stop == nullptr) line(view, index);
    at = next;
  }
}

// RecordNumberBound of a file whose lines come one at a time. A line at index i shows that the
// file has at least i + 1 lines, which settles every number up to RecordNumberBound(i + 1); only
// a number beyond that (a corrupted field) needs the count of the whole file, which the lines
// from there on give, counted once.
class RecordNumberLimit {
 public:
  explicit RecordNumberLimit(std::string_view text) : text_(text) {}
  // Whether the line `line` (a view of the text) at `index` may give the number.
  bool Admits(int number, size_t index, std::string_view line) {
    if (number <= RecordNumberBound(index + 1)) [[likely]] return true;
    if (!counted_) {
      const auto at = static_cast<size_t>(line.data() - text_.data());
      bound_ = RecordNumberBound(index + LineCount(text_.substr(at)));
      counted_ = true;
    }
    return number <= bound_;
  }

 private:
  std::string_view text_;
  bool counted_ = false;
  int bound_ = 0;
};

// How many of the first missing names a library keeps in the order they were asked for, for the
// run's closing warning.
inline constexpr size_t kFirstMissingKept = 5;

// The names of an index in ascending byte order.
inline std::vector<std::string> SortedNames(const NameIndex& index) {
  std::vector<std::string> names;
  names.reserve(index.size());
  for (const auto& entry : index) names.push_back(entry.first);
  std::sort(names.begin(), names.end());
  return names;
}

// The value of a name or a cell that the library does not hold, as a number and as a text.
inline constexpr double kMissingNumber = -5555;
inline const std::string kMissingText = "-5555";

// The record of a number in a library's list, or null for a number outside it.
template <class T>
T* RecordAt(std::vector<T>& list, int number) {
  if (number < 0 || static_cast<size_t>(number) >= list.size()) return nullptr;
  return &list[static_cast<size_t>(number)];
}
template <class T>
const T* RecordAt(const std::vector<T>& list, int number) {
  if (number < 0 || static_cast<size_t>(number) >= list.size()) return nullptr;
  return &list[static_cast<size_t>(number)];
}
