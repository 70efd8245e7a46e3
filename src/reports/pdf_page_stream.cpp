/*
 * Lets the PDF library pull a page's finished, already deflated bytes at save time, in place of
 * its own memory stream. AttachToPage puts a callback stream on the page's content dictionary, and
 * the library then calls the reader functions, which share the position kept in the PdfPageStream.
 * TakeLibraryContent goes the other way, moving what the library itself wrote into the engine's
 * buffer, and has to run before the stream is replaced.
 */
#include "reports/pdf_page_stream.h"

#include <hpdf_objects.h>
#include <hpdf_pages.h>
#include <hpdf_streams.h>

#include <algorithm>
#include <cstring>

namespace pdf_page_stream {

PdfPageStream& Source(HPDF_Stream stream) { return *static_cast<PdfPageStream*>(stream->attr); }

// The library reads the stream from its start in pieces until a read comes back short with
// HPDF_STREAM_EOF, as its memory streams answer.
HPDF_STATUS Read(HPDF_Stream stream, HPDF_BYTE* into, HPDF_UINT* size) {
  PdfPageStream& s = Source(stream);
  const std::string_view bytes = s.content.Bytes();
  const size_t asked = *size;
  // The inner min keeps the subtraction from wrapping when the position lies past the end. With 10
  // bytes and reads of 4, the answers are 4, 4 and then 2 with HPDF_STREAM_EOF.
  const size_t n = std::min(asked, bytes.size() - std::min(s.readAt, bytes.size()));
  if (n > 0) std::memcpy(into, bytes.data() + s.readAt, n);
  s.readAt += n;
  *size = static_cast<HPDF_UINT>(n);
  return n < asked ? HPDF_STREAM_EOF : HPDF_OK;
}

HPDF_STATUS Seek(HPDF_Stream stream, HPDF_INT pos, HPDF_WhenceMode mode) {
  PdfPageStream& s = Source(stream);
  const auto size = static_cast<long long>(s.content.Bytes().size());
  long long at = pos;
  if (mode == HPDF_SEEK_CUR) at += static_cast<long long>(s.readAt);
  // From the end, `pos` counts backwards: 3 in a stream of 10 bytes gives 7. The end itself is a
  // valid position, anything outside is refused and leaves readAt as it was.
  if (mode == HPDF_SEEK_END) at = size - pos;
  if (at < 0 || at > size) return HPDF_STREAM_EOF;
  s.readAt = static_cast<size_t>(at);
  return HPDF_OK;
}

HPDF_INT32 Tell(HPDF_Stream stream) { return static_cast<HPDF_INT32>(Source(stream).readAt); }

HPDF_UINT32 Size(HPDF_Stream stream) { return static_cast<HPDF_UINT32>(Source(stream).content.Bytes().size()); }

// The entry that the library writes for a stream it compresses itself, in its own form.
HPDF_STATUS WriteFilterEntry(HPDF_Dict, HPDF_Stream out) { return HPDF_Stream_WriteStr(out, "/Filter [ /FlateDecode ]\012"); }

HPDF_STATUS ReleaseWritten(HPDF_Dict contents) {
  Source(contents->stream).content.Release();
  return HPDF_OK;
}

}  // namespace pdf_page_stream

void AttachToPage(HPDF_Page page, PdfPageStream& stream) {
  const auto attr = static_cast<HPDF_PageAttr>(page->attr);
  HPDF_Dict contents = attr->contents;
  HPDF_Stream reader = HPDF_CallbackReader_New(contents->mmgr, pdf_page_stream::Read, pdf_page_stream::Seek,
                                               pdf_page_stream::Tell, pdf_page_stream::Size, &stream);
  // The old stream is still in place here, so a failure leaves the page as it was.
  if (reader == nullptr) return;  // the library has recorded the failed allocation
  HPDF_Stream_Free(contents->stream);
  contents->stream = reader;
  // Both pointers named the stream just freed, so both must change.
  attr->stream = reader;
  stream.readAt = 0;
  contents->filter = HPDF_STREAM_FILTER_NONE;
  contents->write_fn = pdf_page_stream::WriteFilterEntry;
  contents->after_write_fn = pdf_page_stream::ReleaseWritten;
}

void TakeLibraryContent(HPDF_Page page, PdfContentBytes& out) {
  HPDF_Stream stream = static_cast<HPDF_PageAttr>(page->attr)->stream;
  // A page that already has its callback stream is passed over, since the calls below work on
  // memory streams.
  if (stream->type != HPDF_STREAM_MEMORY || stream->size == 0) return;
  const HPDF_UINT pieces = HPDF_MemStream_GetBufCount(stream);
  for (HPDF_UINT i = 0; i < pieces; ++i) {
    HPDF_UINT length = 0;
    const HPDF_BYTE* piece = HPDF_MemStream_GetBufPtr(stream, i, &length);
    if (piece != nullptr) out.Append(std::string_view(reinterpret_cast<const char*>(piece), length));
  }
  // Emptied after copying, so that the next call does not append the same operators again.
  HPDF_MemStream_FreeData(stream);
}
