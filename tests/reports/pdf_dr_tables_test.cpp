// The table writers of the data reflection report on a recording page: the grid of each of the
// three shapes (which lines, where), where each text stands, the merged cell of a key/value
// table, and the two tables with a header row. Positions are page points from the grid's
// top-left corner at (100, 700).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "recording_canvas.h"
#include "reports/pdf_tables.h"

namespace {

using pdf_testing::RecordedSegment;
using pdf_testing::RecordedText;
using pdf_testing::RecordingCanvas;

constexpr double kX = 100;
constexpr double kY = 700;

std::vector<RecordedSegment> Segments(const RecordingCanvas& page) {
  std::vector<RecordedSegment> out;
  for (const pdf_testing::Painted& p : page.painted)
    if (!p.filled) out.insert(out.end(), p.segments.begin(), p.segments.end());
  return out;
}

// The y of every horizontal line and the x of every vertical line, in drawing order.
std::vector<double> Horizontal(const RecordingCanvas& page) {
  std::vector<double> ys;
  for (const RecordedSegment& s : Segments(page))
    if (s.from.y == s.to.y) ys.push_back(s.from.y);
  return ys;
}
std::vector<double> Vertical(const RecordingCanvas& page) {
  std::vector<double> xs;
  for (const RecordedSegment& s : Segments(page))
    if (s.from.x == s.to.x) xs.push_back(s.from.x);
  return xs;
}

const RecordedText& At(const RecordingCanvas& page, const std::string& text) {
  const RecordedText* t = page.FindText(text);
  EXPECT_NE(t, nullptr) << text;
  static const RecordedText kNone{};
  return t != nullptr ? *t : kNone;
}

void Texts(DATA& d, std::initializer_list<const char*> texts) {
  for (const char* t : texts) d.texts.emplace_back(t);
}

TEST(DataReflectionTables, KeyValueTableWithAMergedAddressCell) {
  DATA data;
  Texts(data, {"a0", "a1", "", "a3", "city", "post", "areas", "LON", "0", "1"});
  RecordingCanvas page;
  HPDF_table_General(page, kX, kY, 1, 1, 9, data);
  // Rows 0 to 5 are one cell: no lines inside it. Then the lines of rows 6 to 9 and the bottom.
  EXPECT_EQ(Horizontal(page), (std::vector<double>{700, 604, 588, 572, 556, 540}));
  EXPECT_EQ(Vertical(page), (std::vector<double>{100, 243, 476}));
  // Every segment black at 0.6.
  for (const pdf_testing::Painted& p : page.painted) EXPECT_EQ(p.lineWidth, 0.6);
  // The label of the merged cell on its first line, the next label six rows lower; the values
  // one per row, the empty one leaving its line blank.
  EXPECT_EQ(At(page, "Building address").y, 700 - 11);
  EXPECT_EQ(At(page, "Building address").x, 102);
  EXPECT_EQ(At(page, "Building / Foundation areas [m2]").y, 700 - 11 - 6 * 16);
  EXPECT_EQ(At(page, "a3").y, 700 - 11 - 3 * 16);
  EXPECT_EQ(At(page, "a3").x, 100 + 143 + 2);
  EXPECT_EQ(At(page, "1").y, 700 - 11 - 9 * 16);
  EXPECT_EQ(At(page, "1").size, 9);
}

TEST(DataReflectionTables, PerObjectColumnsDrawTheirGridWithTheFirstColumn) {
  DATA first;
  Texts(first, {"Shower A", "Mixer", "NO", "NO", "-", "-"});
  DATA third;
  Texts(third, {"Shower C", "Electric", "YES", "YES", "0.4", "-"});
  RecordingCanvas page;
  HPDF_table_SHWR(page, kX, kY, 1, 1, 9, first, 0, 3);
  const size_t gridSegments = Segments(page).size();
  HPDF_table_SHWR(page, kX, kY, 1, 1, 9, third, 2, 3);
  // Seven horizontal lines (six rows) across label and three columns, then the left border, the
  // label column's line, the two inner lines and the right border.
  EXPECT_EQ(Horizontal(page), (std::vector<double>{700, 684, 668, 652, 636, 620, 604}));
  EXPECT_EQ(Vertical(page), (std::vector<double>{100, 212, 418, 624, 830}));
  EXPECT_EQ(Segments(page).size(), gridSegments);  // a later column draws texts only
  EXPECT_EQ(At(page, "Shower A").x, 100 + 112 + 2);
  EXPECT_EQ(At(page, "Shower C").x, 100 + 112 + 2 + 2 * 206);
  EXPECT_EQ(At(page, "Electric").y, 700 - 11 - 16);
  EXPECT_EQ(At(page, "Pump nominal power [W]").y, 700 - 11 - 5 * 16);

  // One column: no line between value columns.
  RecordingCanvas single;
  HPDF_table_SHWR(single, kX, kY, 1, 1, 9, first, 0, 1);
  EXPECT_EQ(Vertical(single), (std::vector<double>{100, 212, 418}));
}

TEST(DataReflectionTables, PerRowTableOfConstructions) {
  DATA row1;
  Texts(row1, {"Wall", "0.26", "NO", "150", "NO"});
  DATA row3;
  Texts(row3, {"Roof", "0.18", "NO", "20", "YES"});
  RecordingCanvas page;
  HPDF_table_Constructions(page, kX, kY, 1, 1, 9, row1, 1, 4);  // three rows and the titles
  HPDF_table_Constructions(page, kX, kY, 1, 1, 9, row3, 3, 4);
  EXPECT_EQ(Horizontal(page), (std::vector<double>{700, 684, 668, 652, 636}));
  EXPECT_EQ(Vertical(page), (std::vector<double>{100, 260, 334, 409, 467, 514}));
  EXPECT_EQ(At(page, "Km [kJ/m2K]").x, 100 + 309 + 2);
  EXPECT_EQ(At(page, "Km [kJ/m2K]").y, 700 - 11);
  EXPECT_EQ(At(page, "Wall").y, 700 - 27);
  EXPECT_EQ(At(page, "Roof").y, 700 - 11 - 3 * 16);  // inside the last row
  EXPECT_EQ(At(page, "YES").x, 100 + 367 + 2);
}

TEST(DataReflectionTables, HeaderRowTablesTitleTheirColumnsInBold) {
  DATA summary;
  for (int k = 0; k < 14; ++k) {
    summary.counts.push_back(k * 3);
    summary.texts.push_back(k == 4 ? "1.23457e+06" : "-");
  }
  RecordingCanvas page;
  HPDF_table_Summary(page, kX, kY, 1, 1, 9, summary);
  EXPECT_EQ(Horizontal(page).size(), 16u);
  EXPECT_EQ(Horizontal(page).back(), 700 - 240);
  EXPECT_EQ(Vertical(page), (std::vector<double>{100, 232, 297, 400}));
  EXPECT_EQ(At(page, "Object type").face, PdfFace::kBold);
  EXPECT_EQ(At(page, "Total related area [m2]").x, 100 + 197 + 2);
  EXPECT_EQ(At(page, "Envelope/Door constructions").face, PdfFace::kRegular);
  EXPECT_EQ(At(page, "39").y, 700 - 11 - 14 * 16);  // the count of the last row
  EXPECT_EQ(At(page, "39").x, 100 + 132 + 2);
  EXPECT_EQ(At(page, "1.23457e+06").y, 700 - 11 - 5 * 16);

  DATA psi;
  for (int k = 0; k < 14; ++k) psi.texts.push_back((k < 7 ? "mc" : "n") + std::to_string(k % 7));
  RecordingCanvas bridges;
  HPDF_table_Zone_ThermalBridges(bridges, kX, kY, 1, 1, 9, psi);
  EXPECT_EQ(Vertical(bridges), (std::vector<double>{100, 188, 259, 331}));
  EXPECT_EQ(At(bridges, "Not metal clad").face, PdfFace::kBold);
  EXPECT_EQ(At(bridges, "mc0").x, 100 + 88 + 2);
  EXPECT_EQ(At(bridges, "n6").x, 100 + 159 + 2);
  EXPECT_EQ(At(bridges, "n6").y, 700 - 11 - 7 * 16);
  EXPECT_EQ(At(bridges, "Jamb (window/door)").y, 700 - 11 - 7 * 16);
}

TEST(DataReflectionTables, FewerTextsThanCellsLeaveTheRestBlank) {
  DATA two;
  Texts(two, {"System", "Radiators"});
  RecordingCanvas page;
  HPDF_table_HVAC(page, kX, kY, 1, 1, 9, two, 0, 1);
  EXPECT_NE(page.FindText("Radiators"), nullptr);
  const std::vector<std::string> texts = page.TextsOfSize(9);
  EXPECT_EQ(texts.size(), 20u + 20u);  // every label, two texts and 18 blanks
  EXPECT_EQ(std::count(texts.begin(), texts.end(), ""), 18);
}

TEST(DataReflectionTables, HeadingBandNotesBoxAndOverflowLine) {
  RecordingCanvas page;
  PdfTableHeading(page, 25, 442, 197, "Envelopes");
  PdfNotesBox(page, 687, 480);
  PdfOverflowLine(page, 27, 333, 1, " more envelopes in this zone which could not be displayed");
  const std::vector<pdf_testing::RecordedRect> grey = page.FilledRects({0.8, 0.8, 0.8});
  ASSERT_EQ(grey.size(), 2u);
  EXPECT_EQ(grey[0].y, 460);
  EXPECT_EQ(grey[0].width, 197);
  EXPECT_EQ(grey[0].height, -18);
  EXPECT_EQ(Horizontal(page).front(), 460);
  EXPECT_EQ(At(page, "Envelopes").face, PdfFace::kBold);
  EXPECT_EQ(At(page, "Envelopes").x, 27);
  EXPECT_EQ(At(page, "Envelopes").y, 447);
  // The notes frame: stroked, not filled, from y 128 down to 25.
  bool frame = false;
  for (const pdf_testing::Painted& p : page.painted)
    for (const pdf_testing::RecordedRect& r : p.rects)
      if (!p.filled && r.x == 687 && r.y == 128 && r.width == 480 && r.height == -103) frame = true;
  EXPECT_TRUE(frame);
  const RecordedText& overflow = At(page, "There are 1 more envelopes in this zone which could not be displayed");
  EXPECT_EQ(overflow.face, PdfFace::kBold);
  EXPECT_EQ(overflow.size, 11);
}

}  // namespace
