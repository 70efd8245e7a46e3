// Reading the fields of one library record line, as formatted stream input reads them: fields
// are separated by runs of blanks or tabs, and each read starts where the previous one ended.
// The defaults loader and the table loader share these rules.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "core/decimal.h"

// True for the characters that separate the fields of a library line. Most characters lie above
// the blank, and one comparison tells them apart.
inline bool IsFieldSeparator(char c) { return static_cast<unsigned char>(c) <= ' ' && (c == ' ' || c == '\t'); }

// The first character from p on that does not separate fields (end when there is none).
inline const char* SkipSeparators(const char* p, const char* end) {
  while (p < end && IsFieldSeparator(*p)) ++p;
  return p;
}

// The reads of the fields that every line begins with (integers and a name) are inline: a table
// file has a line for every table, and these few characters are most of what its load reads.
class LibraryLineReader {
 public:
  explicit LibraryLineReader(std::string_view line) : at_(line.data()), end_(line.data() + line.size()) {}

  // An integer (optional sign, digits) at the next field's start; the read stops after its
  // digits. False, and nothing but the blanks before it consumed, when there is none or it does
  // not fit an int.
  bool ReadInt(int& value);
  // A number in the form stream input of a double reads it (optional sign, digits, "." as
  // decimal point, optional exponent); the read stops after the number.
  bool ReadNumber(double& value);
  // A word: the next run of characters other than blanks and tabs.
  bool ReadWord(std::string_view& word);
  // A quoted text read word by word up to the first word that ends in a double quote (a first
  // word that is a lone quote opens the text and does not close it); the words are joined by
  // single blanks, without the first character of the first word and the closing quote.
  // False when the line ends before the closing word.
  bool ReadQuotedText(std::string& text);
  // The same without a copy where it can: a text of one word is given as a view of the line;
  // a text of several words is joined into `joined` and the view shows that.
  bool ReadQuotedText(std::string_view& text, std::string& joined);

  // What is left of the line after the fields read so far.
  std::string_view Rest() const { return std::string_view(at_, static_cast<size_t>(end_ - at_)); }

 private:
  void SkipBlanks() { at_ = SkipSeparators(at_, end_); }
  // An integer of more than nine digits, which may not fit an int; its digits end at digitsEnd.
  bool ReadLongInt(const char* digitsEnd, int& value);

  // The unread part of the line: the reads walk a pointer up to its end, the one bound they test.
  const char* at_;
  const char* end_;
};

inline bool LibraryLineReader::ReadInt(int& value) {
  SkipBlanks();
  const char* p = at_;
  const bool negative = p < end_ && *p == '-';
  if (p < end_ && (*p == '+' || *p == '-')) ++p;
  // The digits are added up as they are scanned, in one pass; up to nine of them fit an int
  // whatever they are, and past that the sum is not used.
  const char* const digitsFrom = p;
  uint64_t parsed = 0;
  p = AddDigits(p, end_, parsed);
  if (p == digitsFrom) return false;
  if (p - digitsFrom > 9) return ReadLongInt(p, value);
  const int magnitude = static_cast<int>(parsed);
  value = negative ? -magnitude : magnitude;
  at_ = p;
  return true;
}

inline bool LibraryLineReader::ReadWord(std::string_view& word) {
  SkipBlanks();
  if (at_ >= end_) return false;
  // The word ends at the first blank or tab: the first blank is found by memchr, then a tab
  // before it by a second memchr over the word, each a few steps for a name of 20 or 30
  // characters. The word is not empty: at_ is neither.
  const char* p = static_cast<const char*>(std::memchr(at_, ' ', static_cast<size_t>(end_ - at_)));
  if (p == nullptr) p = end_;
  if (const void* tab = std::memchr(at_, '\t', static_cast<size_t>(p - at_))) p = static_cast<const char*>(tab);
  word = std::string_view(at_, static_cast<size_t>(p - at_));
  at_ = p;
  return true;
}
