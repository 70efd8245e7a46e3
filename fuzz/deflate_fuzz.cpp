// The PDF pages' deflate encoder under libFuzzer: whatever the bytes, the pieces it makes are
// raw deflate that zlib inflates, with no history, to exactly the bytes given. The input is
// encoded whole and then as two pieces split where its first byte says, the second after the bits
// the first left, by the same encoder, so that the hash table's entries and the codes of one
// piece are there when the next is encoded; each stream is closed by an empty final block. The
// checksum the page streams carry is zlib's Adler-32 of the bytes, whole and carried on over the
// two pieces.
#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "reports/deflate_encoder.h"
#include "reports/pdf_deflate.h"

namespace {

// The stream closed by an empty final block with the fixed codes, after the tail's bits.
void Finish(std::string& stream, DeflateTail tail) {
  if (tail.count >= 8 || (tail.bits >> tail.count) != 0) std::abort();
  uint32_t bits = tail.bits | 3u << tail.count;
  for (int count = static_cast<int>(tail.count) + 10; count > 0; count -= 8) {
    stream.push_back(static_cast<char>(bits & 0xFF));
    bits >>= 8;
  }
}

void CheckRoundTrip(std::string_view stream, std::string_view text) {
  z_stream inflater{};
  if (inflateInit2(&inflater, -MAX_WBITS) != Z_OK) std::abort();
  std::string out(text.size() + 64, '\0');
  inflater.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(stream.data()));
  inflater.avail_in = static_cast<uInt>(stream.size());
  inflater.next_out = reinterpret_cast<Bytef*>(out.data());
  inflater.avail_out = static_cast<uInt>(out.size());
  const int status = inflate(&inflater, Z_FINISH);
  const size_t produced = out.size() - inflater.avail_out;
  const bool whole = inflater.avail_in == 0;
  inflateEnd(&inflater);
  if (status != Z_STREAM_END || !whole) std::abort();
  if (std::string_view(out.data(), produced) != text) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static DeflateEncoder encoder;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  DeflateTail tail;
  std::string stream(encoder.Encode(text, tail));
  Finish(stream, tail);
  CheckRoundTrip(stream, text);
  if (size > 1) {
    const size_t split = 1 + data[0] * (size - 1) / 256;
    DeflateTail pieceTail;
    std::string pieces(encoder.Encode(text.substr(0, split), pieceTail));
    pieces += encoder.Encode(text.substr(split), pieceTail);
    Finish(pieces, pieceTail);
    CheckRoundTrip(pieces, text);
    const uint32_t adler = static_cast<uint32_t>(adler32_z(1, data, size));
    if (pdf_deflate::Adler32(1, text) != adler) std::abort();
    if (pdf_deflate::Adler32(pdf_deflate::Adler32(1, text.substr(0, split)), text.substr(split)) != adler) std::abort();
  }
  return 0;
}
