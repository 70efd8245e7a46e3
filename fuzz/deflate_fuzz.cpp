// The PDF pages' deflate encoder under libFuzzer: whatever the bytes, each piece it makes is raw
// deflate that zlib inflates, with no history, to exactly the bytes given. The input is encoded
// whole and then as two pieces split where its first byte says, by the same encoder, so that
// the hash table's entries of one piece are there when the next is encoded.
#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "reports/deflate_encoder.h"

namespace {

void CheckRoundTrip(std::string_view encoded, std::string_view text) {
  z_stream stream{};
  if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) std::abort();
  std::string out(text.size() + 64, '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(encoded.data()));
  stream.avail_in = static_cast<uInt>(encoded.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  const int status = inflate(&stream, Z_SYNC_FLUSH);
  const size_t produced = out.size() - stream.avail_out;
  const bool whole = stream.avail_in == 0;
  inflateEnd(&stream);
  // Not final: inflate stops at the end of the input with Z_OK (or Z_BUF_ERROR when there was
  // nothing at all to produce).
  if ((status != Z_OK && status != Z_BUF_ERROR) || !whole) std::abort();
  if (std::string_view(out.data(), produced) != text) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static DeflateEncoder encoder;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  CheckRoundTrip(encoder.Encode(text), text);
  if (size > 1) {
    const size_t split = 1 + data[0] * (size - 1) / 256;
    CheckRoundTrip(encoder.Encode(text.substr(0, split)), text.substr(0, split));
    CheckRoundTrip(encoder.Encode(text.substr(split)), text.substr(split));
  }
  return 0;
}
