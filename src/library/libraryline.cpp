#include "library/libraryline.h"

#include <charconv>
#include <string>

#include "core/decimal.h"

bool LibraryLineReader::ReadLongInt(const char* digitsEnd, int& value) {
  // from_chars takes no "+": the digits are parsed apart from that sign.
  const char* begin = at_ + (*at_ == '+' ? 1 : 0);
  int parsed = 0;
  const auto [stop, error] = std::from_chars(begin, digitsEnd, parsed);
  if (error != std::errc() || stop != digitsEnd) return false;
  value = parsed;
  at_ = digitsEnd;
  return true;
}

bool LibraryLineReader::ReadNumber(double& value) {
  SkipBlanks();
  const DecimalPrefix number = ScanDecimal(at_, end_);
  if (number.end == nullptr) return false;
  double parsed = number.value;
  if (!number.exact) {
    // Beyond the short way: from_chars reads the same text (it takes no "+").
    const char* begin = at_ + (*at_ == '+' ? 1 : 0);
    const auto [stop, error] = std::from_chars(begin, number.end, parsed, std::chars_format::general);
    if (error != std::errc() || stop != number.end) return false;
  }
  value = parsed;
  at_ = number.end;
  return true;
}

bool LibraryLineReader::ReadQuotedText(std::string_view& text, std::string& joined) {
  const char* const start = at_;
  std::string_view word;
  if (!ReadWord(word)) return false;
  if (word != "\"" && word.back() == '"') {
    text = word.substr(1, word.size() - 2);  // one word: the text stands in the line itself
    return true;
  }
  at_ = start;
  if (!ReadQuotedText(joined)) return false;
  text = joined;
  return true;
}

bool LibraryLineReader::ReadQuotedText(std::string& text) {
  const char* const start = at_;
  std::string joined;
  std::string_view word;
  bool first = true;
  while (ReadWord(word)) {
    if (!first) joined += ' ';
    joined.append(word);
    const bool opensOnly = first && word == "\"";
    first = false;
    if (!opensOnly && word.back() == '"') {
      // Drop the opening character and the closing quote.
      text.assign(joined, 1, joined.size() - 2);
      return true;
    }
  }
  at_ = start;
  return false;
}
