#include "reports/pdf_deflate.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace pdf_deflate {

// The zlib header of a deflate stream with a 32 kB window made by a fast compressor (RFC 1950:
// CMF 0x78, FLG 0x01, the level field "fastest"), as zlib writes it for its level 1.
constexpr std::string_view kZlibHeader("\x78\x01", 2);
// A stored block holds at most this many bytes.
constexpr size_t kStoredBlockMax = 0xFFFF;
// A stored block's head after whole bytes; after the bits of a byte not whole, one more.
constexpr size_t kStoredBlockHead = 5;

// Appends a stored block of `data` (at most kStoredBlockMax bytes) to `out`, after the bits
// `tail` of the stream's last byte not whole: the block's three header bits (the final flag, type
// 00) follow those bits, with zeros up to the byte (one byte or two); then LEN and its
// complement, low byte first. The stream is at a whole byte after it.
void AppendStoredBlock(std::string& out, DeflateTail& tail, std::string_view data, bool final) {
  const uint32_t bits = tail.bits | (final ? 1u : 0u) << tail.count;
  out.push_back(static_cast<char>(bits & 0xFF));
  if (tail.count + 3 > 8) out.push_back(static_cast<char>(bits >> 8));
  tail = {};
  const auto n = static_cast<uint16_t>(data.size());
  const auto complement = static_cast<uint16_t>(~n);
  const char length[4] = {static_cast<char>(n & 0xFF), static_cast<char>(n >> 8), static_cast<char>(complement & 0xFF),
                          static_cast<char>(complement >> 8)};
  out.append(length, sizeof length);
  out.append(data);
}

uint32_t Adler32(uint32_t adler, std::string_view bytes) {
#if defined(__SSE2__)
  constexpr uint32_t kBase = 65521;
  // Blocks of 16 bytes, in runs of at most this many between the reductions modulo kBase. Each
  // column of the blocks (the bytes at one place in them) is summed in a 16-bit lane, which a
  // run of bytes of 255 takes to 32,640, below the 32,768 at which the multiply that weighs the
  // columns would take it as negative; the 32-bit lanes stay far from their limit.
  constexpr size_t kRunBlocks = 128;
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  size_t n = bytes.size();
  uint64_t a = adler & 0xFFFF;
  uint64_t b = adler >> 16;
  const __m128i zero = _mm_setzero_si128();
  // Each byte of a block counts into b once for itself and once for every byte after it.
  const __m128i firstWeights = _mm_set_epi16(9, 10, 11, 12, 13, 14, 15, 16);
  const __m128i lastWeights = _mm_set_epi16(1, 2, 3, 4, 5, 6, 7, 8);
  const auto total = [](__m128i lanes) {
    uint32_t lane[4];
    _mm_storeu_si128(reinterpret_cast<__m128i*>(lane), lanes);
    return uint64_t{lane[0]} + lane[1] + lane[2] + lane[3];
  };
  while (n >= 16) {
    const size_t blocks = std::min(n / 16, kRunBlocks);
    __m128i sums = zero;        // of the bytes so far in the run
    __m128i sumsBefore = zero;  // of `sums` as each block found it
    __m128i firstColumns = zero, lastColumns = zero;  // of the bytes at each place of a block
    const auto add = [&](__m128i v) __attribute__((always_inline)) {
      sumsBefore = _mm_add_epi32(sumsBefore, sums);
      sums = _mm_add_epi32(sums, _mm_sad_epu8(v, zero));
      firstColumns = _mm_add_epi16(firstColumns, _mm_unpacklo_epi8(v, zero));
      lastColumns = _mm_add_epi16(lastColumns, _mm_unpackhi_epi8(v, zero));
    };
    size_t k = 0;
    for (; k + 2 <= blocks; k += 2) {
      add(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)));
      add(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16)));
      p += 32;
    }
    if (k < blocks) {
      add(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)));
      p += 16;
    }
    const __m128i weighted =
        _mm_add_epi32(_mm_madd_epi16(firstColumns, firstWeights), _mm_madd_epi16(lastColumns, lastWeights));
    b += 16 * a * blocks + 16 * total(sumsBefore) + total(weighted);
    a += total(sums);
    a %= kBase;
    b %= kBase;
    n -= 16 * blocks;
  }
  for (; n > 0; --n) {
    a += *p++;
    b += a;
  }
  return static_cast<uint32_t>((b % kBase) << 16 | (a % kBase));
#else
  return static_cast<uint32_t>(
      adler32_z(adler, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<z_size_t>(bytes.size())));
#endif
}

}  // namespace pdf_deflate

void PdfDeflatedContent::Append(std::initializer_list<std::string_view> pieces) {
  size_t size = bytes_.empty() ? pdf_deflate::kZlibHeader.size() : bytes_.size();
  for (std::string_view piece : pieces) size += piece.size();
  // Hundreds of pages are held at once: no page keeps room it does not use. The stream is made
  // again in room of its exact size (a string grown in place would double its room, and giving
  // the rest back would copy it once more).
  std::string grown;
  grown.reserve(size);
  grown.append(bytes_.empty() ? pdf_deflate::kZlibHeader : std::string_view(bytes_));
  for (std::string_view piece : pieces) grown.append(piece);
  bytes_.swap(grown);
}

void PdfDeflatedContent::AddDeflated(PdfContentDeflater& deflater, std::string_view text) {
  if (closed_ || text.empty()) return;
  adler_ = pdf_deflate::Adler32(adler_, text);
  Append({deflater.Deflate(text, tail_)});
}

void PdfDeflatedContent::Close(std::string_view tail) {
  if (closed_) return;
  adler_ = pdf_deflate::Adler32(adler_, tail);
  // Full stored blocks, then the last one (short or empty) marked final, then the checksum of
  // the whole inflated content, most significant byte first.
  std::string end;
  end.reserve(tail.size() + pdf_deflate::kStoredBlockHead * (tail.size() / pdf_deflate::kStoredBlockMax + 2) + 4);
  while (tail.size() > pdf_deflate::kStoredBlockMax) {
    pdf_deflate::AppendStoredBlock(end, tail_, tail.substr(0, pdf_deflate::kStoredBlockMax), false);
    tail.remove_prefix(pdf_deflate::kStoredBlockMax);
  }
  pdf_deflate::AppendStoredBlock(end, tail_, tail, true);
  for (int shift = 24; shift >= 0; shift -= 8) end.push_back(static_cast<char>((adler_ >> shift) & 0xFF));
  Append({end});
  closed_ = true;
}

void PdfDeflatedContent::Release() { std::string().swap(bytes_); }
