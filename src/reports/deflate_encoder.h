// A fast deflate compressor (RFC 1951) for the content of PDF pages.
//
// A report's pages are a few kilobytes of drawing operators and numbers each, compressed one by one
// as they are drawn. zlib at its fastest level spends nearly half of a hundred-page report's time
// on them: it clears its 64 kB hash table for every page and tallies every symbol through its state
// in memory. This encoder keeps what matters for the size (greedy matches of the last position
// seen with the same four bytes, dynamic Huffman codes per block) and drops the rest: its hash
// table marks the entries of earlier blocks by position instead of being cleared, and its loop
// keeps its state in registers.
//
// A block is written in the same pass that finds its matches, with the codes made for the block
// before it: the pages of a report are so alike that those are nearly always as good as the
// block's own. The pass tallies the block's symbols as it goes; where its own codes, the fixed
// codes or a stored block would have been smaller by more than a little, the block is written
// again that way, in a second pass that finds the same matches. Its own codes are then the ones
// the next block starts with.
//
// Each piece starts with no history, as after a deflateReset, so no piece refers back into the
// one before. A block is dynamic, fixed or stored, none of them final. A piece starts after the
// bits that the stream's blocks before it left after their last whole byte, and ends where its
// last block ends, in the middle of a byte as a rule: the bits after its last whole byte are
// handed back, for what comes next in the stream to follow them (with no empty block to bring
// the stream to a whole byte, as a sync flush would write).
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

// The bits of a deflate stream after its last whole byte: fewer than 8, the first in the lowest
// bit, none above them set.
struct DeflateTail {
  uint32_t bits = 0;
  unsigned count = 0;
};

class DeflateEncoder {
 public:
  DeflateEncoder();

  // `text` as raw deflate blocks, none of them final, after the bits `tail` that the stream's
  // blocks before them left: the whole bytes (the first of them holding those bits), valid until
  // the next call; `tail` then holds the bits after them. An empty text gives no bytes and leaves
  // `tail` as it is.
  std::string_view Encode(std::string_view text, DeflateTail& tail);

 private:
  // A code and how many bits it takes (with the extra bits that follow it, where joined).
  struct Coded {
    uint32_t bits;
    uint32_t count;
  };
  struct DistanceCoded {
    uint32_t bits;
    uint32_t shift;  // where the extra bits go
    uint32_t count;  // with the extra bits
  };
  // The codes of a block in the form its pass writes them, and its header.
  struct BlockCodes {
    // Of the literal and length symbols, with the two the fixed codes have and no block uses.
    uint8_t litLengthLengths[288];
    uint8_t distanceLengths[30];
    Coded literals[256];
    Coded lengths[259];  // by match length: the length code joined with its extra bits
    DistanceCoded distances[30];
    Coded nearDistances[256];  // by distance less 1: the code joined with its extra bits
    Coded endOfBlock;
    // By symbol, the literal and length ones and then the distance ones: the length of its
    // code, or for a symbol with no code more than any block takes.
    uint32_t costs[286 + 30];
    // The block's first bits up to its first symbol (its type; for dynamic codes, the code
    // lengths), the first in the lowest bit of the first word.
    uint32_t header[144];
    uint32_t headerBits;
  };

  // The codes in the form the pass writes them, from their lengths.
  static void FillCodes(BlockCodes& codes);
  // The header of dynamic codes of the lengths set, and the codes.
  static void MakeDynamicCodes(BlockCodes& codes);
  static const BlockCodes& FixedCodes();
  // One piece (at most kLongestPart bytes) with no history, in blocks.
  void EncodePiece(const unsigned char* bytes, size_t n);
  // The block that starts at `from` and takes the bytes up to `blockEnd`, or up to the end of a
  // match that runs past it; its last match starts before `searchEnd`, and the piece ends at
  // `end`. Returns where the block ends.
  const unsigned char* EncodeBlock(const unsigned char* from, const unsigned char* searchEnd,
                                   const unsigned char* blockEnd, const unsigned char* end, bool firstOfPiece);
  // Finds the block's matches and writes it with `codes`, tallying its symbols.
  const unsigned char* WriteBlock(const unsigned char* from, const unsigned char* searchEnd,
                                  const unsigned char* blockEnd, const unsigned char* end, const BlockCodes& codes);
  // Positions for a piece of `n` bytes, more than a window beyond any entry of the hash table:
  // the origin to add to a byte's offset.
  uint32_t NewOrigin(size_t n);
  void Reserve(size_t room);

  // The position (the origin of its piece plus its offset) last seen with each hash of four
  // bytes; an entry too far back belongs to an earlier piece.
  std::vector<uint32_t> head_;
  std::vector<uint32_t> headAtBlock_;  // the hash table as the block being written found it
  uint32_t origin_;
  uint32_t bias_ = 0;  // added to an address of the piece being written, its position
  uint32_t litLengthCounts_[286] = {};
  uint32_t distanceCounts_[30] = {};
  // The codes made for the last block, which the next one is written with first, and room for
  // the codes of the next.
  std::vector<BlockCodes> codes_;
  int last_ = -1;  // which of codes_ holds the last block's, -1 before the first block
  std::string out_;
  size_t used_ = 0;        // bytes of out_ written
  uint64_t bits_ = 0;      // bits not yet written, the first in the lowest bit
  unsigned bitCount_ = 0;  // how many, always below 8 between writes
};
