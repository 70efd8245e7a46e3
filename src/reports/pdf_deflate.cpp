#include "reports/pdf_deflate.h"

#include <cstddef>
#include <cstdint>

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
  adler_ = adler32_z(adler_, reinterpret_cast<const Bytef*>(text.data()), text.size());
  Append({deflater.Deflate(text, tail_)});
}

void PdfDeflatedContent::Close(std::string_view tail) {
  if (closed_) return;
  adler_ = adler32_z(adler_, reinterpret_cast<const Bytef*>(tail.data()), tail.size());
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
