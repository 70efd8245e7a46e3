#include "reports/dataref_table.h"

#include <cassert>
#include <charconv>
#include <cstdint>
#include <cstring>

#include "core/keywordvalue.h"
#include "core/numbertext.h"

namespace dataref {

namespace {

// Whether a text holds a comma, a double quote or a line end, which need a CSV field's quotes:
// eight bytes at a time, a byte of the word equal to c making (x ^ c...c) hold a zero byte.
bool NeedsQuotes(std::string_view text) {
  constexpr uint64_t kOnes = 0x0101010101010101ULL;
  constexpr uint64_t kHighs = 0x8080808080808080ULL;
  const auto holds = [](uint64_t x, unsigned char c) {
    const uint64_t y = x ^ (kOnes * c);
    return (y - kOnes) & ~y & kHighs;
  };
  const char* const data = text.data();
  size_t k = 0;
  for (; k + 8 <= text.size(); k += 8) {
    uint64_t x;
    std::memcpy(&x, data + k, 8);
    if (holds(x, ',') | holds(x, '"') | holds(x, '\n') | holds(x, '\r')) return true;
  }
  for (; k < text.size(); ++k) {
    const char c = data[k];
    if (c == ',' || c == '"' || c == '\n' || c == '\r') return true;
  }
  return false;
}

// The marker fields of a line, ">," or ".," level times, for the levels of the reports.
constexpr std::string_view kTitleMarkers = ">,>,>,>,>,>,>,>,";
constexpr std::string_view kRowMarkers = ".,.,.,.,.,.,.,.,";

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
  SetTitleText(text_, i, n, kind);
  TitleRow(text_);
}

void Table::TitleText(std::string_view title) { TitleRow(title); }

void Table::Subtitle(std::string_view heading) {
  Markers('.');
  Plain(heading);
  out_.LineEnd();
}

void Table::Row(std::string_view label, std::string_view value, std::string_view comment, int) {
  assert(!NeedsQuotes(label) && !NeedsQuotes(comment));
  const auto markers = 2 * static_cast<size_t>(level_ > 0 ? level_ : 0);
  const size_t size = markers + label.size() + value.size() + comment.size() + 2;
  if (markers > kRowMarkers.size() || size > TextBuilder::kRoomMax || NeedsQuotes(value)) {
    Markers('.');
    Plain(label);
    out_.Append(',');
    Field(value);
    out_.Append(',');
    Plain(comment);
    out_.LineEnd();
    return;
  }
  // The whole line in one piece of room.
  char* at = Copy(out_.Room(size), kRowMarkers.substr(0, markers));
  at = Copy(at, label);
  *at++ = ',';
  at = Copy(at, value);
  *at++ = ',';
  out_.Advance(Copy(at, comment));
  out_.LineEnd();
}

void Table::Row(std::string_view label, const KeywordValue& value, std::string_view comment, int link) {
  // A code's stored text is its code text, held as it is.
  if (value.type == COD) {
    Row(label, value.CodeText(), comment, link);
    return;
  }
  text_.clear();
  value.AppendText(text_);
  Row(label, text_, comment, link);
}

void Table::NumberRow(std::string_view label, double value, std::string_view comment) {
  char buffer[kNumberTextMax];
  Row(label, std::string_view(buffer, static_cast<size_t>(WriteNumberText(buffer, value) - buffer)), comment);
}

void Table::SummaryTitle() {
  Markers('>');
  Copied("Object Summary,Total Number in Project,Total Related Area [m2],Comments / Warnings");
  out_.LineEnd();
}

void Table::SummaryRow(std::string_view label, int count, std::string_view area, std::string_view comment) {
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

void Table::PlainLine() { out_.Append(" \n"); }

}  // namespace dataref
