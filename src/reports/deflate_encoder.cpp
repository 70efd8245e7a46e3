#include "reports/deflate_encoder.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

namespace {

constexpr int kHashBits = 14;
constexpr uint32_t kWindow = 32768;
constexpr size_t kMaxMatch = 258;
// Matches up to this length have every position inside them entered in the hash table.
constexpr size_t kEnteredMatch = 8;
constexpr size_t kStoredMax = 0xFFFF;
// Bytes of one block (its last match may run past them), as many as one stored block holds: a
// block's codes fit the statistics of its own stretch of text.
constexpr size_t kBlockBytes = kStoredMax;
// Pieces longer than this are encoded as several, each with no history, so that their positions
// stay within 32 bits.
constexpr size_t kLongestPart = size_t{1} << 30;
// A block written with the last block's codes is written again with better ones where that
// saves more than this share of its size (1/256): the pass that writes it again costs as much
// as the first.
constexpr unsigned kRewriteShift = 8;
// A block written with the last block's codes keeps them where it takes no more than the
// entropy of its symbols (with their extra bits and a header) and this share of it (1/160) more:
// the codes of a block's own take about 0.5% more than the entropy on a report's pages.
constexpr uint64_t kEntropySlack = 160;
constexpr unsigned kMaxBits = 15;
constexpr unsigned kMaxCodeLengthBits = 7;
constexpr int kLitLengthSymbols = 286;
constexpr int kFixedLitLengthSymbols = 288;  // the fixed codes' lengths count two more
constexpr int kLengthSymbols = 29;
constexpr int kDistanceSymbols = 30;
constexpr int kCodeLengthSymbols = 19;
constexpr int kEndOfBlock = 256;

// Length codes 257 to 285 and distance codes 0 to 29: the first value of each and its extra
// bits (RFC 1951, 3.2.5).
constexpr uint16_t kLengthBase[kLengthSymbols] = {3,  4,  5,  6,  7,  8,  9,  10,  11,  13,  15,  17,  19,  23, 27,
                                                  31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr uint8_t kLengthExtra[kLengthSymbols] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                  2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr uint16_t kDistanceBase[kDistanceSymbols] = {1,   2,   3,   4,   5,   7,    9,    13,   17,   25,
                                                      33,  49,  65,  97,  129, 193,  257,  385,  513,  769,
                                                      1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
// The cost in bits of a symbol with no code: more than any block could take.
constexpr uint32_t kNoCode = uint32_t{1} << 24;
// Distances up to this have their codes and extra bits joined in a table of their own.
constexpr unsigned kNearDistances = 256;
constexpr uint8_t kDistanceExtra[kDistanceSymbols] = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                                      6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
// The order in which the lengths of the code-length code are written.
constexpr uint8_t kCodeLengthOrder[kCodeLengthSymbols] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};

struct CodeTables {
  uint8_t lengthCode[kMaxMatch + 1] = {};  // by match length: the length code less 257
  // By distance: distance - 1 below 256, else 256 + (distance - 1) / 128 (the codes from 16 on
  // each cover whole multiples of 128).
  uint8_t distanceCode[512] = {};
  constexpr CodeTables() {
    for (int c = 0; c < kLengthSymbols; ++c) {
      const int end = c + 1 < kLengthSymbols ? kLengthBase[c + 1] : static_cast<int>(kMaxMatch) + 1;
      for (int length = kLengthBase[c]; length < end; ++length) lengthCode[length] = static_cast<uint8_t>(c);
    }
    for (int c = 0; c < kDistanceSymbols; ++c) {
      const int end = c + 1 < kDistanceSymbols ? kDistanceBase[c + 1] : static_cast<int>(kWindow + 1);
      for (int distance = kDistanceBase[c]; distance < end; ++distance) {
        if (distance <= 256) distanceCode[distance - 1] = static_cast<uint8_t>(c);
        else distanceCode[256 + ((distance - 1) >> 7)] = static_cast<uint8_t>(c);
      }
    }
  }
};
constexpr CodeTables kCodes;

inline unsigned DistanceCode(unsigned distance) {
  return distance <= 256 ? kCodes.distanceCode[distance - 1] : kCodes.distanceCode[256 + ((distance - 1) >> 7)];
}

inline uint32_t Load32(const unsigned char* p) {
  uint32_t v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

inline uint64_t Load64(const unsigned char* p) {
  uint64_t v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

// Of eight bytes loaded at once: the first byte, the first four, and how many of them lead
// equal in two loads whose exclusive or this is (not 0).
constexpr bool kLittleEndian = std::endian::native == std::endian::little;
inline unsigned FirstByte(uint64_t eight) { return static_cast<unsigned>(kLittleEndian ? eight & 0xFF : eight >> 56); }
inline uint32_t FirstFour(uint64_t eight) { return static_cast<uint32_t>(kLittleEndian ? eight : eight >> 32); }
inline size_t EqualBytes(uint64_t differ) {
  return static_cast<size_t>(kLittleEndian ? std::countr_zero(differ) : std::countl_zero(differ)) >> 3;
}

// Base-2 logarithms in fixed point, to 1/65536: exactly to the last bit for 1 to 4095 (from a
// table made by the compiler), larger numbers from their leading twelve bits.
constexpr unsigned kLog2FractionBits = 16;
constexpr uint32_t Log2Fixed(uint32_t x) {
  const int whole = 31 - std::countl_zero(x);
  uint64_t m = (uint64_t{x} << 30) >> whole;  // x over 2^whole, in [1, 2), to 2^-30
  uint32_t log = static_cast<uint32_t>(whole) << kLog2FractionBits;
  for (int bit = kLog2FractionBits - 1; bit >= 0; --bit) {
    m = (m * m) >> 30;
    if (m >= uint64_t{2} << 30) {
      m >>= 1;
      log |= 1u << bit;
    }
  }
  return log;
}
struct Log2Table {
  uint32_t of[4096] = {};
  constexpr Log2Table() {
    for (uint32_t x = 1; x < 4096; ++x) of[x] = Log2Fixed(x);
  }
};
constexpr Log2Table kLog2;
inline uint64_t Log2Fraction(uint64_t x) {
  if (x < 4096) return kLog2.of[x];
  const int shift = static_cast<int>(std::bit_width(x)) - 12;
  return kLog2.of[x >> shift] + (static_cast<uint64_t>(shift) << kLog2FractionBits);
}

// How many bytes from the ninth on agree at `earlier` and `p`, up to `longest` (at least 8).
[[gnu::noinline]] size_t MatchLength(const unsigned char* earlier, const unsigned char* p, size_t longest) {
  size_t length = 8;
  while (length < longest && earlier[length] == p[length]) ++length;
  return length;
}

inline uint32_t Hash(uint32_t fourBytes) { return (fourBytes * 2654435761u) >> (32 - kHashBits); }

// Eight bytes, the lowest first.
inline void Store64(unsigned char* p, uint64_t v) {
  if constexpr (kLittleEndian) {
    std::memcpy(p, &v, sizeof v);
  } else {
    for (int k = 0; k < 8; ++k) p[k] = static_cast<unsigned char>(v >> (8 * k));
  }
}

// Minimum-redundancy code lengths, in place (Moffat and Katajainen, "In-place calculation of
// minimum-redundancy codes", 1995): a[0..n) holds the counts in ascending order and receives
// the code lengths, the longest first. n at least 2.
void MinimumRedundancy(uint32_t* a, int n) {
  a[0] += a[1];
  int root = 0, leaf = 2;
  for (int next = 1; next < n - 1; ++next) {
    if (leaf >= n || a[root] < a[leaf]) {
      a[next] = a[root];
      a[root++] = static_cast<uint32_t>(next);
    } else {
      a[next] = a[leaf++];
    }
    if (leaf >= n || (root < next && a[root] < a[leaf])) {
      a[next] += a[root];
      a[root++] = static_cast<uint32_t>(next);
    } else {
      a[next] += a[leaf++];
    }
  }
  a[n - 2] = 0;
  for (int next = n - 3; next >= 0; --next) a[next] = a[a[next]] + 1;
  int available = 1, used = 0, depth = 0;
  root = n - 2;
  int next = n - 1;
  while (available > 0) {
    while (root >= 0 && static_cast<int>(a[root]) == depth) {
      ++used;
      --root;
    }
    while (available > used) {
      a[next--] = static_cast<uint32_t>(depth);
      --available;
    }
    available = 2 * used;
    ++depth;
    used = 0;
  }
}

}  // namespace

void HuffmanCodeLengths(const uint32_t* counts, int n, unsigned limit, uint8_t* lengths) {
  if (n <= 0) return;
  // The symbols used, each as its count above its number: sorted, by count and then by symbol.
  uint64_t keys[kLitLengthSymbols];
  int used = 0;
  for (int s = 0; s < n; ++s) {
    lengths[s] = 0;
    keys[used] = uint64_t{counts[s]} << 16 | static_cast<uint64_t>(s);
    used += counts[s] != 0;
  }
  for (int s = 0; used < 2 && s < n; ++s)
    if (counts[s] == 0) keys[used++] = uint64_t{1} << 16 | static_cast<uint64_t>(s);
  std::sort(keys, keys + used);
  uint32_t a[kLitLengthSymbols] = {};
  for (int i = 0; i < used; ++i) a[i] = static_cast<uint32_t>(keys[i] >> 16);
  MinimumRedundancy(a, used);
  // How many codes of each length; lengths over the limit are brought within it by moving
  // codes up the tree until the lengths fit again (Kraft's sum exactly 1).
  uint32_t perLength[33] = {};
  for (int i = 0; i < used; ++i) ++perLength[std::min<uint32_t>(a[i], 32)];
  for (unsigned l = limit + 1; l <= 32; ++l) {
    perLength[limit] += perLength[l];
    perLength[l] = 0;
  }
  uint64_t total = 0;
  for (unsigned l = 1; l <= limit; ++l) total += uint64_t{perLength[l]} << (limit - l);
  while (total != (uint64_t{1} << limit)) {
    --perLength[limit];
    for (unsigned l = limit - 1; l > 0; --l) {
      if (perLength[l] != 0) {
        --perLength[l];
        perLength[l + 1] += 2;
        break;
      }
    }
    --total;
  }
  // The most frequent symbols take the shortest codes.
  int j = used;
  for (unsigned l = 1; l <= limit; ++l)
    for (uint32_t k = perLength[l]; k > 0; --k) lengths[keys[--j] & 0xFFFF] = static_cast<uint8_t>(l);
}

namespace {

struct ReversedBytes {
  uint8_t of[256] = {};
  constexpr ReversedBytes() {
    for (unsigned b = 0; b < 256; ++b)
      for (unsigned k = 0; k < 8; ++k) of[b] = static_cast<uint8_t>(of[b] | ((b >> k) & 1u) << (7 - k));
  }
};
constexpr ReversedBytes kReversedBytes;

// The canonical codes of these lengths, bit-reversed: deflate sends a Huffman code's bits from
// its most significant one, into a stream that fills each byte from its lowest bit. A symbol
// of no length keeps the code it has.
void CanonicalCodes(const uint8_t* lengths, int n, uint16_t* codes) {
  uint32_t perLength[kMaxBits + 1] = {};
  for (int s = 0; s < n; ++s) ++perLength[lengths[s]];
  perLength[0] = 0;
  uint32_t next[kMaxBits + 1] = {};
  uint32_t code = 0;
  for (unsigned bits = 1; bits <= kMaxBits; ++bits) {
    code = (code + perLength[bits - 1]) << 1;
    next[bits] = code;
  }
  for (int s = 0; s < n; ++s) {
    const unsigned length = lengths[s];
    if (length == 0) continue;
    const uint32_t c = next[length]++;
    const uint32_t reversed = static_cast<uint32_t>(kReversedBytes.of[c & 0xFF]) << 8 | kReversedBytes.of[c >> 8];
    codes[s] = static_cast<uint16_t>(reversed >> (16 - length));
  }
}

// Bits into bytes, the first bit of a value into the lowest free bit; the caller makes the room,
// eight bytes more than the bits take.
struct BitSink {
  unsigned char* out;
  uint64_t bits;
  unsigned count;

  // At most 32 bits, none above the n-th set. Every call stores all eight bytes of the bits held
  // and moves on by the whole ones, keeping the rest (fewer than 8, also in the byte at `out`,
  // which the next store writes again): with no test of how many are held, there is no branch to
  // mispredict on the codes' varying lengths, which took some 5% of an encoding.
  [[gnu::always_inline]] void Put(uint32_t value, unsigned n) {
    bits |= uint64_t{value} << count;
    count += n;
    Store64(out, bits);
    out += count >> 3;
    bits >>= count & ~7u;
    count &= 7;
  }
  // The whole bytes out; fewer than 8 bits stay.
  void Drain() {
    while (count >= 8) {
      *out++ = static_cast<unsigned char>(bits);
      bits >>= 8;
      count -= 8;
    }
  }
  // Pads to the byte and writes every bit out.
  void Align() {
    count = (count + 7) & ~7u;
    Drain();
  }
  void Bytes(const unsigned char* p, size_t n) {
    std::memcpy(out, p, n);
    out += n;
  }
};

// Bits gathered into 32-bit words, the first bit in the lowest bit of the first word.
struct BitWords {
  uint32_t* words;
  uint64_t bits = 0;
  unsigned count = 0;
  uint32_t total = 0;

  void Put(uint32_t value, unsigned n) {
    bits |= uint64_t{value} << count;
    count += n;
    total += n;
    if (count >= 32) {
      *words++ = static_cast<uint32_t>(bits);
      bits >>= 32;
      count -= 32;
    }
  }
  void Finish() {
    if (count != 0) *words = static_cast<uint32_t>(bits);
  }
};

// A stored block's head, at a byte boundary: LEN and its complement, low byte first.
void PutStoredLength(BitSink& sink, size_t n) {
  const auto len = static_cast<uint16_t>(n);
  const auto complement = static_cast<uint16_t>(~len);
  const unsigned char head[4] = {static_cast<unsigned char>(len & 0xFF), static_cast<unsigned char>(len >> 8),
                                 static_cast<unsigned char>(complement & 0xFF), static_cast<unsigned char>(complement >> 8)};
  sink.Bytes(head, sizeof head);
}

}  // namespace

// The codes of a block in the form the pass writes them, from their lengths, which are set.
void DeflateEncoder::FillCodes(BlockCodes& codes) {
  uint16_t litLengthCodes[kFixedLitLengthSymbols] = {};
  uint16_t distanceCodes[kDistanceSymbols] = {};
  CanonicalCodes(codes.litLengthLengths, kFixedLitLengthSymbols, litLengthCodes);
  CanonicalCodes(codes.distanceLengths, kDistanceSymbols, distanceCodes);
  for (int b = 0; b < 256; ++b) codes.literals[b] = {litLengthCodes[b], codes.litLengthLengths[b]};
  for (int c = 0; c < kLengthSymbols; ++c) {
    const unsigned codeLength = codes.litLengthLengths[257 + c];
    const uint32_t code = litLengthCodes[257 + c];
    const uint32_t count = codeLength + kLengthExtra[c];
    const int end = c + 1 < kLengthSymbols ? kLengthBase[c + 1] : static_cast<int>(kMaxMatch) + 1;
    for (int length = kLengthBase[c]; length < end; ++length)
      codes.lengths[length] = {code | static_cast<uint32_t>(length - kLengthBase[c]) << codeLength, count};
  }
  for (int c = 0; c < kDistanceSymbols; ++c) {
    const uint32_t codeLength = codes.distanceLengths[c];
    codes.distances[c] = {distanceCodes[c], codeLength, codeLength + kDistanceExtra[c]};
  }
  for (unsigned distance = 1; distance <= kNearDistances; ++distance) {
    const DistanceCoded& d = codes.distances[DistanceCode(distance)];
    codes.nearDistances[distance - 1] = {d.bits | (distance - kDistanceBase[DistanceCode(distance)]) << d.shift, d.count};
  }
  codes.endOfBlock = {litLengthCodes[kEndOfBlock], codes.litLengthLengths[kEndOfBlock]};
  for (int s = 0; s < kLitLengthSymbols; ++s)
    codes.costs[s] = codes.litLengthLengths[s] != 0 ? codes.litLengthLengths[s] : kNoCode;
  for (int c = 0; c < kDistanceSymbols; ++c)
    codes.costs[kLitLengthSymbols + c] = codes.distanceLengths[c] != 0 ? codes.distanceLengths[c] : kNoCode;
}

// The header of dynamic codes of these lengths, and the codes.
void DeflateEncoder::MakeDynamicCodes(BlockCodes& codes) {
  int litLengths = kLitLengthSymbols;
  while (litLengths > 257 && codes.litLengthLengths[litLengths - 1] == 0) --litLengths;
  int distances = kDistanceSymbols;
  while (distances > 1 && codes.distanceLengths[distances - 1] == 0) --distances;

  // The two lists of lengths as one sequence, run-length coded: 16 repeats the last length 3 to
  // 6 times, 17 writes 3 to 10 zeros, 18 writes 11 to 138.
  uint8_t sequence[kLitLengthSymbols + kDistanceSymbols];
  std::memcpy(sequence, codes.litLengthLengths, static_cast<size_t>(litLengths));
  std::memcpy(sequence + litLengths, codes.distanceLengths, static_cast<size_t>(distances));
  const int total = litLengths + distances;
  struct Run {
    uint8_t symbol;
    uint8_t extra;
  };
  Run runs[kLitLengthSymbols + kDistanceSymbols];
  int runCount = 0;
  for (int k = 0; k < total;) {
    const uint8_t length = sequence[k];
    int repeat = 1;
    while (k + repeat < total && sequence[k + repeat] == length) ++repeat;
    k += repeat;
    if (length == 0) {
      while (repeat >= 11) {
        const int r = std::min(repeat, 138);
        runs[runCount++] = {18, static_cast<uint8_t>(r - 11)};
        repeat -= r;
      }
      if (repeat >= 3) {
        runs[runCount++] = {17, static_cast<uint8_t>(repeat - 3)};
        repeat = 0;
      }
    } else {
      runs[runCount++] = {length, 0};
      --repeat;
      while (repeat >= 3) {
        const int r = std::min(repeat, 6);
        runs[runCount++] = {16, static_cast<uint8_t>(r - 3)};
        repeat -= r;
      }
    }
    for (; repeat > 0; --repeat) runs[runCount++] = {length, 0};
  }
  uint32_t codeLengthCounts[kCodeLengthSymbols] = {};
  for (int r = 0; r < runCount; ++r) ++codeLengthCounts[runs[r].symbol];
  uint8_t codeLengthLengths[kCodeLengthSymbols];
  HuffmanCodeLengths(codeLengthCounts, kCodeLengthSymbols, kMaxCodeLengthBits, codeLengthLengths);
  int codeLengths = kCodeLengthSymbols;
  while (codeLengths > 4 && codeLengthLengths[kCodeLengthOrder[codeLengths - 1]] == 0) --codeLengths;
  uint16_t codeLengthCodes[kCodeLengthSymbols] = {};
  CanonicalCodes(codeLengthLengths, kCodeLengthSymbols, codeLengthCodes);

  static constexpr uint8_t kRunExtra[kCodeLengthSymbols] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 3, 7};
  BitWords header{codes.header};
  header.Put(2u << 1, 3);  // not final, dynamic codes
  header.Put(static_cast<uint32_t>(litLengths - 257), 5);
  header.Put(static_cast<uint32_t>(distances - 1), 5);
  header.Put(static_cast<uint32_t>(codeLengths - 4), 4);
  for (int k = 0; k < codeLengths; ++k) header.Put(codeLengthLengths[kCodeLengthOrder[k]], 3);
  for (int r = 0; r < runCount; ++r) {
    const Run run = runs[r];
    header.Put(codeLengthCodes[run.symbol], codeLengthLengths[run.symbol]);
    if (kRunExtra[run.symbol] != 0) header.Put(run.extra, kRunExtra[run.symbol]);
  }
  header.Finish();
  codes.headerBits = header.total;
  FillCodes(codes);
}

const DeflateEncoder::BlockCodes& DeflateEncoder::FixedCodes() {
  static const BlockCodes fixed = [] {
    BlockCodes codes{};
    for (int s = 0; s < kFixedLitLengthSymbols; ++s)
      codes.litLengthLengths[s] = static_cast<uint8_t>(s < 144 ? 8 : s < 256 ? 9 : s < 280 ? 7 : 8);
    std::fill(std::begin(codes.distanceLengths), std::end(codes.distanceLengths), uint8_t{5});
    codes.header[0] = 1u << 1;  // not final, fixed codes
    codes.headerBits = 3;
    FillCodes(codes);
    return codes;
  }();
  return fixed;
}

DeflateEncoder::DeflateEncoder() : head_(size_t{1} << kHashBits, 0), origin_(kWindow + 1), codes_(2) {
}

void DeflateEncoder::Reserve(size_t room) {
  if (out_.size() < room) out_.resize(std::max(room, 2 * out_.size()));
}

std::string_view DeflateEncoder::Encode(std::string_view text, DeflateTail& tail) {
  used_ = 0;
  bits_ = tail.bits;
  bitCount_ = tail.count;
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  for (size_t left = text.size(); left > 0;) {
    const size_t n = std::min(left, kLongestPart);
    EncodePiece(bytes, n);
    bytes += n;
    left -= n;
  }
  tail = {static_cast<uint32_t>(bits_), bitCount_};
  return std::string_view(out_.data(), used_);
}

void DeflateEncoder::EncodePiece(const unsigned char* bytes, size_t n) {
  const unsigned char* const end = bytes + n;
  // A match starts only where eight bytes can be read, so that its first eight are compared at
  // once.
  const unsigned char* const searchEnd = n >= 8 ? end - 7 : bytes;
  bias_ = NewOrigin(n) - static_cast<uint32_t>(reinterpret_cast<uintptr_t>(bytes));
  for (const unsigned char* from = bytes; from < end;) {
    const unsigned char* const blockEnd = from + std::min<size_t>(static_cast<size_t>(end - from), kBlockBytes);
    from = EncodeBlock(from, std::min(blockEnd, searchEnd), blockEnd, end, from == bytes);
  }
}

uint32_t DeflateEncoder::NewOrigin(size_t n) {
  // The piece's positions run from its origin to origin + n - 1, and the next origin lies a
  // window beyond them; an empty entry (0) is more than a window before any origin.
  if (uint64_t{origin_} + n + kWindow + 1 > std::numeric_limits<uint32_t>::max()) {
    std::fill(head_.begin(), head_.end(), 0u);
    origin_ = kWindow + 1;
  }
  const uint32_t origin = origin_;
  origin_ += static_cast<uint32_t>(n + kWindow + 1);
  return origin;
}

const unsigned char* DeflateEncoder::EncodeBlock(const unsigned char* from, const unsigned char* searchEnd,
                                                 const unsigned char* blockEnd, const unsigned char* end,
                                                 bool firstOfPiece) {
  // Room for the block written any way: a code takes at most 15 bits, and a match's two with
  // their extra bits at most 48 for four bytes or more, so less than two bytes a byte; the header;
  // the eight bytes that each store of the bits writes.
  Reserve(used_ + 2 * (static_cast<size_t>(blockEnd - from) + kMaxMatch) + sizeof(BlockCodes::header) + 64);
  const size_t startUsed = used_;
  const uint64_t startBits = bits_;
  const unsigned startCount = bitCount_;
  const BlockCodes& fixed = FixedCodes();
  const BlockCodes& first = last_ < 0 ? fixed : codes_[static_cast<size_t>(last_)];
  // A block written again finds the same matches from the same history: the hash table as the
  // block found it (for the first block of a piece, none: the piece then takes new positions).
  if (!firstOfPiece) headAtBlock_ = head_;
  const unsigned char* const stop = WriteBlock(from, searchEnd, blockEnd, end, first);
  const size_t size = static_cast<size_t>(stop - from);

  // The block's size in bits as written, in the fixed codes and stored; and the entropy of its
  // symbols, which no code can go below.
  const auto tally = [](const uint32_t* counts, int from, int to, const uint32_t* costs, uint64_t& bits,
                        uint64_t& logs) {
    uint64_t symbols = 0;
    for (int s = from; s < to; ++s) {
      const uint32_t count = counts[s];
      if (count == 0) continue;
      bits += uint64_t{count} * costs[s];
      symbols += count;
      logs += uint64_t{count} * Log2Fraction(count);
    }
    return symbols;
  };
  uint64_t writtenBits = first.headerBits;
  uint64_t litLengthLogs = 0, distanceLogs = 0;
  const uint64_t lowLiterals = tally(litLengthCounts_, 0, 144, first.costs, writtenBits, litLengthLogs);
  const uint64_t highLiterals = tally(litLengthCounts_, 144, 256, first.costs, writtenBits, litLengthLogs);
  const uint64_t shortLengths = tally(litLengthCounts_, 256, 280, first.costs, writtenBits, litLengthLogs);
  const uint64_t longLengths = tally(litLengthCounts_, 280, kLitLengthSymbols, first.costs, writtenBits, litLengthLogs);
  const uint64_t distances = tally(distanceCounts_, 0, kDistanceSymbols, first.costs + kLitLengthSymbols, writtenBits,
                                   distanceLogs);
  uint64_t extraBits = 0;
  for (int c = 0; c < kLengthSymbols; ++c) extraBits += uint64_t{litLengthCounts_[257 + c]} * kLengthExtra[c];
  for (int c = 0; c < kDistanceSymbols; ++c) extraBits += uint64_t{distanceCounts_[c]} * kDistanceExtra[c];
  writtenBits += extraBits;
  const uint64_t fixedBits = fixed.headerBits + 8 * (lowLiterals + longLengths) + 9 * highLiterals + 7 * shortLengths +
                             5 * distances + extraBits;
  const uint64_t storedChunks = std::max<uint64_t>(1, (size + kStoredMax - 1) / kStoredMax);
  const uint64_t storedBits = storedChunks * (3 + 7 + 32) + 8 * uint64_t{size};
  const auto withSlack = [](uint64_t bits) { return bits + (bits >> kRewriteShift); };
  const uint64_t litLengths = lowLiterals + highLiterals + shortLengths + longLengths;
  const uint64_t entropy = (litLengths * Log2Fraction(litLengths) - litLengthLogs +
                            distances * Log2Fraction(distances) - distanceLogs) >> kLog2FractionBits;
  // Codes of the block's own would take the header of those it was written with, give or take
  // a few bits, and their symbols no less than the entropy; within a little more than half a
  // percent of that, they are not made.
  const uint64_t leastOwn = entropy + extraBits + first.headerBits;
  if (last_ >= 0 && writtenBits <= leastOwn + leastOwn / kEntropySlack &&
      writtenBits <= withSlack(std::min(fixedBits, storedBits)))
    return stop;

  // The block's own codes, made in full where they differ from those it was written with; they
  // are the next block's first where they are its best.
  const int other = last_ == 0 ? 1 : 0;
  BlockCodes& own = codes_[static_cast<size_t>(other)];
  HuffmanCodeLengths(litLengthCounts_, kLitLengthSymbols, kMaxBits, own.litLengthLengths);
  HuffmanCodeLengths(distanceCounts_, kDistanceSymbols, kMaxBits, own.distanceLengths);
  const bool same = last_ >= 0 && std::memcmp(own.litLengthLengths, first.litLengthLengths, kLitLengthSymbols) == 0 &&
                    std::memcmp(own.distanceLengths, first.distanceLengths, kDistanceSymbols) == 0;
  uint64_t dynamicBits = writtenBits;
  if (!same) {
    MakeDynamicCodes(own);
    dynamicBits = own.headerBits + extraBits;
    for (int s = 0; s < kLitLengthSymbols; ++s) dynamicBits += uint64_t{litLengthCounts_[s]} * own.litLengthLengths[s];
    for (int c = 0; c < kDistanceSymbols; ++c) dynamicBits += uint64_t{distanceCounts_[c]} * own.distanceLengths[c];
  }
  const uint64_t best = std::min({dynamicBits, fixedBits, storedBits});
  if (!same && dynamicBits == best) last_ = other;
  if (writtenBits <= withSlack(best)) return stop;

  used_ = startUsed;
  bits_ = startBits;
  bitCount_ = startCount;
  if (firstOfPiece) {
    bias_ = NewOrigin(static_cast<size_t>(end - from)) - static_cast<uint32_t>(reinterpret_cast<uintptr_t>(from));
  } else {
    head_.swap(headAtBlock_);
  }
  if (storedBits == best) {
    BitSink sink{reinterpret_cast<unsigned char*>(out_.data()) + used_, bits_, bitCount_};
    for (size_t left = size; left > 0;) {
      const size_t n = std::min(left, kStoredMax);
      sink.Put(0, 3);  // not final, stored
      sink.Align();
      PutStoredLength(sink, n);
      sink.Bytes(from, n);
      from += n;
      left -= n;
    }
    used_ = static_cast<size_t>(sink.out - reinterpret_cast<unsigned char*>(out_.data()));
    bits_ = sink.bits;
    bitCount_ = sink.count;
  } else {
    WriteBlock(from, searchEnd, blockEnd, end, dynamicBits == best ? own : fixed);
  }
  return stop;
}

const unsigned char* DeflateEncoder::WriteBlock(const unsigned char* p, const unsigned char* const searchEnd,
                                                const unsigned char* const blockEnd, const unsigned char* const end,
                                                const BlockCodes& codes) {
  const uint32_t bias = bias_;
  std::fill(std::begin(litLengthCounts_), std::end(litLengthCounts_), 0u);
  std::fill(std::begin(distanceCounts_), std::end(distanceCounts_), 0u);
  uint32_t* const head = head_.data();
  BitSink sink{reinterpret_cast<unsigned char*>(out_.data()) + used_, bits_, bitCount_};
  const uint32_t headerWords = codes.headerBits / 32;
  for (uint32_t w = 0; w < headerWords; ++w) sink.Put(codes.header[w], 32);
  if (codes.headerBits % 32 != 0) sink.Put(codes.header[headerWords], codes.headerBits % 32);

  // Up to `stop`. Away from the end of the text (kNearEnd false) a match is followed eight bytes
  // at a time as far as the longest, and the positions inside a short one are entered, with no
  // look at where the text ends.
  const auto find = [&]<bool kNearEnd>(const unsigned char* const stop) __attribute__((always_inline)) {
    while (p < stop) {
      const uint64_t next8 = Load64(p);
      uint32_t* const slot = head + Hash(FirstFour(next8));
      const uint32_t position = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(p)) + bias;
      const uint32_t distance = position - *slot;
      *slot = position;
      // Most positions find no match: their test is on the first four bytes alone, and only a
      // match loads its first eight.
      if (distance > kWindow || Load32(p - distance) != FirstFour(next8)) {
        const unsigned byte = FirstByte(next8);
        ++litLengthCounts_[byte];
        sink.Put(codes.literals[byte].bits, codes.literals[byte].count);
        ++p;
        continue;
      }
      uint64_t differ = Load64(p - distance) ^ next8;
      size_t length;
      if (differ != 0) {
        length = EqualBytes(differ);
      } else if constexpr (kNearEnd) {
        length = MatchLength(p - distance, p, std::min<size_t>(kMaxMatch, static_cast<size_t>(end - p)));
      } else {
        length = 8;
        for (;;) {
          differ = Load64(p - distance + length) ^ Load64(p + length);
          if (differ != 0) {
            length = std::min(length + EqualBytes(differ), kMaxMatch);
            break;
          }
          length += 8;
          if (length >= kMaxMatch) {
            length = kMaxMatch;
            break;
          }
        }
      }
      ++litLengthCounts_[size_t{257} + kCodes.lengthCode[length]];
      sink.Put(codes.lengths[length].bits, codes.lengths[length].count);
      if (distance <= kNearDistances) {
        ++distanceCounts_[kCodes.distanceCode[distance - 1]];
        sink.Put(codes.nearDistances[distance - 1].bits, codes.nearDistances[distance - 1].count);
      } else {
        const unsigned dc = kCodes.distanceCode[256 + ((distance - 1) >> 7)];
        ++distanceCounts_[dc];
        const DistanceCoded& d = codes.distances[dc];
        sink.Put(d.bits | (distance - kDistanceBase[dc]) << d.shift, d.count);
      }
      // The positions inside a short match are entered too: on a report's pages that makes the
      // output 4% smaller; inside long ones they find nothing new. Each needs its four bytes.
      if (length <= kEnteredMatch && (!kNearEnd || static_cast<size_t>(end - p) >= kEnteredMatch + 3)) {
        switch (length) {
          case 8: head[Hash(Load32(p + 7))] = position + 7; [[fallthrough]];
          case 7: head[Hash(Load32(p + 6))] = position + 6; [[fallthrough]];
          case 6: head[Hash(Load32(p + 5))] = position + 5; [[fallthrough]];
          case 5: head[Hash(Load32(p + 4))] = position + 4; [[fallthrough]];
          default:
            head[Hash(Load32(p + 3))] = position + 3;
            head[Hash(Load32(p + 2))] = position + 2;
            head[Hash(Load32(p + 1))] = position + 1;
        }
      }
      p += length;
    }
  };
  // A match away from the end reads at most 264 bytes from where it starts.
  const unsigned char* const nearEnd = end - std::min<size_t>(static_cast<size_t>(end - p), kMaxMatch + 6);
  find.template operator()<false>(std::min(searchEnd, nearEnd));
  find.template operator()<true>(searchEnd);
  // The rest of the block, and the last few bytes of the text, are literals; a match may have
  // run past the block's end, which then ends after it.
  for (const unsigned char* const last = std::max(p, blockEnd); p < last; ++p) {
    ++litLengthCounts_[*p];
    sink.Put(codes.literals[*p].bits, codes.literals[*p].count);
  }
  ++litLengthCounts_[kEndOfBlock];
  sink.Put(codes.endOfBlock.bits, codes.endOfBlock.count);
  sink.Drain();
  used_ = static_cast<size_t>(sink.out - reinterpret_cast<unsigned char*>(out_.data()));
  bits_ = sink.bits;
  bitCount_ = sink.count;
  return p;
}
