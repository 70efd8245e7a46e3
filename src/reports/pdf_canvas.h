// What the PDF reports draw with: the page operations of the PDF library in page points (origin
// at the bottom left corner, y upwards, one unit one point), behind an interface so that the
// charts and pages can be drawn on a recording page in tests. The document frame gives every
// page of a document as such a canvas (pdf_document.h).
//
// The results report's charts are anchored in a virtual page of 1190 by 1682 units with its
// origin at the top left corner and y downwards, mapped at half scale onto the A4 page: vX and vY
// give an anchor's page point.
#pragma once

#include <string_view>

struct PdfColour {
  double r = 0;
  double g = 0;
  double b = 0;
};

struct PdfPoint {
  double x = 0;
  double y = 0;
};

// The two standard fonts of every document, both in WinAnsiEncoding.
enum class PdfFace { kRegular, kBold };  // "Helvetica", "Helvetica-Bold"

enum class PdfAlign { kLeft, kJustify };

inline constexpr PdfColour kPdfBlack{0, 0, 0};
inline constexpr PdfColour kPdfWhite{1, 1, 1};

// Page point of a virtual x and y.
constexpr double vX(double x) { return 0.5 * x; }
constexpr double vY(double y) { return 0.5 * (1682 - y); }

class PdfCanvas {
 public:
  virtual ~PdfCanvas() = default;

  // Graphics state: the colours, width, join and word spacing stay set for what follows.
  virtual void SetFill(PdfColour colour) = 0;
  virtual void SetStroke(PdfColour colour) = 0;
  virtual void SetLineWidth(double width) = 0;
  virtual void SetRoundLineJoin() = 0;
  virtual void SetWordSpace(double space) = 0;

  // Path construction. A rectangle is given by its corner and its size as computed: a negative
  // width or height runs left or down from the corner. An arc runs clockwise on the circle of
  // centre (cx, cy) from bearing `from` to bearing `to`, in degrees from straight up; it joins
  // the path's current point to its start with a line.
  virtual void Rectangle(double x, double y, double width, double height) = 0;
  virtual void MoveTo(double x, double y) = 0;
  virtual void LineTo(double x, double y) = 0;
  virtual void Arc(double cx, double cy, double radius, double from, double to) = 0;
  virtual void Circle(double cx, double cy, double radius) = 0;
  // Painting ends the path.
  virtual void Fill() = 0;
  virtual void Stroke() = 0;

  // A text in a text object of its own: font and size, then the text with its baseline starting
  // at (x, y), in the current fill colour. Nothing is wrapped.
  virtual void Text(PdfFace face, double size, double x, double y, std::string_view text) = 0;
  // The x at which the text drawn from x ends at the word spacing in force, for a text that
  // follows it. (Measured only where asked: most texts stand in cells of their own.)
  virtual double TextEnd(PdfFace face, double size, double x, std::string_view text) = 0;
  // A text set in the rectangle, wrapped at blanks (and line feeds), in a text object of its own;
  // returns the text position where the text ended.
  virtual PdfPoint TextRect(PdfFace face, double size, double left, double top, double right, double bottom,
                            std::string_view text, PdfAlign align) = 0;
};

// A line from (x1, y1) to (x2, y2), stroked with the current width and colour.
inline void HPDF_draw_line(PdfCanvas& page, double x1, double y1, double x2, double y2) {
  page.MoveTo(x1, y1);
  page.LineTo(x2, y2);
  page.Stroke();
}

// The rectangle path with opposite corners (x1, y1) and (x2, y2); the caller fills or strokes it.
inline void HPDF_draw_rect(PdfCanvas& page, double x1, double y1, double x2, double y2) {
  page.Rectangle(x1, y1, x2 - x1, y2 - y1);
}
