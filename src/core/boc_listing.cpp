// The listing file (every input line, numbered and annotated, then the totals) and the error
// file (the annotated lines only), the stop of a run with input errors, and the error file that
// reports an error recorded after loading.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <iostream>
#include <string>
#include <string_view>

#include "core/boc.h"
#include "core/runlog.h"
#include "core/runstop.h"
#include "core/textfile.h"

namespace {

constexpr const char* kErrorMark = "*** ERROR";
constexpr const char* kWarningMark = "**  WARN  ";
constexpr const char* kCwarningMark = "*   CWARN ";

// One "." in the run log for every 201 lines of a listing written.
constexpr size_t kLinesPerMark = 201;

// The heading of an error file rewritten after loading.
constexpr const char* kBanner =
    "**********************************************************************\n"
    "*                                                                    *\n"
    "*                    BUILDING OBJECTS CONSTRUCTOR                    *\n"
    "*               Keyword values set by the calculation                *\n"
    "*                                                                    *\n"
    "**********************************************************************\n";

// The width of line numbers as the listing has always computed it: the ceiling of log10 with a
// small allowance, which is the number of decimal digits up to 99997.
int DigitCount(size_t n) {
  if (n == 0) return 0;  // an empty input has no numbered line
  return static_cast<int>(std::ceil(std::log10(static_cast<double>(n)) + 0.00001));
}

// DigitCount of every line number in turn, without a logarithm per line: the count only grows
// with n, so the next n at which it grows is found once (by bisection on DigitCount itself).
class LineNumberWidths {
 public:
  int At(size_t n) {
    while (n >= next_) {
      current_ = DigitCount(next_);
      next_ = NextGrowth(next_);
    }
    return n == 0 ? 0 : current_;
  }

 private:
  static size_t NextGrowth(size_t from) {
    const int width = DigitCount(from);
    size_t low = from, high = from;
    while (DigitCount(high) == width) high = high * 2 + 1;
    while (high - low > 1) {
      const size_t middle = low + (high - low) / 2;
      (DigitCount(middle) == width ? low : high) = middle;
    }
    return high;
  }
  size_t next_ = 1;
  int current_ = 0;
};

bool Contains(std::string_view text, const char* mark) { return text.find(mark) != std::string_view::npos; }

// Every mark begins with "*": a line without one has none of them.
bool MayHoldAMark(std::string_view text) { return text.find('*') != std::string_view::npos; }

template <class Record>
void AppendUnplacedMessages(std::string& out, const std::vector<Record>& records) {
  for (const Record& r : records) {
    if (r.kind >= 2) {
      out += r.message;
      out += '\n';
    }
  }
}

}  // namespace

void BOC::Annotate(const char* head, int n, const char* tail, int line, const std::string& message) {
  if (line < 0 || static_cast<size_t>(line) >= lines_.size()) return;  // no recorder makes such a record
  SLINE& l = lines_[static_cast<size_t>(line)];
  // Built from the raw text, so it replaces any earlier annotation of the line.
  l.SetListing(head + std::to_string(n) + tail + "(" + message + "): " + std::string(l.Raw()));
}

template <class Record>
void BOC::AnnotateLines(const std::vector<Record>& records, const char* head, const char* tail) {
  // A line shows the annotation of its last record, so each line is annotated once, from the
  // last record backwards: a line with many records costs one copy of it, not one per record.
  std::vector<bool> done(lines_.size(), false);
  for (size_t n = records.size(); n-- > 0;) {
    const Record& r = records[n];
    if (r.kind >= 2 || r.line < 0 || static_cast<size_t>(r.line) >= lines_.size()) continue;
    if (done[static_cast<size_t>(r.line)]) continue;
    done[static_cast<size_t>(r.line)] = true;
    Annotate(head, static_cast<int>(n) + 1, tail, r.line, r.message);
  }
}

void BOC::AppendNumberedLine(std::string& out, const char* mark, size_t k, int width, int digits,
                             std::string_view text) {
  // The listing writes this for every input line, up to three times a run: one growth of the
  // text and plain copies into it, those of a known length made in place.
  constexpr size_t kMarkSize = 4;  // " * [" or "   ["
  char number[24];
  const auto numberSize = static_cast<size_t>(std::to_chars(number, number + sizeof number, k).ptr - number);
  const auto pad = static_cast<size_t>(std::max(0, width - digits));
  const size_t at = out.size();
  out.resize(at + kMarkSize + pad + numberSize + 3 + text.size() + 1);
  char* p = out.data() + at;
  std::memcpy(p, mark, kMarkSize);
  p = std::fill_n(p + kMarkSize, pad, ' ');
  std::memcpy(p, number, numberSize);
  p += numberSize;
  std::memcpy(p, "]  ", 3);
  std::memcpy(p + 3, text.data(), text.size());
  p[3 + text.size()] = '\n';
}

std::string BOC::Totals() const {
  std::string out = "\n\n\n";
  AppendUnplacedMessages(out, diagnostics_.errors);
  AppendUnplacedMessages(out, diagnostics_.warnings);
  AppendUnplacedMessages(out, diagnostics_.cwarnings);
  out += "\n\n\n";
  out += "  *** ERRORS     *** Number of errors:    " + std::to_string(diagnostics_.errors.size()) + "\n";
  out += "  *** WARNINGS   *** Number of warnings:  " + std::to_string(diagnostics_.warnings.size()) + "\n";
  out += "  *** CWARNINGS  *** Number of cwarnings: " + std::to_string(diagnostics_.cwarnings.size()) + "\n";
  out += "  END\n";
  return out;
}

void BOC::BDL() {
  const BOCERROR& d = diagnostics_;
  AnnotateLines(d.errors, "*** ERROR ", " *** : ");
  WriteBdl();  // stops the run when there are errors
  // A stage without records of its own changes neither file: both already hold its bytes, so
  // only the log's progress marks of the rewrite are given. A large input's listing is as
  // large as the input, and most runs have no warnings.
  if (d.warnings.empty()) {
    MarkListingProgress();
  } else {
    AnnotateLines(d.warnings, kWarningMark, "  ** : ");
    WriteBdl();
  }
  if (d.cwarnings.empty()) {
    MarkListingProgress();
  } else {
    AnnotateLines(d.cwarnings, kCwarningMark, "   * : ");
    WriteBdl();
  }
}

void BOC::MarkListingProgress() const {
  for (size_t k = kLinesPerMark; k <= lines_.size(); k += kLinesPerMark) SendLog(".");
}

void BOC::WriteBdl() {
  // Written piece by piece: the listing of a large input is as large as the input.
  TextFileWriter file(listingFile_);
  const int width = DigitCount(lines_.size());
  LineNumberWidths digits;
  std::string piece;
  size_t k = 0;
  for (const SLINE& line : lines_) {
    ++k;
    const std::string_view text = line.Listing();
    const bool error = MayHoldAMark(text) && Contains(text, kErrorMark);
    AppendNumberedLine(piece, error ? " * [" : "   [", k, width, digits.At(k), text);
    if (k % kLinesPerMark == 0) {
      SendLog(".");
      file.Write(piece);
      piece.clear();
    }
  }
  piece += Totals();
  file.Write(piece);
  file.Close();
  WriteErr();
  if (!diagnostics_.errors.empty()) {
    StopRun("\n\n\nBOC_b02. 2001\n" + inputPath_ + " has got errors.\nPlease, see " + listingFile_ + " or " +
            errorFile_ + " to check and correct them...\n\n");
  }
}

void BOC::WriteErr() {
  const int width = DigitCount(lines_.size());
  LineNumberWidths digits;
  std::string out;
  size_t k = 0;
  for (const SLINE& line : lines_) {
    ++k;
    const std::string_view text = line.Listing();
    if (!MayHoldAMark(text)) continue;
    if (Contains(text, kErrorMark) || Contains(text, kWarningMark) || Contains(text, kCwarningMark)) {
      AppendNumberedLine(out, " * [", k, width, digits.At(k), text);
    }
  }
  out += Totals();
  WriteTextFile(errorFile_, out);
}

void BOC::Parar() {
  if (diagnostics_.errors.empty()) return;
  // The first error recorded, not the latest: the one that set the run off course.
  const std::string report = "\n\n\n  *** ERROR ***  " + diagnostics_.errors.front().message + "\n";
  if (errorFile_.empty()) {
    // A store that was never loaded from a file has no error file to rewrite.
    SendLog(report);
    return;
  }
  WriteTextFile(errorFile_, kBanner + report);
  std::cout << report;
}
