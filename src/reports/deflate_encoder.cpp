#include "reports/deflate_encoder.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace {

constexpr size_t kWindow = 32768;
constexpr size_t kMinMatch = 4;  // the hash covers four bytes
constexpr size_t kMaxMatch = 258;
// Matches up to this length have every position inside them entered in the hash table.
constexpr size_t kEnteredMatch = 8;
// Symbols of one block: a block's codes fit the statistics of its own stretch of text.
constexpr size_t kBlockSymbols = 16384;
constexpr size_t kStoredMax = 0xFFFF;
// Pieces longer than this are encoded as several, each with no history, so that positions plus
// their origin stay within 32 bits.
constexpr size_t kLongestPart = size_t{1} << 30;
constexpr unsigned kMaxBits = 15;
constexpr unsigned kMaxCodeLengthBits = 7;
constexpr int kLitLengthSymbols = 286;
constexpr int kDistanceSymbols = 30;
constexpr int kCodeLengthSymbols = 19;
constexpr int kEndOfBlock = 256;

// Length codes 257 to 285 and distance codes 0 to 29: the first value of each and its extra
// bits (RFC 1951, 3.2.5).
constexpr uint16_t kLengthBase[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                      31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr uint8_t kLengthExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr uint16_t kDistanceBase[30] = {1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
                                        193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr uint8_t kDistanceExtra[30] = {0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
// The order in which the lengths of the code-length code are written.
constexpr uint8_t kCodeLengthOrder[kCodeLengthSymbols] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};

struct CodeTables {
  uint8_t lengthCode[kMaxMatch + 1] = {};  // by match length: the length code less 257
  // By distance: distance - 1 below 256, else 256 + (distance - 1) / 128 (the codes from 16 on
  // each cover whole multiples of 128).
  uint8_t distanceCode[512] = {};
  constexpr CodeTables() {
    for (int c = 0; c < 29; ++c) {
      const int end = c + 1 < 29 ? kLengthBase[c + 1] : static_cast<int>(kMaxMatch) + 1;
      for (int length = kLengthBase[c]; length < end; ++length) lengthCode[length] = static_cast<uint8_t>(c);
    }
    for (int c = 0; c < 30; ++c) {
      const int end = c + 1 < 30 ? kDistanceBase[c + 1] : static_cast<int>(kWindow) + 1;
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
  struct Item {
    uint32_t count;
    uint16_t symbol;
  };
  Item items[kLitLengthSymbols];
  int used = 0;
  for (int s = 0; s < n; ++s) {
    lengths[s] = 0;
    if (counts[s] != 0) items[used++] = {counts[s], static_cast<uint16_t>(s)};
  }
  for (int s = 0; used < 2 && s < n; ++s)
    if (counts[s] == 0) items[used++] = {1, static_cast<uint16_t>(s)};
  std::sort(items, items + used,
            [](const Item& x, const Item& y) { return x.count != y.count ? x.count < y.count : x.symbol < y.symbol; });
  uint32_t a[kLitLengthSymbols] = {};
  for (int i = 0; i < used; ++i) a[i] = items[i].count;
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
    for (uint32_t k = perLength[l]; k > 0; --k) lengths[items[--j].symbol] = static_cast<uint8_t>(l);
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
// its most significant one, into a stream that fills each byte from its lowest bit.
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

struct FixedCodes {
  uint8_t litLengthLengths[288];
  uint16_t litLengthCodes[288];
  uint8_t distanceLengths[kDistanceSymbols];
  uint16_t distanceCodes[kDistanceSymbols];
  FixedCodes() {
    for (int s = 0; s < 288; ++s) litLengthLengths[s] = s < 144 ? 8 : s < 256 ? 9 : s < 280 ? 7 : 8;
    CanonicalCodes(litLengthLengths, 288, litLengthCodes);
    std::fill(distanceLengths, distanceLengths + kDistanceSymbols, uint8_t{5});
    CanonicalCodes(distanceLengths, kDistanceSymbols, distanceCodes);
  }
};

const FixedCodes& Fixed() {
  static const FixedCodes codes;
  return codes;
}

// Bits into bytes, the first bit of a value into the lowest free bit; the caller makes the room.
struct BitSink {
  unsigned char* out;
  uint64_t bits;
  unsigned count;

  [[gnu::always_inline]] void Put(uint32_t value, unsigned n) {
    bits |= uint64_t{value} << count;
    count += n;
    if (count >= 32) {
      const auto word = static_cast<uint32_t>(bits);
      out[0] = static_cast<unsigned char>(word);
      out[1] = static_cast<unsigned char>(word >> 8);
      out[2] = static_cast<unsigned char>(word >> 16);
      out[3] = static_cast<unsigned char>(word >> 24);
      out += 4;
      bits >>= 32;
      count -= 32;
    }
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

// A stored block's head, at a byte boundary: LEN and its complement, low byte first.
void PutStoredLength(BitSink& sink, size_t n) {
  const auto len = static_cast<uint16_t>(n);
  const auto complement = static_cast<uint16_t>(~len);
  const unsigned char head[4] = {static_cast<unsigned char>(len & 0xFF), static_cast<unsigned char>(len >> 8),
                                 static_cast<unsigned char>(complement & 0xFF), static_cast<unsigned char>(complement >> 8)};
  sink.Bytes(head, sizeof head);
}

}  // namespace

DeflateEncoder::DeflateEncoder() : head_(size_t{1} << kHashBits, 0) { symbols_.reserve(kBlockSymbols); }

std::string_view DeflateEncoder::Encode(std::string_view text) {
  used_ = 0;
  bits_ = 0;
  bitCount_ = 0;
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  size_t left = text.size();
  while (left > 0) {
    const size_t n = std::min(left, kLongestPart);
    if (uint64_t{origin_} + n + 1 > UINT32_MAX) {
      std::fill(head_.begin(), head_.end(), 0u);
      origin_ = 1;
    }
    const uint32_t base = origin_;
    origin_ += static_cast<uint32_t>(n + 1);
    symbols_.clear();
    std::fill(std::begin(litLengthCounts_), std::end(litLengthCounts_), 0u);
    std::fill(std::begin(distanceCounts_), std::end(distanceCounts_), 0u);
    size_t blockStart = 0;
    size_t i = 0;
    const size_t lastStart = n >= kMinMatch ? n - kMinMatch : 0;  // a match starts no later
    while (i < n) {
      if (n >= kMinMatch && i <= lastStart) {
        const uint32_t v = Load32(bytes + i);
        const uint32_t h = Hash(v);
        const uint32_t candidate = head_[h];
        head_[h] = base + static_cast<uint32_t>(i);
        if (candidate >= base) {
          const size_t from = candidate - base;
          const size_t distance = i - from;
          if (distance <= kWindow && Load32(bytes + from) == v) {
            const size_t longest = std::min(kMaxMatch, n - i);
            size_t length = kMinMatch;
            for (;;) {
              if (length + 8 > longest) {
                while (length < longest && bytes[from + length] == bytes[i + length]) ++length;
                break;
              }
              const uint64_t differ = Load64(bytes + from + length) ^ Load64(bytes + i + length);
              if (differ != 0) {
                length += static_cast<size_t>(std::countr_zero(differ)) >> 3;
                break;
              }
              length += 8;
            }
            symbols_.push_back({static_cast<uint16_t>(length), static_cast<uint16_t>(distance)});
            ++litLengthCounts_[257 + kCodes.lengthCode[length]];
            ++distanceCounts_[DistanceCode(static_cast<unsigned>(distance))];
            // The positions inside a short match are entered too: on a report's pages that makes
            // the output 4% smaller for next to no time; inside long ones they find nothing new.
            if (length <= kEnteredMatch && i + length <= lastStart) {
              for (size_t k = i + 1; k < i + length; ++k)
                head_[Hash(Load32(bytes + k))] = base + static_cast<uint32_t>(k);
            }
            i += length;
            if (symbols_.size() >= kBlockSymbols) {
              WriteBlock(bytes + blockStart, i - blockStart);
              blockStart = i;
            }
            continue;
          }
        }
      }
      symbols_.push_back({0, bytes[i]});
      ++litLengthCounts_[bytes[i]];
      ++i;
      if (symbols_.size() >= kBlockSymbols) {
        WriteBlock(bytes + blockStart, i - blockStart);
        blockStart = i;
      }
    }
    if (!symbols_.empty()) WriteBlock(bytes + blockStart, n - blockStart);
    bytes += n;
    left -= n;
  }
  // The end of a sync flush: an empty stored block, not final, which leaves the stream at a byte
  // boundary.
  if (out_.size() < used_ + 16) out_.resize(used_ + 16);
  BitSink sink{reinterpret_cast<unsigned char*>(out_.data()) + used_, bits_, bitCount_};
  sink.Put(0, 3);
  sink.Align();
  PutStoredLength(sink, 0);
  used_ = static_cast<size_t>(sink.out - reinterpret_cast<unsigned char*>(out_.data()));
  bits_ = 0;
  bitCount_ = 0;
  return std::string_view(out_.data(), used_);
}

void DeflateEncoder::WriteBlock(const unsigned char* bytes, size_t size) {
  litLengthCounts_[kEndOfBlock] = 1;
  uint8_t litLengthLengths[kLitLengthSymbols];
  uint8_t distanceLengths[kDistanceSymbols];
  HuffmanCodeLengths(litLengthCounts_, kLitLengthSymbols, kMaxBits, litLengthLengths);
  HuffmanCodeLengths(distanceCounts_, kDistanceSymbols, kMaxBits, distanceLengths);
  int litLengths = kLitLengthSymbols;
  while (litLengths > 257 && litLengthLengths[litLengths - 1] == 0) --litLengths;
  int distances = kDistanceSymbols;
  while (distances > 1 && distanceLengths[distances - 1] == 0) --distances;

  // The two lists of lengths as one sequence, run-length coded: 16 repeats the last length 3 to
  // 6 times, 17 writes 3 to 10 zeros, 18 writes 11 to 138.
  uint8_t sequence[kLitLengthSymbols + kDistanceSymbols];
  std::memcpy(sequence, litLengthLengths, static_cast<size_t>(litLengths));
  std::memcpy(sequence + litLengths, distanceLengths, static_cast<size_t>(distances));
  const int total = litLengths + distances;
  struct Run {
    uint8_t symbol;
    uint8_t extra;
  };
  Run runs[kLitLengthSymbols + kDistanceSymbols];
  int runCount = 0;
  uint32_t codeLengthCounts[kCodeLengthSymbols] = {};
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
  for (int r = 0; r < runCount; ++r) ++codeLengthCounts[runs[r].symbol];
  uint8_t codeLengthLengths[kCodeLengthSymbols];
  HuffmanCodeLengths(codeLengthCounts, kCodeLengthSymbols, kMaxCodeLengthBits, codeLengthLengths);
  int codeLengths = kCodeLengthSymbols;
  while (codeLengths > 4 && codeLengthLengths[kCodeLengthOrder[codeLengths - 1]] == 0) --codeLengths;

  // The size of the block each way, in bits.
  static constexpr uint8_t kRunExtra[kCodeLengthSymbols] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 3, 7};
  const FixedCodes& fixed = Fixed();
  uint64_t extra = 0;
  for (int c = 0; c < 29; ++c) extra += uint64_t{litLengthCounts_[257 + c]} * kLengthExtra[c];
  for (int c = 0; c < kDistanceSymbols; ++c) extra += uint64_t{distanceCounts_[c]} * kDistanceExtra[c];
  uint64_t dynamicBits = 3 + 5 + 5 + 4 + 3 * static_cast<uint64_t>(codeLengths) + extra;
  for (int r = 0; r < runCount; ++r) dynamicBits += codeLengthLengths[runs[r].symbol] + kRunExtra[runs[r].symbol];
  uint64_t fixedBits = 3 + extra;
  for (int s = 0; s < kLitLengthSymbols; ++s) {
    dynamicBits += uint64_t{litLengthCounts_[s]} * litLengthLengths[s];
    fixedBits += uint64_t{litLengthCounts_[s]} * fixed.litLengthLengths[s];
  }
  for (int c = 0; c < kDistanceSymbols; ++c) {
    dynamicBits += uint64_t{distanceCounts_[c]} * distanceLengths[c];
    fixedBits += uint64_t{distanceCounts_[c]} * 5;
  }
  const uint64_t storedChunks = std::max<uint64_t>(1, (size + kStoredMax - 1) / kStoredMax);
  const uint64_t storedBits = storedChunks * (3 + 7 + 32) + 8 * uint64_t{size};

  // Room for the largest of the three it can be: no more than the stored form, with the
  // dynamic header's few hundred bits.
  const size_t room = size + 5 * static_cast<size_t>(storedChunks) + 512;
  if (out_.size() < used_ + room + 16) out_.resize(used_ + room + 16);
  BitSink sink{reinterpret_cast<unsigned char*>(out_.data()) + used_, bits_, bitCount_};

  if (storedBits <= dynamicBits && storedBits <= fixedBits) {
    for (uint64_t chunk = 0; chunk < storedChunks; ++chunk) {
      const size_t n = std::min(size, kStoredMax);
      sink.Put(0, 3);  // not final, stored
      sink.Align();
      PutStoredLength(sink, n);
      sink.Bytes(bytes, n);
      bytes += n;
      size -= n;
    }
  } else {
    const bool dynamic = dynamicBits < fixedBits;
    uint16_t litLengthCodes[kLitLengthSymbols] = {};
    uint16_t distanceCodes[kDistanceSymbols] = {};
    const uint8_t* lLengths = fixed.litLengthLengths;
    const uint16_t* lCodes = fixed.litLengthCodes;
    const uint8_t* dLengths = fixed.distanceLengths;
    const uint16_t* dCodes = fixed.distanceCodes;
    if (dynamic) {
      CanonicalCodes(litLengthLengths, kLitLengthSymbols, litLengthCodes);
      CanonicalCodes(distanceLengths, kDistanceSymbols, distanceCodes);
      uint16_t codeLengthCodes[kCodeLengthSymbols] = {};
      CanonicalCodes(codeLengthLengths, kCodeLengthSymbols, codeLengthCodes);
      sink.Put(2u << 1, 3);  // not final, dynamic codes
      sink.Put(static_cast<uint32_t>(litLengths - 257), 5);
      sink.Put(static_cast<uint32_t>(distances - 1), 5);
      sink.Put(static_cast<uint32_t>(codeLengths - 4), 4);
      for (int k = 0; k < codeLengths; ++k) sink.Put(codeLengthLengths[kCodeLengthOrder[k]], 3);
      for (int r = 0; r < runCount; ++r) {
        const Run run = runs[r];
        sink.Put(codeLengthCodes[run.symbol], codeLengthLengths[run.symbol]);
        if (kRunExtra[run.symbol] != 0) sink.Put(run.extra, kRunExtra[run.symbol]);
      }
      lLengths = litLengthLengths;
      lCodes = litLengthCodes;
      dLengths = distanceLengths;
      dCodes = distanceCodes;
    } else {
      sink.Put(1u << 1, 3);  // not final, fixed codes
    }
    // Each literal's code and each match length's code with its extra bits, joined once per
    // block into one value and its bit count, so that a symbol costs one or two writes.
    struct Coded {
      uint32_t bits;
      uint32_t count;
    };
    Coded literals[256];
    for (int b = 0; b < 256; ++b) literals[b] = {lCodes[b], lLengths[b]};
    Coded lengths[kMaxMatch + 1];
    for (size_t length = 3; length <= kMaxMatch; ++length) {
      const unsigned lc = kCodes.lengthCode[length];
      const unsigned codeLength = lLengths[257 + lc];
      lengths[length] = {lCodes[257 + lc] | static_cast<uint32_t>(length - kLengthBase[lc]) << codeLength,
                         codeLength + kLengthExtra[lc]};
    }
    for (const Symbol symbol : symbols_) {
      if (symbol.length == 0) {
        sink.Put(literals[symbol.value].bits, literals[symbol.value].count);
        continue;
      }
      sink.Put(lengths[symbol.length].bits, lengths[symbol.length].count);
      const unsigned dc = DistanceCode(symbol.value);
      sink.Put(dCodes[dc] | static_cast<uint32_t>(symbol.value - kDistanceBase[dc]) << dLengths[dc],
               dLengths[dc] + kDistanceExtra[dc]);
    }
    sink.Put(lCodes[kEndOfBlock], lLengths[kEndOfBlock]);
  }
  sink.Drain();
  used_ = static_cast<size_t>(sink.out - reinterpret_cast<unsigned char*>(out_.data()));
  bits_ = sink.bits;
  bitCount_ = sink.count;
  symbols_.clear();
  std::fill(std::begin(litLengthCounts_), std::end(litLengthCounts_), 0u);
  std::fill(std::begin(distanceCounts_), std::end(distanceCounts_), 0u);
}
