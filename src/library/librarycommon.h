// Small rules shared by the default-value set and the table sets.
#pragma once

#include <algorithm>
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

// A library file's text walked once: its lines as ForEachLine splits them, and the verdict of its
// integrity trailer, judged over them in the same walk. A loader reads its records from these
// lines; their count bounds the record numbers before the first record is loaded.
class LibraryFileLines {
 public:
  LibraryFileLines(std::string_view path, std::string_view text) {
    // Room for lines of 32 bytes (those of the library files are longer); a file of shorter ones
    // grows the list.
    lines_.reserve(text.size() / 32 + 16);
    TrailerCheck integrity(path, text);
    ForEachLine(text, [&](std::string_view line) {
      integrity.Line(line);
      lines_.push_back(line);
    });
    original_ = integrity.Passes();
  }
  const std::vector<std::string_view>& Lines() const { return lines_; }
  bool Original() const { return original_; }

 private:
  std::vector<std::string_view> lines_;
  bool original_ = false;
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
