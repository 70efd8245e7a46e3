// The frame that every section of the result files follows: a text builder that writes numbers
// in the files' number format, the rules, the month labels, and the building role that decides
// which sections a file holds.
#pragma once

#include <array>
#include <cassert>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/numbertext.h"
#include "core/textfile.h"
#include "reports/figure_texts.h"

class BOC;

namespace results {

inline constexpr std::array<std::string_view, 12> kMonthLabels{"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                                "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

// The rule under a section's title: 70 dashes, or 109 in the hot-water and overheating reports.
inline constexpr std::string_view kRule =
    "----------------------------------------------------------------------";
// The rule on a line of its own, between the line it ends and the next.
inline constexpr FixedLines kRuleLines("\n----------------------------------------------------------------------\n");
static_assert(kRuleLines.Text().lf.size() == kRule.size() + 2 && kRuleLines.Text().lf.substr(1, kRule.size()) == kRule);
inline constexpr std::string_view kWideRule =
    "-------------------------------------------------------------------------------------------------------------";

// Appends a figure in the result files' number format: six significant digits in general
// notation (exponent form below 0.0001 and from 1000000 on, no trailing zeros, no point for a
// whole number), a leading "-" for any negative value, negative zero included. It is the
// engine's number text for stored values too, so a figure and its stored copy read alike.
void AppendNumber(std::string& out, double x);

// Appends an identifier or a count held as a number: its whole part, never in exponent form.
// A value too large to be a whole number of the store is written as a figure.
void AppendWhole(std::string& out, double x);

// The text of the sections, built piece by piece: either a section on its own in memory, to be
// taken as a string, or the end of a result file being written, where every piece goes
// straight into the file's buffer.
class SectionText {
 public:
  SectionText() : text_(own_), figures_(reports::SharedFigureTexts()) {}
  explicit SectionText(TextFileWriter& file) : text_(file.Text()), figures_(reports::SharedFigureTexts()) {}
  SectionText(const SectionText&) = delete;
  SectionText& operator=(const SectionText&) = delete;

  SectionText& operator<<(std::string_view text) {
    text_.Append(text);
    return *this;
  }
  SectionText& operator<<(const char* text) { return *this << std::string_view(text); }
  SectionText& operator<<(const std::string& text) { return *this << std::string_view(text); }
  SectionText& operator<<(const FixedText& text) {
    text_.Append(text);
    return *this;
  }
  SectionText& operator<<(char c) {
    text_.Append(c);
    return *this;
  }
  // A figure, in the number format above.
  SectionText& operator<<(double x) {
    text_.Advance(figures_.Write(text_.Room(kNumberTextMax), x));
    return *this;
  }
  // A code number or a position.
  SectionText& operator<<(int n);
  // Any other type would be converted silently to one of the above.
  template <class T>
  SectionText& operator<<(T) = delete;

  // An identifier or a count held as a number.
  SectionText& Whole(double x);

  // The text underneath, for a writer that puts a run of pieces without a line feed straight
  // into its room.
  TextBuilder& Text() { return text_; }
  // The figures' texts, for such a writer: Write(at, x) puts the text of x at `at`.
  reports::FigureTexts& Figures() { return figures_; }

  // What is written, of a section in memory; the builder starts again empty.
  std::string Take() { return text_.Take(); }

 private:
  TextBuilder own_;
  TextBuilder& text_;
  reports::FigureTexts& figures_;
};

// A run of pieces without a line feed written straight into room taken for all of them at once,
// for the rows that a section writes for each of hundreds of objects: texts of the section's
// own, separators and figures (each of at most kNumberTextMax bytes), so that no piece pays for
// a test of the room or of line feeds of its own. The room asked must hold every piece.
class Cells {
 public:
  Cells(SectionText& out, size_t room)
      : text_(out.Text()), figures_(out.Figures()), at_(text_.Room(room)), end_(at_ + room) {}
  Cells(const Cells&) = delete;
  Cells& operator=(const Cells&) = delete;

  Cells& operator<<(std::string_view piece) {
    assert(std::memchr(piece.data(), '\n', piece.size()) == nullptr && "a piece of a line holds no line feed");
    std::memcpy(at_, piece.data(), piece.size());
    at_ += piece.size();
    return *this;
  }
  // A literal, whose length the copy knows.
  template <size_t N>
  Cells& operator<<(const char (&literal)[N]) {
    return *this << std::string_view(literal, N - 1);
  }
  Cells& operator<<(char c) {
    *at_++ = c;
    return *this;
  }
  Cells& operator<<(double x) {
    at_ = figures_.Write(at_, x);
    return *this;
  }
  template <class T>
  Cells& operator<<(T) = delete;

  // Ends the run: what is written is taken; EndLine ends its line too.
  void End() {
    assert(at_ <= end_ && "the room asked holds every piece");
    text_.Advance(at_);
  }
  void EndLine() {
    End();
    text_.LineEnd();
  }

 private:
  TextBuilder& text_;
  reports::FigureTexts& figures_;
  char* at_;
  char* const end_;
};

// The text of a section written into `fill`, taken as a string.
template <class Fill>
std::string SectionString(Fill fill) {
  SectionText out;
  fill(out);
  return out.Take();
}

// The fuel columns of the per-fuel sections: every fuel code but 11 (grid-displaced electricity),
// as columns (code - 1) of the per-fuel tables, then their sum.
inline constexpr std::array<size_t, 12> kFuelColumns{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12};
inline constexpr std::string_view kFuelNames =
    "NatGas,LPG,BioGas,Oil,Coal,Anthracite,Smokeless,DualFuel,Biomass,GridSupElec,WasteHeat,DH,All";

// Writes "," and each fuel column's value of the row divided by the area; returns the sum of
// those quotients, added from natural gas to district heating.
double FuelCells(const std::array<double, 13>& byFuel, double area, SectionText& out);

// What the general object says about the building, for the choice of sections: a user's building
// ("ACT-NOT" "ACT": the actual and the potentially-managed building) or a generated comparison
// building ("NOT") with its notional case. Any other "ACT-NOT" text is neither.
struct BuildingRole {
  bool actual = false;
  bool comparison = false;
  int notCase = 0;

  // A comparison building generated under a notional case above n.
  bool ComparisonBeyond(int n) const { return comparison && notCase > n; }
};
BuildingRole RoleOf(const BOC& store, int generalPosition);

// Months 1 to 12 of a monthly list that the calculation always writes in full; a shorter list
// stops the run naming the object and the keyword.
std::span<const double> MonthlyList(const BOC& store, int position, KeyName keyword);

// Element n (from 0) of a list that may hold fewer values (a list that a step computes only in
// some runs): nullptr past its end.
const double* ListElement(const BOC& store, int position, KeyName keyword, size_t n);

}  // namespace results
