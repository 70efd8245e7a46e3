// The frame that both PDF reports share: the output name beside the input file, a document of
// the PDF library with its two standard fonts, the ordered list of its pages (which share their
// size and resources, pdf_shared_page_entries.h), the page numbers "Page i of n", the document
// information, compression of every stream, and encryption so that the document opens without a
// password and can be printed but not changed. A page's content is deflated as soon as the page
// is drawn and held so until the document is saved (pdf_deflate.h, pdf_page_stream.h), so that a
// document of hundreds of pages is never held uncompressed. The finished document goes straight
// to its file through a stream of the engine's as the library saves it, so that every write is
// checked up to the close and a failed write leaves no partial file.
//
// Any failure of the library (reported through its error callback) or of the write ends the
// run: the library's error and the report's message go to the log with the output path, the
// run pauses when the general object's "PAUSE-KNOWN-ERRORS" is "YES" and standard input is a
// terminal, and the run stops with exit status 1. Files written earlier in the run stay as
// they are.
#pragma once

#include <hpdf.h>

#include <ctime>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "reports/pdf_canvas.h"
#include "reports/pdf_content_bytes.h"
#include "reports/pdf_deflate.h"
#include "reports/pdf_shared_page_entries.h"

class BOC;
class PdfPageContent;

// The creation date of the document information from a local time: the time-zone mark blank
// and no offset; a leap second (60) is written as 59, which a PDF date can hold.
HPDF_Date PdfCreationDate(const std::tm& local);

// What differs between the two reports.
struct PdfReportForm {
  std::string_view suffix;  // replaces the input path's last four characters
  bool a3Landscape;         // every page A3 landscape; otherwise A4 portrait
  double footerSize;        // "Page i of n" in the regular font at this size and position
  PdfPoint footerAt;
  bool footerInBlack;       // sets the fill colour black for the page number; else it takes the page's
  std::string_view title;   // title entry of the document information
  std::string_view failureMessage;
};

class PdfDocument {
 public:
  // Derives the output name, creates the document, loads the fonts and adds the first page.
  // The general object at `generalPos` of the store is asked about the pause on failure.
  PdfDocument(const std::string& inputPath, const PdfReportForm& form, const BOC& store, int generalPos);
  ~PdfDocument();
  PdfDocument(const PdfDocument&) = delete;
  PdfDocument& operator=(const PdfDocument&) = delete;

  const std::string& OutputPath() const { return outputPath_; }

  // The page being drawn: always the last one added.
  PdfCanvas& Page();
  // Adds a page of the report's size at the end of the page list and returns it.
  PdfCanvas& AddPage();
  int PageCount() const { return static_cast<int>(pages_.size()); }

  // Page numbers on every page, document information, compression and security; then the
  // document is saved and written. Returns after a complete write; otherwise the run stops.
  void Finish();

  // Called by the library's error callback: keeps the first error for the failure message.
  void RecordLibraryError(unsigned long errorNo, unsigned long detailNo);

 private:
  [[noreturn]] void Fail(const std::string& cause);
  void StopOnLibraryError();
  // Saves the document to the output file as the library writes it; a failed save, write or
  // close removes the file and stops the run.
  void SaveToFile();

  PdfReportForm form_;
  const BOC& store_;
  int generalPos_;
  std::string outputPath_;
  // Released however the writer ends, also when a stop leaves the constructor.
  struct Release {
    void operator()(HPDF_Doc doc) const { HPDF_Free(doc); }
  };
  std::unique_ptr<std::remove_pointer_t<HPDF_Doc>, Release> doc_;
  HPDF_Font regular_ = nullptr;
  HPDF_Font bold_ = nullptr;
  // The texts of the numbers of every page's content.
  std::unique_ptr<PdfNumberTexts> numberTexts_ = std::make_unique<PdfNumberTexts>();
  std::unique_ptr<PdfSharedPageEntries> shared_;  // the pages' size and resources
  std::deque<std::unique_ptr<PdfPageContent>> pages_;
  // Compresses each page once it is drawn; given back once every page is complete.
  std::unique_ptr<PdfContentDeflater> deflater_ = std::make_unique<PdfContentDeflater>();
  std::string libraryError_;  // the callback's line of the first error, empty while there is none
};
