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

bool LibraryLineReader::ReadOtherNumber(const char* numberEnd, double& value) {
  // Beyond the short way: from_chars reads the same text (it takes no "+").
  const char* begin = at_ + (*at_ == '+' ? 1 : 0);
  double parsed = 0;
  const auto [stop, error] = std::from_chars(begin, numberEnd, parsed, std::chars_format::general);
  if (error != std::errc() || stop != numberEnd) return false;
  value = parsed;
  at_ = numberEnd;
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
