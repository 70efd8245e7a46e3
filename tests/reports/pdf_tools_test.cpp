// The results report as its users open it: written for the example office (with the mixed
// example as its comparison building) and checked with qpdf and poppler's tools, its pages
// rendered into the build folder (pdf-pages/) for a person to look at; then the failures of the
// writer, which end the run with exit status 1 and leave every earlier file as it was.
#include "pdf_test_support.h"

#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <regex>
#include <string>

#include "library/secrets.h"
#include "reports/pdf_document.h"

namespace {

namespace fs = std::filesystem;
using pdf_testing::PdfText;
using pdf_testing::QuietLog;
using pdf_testing::Quoted;
using pdf_testing::RunTool;
using testing_support::ExpectStop;
using testing_support::ReadBytes;

std::time_t ReportClock() {
  std::tm t{};
  t.tm_year = 2026 - 1900;
  t.tm_mon = 2;
  t.tm_mday = 9;
  t.tm_hour = 14;
  t.tm_min = 5;
  t.tm_sec = 6;
  t.tm_isdst = -1;
  return std::mktime(&t);
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// What every document of the engine must show to qpdf and pdfinfo: no user password, revision-3
// encryption with a 128-bit key and printing as the only permission, the information entries.
void ExpectSealedDocument(const std::string& path, const std::string& title) {
  const pdf_testing::Tool check = RunTool("qpdf --check " + Quoted(path));
  EXPECT_EQ(check.status, 0) << check.output;
  const pdf_testing::Tool encryption = RunTool("qpdf --show-encryption --show-encryption-key " + Quoted(path));
  EXPECT_EQ(encryption.status, 0) << encryption.output;
  const std::string& e = encryption.output;
  EXPECT_TRUE(Has(e, "R = 3\n")) << e;
  EXPECT_TRUE(Has(e, "P = 4\n")) << e;
  EXPECT_TRUE(Has(e, "User password = \n")) << e;
  EXPECT_TRUE(Has(e, "Supplied password is user password")) << e;
  EXPECT_TRUE(std::regex_search(e, std::regex("Encryption key = [0-9a-f]{32}\n"))) << e;  // 16 bytes
  EXPECT_TRUE(Has(e, "print low resolution: allowed")) << e;
  for (const char* denied : {"extract for any purpose: not allowed", "modify anything: not allowed",
                             "modify annotations: not allowed", "modify forms: not allowed"})
    EXPECT_TRUE(Has(e, denied)) << denied;

  // Every page's content is compressed: decrypted with its streams left as they are, the file
  // names the filter once per page.
  const std::string decrypted = path + ".decrypted";
  EXPECT_EQ(RunTool("qpdf --decrypt --stream-data=preserve --object-streams=disable " + Quoted(path) + " " +
                    Quoted(decrypted))
                .status,
            0);
  const std::string plain = testing_support::ReadBytes(decrypted);
  std::smatch pages;
  const std::string infoText = RunTool("pdfinfo " + Quoted(path)).output;
  ASSERT_TRUE(std::regex_search(infoText, pages, std::regex("Pages: +([0-9]+)")));
  size_t filters = 0;
  for (size_t at = 0; (at = plain.find("/FlateDecode", at)) != std::string::npos; ++at) ++filters;
  EXPECT_GE(filters, std::stoul(pages[1]));

  const pdf_testing::Tool info = RunTool("pdfinfo " + Quoted(path));
  EXPECT_EQ(info.status, 0) << info.output;
  const std::string& i = info.output;
  EXPECT_TRUE(Has(i, "Title:           " + title + "\n")) << i;
  EXPECT_TRUE(Has(i, "Subject:         Output report\n")) << i;
  EXPECT_TRUE(Has(i, "Keywords:        Energy Performance Buildings\n")) << i;
  EXPECT_TRUE(Has(i, "Creator:         TOLV v6.1.a.0\n")) << i;
  EXPECT_TRUE(Has(i, "Author:          " + Secret(secret_entry::kPdfAuthor) + "\n")) << i;
  EXPECT_TRUE(Has(i, "CreationDate:    Mon Mar  9 14:05:06 2026")) << i;
  EXPECT_TRUE(Has(i, "Encrypted:       yes (print:yes copy:no change:no addNotes:no")) << i;
  EXPECT_FALSE(Has(i, Secret(secret_entry::kPdfOwnerPassword)));
}

int PageCount(const std::string& path) {
  std::smatch m;
  const std::string info = RunTool("pdfinfo " + Quoted(path)).output;
  return std::regex_search(info, m, std::regex("Pages: +([0-9]+)")) ? std::stoi(m[1]) : -1;
}

// Renders every page with pdftoppm; fails on any complaint of the renderer.
void ExpectRenders(const std::string& path, const std::string& pngStem) {
  const pdf_testing::Tool render = RunTool("pdftoppm -r 110 -png " + Quoted(path) + " " + Quoted(pngStem));
  EXPECT_EQ(render.status, 0) << render.output;
  EXPECT_EQ(render.output, "");
}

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
