#include "reports/pdf_page_content.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace pdf_page_writer {

bool SameColour(PdfColour a, PdfColour b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

constexpr double kDegree = 3.14159265358979323846 / 180;

// Room for a text's move: "TL" or "Td" with their numbers and what is between them.
constexpr size_t kTextMoveMax = 2 * pdf_content_bytes::kNumberMax + 8;

}  // namespace pdf_page_writer

void PdfPageContent::EndText() {
  if (!inText_) return;
  Operator("ET\n");
  inText_ = false;
}

void PdfPageContent::EndPendingStroke() {
  if (!strokePending_) return;
  Operator("S\n");
  strokePending_ = false;
}

void PdfPageContent::ToPath(bool continuesLines) {
  EndText();
  if (!continuesLines) EndPendingStroke();
}

void PdfPageContent::SetFill(PdfColour c) {
  if (fillKnown_ && pdf_page_writer::SameColour(c, fill_)) return;
  EndPendingStroke();
  Numbers({c.r, c.g, c.b}, "rg");
  fill_ = c;
  fillKnown_ = true;
}

void PdfPageContent::SetStroke(PdfColour c) {
  if (strokeKnown_ && pdf_page_writer::SameColour(c, stroke_)) return;
  EndPendingStroke();
  Numbers({c.r, c.g, c.b}, "RG");
  stroke_ = c;
  strokeKnown_ = true;
}

void PdfPageContent::SetLineWidth(double width) {
  if (width == lineWidth_) return;
  EndPendingStroke();
  Numbers({width}, "w");
  lineWidth_ = width;
}

void PdfPageContent::SetRoundLineJoin() {
  if (roundJoin_) return;
  EndPendingStroke();
  Operator("1 j\n");
  roundJoin_ = true;
}

void PdfPageContent::SetWordSpace(double space) {
  if (space == wordSpace_) return;
  EndPendingStroke();
  Numbers({space}, "Tw");
  wordSpace_ = space;
}

void PdfPageContent::Rectangle(double x, double y, double width, double height) {
  ToPath(false);
  Numbers({x, y, width, height}, "re");
  pathOpen_ = true;
  linesOnly_ = false;
  current_ = {x, y};
}

void PdfPageContent::MoveTo(double x, double y) {
  // A move after lines whose stroke is pending starts another line of the same path.
  const bool continues = strokePending_;
  ToPath(continues);
  if (continues) {
    strokePending_ = false;
    pathOpen_ = true;
    linesOnly_ = true;
  } else if (!pathOpen_) {
    pathOpen_ = true;
    linesOnly_ = true;
  }
  Numbers({x, y}, "m");
  current_ = {x, y};
}

void PdfPageContent::LineTo(double x, double y) {
  ToPath(false);
  Numbers({x, y}, "l");
  pathOpen_ = true;
  current_ = {x, y};
}

void PdfPageContent::Arc(double cx, double cy, double radius, double from, double to) {
  using pdf_page_writer::kDegree;
  ToPath(false);
  // The point at a bearing, clockwise from straight up.
  const auto at = [&](double bearing) {
    return PdfPoint{cx + radius * std::sin(bearing * kDegree), cy + radius * std::cos(bearing * kDegree)};
  };
  const PdfPoint start = at(from);
  Numbers({start.x, start.y}, pathOpen_ ? "l" : "m");
  // Cubic segments of at most 90 degrees; the control points lie along the tangents at
  // 4/3 tan(a/4) of the radius.
  const int segments = std::max(1, static_cast<int>(std::ceil((to - from) / 90 - 1e-9)));
  const double step = (to - from) / segments;
  const double k = 4.0 / 3.0 * std::tan(step * kDegree / 4) * radius;
  for (int s = 0; s < segments; ++s) {
    const double a = (from + s * step) * kDegree;
    const double b = (from + (s + 1) * step) * kDegree;
    const PdfPoint p0 = at(from + s * step);
    const PdfPoint p3 = at(from + (s + 1) * step);
    // Moving clockwise the bearing grows: the tangent at bearing t is (cos t, -sin t).
    Numbers({p0.x + k * std::cos(a), p0.y - k * std::sin(a), p3.x - k * std::cos(b), p3.y + k * std::sin(b), p3.x,
             p3.y},
            "c");
  }
  pathOpen_ = true;
  linesOnly_ = false;
  current_ = at(to);
}

void PdfPageContent::Circle(double cx, double cy, double radius) {
  ToPath(false);
  pathOpen_ = false;  // a circle starts with a move to its top, not a line
  Arc(cx, cy, radius, 0, 360);
}

void PdfPageContent::Fill() {
  EndText();
  EndPendingStroke();
  Operator("f\n");
  pathOpen_ = false;
  linesOnly_ = true;
}

void PdfPageContent::Stroke() {
  EndText();
  if (pathOpen_ && linesOnly_) {
    // Written with the next operation, unless that continues the lines.
    strokePending_ = true;
  } else {
    EndPendingStroke();
    Operator("S\n");
  }
  pathOpen_ = false;
  linesOnly_ = true;
}

void PdfPageContent::UseResources(int font) {
  if (hasResources_) return;
  shared_.GiveResources(page_, fonts_[font]);
  hasResources_ = true;
}

std::string_view PdfPageContent::FontName(int font) {
  UseResources(font);
  if (fontNames_[font].empty()) {
    const char* name = HPDF_Page_GetLocalFontName(page_, fonts_[font]);
    fontNames_[font] = name != nullptr ? name : "F0";
  }
  return fontNames_[font];
}

void PdfPageContent::StartText(int font, double size) {
  if (!inText_) {
    Operator("BT\n");
    inText_ = true;
    lineStart_ = {0, 0};
  }
  if (font == face_ && size == fontSize_) return;
  const std::string_view fontName = FontName(font);
  char* at = out_.Room(fontName.size() + pdf_content_bytes::kNumberMax + 8);
  *at++ = '/';
  std::memcpy(at, fontName.data(), fontName.size());
  at += fontName.size();
  *at++ = ' ';
  at = numbers_.Write(at, size);
  std::memcpy(at, " Tf\n", 4);
  out_.End(at + 4);
  face_ = font;
  fontSize_ = size;
}

void PdfPageContent::Text(PdfFace face, double size, double x, double y, std::string_view text) {
  EndPendingStroke();
  const int font = face == PdfFace::kBold ? 1 : 0;
  // Most texts of a page continue a text object in the font and size in force.
  if (!inText_ || font != face_ || size != fontSize_) [[unlikely]] StartText(font, size);
  // The text's move and the text, written in one piece.
  char* at = out_.Room(pdf_page_writer::kTextMoveMax + pdf_content_bytes::LiteralMax(text.size()) + 4);
  const auto put = [](char* to, std::string_view piece) {
    std::memcpy(to, piece.data(), piece.size());
    return to + piece.size();
  };
  // A text straight below the one before goes to the next line (the ' operator) at the leading
  // of the content, set once: most texts of a table stand in columns of rows.
  const double dx = x - lineStart_.x;
  const double dy = y - lineStart_.y;
  const bool nextLine = dx == 0 && dy < 0;
  if (nextLine) {
    if (-dy != leading_) {
      at = put(numbers_.Write(at, -dy), " TL\n");
      leading_ = -dy;
    }
  } else {
    at = numbers_.Write(at, dx);
    *at++ = ' ';
    at = put(numbers_.Write(at, dy), " Td\n");
  }
  lineStart_ = {x, y};
  at = pdf_content_bytes::WriteLiteral(at, text);
  at = nextLine ? put(at, " '\n") : put(at, " Tj\n");
  out_.End(at);
}

double PdfPageContent::TextEnd(PdfFace face, double size, double x, std::string_view text) {
  const HPDF_TextWidth width = HPDF_Font_TextWidth(fonts_[face == PdfFace::kBold ? 1 : 0],
                                                   reinterpret_cast<const HPDF_BYTE*>(text.data()),
                                                   static_cast<HPDF_UINT>(text.size()));
  return x + static_cast<double>(width.width) * size / 1000 + wordSpace_ * static_cast<double>(width.numspace);
}

PdfPoint PdfPageContent::TextRect(PdfFace face, double size, double left, double top, double right, double bottom,
                                  std::string_view text, PdfAlign align) {
  // The library wraps and justifies the text, writing into the page's stream of its own, which is
  // empty: what it writes is then moved to the end of the content. The library sets the font, so
  // the content knows it too.
  EndOpen();
  // The library lays the lines out with its own leading and the word spacing it knows of: the
  // content takes its leading, and it is told the spacing in force.
  HPDF_Page_SetTextLeading(page_, HPDF_Page_GetTextLeading(page_));
  leading_ = HPDF_Page_GetTextLeading(page_);
  HPDF_Page_SetWordSpace(page_, static_cast<HPDF_REAL>(wordSpace_));
  const int font = face == PdfFace::kBold ? 1 : 0;
  UseResources(font);
  HPDF_Page_SetFontAndSize(page_, fonts_[font], static_cast<HPDF_REAL>(size));
  face_ = font;
  fontSize_ = size;
  HPDF_Page_BeginText(page_);
  const std::string terminated(text);
  HPDF_Page_TextRect(page_, static_cast<HPDF_REAL>(left), static_cast<HPDF_REAL>(top), static_cast<HPDF_REAL>(right),
                     static_cast<HPDF_REAL>(bottom), terminated.c_str(),
                     align == PdfAlign::kJustify ? HPDF_TALIGN_JUSTIFY : HPDF_TALIGN_LEFT, nullptr);
  const HPDF_Point end = HPDF_Page_GetCurrentTextPos(page_);
  HPDF_Page_EndText(page_);
  TakeLibraryContent(page_, out_);
  return {end.x, end.y};
}

void PdfPageContent::EndOpen() {
  EndText();
  EndPendingStroke();
}

void PdfPageContent::Done(PdfContentDeflater& deflater) {
  EndOpen();
  stream_.content.AddDeflated(deflater, out_.View());
  out_.Release();
  done_ = true;
}

void PdfPageContent::Close(PdfContentDeflater& deflater) {
  if (!done_) Done(deflater);
  EndOpen();
  UseResources(0);  // every page has resources, one that names no font too
  stream_.content.Close(out_.View());
  out_.Release();
  AttachToPage(page_, stream_);
}
