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
#include "core/copy_noting.h"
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
  // The first n past those asked for at which the count grows.
  size_t NextChange() const { return next_; }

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
  if (!d.errors.empty()) WriteBdl();  // stops the run
  // The files were once written after the errors, the warnings and the certification warnings
  // were each annotated, every write replacing the one before: they hold the last, so the lines
  // are annotated first and written once, and the log gets the progress marks of the two later
  // writes as it always did.
  AnnotateLines(d.warnings, kWarningMark, "  ** : ");
  AnnotateLines(d.cwarnings, kCwarningMark, "   * : ");
  WriteBdl();
  MarkListingProgress();
  MarkListingProgress();
}

void BOC::MarkListingProgress() const {
  for (size_t k = kLinesPerMark; k <= lines_.size(); k += kLinesPerMark) SendLog(".");
}

namespace {

// The head of a listing line, "   [", the line number right-aligned to the listing's width and
// "]  ", for one line number after another: the number is counted up in place, and the head is
// made again only where the number gets a digit more or its width (DigitCount) changes.
class ListingHead {
 public:
  // Room for the longest head: 4 + 3 bytes around a number and its padding, which together take
  // no more than the listing's width (at most 20 digits), so that a fixed number of bytes can be
  // copied from it.
  static constexpr size_t kRoom = 32;

  explicit ListingHead(int width) : width_(width) {}
  // The head of line k, the line after the last one asked for (from 1).
  [[gnu::always_inline]] std::string_view Next(size_t k) {
    if (k < remake_ && head_[numberEnd_ - 1] != '9') {
      ++head_[numberEnd_ - 1];
    } else if (k >= remake_ || !CarryUp()) {
      Make(k);
    }
    return {head_, size_};
  }
  // The whole room of the head, of which the first Next().size() bytes are the head.
  const char* Room() const { return head_; }
  // The width of the last line number (DigitCount).
  int Digits() const { return digits_; }

 private:
  // Adds one to a number that ends in 9 in place; false when it gets a digit more.
  [[gnu::noinline]] bool CarryUp() {
    for (size_t at = numberEnd_; at-- > numberBegin_;) {
      if (head_[at] != '9') {
        ++head_[at];
        return true;
      }
      head_[at] = '0';
    }
    return false;
  }
  [[gnu::noinline]] void Make(size_t k) {
    digits_ = widths_.At(k);
    remake_ = widths_.NextChange();
    char number[24];
    const auto numberSize = static_cast<size_t>(std::to_chars(number, number + sizeof number, k).ptr - number);
    const auto pad = static_cast<size_t>(std::max(0, width_ - digits_));
    std::memcpy(head_, "   [", 4);
    char* p = std::fill_n(head_ + 4, pad, ' ');
    p = std::copy(number, number + numberSize, p);
    numberEnd_ = static_cast<size_t>(p - head_);
    numberBegin_ = numberEnd_ - numberSize;
    std::memcpy(p, "]  ", 3);
    size_ = numberEnd_ + 3;
  }

  int width_;
  int digits_ = 0;
  LineNumberWidths widths_;
  size_t remake_ = 0;  // the next line number whose width differs from the last one's
  char head_[kRoom] = {};
  size_t numberBegin_ = 0, numberEnd_ = 0, size_ = 0;
};

}  // namespace

void BOC::WriteBdl() {
  // Both files in one walk over the lines: the listing straight into its file's buffer, the lines
  // that hold a mark for the error file into a text of their own, written when the listing is done.
  TextFileWriter file(listingFile_);
  TextBuilder& listing = file.Text();
  const int width = DigitCount(lines_.size());
  ListingHead head(width);
  std::string errors;
  size_t k = 0;
  size_t toMark = kLinesPerMark;
  // A line whose text holds a "*", which every mark begins with: an error's line is flagged in its
  // head, and a line with a mark goes to the error file too. Out of the loop: few lines hold one.
  const auto noteMarks = [&](char* lineHead, std::string_view text, size_t n) __attribute__((noinline)) {
    const bool error = Contains(text, kErrorMark);
    if (error) lineHead[1] = '*';
    if (error || Contains(text, kWarningMark) || Contains(text, kCwarningMark)) {
      AppendNumberedLine(errors, " * [", n, width, head.Digits(), text);
    }
  };
  InputLines::ForEachRun(lines_.begin(), lines_.end(), [&](const SLINE* run, const SLINE* runEnd) {
    // The counts and the room in locals for the run: every byte stored through the room's pointer
    // might otherwise be taken for a store to them, and each line would read them back.
    size_t n = k;
    size_t linesToMark = toMark;
    TextRun room(listing);
    for (const SLINE* it = run; it != runEnd; ++it) {
      const SLINE& line = *it;
      ++n;
      const std::string_view lineHead = head.Next(n);
      const std::string_view text = line.Listing();
      // A line as read holds no line feed: it is written whole, its head, its text and its line
      // end, in one piece of room, and the copy of its text tells whether it holds a "*". An
      // annotation (or a line too long for one piece) is appended as any text is, its head first.
      if (text.data() == line.Raw().data() && text.size() <= TextBuilder::kRoomMax - ListingHead::kRoom - 2)
          [[likely]] {
        char* const lineStart = room.Take(ListingHead::kRoom + text.size() + 2);
        std::memcpy(lineStart, head.Room(), ListingHead::kRoom);
        char* const at = lineStart + lineHead.size();
        const bool mayHoldAMark = CopyNoting(at, text.data(), text.size(), '*');
        room.Advance(room.PutLineEnd(at + text.size()));
        if (mayHoldAMark) [[unlikely]] noteMarks(lineStart, text, n);
      } else {
        char* const lineStart = room.Take(ListingHead::kRoom);
        std::memcpy(lineStart, head.Room(), ListingHead::kRoom);
        room.Advance(lineStart + lineHead.size());
        if (MayHoldAMark(text)) noteMarks(lineStart, text, n);
        room.Append(text);
        room.LineEnd();
      }
      if (--linesToMark == 0) {
        SendLog(".");
        linesToMark = kLinesPerMark;
      }
    }
    room.End();
    k = n;
    toMark = linesToMark;
  });
  const std::string totals = Totals();
  listing.Append(totals);
  file.Close();
  errors += totals;
  WriteTextFile(errorFile_, errors);
  if (!diagnostics_.errors.empty()) {
    StopRun("\n\n\nBOC_b02. 2001\n" + inputPath_ + " has got errors.\nPlease, see " + listingFile_ + " or " +
            errorFile_ + " to check and correct them...\n\n");
  }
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
