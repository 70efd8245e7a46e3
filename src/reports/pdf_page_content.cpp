#include "reports/pdf_page_content.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>

namespace pdf_page_writer {

bool SameColour(PdfColour a, PdfColour b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

// A number of the content to three decimals, without trailing zeros: 25, 0.6, -18, 110.568.
void AppendNumber(std::string& out, double x) {
  if (!std::isfinite(x) || std::fabs(x) > 1e12) x = 0;
  const double scaled = x * 1000;
  auto thousandths = static_cast<long long>(scaled < 0 ? scaled - 0.5 : scaled + 0.5);
  // Written from the end of a buffer of its own and appended at once: a page holds thousands.
  char text[32];
  char* end = text + sizeof text;
  char* at = end;
  const bool negative = thousandths < 0;
  if (negative) thousandths = -thousandths;
  long long whole = thousandths / 1000;
  int fraction = static_cast<int>(thousandths % 1000);
  if (fraction != 0) {
    // The thousandths without their trailing zeros.
    int places = 3;
    while (fraction % 10 == 0) {
      fraction /= 10;
      --places;
    }
    for (; places > 0; --places) {
      *--at = static_cast<char>('0' + fraction % 10);
      fraction /= 10;
    }
    *--at = '.';
  }
  do {
    *--at = static_cast<char>('0' + whole % 10);
    whole /= 10;
  } while (whole > 0);
  if (negative) *--at = '-';
  out.append(at, static_cast<size_t>(end - at));
}

// A literal string of the content: brackets and backslashes escaped, control bytes in octal.
void AppendLiteral(std::string& out, std::string_view text) {
  out.push_back('(');
  size_t plain = 0;  // the start of the bytes not yet appended, which need no escape
  for (size_t k = 0; k < text.size(); ++k) {
    const auto c = static_cast<unsigned char>(text[k]);
    if (c != '(' && c != ')' && c != '\\' && c >= 0x20) continue;
    out.append(text.data() + plain, k - plain);
    plain = k + 1;
    out.push_back('\\');
    if (c >= 0x20) {
      out.push_back(static_cast<char>(c));
    } else {
      const char octal[3] = {static_cast<char>('0' + (c >> 6)), static_cast<char>('0' + ((c >> 3) & 7)),
                             static_cast<char>('0' + (c & 7))};
      out.append(octal, 3);
    }
  }
  out.append(text.data() + plain, text.size() - plain);
  out.push_back(')');
}

constexpr double kDegree = 3.14159265358979323846 / 180;

}  // namespace pdf_page_writer

using pdf_page_writer::AppendNumber;

void PdfPageContent::Number(double x) {
  AppendNumber(out_, x);
  out_.push_back(' ');
}

void PdfPageContent::Numbers(std::initializer_list<double> values, std::string_view op) {
  for (double v : values) Number(v);
  out_.append(op);
  out_.push_back('\n');
}

void PdfPageContent::EndText() {
  if (!inText_) return;
  out_.append("ET\n");
  inText_ = false;
}

void PdfPageContent::EndPendingStroke() {
  if (!strokePending_) return;
  out_.append("S\n");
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
  out_.append("1 j\n");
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
  out_.append("f\n");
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
    out_.append("S\n");
  }
  pathOpen_ = false;
  linesOnly_ = true;
}

void PdfPageContent::UseResources(int font) {
  if (hasResources_) return;
  shared_.GiveResources(page_, fonts_[font]);
  hasResources_ = true;
}

const char* PdfPageContent::FontName(PdfFace face) {
  const int i = face == PdfFace::kBold ? 1 : 0;
  UseResources(i);
  if (fontNames_[i] == nullptr) fontNames_[i] = HPDF_Page_GetLocalFontName(page_, fonts_[i]);
  return fontNames_[i] != nullptr ? fontNames_[i] : "F0";
}

double PdfPageContent::Text(PdfFace face, double size, double x, double y, std::string_view text) {
  EndPendingStroke();
  if (!inText_) {
    out_.append("BT\n");
    inText_ = true;
    lineStart_ = {0, 0};
  }
  const int i = face == PdfFace::kBold ? 1 : 0;
  if (i != face_ || size != fontSize_) {
    out_.push_back('/');
    out_.append(FontName(face));
    out_.push_back(' ');
    Numbers({size}, "Tf");
    face_ = i;
    fontSize_ = size;
  }
  // A text straight below the one before goes to the next line (the ' operator) at the leading
  // of the content, set once: most texts of a table stand in columns of rows.
  const double dx = x - lineStart_.x;
  const double dy = y - lineStart_.y;
  const bool nextLine = dx == 0 && dy < 0;
  if (nextLine) {
    if (-dy != leading_) {
      Numbers({-dy}, "TL");
      leading_ = -dy;
    }
  } else {
    Numbers({dx, dy}, "Td");
  }
  lineStart_ = {x, y};
  pdf_page_writer::AppendLiteral(out_, text);
  out_.append(nextLine ? " '\n" : " Tj\n");
  const HPDF_TextWidth width =
      HPDF_Font_TextWidth(fonts_[i], reinterpret_cast<const HPDF_BYTE*>(text.data()), static_cast<HPDF_UINT>(text.size()));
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
  stream_.content.AddDeflated(deflater, out_);
  std::string().swap(out_);
  done_ = true;
}

void PdfPageContent::Close(PdfContentDeflater& deflater) {
  if (!done_) Done(deflater);
  EndOpen();
  UseResources(0);  // every page has resources, one that names no font too
  stream_.content.Close(out_);
  std::string().swap(out_);
  AttachToPage(page_, stream_);
}
