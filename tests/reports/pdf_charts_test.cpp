// The charts of the results report on a recording page: the value axis for a table of largest
// values, what each chart draws from its number series (bars as long as their values on that
// axis, tick values, labels, colours), the clearing of negative values in the record itself, and
// series of the wrong length, which draw nothing. Every chart is anchored at the virtual point
// (0, 1682), the page's bottom left corner, so that its offsets are page points.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "recording_canvas.h"
#include "reports/pdf_charts.h"

namespace {

using pdf_testing::RecordedRect;
using pdf_testing::RecordingCanvas;
using pdf_testing::Same;
namespace colours = chart_colours;

constexpr double kBottom = 1682;  // the virtual y of the page's bottom edge

TEST(PdfPage, VirtualPageMapsAtHalfScaleFromTheTopLeft) {
  EXPECT_EQ(vX(1190), 595);
  EXPECT_EQ(vY(0), 841);
  EXPECT_EQ(vY(1682), 0);
  EXPECT_EQ(vY(841), 420.5);
}

TEST(PdfPage, RectangleFromTwoCornersKeepsItsSign) {
  RecordingCanvas page;
  HPDF_draw_rect(page, 25, 818, 1167, 796);
  page.Fill();
  ASSERT_EQ(page.painted.size(), 1u);
  const RecordedRect r = page.painted[0].rects.at(0);
  EXPECT_EQ(r.x, 25);
  EXPECT_EQ(r.y, 818);
  EXPECT_EQ(r.width, 1142);
  EXPECT_EQ(r.height, -22);
}

// k = floor(log10 M), step = n x 10^(k-1), the axis ends at the first multiple of the step not
// below M.
TEST(ChartAxis, EndsAtTheFirstWholeStepNotBelowTheLargestValue) {
  struct Case {
    double largest;
    int divisions;
    double max;
  };
  const Case cases[] = {
      {123, 8, 160},    // k 2, step 80: two steps
      {0.5, 4, 0.52},   // k -1, step 0.04: thirteen steps, divisions of 0.13
      {80, 8, 80},      // a whole multiple: the longest bar ends at the far edge
      {79.999, 8, 80},  // just below a step
      {80.001, 8, 88},  // just above it: one step more
      {0.01, 4, 0.012}, // the smallest value that is drawn: k -2, step 0.004, three steps
      {0.28, 4, 0.28},  // 0.28 / 0.04 is 7.000000000000001 in binary: still seven steps
      {0.36, 4, 0.36},
      {6, 5, 6},        // k 0, step 0.5
      {24, 8, 24},
      {35, 4, 36},      // k 1, step 4
      {120, 4, 120},
      {999.9, 5, 1000},  // k 2, step 50: twenty steps
      {1000, 5, 1000},   // k 3, step 500: two steps
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.largest);
    const ChartAxis axis = ValueAxis(c.largest, c.divisions, 245);
    EXPECT_NEAR(axis.max, c.max, 1e-12 * c.max);
    EXPECT_NEAR(axis.scale, 245 / c.max, 1e-9 * 245 / c.max);
  }
}

TEST(ChartAxis, TickValuesInTheDefaultNumberFormat) {
  const std::vector<std::string> eighty = {"80", "70", "60", "50", "40", "30", "20", "10"};
  for (int j = 8; j >= 1; --j) EXPECT_EQ(TickText(80, j, 8), eighty[static_cast<size_t>(8 - j)]);
  EXPECT_EQ(TickText(0.52, 4, 4), "0.52");
  EXPECT_EQ(TickText(0.52, 3, 4), "0.39");
  EXPECT_EQ(TickText(0.52, 2, 4), "0.26");
  EXPECT_EQ(TickText(0.52, 1, 4), "0.13");
  EXPECT_EQ(TickText(42, 5, 8), "26.25");
  EXPECT_EQ(TickText(1e6, 5, 5), "1e+06");
}

// ---- Annual end-use bars ----

std::vector<double> BarLengths(const RecordingCanvas& page, PdfColour colour) {
  std::vector<double> lengths;
  for (const RecordedRect& r : page.FilledRects(colour)) lengths.push_back(r.width);
  return lengths;
}

TEST(AnnualChart, BarsFollowTheTotalOfTheFiveEndUses) {
  // T = 10 + 5 + 2 + 3 + 4 = 24: k 1, step 8, axis 24, s = 245 / 24 points per kWh/m2.
  DATA data;
  data.series1 = {10, 5, 2, 3, 4, 20};
  RecordingCanvas page;
  pHPDF_draw_annual_chart(page, 0, kBottom, 1, 1, data);
  const double s = 245.0 / 24;
  const PdfColour rowColours[] = {colours::kHeating, colours::kCooling,   colours::kAuxiliary, colours::kHotWater,
                                  colours::kLighting, colours::kEquipment, colours::kTotal};
  const double values[] = {10, 5, 2, 3, 4, 20, 24};
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE(i);
    const std::vector<double> lengths = BarLengths(page, rowColours[i]);
    ASSERT_EQ(lengths.size(), 1u);
    EXPECT_NEAR(lengths[0], values[i] * s, 1e-9);
  }
  // Rows from the top: heating in row 6, its bar 5 points above the row's bottom.
  const RecordedRect heating = page.FilledRects(colours::kHeating).at(0);
  EXPECT_NEAR(heating.y, 10 + 6 * 180.0 / 7 + 5, 1e-9);
  EXPECT_EQ(heating.x, 45.5);
  EXPECT_EQ(heating.height, 18);
  // The equipment bar (20) is drawn, although the total leaves it out.
  EXPECT_EQ(page.TextsOfSize(6), (std::vector<std::string>{"24", "21", "18", "15", "12", "9", "6", "3", "0"}));
  EXPECT_EQ(page.TextsOfSize(7), (std::vector<std::string>{"Heating", "Cooling", "Auxiliary", "Hot Water", "Lighting",
                                                           "Equipment*", "Total", "kWh/m2"}));
}

TEST(AnnualChart, NothingToShowDrawsTheFrameAndNamesOnly) {
  struct Case {
    const char* what;
    std::vector<double> values;
  };
  const Case cases[] = {
      {"all zero", {0, 0, 0, 0, 0, 0}},
      {"only equipment, which is no part of the total", {0, 0, 0, 0, 0, 50}},
      {"a total just below 0.01", {0.002, 0.002, 0.002, 0.002, 0.0019, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DATA data;
    data.series1 = c.values;
    RecordingCanvas page;
    pHPDF_draw_annual_chart(page, 0, kBottom, 1, 1, data);
    EXPECT_TRUE(page.FilledRects(colours::kHeating).empty());
    EXPECT_TRUE(page.FilledRects(colours::kEquipment).empty());
    EXPECT_TRUE(page.TextsOfSize(6).empty());
    EXPECT_EQ(page.TextsOfSize(7).size(), 8u);
    EXPECT_EQ(page.FilledRects(PdfColour{0.9, 0.9, 0.9}).size(), 1u);  // the plot area
    EXPECT_EQ(data.series1, c.values);
  }
}

TEST(AnnualChart, NegativeAndNonFiniteEndUsesAreClearedInTheRecord) {
  DATA data;
  data.series1 = {-5, 5, std::numeric_limits<double>::quiet_NaN(), 0, 0, 1};
  RecordingCanvas page;
  pHPDF_draw_annual_chart(page, 0, kBottom, 1, 1, data);
  EXPECT_EQ(data.series1, (std::vector<double>{0, 5, 0, 0, 0, 1}));
  // T = 5: k 0, step 0.8, axis 5.6. The heating bar has length 0 but is drawn.
  EXPECT_EQ(BarLengths(page, colours::kHeating), std::vector<double>{0});
  EXPECT_NEAR(BarLengths(page, colours::kTotal).at(0), 5 * 245 / 5.6, 1e-9);
  EXPECT_EQ(page.TextsOfSize(6).front(), "5.6");
}

TEST(Charts, SeriesOfAnotherLengthDrawNothingAndChangeNothing) {
  const std::vector<double> five = {-1, 2, 3, 4, 5};
  const std::vector<double> seven = {-1, 2, 3, 4, 5, 6, 7};
  for (const std::vector<double>& values : {five, seven}) {
    DATA data;
    data.series1 = values;
    RecordingCanvas page;
    pHPDF_draw_annual_chart(page, 0, kBottom, 1, 1, data);
    pHPDF_draw_annual_pie(page, 0, kBottom, 1, data, false);
    pHPDF_draw_CO2_chart(page, 0, kBottom, 1, 1, data);
    pHPDF_draw_demand_annual(page, 0, kBottom, 1, 1, data, "Heat");
    EXPECT_TRUE(page.Empty());
    EXPECT_EQ(data.series1, values);
  }
  DATA monthly;
  for (std::vector<double>* s : {&monthly.series1, &monthly.series2, &monthly.series3, &monthly.series4,
                                 &monthly.series5, &monthly.series6})
    *s = std::vector<double>(12, -1.0);
  monthly.series4.pop_back();
  RecordingCanvas page;
  pHPDF_draw_monthly_chart(page, 0, kBottom, 1, 1, monthly);
  pHPDF_draw_demand_monthly(page, 0, kBottom, 1, 1, monthly, "Heat");  // series2 has 12, series1 too: drawn
  EXPECT_FALSE(page.Empty());
  RecordingCanvas untouched;
  pHPDF_draw_monthly_chart(untouched, 0, kBottom, 1, 1, monthly);
  EXPECT_TRUE(untouched.Empty());
  EXPECT_EQ(monthly.series3, std::vector<double>(12, -1.0));
  monthly.series2.pop_back();
  pHPDF_draw_demand_monthly(untouched, 0, kBottom, 1, 1, monthly, "Heat");
  EXPECT_TRUE(untouched.Empty());
}

// ---- Pies ----

std::vector<std::string> Labels(const RecordingCanvas& page) { return page.TextsOfSize(10); }

TEST(AnnualPie, SlicesAndLabelsOfTheShares) {
  // The floor is a thousandth of 100: cooling is raised to 0.1 and the total is 100.1, so the
  // shares round to 50, 0, 10, 20, 15 and 5; cooling has no label and a slice of 0.36 degrees.
  DATA data;
  data.series1 = {50, 0, 10, 20, 15, 5};
  RecordingCanvas page;
  pHPDF_draw_annual_pie(page, 0, kBottom, 1, data, false);
  EXPECT_EQ(Labels(page), (std::vector<std::string>{"H 50%", "A 10%", "HW 20%", "L 15%", "E 5%"}));
  ASSERT_EQ(page.painted.size(), 12u);  // six slices filled, then six outlined
  const pdf_testing::RecordedArc cooling = page.painted[1].arcs.at(0);
  EXPECT_NEAR(cooling.to - cooling.from, 360 * 0.1 / 100.1, 1e-9);
  EXPECT_NEAR(page.painted[0].arcs.at(0).from, 0, 1e-12);
  EXPECT_NEAR(page.painted[5].arcs.at(0).to, 360, 1e-9);
  EXPECT_TRUE(Same(page.painted[0].colour, colours::kHeating));
  EXPECT_TRUE(Same(page.painted[6].colour, PdfColour{0.3, 0.3, 0.3}));
  EXPECT_EQ(data.series1, (std::vector<double>{50, 0, 10, 20, 15, 5}));

  // Without equipment: the floor is 0.095, cooling and equipment are slivers of it and the total
  // is 95.19; the equipment sliver has no label.
  RecordingCanvas without;
  pHPDF_draw_annual_pie(without, 0, kBottom, 1, data, true);
  EXPECT_EQ(Labels(without), (std::vector<std::string>{"H 53%", "A 11%", "HW 21%", "L 16%"}));
  const pdf_testing::RecordedArc equipment = without.painted[5].arcs.at(0);
  EXPECT_NEAR(equipment.to - equipment.from, 360 * 0.095 / 95.19, 1e-9);
}

TEST(AnnualPie, AShareIsLabelledWhenItRoundsAboveOnePercent) {
  struct Case {
    double cooling;
    bool labelled;
  };
  for (const Case c : {Case{1.5, true}, Case{1.4, false}}) {
    DATA data;
    data.series1 = {98 - c.cooling, c.cooling, 0.5, 0.5, 0.5, 0.5};  // a total of 100, no value raised
    RecordingCanvas page;
    pHPDF_draw_annual_pie(page, 0, kBottom, 1, data, false);
    const std::vector<std::string> labels = Labels(page);
    EXPECT_EQ(std::find(labels.begin(), labels.end(), "C 2%") != labels.end(), c.labelled) << c.cooling;
    EXPECT_EQ(labels.size(), c.labelled ? 2u : 1u);
  }
}

TEST(AnnualPie, NothingToShareIsAGreyDisc) {
  const std::vector<double> zero = {0, 0, 0, 0, 0, 0};
  const std::vector<double> onlyEquipment = {0, 0, 0, 0, 0, 30};
  for (const auto& [values, exclude] : {std::pair{zero, false}, std::pair{onlyEquipment, true}}) {
    DATA data;
    data.series1 = values;
    RecordingCanvas page;
    pHPDF_draw_annual_pie(page, 0, kBottom, 0.65, data, exclude);
    ASSERT_EQ(page.painted.size(), 1u);
    EXPECT_TRUE(page.painted[0].filled);
    EXPECT_EQ(page.painted[0].circles, std::vector<double>{65});
    EXPECT_TRUE(page.texts.empty());
  }
}

TEST(AnnualPie, ANegativeShareIsASliverAndStaysInTheRecord) {
  DATA data;
  data.series1 = {60, -10, 20, 10, 10, 0};
  RecordingCanvas page;
  pHPDF_draw_annual_pie(page, 0, kBottom, 1, data, false);
  // The floor is a thousandth of 100 (the negative counted as 0): cooling and equipment are 0.1.
  const pdf_testing::RecordedArc cooling = page.painted[1].arcs.at(0);
  EXPECT_NEAR(cooling.to - cooling.from, 360 * 0.1 / 100.2, 1e-9);
  EXPECT_EQ(data.series1[1], -10);
}

// ---- Monthly end-use chart ----

void FillMonths(DATA& data, double value) {
  for (std::vector<double>* s : {&data.series1, &data.series2, &data.series3, &data.series4, &data.series5,
                                 &data.series6})
    *s = std::vector<double>(12, value);
}

TEST(MonthlyChart, StackedSegmentsOnTheAxisOfTheLargestMonth) {
  // Six end uses of 1 each month: M = 6, k 0, step 0.5, axis 6, s = 165 / 6 = 27.5 points.
  DATA data;
  FillMonths(data, 1);
  RecordingCanvas page;
  pHPDF_draw_monthly_chart(page, 0, kBottom, 1, 1, data);
  EXPECT_EQ(page.TextsOfSize(6), (std::vector<std::string>{"6", "4.8", "3.6", "2.4", "1.2", "0"}));
  EXPECT_EQ(data.series1, std::vector<double>(12, 27.5));
  EXPECT_EQ(data.series6, std::vector<double>(12, 27.5));
  // A legend box and twelve segments in each colour; the first segment stands half a point above
  // the plot area, the second one point above it on the first.
  const std::vector<RecordedRect> heating = page.FilledRects(colours::kHeating);
  const std::vector<RecordedRect> cooling = page.FilledRects(colours::kCooling);
  const std::vector<RecordedRect> equipment = page.FilledRects(colours::kEquipment);
  ASSERT_EQ(heating.size(), 13u);
  ASSERT_EQ(cooling.size(), 13u);
  EXPECT_EQ(heating[1].y, 20.5);
  EXPECT_EQ(heating[1].height, 27.5);
  EXPECT_EQ(cooling[1].y, 21 + 27.5);
  EXPECT_EQ(equipment[12].y, 21 + 5 * 27.5);
  EXPECT_NEAR(equipment[12].x, 65 + 11 * 230.0 / 12, 1e-9);
  EXPECT_EQ(equipment[12].width, 10);
}

TEST(MonthlyChart, AllZeroShowsLegendMonthsAndGridOnly) {
  DATA data;
  FillMonths(data, 0);
  data.series2[3] = -4;
  RecordingCanvas page;
  pHPDF_draw_monthly_chart(page, 0, kBottom, 1, 1, data);
  EXPECT_EQ(page.FilledRects(colours::kHeating).size(), 1u);  // the legend box
  EXPECT_TRUE(page.TextsOfSize(6).empty());
  EXPECT_EQ(page.TextsOfSize(7).size(), 6u + 1 + 12);  // legend, unit, months
  EXPECT_EQ(data.series2, std::vector<double>(12, 0.0));
}

TEST(MonthlyChart, AMonthOfEquipmentAloneSetsTheAxis) {
  DATA data;
  FillMonths(data, 0);
  data.series6[6] = 9;  // July: k 0, step 0.5, axis 9
  RecordingCanvas page;
  pHPDF_draw_monthly_chart(page, 0, kBottom, 1, 1, data);
  EXPECT_EQ(page.TextsOfSize(6).front(), "9");
  const std::vector<RecordedRect> equipment = page.FilledRects(colours::kEquipment);
  ASSERT_EQ(equipment.size(), 13u);
  EXPECT_EQ(equipment[7].height, 165);  // a full-height segment
  EXPECT_EQ(equipment[7].y, 21);        // on five empty ones
}

// ---- CO2 and demand charts ----

TEST(Co2Chart, TwoBarsOnAFourDivisionAxis) {
  DATA data;
  data.series1 = {35, 12};  // M = 35: k 1, step 4, axis 36
  RecordingCanvas page;
  pHPDF_draw_CO2_chart(page, 0, kBottom, 1, 0.9, data);
  EXPECT_EQ(page.TextsOfSize(6), (std::vector<std::string>{"36", "27", "18", "9", "0"}));
  const std::vector<RecordedRect> elec = page.FilledRects({0, 0.169, 0.941});
  const std::vector<RecordedRect> fuel = page.FilledRects({0.992, 0.545, 0});
  ASSERT_EQ(elec.size(), 1u);
  ASSERT_EQ(fuel.size(), 1u);
  EXPECT_NEAR(elec[0].width, 35 * 160 / 36.0, 1e-9);
  EXPECT_NEAR(elec[0].y, 62.5 * 0.9, 1e-12);
  EXPECT_NEAR(fuel[0].height, 25 * 0.9, 1e-12);
  EXPECT_NE(page.FindText("Elec"), nullptr);
}

TEST(Co2Chart, ZeroOrNegativeFigures) {
  DATA zero;
  zero.series1 = {0, 0};
  RecordingCanvas names;
  pHPDF_draw_CO2_chart(names, 0, kBottom, 1, 1, zero);
  EXPECT_TRUE(names.TextsOfSize(6).empty());
  EXPECT_EQ(names.TextsOfSize(7), (std::vector<std::string>{"Elec", "Fuel", "kgCO2/m2"}));

  // (-3, 0.02): k -2, step 0.004, axis 0.02; an electricity bar of length 0 and a fuel bar as
  // long as the plot area is wide.
  DATA data;
  data.series1 = {-3, 0.02};
  RecordingCanvas page;
  pHPDF_draw_CO2_chart(page, 0, kBottom, 1, 1, data);
  EXPECT_EQ(data.series1, (std::vector<double>{0, 0.02}));
  EXPECT_EQ(page.FilledRects({0, 0.169, 0.941}).at(0).width, 0);
  EXPECT_NEAR(page.FilledRects({0.992, 0.545, 0}).at(0).width, 160, 1e-9);
  EXPECT_EQ(page.TextsOfSize(6).front(), "0.02");
}

TEST(DemandCharts, ColoursByTheKindOfDemand) {
  struct Case {
    const char* kind;
    PdfColour light;
    PdfColour dark;
  };
  const Case cases[] = {
      {"Heat", {1, 0.6, 0.4}, {0.859, 0.082, 0.235}},
      {"heat", {0, 0.6, 1}, {0, 0.169, 0.941}},
      {"Cool", {0, 0.6, 1}, {0, 0.169, 0.941}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    // (120, 80): k 2, step 40, axis 120; the comparison bar is the plot area's width.
    DATA annual;
    annual.series1 = {120, 80};
    RecordingCanvas page;
    pHPDF_draw_demand_annual(page, 0, kBottom, 1, 0.9, annual, c.kind);
    ASSERT_EQ(page.FilledRects(c.light).size(), 1u);
    EXPECT_NEAR(page.FilledRects(c.light)[0].width, 160, 1e-9);
    EXPECT_NEAR(page.FilledRects(c.dark).at(0).width, 80 * 160 / 120.0, 1e-9);
    EXPECT_EQ(page.TextsOfSize(6), (std::vector<std::string>{"120", "90", "60", "30", "0"}));
    EXPECT_EQ(page.TextsOfSize(7), (std::vector<std::string>{"Notional", "Actual", "kWh/m2"}));

    DATA monthly;
    monthly.series1 = std::vector<double>(12, 5);
    monthly.series2 = std::vector<double>(12, 10);
    RecordingCanvas months;
    pHPDF_draw_demand_monthly(months, 0, kBottom, 1, 1, monthly, c.kind);
    EXPECT_EQ(months.FilledRects(c.dark).size(), 13u);  // legend box and twelve bars
    // The comparison line: one stroked path of eleven segments, 3 points wide, round joins.
    int lines = 0;
    for (const pdf_testing::Painted& p : months.painted) {
      if (p.filled || !Same(p.colour, c.light)) continue;
      ++lines;
      EXPECT_EQ(p.lineWidth, 3);
      EXPECT_EQ(p.segments.size(), 11u);
    }
    EXPECT_EQ(lines, 1);
    EXPECT_TRUE(months.roundJoin);
  }
}

TEST(DemandCharts, MonthlyAxisFollowsWhicheverBuildingDemandsMore) {
  // Actual 5 and comparison 10 in every month: M = 10 comes from the line; k 1, step 5, axis 10,
  // s = 16.5 points per kWh/m2.
  DATA data;
  data.series1 = std::vector<double>(12, 5);
  data.series2 = std::vector<double>(12, 10);
  data.series2[0] = -2;
  RecordingCanvas page;
  pHPDF_draw_demand_monthly(page, 0, kBottom, 1, 1, data, "Heat");
  EXPECT_EQ(page.TextsOfSize(6).front(), "10");
  EXPECT_EQ(data.series1, std::vector<double>(12, 5 * 16.5));
  EXPECT_EQ(data.series2[0], 0);
  EXPECT_EQ(data.series2[1], 10 * 16.5);
  const std::vector<RecordedRect> bars = page.FilledRects({0.859, 0.082, 0.235});
  EXPECT_EQ(bars.at(1).y, 20.5);
  EXPECT_EQ(bars.at(1).height, 82.5);
}

}  // namespace
