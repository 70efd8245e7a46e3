// The PDF results report of the actual building, "_tolv.pdf": A4 portrait pages with charts.
#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include "core/auxiliar.h"
#include "core/runlog.h"
#include "core/runstop.h"
#include "core/version.h"
#include "model/codes.h"
#include "project/project.h"
#include "reports/pdf_charts.h"
#include "reports/pdf_document.h"
#include "reports/pdfresults_pages.h"

namespace pdf_results_page {

// Draws the results report of the calculated building in one pass: PROJECT::PDF_Report opens the
// document, fills the main page, adds the demand page when HasDemandPage allows it, and finishes
// the document. Both page functions find their objects through PlaceOf and read the figures from
// the building's store, mostly divided by the floor area. One DATA record carries the figures to
// the charts and has to be cleared and refilled between different charts, since the drawing calls
// take whatever it holds. Fill colour and word spacing stay set on the canvas, so the order of the
// drawing calls matters.
constexpr PdfReportForm kResultsReport{
    "_tolv.pdf",
    false,
    8,
    {500, 16},
    true,
    "TOLV Main Output document",
    "Unable to create PDF file because it is already openned. Please, close all relevant PDF files related to this "
    "project and run the calculation again"};

constexpr PdfColour kHeadingGrey{0.55, 0.55, 0.55};
constexpr PdfColour kNameBand{0.937, 0.953, 0.937};
constexpr PdfColour kRenewableGreen{0.18, 0.541, 0.341};
constexpr PdfColour kWarningRed{1, 0, 0};

// A building name shows at most this many characters.
constexpr size_t kNameShown = 30;

// The text of each "B-TYPE" code from 1; code 16 reads differently for Jersey.
constexpr const char* kBuildingTypes[22] = {
    "Retail/Financial and Professional Services",
    "Restaurants and Cafes/Drinking Establishments/Takeaways",
    "Offices and Workshop Businesses",
    "General Industrial and Special Industrial Groups",
    "Storage or Distribution",
    "Hotels",
    "Residential Institutions: Hospitals and Care Homes",
    "Residential Institutions: Residential Schools",
    "Residential Institutions: Universities and Colleges",
    "Secure Residential Institutions",
    "Residential Spaces",
    "Non-residential Institutions: Community/Day Centre",
    "Non-residential Institutions: Libraries, Museums, and Galleries",
    "Non-residential Institutions: Education",
    "Non-residential Institutions: Primary Health Care Building",
    "Non-residential Institutions: Crown and County Courts",
    "General Assembly and Leisure, Night Clubs, and Theatres",
    "Others: Passenger Terminals",
    "Others: Emergency Services",
    "Others: Miscellaneous 24hr Activities",
    "Others: Car Parks 24 hrs",
    "Others: Stand-Alone Utility Block",
};
constexpr int kCourts = 16;

// The sentence is left open on purpose: DrawMainPage continues it in bold red from the point where
// this text ends.
constexpr const char* kDisclaimer =
    "TOLV is an energy calculation tool for the purpose of assessing and demonstrating compliance with Building "
    "Regulations (Part L for England and Wales, Section 6 for Scotland, Part F for Northern Ireland, and Building "
    "Bye-laws Jersey Part 11) and to produce Energy Performance Certificates and Building Energy Ratings. Although "
    "the data produced by the tool may be of use in the design process, ";

// The annual end uses in chart order, and their monthly lists.
constexpr const char* kAnnualEndUses[6] = {"KWH-HEAT", "KWH-COOL", "KWH-AUX", "KWH-DHW", "KWH-LI", "KWH-EQUP"};
// The order must match kAnnualEndUses, because entry i goes into the monthly series i + 1 just as
// the annual values are pushed in turn.
constexpr const char* kMonthlyEndUses[6] = {"KWH-HEAT-M", "KWH-COOL-M", "KWH-AUX-M",
                                            "KWH-DHW-M",  "KWH-LI-M",   "KWH-EQUP-M"};

// Fuel codes of the CO2 chart: grid-supplied electricity, and grid-displaced electricity, which
// no bar shows.
constexpr int kGridSupplied = 10;
// Fuel codes count from 1 but KG_CO2_FUEL is indexed from 0, so code 11 is element 10.
constexpr int kGridDisplaced = 11;

// Holds a reference to the project's store, not a copy, so it must not outlive the PROJECT it was
// made from.
struct ResultsPlace {
  const BOC& store;
  int general;
  int compliance;
};

// Stops the run unless both object lists have an entry. The call to front() here and the one on
// the generals in DrawMainPage rely on this check.
ResultsPlace PlaceOf(const PROJECT& actual) {
  if (actual.generals.empty() || actual.compliances.empty()) {
    StopRun("\nERROR: The results report needs a calculated building with its GENERAL and COMPLIANCE objects\n");
  }
  return {actual.inputStore, actual.generalPos, actual.compliances.front().position};
}

// "P-NAME" as typed loses its first character (the opening quote) and, when 30 characters or
// fewer remain, its last (the closing quote); a longer name is cut to its first 30.
std::string ShownName(const BOC& store, int general) {
  const std::string typed = store.Vtext(general, "P-NAME");
  // An empty text has to be caught first, because substr(1) on an empty string throws.
  if (typed.empty()) {
    StopRun("\nERROR: [" + store.Object(general).name + "] P-NAME has no text to show as the building name\n");
  }
  const std::string rest = typed.substr(1);
  // A quoted name of 30 characters leaves 31 here, and the cut to 30 drops just the closing quote.
  // A name of 29 leaves 30 and loses its quote in the next line instead.
  if (rest.size() > kNameShown) return rest.substr(0, kNameShown);
  return rest.empty() ? rest : rest.substr(0, rest.size() - 1);
}

// The colour stays set afterwards, so a caller that writes text next must choose its own fill
// first.
void Filled(PdfCanvas& page, PdfColour colour, double x, double y, double width, double height) {
  page.SetFill(colour);
  page.Rectangle(x, y, width, height);
  page.Fill();
}

// Empties the lists but touches nothing else in the record. Values are partly added with
// push_back, so leftovers would otherwise appear in the next chart.
void Clear(DATA& record) {
  record.texts.clear();
  for (std::vector<double>* s : {&record.series1, &record.series2, &record.series3, &record.series4, &record.series5,
                                 &record.series6})
    s->clear();
}

}  // namespace pdf_results_page

namespace pdf_results {

using namespace pdf_results_page;

bool HasDemandPage(const PROJECT& actual) {
  const ResultsPlace at = PlaceOf(actual);
  return at.store.Vcodid(at.compliance, "GD-TYPE") != codes::kGreenDeal &&
         at.store.Vcodid(at.compliance, "S63-TYPE") != codes::kS63ActionPlan;
}

void DrawMainPage(PdfCanvas& page, const PROJECT& actual, DATA& record) {
  const ResultsPlace at = PlaceOf(actual);
  const BOC& store = at.store;
  const bool jersey = store.Vcodid(at.compliance, "BR-TYPE") == codes::kBrJersey;
  const int buildingType = store.Vcodid(at.general, "B-TYPE");
  const std::string name = ShownName(store, at.general);
  const double area = store.Vnum(at.general, "AREA");

  // Bands: the title and the performance heading together, the energy heading, the name.
  page.SetFill(kPdfBlack);
  // Both rectangles are gathered into one path and painted by the single Fill. The bands come
  // before the text because later drawing covers earlier drawing.
  page.Rectangle(28, 750, 539, 63);
  page.Rectangle(28, 569, 539, 22);
  page.Fill();
  Filled(page, kHeadingGrey, 28, 428.5, 222, 22);
  Filled(page, kNameBand, 28, 661.5, 539, 57.5);

  page.SetFill(kPdfBlack);
  page.SetStroke(kPdfBlack);
  page.SetLineWidth(0.6);
  HPDF_draw_line(page, 28, 719, 567, 719);
  page.SetLineWidth(1);
  HPDF_draw_line(page, 28, 680, 567, 680);
  HPDF_draw_line(page, 28, 660, 567, 660);

  page.SetFill(kPdfWhite);
  page.Text(PdfFace::kRegular, 24, 42, 782.5, "TOLV Main Calculation Output Document");
  page.Text(PdfFace::kRegular, 15, 42, 761.5, Ahora());
  page.Text(PdfFace::kRegular, 15, 500, 761.5, kTolvVersion);
  page.Text(PdfFace::kBold, 14, 42, 574.5,
            jersey ? "Building Energy Performance" : "Building Energy Performance and CO2 emissions");
  page.Text(PdfFace::kBold, 14, 42, 435, "Annual Energy Consumption");
  page.SetFill(kPdfBlack);
  page.Text(PdfFace::kBold, 12, 42, 724, "Building name");
  page.Text(PdfFace::kBold, 11, 42, 667, "Building type:");

  // The disclaimer, and the warning that continues its last line.
  const PdfPoint end = page.TextRect(PdfFace::kRegular, 10, 42.5, 653.5, 560, 0, kDisclaimer, PdfAlign::kJustify);
  page.SetFill(kWarningRed);
  page.SetWordSpace(2.5);
  // The line break before "tool." is fixed, so a change to the disclaimer's wording, size or width
  // moves the start of this text and may call for a different break.
  page.Text(PdfFace::kBold, 10, end.x, end.y, "TOLV is not intended as a building design");
  page.Text(PdfFace::kBold, 10, 42.5, end.y - 12, "tool.");
  // Word spacing would otherwise carry over to the text that follows.
  page.SetWordSpace(0);

  page.SetFill(kPdfBlack);
  page.Text(PdfFace::kRegular, 7.5, 32.5, 238.5, "(Pie chart excluding Equipment end-use)");
  page.Text(PdfFace::kRegular, 7.5, 32.5, 418.5, "(Pie chart including Equipment end-use)");
  page.Text(PdfFace::kRegular, 7, 32.5, 53.5, "(*) Although energy consumption by equipment is shown in the graphs");
  page.Text(PdfFace::kRegular, 7, 32.5, 46, "for information, this end-use has not been included in the total results");
  page.Text(PdfFace::kRegular, 7, 32.5, 38.5, "of the building or the calculation of the ratings.");

  // A code outside 1 to 22 leaves the type blank. Code 16 gives the law courts for Jersey and
  // otherwise element 15 of the table.
  const char* typeText = "";
  if (buildingType == kCourts && jersey) {
    typeText = "Non-residential Institutions: Law Courts";
  } else if (buildingType >= 1 && buildingType <= 22) {
    typeText = kBuildingTypes[buildingType - 1];
  }
  page.Text(PdfFace::kRegular, 11, 116, 667, typeText);
  page.Text(PdfFace::kBold, 30, 44, 689, name);

  // Annual end uses: bars and both pies from one filling.
  Clear(record);
  record.texts.push_back("Main Title");
  double all = 0;
  for (const char* keyword : kAnnualEndUses) {
    const double kwh = store.Vnum(at.general, keyword);
    // The total stays in undivided kWh, as only its sign is tested below; the chart values are per
    // m2.
    all += kwh;
    record.series1.push_back(kwh / area);
  }
  const double withoutEquipment = all - store.Vnum(at.general, "KWH-EQUP");
  // Chart positions are not in the page points used for text: y grows downwards, and the two pies
  // lie 360 apart while their captions lie 180 apart.
  pHPDF_draw_annual_chart(page, 520, 1180, 1, 1, record);
  // A pie shares out a total, so it needs a positive one. If equipment uses 500 kWh and nothing
  // else uses energy, the total is 500 and the total without equipment 0, so only this first pie
  // is drawn.
  if (all > 0) pHPDF_draw_annual_pie(page, 140, 1140, 0.65, record, false);
  if (withoutEquipment > 0) pHPDF_draw_annual_pie(page, 140, 1500, 0.65, record, true);

  Clear(record);
  record.texts.push_back("Main Title");
  // Pairs keyword i with its series: i = 3, for example, puts "KWH-DHW-M" into series4.
  std::vector<double>* monthly[6] = {&record.series1, &record.series2, &record.series3,
                                     &record.series4, &record.series5, &record.series6};
  for (int i = 0; i < 6; ++i) *monthly[i] = store.Vlnum_Div(at.general, kMonthlyEndUses[i], area);
  pHPDF_draw_monthly_chart(page, 520, 1610, 1, 1, record);

  // CO2 of grid-supplied electricity, and of every other fuel but grid-displaced electricity.
  Clear(record);
  const GENERAL& totals = actual.generals.front();
  double otherFuels = 0;
  for (int code = 1; code <= static_cast<int>(totals.KG_CO2_FUEL.size()); ++code) {
    if (code != kGridSupplied && code != kGridDisplaced) otherFuels += totals.KG_CO2_FUEL[static_cast<size_t>(code - 1)];
  }
  // Grid-supplied electricity comes first, the other fuels second: 2000 kg and 500 kg over 100 m2
  // give 20 and 5. KG_CO2_FUEL must have at least 10 entries, since element 9 is read here
  // directly.
  record.series1 = {totals.KG_CO2_FUEL[kGridSupplied - 1] / area, otherFuels / area};
  if (!jersey) pHPDF_draw_CO2_chart(page, 56, 752, 1, 0.9, record);

  Clear(record);
  if (!jersey) {
    // Rounds to one decimal: 1234 kg over 100 m2 becomes 123.4, rounds to 123 and gives 12.3.
    const double displaced = std::round(store.Vnum(at.general, "KG-CO2-DISP") * 10 / area) / 10;
    std::string text = num2string(displaced, -1) + " kgCO2/m2 displaced by the use of renewable sources. ";
    if (store.Vcodid(at.general, "RENEWABLE-MAIN") == 2) {
      text += "\nDisplacement of CO2 by the use of other non-calculated renewable sources cannot be assessed.";
    }
    page.SetFill(kRenewableGreen);
    page.TextRect(PdfFace::kBold, 10, 260, 553.5, 560, 0, text, PdfAlign::kLeft);
  }

  // Needed after the green displacement text, which is drawn for buildings outside Jersey.
  page.SetFill(kPdfBlack);
  page.Text(PdfFace::kBold, 11, 260, 501, "Building area is " + num2string(area, -1) + " m2");
}

void DrawDemandPage(PdfCanvas& page, const PROJECT& actual, const DATA& comparison, DATA& record) {
  const ResultsPlace at = PlaceOf(actual);
  const BOC& store = at.store;
  const double area = store.Vnum(at.general, "AREA");
  // The comparison building's twelve months of each kind.
  const auto months = [](const std::vector<double>& s) {
    // Takes at most twelve values and never reads past the end of a shorter list; entries from the
    // thirteenth on reach neither the chart nor the annual total.
    std::vector<double> m(s.begin(), s.begin() + static_cast<std::ptrdiff_t>(std::min<size_t>(s.size(), 12)));
    return m;
  };
  // The actual building's annual demand per m2: each month divided before it is added.
  const auto annual = [&](const char* keyword) {
    // Unlike the comparison's total, this adds every entry of the list, with no limit of twelve.
    double sum = 0;
    for (double v : store.Vlnum(at.general, keyword)) sum += v / area;
    return sum;
  };
  // The start value 0.0 keeps the sum in double; an integer 0 would cut off the decimals at each
  // addition.
  const auto sum = [](const std::vector<double>& v) { return std::accumulate(v.begin(), v.end(), 0.0); };

  Filled(page, kHeadingGrey, 28, 791, 222, 22);
  // Filled has left the heading's grey as the fill colour, in which the title would vanish against
  // its band.
  page.SetFill(kPdfWhite);
  page.Text(PdfFace::kBold, 14, 42, 796.5, "Annual Heating Demand");
  Clear(record);
  record.series1 = store.Vlnum_Div(at.general, "KWH-HEAT-DEMAND-M", area);
  // These values are already per m2 of the actual building's area, so they are not divided again.
  record.series2 = months(comparison.series1);
  pHPDF_draw_demand_monthly(page, 520, 456, 1, 1, record, "Heat");

  Filled(page, kHeadingGrey, 28, 576, 222, 22);
  page.SetFill(kPdfWhite);
  page.Text(PdfFace::kBold, 14, 42, 582.5, "Annual Cooling Demand");
  Clear(record);
  record.series1 = store.Vlnum_Div(at.general, "KWH-COOL-DEMAND-M", area);
  record.series2 = months(comparison.series2);
  pHPDF_draw_demand_monthly(page, 520, 886, 1, 1, record, "Cool");

  // Assigning series1 alone would leave the monthly cooling values of the comparison building in
  // series2.
  Clear(record);
  // The comparison building comes first and the actual building second, the reverse of the monthly
  // charts, where series1 is the actual building.
  record.series1 = {sum(months(comparison.series1)), annual("KWH-HEAT-DEMAND-M")};
  pHPDF_draw_demand_annual(page, 56, 308, 1, 0.9, record, "Heat");
  Clear(record);
  record.series1 = {sum(months(comparison.series2)), annual("KWH-COOL-DEMAND-M")};
  pHPDF_draw_demand_annual(page, 56, 734, 1, 0.9, record, "Cool");
  Clear(record);
}

}  // namespace pdf_results

void PROJECT::PDF_Report(const std::string& inputPath, DATA& comparison) {
  PdfDocument document(inputPath, pdf_results_page::kResultsReport, inputStore, generalPos);
  DATA record;
  pdf_results::DrawMainPage(document.Page(), *this, record);
  // The condition is tested before AddPage is called, so a report without demand figures gets no
  // empty second page.
  if (pdf_results::HasDemandPage(*this)) pdf_results::DrawDemandPage(document.AddPage(), *this, comparison, record);
  document.Finish();
}
