// The pages of the results report drawn from the example office on a recording page: the charts
// show the figures that its result file prints (energy by end use per m2, CO2 by fuel per m2,
// the displaced CO2), the texts follow the building's name, type, area and run type, and the
// demand page sets the actual building's demand beside the comparison building's. Then the step
// that gathers the comparison building's demand: which building it reads in which run.
#include "pdf_test_support.h"

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "core/auxiliar.h"
#include "engine/results_report_step.h"
#include "recording_canvas.h"
#include "reports/pdf_charts.h"
#include "reports/pdfresults_pages.h"

namespace {

using pdf_testing::QuietLog;
using pdf_testing::RecordedRect;
using pdf_testing::RecordingCanvas;
using pdf_testing::ReportRun;
using testing_support::ExpectStop;
using testing_support::TextOf;
namespace colours = chart_colours;

// The figures of a line of the result file: the line that follows `title` and starts with
// `label`, split at its commas.
std::vector<std::string> ResultLine(const std::string& sim, const std::string& title, const std::string& label) {
  const size_t section = sim.find(title);
  EXPECT_NE(section, std::string::npos) << title;
  std::istringstream lines(sim.substr(section));
  std::string line;
  while (std::getline(lines, line)) {
    if (line.rfind(label + ",", 0) != 0) continue;
    std::vector<std::string> fields;
    std::istringstream cells(line);
    for (std::string cell; std::getline(cells, cell, ',');) fields.push_back(cell);
    return fields;
  }
  ADD_FAILURE() << "no line " << label << " after " << title;
  return {};
}

double Figure(const std::vector<std::string>& fields, size_t column) { return std::stod(fields.at(column)); }

// Six significant digits, as the result file prints them.
void ExpectSameFigure(double drawn, double printed) { EXPECT_NEAR(drawn, printed, 5e-6 * std::fabs(printed) + 1e-12); }

struct MainPage {
  RecordingCanvas page;
  DATA record;
};

void DrawMain(ReportRun& r, MainPage& m) { pdf_results::DrawMainPage(m.page, r.Actual(), m.record); }

TEST(ResultsReport, OfficeChartsShowTheFiguresOfItsResultFile) {
  QuietLog log;
  auto office = pdf_testing::RunExample(log, "office.inp");
  MainPage m;
  DrawMain(*office, m);
  const std::string sim = TextOf(office->stem + ".sim");

  // Annual bars: the SUM line of the end uses per m2 (heating, cooling, auxiliary, lighting, hot
  // water, all, -, equipment), on the axis of their total.
  const std::vector<std::string> sum = ResultLine(sim, "REPORT- Energy consumption by End Uses (kWh/m2)", "SUM");
  const double heating = Figure(sum, 1), cooling = Figure(sum, 2), auxiliary = Figure(sum, 3);
  const double lighting = Figure(sum, 4), hotWater = Figure(sum, 5), all = Figure(sum, 6), equipment = Figure(sum, 8);
  const ChartAxis annual = ValueAxis(all, 8, 245);
  ExpectSameFigure(m.page.FilledRects(colours::kHeating).at(0).width / annual.scale, heating);
  ExpectSameFigure(m.page.FilledRects(colours::kCooling).at(0).width / annual.scale, cooling);
  ExpectSameFigure(m.page.FilledRects(colours::kAuxiliary).at(0).width / annual.scale, auxiliary);
  ExpectSameFigure(m.page.FilledRects(colours::kHotWater).at(0).width / annual.scale, hotWater);
  ExpectSameFigure(m.page.FilledRects(colours::kLighting).at(0).width / annual.scale, lighting);
  ExpectSameFigure(m.page.FilledRects(colours::kEquipment).at(0).width / annual.scale, equipment);
  ExpectSameFigure(m.page.FilledRects(colours::kTotal).at(0).width / annual.scale, all);

  // Monthly bars: the heating segment of each month, on the axis of the largest month with
  // equipment.
  double largest = 0;
  const char* months[12] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
  std::vector<double> heatingByMonth;
  for (const char* month : months) {
    const std::vector<std::string> line = ResultLine(sim, "REPORT- Energy consumption by End Uses (kWh/m2)", month);
    largest = std::max(largest, Figure(line, 9));  // all + equipment
    heatingByMonth.push_back(Figure(line, 1));
  }
  const ChartAxis monthly = ValueAxis(largest, 5, 165);
  // Heating is filled for its annual bar, its pie slices, its legend box, then twelve segments.
  const std::vector<RecordedRect> heatingRects = m.page.FilledRects(colours::kHeating);
  ASSERT_GE(heatingRects.size(), 12u);
  for (size_t i = 0; i < 12; ++i) {
    SCOPED_TRACE(months[i]);
    ExpectSameFigure(heatingRects[heatingRects.size() - 12 + i].height / monthly.scale, heatingByMonth[i]);
  }

  // CO2: grid-supplied electricity, and the other fuels (here gas alone), per m2.
  const std::vector<std::string> co2 = ResultLine(sim, "REPORT- Energy consumption by Fuel Type (kWh/m2)", "kgCO2/m2");
  const double elec = Figure(co2, 10), gas = Figure(co2, 1);
  const ChartAxis co2Axis = ValueAxis(std::max(elec, gas), 4, 160);
  // (Its colours are those of cooling and hot water; its bars are the last drawn in them.)
  ExpectSameFigure(m.page.FilledRects({0, 0.169, 0.941}).back().width / co2Axis.scale, elec);
  ExpectSameFigure(m.page.FilledRects({0.992, 0.545, 0}).back().width / co2Axis.scale, gas);

  // The displaced CO2 per m2 (the "Displaced" column), to one decimal.
  const double displaced = Figure(co2, 15);
  const std::string expected = num2string(std::round(displaced * 10) / 10, -1) +
                               " kgCO2/m2 displaced by the use of renewable sources. ";
  EXPECT_NE(m.page.FindText(expected), nullptr) << expected;
  EXPECT_NE(m.page.FindText("Building area is 260 m2"), nullptr);
  EXPECT_NE(m.page.FindText("Small Office London"), nullptr);
  EXPECT_NE(m.page.FindText("Offices and Workshop Businesses"), nullptr);
  EXPECT_NE(m.page.FindText("Building Energy Performance and CO2 emissions"), nullptr);
  // Both pies, with their labels.
  EXPECT_FALSE(m.page.TextsOfSize(6.5).empty());
}

TEST(ResultsReport, JerseyHasNoCo2ChartAndNoRenewableText) {
  QuietLog log;
  auto office = pdf_testing::RunExample(log, "office.inp");
  BOC& store = office->Store();
  store.ModKey(office->Actual().compliances.front().position, "BR-TYPE", "Jersey");
  store.ModKey(office->General(), "B-TYPE", "Non-residential Institutions: Courts");
  MainPage m;
  DrawMain(*office, m);
  EXPECT_NE(m.page.FindText("Building Energy Performance"), nullptr);
  EXPECT_EQ(m.page.FindText("Building Energy Performance and CO2 emissions"), nullptr);
  EXPECT_NE(m.page.FindText("Non-residential Institutions: Law Courts"), nullptr);
  EXPECT_EQ(m.page.FindText("Elec"), nullptr);
  for (const pdf_testing::RecordedText& t : m.page.texts) EXPECT_EQ(t.text.find("displaced"), std::string::npos);
  EXPECT_NE(m.page.FindText("Building area is 260 m2"), nullptr);

  // Elsewhere code 16 is the courts' English name.
  store.ModKey(office->Actual().compliances.front().position, "BR-TYPE", "England");
  MainPage england;
  DrawMain(*office, england);
  EXPECT_NE(england.page.FindText("Non-residential Institutions: Crown and County Courts"), nullptr);
}

TEST(ResultsReport, BuildingNameWithoutItsQuotesCutToThirtyCharacters) {
  QuietLog log;
  auto office = pdf_testing::RunExample(log, "office.inp");
  struct Case {
    std::string typed;
    std::string shown;
  };
  const std::string forty = "A building name of exactly forty letters";
  ASSERT_EQ(forty.size(), 40u);
  const Case cases[] = {
      {"\"" + forty + "\"", forty.substr(0, 30)},
      {"\"Twelve chars\"", "Twelve chars"},
      {"\"" + forty.substr(0, 30) + "\"", forty.substr(0, 30)},
      {"\"\"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    office->Store().ModKey(office->General(), "P-NAME", c.typed);
    MainPage m;
    DrawMain(*office, m);
    const pdf_testing::RecordedText* name = nullptr;
    for (const pdf_testing::RecordedText& t : m.page.texts)
      if (t.size == 30) name = &t;
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text, c.shown);
    EXPECT_EQ(name->face, PdfFace::kBold);
  }
  // A name without even its opening quote is no name the report can cut.
  office->Store().ModKey(office->General(), "P-NAME", "");
  MainPage m;
  const RunStop stop = ExpectStop([&] { DrawMain(*office, m); });
  EXPECT_EQ(stop.status(), 1);
  EXPECT_NE(LogText().find("P-NAME has no text to show as the building name"), std::string::npos) << LogText();
}

TEST(ResultsReport, RenewableTextToOneDecimalWithTheNoteOnOtherSources) {
  QuietLog log;
  auto office = pdf_testing::RunExample(log, "office.inp");
  // 3198.2 kg on 260 m2 is 12.3008 kg/m2.
  office->Store().ModKey(office->General(), "KG-CO2-DISP", "3198.2");
  office->Store().ModKey(office->General(), "RENEWABLE-MAIN", "YES");
  MainPage m;
  DrawMain(*office, m);
  const std::string text =
      "12.3 kgCO2/m2 displaced by the use of renewable sources. \nDisplacement of CO2 by the use of other "
      "non-calculated renewable sources cannot be assessed.";
  const pdf_testing::RecordedText* shown = m.page.FindText(text);
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(shown->inRect);
  EXPECT_TRUE(pdf_testing::Same(shown->colour, {0.18, 0.541, 0.341}));
}

TEST(ResultsReport, PiesOnlyWhenTheirEndUsesHoldEnergy) {
  QuietLog log;
  auto office = pdf_testing::RunExample(log, "office.inp");
  BOC& store = office->Store();
  for (const char* keyword : {"KWH-HEAT", "KWH-COOL", "KWH-AUX", "KWH-DHW", "KWH-LI", "KWH-EQUP"})
    store.ModKey(office->General(), keyword, "0");
  const auto arcs = [](const RecordingCanvas& page) {
    size_t n = 0;
    for (const pdf_testing::Painted& p : page.painted) n += p.arcs.size() + p.circles.size();
    return n;
  };
  MainPage none;
  DrawMain(*office, none);
  EXPECT_EQ(arcs(none.page), 0u);
  EXPECT_NE(none.page.FindText("(Pie chart including Equipment end-use)"), nullptr);
  EXPECT_NE(none.page.FindText("(Pie chart excluding Equipment end-use)"), nullptr);

  // Equipment alone: the pie with equipment (six slices filled and outlined), not the other.
  store.ModKey(office->General(), "KWH-EQUP", "2600");
  MainPage equipment;
  DrawMain(*office, equipment);
  EXPECT_EQ(arcs(equipment.page), 12u);
  EXPECT_NE(equipment.page.FindText("E 100%"), nullptr);
}

TEST(ResultsReport, DemandPageSetsTheActualBuildingBesideTheComparison) {
  QuietLog log;
  auto office = pdf_testing::RunExample(log, "office.inp");
  BOC& store = office->Store();
  // 100 m2 with 500 kWh of heating demand in every month: 5 kWh/m2 a month and 60 a year,
  // against a comparison building of 10 a month and 120 a year.
  store.ModKey(office->General(), "AREA", "100");
  store.ModKey(office->General(), "KWH-HEAT-DEMAND-M", "{ 500, 500, 500, 500, 500, 500, 500, 500, 500, 500, 500, 500 }");
  store.ModKey(office->General(), "KWH-COOL-DEMAND-M", "{ 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 }");
  DATA comparison;
  comparison.series1 = std::vector<double>(12, 10);
  comparison.series2 = std::vector<double>(12, 0);
  comparison.series2.push_back(99);  // read no further than twelve months
  RecordingCanvas page;
  DATA record;
  pdf_results::DrawDemandPage(page, office->Actual(), comparison, record);

  EXPECT_NE(page.FindText("Annual Heating Demand"), nullptr);
  EXPECT_NE(page.FindText("Annual Cooling Demand"), nullptr);
  // Monthly heating: M = 10 from the comparison line; bars of 5 on an axis of 10.
  const std::vector<RecordedRect> bars = page.FilledRects({0.859, 0.082, 0.235});
  ASSERT_EQ(bars.size(), 14u);  // the monthly legend box and twelve bars, then the annual bar
  EXPECT_NEAR(bars[1].height, 5 * 165 / 10.0, 1e-9);
  // Annual heating: the comparison's 120 first, the actual 60 second; axis 120.
  const std::vector<RecordedRect> light = page.FilledRects({1, 0.6, 0.4});
  EXPECT_NEAR(light.back().width, 160, 1e-9);
  EXPECT_NEAR(bars.back().width, 60 * 160 / 120.0, 1e-9);
  // No cooling anywhere: the cooling charts show no bars.
  EXPECT_EQ(page.FilledRects({0, 0.169, 0.941}).size(), 1u);  // the monthly legend box
  EXPECT_TRUE(comparison.series1 == std::vector<double>(12, 10));  // the caller's record is left alone
}

TEST(ResultsReport, GreenDealAndSection63ReportsHaveNoDemandPage) {
  QuietLog log;
  auto office = pdf_testing::RunExample(log, "office.inp");
  const int compliance = office->Actual().compliances.front().position;
  EXPECT_TRUE(pdf_results::HasDemandPage(office->Actual()));
  office->Store().ModKey(compliance, "GD-TYPE", "Green Deal");
  EXPECT_FALSE(pdf_results::HasDemandPage(office->Actual()));
  office->Store().ModKey(compliance, "GD-TYPE", "None");
  office->Store().ModKey(compliance, "S63-TYPE", "Scotland Section 63 Action Plan");
  EXPECT_FALSE(pdf_results::HasDemandPage(office->Actual()));
}

// ---- The comparison building's demand ----

std::vector<double> PerArea(const BOC& store, int general, const char* keyword, double area) {
  std::vector<double> values = store.Vlnum(general, keyword);
  for (double& v : values) v /= area;
  return values;
}

TEST(ComparisonDemand, ReadFromTheBranchsComparisonBuildingPerM2OfTheActualBuilding) {
  QuietLog log;
  auto office = pdf_testing::RunExample(log, "office.inp");
  office->controller->ReadRunTypeCodes();
  office->LoadComparison(kNotionalSlot, pdf_testing::ExamplePath("mixed.inp"));
  office->LoadComparison(kOlderNotionalSlot, std::string(TOLV_FIXTURES_DIR) + "/runs/zones20.inp");
  const TOLV& run = *office->controller;
  const PROJECT& notional = run.slots[kNotionalSlot];
  const PROJECT& older = run.slots[kOlderNotionalSlot];
  const double area = office->Store().Vnum(office->General(), "AREA");
  ASSERT_NE(area, notional.inputStore.Vnum(notional.generalPos, "AREA"));

  struct Case {
    const char* what;
    bool current;
    int gdType;
    int s63Type;
    const PROJECT* source;
  };
  const Case cases[] = {
      {"jurisdiction: the current notional building", true, 1, 1, &notional},
      {"green deal: the building itself, slot 3 unread", true, 2, 1, &office->Actual()},
      {"a Section 63 type does not matter with the current building", true, 1, 2, &notional},
      {"Section 63: the building itself", false, 1, 2, &office->Actual()},
      {"otherwise the older-method notional building", false, 1, 1, &older},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    office->controller->gdType = c.gdType;
    office->controller->s63Type = c.s63Type;
    DATA record;
    FillComparisonDemand(run, c.current, record);
    const BOC& store = c.source->inputStore;
    EXPECT_EQ(record.series1, PerArea(store, c.source->generalPos, "KWH-HEAT-DEMAND-M", area));
    EXPECT_EQ(record.series2, PerArea(store, c.source->generalPos, "KWH-COOL-DEMAND-M", area));
    EXPECT_EQ(record.series1.size(), 12u);
    EXPECT_TRUE(record.texts.empty() && record.series3.empty() && record.counts.empty());
  }
}

TEST(ComparisonDemand, NoComparisonBuildingOrNoFloorAreaStopsTheRun) {
  QuietLog log;
  auto office = pdf_testing::RunExample(log, "office.inp");
  office->controller->ReadRunTypeCodes();
  office->controller->slots[kNotionalSlot].Reset();  // the run's own notional building, gone
  DATA record;
  const RunStop missing = ExpectStop([&] { FillComparisonDemand(*office->controller, true, record); });
  EXPECT_EQ(missing.status(), 1);
  EXPECT_NE(LogText().find("ERROR: The results report compares the actual building with the building of slot 3, "
                           "which has not been calculated"),
            std::string::npos);

  // Without floor area the division stops, naming the keyword, and no report is written.
  office->LoadComparison(kNotionalSlot, pdf_testing::ExamplePath("office.inp"));
  std::filesystem::remove(office->Report());  // the run's own report
  office->Store().ModKey(office->General(), "AREA", "0");
  const RunStop zero = ExpectStop([&] { office->controller->fTOLVReport(true); });
  EXPECT_EQ(zero.status(), 1);
  EXPECT_NE(LogText().find("KWH-HEAT-DEMAND-M attempt of division by 0"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(office->Report()));
}

}  // namespace
