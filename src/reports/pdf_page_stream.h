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
//  - its filter is set to none, so that the library copies the bytes as they stand and does not
//    compress them again;
//  - the stream encrypts its bytes itself as the library reads them (rc4_cipher.h), with the key
//    the library's standard security handler gives the dictionary's object, and the dictionary
//    is marked with the class of the encryption dictionary (HPDF_OSUBCLASS_ENCRYPT), the one mark
//    that the library reads only to write a dictionary unencrypted; the dictionary's entries
//    (its /Length, a reference, and /Filter, a name) hold no string, so only the stream would have
//    been encrypted, and the file's bytes are those that the library's own cipher would write;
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
#include "reports/rc4_cipher.h"

struct PdfPageStream {
  PdfDeflatedContent content;
  size_t readAt = 0;  // where the library reads next
  // Set by AttachToPage: the document (whose encryption, when it has one at the save, the bytes
  // take), and the content dictionary's object, whose number and generation make its key.
  HPDF_Doc doc = nullptr;
  HPDF_Dict dictionary = nullptr;
  bool encryptsItself = false;  // the library leaves the encryption of the bytes to the stream
  size_t cipherAt = 0;           // the key stream's position, while `cipherOn`
  bool cipherOn = false;
  Rc4Cipher cipher;
};

// Makes the closed content of `stream` the page's content stream in `doc`; `stream` must stay in
// place until the document is saved. A stream that the library cannot make (no memory) leaves its
// error in the document, which stops the save.
void AttachToPage(HPDF_Doc doc, HPDF_Page page, PdfPageStream& stream);

// What the library's drawing functions wrote into the page's own stream (a text set in a
// rectangle), appended to `out`; the page's stream is left empty.
void TakeLibraryContent(HPDF_Page page, PdfContentBytes& out);
