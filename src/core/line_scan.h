// One scan over a line of an input text: where the line ends, where its blanks and double quotes
// lie, a bit for each byte, and whether a dollar lies in it. This is what the one-scan readings of
// SLINE ask of a line; the reader scans each line once, sixteen bytes at a time (thirty-two where
// the processor has AVX2), as it takes the line from the file's bytes, and gets its end and its
// reading from the same pass.
//
// A line of a building's input is at most a hundred characters or so (a comparison building's
// pads its keywords to a wide column): a scan takes a line of up to kLongest bytes whole, the bits
// of its first 64 bytes in one word and of the next 64 in another. A longer line is not taken.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
// Where the processor has AVX2 (asked at run time; the program itself is built for any x86-64),
// a line is scanned in pieces of 32 bytes, half as many as of 16.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define TOLV_LINE_SCAN_WIDE 1
// What a function built for those processors is built for.
#define TOLV_LINE_SCAN_WIDE_TARGET "avx2,bmi,bmi2,popcnt"
#include <immintrin.h>

#include "core/cpu_features.h"
#else
#define TOLV_LINE_SCAN_WIDE 0
#endif

struct LineScan {
  // The bytes of one word of bits, and the longest line a scan takes whole (its line feed lies
  // within the two words).
  static constexpr size_t kWordBytes = 64;
  static constexpr size_t kLongest = 2 * kWordBytes - 1;
  // The scan reads the text in pieces of this many bytes, from the line's start to the piece
  // that holds its line feed.
  static constexpr size_t kPiece = 16;

  // Scans the line that begins at p. A line feed follows the text's last byte, and the bytes
  // after that line feed are readable up to the end of the piece that holds it (FileBytes
  // has that room).
  [[gnu::always_inline]] static inline LineScan At(const char* p);
  // Scans a copy of the line's text with a line feed after it: not whole for a text longer than
  // kLongest or one that holds a line feed of its own.
  static LineScan Of(std::string_view line);
#if TOLV_LINE_SCAN_WIDE
  // The same scan in pieces of 32 bytes, for a function built for the processors that run it
  // (TOLV_LINE_SCAN_WIDE_TARGET, WideRuns). It may read any of the kLongest + 1 bytes from p,
  // whatever the line's length: the caller makes sure that they are readable.
  [[gnu::target(TOLV_LINE_SCAN_WIDE_TARGET)]] static inline LineScan WideAt(const char* p);
  // Whether the processor runs what TOLV_LINE_SCAN_WIDE_TARGET names, asked once.
  static bool WideRuns() {
    return cpu_features::RunsAvx2Set();
  }
#endif

  bool whole = false;  // the line feed lies within the first kLongest + 1 bytes
  size_t feed = 0;     // where the line feed lies, from the line's start, when whole
  // Whether a "$" lies in the pieces scanned: in the line, or (rarely: a comment line that
  // follows a short line) in the bytes after its line feed within the same piece. A line without
  // one has no comment; one with it is left to the line operations, which find any comment.
  bool dollar = false;
  // A bit for each byte, bytes 0 to 63 in word 0 and 64 to 127 in word 1; the bits past the line
  // feed's piece are 0, those between the line feed and the end of its piece belong to the next
  // line.
  uint64_t blanks[2] = {}, quotes[2] = {};
};

namespace line_scan {

// Where the marks that a scan looks for lie in one piece, a bit a byte (dollars: not 0 where the
// piece holds one).
struct PieceMarks {
  uint32_t feeds, blanks, quotes, dollars;
};

#if defined(__SSE2__)
// The dollars are only told apart from none, so a scan gathers their bytes' comparisons and asks
// once, at its end, whether any was equal.
using DollarsSeen = __m128i;
[[gnu::always_inline]] inline DollarsSeen NoDollars() { return _mm_setzero_si128(); }
[[gnu::always_inline]] inline bool AnyDollar(DollarsSeen seen) { return _mm_movemask_epi8(seen) != 0; }

[[gnu::always_inline]] inline uint32_t FeedsBlanksQuotes(const char* p, uint32_t& blanks, uint32_t& quotes,
                                                         DollarsSeen& dollars) {
  const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  const auto equal = [x](char c) { return _mm_cmpeq_epi8(x, _mm_set1_epi8(c)); };
  blanks = static_cast<uint32_t>(_mm_movemask_epi8(equal(' ')));
  quotes = static_cast<uint32_t>(_mm_movemask_epi8(equal('"')));
  dollars = _mm_or_si128(dollars, equal('$'));
  return static_cast<uint32_t>(_mm_movemask_epi8(equal('\n')));
}
#else
using DollarsSeen = bool;
inline DollarsSeen NoDollars() { return false; }
inline bool AnyDollar(DollarsSeen seen) { return seen; }

inline uint32_t FeedsBlanksQuotes(const char* p, uint32_t& blanks, uint32_t& quotes, DollarsSeen& dollars) {
  uint32_t feeds = 0;
  blanks = quotes = 0;
  for (uint32_t k = 0; k < LineScan::kPiece; ++k) {
    const uint32_t bit = uint32_t{1} << k;
    feeds |= p[k] == '\n' ? bit : 0;
    blanks |= p[k] == ' ' ? bit : 0;
    quotes |= p[k] == '"' ? bit : 0;
    dollars = dollars || p[k] == '$';
  }
  return feeds;
}
#endif

}  // namespace line_scan

inline LineScan LineScan::At(const char* p) {
  constexpr size_t kPieces = (kLongest + 1) / kPiece;
  line_scan::DollarsSeen dollars = line_scan::NoDollars();
  // The scan's bits as plain words until it is made at the end: a scan made first and filled as
  // it goes would be kept in memory by the walk that takes it inline.
  uint64_t blanks[2] = {}, quotes[2] = {};
  bool whole = false;
  size_t at = 0;
  for (size_t k = 0; k < kPieces; ++k) {
    uint32_t pieceBlanks, pieceQuotes;
    const uint32_t feeds = line_scan::FeedsBlanksQuotes(p + k * kPiece, pieceBlanks, pieceQuotes, dollars);
    const size_t w = k * kPiece / kWordBytes, shift = k * kPiece % kWordBytes;
    blanks[w] |= uint64_t{pieceBlanks} << shift;
    quotes[w] |= uint64_t{pieceQuotes} << shift;
    if (feeds != 0) {
      whole = true;
      at = k * kPiece + static_cast<size_t>(std::countr_zero(feeds));
      break;
    }
  }
  return LineScan{whole, at, line_scan::AnyDollar(dollars), {blanks[0], blanks[1]}, {quotes[0], quotes[1]}};
}

#if TOLV_LINE_SCAN_WIDE
// Not marked always_inline: a function built for any x86-64 may not take it inline, and the one
// that is built for it (the reader's wide walk) takes everything inline.
inline LineScan LineScan::WideAt(const char* p) {
  constexpr size_t kWidePiece = 32;
  constexpr size_t kPieces = (kLongest + 1) / kWidePiece;
  const __m256i feed = _mm256_set1_epi8('\n'), blank = _mm256_set1_epi8(' '), quote = _mm256_set1_epi8('"'),
                dollar = _mm256_set1_epi8('$');
  __m256i dollars = _mm256_setzero_si256();
  // The scan's bits as plain words until it is made at the end: a scan made first and filled as
  // it goes would be kept in memory.
  uint64_t blanks[2] = {}, quotes[2] = {};
  bool whole = false;
  size_t at = 0;
  for (size_t k = 0; k < kPieces; ++k) {
    const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + k * kWidePiece));
    const size_t w = k * kWidePiece / kWordBytes, shift = k * kWidePiece % kWordBytes;
    blanks[w] |= uint64_t{static_cast<uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(x, blank)))} << shift;
    quotes[w] |= uint64_t{static_cast<uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(x, quote)))} << shift;
    dollars = _mm256_or_si256(dollars, _mm256_cmpeq_epi8(x, dollar));
    const auto feeds = static_cast<uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(x, feed)));
    if (feeds != 0) {
      whole = true;
      at = k * kWidePiece + static_cast<size_t>(std::countr_zero(feeds));
      break;
    }
  }
  return LineScan{whole, at, _mm256_testz_si256(dollars, dollars) == 0, {blanks[0], blanks[1]}, {quotes[0], quotes[1]}};
}
#endif
