#include "library/libraryline.h"

#include <charconv>
#include <string>

#include "core/decimal.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

size_t SkipDigits(std::string_view s, size_t i) {
  while (i < s.size() && IsDigit(s[i])) ++i;
  return i;
}

}  // namespace

void LibraryLineReader::SkipBlanks() {
  size_t i = 0;
  while (i < rest_.size() && IsFieldSeparator(rest_[i])) ++i;
  rest_.remove_prefix(i);
}

bool LibraryLineReader::ReadInt(int& value) {
  SkipBlanks();
  const std::string_view s = rest_;
  size_t i = (!s.empty() && (s[0] == '+' || s[0] == '-')) ? 1 : 0;
  const size_t digitsFrom = i;
  i = SkipDigits(s, i);
  if (i == digitsFrom) return false;
  // Up to nine digits fit an int whatever they are; longer ones are checked by from_chars (which
  // takes no "+", so the digits are parsed apart from the sign).
  if (i - digitsFrom <= 9) {
    int parsed = 0;
    for (size_t k = digitsFrom; k < i; ++k) parsed = parsed * 10 + (s[k] - '0');
    value = s[0] == '-' ? -parsed : parsed;
    rest_.remove_prefix(i);
    return true;
  }
  const char* begin = s.data() + (s[0] == '+' ? 1 : 0);
  int parsed = 0;
  const auto [end, error] = std::from_chars(begin, s.data() + i, parsed);
  if (error != std::errc() || end != s.data() + i) return false;
  value = parsed;
  rest_.remove_prefix(i);
  return true;
}

bool LibraryLineReader::ReadNumber(double& value) {
  SkipBlanks();
  const std::string_view s = rest_;
  size_t i = (!s.empty() && (s[0] == '+' || s[0] == '-')) ? 1 : 0;
  const size_t mantissaFrom = i;
  i = SkipDigits(s, i);
  bool digits = i > mantissaFrom;
  if (i < s.size() && s[i] == '.') {
    const size_t fractionFrom = i + 1;
    i = SkipDigits(s, fractionFrom);
    digits = digits || i > fractionFrom;
  }
  if (!digits) return false;
  // An exponent counts only when digits follow its marker and optional sign.
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    const size_t exponentEnd = SkipDigits(s, j);
    if (exponentEnd > j) i = exponentEnd;
  }
  double parsed = 0;
  if (ShortDecimal(s.substr(0, i), parsed)) {
    value = parsed;
    rest_.remove_prefix(i);
    return true;
  }
  const char* begin = s.data() + (s[0] == '+' ? 1 : 0);
  const auto [end, error] = std::from_chars(begin, s.data() + i, parsed, std::chars_format::general);
  if (error != std::errc() || end != s.data() + i) return false;
  value = parsed;
  rest_.remove_prefix(i);
  return true;
}

bool LibraryLineReader::ReadWord(std::string_view& word) {
  SkipBlanks();
  size_t i = 0;
  while (i < rest_.size() && !IsFieldSeparator(rest_[i])) ++i;
  if (i == 0) return false;
  word = rest_.substr(0, i);
  rest_.remove_prefix(i);
  return true;
}

bool LibraryLineReader::ReadQuotedText(std::string_view& text, std::string& joined) {
  const std::string_view start = rest_;
  std::string_view word;
  if (!ReadWord(word)) return false;
  if (word != "\"" && word.back() == '"') {
    text = word.substr(1, word.size() - 2);  // one word: the text stands in the line itself
    return true;
  }
  rest_ = start;
  if (!ReadQuotedText(joined)) return false;
  text = joined;
  return true;
}

bool LibraryLineReader::ReadQuotedText(std::string& text) {
  const std::string_view start = rest_;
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
  rest_ = start;
  return false;
}
