// One scan over a line of an input text: where the line ends, and where its blanks, dollars,
// double quotes and equals signs lie, a bit for each byte. This is what the one-scan readings of
// SLINE ask of a line; the reader scans each line once, sixteen bytes at a time, as it takes the
// line from the file's bytes, and gets its end and its reading from the same pass.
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

struct LineScan {
  // The bytes of one word of bits, and the longest line a scan takes whole (its line feed lies
  // within the two words).
  static constexpr size_t kWordBytes = 64;
  static constexpr size_t kLongest = 2 * kWordBytes - 1;
  // The scan reads the text in pieces of this many bytes, from the line's start to the piece
  // that holds its line feed.
  static constexpr size_t kPiece = 16;

  // Scans the line that begins at p. A line feed follows the text's last byte, and the bytes
  // after that line feed are readable up to the end of the piece that holds it (PaddedFileBytes
  // has that room).
  [[gnu::always_inline]] static inline LineScan At(const char* p);
  // Scans a copy of the line's text with a line feed after it: not whole for a text longer than
  // kLongest or one that holds a line feed of its own.
  static LineScan Of(std::string_view line);

  bool whole = false;  // the line feed lies within the first kLongest + 1 bytes
  size_t feed = 0;     // where the line feed lies, from the line's start, when whole
  // A bit for each byte, bytes 0 to 63 in word 0 and 64 to 127 in word 1; the bits past the line
  // feed's piece are 0, those between the line feed and the end of its piece belong to the next
  // line.
  uint64_t blanks[2] = {}, dollars[2] = {}, quotes[2] = {}, equals[2] = {};
};

namespace line_scan {

// Where the marks that a scan looks for lie in one piece, a bit a byte.
struct PieceMarks {
  uint32_t feeds, blanks, dollars, quotes, equals;
};

[[gnu::always_inline]] inline PieceMarks MarksOf(const char* p) {
#if defined(__SSE2__)
  const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  const auto marks = [x](char c) {
    return static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(x, _mm_set1_epi8(c))));
  };
  return {marks('\n'), marks(' '), marks('$'), marks('"'), marks('=')};
#else
  PieceMarks m{};
  for (uint32_t k = 0; k < LineScan::kPiece; ++k) {
    const uint32_t bit = uint32_t{1} << k;
    m.feeds |= p[k] == '\n' ? bit : 0;
    m.blanks |= p[k] == ' ' ? bit : 0;
    m.dollars |= p[k] == '$' ? bit : 0;
    m.quotes |= p[k] == '"' ? bit : 0;
    m.equals |= p[k] == '=' ? bit : 0;
  }
  return m;
#endif
}

}  // namespace line_scan

inline LineScan LineScan::At(const char* p) {
  constexpr size_t kPiecesPerWord = kWordBytes / kPiece;
  LineScan scan;
  for (size_t w = 0; w < 2; ++w) {
    uint64_t blanks = 0, dollars = 0, quotes = 0, equals = 0;
    for (size_t k = 0; k < kPiecesPerWord; ++k) {
      const line_scan::PieceMarks m = line_scan::MarksOf(p + w * kWordBytes + k * kPiece);
      const size_t shift = k * kPiece;
      blanks |= uint64_t{m.blanks} << shift;
      dollars |= uint64_t{m.dollars} << shift;
      quotes |= uint64_t{m.quotes} << shift;
      equals |= uint64_t{m.equals} << shift;
      if (m.feeds != 0) {
        scan.whole = true;
        scan.feed = w * kWordBytes + shift + static_cast<size_t>(std::countr_zero(m.feeds));
        break;
      }
    }
    scan.blanks[w] = blanks;
    scan.dollars[w] = dollars;
    scan.quotes[w] = quotes;
    scan.equals[w] = equals;
    if (scan.whole) break;
  }
  return scan;
}
