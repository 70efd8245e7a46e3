#include "reports/dataref_table.h"

#include <charconv>

#include "core/keywordvalue.h"
#include "core/numbertext.h"

namespace dataref {

namespace {

bool CsvNeedsQuotes(std::string_view text) {
  for (char c : text) {
    if (c == ',' || c == '"' || c == '\n' || c == '\r') return true;
  }
  return false;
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

}  // namespace

void Table::Markers(char marker) {
  if (level_ <= 0) return;
  char* at = out_.Room(2 * static_cast<size_t>(level_));
  for (int k = 0; k < level_; ++k) {
    *at++ = marker;
    *at++ = ',';
  }
  out_.Advance(at);
}

void Table::Field(std::string_view text) {
  if (!CsvNeedsQuotes(text)) {
    out_.Append(text);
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
  Field(title);
  out_.Append(",Parameter Value,Comments / Warnings\n");
}

void Table::Title(int i, int n, std::string_view kind) {
  SetTitleText(text_, i, n, kind);
  TitleRow(text_);
}

void Table::TitleText(std::string_view title) { TitleRow(title); }

void Table::Subtitle(std::string_view heading) {
  Markers('.');
  Field(heading);
  out_.Append('\n');
}

void Table::Row(std::string_view label, std::string_view value, std::string_view comment, int) {
  Markers('.');
  Field(label);
  out_.Append(',');
  Field(value);
  out_.Append(',');
  Field(comment);
  out_.Append('\n');
}

void Table::Row(std::string_view label, const KeywordValue& value, std::string_view comment, int link) {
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
  out_.Append("Object Summary,Total Number in Project,Total Related Area [m2],Comments / Warnings\n");
}

void Table::SummaryRow(std::string_view label, int count, std::string_view area, std::string_view comment) {
  Markers('.');
  Field(label);
  out_.Append(',');
  char* at = out_.Room(16);
  out_.Advance(std::to_chars(at, at + 16, count).ptr);
  out_.Append(',');
  Field(area);
  out_.Append(',');
  Field(comment);
  out_.Append('\n');
}

void Table::PlainLine() { out_.Append(" \n"); }

}  // namespace dataref
