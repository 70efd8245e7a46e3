// A fast deflate compressor (RFC 1951) for the content of PDF pages.
//
// A report's pages are a few kilobytes of drawing operators and numbers each, compressed one by one
// as they are drawn. zlib at its fastest level spends nearly half of a hundred-page report's time
// on them: it clears its 64 kB hash table for every page and tallies every symbol through its state
// in memory. This encoder keeps what zlib's fastest level does that matters for the size (greedy
// matches of the last position seen with the same four bytes, dynamic Huffman codes per block) and
// drops the rest: its hash table marks the entries of earlier pieces by position instead of being
// cleared, and its loops keep their state in registers.
//
// Each piece starts with no history, as after a deflateReset, so no piece refers back into the
// one before. A block is dynamic, fixed or stored, whichever is the smallest; the piece ends as a
// sync flush ends (an empty stored block), byte-aligned and not final, so that other blocks can
// follow it in the same stream.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Huffman code lengths of at most `limit` bits (at most 286 symbols) for symbols with these
// counts, 0 for a symbol not used: a complete code, a more frequent symbol's never longer than a
// rarer one's. At least two symbols get a length, since a code of one symbol would not be
// complete: where fewer are used, the first unused symbols are given one (and never occur).
void HuffmanCodeLengths(const uint32_t* counts, int n, unsigned limit, uint8_t* lengths);

class DeflateEncoder {
 public:
  DeflateEncoder();

  // `text` as raw deflate blocks, none of them final, ending in an empty stored block; valid
  // until the next call. An empty text gives the empty stored block alone.
  std::string_view Encode(std::string_view text);

 private:
  static constexpr int kHashBits = 14;

  // One block's symbols: a literal byte, or a match's length and distance.
  struct Symbol {
    uint16_t length;    // 0 for a literal
    uint16_t value;     // the literal byte, or the match's distance
  };

  void WriteBlock(const unsigned char* bytes, size_t size);
  static uint32_t Hash(uint32_t fourBytes) { return (fourBytes * 2654435761u) >> (32 - kHashBits); }

  // The position (plus the origin of its piece) last seen with each hash of four bytes; an entry
  // below the current piece's origin belongs to an earlier piece and is not a candidate.
  std::vector<uint32_t> head_;
  uint32_t origin_ = 1;
  std::vector<Symbol> symbols_;
  uint32_t litLengthCounts_[286] = {};
  uint32_t distanceCounts_[30] = {};
  std::string out_;
  size_t used_ = 0;        // bytes of out_ written
  uint64_t bits_ = 0;      // bits not yet written, the first in the lowest bit
  unsigned bitCount_ = 0;  // how many, always below 8 between writes
};
