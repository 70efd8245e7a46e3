// A page's content stream between the content that the engine writes and the PDF library that
// saves the document.
//
// The library keeps a page's content in a stream of its own memory, which it compresses only when
// it saves the document. Here the page's content is deflated by the engine (pdf_deflate.h), and
// when the page is complete the library is handed a stream of its own kind that reads those
// bytes, so that it holds no page uncompressed. Everything goes through the library's public
// structures (hpdf_objects.h, hpdf_pages.h, hpdf_streams.h):
//  - the page's content dictionary (the page attribute's "contents") takes a callback stream
//    (HPDF_CallbackReader_New) in place of its memory stream, which is freed; the page attribute's
//    "stream", where the library's own drawing functions write, is set to the same stream;
//  - its filter is set to none, so that the library copies the bytes as they stand (encrypting
//    them, as it encrypts every stream) and does not compress them again;
//  - since with no filter the library writes no /Filter entry, the dictionary's write hook
//    (write_fn, called after its entries) adds "/Filter [ /FlateDecode ]" as the library writes it
//    for a stream it compresses; the library's TrueType fonts add their /Widths entry so;
//  - the dictionary's after-write hook (after_write_fn, which the library calls once the stream
//    is written) gives the bytes back, so that while the document is saved the pages already in
//    the file are held no longer; the library frees the data of an image that it loads only at
//    the save so.
// The document is saved once: after that the pages' streams read nothing.
#pragma once

#include <hpdf.h>

#include <cstddef>
#include <string>

#include "reports/pdf_content_bytes.h"
#include "reports/pdf_deflate.h"

struct PdfPageStream {
  PdfDeflatedContent content;
  size_t readAt = 0;  // where the library reads next
};

// Makes the closed content of `stream` the page's content stream; `stream` must stay in place
// until the document is saved. A stream that the library cannot make (no memory) leaves its
// error in the document, which stops the save.
void AttachToPage(HPDF_Page page, PdfPageStream& stream);

// What the library's drawing functions wrote into the page's own stream (a text set in a
// rectangle), appended to `out`; the page's stream is left empty.
void TakeLibraryContent(HPDF_Page page, PdfContentBytes& out);
