// The six charts of the PDF results report, each a free function that draws on the page it is
// given from the number series of a DATA record. A chart is placed by an anchor in virtual page
// units (the lower left corner of its frame, or of the square that holds the pie) and scaled by
// sx horizontally and sy vertically (the pie by r alone); every position inside it is an offset
// in points from the anchor's page point. A chart whose series do not hold exactly the number
// of values it expects draws nothing and leaves the record as it was.
//
// The bar charts share one order of work (frame, plot area, grid, the clearing of negative and
// non-finite values in the record itself, names and unit, then bars and tick values when the
// largest value to show is at least 0.01) and one value axis (ValueAxis).
#pragma once

#include <string>
#include <string_view>

#include "reports/pdf_canvas.h"
#include "reports/pdf_data.h"

// The value axis of a bar chart for its largest value M (at least 0.01) and its number of
// divisions n: with k = floor(log10 M) and a step of n x 10^(k-1), the axis ends at the smallest
// whole multiple of the step that is not below M, so that each division is a whole multiple of
// 10^(k-1). `scale` turns a value into a bar length over an axis `length` points long.
struct ChartAxis {
  double max = 0;
  double scale = 0;
};
ChartAxis ValueAxis(double largest, int divisions, double length);

// The tick value j x max / n in the default number format (six significant digits, no trailing
// zeros).
std::string TickText(double max, int j, int divisions);

// End-use colours, in every chart that shows end uses.
namespace chart_colours {
inline constexpr PdfColour kHeating{0.859, 0.082, 0.235};
inline constexpr PdfColour kCooling{0, 0.169, 0.941};
inline constexpr PdfColour kAuxiliary{0.18, 0.541, 0.341};
inline constexpr PdfColour kHotWater{0.992, 0.545, 0};
inline constexpr PdfColour kLighting{0.494, 0.996, 0.043};
inline constexpr PdfColour kEquipment{0.98, 0.851, 0.663};
inline constexpr PdfColour kTotal{0.412, 0.412, 0.412};
}  // namespace chart_colours

// Annual energy per m2 by end use as horizontal bars, with their total (equipment left out):
// series1 holds heating, cooling, auxiliary, hot water, lighting and equipment.
void pHPDF_draw_annual_chart(PdfCanvas& page, double x, double y, double sx, double sy, DATA& data);
// The end-use shares of series1 (the same six values) as a pie with percentage labels; the
// record is not changed.
void pHPDF_draw_annual_pie(PdfCanvas& page, double x, double y, double r, DATA& data, bool exclude_equipment);
// Twelve stacked monthly bars of series1 to series6 (the end uses in the order above); when
// bars are drawn the series hold their heights in points afterwards.
void pHPDF_draw_monthly_chart(PdfCanvas& page, double x, double y, double sx, double sy, DATA& data);
// Two bars: series1[0] the CO2 per m2 of grid-supplied electricity, series1[1] that of every
// other fuel.
void pHPDF_draw_CO2_chart(PdfCanvas& page, double x, double y, double sx, double sy, DATA& data);
// Annual demand per m2: series1[0] the comparison building's, series1[1] the actual building's;
// "Heat" draws in the heating colours, any other kind in the cooling colours.
void pHPDF_draw_demand_annual(PdfCanvas& page, double x, double y, double sx, double sy, DATA& data,
                              std::string kind);
// Monthly demand per m2: series1 the actual building's as bars, series2 the comparison
// building's as a line; both hold heights in points afterwards when drawn.
void pHPDF_draw_demand_monthly(PdfCanvas& page, double x, double y, double sx, double sy, DATA& data,
                               std::string kind);
