// A page of a PDF document as the reports draw on it: the drawing operations are written as
// the page's content in the PDF operators themselves, into a buffer that is deflated in one
// piece once the page is drawn and given to the library as the page's content stream when the
// page is complete (pdf_page_stream.h; the library encrypts it with the document). Writing the
// operators directly spares the library's work per operation, which made up most of the cost of
// a report of many pages, and lets the content say each thing once: a colour, width or font
// already in force is not set again, consecutive texts share one text object, positioned
// relative to each other (a text below the one before goes to the next line), and consecutive
// stroked lines one path. What is drawn is the same as operation by operation. A text set in a
// rectangle goes through the library, which wraps it; what it writes is taken into the buffer in
// its place.
#pragma once

#include <hpdf.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "reports/pdf_canvas.h"
#include "reports/pdf_content_bytes.h"
#include "reports/pdf_deflate.h"
#include "reports/pdf_page_stream.h"
#include "reports/pdf_shared_page_entries.h"

class PdfPageContent final : public PdfCanvas {
 public:
  // The page names its fonts in the document's shared resources (pdf_shared_page_entries.h) and
  // takes the texts of its numbers from the document's table of them (pdf_content_bytes.h).
  PdfPageContent(HPDF_Page page, HPDF_Font regular, HPDF_Font bold, PdfNumberTexts& numbers,
                 PdfSharedPageEntries& shared)
      : page_(page), fonts_{regular, bold}, numbers_(numbers), shared_(shared) {}

  void SetFill(PdfColour c) override;
  void SetStroke(PdfColour c) override;
  void SetLineWidth(double width) override;
  void SetRoundLineJoin() override;
  void SetWordSpace(double space) override;
  void Rectangle(double x, double y, double width, double height) override;
  void MoveTo(double x, double y) override;
  void LineTo(double x, double y) override;
  void Arc(double cx, double cy, double radius, double from, double to) override;
  void Circle(double cx, double cy, double radius) override;
  void Fill() override;
  void Stroke() override;
  void Text(PdfFace face, double size, double x, double y, std::string_view text) override;
  double TextEnd(PdfFace face, double size, double x, std::string_view text) override;
  PdfPoint TextRect(PdfFace face, double size, double left, double top, double right, double bottom,
                    std::string_view text, PdfAlign align) override;

  // The page is drawn: what is open is ended and the content so far deflated, and the buffer is
  // given back, so that a document of hundreds of pages holds its drawn pages compressed and no
  // more than one page's worth of buffer. What is drawn after it (the page number) is kept apart.
  void Done(PdfContentDeflater& deflater);
  // The page is complete and the library takes its content: what was drawn since Done (the page
  // number) ends the stream as it stands; a page never done (the last one of a document, which is
  // drawn on until it gets its number) is deflated whole. Nothing is drawn after it.
  void Close(PdfContentDeflater& deflater);

 private:
  // Ends an open text object and writes a pending stroke.
  void EndOpen();
  // Before a path operator: no text object open, and lines waiting for their stroke stroked
  // unless the path continues them.
  void ToPath(bool continuesLines);
  void EndText();
  // Before a text: a text object open, in this font (0 regular, 1 bold) and size.
  [[gnu::noinline]] void StartText(int font, double size);
  void EndPendingStroke();
  // The operator after its operands, on a line of its own; inlined where it is written, so that
  // there the count of the operands and the operator's letters are constants, and the operands
  // are written one after the other with no loop.
  template <size_t N>
  [[gnu::always_inline]] void Numbers(const double (&values)[N], std::string_view op) {
    char* at = out_.Room(N * (pdf_content_bytes::kNumberMax + 1) + op.size() + 1);
    [&]<size_t... I>(std::index_sequence<I...>) __attribute__((always_inline)) {
      ((at = numbers_.Write(at, values[I]), *at++ = ' '), ...);
    }(std::make_index_sequence<N>{});
    for (const char c : op) *at++ = c;
    *at++ = '\n';
    out_.End(at);
  }
  void Operator(std::string_view op) { out_.Append(op); }
  // The page's name of font 0 (regular) or 1 (bold).
  std::string_view FontName(int font);
  // Before the page first names a font: it takes the shared resources in which that font is F1.
  void UseResources(int font);

  HPDF_Page page_;
  HPDF_Font fonts_[2];
  PdfNumberTexts& numbers_;
  std::string_view fontNames_[2];
  PdfSharedPageEntries& shared_;
  bool hasResources_ = false;
  PdfContentBytes out_;
  bool done_ = false;
  PdfPageStream stream_;

  // What the content has set so far.
  bool fillKnown_ = false;
  PdfColour fill_;
  bool strokeKnown_ = false;
  PdfColour stroke_;
  double lineWidth_ = 1;  // the PDF default
  bool roundJoin_ = false;
  double wordSpace_ = 0;
  double leading_ = 0;    // the distance between lines of text
  int face_ = -1;         // the font in force, -1 for none
  double fontSize_ = 0;

  bool inText_ = false;
  PdfPoint lineStart_;     // where the last text of the open text object began
  bool pathOpen_ = false;  // a path is being built
  bool linesOnly_ = true;  // ... of moves and lines only
  bool strokePending_ = false;  // a path of lines stroked, its "S" not yet written
  PdfPoint current_;       // the path's current point
};
