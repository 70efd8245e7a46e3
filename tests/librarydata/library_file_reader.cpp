/*
 * Turns a library file into records plus a list of faults, carrying on after a bad line so that
 * one pass reports them all. Each line is split at blanks, its leading fields are converted, and
 * the remaining words are consumed as cells. The words are views into the current line, so
 * whatever outlives that line is copied into the record.
 */
#include "library_file_reader.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string_view>

namespace {

std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    const size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    // Trailing blanks leave start at the end of the line. Skipping that case keeps every word
    // non-empty, which the front() and back() calls in QuotedText need.
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

// The whole word must convert: "12x" stops at the x and fails, as does a number too large for
// long. On failure value keeps what it had.
bool WholeInteger(std::string_view word, int& value) {
  const std::string text(word);
  char* end = nullptr;
  errno = 0;
  const long v = std::strtol(text.c_str(), &end, 10);
  if (text.empty() || *end != '\0' || errno != 0) return false;
  value = static_cast<int>(v);
  return true;
}

bool WholeNumber(std::string_view word, double& value) {
  const std::string text(word);
  char* end = nullptr;
  value = std::strtod(text.c_str(), &end);
  return !text.empty() && *end == '\0';
}

// One quoted text from words[i]: a first word that is a lone quote opens the text; the text
// ends with the first word whose last character is a quote. Advances i past it.
bool QuotedText(const std::vector<std::string_view>& words, size_t& i, std::string& text) {
  if (i >= words.size() || words[i].front() != '"') return false;
  text.clear();
  for (size_t first = i; i < words.size(); ++i) {
    std::string_view word = words[i];
    if (i == first) word.remove_prefix(1);
    // A lone quote as first word only opens, while "" closes at once and gives an empty text. The
    // words "a and b" give a b; a run of blanks between words comes back as one space.
    const bool closes = !(i == first && words[i] == "\"") && words[i].back() == '"';
    if (closes) word.remove_suffix(1);
    if (i > first) text += ' ';
    text += word;
    if (closes) {
      ++i;
      return true;
    }
  }
  return false;
}

}  // namespace

LibraryFileContents ReadLibraryFile(const std::string& path, LibraryLayout layout) {
  LibraryFileContents contents;
  std::ifstream in(path);
  if (!in) {
    contents.faults.push_back(path + " does not open");
    return contents;
  }
  // Indexed by kind, 1 or 2, so the kind check must come before the insert; element 0 stays empty.
  std::set<std::string> names[3];
  std::string line;
  for (int lineNumber = 1; std::getline(in, line); ++lineNumber) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line.front() == '$') continue;
    const std::string at = "line " + std::to_string(lineNumber) + ": ";
    auto fault = [&](const std::string& what) { contents.faults.push_back(at + what); };
    if (line.empty() || line.front() == ' ' || line.front() == '\t') {
      fault(line.empty() ? "empty line" : "record line begins with a blank");
      continue;
    }
    const auto words = Words(line);
    // Words before the first cell: kind, number and name, then rows and columns for tables.
    const size_t head = layout == LibraryLayout::kTables ? 5 : 3;
    LibraryRecord r;
    r.line = lineNumber;
    if (words.size() < head + 1 || !WholeInteger(words[0], r.kind) || !WholeInteger(words[1], r.number)) {
      fault("not a record");
      continue;
    }
    if (r.kind != 1 && r.kind != 2) {
      fault("kind " + std::to_string(r.kind) + " is neither 1 nor 2");
      continue;
    }
    r.name = std::string(words[2]);
    if (layout == LibraryLayout::kTables &&
        (!WholeInteger(words[3], r.rows) || !WholeInteger(words[4], r.columns) || r.rows < 1 || r.columns < 1)) {
      fault(r.name + ": rows and columns must be whole numbers of at least 1");
      continue;
    }
    const size_t wanted = static_cast<size_t>(r.rows) * static_cast<size_t>(r.columns);
    size_t i = head;
    bool cellsOk = true;
    while (i < words.size() && (r.cells.size() + r.texts.size()) < wanted && cellsOk) {
      if (r.kind == 1) {
        double v = 0;
        cellsOk = WholeNumber(words[i++], v);
        r.cells.push_back(v);
      } else {
        std::string text;
        cellsOk = QuotedText(words, i, text);
        r.texts.push_back(text);
      }
    }
    if (!cellsOk) {
      // The failing cell was stored too, so the count is its 1-based position: a bad third cell
      // reports 3.
      fault(r.name + ": cell " + std::to_string(r.cells.size() + r.texts.size()) +
            (r.kind == 1 ? " is not a number" : " is not a closed quoted text"));
      continue;
    }
    // From here on a fault does not drop the record, so cells may hold fewer than rows x columns.
    if (r.cells.size() + r.texts.size() < wanted) fault(r.name + ": fewer cells than rows x columns");
    if (i < words.size()) fault(r.name + ": text after the last cell");
    if (!names[r.kind].insert(r.name).second) fault(r.name + ": name given twice in its kind");
    contents.records.push_back(std::move(r));
  }
  return contents;
}
