// The results report as its users open it: written for the example office (with the mixed
// example as its comparison building) and checked with qpdf and poppler's tools, its pages
// rendered into the build folder (pdf-pages/) for a person to look at; then the failures of the
// writer, which end the run with exit status 1 and leave every earlier file as it was.
#include "pdf_tool_checks.h"

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <regex>
#include <string>

#include "reports/pdf_document.h"

namespace {

namespace fs = std::filesystem;
using pdf_testing::ExpectRenders;
using pdf_testing::ExpectSealedDocument;
using pdf_testing::Has;
using pdf_testing::PageCount;
using pdf_testing::PdfText;
using pdf_testing::ReportClock;
using pdf_testing::QuietLog;
using pdf_testing::Quoted;
using pdf_testing::RunTool;
using testing_support::ExpectStop;
using testing_support::ReadBytes;

TEST(ResultsReportFile, OfficeReportPassesTheToolChecks) {
  QuietLog log;
  SetClock(ReportClock);
  auto office = pdf_testing::RunExample(log, "office.inp");
  office->controller->ReadRunTypeCodes();
  office->LoadComparison(kNotionalSlot, pdf_testing::ExamplePath("mixed.inp"));
  testing_support::WriteBytes(office->Report(), "an earlier report, replaced");
  office->controller->fTOLVReport(true);

  const std::string path = office->Report();
  ExpectSealedDocument(path, "TOLV Main Output document");
  EXPECT_EQ(PageCount(path), 2);
  const std::string info = RunTool("pdfinfo " + Quoted(path)).output;
  EXPECT_TRUE(Has(info, "Page size:       595.276 x 841.89 pts (A4)")) << info;

  const std::string first = PdfText(path, 1);
  for (const char* text : {"TOLV Main Calculation Output Document", "v6.1.a.0", "Small Office London",
                           "Building type:", "Offices and Workshop Businesses", "TOLV is not intended as a building design",
                           "Building Energy Performance and CO2 emissions", "Annual Energy Consumption",
                           "Building area is 260 m2", "kgCO2/m2 displaced by the use of renewable sources.", "Page 1 of 2"})
    EXPECT_TRUE(Has(first, text)) << text << "\n" << first;
  const std::string second = PdfText(path, 2);
  for (const char* text : {"Annual Heating Demand", "Annual Cooling Demand", "Notional", "Actual", "Page 2 of 2"})
    EXPECT_TRUE(Has(second, text)) << text << "\n" << second;

  ExpectRenders(path, pdf_testing::PagesFolder() + "/office_tolv");
  EXPECT_TRUE(fs::exists(pdf_testing::PagesFolder() + "/office_tolv-1.png"));
  EXPECT_TRUE(fs::exists(pdf_testing::PagesFolder() + "/office_tolv-2.png"));
}

TEST(ResultsReportFile, GreenDealReportIsOnePage) {
  QuietLog log;
  SetClock(ReportClock);
  auto office = pdf_testing::RunExample(log, "office.inp");
  office->Store().ModKey(office->Actual().compliances.front().position, "GD-TYPE", "Green Deal");
  office->controller->ReadRunTypeCodes();
  office->controller->fTOLVReport(true);  // the building compares with itself: no slot 3 needed
  ExpectSealedDocument(office->Report(), "TOLV Main Output document");
  EXPECT_EQ(PageCount(office->Report()), 1);
  const std::string text = PdfText(office->Report());
  EXPECT_TRUE(Has(text, "Page 1 of 1")) << text;
  EXPECT_FALSE(Has(text, "Annual Heating Demand"));
  ExpectRenders(office->Report(), office->stem + "_page");
}

// ---- Failures ----

// A run that asks to pause on known errors must not wait when nobody can answer.
void StdinFromNowhere() {
  if (isatty(STDIN_FILENO) != 0) {
    ASSERT_NE(std::freopen("/dev/null", "r", stdin), nullptr);
  }
}

TEST(ResultsReportFile, AFileThatCannotBeReplacedStopsTheRunAndKeepsEarlierFiles) {
  QuietLog log;
  StdinFromNowhere();
  auto office = pdf_testing::RunExample(log, "office.inp");
  office->Store().ModKey(office->General(), "PAUSE-KNOWN-ERRORS", "YES");
  office->controller->ReadRunTypeCodes();
  office->LoadComparison(kNotionalSlot, pdf_testing::ExamplePath("office.inp"));
  const std::string sim = ReadBytes(office->stem + ".sim");
  ASSERT_FALSE(sim.empty());
  fs::remove(office->Report());            // the run's own report
  fs::create_directory(office->Report());  // something in the way that no file can replace

  const RunStop stop = ExpectStop([&] { office->controller->fTOLVReport(true); });
  EXPECT_EQ(stop.status(), 1);
  const std::string expected =
      "\nUnable to create PDF file because it is already openned. Please, close all relevant PDF files related to "
      "this project and run the calculation again\n\n\nERROR: Could not write file " + office->Report() + "\n";
  EXPECT_TRUE(Has(LogText(), expected)) << LogText();
  EXPECT_TRUE(Has(testing_support::TextOf(log.Scratch().File("TOLV.log")), "ERROR: Could not write file"));
  EXPECT_EQ(ReadBytes(office->stem + ".sim"), sim);
  EXPECT_TRUE(fs::is_directory(office->Report()));
}

TEST(ResultsReportFile, AFolderThatCannotBeWrittenStopsTheRun) {
  QuietLog log;
  auto office = pdf_testing::RunExample(log, "office.inp");
  const std::string elsewhere = log.Scratch().File("no such folder/office.inp");
  DATA comparison;
  comparison.series1 = std::vector<double>(12, 1);
  comparison.series2 = std::vector<double>(12, 1);
  const RunStop stop = ExpectStop([&] { office->Actual().PDF_Report(elsewhere, comparison); });
  EXPECT_EQ(stop.status(), 1);
  EXPECT_TRUE(Has(LogText(), "ERROR: Could not write file " + log.Scratch().File("no such folder/office_tolv.pdf")))
      << LogText();
}

TEST(ResultsReportFile, ALibraryErrorIsLoggedWithTheOutputPathAndWritesNoFile) {
  QuietLog log;
  auto office = pdf_testing::RunExample(log, "office.inp");
  const std::string input = office->stem + "_lib.inp";
  PdfReportForm form{"_x.pdf", false, 8, {500, 16}, true, "t", "The report could not be made"};
  const RunStop stop = ExpectStop([&] {
    PdfDocument document(input, form, office->Store(), office->General());
    // A text set in a rectangle goes through the library, which refuses a font of no size.
    document.Page().TextRect(PdfFace::kRegular, 0, 10, 100, 200, 0, "a text of no size", PdfAlign::kLeft);
    document.Finish();
  });
  EXPECT_EQ(stop.status(), 1);
  EXPECT_TRUE(std::regex_search(LogText(), std::regex("ERROR: error_no=[0-9A-F]{4}, detail_no=[0-9]+\n\nThe report "
                                                      "could not be made\n\n\nERROR: Could not write file .*_lib_x\\.pdf\n")))
      << LogText();
  EXPECT_FALSE(fs::exists(office->stem + "_lib_x.pdf"));
}

TEST(ResultsReportFile, ADocumentOfManyPiecesIsWrittenWhole) {
  // The document goes from the library to its file in pieces of 64 kB: one of several hundred
  // kilobytes (figures that do not compress, page after page) must come out whole, its last page
  // as readable as its first.
  QuietLog log;
  auto office = pdf_testing::RunExample(log, "office.inp");
  const std::string input = office->stem + "_big.inp";
  PdfReportForm form{"_x.pdf", false, 8, {500, 16}, true, "t", "The report could not be made"};
  constexpr int kPages = 100;
  uint64_t state = 88172645463325252ull;
  std::string last;
  {
    PdfDocument document(input, form, office->Store(), office->General());
    for (int page = 0; page < kPages; ++page) {
      PdfCanvas& canvas = page == 0 ? document.Page() : document.AddPage();
      canvas.SetFill(kPdfBlack);
      for (int row = 0; row < 60; ++row) {
        std::string line;
        for (int k = 0; k < 10; ++k) {
          state ^= state >> 12;
          state ^= state << 25;
          state ^= state >> 27;
          line += std::to_string((state * 0x2545F4914F6CDD1Dull) % 1000000) + " ";
        }
        canvas.Text(PdfFace::kRegular, 8, 30, 800 - 12 * row, line);
        if (page == kPages - 1 && row == 59) last = line.substr(0, line.find(' '));
      }
    }
    document.Finish();
  }
  const std::string path = office->stem + "_big_x.pdf";
  EXPECT_GT(fs::file_size(path), 3u << 16);
  EXPECT_EQ(RunTool("qpdf --check " + Quoted(path)).status, 0);
  EXPECT_EQ(PageCount(path), kPages);
  const std::string lastPage = PdfText(path, kPages);
  EXPECT_TRUE(Has(lastPage, "Page 100 of 100")) << lastPage;
  EXPECT_TRUE(Has(lastPage, last)) << last;
}

TEST(ResultsReportFile, ALeapSecondIsWrittenAsTheLastSecondOfItsMinute) {
  std::tm leap{};
  leap.tm_year = 2016 - 1900;
  leap.tm_mon = 11;
  leap.tm_mday = 31;
  leap.tm_hour = 23;
  leap.tm_min = 59;
  leap.tm_sec = 60;
  const HPDF_Date date = PdfCreationDate(leap);
  EXPECT_EQ(date.year, 2016);
  EXPECT_EQ(date.month, 12);
  EXPECT_EQ(date.day, 31);
  EXPECT_EQ(date.seconds, 59);
  EXPECT_EQ(date.ind, ' ');
  // The library refuses the second 60 and takes the date as written.
  HPDF_Doc doc = HPDF_New(nullptr, nullptr);
  HPDF_Date unmended = date;
  unmended.seconds = 60;
  HPDF_SetErrorHandler(doc, [](HPDF_STATUS, HPDF_STATUS, void*) {});
  EXPECT_NE(HPDF_SetInfoDateAttr(doc, HPDF_INFO_CREATION_DATE, unmended), static_cast<HPDF_STATUS>(HPDF_OK));
  HPDF_ResetError(doc);
  EXPECT_EQ(HPDF_SetInfoDateAttr(doc, HPDF_INFO_CREATION_DATE, date), static_cast<HPDF_STATUS>(HPDF_OK));
  HPDF_Free(doc);
}

}  // namespace
