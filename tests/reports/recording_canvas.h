// A page that records what is drawn on it instead of making a PDF: every painted path with the
// colour and line width it was painted in, and every text with its font, size, place and colour.
#pragma once

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "reports/pdf_canvas.h"

namespace pdf_testing {

struct RecordedRect {
  double x, y, width, height;
};

struct RecordedSegment {
  PdfPoint from, to;
};

struct RecordedArc {
  double cx, cy, radius, from, to;
};

// One path as it was painted.
struct Painted {
  bool filled = false;  // filled in `colour`; otherwise stroked in `colour` at `lineWidth`
  PdfColour colour;
  double lineWidth = 0;
  std::vector<RecordedRect> rects;
  std::vector<RecordedSegment> segments;
  std::vector<RecordedArc> arcs;
  std::vector<double> circles;  // radii
};

struct RecordedText {
  PdfFace face;
  double size;
  double x, y;
  std::string text;
  PdfColour colour;
  double wordSpace;
  bool inRect;  // set in a rectangle
};

inline bool Same(PdfColour a, PdfColour b) {
  return std::fabs(a.r - b.r) < 1e-9 && std::fabs(a.g - b.g) < 1e-9 && std::fabs(a.b - b.b) < 1e-9;
}

class RecordingCanvas final : public PdfCanvas {
 public:
  std::vector<Painted> painted;
  std::vector<RecordedText> texts;
  PdfColour fill{0, 0, 0};
  PdfColour stroke{0, 0, 0};
  double lineWidth = 1;
  bool roundJoin = false;
  double wordSpace = 0;
  // Where a text set in a rectangle says it ended.
  PdfPoint textRectEnd{300, 400};

  void SetFill(PdfColour c) override { fill = c; }
  void SetStroke(PdfColour c) override { stroke = c; }
  void SetLineWidth(double w) override { lineWidth = w; }
  void SetRoundLineJoin() override { roundJoin = true; }
  void SetWordSpace(double s) override { wordSpace = s; }
  void Rectangle(double x, double y, double w, double h) override { path_.rects.push_back({x, y, w, h}); }
  void MoveTo(double x, double y) override { at_ = {x, y}; }
  void LineTo(double x, double y) override {
    path_.segments.push_back({at_, {x, y}});
    at_ = {x, y};
  }
  void Arc(double cx, double cy, double r, double from, double to) override {
    path_.arcs.push_back({cx, cy, r, from, to});
  }
  void Circle(double, double, double r) override { path_.circles.push_back(r); }
  void Fill() override { Paint(true); }
  void Stroke() override { Paint(false); }
  void Text(PdfFace face, double size, double x, double y, std::string_view text) override {
    texts.push_back({face, size, x, y, std::string(text), fill, wordSpace, false});
  }
  // A text ends half its size per character to the right: enough for what follows it.
  double TextEnd(PdfFace, double size, double x, std::string_view text) override {
    return x + 0.5 * size * static_cast<double>(text.size());
  }
  PdfPoint TextRect(PdfFace face, double size, double left, double top, double, double, std::string_view text,
                    PdfAlign) override {
    texts.push_back({face, size, left, top, std::string(text), fill, wordSpace, true});
    return textRectEnd;
  }

  // ---- Queries ----
  // The rectangles filled in a colour, in drawing order.
  std::vector<RecordedRect> FilledRects(PdfColour colour) const {
    std::vector<RecordedRect> out;
    for (const Painted& p : painted)
      if (p.filled && Same(p.colour, colour)) out.insert(out.end(), p.rects.begin(), p.rects.end());
    return out;
  }
  // The texts drawn at a size, in drawing order.
  std::vector<std::string> TextsOfSize(double size) const {
    std::vector<std::string> out;
    for (const RecordedText& t : texts)
      if (std::fabs(t.size - size) < 1e-9) out.push_back(t.text);
    return out;
  }
  const RecordedText* FindText(std::string_view text) const {
    for (const RecordedText& t : texts)
      if (t.text == text) return &t;
    return nullptr;
  }
  bool Empty() const { return painted.empty() && texts.empty() && path_.rects.empty() && path_.segments.empty(); }

 private:
  void Paint(bool filled) {
    path_.filled = filled;
    path_.colour = filled ? fill : stroke;
    path_.lineWidth = lineWidth;
    painted.push_back(path_);
    path_ = Painted{};
  }

  Painted path_;
  PdfPoint at_;
};

}  // namespace pdf_testing
