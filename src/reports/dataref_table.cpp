#include "reports/dataref_table.h"

#include <cassert>
#include <charconv>
#include <cstdint>
#include <cstring>

#include "core/keywordvalue.h"
#include "core/numbertext.h"
#include "reports/figure_texts.h"

namespace dataref {

namespace {

// Whether a word holds a comma, a double quote or a line end. The two line-end bytes are the
// only ones below a blank: (x - 0x20...20) & ~x sets the top bit of the lowest byte below 0x20
// and of no byte when there is none; a byte of the word equal to c makes (x ^ c...c) hold a zero
// byte, found the same way. (Bytes above the lowest found may be set by its borrow, which does
// not change whether one is found.)
[[gnu::always_inline]] inline bool WordNeedsQuotes(uint64_t x) {
  constexpr uint64_t kOnes = 0x0101010101010101ULL;
  constexpr uint64_t kHighs = 0x8080808080808080ULL;
  // All four lie below '-' (0x2D): a word with no byte below it (digits, letters, a point, a
  // minus) holds none of them, which the same subtraction tells.
  if (((x - kOnes * 0x2D) & ~x & kHighs) == 0) return false;
  const uint64_t quote = x ^ (kOnes * '"');
  const uint64_t comma = x ^ (kOnes * ',');
  return (((x - kOnes * 0x20) & ~x) | ((quote - kOnes) & ~quote) | ((comma - kOnes) & ~comma)) & kHighs;
}

// Whether a text of more than eight bytes holds a comma, a double quote or a line end: eight
// bytes at a time, the last word overlapping the one before, so that no byte beyond the text is
// read.
[[gnu::noinline]] bool LongTextNeedsQuotes(std::string_view text) {
  const char* const data = text.data();
  const size_t n = text.size();
  uint64_t x;
  for (size_t k = 0; k + 8 < n; k += 8) {
    std::memcpy(&x, data + k, 8);
    if (WordNeedsQuotes(x)) return true;
  }
  std::memcpy(&x, data + n - 8, 8);
  return WordNeedsQuotes(x);
}

// Whether a text holds a comma, a double quote or a line end, which need a CSV field's quotes. A
// text of eight bytes or fewer (most values) is gathered into one word from overlapping pieces,
// so that no byte beyond it is read and no byte is tested alone.
[[gnu::always_inline]] inline bool NeedsQuotes(std::string_view text) {
  const char* const data = text.data();
  const size_t n = text.size();
  uint64_t x;
  if (n > 8) return LongTextNeedsQuotes(text);
  if (n == 8) {
    std::memcpy(&x, data, 8);
  } else if (n >= 4) {
    uint32_t first, last;
    std::memcpy(&first, data, 4);
    std::memcpy(&last, data + n - 4, 4);
    x = first | uint64_t{last} << 32;
  } else if (n > 0) {
    // One to three bytes; the word's other bytes are the first again, so that no zero byte
    // stands in it.
    const auto byte = [data](size_t k) { return uint64_t{static_cast<unsigned char>(data[k])}; };
    x = (byte(0) | byte(n / 2) << 8 | byte(n - 1) << 16) | byte(0) * 0x0101010101000000ULL;
  } else {
    return false;
  }
  return WordNeedsQuotes(x);
}

// Whether a text is a name between double quotes with no other quote and no line feed in it.
bool QuotedName(std::string_view text) {
  if (text.size() < 2 || text.front() != '"' || text.back() != '"') return false;
  const std::string_view name = text.substr(1, text.size() - 2);
  return name.find('"') == std::string_view::npos && name.find('\n') == std::string_view::npos;
}

// Copies a text of the row into its room: a short one by two overlapping moves, which read and
// write only its own bytes.
[[gnu::always_inline]] inline char* CopyShort(char* at, std::string_view text) {
  const char* const from = text.data();
  const size_t n = text.size();
  if (n - 1 < 16) {  // 1 to 16 bytes
    if (n >= 8) {
      uint64_t first, last;
      std::memcpy(&first, from, 8);
      std::memcpy(&last, from + n - 8, 8);
      std::memcpy(at, &first, 8);
      std::memcpy(at + n - 8, &last, 8);
    } else if (n >= 4) {
      uint32_t first, last;
      std::memcpy(&first, from, 4);
      std::memcpy(&last, from + n - 4, 4);
      std::memcpy(at, &first, 4);
      std::memcpy(at + n - 4, &last, 4);
    } else {
      at[0] = from[0];
      at[n / 2] = from[n / 2];
      at[n - 1] = from[n - 1];
    }
  } else if (n - 17 < 16) {  // 17 to 32 bytes
    char first[16], last[16];
    std::memcpy(first, from, 16);
    std::memcpy(last, from + n - 16, 16);
    std::memcpy(at, first, 16);
    std::memcpy(at + n - 16, last, 16);
  } else if (n != 0) {
    std::memcpy(at, from, n);
  }
  return at + n;
}

// The comment of a row: most rows have none, which is one blank.
[[gnu::always_inline]] inline char* CopyComment(char* at, std::string_view comment) {
  if (comment.size() == 1) {
    *at = comment[0];
    return at + 1;
  }
  return CopyShort(at, comment);
}

// Copies a value that needs no quotes into its room, testing its bytes as it moves them:
// nullptr, with nothing taken, when it holds a comma, a double quote or a line end.
[[gnu::always_inline]] inline char* CopyUnquoted(char* at, std::string_view text) {
  const char* const from = text.data();
  const size_t n = text.size();
  if (n - 1 < 8) {  // 1 to 8 bytes
    if (n >= 4) {
      uint32_t first, last;
      std::memcpy(&first, from, 4);
      std::memcpy(&last, from + n - 4, 4);
      if (WordNeedsQuotes(first | uint64_t{last} << 32)) return nullptr;
      std::memcpy(at, &first, 4);
      std::memcpy(at + n - 4, &last, 4);
    } else {
      const auto b0 = static_cast<unsigned char>(from[0]);
      const auto b1 = static_cast<unsigned char>(from[n / 2]);
      const auto b2 = static_cast<unsigned char>(from[n - 1]);
      // The word's other bytes are the first again, so that no zero byte stands in it.
      if (WordNeedsQuotes(b0 | uint64_t{b1} << 8 | uint64_t{b2} << 16 | b0 * 0x0101010101000000ULL)) return nullptr;
      at[0] = static_cast<char>(b0);
      at[n / 2] = static_cast<char>(b1);
      at[n - 1] = static_cast<char>(b2);
    }
    return at + n;
  }
  if (n - 9 < 8) {  // 9 to 16 bytes
    uint64_t first, last;
    std::memcpy(&first, from, 8);
    std::memcpy(&last, from + n - 8, 8);
    if (WordNeedsQuotes(first) || WordNeedsQuotes(last)) return nullptr;
    std::memcpy(at, &first, 8);
    std::memcpy(at + n - 8, &last, 8);
    return at + n;
  }
  if (n != 0 && LongTextNeedsQuotes(text)) return nullptr;
  return CopyShort(at, text);
}

// The marker fields of a line, ">," or ".," level times, for the levels of the reports.
constexpr std::string_view kTitleMarkers = ">,>,>,>,>,>,>,>,";
constexpr std::string_view kRowMarkers = ".,.,.,.,.,.,.,.,";

// Two tab characters and a line end: how nearly every line of the page's cells ends.
#define DR_TABS "\t\t\n"

constexpr std::string_view kPlainCellOpen =
    "<td valign=top style='padding:0cm 5.4pt 0cm 5.4pt'>" DR_TABS
    "<p class=MsoNormal><span style='font-size:10.0pt;mso-bidi-font-size:12.0pt;" DR_TABS;
constexpr std::string_view kTitleMarkerLine = "font-family:Arial'>&gt;</span></p>" DR_TABS;
constexpr std::string_view kRowMarkerLine = "font-family:Arial'>.<o:p></o:p></span></p>" DR_TABS;
constexpr std::string_view kCellClose = "</td>" DR_TABS;

constexpr std::string_view kHeaderCellOpen = "<td valign=top style='border-top:solid black 1.5pt;border-left:none;" DR_TABS;
constexpr std::string_view kHeaderBorder =
    "border-bottom:solid black 1.5pt;border-right:none;padding:0cm 5.4pt 0cm 5.4pt'>" DR_TABS;
constexpr std::string_view kHeaderBorderSilver =
    "border-bottom:solid black 1.5pt;border-right:none;background:silver;padding:0cm 5.4pt 0cm 5.4pt'>" DR_TABS;
constexpr std::string_view kHeaderText =
    "<p class=MsoNormal><b><span style='font-size:10.0pt;mso-bidi-font-size:12.0pt;" DR_TABS "font-family:Arial'>";
constexpr std::string_view kHeaderClose = "<o:p></o:p></span></b></p>" DR_TABS "</td>" DR_TABS;

constexpr std::string_view kBodyCellOpen =
    "<td valign=top style='border:none;mso-border-top-alt:solid black 1.5pt;" DR_TABS
    "padding:0cm 5.4pt 0cm 5.4pt'>" DR_TABS
    "<p class=MsoNormal><span style='font-size:10.0pt;mso-bidi-font-size:12.0pt;" DR_TABS "font-family:Arial'>";
constexpr std::string_view kBodyCellClose = "<o:p></o:p></span></p>" DR_TABS "</td>" DR_TABS;
// A linked value's line carries no tabs.
constexpr std::string_view kLinkedCellClose = "</a><o:p></o:p></span></p>\n</td>" DR_TABS;

constexpr std::string_view kLabelCellOpen =
    "<td valign=top style='border:none;mso-border-top-alt:solid black 1.5pt;" DR_TABS
    "padding:0cm 5.4pt 0cm 5.4pt'>" DR_TABS
    "<p class=MsoNormal align=right style='text-align:right'><span" DR_TABS
    "style='font-size:10.0pt;mso-bidi-font-size:12.0pt;font-family:Arial'>\n ";
constexpr std::string_view kLabelCellClose = ":<o:p></o:p></span></p>" DR_TABS "</td>" DR_TABS;

constexpr std::string_view kTitleRowOpen = " <tr style='mso-yfti-irow:0'>" DR_TABS;
constexpr std::string_view kRowOpen = " <tr>" DR_TABS;
constexpr std::string_view kRowClose = "</tr>" DR_TABS;

// The row of four empty cells before a section heading and between groups of the general
// tables ("&nbsp" without its semicolon, as the page has always had it).
constexpr std::string_view kEmptyRow = "<tr><td>&nbsp</td><td>&nbsp</td><td>&nbsp</td><td>&nbsp</td></tr>\n";

// The section heading: none of its lines carries tabs.
constexpr std::string_view kSubtitleOpen = "<tr style='mso-yfti-irow:4'>\n";
constexpr std::string_view kSubtitleMarkerCell =
    "<td valign=top style='padding:0cm 5.4pt 0cm 5.4pt'>\n"
    "<p class=MsoNormal><span style='font-size:10.0pt;mso-bidi-font-size:12.0pt;\n"
    "font-family:Arial'>.<o:p></o:p></span></p>\n"
    "</td>\n";
constexpr std::string_view kSubtitleHeadingOpen =
    "<td valign=top style='padding:0cm 5.4pt 0cm 5.4pt'>\n"
    "<p class=MsoNormal><b><span style='font-size:10.0pt;mso-bidi-font-size:12.0pt;\n"
    "font-family:Arial'>";
constexpr std::string_view kSubtitleHeadingClose =
    "</span></b><b style='mso-bidi-font-weight:normal'><span\n"
    "style='font-size:10.0pt;mso-bidi-font-size:12.0pt;font-family:Arial'><o:p></o:p></span></b></p>\n"
    "</td>\n";
constexpr std::string_view kSubtitleEmptyCell =
    "<td valign=top style='padding:0cm 5.4pt 0cm 5.4pt'>\n"
    "<p class=MsoNormal><span style='font-size:10.0pt;mso-bidi-font-size:12.0pt;\n"
    "font-family:Arial'><o:p>&nbsp;</o:p></span></p>\n"
    "</td>\n";
constexpr std::string_view kSubtitleClose = "</tr>\n";

constexpr std::string_view kParameterValue = "Parameter Value";
constexpr std::string_view kCommentsWarnings = "Comments / Warnings";

bool HtmlNeedsReferences(std::string_view text) {
  for (char c : text) {
    if (c == '&' || c == '<' || c == '>' || c == '"') return true;
  }
  return false;
}

void AppendInt(TextBuilder& out, int n) {
  char* at = out.Room(16);
  out.Advance(std::to_chars(at, at + 16, n).ptr);
}

// "i/n" and the kind text.
void SetTitleText(std::string& text, int i, int n, std::string_view kind) {
  char buffer[32];
  char* end = std::to_chars(buffer, buffer + 16, i).ptr;
  *end++ = '/';
  end = std::to_chars(end, buffer + sizeof buffer, n).ptr;
  text.assign(buffer, end);
  text.append(kind);
}

char* Copy(char* at, std::string_view text) {
  std::memcpy(at, text.data(), text.size());
  return at + text.size();
}

}  // namespace

void Table::Markers(char marker) {
  if (level_ <= 0) return;
  const std::string_view markers = marker == '>' ? kTitleMarkers : kRowMarkers;
  const auto n = 2 * static_cast<size_t>(level_);
  if (n <= markers.size()) {
    out_.Advance(Copy(out_.Room(n), markers.substr(0, n)));
    return;
  }
  for (int k = 0; k < level_; ++k) out_.Append(markers.substr(0, 2));
}

void Table::Plain(std::string_view text) {
  assert(!NeedsQuotes(text));
  Copied(text);
}

void Table::Copied(std::string_view text) {
  // A piece without a line end needs none of the file's CR LF: it is copied as it is.
  if (text.size() <= TextBuilder::kRoomMax) {
    out_.Advance(Copy(out_.Room(text.size()), text));
  } else {
    out_.Append(text);
  }
}

void Table::Field(std::string_view text) {
  if (!NeedsQuotes(text)) {
    Plain(text);
    return;
  }
  // Quoted, each double quote inside written twice.
  out_.Append('"');
  size_t start = 0;
  for (size_t quote; (quote = text.find('"', start)) != std::string_view::npos; start = quote + 1) {
    out_.Append(text.substr(start, quote + 1 - start));
    out_.Append('"');
  }
  out_.Append(text.substr(start));
  out_.Append('"');
}

void Table::TitleRow(std::string_view title) {
  Markers('>');
  Plain(title);
  Copied(",Parameter Value,Comments / Warnings");
  out_.LineEnd();
}

void Table::Title(int i, int n, std::string_view kind) {
  constexpr std::string_view kHeadings = ",Parameter Value,Comments / Warnings";
  constexpr size_t kCounts = 24;  // "i/n" of two ints
  const size_t size = kTitleMarkers.size() + kCounts + kind.size() + kHeadings.size() + 2;
  if (Html() || rowMarkers_ > kTitleMarkers.size() || size > TextBuilder::kRoomMax) {
    SetTitleText(text_, i, n, kind);
    if (Html()) {
      text_ += '\n';
      HtmlTitle(text_, nullptr, false);
    } else {
      TitleRow(text_);
    }
    return;
  }
  // The whole line in one piece of room.
  char* at = out_.Room(size);
  std::memcpy(at, kTitleMarkers.data(), kTitleMarkers.size());
  at += rowMarkers_;
  at = std::to_chars(at, at + kCounts / 2, i).ptr;
  *at++ = '/';
  at = std::to_chars(at, at + kCounts / 2, n).ptr;
  at = CopyShort(at, kind);
  std::memcpy(at, kHeadings.data(), kHeadings.size());
  out_.Advance(out_.PutLineEnd(at + kHeadings.size()));
}

void Table::TitleText(std::string_view title) {
  if (Html()) HtmlTitle(title, nullptr, false);
  else TitleRow(title);
}

void Table::Subtitle(std::string_view heading) {
  if (Html()) {
    out_.Append(kEmptyRow);
    out_.Append(kSubtitleOpen);
    for (int k = 0; k < level_; ++k) out_.Append(kSubtitleMarkerCell);
    out_.Append(kSubtitleHeadingOpen);
    out_.Append(heading);
    out_.Append(kSubtitleHeadingClose);
    out_.Append(kSubtitleEmptyCell);
    out_.Append(kSubtitleEmptyCell);
    out_.Append(kSubtitleClose);
    out_.Append('\n');
    return;
  }
  const size_t size = kRowMarkers.size() + heading.size() + 2;
  if (rowMarkers_ > kRowMarkers.size() || size > TextBuilder::kRoomMax) {
    Markers('.');
    Plain(heading);
    out_.LineEnd();
    return;
  }
  char* at = out_.Room(size);
  std::memcpy(at, kRowMarkers.data(), kRowMarkers.size());
  at = CopyShort(at + rowMarkers_, heading);
  out_.Advance(out_.PutLineEnd(at));
}

void Table::Row(std::string_view label, std::string_view value, std::string_view comment, int link) {
  assert(!NeedsQuotes(label) && !NeedsQuotes(comment));
  if (Html()) {
    HtmlRow(label, value, comment, link);
    return;
  }
  LineOf(label, value, comment);
}

void Table::SlowLine(std::string_view label, std::string_view value, std::string_view comment) {
  Markers('.');
  Plain(label);
  out_.Append(',');
  Field(value);
  out_.Append(',');
  Plain(comment);
  out_.LineEnd();
}

void Table::QuotedLine(std::string_view label, std::string_view value, std::string_view comment) {
  // Each byte of the value may take two (a quote written twice, a line end on disk).
  const size_t size = kRowMarkers.size() + label.size() + 2 * value.size() + comment.size() + 6;
  if (rowMarkers_ > kRowMarkers.size() || size > TextBuilder::kRoomMax) {
    SlowLine(label, value, comment);
    return;
  }
  // The whole line in one piece of room, the value quoted.
  char* at = out_.Room(size);
  std::memcpy(at, kRowMarkers.data(), kRowMarkers.size());
  at = CopyShort(at + rowMarkers_, label);
  *at++ = ',';
  if (QuotedName(value)) {
    // A name between quotes, as a reference holds it (the commonest value quoted): its quotes
    // each written twice, within the field's own.
    constexpr std::string_view kThreeQuotes = "\"\"\"";
    std::memcpy(at, kThreeQuotes.data(), kThreeQuotes.size());
    at = CopyShort(at + kThreeQuotes.size(), value.substr(1, value.size() - 2));
    std::memcpy(at, kThreeQuotes.data(), kThreeQuotes.size());
    at += kThreeQuotes.size();
    *at++ = ',';
    at = CopyComment(at, comment);
    out_.Advance(out_.PutLineEnd(at));
    return;
  }
  *at++ = '"';
  for (const char c : value) {
    if (c == '"') {
      *at++ = '"';
      *at++ = '"';
    } else if (c == '\n') {
      at = out_.PutLineEnd(at);
    } else {
      *at++ = c;
    }
  }
  *at++ = '"';
  *at++ = ',';
  at = CopyComment(at, comment);
  out_.Advance(out_.PutLineEnd(at));
}

[[gnu::always_inline]] inline void Table::LineOf(std::string_view label, std::string_view value, std::string_view comment) {
  // The markers are copied sixteen bytes at once, the line end takes two.
  const size_t size = kRowMarkers.size() + label.size() + value.size() + comment.size() + 4;
  if (rowMarkers_ > kRowMarkers.size() || size > TextBuilder::kRoomMax) [[unlikely]] {
    SlowLine(label, value, comment);
    return;
  }
  // The whole line in one piece of room; a value that needs quotes leaves it to QuotedLine,
  // nothing taken yet.
  char* at = out_.Room(size);
  std::memcpy(at, kRowMarkers.data(), kRowMarkers.size());
  at += rowMarkers_;
  at = CopyShort(at, label);
  *at++ = ',';
  at = CopyUnquoted(at, value);
  if (at == nullptr) [[unlikely]] {
    QuotedLine(label, value, comment);
    return;
  }
  *at++ = ',';
  at = CopyComment(at, comment);
  out_.Advance(out_.PutLineEnd(at));
}

[[gnu::always_inline]] inline void Table::NumberLine(std::string_view label, double value, std::string_view comment) {
  const size_t size = kRowMarkers.size() + label.size() + kNumberTextMax + comment.size() + 4;
  if (rowMarkers_ > kRowMarkers.size() || size > TextBuilder::kRoomMax) [[unlikely]] {
    char buffer[kNumberTextMax];
    SlowLine(label, std::string_view(buffer, static_cast<size_t>(figures_.Write(buffer, value) - buffer)), comment);
    return;
  }
  char* at = out_.Room(size);
  std::memcpy(at, kRowMarkers.data(), kRowMarkers.size());
  at = CopyShort(at + rowMarkers_, label);
  *at++ = ',';
  at = figures_.Write(at, value);
  *at++ = ',';
  at = CopyComment(at, comment);
  out_.Advance(out_.PutLineEnd(at));
}

void Table::Row(std::string_view label, const KeywordValue& value, std::string_view comment, int link) {
  // The value's text as it is held, without a copy: a code's text, a text as given, or the
  // number text of a number (which needs no quotes, nor anything the page would escape).
  std::string_view text;
  if (value.type == COD) {
    text = value.CodeText();
  } else if (value.HeldText(text)) {
  } else if (value.TextFromNumber()) {
    if (Html()) {
      NumberRow(label, value.Number(), comment, link);
    } else {
      NumberLine(label, value.Number(), comment);
    }
    return;
  } else {
    text_.clear();
    value.AppendText(text_);
    text = text_;
  }
  if (Html()) {
    HtmlRow(label, text, comment, link);
  } else {
    LineOf(label, text, comment);
  }
}

void Table::NumberRow(std::string_view label, double value, std::string_view comment, int link) {
  // A number text holds no comma, quote or line end, nor anything the page would escape.
  if (Html()) {
    char buffer[kNumberTextMax];
    HtmlRow(label, std::string_view(buffer, static_cast<size_t>(figures_.Write(buffer, value) - buffer)), comment,
            link);
    return;
  }
  NumberLine(label, value, comment);
}

void Table::SummaryTitle() {
  if (Html()) {
    out_.Append(kTitleRowOpen);
    HtmlMarkerCells(kTitleMarkerLine);
    for (std::string_view heading : {"Object Summary", "Total Number in Project", "Total Related Area [m2]",
                                     "Comments / Warnings"}) {
      HtmlHeaderCell(heading, false);
    }
    out_.Append(kRowClose);
    out_.Append('\n');
    return;
  }
  Markers('>');
  Copied("Object Summary,Total Number in Project,Total Related Area [m2],Comments / Warnings");
  out_.LineEnd();
}

void Table::SummaryRow(std::string_view label, int count, std::string_view area, std::string_view comment) {
  if (Html()) {
    char buffer[16];
    const auto countSize = static_cast<size_t>(std::to_chars(buffer, buffer + sizeof buffer, count).ptr - buffer);
    out_.Append(kRowOpen);
    HtmlMarkerCells(kRowMarkerLine);
    out_.Append(kLabelCellOpen);
    out_.Append(label);
    out_.Append(kLabelCellClose);
    HtmlBodyCell(std::string_view(buffer, countSize));
    HtmlBodyCell(area);
    HtmlBodyCell(comment);
    out_.Append(kRowClose);
    out_.Append('\n');
    return;
  }
  Markers('.');
  Plain(label);
  out_.Append(',');
  char* at = out_.Room(16);
  out_.Advance(std::to_chars(at, at + 16, count).ptr);
  out_.Append(',');
  Field(area);
  out_.Append(',');
  Plain(comment);
  out_.LineEnd();
}

// ---- The page's cells ------------------------------------------------------------------

void Table::HtmlText(std::string_view text) {
  if (!HtmlNeedsReferences(text)) {
    out_.Append(text);
    return;
  }
  size_t start = 0;
  for (size_t k = 0; k < text.size(); ++k) {
    std::string_view reference;
    switch (text[k]) {
      case '&': reference = "&amp;"; break;
      case '<': reference = "&lt;"; break;
      case '>': reference = "&gt;"; break;
      case '"': reference = "&quot;"; break;
      default: continue;
    }
    out_.Append(text.substr(start, k - start));
    out_.Append(reference);
    start = k + 1;
  }
  out_.Append(text.substr(start));
}

void Table::HtmlMarkerCells(std::string_view markerLine) {
  for (int k = 0; k < level_; ++k) {
    out_.Append(kPlainCellOpen);
    out_.Append(markerLine);
    out_.Append(kCellClose);
  }
}

void Table::HtmlHeaderCell(std::string_view heading, bool silver) {
  out_.Append(kHeaderCellOpen);
  out_.Append(silver ? kHeaderBorderSilver : kHeaderBorder);
  out_.Append(kHeaderText);
  out_.Append(heading);
  out_.Append(kHeaderClose);
}

void Table::HtmlBodyCell(std::string_view text) {
  out_.Append(kBodyCellOpen);
  out_.Append(text);
  out_.Append(kBodyCellClose);
}

void Table::HtmlTitle(std::string_view title, const Ancestors* ancestors, bool silver) {
  out_.Append(kTitleRowOpen);
  if (ancestors != nullptr) {
    // A marker for each enclosing object, outermost first, leading to its table; then the
    // table's own, unlinked.
    for (int j = 1; j < level_ && j <= static_cast<int>(ancestors->size()); ++j) {
      out_.Append(kPlainCellOpen);
      out_.Append("font-family:Arial'><a href=\"#ref");
      AppendInt(out_, (*ancestors)[static_cast<size_t>(j - 1)]);
      out_.Append("\">&gt;</a></span></p>" DR_TABS);
      out_.Append(kCellClose);
    }
    if (level_ >= 1) {
      out_.Append(kPlainCellOpen);
      out_.Append(kTitleMarkerLine);
      out_.Append(kCellClose);
    }
  } else {
    HtmlMarkerCells(kTitleMarkerLine);
  }
  HtmlHeaderCell(title, silver);
  HtmlHeaderCell(kParameterValue, silver);
  HtmlHeaderCell(kCommentsWarnings, silver);
  out_.Append(kRowClose);
  out_.Append('\n');
}

void Table::HtmlRow(std::string_view label, std::string_view value, std::string_view comment, int link) {
  out_.Append(kRowOpen);
  HtmlMarkerCells(kRowMarkerLine);
  out_.Append(kLabelCellOpen);
  out_.Append(label);
  out_.Append(kLabelCellClose);
  out_.Append(kBodyCellOpen);
  if (link < 0) {
    HtmlText(value);
    out_.Append(kBodyCellClose);
  } else {
    out_.Append("<a href=\"#ref");
    AppendInt(out_, link);
    out_.Append("\">");
    HtmlText(value);
    out_.Append(kLinkedCellClose);
  }
  HtmlBodyCell(comment);
  out_.Append(kRowClose);
  out_.Append('\n');
}

void Table::NestedTitle(const Ancestors& ancestors, int i, int n, std::string_view kind) {
  SetTitleText(text_, i, n, kind);
  text_ += '\n';
  NestedTitleText(ancestors, text_);
}

void Table::NestedTitleText(const Ancestors& ancestors, std::string_view title) {
  HtmlTitle(title, &ancestors, level_ <= 2);
}

void Table::PlainLine() { out_.Append(Html() ? kEmptyRow : std::string_view(" \n")); }

void Table::Close() {
  if (Html()) out_.Append("</table>" DR_TABS DR_TABS);
}

#undef DR_TABS

}  // namespace dataref
