#include "reports/pdf_document.h"

#include <hpdf_doc.h>
#include <hpdf_streams.h>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <iostream>
#include <memory>
#include <string>

#include "core/boc.h"
#include "core/runlog.h"
#include "core/runstop.h"
#include "core/textfile.h"
#include "core/version.h"
#include "library/secrets.h"
#include "reports/pdf_byte_functions.h"
#include "reports/pdf_encryption.h"
#include "reports/pdf_page_content.h"

namespace pdf_document_frame {

constexpr size_t kReplacedEnding = 4;  // the input path's ".inp"

void HPDF_STDCALL OnLibraryError(HPDF_STATUS errorNo, HPDF_STATUS detailNo, void* document) {
  static_cast<PdfDocument*>(document)->RecordLibraryError(errorNo, detailNo);
}

// "PAUSE": waits for Enter, but only when someone can press it; a run under a driving tool or a
// test never blocks.
void PauseForKey() {
  if (isatty(STDIN_FILENO) == 0) return;
  std::cout << "Press Enter to continue . . ." << std::flush;
  for (int c = std::getchar(); c != '\n' && c != EOF; c = std::getchar()) {
  }
}

// The file that a document is saved to, and whether every write to it went through.
struct FileSink {
  std::FILE* file;
  bool written = true;
};

constexpr size_t kSaveBuffer = size_t{1} << 16;

HPDF_STATUS WriteToFile(HPDF_Stream stream, const HPDF_BYTE* bytes, HPDF_UINT size) {
  auto& sink = *static_cast<FileSink*>(stream->attr);
  if (sink.written && size > 0) sink.written = std::fwrite(bytes, 1, size, sink.file) == size;
  return sink.written ? HPDF_OK : HPDF_FILE_IO_ERROR;
}

}  // namespace pdf_document_frame

HPDF_Date PdfCreationDate(const std::tm& now) {
  HPDF_Date date{};
  date.year = 1900 + now.tm_year;
  date.month = now.tm_mon + 1;
  date.day = now.tm_mday;
  date.hour = now.tm_hour;
  date.minutes = now.tm_min;
  // A leap second reads 60, which a PDF date cannot hold.
  date.seconds = now.tm_sec > 59 ? 59 : now.tm_sec;
  date.ind = ' ';
  date.off_hour = 0;
  date.off_minutes = 0;
  return date;
}

PdfDocument::PdfDocument(const std::string& inputPath, const PdfReportForm& form, const BOC& store, int generalPos)
    : form_(form), store_(store), generalPos_(generalPos) {
  if (inputPath.size() < pdf_document_frame::kReplacedEnding) {
    StopRun("\nERROR: Input file name \"" + inputPath +
            "\" is too short: it must end in a four-character extension such as \".inp\"\n");
  }
  outputPath_ = inputPath.substr(0, inputPath.size() - pdf_document_frame::kReplacedEnding);
  outputPath_.append(form.suffix);

  pdf_byte_functions::UseCLibrary();
  doc_.reset(HPDF_New(pdf_document_frame::OnLibraryError, this));
  if (doc_ == nullptr) Fail("error: cannot create PdfDoc object\n");
  // The pages' contents come to the library deflated; any other stream that the library makes
  // itself it compresses when the mode is set before the stream is made.
  HPDF_SetCompressionMode(doc_.get(), HPDF_COMP_ALL);
  regular_ = HPDF_GetFont(doc_.get(), "Helvetica", "WinAnsiEncoding");
  bold_ = HPDF_GetFont(doc_.get(), "Helvetica-Bold", "WinAnsiEncoding");
  StopOnLibraryError();
  shared_ = std::make_unique<PdfSharedPageEntries>(doc_.get(), regular_, bold_);
  AddPage();
}

// The document goes first: its pages' content streams read from the pages (pdf_page_stream.h).
// The library frees a stream without reading it, but it is not left pointing at freed pages.
PdfDocument::~PdfDocument() { doc_.reset(); }

PdfCanvas& PdfDocument::Page() { return *pages_.back(); }

PdfCanvas& PdfDocument::AddPage() {
  // The page before is never drawn on again (but for its number, at the end).
  if (!pages_.empty()) pages_.back()->Done(*deflater_);
  HPDF_Page page = HPDF_AddPage(doc_.get());
  StopOnLibraryError();
  // The first page's size is given to the page tree, which every page takes it from; the box of
  // each page's own is removed, so a later page's is never set.
  if (pages_.empty())
    HPDF_Page_SetSize(page, form_.a3Landscape ? HPDF_PAGE_SIZE_A3 : HPDF_PAGE_SIZE_A4,
                      form_.a3Landscape ? HPDF_PAGE_LANDSCAPE : HPDF_PAGE_PORTRAIT);
  shared_->TakeOver(page);
  pages_.push_back(std::make_unique<PdfPageContent>(page, regular_, bold_, *numberTexts_, *shared_));
  return *pages_.back();
}

void PdfDocument::RecordLibraryError(unsigned long errorNo, unsigned long detailNo) {
  if (!libraryError_.empty()) return;
  char line[96];
  std::snprintf(line, sizeof line, "ERROR: error_no=%04lX, detail_no=%lu\n", errorNo, detailNo);
  libraryError_ = line;
}

void PdfDocument::StopOnLibraryError() {
  // An error that the library only recorded, without calling back, counts the same.
  if (libraryError_.empty() && doc_ != nullptr && HPDF_GetError(doc_.get()) != HPDF_OK)
    RecordLibraryError(HPDF_GetError(doc_.get()), HPDF_GetErrorDetail(doc_.get()));
  if (!libraryError_.empty()) Fail(libraryError_);
}

void PdfDocument::Fail(const std::string& cause) {
  // What the library said, the report's message on a line of its own between empty lines, and
  // the file that was not written.
  std::string text = cause;
  text += "\n";
  text += form_.failureMessage;
  text += "\n\n\nERROR: Could not write file " + outputPath_ + "\n";
  SendLog(text);
  WriteLog();
  if (store_.Vcod(generalPos_, "PAUSE-KNOWN-ERRORS") == "YES") pdf_document_frame::PauseForKey();
  throw RunStop(1, "ERROR: Could not write file " + outputPath_);
}

void PdfDocument::Finish() {
  // Every page gets its number and is complete; the last one is drawn on until then, so its
  // number may continue its last text object.
  const int n = PageCount();
  for (int i = 0; i < n; ++i) {
    PdfPageContent& page = *pages_[static_cast<size_t>(i)];
    if (form_.footerInBlack) page.SetFill(kPdfBlack);
    page.Text(PdfFace::kRegular, form_.footerSize, form_.footerAt.x, form_.footerAt.y,
              "Page " + std::to_string(i + 1) + " of " + std::to_string(n));
    page.Close(*deflater_);
  }
  deflater_.reset();

  HPDF_SetInfoDateAttr(doc_.get(), HPDF_INFO_CREATION_DATE, PdfCreationDate(LocalNow()));
  HPDF_SetInfoAttr(doc_.get(), HPDF_INFO_AUTHOR, Secret(secret_entry::kPdfAuthor).c_str());
  HPDF_SetInfoAttr(doc_.get(), HPDF_INFO_CREATOR, (std::string("TOLV ") + kTolvVersion).c_str());
  HPDF_SetInfoAttr(doc_.get(), HPDF_INFO_TITLE, std::string(form_.title).c_str());
  HPDF_SetInfoAttr(doc_.get(), HPDF_INFO_SUBJECT, "Output report");
  HPDF_SetInfoAttr(doc_.get(), HPDF_INFO_KEYWORDS, "Energy Performance Buildings");

  pdf_encryption::UseOwnCipher();
  HPDF_SetPassword(doc_.get(), Secret(secret_entry::kPdfOwnerPassword).c_str(), "");
  HPDF_SetPermission(doc_.get(), HPDF_ENABLE_PRINT);
  HPDF_SetEncryptionMode(doc_.get(), HPDF_ENCRYPT_R3, 16);
  StopOnLibraryError();

  SaveToFile();
  doc_.reset();
}

void PdfDocument::SaveToFile() {
  std::FILE* file = CreateOutputFile(outputPath_);
  if (file == nullptr) Fail("");
  // The library hands its pieces over a few bytes to a few kilobytes at a time: gathered in a
  // buffer of 64 kB, a document goes to the system in a write per 64 kB, not one per 4 kB.
  // (Given no buffer, the C library would take one of its own default size, 4 kB.)
  const std::unique_ptr<char[]> buffer(new char[pdf_document_frame::kSaveBuffer]);
  std::setvbuf(file, buffer.get(), _IOFBF, pdf_document_frame::kSaveBuffer);
  // The library saves a document into the document's own stream, a stream in its memory unless
  // the document holds one already: given one that writes what it is handed to the file, it
  // saves the document straight to the file, and the document is never held whole (1.2 MB for
  // the data reflection of a building of 400 zones). The library places its cross-reference
  // entries by the count of bytes written, which every stream keeps alike.
  pdf_document_frame::FileSink sink{file};
  HPDF_Doc doc = doc_.get();
  HPDF_Stream writer = HPDF_CallbackWriter_New(doc->mmgr, pdf_document_frame::WriteToFile, &sink);
  if (writer != nullptr) {
    doc->stream = writer;  // the document has none before its first save; freed with the document
    HPDF_SaveToStream(doc);
  }
  const bool closed = std::fclose(file) == 0;
  if (!sink.written || !closed) {
    RemoveShortFile(outputPath_);  // what reached the disk is not the document
    Fail("");
  }
  if (writer != nullptr && libraryError_.empty() && HPDF_GetError(doc) == HPDF_OK) return;
  RemoveShortFile(outputPath_);
  StopOnLibraryError();
  Fail("");
}
