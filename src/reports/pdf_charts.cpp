#include "reports/pdf_charts.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/auxiliar.h"

namespace pdf_chart_parts {

using namespace chart_colours;

// Below this largest value a chart shows no bars and no tick values.
constexpr double kSmallestShown = 0.01;

constexpr PdfColour kPlotGrey{0.9, 0.9, 0.9};
constexpr PdfColour kBarOutline{0.2, 0.2, 0.2};
constexpr PdfColour kPieOutline{0.3, 0.3, 0.3};
constexpr PdfColour kRed{1, 0, 0};
constexpr double kFrameLine = 0.4;
constexpr double kBarLine = 0.3;

constexpr const char* kMonthNames[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// A chart's place on the page: the anchor's page point and the scale factors.
struct ChartPlace {
  PdfCanvas& page;
  double ax;
  double ay;
  double sx;
  double sy;

  ChartPlace(PdfCanvas& p, double x, double y, double scaleX, double scaleY)
      : page(p), ax(vX(x)), ay(vY(y)), sx(scaleX), sy(scaleY) {}

  void Line(double x1, double y1, double x2, double y2) const {
    page.MoveTo(ax + x1, ay + y1);
    page.LineTo(ax + x2, ay + y2);
    page.Stroke();
  }
  void Rect(double x, double y, double width, double height) const { page.Rectangle(ax + x, ay + y, width, height); }
  // A rectangle filled in its colour and then outlined with the current stroke.
  void Bar(PdfColour colour, double x, double y, double width, double height) const {
    page.SetFill(colour);
    Rect(x, y, width, height);
    page.Fill();
    Rect(x, y, width, height);
    page.Stroke();
  }
  // Names, units and month names: black, regular, at 7 points times sx.
  void Name(double x, double y, std::string_view text) const {
    page.Text(PdfFace::kRegular, 7 * sx, ax + x, ay + y, text);
  }
  void Tick(double x, double y, const std::string& text) const {
    page.Text(PdfFace::kRegular, 6 * sx, ax + x, ay + y, text);
  }
};

// A value that a chart clears: below zero, or no finite number at all (a figure per m2 of a
// building without floor area).
double Cleared(double v) { return std::isfinite(v) && v > 0 ? v : 0; }
void Clear(double& v) { v = Cleared(v); }

// The white frame and the grey plot area, both outlined in black; the stroke stays black at 0.4
// for the grid.
void FrameAndPlot(const ChartPlace& c, double width, double height, double plotX, double plotY, double plotWidth,
                  double plotHeight) {
  c.page.SetFill(kPdfWhite);
  c.Rect(0, 0, width, height);
  c.page.Fill();
  c.page.SetStroke(kPdfBlack);
  c.page.SetLineWidth(kFrameLine);
  c.Rect(0, 0, width, height);
  c.page.Stroke();
  c.page.SetFill(kPlotGrey);
  c.Rect(plotX, plotY, plotWidth, plotHeight);
  c.page.Fill();
  c.Rect(plotX, plotY, plotWidth, plotHeight);
  c.page.Stroke();
}

void BarPen(const ChartPlace& c) {
  c.page.SetStroke(kBarOutline);
  c.page.SetLineWidth(kBarLine);
}

// ---- The two-bar layout: the CO2 chart and the annual demand chart ----
struct TwoBars {
  std::string_view upperName;  // element 0
  std::string_view lowerName;  // element 1
  std::string_view unit;
  PdfColour upperColour;
  PdfColour lowerColour;
};

void DrawTwoBars(PdfCanvas& page, double x, double y, double sx, double sy, DATA& data, const TwoBars& chart) {
  std::vector<double>& v = data.series1;
  if (v.size() != 2) return;
  const ChartPlace c(page, x, y, sx, sy);
  FrameAndPlot(c, 220 * sx, 100 * sy, 45 * sx, 10 * sy, 160 * sx, 85 * sy);
  for (int j = 1; j <= 3; ++j) c.Line(45 * sx + j * 40 * sx, 10 * sy - 0.5, 45 * sx + j * 40 * sx, 95 * sy);
  c.Line(45 * sx - 1, 52.5 * sy, 45 * sx, 52.5 * sy);
  Clear(v[0]);
  Clear(v[1]);
  const double largest = std::max(v[0], v[1]);
  page.SetFill(kPdfBlack);
  c.Name(10 * sx, 70 * sy, chart.upperName);
  c.Name(10 * sx, 27.5 * sy, chart.lowerName);
  c.Name(5 * sx, 6.5 * sy, chart.unit);
  if (largest < kSmallestShown) return;
  const ChartAxis axis = ValueAxis(largest, 4, 160 * sx);
  BarPen(c);
  c.Bar(chart.upperColour, 45.5 * sx, 62.5 * sy, v[0] * axis.scale, 25 * sy);
  c.Bar(chart.lowerColour, 45.5 * sx, 20 * sy, v[1] * axis.scale, 25 * sy);
  page.SetFill(kPdfBlack);
  c.Tick(202 * sx, 2.5 * sy, TickText(axis.max, 4, 4));
  for (int j = 3; j >= 1; --j) c.Tick(45 * sx + j * 40 * sx, 2.5 * sy, TickText(axis.max, j, 4));
  c.Tick(45 * sx, 2.5 * sy, "0");
}

// ---- The monthly layout: the monthly end-use chart and the monthly demand chart ----
// Frame, plot area, month ticks and value grid.
void MonthlyFrame(const ChartPlace& c) {
  const double sx = c.sx;
  const double sy = c.sy;
  FrameAndPlot(c, 300 * sx, 200 * sy, 60 * sx, 20 * sy, 230 * sx, 165 * sy);
  for (int i = 1; i <= 11; ++i) {
    const double at = 60 * sx + i * 230 * sx / 12;
    c.Line(at, 20 * sy - 1.5, at, 20 * sy);
  }
  for (int j = 1; j <= 4; ++j) c.Line(60 * sx - 1.5, 20 * sy + j * 33 * sy, 290 * sx, 20 * sy + j * 33 * sy);
}

void MonthNames(const ChartPlace& c) {
  c.page.SetFill(kPdfBlack);
  for (int i = 0; i < 12; ++i) c.Name(65 * c.sx + i * 230 * c.sx / 12, 10 * c.sy, kMonthNames[i]);
}

// The tick values left of the plot area, each 5 points times sy below its grid line; the last
// two stand further right.
void MonthlyTicks(const ChartPlace& c, double max) {
  const double sx = c.sx;
  const double sy = c.sy;
  c.page.SetFill(kPdfBlack);
  c.Tick(47.5 * sx, 180 * sy, TickText(max, 5, 5));
  c.Tick(47.5 * sx, 147 * sy, TickText(max, 4, 5));
  c.Tick(47.5 * sx, 114 * sy, TickText(max, 3, 5));
  c.Tick(47.5 * sx, 81 * sy, TickText(max, 2, 5));
  c.Tick(50 * sx, 48 * sy, TickText(max, 1, 5));
  c.Tick(52.5 * sx, 15 * sy, "0");
}

double MonthX(const ChartPlace& c, int month) { return 65 * c.sx + month * 230 * c.sx / 12; }

// The point at a bearing (degrees clockwise from straight up) on a circle.
PdfPoint AtBearing(double cx, double cy, double radius, double bearing) {
  constexpr double kDegree = 3.14159265358979323846 / 180;
  return {cx + radius * std::sin(bearing * kDegree), cy + radius * std::cos(bearing * kDegree)};
}

}  // namespace pdf_chart_parts

ChartAxis ValueAxis(double largest, int divisions, double length) {
  using namespace pdf_chart_parts;
  const double k = std::floor(std::log10(largest));
  const double step = divisions * std::pow(10.0, k - 1);
  // A quotient that is whole but for the rounding of its operands (0.36 / 0.04) counts as whole.
  constexpr double kWholeTolerance = 1e-9;
  const double max = std::ceil(largest / step - kWholeTolerance) * step;
  return {max, length / max};
}

std::string TickText(double max, int j, int divisions) { return num2string(j * max / divisions, -1); }

void pHPDF_draw_annual_chart(PdfCanvas& page, double x, double y, double sx, double sy, DATA& data) {
  using namespace pdf_chart_parts;
  std::vector<double>& v = data.series1;
  if (v.size() != 6) return;
  const ChartPlace c(page, x, y, sx, sy);
  FrameAndPlot(c, 300 * sx, 200 * sy, 45 * sx, 10 * sy, 245 * sx, 180 * sy);
  const double row = 180 * sy / 7;
  for (int j = 1; j <= 7; ++j) c.Line(45 * sx + j * 245 * sx / 8, 10 * sy - 1.5, 45 * sx + j * 245 * sx / 8, 190 * sy);
  for (int k = 1; k <= 6; ++k) c.Line(45 * sx - 1.5, 10 * sy + k * row, 45 * sx, 10 * sy + k * row);

  // Equipment is shown but is no part of the total, and only the end uses of the total are
  // cleared of negatives.
  for (int i = 0; i < 5; ++i) Clear(v[static_cast<size_t>(i)]);
  if (!std::isfinite(v[5])) v[5] = 0;
  const double total = v[0] + v[1] + v[2] + v[3] + v[4];

  struct Row {
    const char* name;
    double value;
    PdfColour colour;
  };
  const Row rows[7] = {{"Total", total, kTotal},        {"Equipment*", v[5], kEquipment},
                       {"Lighting", v[4], kLighting},   {"Hot Water", v[3], kHotWater},
                       {"Auxiliary", v[2], kAuxiliary}, {"Cooling", v[1], kCooling},
                       {"Heating", v[0], kHeating}};
  page.SetFill(kPdfBlack);
  for (int k = 6; k >= 0; --k) c.Name(5 * sx, 10 * sy + k * row + 12.5 * sy, rows[k].name);
  c.Name(10 * sx, 2.5 * sy, "kWh/m2");
  if (total < kSmallestShown) return;

  const ChartAxis axis = ValueAxis(total, 8, 245 * sx);
  BarPen(c);
  for (int k = 6; k >= 0; --k) c.Bar(rows[k].colour, 45.5 * sx, 10 * sy + k * row + 5 * sy, rows[k].value * axis.scale, 18 * sy);
  page.SetFill(kPdfBlack);
  c.Tick(284 * sx, 2.5 * sy, TickText(axis.max, 8, 8));
  for (int j = 7; j >= 1; --j) c.Tick(45 * sx + j * 245 * sx / 8, 2.5 * sy, TickText(axis.max, j, 8));
  c.Tick(45 * sx, 2.5 * sy, "0");
}

void pHPDF_draw_annual_pie(PdfCanvas& page, double x, double y, double r, DATA& data, bool exclude_equipment) {
  using namespace pdf_chart_parts;
  if (data.series1.size() != 6) return;
  const ChartPlace c(page, x, y, r, r);
  const double cx = c.ax + 100 * r;
  const double cy = c.ay + 100 * r;
  const double radius = 100 * r;

  double q[6];
  double given = 0;
  for (int i = 0; i < 6; ++i) {
    q[i] = data.series1[static_cast<size_t>(i)];
    given += std::isfinite(q[i]) ? q[i] : 0;
  }
  if (exclude_equipment) q[5] = 0;
  double shown = 0;
  for (double& v : q) {
    Clear(v);
    shown += v;
  }
  // Nothing to share out: a grey disc. (Shown is zero only when the equipment that was left out
  // held everything.)
  if (given < kSmallestShown || shown <= 0) {
    page.SetFill(kPlotGrey);
    page.Circle(cx, cy, radius);
    page.Fill();
    return;
  }

  // Every slice is at least a thousandth of the whole, so every arc has a positive angle.
  const double floor = 0.001 * shown;
  double total = 0;
  for (double& v : q) {
    v = std::max(v, floor);
    total += v;
  }
  double bounds[7] = {0};
  for (int i = 0; i < 6; ++i) bounds[i + 1] = bounds[i] + q[i];
  const PdfColour colours[6] = {kHeating, kCooling, kAuxiliary, kHotWater, kLighting, kEquipment};
  const auto slice = [&](int i) {
    const double from = 360 * bounds[i] / total;
    const double to = 360 * bounds[i + 1] / total;
    const PdfPoint start = AtBearing(cx, cy, radius, from);
    page.MoveTo(cx, cy);
    page.LineTo(start.x, start.y);
    page.Arc(cx, cy, radius, from, to);
    page.LineTo(cx, cy);
  };
  for (int i = 0; i < 6; ++i) {
    page.SetFill(colours[i]);
    slice(i);
    page.Fill();
  }
  page.SetStroke(kPieOutline);
  for (int i = 0; i < 6; ++i) {
    slice(i);
    page.Stroke();
  }

  // Labels around the pie on a circle a little larger and off-centre, for the slices whose
  // rounded percentage is above 1.
  static const char* const kPrefixes[6] = {"H ", "C ", "A ", "HW ", "L ", "E "};
  page.SetStroke(kRed);
  page.SetFill(kPdfBlack);
  const int labelled = exclude_equipment ? 5 : 6;
  for (int i = 0; i < labelled; ++i) {
    const double percent = std::round(100 * q[i] / total);
    if (percent <= 1) continue;
    const PdfPoint at = AtBearing(c.ax + 90 * r, c.ay + 95 * r, 120 * r, 360 * (bounds[i] + q[i] / 2) / total);
    page.Text(PdfFace::kRegular, 10 * r, at.x, at.y, kPrefixes[i] + num2string(percent, -1) + "%");
  }
}

void pHPDF_draw_monthly_chart(PdfCanvas& page, double x, double y, double sx, double sy, DATA& data) {
  using namespace pdf_chart_parts;
  std::vector<double>* series[6] = {&data.series1, &data.series2, &data.series3,
                                    &data.series4, &data.series5, &data.series6};
  for (const std::vector<double>* s : series)
    if (s->size() != 12) return;
  const ChartPlace c(page, x, y, sx, sy);
  MonthlyFrame(c);

  double largest = 0;
  for (size_t m = 0; m < 12; ++m) {
    double sum = 0;
    for (std::vector<double>* s : series) {
      Clear((*s)[m]);
      sum += (*s)[m];
    }
    largest = std::max(largest, sum);
  }

  static const char* const kNames[6] = {"Heating", "Cooling", "Auxiliary", "Hot Water", "Lighting", "Equipment*"};
  const PdfColour colours[6] = {kHeating, kCooling, kAuxiliary, kHotWater, kLighting, kEquipment};
  const double row = 165 * sy / 7;
  page.SetFill(kPdfBlack);
  for (int k = 5; k >= 0; --k) c.Name(5 * sx, 20 * sy + k * row + 12.5 * sy, kNames[k]);
  c.Name(12.5 * sx, 180 * sy, "kWh/m2");
  for (int k = 0; k < 6; ++k) {
    page.SetFill(colours[k]);
    c.Rect(5 * sx, 20 * sy + k * row + 5 * sy, 5 * sx, 5 * sy);
    page.Fill();
  }
  MonthNames(c);
  if (largest < kSmallestShown) return;

  const ChartAxis axis = ValueAxis(largest, 5, 165 * sy);
  for (std::vector<double>* s : series)
    for (double& v : *s) v *= axis.scale;
  BarPen(c);
  for (int i = 0; i < 12; ++i) {
    const auto m = static_cast<size_t>(i);
    // The first segment stands half a point times sy above the plot area's bottom, the others
    // one point above it on the segments below them.
    double base = 20 * sy + 1;
    for (int k = 0; k < 6; ++k) {
      const double height = (*series[k])[m];
      c.Bar(colours[k], MonthX(c, i), k == 0 ? 20 * sy + 0.5 * sy : base, 10 * sx, height);
      base += height;
    }
  }
  MonthlyTicks(c, axis.max);
}

void pHPDF_draw_CO2_chart(PdfCanvas& page, double x, double y, double sx, double sy, DATA& data) {
  using namespace pdf_chart_parts;
  DrawTwoBars(page, x, y, sx, sy, data, {"Elec", "Fuel", "kgCO2/m2", {0, 0.169, 0.941}, {0.992, 0.545, 0}});
}

namespace pdf_chart_parts {

struct DemandColours {
  PdfColour comparison;  // light
  PdfColour actual;      // dark
};

DemandColours ColoursOf(const std::string& kind) {
  if (kind == "Heat") return {{1, 0.6, 0.4}, {0.859, 0.082, 0.235}};
  return {{0, 0.6, 1}, {0, 0.169, 0.941}};
}

}  // namespace pdf_chart_parts

void pHPDF_draw_demand_annual(PdfCanvas& page, double x, double y, double sx, double sy, DATA& data,
                              std::string kind) {
  using namespace pdf_chart_parts;
  const DemandColours colours = ColoursOf(kind);
  DrawTwoBars(page, x, y, sx, sy, data, {"Notional", "Actual", "kWh/m2", colours.comparison, colours.actual});
}

void pHPDF_draw_demand_monthly(PdfCanvas& page, double x, double y, double sx, double sy, DATA& data,
                               std::string kind) {
  using namespace pdf_chart_parts;
  std::vector<double>& actual = data.series1;
  std::vector<double>& comparison = data.series2;
  if (actual.size() != 12 || comparison.size() != 12) return;
  const DemandColours colours = ColoursOf(kind);
  const ChartPlace c(page, x, y, sx, sy);
  MonthlyFrame(c);

  double largest = 0;
  for (size_t m = 0; m < 12; ++m) {
    Clear(actual[m]);
    Clear(comparison[m]);
    largest = std::max({largest, actual[m], comparison[m]});
  }
  const double row = 165 * sy / 7;
  page.SetFill(kPdfBlack);
  c.Name(5 * sx, 20 * sy + row + 12.5 * sy, "Notional");
  c.Name(5 * sx, 32.5 * sy, "Actual");
  c.Name(12.5 * sx, 180 * sy, "kWh/m2");
  page.SetFill(colours.actual);
  c.Rect(5 * sx, 25 * sy, 5 * sx, 5 * sy);
  page.Fill();
  page.SetFill(colours.comparison);
  c.Rect(5 * sx, 25 * sy + row, 5 * sx, 5 * sy);
  page.Fill();
  MonthNames(c);
  if (largest < kSmallestShown) return;

  const ChartAxis axis = ValueAxis(largest, 5, 165 * sy);
  for (size_t m = 0; m < 12; ++m) {
    actual[m] *= axis.scale;
    comparison[m] *= axis.scale;
  }
  BarPen(c);
  for (int i = 0; i < 12; ++i) c.Bar(colours.actual, MonthX(c, i), 20.5 * sy, 10 * sx, actual[static_cast<size_t>(i)]);
  // The comparison building's line above the middle of each month's bar.
  page.SetLineWidth(3);
  page.SetRoundLineJoin();
  page.SetStroke(colours.comparison);
  for (int i = 0; i < 12; ++i) {
    const double px = c.ax + 70 * sx + i * 230 * sx / 12;
    const double py = c.ay + 20.5 * sy + comparison[static_cast<size_t>(i)];
    if (i == 0) {
      page.MoveTo(px, py);
    } else {
      page.LineTo(px, py);
    }
  }
  page.Stroke();
  BarPen(c);
  MonthlyTicks(c, axis.max);
}
