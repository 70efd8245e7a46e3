// A page's content held deflated from the moment the page is drawn until the document is saved:
// the zlib stream (a deflate stream in its zlib wrapper) that the page's content stream holds in
// the file under /FlateDecode, built in pieces.
//
// The PDF library would keep every page's content uncompressed until the document is saved and
// compress it only then, so a report of hundreds of pages would hold all of them at full size. A
// page is compressed here instead as soon as it is drawn (by DeflateEncoder), into deflate blocks,
// none of them final: the stream keeps their whole bytes and the few bits after them, which the
// next blocks follow. What comes later (the page number, known once the document has all its
// pages) is appended as stored blocks, the last one final, and the Adler-32 checksum of all the
// pieces closes the stream. Each deflated piece starts with an empty history, so it never refers
// back into the one before; an inflater reads the pieces as one stream. Inflated, the stream is
// the pieces' bytes one after the other, exactly.
#pragma once

#include <zlib.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "reports/deflate_encoder.h"

namespace pdf_deflate {

// The Adler-32 checksum `adler` (of the bytes before) carried on over `bytes`, as zlib's
// adler32_z gives it: sixteen bytes at a time with SSE2 where the processor has it, for a quarter
// of the instructions of zlib's.
uint32_t Adler32(uint32_t adler, std::string_view bytes);

}  // namespace pdf_deflate

// The compressor of one document, set up once and used for every piece.
class PdfContentDeflater {
 public:
  // `text` as raw deflate blocks, not final, after the bits `tail` of the stream's last byte not
  // whole: the whole bytes, valid until the next call, and in `tail` the bits after them.
  std::string_view Deflate(std::string_view text, DeflateTail& tail) { return encoder_.Encode(text, tail); }

 private:
  DeflateEncoder encoder_;
};

class PdfDeflatedContent {
 public:
  // Appends `text`, deflated. Not after Close.
  void AddDeflated(PdfContentDeflater& deflater, std::string_view text);
  // Appends `tail` as it stands (stored blocks) and completes the stream with its checksum:
  // for the few bytes that come after a page is drawn, compressing would save next to nothing.
  void Close(std::string_view tail);

  bool Closed() const { return closed_; }
  // The stream's whole bytes so far; a complete zlib stream once closed.
  std::string_view Bytes() const { return bytes_; }
  // Gives the room back once the bytes have been written; Bytes() is empty after it.
  void Release();

 private:
  // Appends the pieces to the stream (the zlib header first) and keeps no more room than they take.
  void Append(std::initializer_list<std::string_view> pieces);

  std::string bytes_;
  DeflateTail tail_;  // the bits after the whole bytes
  uLong adler_ = 1;   // the Adler-32 checksum of nothing
  bool closed_ = false;
};
