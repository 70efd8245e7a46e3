// The PDF data reflection report of the actual building, "_dr.pdf": A3 landscape pages of
// ruled tables that echo the input the calculation used, in the order first page, hot-water
// page, renewables page (with solar water heating, photovoltaics, wind or combined heat and
// power), solar-collector page (with solar collectors), the HVAC pages (three systems each) and
// one page per zone, with a continuation page for a zone of more than ten envelope elements.
// Objects beyond a table's room are counted in an overflow line.
#include <algorithm>
#include <string>

#include "core/boc.h"
#include "core/runlog.h"
#include "project/project.h"
#include "reports/pdf_document.h"
#include "reports/pdf_tables.h"
#include "reports/pdfdr_pages.h"
#include "reports/pdfdr_texts.h"

namespace pdf_dr_plan {

// The initialisers are positional, so their order must follow the fields of PdfReportForm.
constexpr PdfReportForm kDataReflectionReport{
    "_dr.pdf",
    true,
    10,
    {1105, 14},
    false,
    "TOLV Data Reflection Report",
    "Unable to create PDF file because it is already open. Please, close all relevant PDF files related to this "
    "project and run the calculation again"};

// Passed to every table writer together with a row scale of 1; the writers keep their rows 16
// points apart, which the y positions and row limits of the pages rely on.
constexpr double kFontSize = 9;
constexpr PdfColour kProjectBand{0.937, 0.953, 0.937};

// How many objects of each kind a page shows.
constexpr int kConstructionsShown = 24;
// A header row and 17 rows of 16 points take 288 points, so a grid from y 454 ends near y 166,
// just above its overflow line at 152 and the Notes band, which tops out at 146. The 24
// constructions work the same way: 25 rows end near y 54, above their line at 40.
constexpr int kGlazingsShown = 17;
constexpr int kHotWaterShown = 10;
// Five columns fill the sheet exactly: 112 + 5 * 206 = 1142, the width from x 25 to 1167. A sixth
// column would run off the right border, so further systems go into a second grid lower down.
constexpr int kHotWaterPerGrid = 5;
constexpr int kFiveShown = 5;  // showers, solar thermal, photovoltaics, wind, solar collectors
// Three wide columns fill the same width: 167 + 3 * 325 = 1142.
constexpr int kHvacPerPage = 3;
// Ten narrow columns fill the same width: 92 + 10 * 105 = 1142.
constexpr int kEnvelopesPerPage = 10;
// Two pages' worth. DrawZonePages opens one continuation page at most, so raising this alone would
// push columns past the right border.
constexpr int kEnvelopesShown = 20;
constexpr int kWindowsShown = 10;
// Five columns end at x 25 + 92 + 5 * 105 = 642, which leaves room for the Notes box that starts
// at 687 on the same page.
constexpr int kDoorsShown = 5;

// The width of a per-object column grid of n columns.
double ColumnGridWidth(double label, double column, int n) { return label + column * n; }

// A label in bold and its value in the regular font 5 points after the label's end.
void LabelAndValue(PdfCanvas& page, double size, double x, double y, std::string_view label, std::string_view value) {
  // The label's end is measured with the face and size it is drawn in; measuring with another face
  // would leave the gap before the value too wide or make the two overlap.
  page.Text(PdfFace::kBold, size, x, y, label);
  page.Text(PdfFace::kRegular, size, page.TextEnd(PdfFace::kBold, size, x, label) + 5, y, value);
}

// The solar water-heating systems of all hot-water generators.
int SolarThermalCount(const PROJECT& project) {
  // Systems hang under their generators, so the total is summed: generators with 2, 0 and 1
  // systems give 3.
  int n = 0;
  for (const DHW_GENERATOR& g : project.dhwGenerators) n += static_cast<int>(g.solarSystems.size());
  return n;
}

}  // namespace pdf_dr_plan

namespace pdf_dr {

using namespace pdf_dr_plan;

// Takes the project as non-const because MarkUsedInGeometry is given the writable store. The
// blocks stand at fixed coordinates and each table gets a DATA record of its own, since a writer
// shows the texts by their order in the record and leftovers from another table would shift them.
void DrawFirstPage(PdfCanvas& page, PROJECT& project, const std::string& date) {
  BOC& store = project.inputStore;
  const int general = project.generalPos;
  const int compliance = project.compliancePos;
  // Affects the wording of the title only.
  const bool jersey = store.Vcodid(compliance, "BR-TYPE") == codes::kBrJersey;

  // Title band, date and project band.
  page.SetFill(kPdfBlack);
  // The negative height makes the rectangle run downwards, from y 818 to 796.
  page.Rectangle(25, 818, 1142, -22);
  page.Fill();
  // Text is painted in the fill colour, so the title needs white on the black band, and black must
  // be restored before the date, which stands on the bare page.
  page.SetFill(kPdfWhite);
  std::string title = jersey ? "Schedule to FENTA Output Document " : "TOLV Data Reflection Report ";
  title += '\x97';  // the em dash of WinAnsiEncoding
  title += " Actual Building";
  page.Text(PdfFace::kBold, 16, 419, 801, title);
  page.SetFill(kPdfBlack);
  LabelAndValue(page, 11, 514, 781, "Date:", date);

  page.SetFill(kProjectBand);
  page.Rectangle(25, 774, 1142, -22);
  page.Fill();
  page.SetFill(kPdfBlack);
  page.SetStroke(kPdfBlack);
  page.SetLineWidth(0.6);
  HPDF_draw_line(page, 25, 774, 1167, 774);
  HPDF_draw_line(page, 25, 752, 1167, 752);
  LabelAndValue(page, 18, 27, 758, "Project name:", ProjectName(store, general));
  LabelAndValue(page, 12, 426, 759, "Building type:", BuildingTypeText(store, general, compliance));
  LabelAndValue(page, 12, 961, 759, "Building area [m2]:", BuildingAreaText(store, general));

  {
    // The heading takes the same corner as the grid: its band rises from y 704 to 722 while the
    // table grows downwards from 704.
    PdfTableHeading(page, 25, 704, 376, "General");
    DATA record;
    GeneralTexts(store, general, compliance, record);
    HPDF_table_General(page, 25, 704, 1, 1, kFontSize, record);
  }
  {
    PdfTableHeading(page, 25, 507, 300, "Project building services");
    DATA record;
    ServicesTexts(store, general, compliance, record);
    HPDF_table_Services(page, 25, 507, 1, 1, kFontSize, record);
  }
  {
    PdfTableHeading(page, 408, 704, 376, "Accredited person/Energy assessor");
    DATA record;
    AssessorTexts(store, general, record);
    HPDF_table_Assessor(page, 408, 704, 1, 1, kFontSize, record);
  }
  {
    PdfTableHeading(page, 791, 704, 376, "Analysis");
    DATA record;
    AnalysisTexts(store, compliance, record);
    HPDF_table_Analysis(page, 791, 704, 1, 1, kFontSize, record);
  }
  {
    PdfTableHeading(page, 791, 539, 270, "Software");
    DATA record;
    SoftwareTexts(store, general, record);
    HPDF_table_Software(page, 791, 539, 1, 1, kFontSize, record);
  }

  // Has to come before the summary and the two lists below, which pick out the constructions and
  // glazings in use through UsedInGeometry.
  MarkUsedInGeometry(store);

  // Kept outside a block of its own because its first two counts size the construction and glazing
  // lists further down.
  DATA summary;
  PdfTableHeading(page, 25, 388, 300, "Summary of objects");
  SummaryRecord(project, summary);
  HPDF_table_Summary(page, 25, 388, 1, 1, kFontSize, summary);

  // The constructions and glazings in use, in list order.
  int constructions = summary.counts[0];
  // The overflow line needs the full count, so it is written before the count is cut to the limit:
  // 30 constructions in use announce 6 more and then become 24.
  if (constructions > kConstructionsShown) {
    PdfOverflowLine(page, 334, 40, constructions - kConstructionsShown,
                    " more constructions in this project which could not be displayed");
    constructions = kConstructionsShown;
  }
  if (constructions > 0) PdfTableHeading(page, 332, 454, 414, "Envelope/Door constructions");
  int m = 0;
  for (const CONSTRUCTION& c : project.constructions) {
    // The order of the two tests matters: m advances only for a construction in use, so it is that
    // construction's row number from 1, without gaps. Of used, unused, used, the drawn ones get
    // rows 1 and 2. Those past the limit are skipped.
    if (!UsedInGeometry(store, c.position) || ++m > constructions) continue;
    DATA record;
    ConstructionTexts(store, c.position, record);
    // The row count includes the header row, so 24 constructions pass 25. Row 1 draws the grid for
    // all of them, which is why the count must already be limited here.
    HPDF_table_Constructions(page, 332, 454, 1, 1, kFontSize, record, m, constructions + 1);
  }
  int glazings = summary.counts[1];
  if (glazings > kGlazingsShown) {
    PdfOverflowLine(page, 755, 152, glazings - kGlazingsShown,
                    " more glazing types in this project which could not be displayed");
    glazings = kGlazingsShown;
  }
  if (glazings > 0) PdfTableHeading(page, 753, 454, 414, "Window/Rooflight constructions");
  // Row numbering starts again for the glazings; without this no row 1 would come and no grid
  // would be drawn once a construction had been counted.
  m = 0;
  for (const GLASS& g : project.glazings) {
    if (!UsedInGeometry(store, g.position) || ++m > glazings) continue;
    DATA record;
    GlazingTexts(store, g.position, record);
    HPDF_table_Glazings(page, 753, 454, 1, 1, kFontSize, record, m, glazings + 1);
  }
  // Lies under the glazing column, with the same left edge and width.
  PdfNotesBox(page, 753, 414);
}

// Drawn for every project: without hot-water generators the page still carries the heading, over a
// band only as wide as the label column. Up to ten systems are split over two grids of five, with
// the shower types beneath.
void DrawHotWaterPage(PdfCanvas& page, const PROJECT& project) {
  const BOC& store = project.inputStore;
  int n = static_cast<int>(project.dhwGenerators.size());
  if (n > kHotWaterShown) {
    PdfOverflowLine(page, 27, 333, n - kHotWaterShown,
                    " more hot water systems in this project which could not be displayed");
    n = kHotWaterShown;
  }
  // Column count of the upper grid; the lower one takes the rest, so 7 systems give grids of 5 and
  // 2 columns.
  const int first = std::min(n, kHotWaterPerGrid);
  PdfTableBand(page, 25, 799, ColumnGridWidth(112, 206, first));
  if (n > kHotWaterPerGrid) {
    PdfTableHeading(page, 25, 554, ColumnGridWidth(112, 206, n - kHotWaterPerGrid), "Hot water systems - continued");
  }
  PdfTableHeadingText(page, 25, 799, "Hot water systems");
  for (int i = 0; i < n; ++i) {
    DATA record;
    HotWaterTexts(store, project.dhwGenerators[static_cast<size_t>(i)], record);
    if (i < kHotWaterPerGrid) {
      HPDF_table_HWS(page, 25, 799, 1, 1, kFontSize, record, i, first);
    } else {
      // The index restarts at 0 for the sixth system, because index 0 is what makes the writer
      // draw the grid and labels of the lower table.
      HPDF_table_HWS(page, 25, 554, 1, 1, kFontSize, record, i - kHotWaterPerGrid, n - kHotWaterPerGrid);
    }
  }

  int showers = static_cast<int>(project.showers.size());
  if (showers > 0) {
    if (showers > kFiveShown) {
      PdfOverflowLine(page, 27, 201, showers - kFiveShown,
                      " more shower types in this project which could not be displayed");
      showers = kFiveShown;
    }
    PdfTableHeading(page, 25, 309, ColumnGridWidth(112, 206, showers), "Shower types");
    for (int k = 0; k < showers; ++k) {
      DATA record;
      ShowerTexts(store, project.showers[static_cast<size_t>(k)].position, record);
      HPDF_table_SHWR(page, 25, 309, 1, 1, kFontSize, record, k, showers);
    }
  }
  PdfNotesBox(page, 25, 1142);
}

// Decides in PDF_DataReflection whether the page is added. It counts solar systems, not the
// generators that own them, so hot-water generators without any do not bring up the page.
bool HasRenewablesPage(const PROJECT& project) {
  return SolarThermalCount(project) + static_cast<int>(project.photovoltaics.size()) +
             static_cast<int>(project.windGenerators.size()) + static_cast<int>(project.chpGenerators.size()) >
         0;
}

// Each kind has a fixed slot on the page, so a missing kind leaves its slot blank and the others
// do not move up. The solar, photovoltaic and wind tables are cut to five columns each.
void DrawRenewablesPage(PdfCanvas& page, const PROJECT& project) {
  const BOC& store = project.inputStore;
  int solar = SolarThermalCount(project);
  if (solar > kFiveShown) {
    PdfOverflowLine(page, 27, 482, solar - kFiveShown,
                    " more solar thermal energy systems in this project which could not be displayed");
    solar = kFiveShown;
  }
  if (solar > 0) {
    PdfTableHeading(page, 25, 799, ColumnGridWidth(112, 206, solar), "Solar thermal energy systems");
    int c = 0;
    for (const DHW_GENERATOR& generator : project.dhwGenerators) {
      for (const SES& system : generator.solarSystems) {
        // Leaves the inner loop only. The outer loop goes on, but c stays at the limit, so every
        // later generator stops at its first system and nothing more is drawn.
        if (c >= solar) break;
        DATA record;
        SolarThermalTexts(store, system.position, generator.position, record);
        // c runs on across generators, so the first system of all gets column 0 and draws the
        // grid, and the first system of the next generator takes the next free column.
        HPDF_table_SES(page, 25, 799, 1, 1, kFontSize, record, c++, solar);
      }
    }
  }

  int pv = static_cast<int>(project.photovoltaics.size());
  if (pv > 0) {
    if (pv > kFiveShown) {
      PdfOverflowLine(page, 27, 317, pv - kFiveShown,
                      " more photovoltaic systems in this project which could not be displayed");
      pv = kFiveShown;
    }
    PdfTableHeading(page, 25, 458, ColumnGridWidth(112, 206, pv), "Photovoltaic systems");
    for (int i = 0; i < pv; ++i) {
      DATA record;
      PhotovoltaicTexts(store, project.photovoltaics[static_cast<size_t>(i)].position, record);
      HPDF_table_PVS(page, 25, 458, 1, 1, kFontSize, record, i, pv);
    }
  }

  int wind = static_cast<int>(project.windGenerators.size());
  if (wind > 0) {
    if (wind > kFiveShown) {
      PdfOverflowLine(page, 27, 200, wind - kFiveShown,
                      " more wind generators in this project which could not be displayed");
      wind = kFiveShown;
    }
    PdfTableHeading(page, 25, 293, ColumnGridWidth(112, 206, wind), "Wind generators");
    for (int i = 0; i < wind; ++i) {
      DATA record;
      WindTexts(store, project.windGenerators[static_cast<size_t>(i)].position, record);
      HPDF_table_WindGens(page, 25, 293, 1, 1, kFontSize, record, i, wind);
    }
  }

  // The first combined heat and power generator only.
  if (!project.chpGenerators.empty()) {
    // A key/value table with a single value column, so it has no place for a second generator. It
    // ends at x 360, left of the Notes box at 430.
    PdfTableHeading(page, 25, 176, 335, "Combined cooling, heating, and power generators");
    DATA record;
    ChpTexts(store, project.chpGenerators.front().position, record);
    HPDF_table_CHP(page, 25, 176, 1, 1, kFontSize, record);
  }
  PdfNotesBox(page, 430, 737);
}

// Expects at least one collector, which the caller checks; with none, a heading would stand here
// without a grid.
void DrawSolarCollectorPage(PdfCanvas& page, const PROJECT& project) {
  const BOC& store = project.inputStore;
  int n = static_cast<int>(project.solarCollectors.size());
  if (n > kFiveShown) {
    PdfOverflowLine(page, 27, 578, n - kFiveShown,
                    " more solar collectors in this project which could not be displayed");
    n = kFiveShown;
  }
  PdfTableHeading(page, 25, 799, ColumnGridWidth(112, 206, n), "Solar collectors");
  for (int k = 0; k < n; ++k) {
    DATA record;
    SolarCollectorTexts(store, project.solarCollectors[static_cast<size_t>(k)].position, record);
    HPDF_table_SC(page, 25, 799, 1, 1, kFontSize, record, k, n);
  }
  PdfNotesBox(page, 25, 1142);
}

// Systems without zones are left out of both the count and the loop; the two tests must agree, or
// the column counts would not match the columns drawn. A project without any system to show still
// gets one page, with the heading but no band.
void DrawHvacPages(PdfDocument& document, const PROJECT& project, const PROJECTTables& tables) {
  const BOC& store = project.inputStore;
  int n = 0;
  for (const HVAC& hvac : project.hvacs) n += hvac.zones.empty() ? 0 : 1;
  int k = 0;
  int columns = 0;
  // Captures by reference, so each call sees the current k and sets the column count that the
  // table calls after it use. With 7 systems the calls come at k = 0, 3 and 6 and give 3, 3 and 1
  // columns.
  const auto openPage = [&](std::string_view heading) {
    PdfCanvas& page = document.AddPage();
    columns = std::min(n - k, kHvacPerPage);
    if (columns > 0) PdfTableBand(page, 25, 799, ColumnGridWidth(167, 325, columns));
    PdfTableHeadingText(page, 25, 799, heading);
    PdfNotesBox(page, 25, 1142);
  };
  openPage("Heating, ventilation, and air conditioning systems");
  for (const HVAC& hvac : project.hvacs) {
    if (hvac.zones.empty()) continue;
    // Tested when the next system is about to be drawn, not after the third one, so exactly three
    // systems do not leave an empty continuation page behind. The check for k > 0 keeps the first
    // system on the page opened above.
    if (k > 0 && k % kHvacPerPage == 0) openPage("Heating, ventilation, and air conditioning systems - continued");
    DATA record;
    HvacTexts(store, tables, hvac.position, record);
    // Asks the document for its current page, as openPage may just have added one. The remainder
    // gives columns 0 to 2, and column 0 draws the grid of each page.
    HPDF_table_HVAC(document.Page(), 25, 799, 1, 1, kFontSize, record, k % kHvacPerPage, columns);
    ++k;
  }
}

// Adds the zone's page itself, and a continuation page when there is an eleventh envelope element.
// The fixed tables go on the zone page; windows, doors, the thermal bridge count and the Notes box
// go on whichever page is last.
void DrawZonePages(PdfDocument& document, const PROJECT& project, const HVAC& hvac, const ZONE& zone) {
  const BOC& store = project.inputStore;
  const int z = zone.position;
  PdfCanvas& page = document.AddPage();

  page.SetFill(kProjectBand);
  // Two text rows of 22 points, ruled at the top, middle and bottom below.
  page.Rectangle(25, 818, 1142, -44);
  page.Fill();
  page.SetFill(kPdfBlack);
  page.SetStroke(kPdfBlack);
  page.SetLineWidth(0.6);
  for (double y : {818.0, 796.0, 774.0}) HPDF_draw_line(page, 25, y, 1167, y);
  // Cut to 50 characters, as the activity starts at x 423 in the same row; a shorter name is taken
  // whole.
  LabelAndValue(page, 14, 27, 802, "Zone name:", store.Object(z).name.substr(0, 50));
  LabelAndValue(page, 12, 423, 802, "Activity:", store.Vtext(z, "ACTIVITY-NAME"));
  LabelAndValue(page, 12, 876, 802, "Multiplier:", store.Vtext(z, "MULTIPLIER"));
  LabelAndValue(page, 12, 27, 780, "Area [m2]:", store.Vtext(z, "AREA"));
  LabelAndValue(page, 12, 423, 780, "Height [m]:", store.Vtext(z, "HEIGHT"));
  LabelAndValue(page, 12, 876, 780, "Air permeability @ 50pa [m3/hm2]:", store.Vtext(z, "Q50-INF"));

  DATA vent;
  PdfTableHeading(page, 25, 742, 391, "HVAC system, ventilation, and exhaust");
  // The only table here that needs the HVAC system as well as the zone.
  ZoneVentilationTexts(store, z, hvac.position, vent);
  HPDF_table_Zone_Vent(page, 25, 742, 1, 1, kFontSize, vent);
  DATA light;
  PdfTableHeading(page, 423, 742, 507, "General Lighting and controls");
  ZoneLightingTexts(store, z, light);
  HPDF_table_Zone_Light(page, 423, 742, 1, 1, kFontSize, light);
  DATA display;
  PdfTableHeading(page, 936, 742, 231, "Display lighting");
  ZoneDisplayLightingTexts(store, z, display);
  HPDF_table_Zone_DispLight(page, 936, 742, 1, 1, kFontSize, display);
  DATA hotWater;
  PdfTableHeading(page, 423, 503, 322, "Hot water system");
  ZoneHotWaterTexts(store, z, hotWater);
  HPDF_table_Zone_HWS(page, 423, 503, 1, 1, kFontSize, hotWater);
  DATA shell;
  PdfTableHeading(page, 936, 503, 231, "Shell & core");
  ZoneShellTexts(store, z, project.compliancePos, shell);
  HPDF_table_Zone_Shell(page, 936, 503, 1, 1, kFontSize, shell);
  DATA bridges;
  // \xA0 is the no-break space of WinAnsiEncoding. The escape ends there only because P is not a
  // hexadecimal digit; a following letter from A to F would be read as part of it.
  PdfTableHeading(page, 936, 662, 231, "Thermal bridges\xA0Psi values [W/mK]");
  ZoneThermalBridgeTexts(store, z, bridges);
  HPDF_table_Zone_ThermalBridges(page, 936, 662, 1, 1, kFontSize, bridges);

  // Envelope elements: ten on the zone page, ten more on a continuation page.
  int n = static_cast<int>(zone.walls.size());
  // The band is as wide as the grid of this page, ten columns at most; a zone without elements
  // gets the heading text alone.
  if (n > 0) PdfTableBand(page, 25, 442, ColumnGridWidth(92, 105, std::min(n, kEnvelopesPerPage)));
  PdfTableHeadingText(page, 25, 442, "Envelopes");
  int k = 0;
  for (const WALL& wall : zone.walls) {
    // Reached only if an eleventh element exists, so a zone of exactly ten stays on one page.
    if (k == kEnvelopesPerPage) {
      PdfCanvas& continued = document.AddPage();
      PdfTableHeadingText(continued, 25, 442, "Envelopes - continued");
      // n still holds the full number up to here. 23 elements announce 3 more and n becomes 20,
      // which gives the continuation grid its 20 - 10 = 10 columns.
      if (n > kEnvelopesShown) {
        PdfOverflowLine(continued, 27, 333, n - kEnvelopesShown,
                        " more envelopes in this zone which could not be displayed");
        n = kEnvelopesShown;
      }
    }
    // Comes after the page change, so the twenty-first element ends the loop before its texts are
    // gathered.
    if (k >= kEnvelopesShown) break;
    DATA record;
    EnvelopeTexts(store, wall.position, record);
    if (k < kEnvelopesPerPage) {
      // The current page is asked for each time, because the page added above replaces the zone
      // page as the target; the columns on it count from 0 again.
      HPDF_table_Envelopes(document.Page(), 25, 442, 1, 1, kFontSize, record, k, std::min(n, kEnvelopesPerPage));
    } else {
      HPDF_table_Envelopes(document.Page(), 25, 442, 1, 1, kFontSize, record, k - kEnvelopesPerPage,
                           n - kEnvelopesPerPage);
    }
    ++k;
  }
  const bool continued = static_cast<int>(zone.walls.size()) > kEnvelopesPerPage;

  // Windows and doors of every element, on the zone's last page.
  PdfCanvas& last = document.Page();
  // Counted over all elements, including those beyond the twenty that the envelope tables show, so
  // windows and doors of an element without a column can still appear.
  int windows = 0, doors = 0;
  for (const WALL& wall : zone.walls) {
    windows += static_cast<int>(wall.windows.size());
    doors += static_cast<int>(wall.doors.size());
  }
  if (windows > kWindowsShown) {
    PdfOverflowLine(last, 27, 152, windows - kWindowsShown, " more windows in this zone which could not be displayed");
    windows = kWindowsShown;
  }
  if (windows > 0) PdfTableHeading(last, 25, 309, ColumnGridWidth(92, 105, windows), "Windows & rooflights");
  int i = 0;
  for (const WALL& wall : zone.walls) {
    for (const WINDOW& window : wall.windows) {
      // As with the solar systems, this ends one element's windows only; i keeps its value, so
      // later elements draw nothing once the limit is reached.
      if (i >= windows) break;
      DATA record;
      WindowTexts(store, window.position, wall.position, record);
      HPDF_table_Windows(last, 25, 309, 1, 1, kFontSize, record, i++, windows);
    }
  }
  if (doors > kDoorsShown) {
    PdfOverflowLine(last, 27, 35, doors - kDoorsShown, " more doors in this zone which could not be displayed");
    doors = kDoorsShown;
  }
  if (doors > 0) PdfTableHeading(last, 25, 128, ColumnGridWidth(92, 105, doors), "Doors");
  // Starts the door columns at 0 again, so that the first door draws its grid.
  i = 0;
  for (const WALL& wall : zone.walls) {
    for (const DOOR& door : wall.doors) {
      if (i >= doors) break;
      DATA record;
      // The element that holds the door is passed too, as it is for the windows.
      DoorTexts(store, door.position, wall.position, record);
      HPDF_table_Doors(last, 25, 128, 1, 1, kFontSize, record, i++, doors);
    }
  }

  // The thermal bridge objects are only counted. On the zone page the hot-water table stands
  // where the count would go, so there it goes into the free row below the envelope elements.
  const int userBridges = UserThermalBridges(zone);
  if (userBridges > 0) {
    // The fill colour also colours text, so it is set here and does not depend on what was drawn
    // before.
    last.SetFill(kPdfBlack);
    last.Text(PdfFace::kRegular, 10, 553, continued ? 487 : 333,
              "There are " + std::to_string(userBridges) +
                  " user-defined thermal bridges in this zone which could not be displayed");
  }
  // Only the zone's last page gets the box, so a zone page that is continued has none. It ends at
  // x 687 + 480 = 1167, the right border of the tables.
  PdfNotesBox(last, 687, 480);
}

}  // namespace pdf_dr

// Builds the whole report in page order. The document already has a page when it is constructed,
// so the first page is drawn on Page() and later ones on AddPage(), while the HVAC and zone
// functions take the document because they add pages themselves. The optional pages are tested
// before AddPage(), so a project without their objects gets no blank sheet.
void PROJECT::PDF_DataReflection(const std::string& inputPath, PROJECTDefaults&, PROJECTTables& tables) {
  PdfDocument document(inputPath, pdf_dr_plan::kDataReflectionReport, inputStore, generalPos);
  pdf_dr::DrawFirstPage(document.Page(), *this, Ahora());
  pdf_dr::DrawHotWaterPage(document.AddPage(), *this);
  if (pdf_dr::HasRenewablesPage(*this)) pdf_dr::DrawRenewablesPage(document.AddPage(), *this);
  if (!solarCollectors.empty()) pdf_dr::DrawSolarCollectorPage(document.AddPage(), *this);
  pdf_dr::DrawHvacPages(document, *this, tables);
  // Zones are reached through their HVAC system, so their pages are grouped by system in the order
  // of the HVAC tables, and systems without zones add nothing.
  for (const HVAC& hvac : hvacs)
    for (const ZONE& zone : hvac.zones) pdf_dr::DrawZonePages(document, *this, hvac, zone);
  document.Finish();
}
