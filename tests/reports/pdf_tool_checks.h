// The checks with the PDF tools that every report of the engine passes: qpdf's check and its
// view of the encryption, the compressed pages, pdfinfo's information entries, and a render of
// every page by pdftoppm. The reports are made under a fixed clock (ReportClock).
#pragma once

#include <cstdio>
#include <ctime>
#include <regex>
#include <string>

#include "library/secrets.h"
#include "pdf_test_support.h"

namespace pdf_testing {

// Monday 9 March 2026, 14:05:06 local time.
inline std::time_t ReportClock() {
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

inline bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// What every document of the engine must show to qpdf and pdfinfo: no user password, revision-3
// encryption with a 128-bit key and printing as the only permission, the information entries.
inline void ExpectSealedDocument(const std::string& path, const std::string& title) {
  const Tool check = RunTool("qpdf --check " + Quoted(path));
  EXPECT_EQ(check.status, 0) << check.output;
  const Tool encryption = RunTool("qpdf --show-encryption --show-encryption-key " + Quoted(path));
  EXPECT_EQ(encryption.status, 0) << encryption.output;
  const std::string& e = encryption.output;
  EXPECT_TRUE(Has(e, "R = 3\n")) << e;
  EXPECT_TRUE(Has(e, "P = 4\n")) << e;
  EXPECT_TRUE(Has(e, "User password = \n")) << e;
  EXPECT_TRUE(Has(e, "Supplied password is user password")) << e;
  EXPECT_TRUE(std::regex_search(e, std::regex("Encryption key = [0-9a-f]{32}\n"))) << e;  // 16 bytes
  EXPECT_TRUE(Has(e, "print low resolution: allowed")) << e;
  // The owner password opens it as the owner's: the /O entry was made from it. The password goes
  // to qpdf in a file of its own, not on a command line.
  const std::string passwordFile = path + ".owner";
  testing_support::WriteBytes(passwordFile, Secret(secret_entry::kPdfOwnerPassword) + "\n");
  const Tool owner = RunTool("qpdf --password-file=" + Quoted(passwordFile) + " --show-encryption " + Quoted(path));
  std::remove(passwordFile.c_str());
  EXPECT_EQ(owner.status, 0) << owner.output;
  EXPECT_TRUE(Has(owner.output, "Supplied password is owner password")) << owner.output;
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

  const Tool info = RunTool("pdfinfo " + Quoted(path));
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

inline int PageCount(const std::string& path) {
  std::smatch m;
  const std::string info = RunTool("pdfinfo " + Quoted(path)).output;
  return std::regex_search(info, m, std::regex("Pages: +([0-9]+)")) ? std::stoi(m[1]) : -1;
}

// Renders every page with pdftoppm at the resolution given (dots per inch); fails on any
// complaint of the renderer.
inline void ExpectRenders(const std::string& path, const std::string& pngStem, int dpi = 110) {
  const Tool render = RunTool("pdftoppm -r " + std::to_string(dpi) + " -png " + Quoted(path) + " " + Quoted(pngStem));
  EXPECT_EQ(render.status, 0) << render.output;
  EXPECT_EQ(render.output, "");
}


}  // namespace pdf_testing
