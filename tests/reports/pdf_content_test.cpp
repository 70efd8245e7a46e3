// The page content that the reports write themselves, read back with qpdf (decrypted,
// uncompressed and in qpdf's normal form) and placed by poppler: texts share a text object and are positioned relative
// to each other, yet every text stands where it was put; a setting already in force is not
// written again; consecutive stroked lines make one path; literal strings are escaped.
#include "pdf_test_support.h"

#include <regex>
#include <string>
#include <vector>

#include "reports/pdf_document.h"

namespace {

using pdf_testing::QuietLog;
using pdf_testing::Quoted;
using pdf_testing::RunTool;

constexpr PdfReportForm kForm{"_c.pdf", false, 8, {500, 16}, true, "t", "not written"};
constexpr double kA4Height = 841.89;

struct Written {
  std::string path;
  std::string content;  // the page's content stream, uncompressed
};

template <class Draw>
Written WriteOnePage(const QuietLog& log, const pdf_testing::ReportRun& run, Draw draw) {
  const std::string input = log.Scratch().File("content.inp");
  {
    PdfDocument document(input, kForm, run.controller->slots[kActualSlot].inputStore,
                         run.controller->slots[kActualSlot].generalPos);
    draw(document.Page());
    document.Finish();
  }
  Written w;
  w.path = log.Scratch().File("content_c.pdf");
  const std::string plain = log.Scratch().File("plain.pdf");
  const pdf_testing::Tool qpdf =
      RunTool("qpdf --decrypt --qdf --object-streams=disable " + Quoted(w.path) + " " + Quoted(plain));
  EXPECT_EQ(qpdf.status, 0) << qpdf.output;
  const std::string bytes = testing_support::ReadBytes(plain);
  // The page's content is the stream that shows its page number.
  std::smatch m;
  const std::regex stream("stream\n((?:(?!endstream)[\\s\\S])*?Page 1 of 1[\\s\\S]*?)endstream");
  if (std::regex_search(bytes, m, stream)) w.content = m[1];
  EXPECT_FALSE(w.content.empty());
  return w;
}

struct Word {
  double xMin, yMin, yMax;
  std::string text;
};

std::vector<Word> Words(const std::string& path) {
  const std::string html = RunTool("pdftotext -bbox " + Quoted(path) + " -").output;
  std::vector<Word> words;
  const std::regex word("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"([0-9.]+)\">([^<]*)</word>");
  for (std::sregex_iterator it(html.begin(), html.end(), word), end; it != end; ++it)
    words.push_back({std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]), (*it)[4]});
  return words;
}

TEST(PdfContent, TextsShareATextObjectAndStandWhereTheyWerePut) {
  QuietLog log;
  auto office = pdf_testing::RunExample(log, "office.inp");
  struct Placed {
    PdfFace face;
    double size, x, y;
    const char* text;
  };
  const Placed placed[] = {
      {PdfFace::kRegular, 9, 27, 731, "Name"},        {PdfFace::kRegular, 9, 27, 715, "Destratification"},
      {PdfFace::kRegular, 9, 230.5, 731, "System"},   {PdfFace::kBold, 12, 110.568, 500, "Bold"},
      {PdfFace::kRegular, 12, 400, 300.25, "Regular"}};
  const Written w = WriteOnePage(log, *office, [&](PdfCanvas& page) {
    page.SetFill(kPdfBlack);
    for (const Placed& p : placed) page.Text(p.face, p.size, p.x, p.y, p.text);
  });
  // One text object for the five texts (and another for the page number), the font set when it
  // changes, each position relative to the one before; a text below the one before on the next
  // line.
  EXPECT_NE(w.content.find("BT\n/F1 9 Tf\n27 731 Td\n(Name) Tj\n16 TL\n(Destratification) '\n203.5 16 Td\n"
                           "(System) Tj\n/F2 12 Tf\n-119.932 -231 Td\n(Bold) Tj\n/F1 12 Tf\n289.432 -199.75 Td\n"
                           "(Regular) Tj\n"),
            std::string::npos)
      << w.content;
  const std::vector<Word> words = Words(w.path);
  for (const Placed& p : placed) {
    SCOPED_TRACE(p.text);
    const Word* found = nullptr;
    for (const Word& word : words)
      if (word.text == p.text) found = &word;
    ASSERT_NE(found, nullptr);
    EXPECT_NEAR(found->xMin, p.x, 0.01);
    const double baseline = kA4Height - p.y;  // from the top
    EXPECT_LT(found->yMin, baseline);
    EXPECT_GT(found->yMax, baseline);
  }
}

// A text that the library sets in a rectangle starts at the rectangle's top, whatever leading the
// texts before it left in force: the library sets its leading once and relies on it for the next
// rectangle.
TEST(PdfContent, TextSetInARectangleStartsAtItsTop) {
  QuietLog log;
  auto office = pdf_testing::RunExample(log, "office.inp");
  const Written w = WriteOnePage(log, *office, [](PdfCanvas& page) {
    page.SetFill(kPdfBlack);
    page.TextRect(PdfFace::kRegular, 10, 42.5, 800, 560, 0, "First rectangle", PdfAlign::kJustify);
    page.Text(PdfFace::kBold, 12, 42, 724, "Above");
    page.Text(PdfFace::kBold, 12, 42, 667, "Below");  // 57 below: a leading of 57 in force
    page.SetWordSpace(2.5);
    page.Text(PdfFace::kBold, 12, 42, 600, "Spaced out");
    page.SetWordSpace(0);
    page.TextRect(PdfFace::kBold, 10, 260, 553.5, 560, 0, "Rectangle text", PdfAlign::kLeft);
  });
  const std::vector<Word> words = Words(w.path);
  const auto top = [&](const std::string& text) {
    for (const Word& word : words)
      if (word.text == text) return word.yMin;
    ADD_FAILURE() << text;
    return 0.0;
  };
  // The first line's glyphs reach up to the rectangle's top, no further.
  EXPECT_NEAR(top("First"), kA4Height - 800, 2.5);
  EXPECT_NEAR(top("Rectangle"), kA4Height - 553.5, 2.5);
  EXPECT_NEAR(top("Below") - top("Above"), 57, 0.5);
}

TEST(PdfContent, SettingsOnceLinesInOnePathStringsEscaped) {
  QuietLog log;
  auto office = pdf_testing::RunExample(log, "office.inp");
  const Written w = WriteOnePage(log, *office, [](PdfCanvas& page) {
    page.SetStroke({0.2, 0.2, 0.2});
    page.SetStroke({0.2, 0.2, 0.2});
    page.SetLineWidth(0.6);
    page.SetLineWidth(0.6);
    HPDF_draw_line(page, 25, 742, 416, 742);
    HPDF_draw_line(page, 25, 726, 416, 726);
    page.SetFill({0.8, 0.8, 0.8});
    page.Rectangle(25, 760, 391, -18);
    page.Fill();
    page.SetFill(kPdfBlack);
    page.Text(PdfFace::kRegular, 9, 30, 600, "a (b) \\ c\n");
  });
  EXPECT_NE(w.content.find("0.2 0.2 0.2 RG\n0.6 w\n25 742 m\n416 742 l\n25 726 m\n416 726 l\nS\n"
                           "0.8 0.8 0.8 rg\n25 760 391 -18 re\nf\n0 0 0 rg\nBT\n/F1 9 Tf\n30 600 Td\n"
                           "(a \\(b\\) \\\\ c\\n) Tj\n"),  // qpdf writes the octal line feed as \n
            std::string::npos)
      << w.content;
  const std::string text = RunTool("pdftotext " + Quoted(w.path) + " -").output;
  EXPECT_NE(text.find("a (b) \\ c"), std::string::npos) << text;
}

// Every page's content stream, in page order, as qpdf writes it decrypted and uncompressed.
std::vector<std::string> PageContents(const QuietLog& log, const std::string& path) {
  const std::string plain = log.Scratch().File("pages.pdf");
  EXPECT_EQ(RunTool("qpdf --decrypt --qdf --object-streams=disable " + Quoted(path) + " " + Quoted(plain)).status, 0);
  const std::string bytes = testing_support::ReadBytes(plain);
  std::vector<std::string> pages;
  const std::regex content("%% Contents for page [0-9]+\n[^]*?\nstream\n([^]*?)endstream");
  for (std::sregex_iterator it(bytes.begin(), bytes.end(), content), end; it != end; ++it) pages.push_back((*it)[1]);
  return pages;
}

// The pages are numbered once the document has all of them. A page before the last was done when
// the next one was added, and its number follows in a text object of its own; the last page is
// still open, so its number continues the text object that the page ends in. Either way the
// page's content is one stream, the same bytes as written at once.
TEST(PdfContent, EveryPageEndsWithItsNumber) {
  QuietLog log;
  auto office = pdf_testing::RunExample(log, "office.inp");
  {
    PdfDocument document(log.Scratch().File("numbered.inp"), kForm, office->Store(), office->General());
    for (const char* text : {"first", "second", "third"}) {
      PdfCanvas& page = std::string(text) == "first" ? document.Page() : document.AddPage();
      page.SetFill(kPdfBlack);
      page.Text(PdfFace::kRegular, 8, 30, 700, text);
    }
    document.Finish();
  }
  const std::vector<std::string> pages = PageContents(log, log.Scratch().File("numbered_c.pdf"));
  ASSERT_EQ(pages.size(), 3u);
  EXPECT_EQ(pages[0], "0 0 0 rg\nBT\n/F1 8 Tf\n30 700 Td\n(first) Tj\nET\nBT\n500 16 Td\n(Page 1 of 3) Tj\nET\n");
  EXPECT_EQ(pages[1], "0 0 0 rg\nBT\n/F1 8 Tf\n30 700 Td\n(second) Tj\nET\nBT\n500 16 Td\n(Page 2 of 3) Tj\nET\n");
  EXPECT_EQ(pages[2], "0 0 0 rg\nBT\n/F1 8 Tf\n30 700 Td\n(third) Tj\n470 -684 Td\n(Page 3 of 3) Tj\nET\n");
}

// One object of a document as qpdf shows it.
std::string ShownObject(const std::string& path, const std::string& reference) {
  const std::string number = reference.substr(0, reference.find(' '));
  return RunTool("qpdf --show-object=" + number + " " + Quoted(path)).output;
}

// The pages take their size from the page tree and refer to resources that the document shares,
// one set for each order in which a page first names its two fonts: a page names F1 the font it
// uses first, and its resources say which font that is. A page that names no font before its
// number (regular) has the regular-first set.
TEST(PdfContent, PagesShareTheirSizeAndTheResourcesOfTheirFontOrder) {
  QuietLog log;
  auto office = pdf_testing::RunExample(log, "office.inp");
  {
    PdfDocument document(log.Scratch().File("shared.inp"), kForm, office->Store(), office->General());
    document.Page().Text(PdfFace::kRegular, 8, 30, 700, "plain");
    document.Page().Text(PdfFace::kBold, 8, 30, 680, "strong");
    document.AddPage().Text(PdfFace::kBold, 8, 30, 700, "heading");
    document.AddPage();
    document.Finish();
  }
  const std::string path = log.Scratch().File("shared_c.pdf");
  const std::vector<std::string> contents = PageContents(log, path);
  ASSERT_EQ(contents.size(), 3u);
  EXPECT_NE(contents[0].find("/F1 8 Tf\n30 700 Td\n(plain) Tj\n/F2 8 Tf"), std::string::npos) << contents[0];
  EXPECT_NE(contents[1].find("/F1 8 Tf\n30 700 Td\n(heading) Tj"), std::string::npos) << contents[1];
  EXPECT_NE(contents[1].find("/F2 8 Tf"), std::string::npos) << contents[1];  // its number, regular
  EXPECT_NE(contents[2].find("/F1 8 Tf"), std::string::npos) << contents[2];

  std::vector<std::string> pages;
  const std::string listed = RunTool("qpdf --show-pages " + Quoted(path)).output;
  const std::regex page("page [0-9]+: ([0-9]+ [0-9]+ R)");
  for (std::sregex_iterator it(listed.begin(), listed.end(), page), end; it != end; ++it) pages.push_back((*it)[1]);
  ASSERT_EQ(pages.size(), 3u);
  std::vector<std::string> resources;
  for (const std::string& reference : pages) {
    const std::string object = ShownObject(path, reference);
    EXPECT_EQ(object.find("/MediaBox"), std::string::npos) << object;
    std::smatch m;
    ASSERT_TRUE(std::regex_search(object, m, std::regex("/Resources ([0-9]+ [0-9]+ R)"))) << object;
    resources.push_back(m[1]);
    ASSERT_TRUE(std::regex_search(object, m, std::regex("/Parent ([0-9]+ [0-9]+ R)"))) << object;
    const std::string tree = ShownObject(path, m[1]);
    EXPECT_TRUE(std::regex_search(tree, std::regex("/MediaBox \\[ 0 0 595\\.27[0-9]* 841\\.89[0-9]* \\]"))) << tree;
  }
  EXPECT_EQ(resources[0], resources[2]);
  EXPECT_NE(resources[0], resources[1]);
  const auto firstFont = [&](const std::string& reference) {
    std::smatch m;
    const std::string shown = ShownObject(path, reference);
    EXPECT_NE(shown.find("/ProcSet [ /PDF /Text /ImageB /ImageC /ImageI ]"), std::string::npos) << shown;
    if (!std::regex_search(shown, m, std::regex("/F1 ([0-9]+ [0-9]+ R)"))) return std::string();
    const std::string font = ShownObject(path, m[1]);
    return std::regex_search(font, m, std::regex("/BaseFont /([A-Za-z-]+)")) ? std::string(m[1]) : std::string();
  };
  EXPECT_EQ(firstFont(resources[0]), "Helvetica");
  EXPECT_EQ(firstFont(resources[1]), "Helvetica-Bold");
  const std::string info = RunTool("pdfinfo -f 1 -l 3 " + Quoted(path)).output;
  const std::regex a4("Page +[0-9]+ size: +595\\.276 x 841\\.89 pts \\(A4\\)");
  EXPECT_EQ(std::distance(std::sregex_iterator(info.begin(), info.end(), a4), std::sregex_iterator()), 3) << info;
}

}  // namespace
