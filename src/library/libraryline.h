// Reading the fields of one library record line, as formatted stream input reads them: fields
// are separated by runs of blanks or tabs, and each read starts where the previous one ended.
// The defaults loader and the table loader share these rules.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "core/decimal.h"
#include "library/name_hash.h"

// True for the characters that separate the fields of a library line. Most characters lie above
// the blank, and one comparison tells them apart.
inline bool IsFieldSeparator(char c) { return static_cast<unsigned char>(c) <= ' ' && (c == ' ' || c == '\t'); }

// The first character from p on that does not separate fields (end when there is none).
inline const char* SkipSeparators(const char* p, const char* end) {
  while (p < end && IsFieldSeparator(*p)) ++p;
  return p;
}

// The head of a table line: "kind number name rows columns", before its cells.
struct TableLineHead {
  int kind = 0;
  int number = 0;
  std::string_view name;
  uint32_t nameHash = 0;  // name_hash::Of(name), worked out as the name is read
  int rows = 0;
  int columns = 0;
};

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
  [[gnu::always_inline]] bool ReadNumber(double& value);
  // A word: the next run of characters other than blanks and tabs.
  bool ReadWord(std::string_view& word);
  // The head of a table line, as ReadInt, ReadInt, ReadWord, ReadInt and ReadInt read it one
  // field after another; false when one of them fails. The cells follow.
  bool ReadTableHead(TableLineHead& head);
  // The head of a default line, as ReadInt, ReadInt and ReadWord read it one field after
  // another; false when one of them fails. The value follows.
  bool ReadDefaultHead(int& type, int& number, std::string_view& name);
  // A quoted text read word by word up to the first word that ends in a double quote (a first
  // word that is a lone quote opens the text and does not close it); the words are joined by
  // single blanks, without the first character of the first word and the closing quote.
  // False when the line ends before the closing word.
  bool ReadQuotedText(std::string& text);
  // The same without a copy where it can: a text of one word is given as a view of the line;
  // a text of several words is joined into `joined` and the view shows that.
  bool ReadQuotedText(std::string_view& text, std::string& joined);

  // The head in the form the files are written in: every field at its start, one blank after
  // each, the integers of plain digits (at most nine). False where the line is written
  // otherwise, with nothing consumed. Each field of this form ends at a character that no field
  // holds (a blank, or any other at or below it), so over the text of a file from a line's start
  // on it reads what it reads over the line alone, and fails where that fails.
  bool ReadPlainTableHead(TableLineHead& head);

  // What is left of the line after the fields read so far, and where it begins.
  std::string_view Rest() const { return std::string_view(at_, static_cast<size_t>(end_ - at_)); }
  const char* At() const { return at_; }

 private:
  void SkipBlanks() { at_ = SkipSeparators(at_, end_); }
  // An integer of more than nine digits, which may not fit an int; its digits end at digitsEnd.
  bool ReadLongInt(const char* digitsEnd, int& value);
  // A number that the short way of ScanDecimal does not read, which ends at numberEnd.
  bool ReadOtherNumber(const char* numberEnd, double& value);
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

// The first character from p on that is a blank, a tab or a control character (one at or below
// the blank), or end when there is none: eight characters at a time while eight remain. In a word
// of eight characters, subtracting 0x21 from each sets the top bit of those below 0x21, and of no
// character before the first of them (a borrow starts only there), so the lowest flag is exact.
inline const char* FirstAtOrBelowBlank(const char* p, const char* end) {
  if constexpr (std::endian::native == std::endian::little) {
    constexpr uint64_t kOnes = 0x0101010101010101ull;
    constexpr uint64_t kTops = 0x8080808080808080ull;
    for (; end - p >= 8; p += 8) {
      uint64_t word;
      std::memcpy(&word, p, sizeof word);
      const uint64_t below = (word - kOnes * 0x21) & ~word & kTops;
      if (below != 0) return p + (std::countr_zero(below) >> 3);
    }
  }
  while (p < end && static_cast<unsigned char>(*p) > ' ') ++p;
  return p;
}

// Where the digits from p on end, among the eight characters from p (8 when all eight are
// digits). In a word, adding 0x46 to a character sets its top bit from ':' on, and subtracting
// 0x30 sets it below '0': either way it is no digit, and as neither a carry nor a borrow starts
// at a digit, the lowest flag is exact.
[[gnu::always_inline]] inline unsigned DigitsInWord(uint64_t word) {
  constexpr uint64_t kOnes = 0x0101010101010101ull;
  const uint64_t other = ((word + kOnes * 0x46) | (word - kOnes * 0x30)) & (kOnes * 0x80);
  return other == 0 ? 8 : static_cast<unsigned>(std::countr_zero(other)) >> 3;
}

// The value of the first n digits (1 to 8) of a word, the first digit the most significant: moved
// to the top of the word behind zero digits, then pairs, fours and eights of them added up at once.
[[gnu::always_inline]] inline uint32_t WordDigitsValue(uint64_t word, unsigned n) {
  word = (word << (64 - 8 * n)) & 0x0F0F0F0F0F0F0F0Full;
  word = (word * (10 * 256 + 1)) >> 8;
  word = ((word & 0x00FF00FF00FF00FFull) * (100 * 65536 + 1)) >> 16;
  return static_cast<uint32_t>(((word & 0x0000FFFF0000FFFFull) * (10000 * (uint64_t{1} << 32) + 1)) >> 32);
}

// A plain integer field from p on: 1 to 9 digits; where they end (nullptr when there are none or
// more than nine), with their value.
[[gnu::always_inline]] inline const char* PlainDigits(const char* p, const char* end, int& value) {
  if constexpr (std::endian::native == std::endian::little) {
    // Fewer than eight digits, as the fields of a file's head are, read in one word.
    if (end - p >= 8) {
      uint64_t word;
      std::memcpy(&word, p, sizeof word);
      const unsigned n = DigitsInWord(word);
      if (n == 0) return nullptr;
      if (n < 8) {
        value = static_cast<int>(WordDigitsValue(word, n));
        return p + n;
      }
    }
  }
  // One digit, as the kind, the counts and the first numbers of a file are, then any more.
  unsigned digit = p < end ? static_cast<unsigned char>(*p) - unsigned{'0'} : 10;
  if (digit > 9) return nullptr;
  const char* const first = p;
  unsigned parsed = digit;
  while (++p < end && (digit = static_cast<unsigned char>(*p) - unsigned{'0'}) <= 9) {
    if (p - first == 9) return nullptr;
    parsed = parsed * 10 + digit;
  }
  value = static_cast<int>(parsed);
  return p;
}

// The same followed by one blank; where the next field begins.
[[gnu::always_inline]] inline const char* PlainField(const char* p, const char* end, int& value) {
  p = PlainDigits(p, end, value);
  return p != nullptr && p < end && *p == ' ' ? p + 1 : nullptr;
}

inline bool LibraryLineReader::ReadPlainTableHead(TableLineHead& head) {
  // In this form each read of the fields, one after another, reads the same digits and the same
  // word from the same places: the reads of integers start at a digit and stop after the last one
  // (at most nine, so the value is their sum), the next read skips the one blank, and the word
  // ends at the first blank, with no tab (nor any other character at or below the blank) before it.
  // A numeric table ("1 ") of one row of one cell ("1 1" then no digit) is nearly every line of
  // the generator library: those fields are taken as they stand.
  const char* p = at_;
  if (end_ - p >= 2 && std::memcmp(p, "1 ", 2) == 0) {
    head.kind = 1;
    p += 2;
  } else if ((p = PlainField(p, end_, head.kind)) == nullptr) {
    return false;
  }
  if ((p = PlainField(p, end_, head.number)) == nullptr) return false;
  const char* const nameFrom = p;
  const char* const nameEnd = name_hash::ScanName(p, end_, head.nameHash);
  if (nameEnd == nameFrom || nameEnd == end_ || *nameEnd != ' ') return false;
  p = nameEnd + 1;
  if (end_ - p >= 4 && std::memcmp(p, "1 1 ", 4) == 0) {  // a blank before the cells, in one comparison
    head.rows = 1;
    head.columns = 1;
    p += 3;
  } else if (end_ - p >= 3 && std::memcmp(p, "1 1", 3) == 0 &&
             (end_ - p == 3 || static_cast<unsigned char>(p[3]) - unsigned{'0'} > 9)) {
    head.rows = 1;
    head.columns = 1;
    p += 3;
  } else if ((p = PlainField(p, end_, head.rows)) == nullptr || (p = PlainDigits(p, end_, head.columns)) == nullptr) {
    return false;
  }
  head.name = std::string_view(nameFrom, static_cast<size_t>(nameEnd - nameFrom));
  at_ = p;
  return true;
}

inline bool LibraryLineReader::ReadTableHead(TableLineHead& head) {
  if (ReadPlainTableHead(head)) [[likely]] return true;
  if (!(ReadInt(head.kind) && ReadInt(head.number) && ReadWord(head.name) && ReadInt(head.rows) &&
        ReadInt(head.columns)))
    return false;
  head.nameHash = name_hash::Of(head.name);
  return true;
}

inline bool LibraryLineReader::ReadDefaultHead(int& type, int& number, std::string_view& name) {
  // The plain form, as in ReadPlainTableHead: two integers each followed by one blank, then a
  // word that ends at a blank or at the end of the line, with no character at or below the
  // blank before that.
  const char* p = PlainField(at_, end_, type);
  if (p != nullptr && (p = PlainField(p, end_, number)) != nullptr) {
    const char* const nameEnd = FirstAtOrBelowBlank(p, end_);
    if (nameEnd != p && (nameEnd == end_ || *nameEnd == ' ')) {
      name = std::string_view(p, static_cast<size_t>(nameEnd - p));
      at_ = nameEnd;
      return true;
    }
  }
  return ReadInt(type) && ReadInt(number) && ReadWord(name);
}

inline bool LibraryLineReader::ReadNumber(double& value) {
  SkipBlanks();
  const char* const p = at_;
  // A cell of one digit, the commonest of all, is that digit: the value the scan below gives it
  // where the next character (a blank, a tab, a line end) is none that a number holds.
  if (p < end_ && static_cast<unsigned char>(*p) - unsigned{'0'} <= 9) {
    const unsigned whole = static_cast<unsigned char>(*p) - unsigned{'0'};
    if (p + 1 == end_ || static_cast<unsigned char>(p[1]) <= ' ') {
      value = static_cast<double>(whole);
      at_ = p + 1;
      return true;
    }
    // One digit, a point and one or two decimals ("0.5", "0.91"), as most cells of the generator
    // library are, ended by a character that no number holds: the mantissa of their digits divided
    // by the power of ten of the decimals, the scan's own short way for them.
    if (end_ - p >= 5 && p[1] == '.') {
      const unsigned first = static_cast<unsigned char>(p[2]) - unsigned{'0'};
      const unsigned second = static_cast<unsigned char>(p[3]) - unsigned{'0'};
      if (first <= 9 && static_cast<unsigned char>(p[3]) <= ' ') {
        value = static_cast<double>(whole * 10 + first) / decimal_scan::kPowersOfTen[1];
        at_ = p + 3;
        return true;
      }
      if (first <= 9 && second <= 9 && static_cast<unsigned char>(p[4]) <= ' ') {
        value = static_cast<double>(whole * 100 + first * 10 + second) / decimal_scan::kPowersOfTen[2];
        at_ = p + 4;
        return true;
      }
    }
  }
  const DecimalPrefix number = ScanDecimal(p, end_);
  if (number.end == nullptr) return false;
  if (!number.exact) [[unlikely]] return ReadOtherNumber(number.end, value);
  value = number.value;
  at_ = number.end;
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
