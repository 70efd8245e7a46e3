// The data reflection report as its users open it: the example office, the mixed example and a
// building at every limit of the report's tables (pdf_test_support.h), each written by the run
// itself and checked with qpdf and poppler, its pages rendered into the build folder
// (pdf-pages/) for a person to look at. The page count follows from the building's objects; each
// zone page names its zone and the zone's elements, windows and doors; the construction tables
// list exactly the constructions and glazings in use; the objects beyond a table's room are
// counted in its overflow line.
#include "pdf_tool_checks.h"

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using pdf_testing::ExpectRenders;
using pdf_testing::ExpectSealedDocument;
using pdf_testing::Has;
using pdf_testing::PageCount;
using pdf_testing::QuietLog;
using pdf_testing::Quoted;
using pdf_testing::ReportClock;
using pdf_testing::RunTool;

// The text of each page (from page 1 at index 1), in the order in which the page draws it.
std::vector<std::string> PageTexts(const std::string& path) {
  const std::string all = RunTool("pdftotext -raw " + Quoted(path) + " -").output;
  std::vector<std::string> pages = {""};
  size_t start = 0;
  for (size_t end; (end = all.find('\f', start)) != std::string::npos; start = end + 1)
    pages.push_back(all.substr(start, end - start));
  return pages;
}

std::string Cut(const std::string& text, size_t n) { return text.substr(0, n); }

// The zone pages, in report order, each with the zone and whether it continues onto a second page.
struct ZonePage {
  const ZONE* zone;
  int page;  // from 1
};

std::vector<ZonePage> ZonePages(const PROJECT& p, int first) {
  std::vector<ZonePage> pages;
  int page = first;
  for (const HVAC& hvac : p.hvacs) {
    for (const ZONE& zone : hvac.zones) {
      pages.push_back({&zone, page});
      page += zone.walls.size() > 10 ? 2 : 1;
    }
  }
  return pages;
}

// The zone's name on its page; on its last page the names of its elements, windows and doors as
// the tables show them (an element's name is cut to 23 characters, and the first 20 are shown;
// the first 10 windows and 5 doors), the names on the page where they stand.
void ExpectZonePagesNameTheirObjects(const std::vector<std::string>& pages, const PROJECT& p, int firstZonePage) {
  const BOC& store = p.inputStore;
  for (const ZonePage& z : ZonePages(p, firstZonePage)) {
    ASSERT_LT(static_cast<size_t>(z.page + 1), pages.size() + 1);
    const std::string& first = pages[static_cast<size_t>(z.page)];
    const std::string name = store.Object(z.zone->position).name;
    SCOPED_TRACE(name);
    EXPECT_TRUE(Has(first, "Zone name: " + Cut(name, 50))) << first;
    const bool continued = z.zone->walls.size() > 10;
    const std::string& last = continued ? pages[static_cast<size_t>(z.page + 1)] : first;
    size_t k = 0, windows = 0, doors = 0;
    for (const WALL& wall : z.zone->walls) {
      const std::string shown = "(" + store.Vtext(wall.position, "MULTIPLIER") + ") " + Cut(store.Object(wall.position).name, 23);
      if (k < 20) {
        EXPECT_TRUE(Has(k < 10 ? first : last, shown)) << shown;
      }
      ++k;
      for (const WINDOW& window : wall.windows) {
        const std::string& w = store.Object(window.position).name;
        if (windows++ < 10) {
          EXPECT_TRUE(Has(last, Cut(w, 23))) << w;
        }
      }
      for (const DOOR& door : wall.doors) {
        const std::string& d = store.Object(door.position).name;
        if (doors++ < 5) {
          EXPECT_TRUE(Has(last, Cut(d, 23))) << d;
        }
      }
    }
  }
}

// Each page's number, "Page i of n", at its foot.
void ExpectPageNumbers(const std::vector<std::string>& pages) {
  const size_t n = pages.size() - 1;
  for (size_t i = 1; i <= n; ++i)
    EXPECT_TRUE(Has(pages[i], "Page " + std::to_string(i) + " of " + std::to_string(n))) << i;
}

TEST(DataReflectionFile, OfficeReportPassesTheToolChecks) {
  QuietLog log;
  SetClock(ReportClock);
  auto office = pdf_testing::RunExample(log, "office.inp");
  const std::string path = office->DataReflection();
  ExpectSealedDocument(path, "TOLV Data Reflection Report");
  const std::string info = RunTool("pdfinfo " + Quoted(path)).output;
  EXPECT_TRUE(Has(info, "Page size:       1190.55 x 841.89 pts (A3)")) << info;
  // First page, hot water, renewables (the photovoltaic array), one HVAC page for its one
  // system, four zone pages.
  EXPECT_EQ(PageCount(path), 2 + 1 + 1 + 4);
  const std::vector<std::string> pages = PageTexts(path);
  ASSERT_EQ(pages.size(), 9u);
  ExpectPageNumbers(pages);
  const std::string& first = pages[1];
  for (const char* text : {"Project name: Small Office London", "Building type: Offices and Workshop businesses",
                           "Building area [m2]: 260", "Summary of objects", "Envelope/Door constructions",
                           "Window/Rooflight constructions", "Accredited person/Energy assessor", "v6.1.a.0"})
    EXPECT_TRUE(Has(first, text)) << text << "\n" << first;
  EXPECT_TRUE(Has(pages[2], "Hot water systems"));
  EXPECT_TRUE(Has(pages[3], "Photovoltaic systems"));
  EXPECT_TRUE(Has(pages[4], "Heating, ventilation, and air conditioning systems"));
  ExpectZonePagesNameTheirObjects(pages, office->Actual(), 5);

  // The open-plan office has thermal bridge objects: their count stands in the free row between
  // its elements (down to y 346) and its windows (from y 327), clear of the hot-water table.
  const std::string boxes = RunTool("pdftotext -bbox -f 5 -l 5 " + Quoted(path) + " -").output;
  std::smatch word;
  ASSERT_TRUE(std::regex_search(boxes, word, std::regex("yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"([0-9.]+)\">user-defined<")))
      << boxes;
  const double a3Height = 841.89;
  EXPECT_GT(a3Height - std::stod(word[2]), 327);  // from the foot of the page
  EXPECT_LT(a3Height - std::stod(word[1]), 346);
  ExpectRenders(path, pdf_testing::PagesFolder() + "/office_dr", 72);
}

TEST(DataReflectionFile, MixedBuildingHasEveryKindOfPage) {
  QuietLog log;
  SetClock(ReportClock);
  auto mixed = pdf_testing::RunExample(log, "mixed.inp");
  const std::string path = mixed->DataReflection();
  ExpectSealedDocument(path, "TOLV Data Reflection Report");
  // First page, hot water, renewables, solar collectors, two HVAC pages for its four systems
  // (3 and 1), eight zone pages.
  EXPECT_EQ(PageCount(path), 2 + 1 + 1 + 2 + 8);
  const std::vector<std::string> pages = PageTexts(path);
  ASSERT_EQ(pages.size(), 15u);
  ExpectPageNumbers(pages);
  EXPECT_TRUE(Has(pages[4], "Solar collectors"));
  EXPECT_TRUE(Has(pages[6], "Heating, ventilation, and air conditioning systems - continued"));
  ExpectZonePagesNameTheirObjects(pages, mixed->Actual(), 7);
  ExpectRenders(path, mixed->stem + "_page", 20);
}

TEST(DataReflectionFile, LimitBuildingShowsWhatFitsAndCountsTheRest) {
  QuietLog log;
  SetClock(ReportClock);
  auto limit = pdf_testing::RunInputText(log, pdf_testing::LimitBuildingText());
  ASSERT_EQ(limit->run.status, 0) << log.Console();
  const std::string path = limit->DataReflection();
  ExpectSealedDocument(path, "TOLV Data Reflection Report");
  // The mixed example's pages, with the fitness room's continuation page: 15. The HVAC system
  // without zones takes no column and adds no page.
  EXPECT_EQ(PageCount(path), 15);
  const std::vector<std::string> pages = PageTexts(path);
  ASSERT_EQ(pages.size(), 16u);
  ExpectPageNumbers(pages);

  using L = pdf_testing::LimitCounts;
  // In use: the example's five constructions and three glazings, the limit building's own, and
  // the construction that its input marks.
  const std::string& first = pages[1];
  const int constructions = 5 + L::kConstructions + 1, glazings = 3 + L::kGlazings;
  EXPECT_TRUE(Has(first, "There are " + std::to_string(constructions - 24) +
                             " more constructions in this project which could not be displayed"))
      << first;
  EXPECT_TRUE(Has(first, "There are " + std::to_string(glazings - 17) +
                             " more glazing types in this project which could not be displayed"));
  const std::string& hotWater = pages[2];
  EXPECT_TRUE(Has(hotWater, "Hot water systems - continued"));
  EXPECT_TRUE(Has(hotWater, "There are " + std::to_string(2 + L::kWaterHeaters - 10) +
                                " more hot water systems in this project which could not be displayed"));
  EXPECT_TRUE(Has(hotWater, "There are " + std::to_string(1 + L::kShowers - 5) +
                                " more shower types in this project which could not be displayed"));
  const std::string& renewables = pages[3];
  EXPECT_TRUE(Has(renewables, "There are 2 more solar thermal energy systems in this project which could not be displayed"));
  EXPECT_TRUE(Has(renewables, "There are 2 more photovoltaic systems in this project which could not be displayed"));
  EXPECT_TRUE(Has(renewables, "There are 2 more wind generators in this project which could not be displayed"));
  // Only the first combined heat and power unit, and no line about the second.
  EXPECT_TRUE(Has(renewables, "Combined cooling, heating, and power generators"));
  EXPECT_FALSE(Has(renewables, "more combined"));
  EXPECT_TRUE(Has(pages[4], "There are 2 more solar collectors in this project which could not be displayed"));
  // The fitness room: 23 elements, 20 windows, 7 doors, 2 thermal bridges on its elements and,
  // from the example, none on its window.
  const std::string& continued = pages[15];
  EXPECT_TRUE(Has(continued, "Envelopes - continued"));
  EXPECT_TRUE(Has(continued, "There are 3 more envelopes in this zone which could not be displayed"));
  EXPECT_TRUE(Has(continued, "There are 10 more windows in this zone which could not be displayed"));
  EXPECT_TRUE(Has(continued, "There are 2 more doors in this zone which could not be displayed"));
  EXPECT_TRUE(Has(continued, "There are 2 user-defined thermal bridges in this zone which could not be displayed"));
  EXPECT_FALSE(Has(pages[14], "user-defined thermal bridges"));
  ExpectZonePagesNameTheirObjects(pages, limit->Actual(), 7);
  ExpectRenders(path, pdf_testing::PagesFolder() + "/limit_dr", 72);
}

TEST(DataReflectionFile, TheConstructionTablesListExactlyWhatTheGeometryUses) {
  QuietLog log;
  // The office with a construction and a glazing that nothing names, and a construction that
  // nothing names but that the input marks as used.
  std::string text = testing_support::ReadBytes(pdf_testing::ExamplePath("office.inp"));
  const size_t at = text.find("$ ---- Constructions and glazing ----");
  ASSERT_NE(at, std::string::npos);
  text.insert(at, pdf_testing::Object("Spare construction", "CONSTRUCTION", "   TYPE = U_VALUE\n   U-VALUE = 0.4\n   CM = ( 5, 5 )\n") +
                      pdf_testing::Object("Marked construction", "CONSTRUCTION",
                                          "   TYPE = U_VALUE\n   U-VALUE = 0.4\n   CM = ( 5, 5 )\n   USED-IN-GEOMETRY = YES\n") +
                      pdf_testing::Object("Spare glazing", "GLASS",
                                          "   LIG-SOL-TRANS = 0.7\n   TOT-SOL-TRANS = 0.4\n   U-VALUE = 1.1\n   U-VALUE-CORR = Vertical\n"));
  auto office = pdf_testing::RunInputText(log, text);
  ASSERT_EQ(office->run.status, 0) << log.Console();
  const std::string first = PageTexts(office->DataReflection()).at(1);
  for (const char* used : {"Marked construction", "External wall", "Flat roof", "Ground floor", "Internal partition",
                           "Door construction", "Double glazing"})
    EXPECT_TRUE(Has(first, used)) << used << "\n" << first;
  EXPECT_FALSE(Has(first, "Spare construction")) << first;
  EXPECT_FALSE(Has(first, "Spare glazing"));
  // The marked one is listed where the input gives it, before the office's own.
  EXPECT_LT(first.find("Marked construction"), first.find("External wall"));
}

TEST(DataReflectionFile, AReportThatCannotBeWrittenStopsTheRunAndKeepsEarlierFiles) {
  QuietLog log;
  fs::create_directory(log.Scratch().File("house_dr.pdf"));  // in the way of the report
  const project_testing::Run run =
      project_testing::RunInput(log, testing_support::ReadBytes(pdf_testing::ExamplePath("office.inp")));
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(Has(LogText(), "\nUnable to create PDF file because it is already open. Please, close all relevant PDF "
                             "files related to this project and run the calculation again\n\n\nERROR: Could not write "
                             "file " + log.Scratch().File("house_dr.pdf") + "\n"))
      << LogText();
  EXPECT_FALSE(Has(LogText(), "Done!"));
  EXPECT_FALSE(testing_support::ReadBytes(log.Scratch().File("house.sim")).empty());
  EXPECT_TRUE(fs::is_directory(log.Scratch().File("house_dr.pdf")));
}

}  // namespace
