// What the one-scan readings of SLINE make of a line's scan (LineScan): the bits of the line's
// blanks and quotes as one word, and from them the positions of a keyword line, an end line, a
// content line and a header line of the plainest forms. Inline, for the reader's walk over the
// lines, which reads nearly every line here.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "core/line_scan.h"

namespace line_readings {

// The bits of a line as one word: the line's first 64 bytes in a 64-bit word (nearly every line
// is shorter), or all of its bytes in a 128-bit one. The readings are written once for both.
using Wide = unsigned __int128;

template <class Word>
struct LineBits {
  Word blanks, quotes;
  bool dollar;  // a "$" may lie in the line (LineScan::dollar)
};

// The bits of the first n bytes (n below the word's width).
template <class Word>
inline Word Below(size_t n) {
  return (Word{1} << n) - 1;
}
// The bits from byte n on.
template <class Word>
inline Word From(size_t n) {
  return ~Below<Word>(n);
}
// The first and the last byte whose bit is set, in bits that are not all zero.
inline size_t FirstBit(uint64_t x) { return static_cast<size_t>(std::countr_zero(x)); }
inline size_t LastBit(uint64_t x) { return 63 - static_cast<size_t>(std::countl_zero(x)); }
inline bool OddCount(uint64_t x) { return (std::popcount(x) & 1) != 0; }
inline uint64_t Low(Wide x) { return static_cast<uint64_t>(x); }
inline uint64_t High(Wide x) { return static_cast<uint64_t>(x >> 64); }
inline size_t FirstBit(Wide x) { return Low(x) != 0 ? FirstBit(Low(x)) : 64 + FirstBit(High(x)); }
inline size_t LastBit(Wide x) { return High(x) != 0 ? 64 + LastBit(High(x)) : LastBit(Low(x)); }
inline bool OddCount(Wide x) { return OddCount(Low(x) ^ High(x)); }

// The scan's bits of the line's first n bytes, n at most LineScan::kLongest, in the word.
template <class Word>
inline LineBits<Word> BitsOf(const LineScan& scan, size_t n) {
  const auto word = [](const uint64_t (&w)[2]) {
    if constexpr (sizeof(Word) == sizeof(uint64_t)) {
      return w[0];
    } else {
      return static_cast<Wide>(w[1]) << 64 | w[0];
    }
  };
  const Word line = Below<Word>(n);
  return {word(scan.blanks) & line, word(scan.quotes) & line, scan.dollar};
}

// The one word that makes a library entry, when a blank follows it.
inline constexpr std::string_view kLibraryWord = "LIBRARY-ENTRY";

[[gnu::always_inline]] inline bool OpensWithLibraryWord(const char* p, size_t n, size_t start) {
  return p[start] == 'L' && n - start > kLibraryWord.size() && p[start + kLibraryWord.size()] == ' ' &&
         std::memcmp(p + start, kLibraryWord.data(), kLibraryWord.size()) == 0;
}

// What ReadPlainKeyword finds in the n bytes at p (their bits in b): 0 for a line it does not
// take, an end line, or a keyword line with its positions.
struct KeywordReading {
  enum Form { kNone, kEnd, kKeyword } form = kNone;
  size_t start = 0, blank = 0, valueStart = 0, valueEnd = 0;
};

template <class Word>
[[gnu::always_inline]] inline KeywordReading ReadKeywordBits(const char* p, size_t n, const LineBits<Word>& b) {
  // No comment begins in the line and its quotes pair.
  if (b.dollar || OddCount(b.quotes)) return {};
  const Word text = Below<Word>(n) & ~b.blanks;
  if (text == 0) return {};
  KeywordReading r;
  r.start = FirstBit(text);
  if (p[r.start] == '.') {
    // An end line: ".." after at least one blank.
    if (r.start == 0 || n - r.start < 2 || p[r.start + 1] != '.') return {};
    r.form = KeywordReading::kEnd;
    return r;
  }
  if (OpensWithLibraryWord(p, n, r.start)) return {};
  // The keyword runs to the next blank, the "=" is the first after that blank, the value starts
  // at the first non-blank character after the "=" and ends at the last of the line. Taken where
  // the "=" is the first character after the blanks that follow the keyword, as it nearly always
  // is: only blanks lie before it, so it is the first "=" after the keyword's blank. Other text
  // there is left to pKey.
  const Word blanksAfter = b.blanks & From<Word>(r.start + 1);
  if (blanksAfter == 0) return {};
  r.blank = FirstBit(blanksAfter);
  const Word afterBlank = text & From<Word>(r.blank + 1);
  if (afterBlank == 0) return {};
  const size_t equals = FirstBit(afterBlank);
  if (p[equals] != '=') return {};
  const Word valueText = text & From<Word>(equals + 1);
  if (valueText == 0) return {};
  r.valueStart = FirstBit(valueText);
  r.valueEnd = LastBit(text) + 1;
  r.form = KeywordReading::kKeyword;
  return r;
}

// Whether the n bytes at p (their bits in b) are a content line with no comment and no library
// entry.
template <class Word>
[[gnu::always_inline]] inline bool PlainContentBits(const char* p, size_t n, const LineBits<Word>& b) {
  if (b.dollar || OddCount(b.quotes)) return false;
  const Word text = Below<Word>(n) & ~b.blanks;
  return text == 0 || !OpensWithLibraryWord(p, n, FirstBit(text));
}

// pObj's searches in turn on the n bytes whose bits are b: the name between the first two quotes,
// an "=" after them, the class from the first non-blank after it to the next blank. False where
// one of them fails.
struct HeaderReading {
  size_t open = 0, close = 0, classStart = 0, classSize = 0;
};

template <class Word>
[[gnu::always_inline]] inline bool ReadHeaderBits(const char* p, size_t n, const LineBits<Word>& b, HeaderReading& r) {
  if (b.quotes == 0) return false;
  r.open = FirstBit(b.quotes);
  const Word closing = b.quotes & From<Word>(r.open + 1);
  if (closing == 0) return false;
  r.close = FirstBit(closing);
  // Taken where the "=" is the first character after the name's closing quote and the blanks
  // after it (so the first "=" after the quote); other text there is left to pObj.
  const Word text = Below<Word>(n) & ~b.blanks;
  const Word afterName = text & From<Word>(r.close + 1);
  if (afterName == 0) return false;
  const size_t equals = FirstBit(afterName);
  if (p[equals] != '=') return false;
  const Word classText = text & From<Word>(equals + 1);
  if (classText == 0) return false;
  r.classStart = FirstBit(classText);
  const Word blanksAfter = b.blanks & From<Word>(r.classStart + 1);
  r.classSize = blanksAfter != 0 ? FirstBit(blanksAfter) - r.classStart : std::min<size_t>(100, n - r.classStart);
  return true;
}

// The readings of a line of 64 bytes or more, in the wide word (sline.cpp), apart from the short
// way, which takes nearly every line in a few registers. The reader's walk built for wide scans
// takes them inline all the same: a comparison building's padded keywords make its keyword lines
// long as often as not, and a scan handed to a function it does not take inline has to be kept in
// memory for every line.
KeywordReading ReadLongKeyword(const char* p, size_t n, const LineScan& scan);
bool LongPlainContent(const char* p, size_t n, const LineScan& scan);
bool ReadLongHeader(const char* p, size_t n, const LineScan& scan, HeaderReading& r);

}  // namespace line_readings
