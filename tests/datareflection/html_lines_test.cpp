// The blocks of the HTML data reflection page as the page's frame and its row kinds give them:
// line counts, the lines that differ between kinds, the tab characters that end most lines, the
// links of values and title markers, the fixed frame, and the escaping of the input's texts.
#include "dataref_test_support.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace html_lines_test {

namespace {

// Gives fill an HTML table at the given nesting level over an empty buffer and returns what it
// wrote. A block therefore holds just the rows the test asked for, with no page head or table
// start, and line indexes count from the row's own first line.
std::string Block(int level, const std::function<void(dataref::Table&)>& fill) {
  TextBuilder text;
  dataref::Table t(dataref::Form::Html, text, level);
  fill(t);
  return text.Take();
}

// Drops the line feeds and adds no extra entry for one that ends the text: "a\n\n" gives "a" and
// "", and "a\nb" gives "a" and "b". An empty line after a row therefore counts as a line of its
// own.
std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

// Lines are compared whole, so a lost or extra tab at a line's end fails a test just as a wrong
// word does.
const std::string kTabs = "\t\t";

TEST(HtmlLines, ARowHasItsMarkerLabelValueAndCommentCells) {
  const std::vector<std::string> lines =
      LinesOf(Block(1, [](dataref::Table& t) { t.Row("U-value [W/m2K]", "0.35"); }));
  ASSERT_EQ(lines.size(), 23u);  // the block's 22 lines and the empty line after it
  EXPECT_EQ(lines[0], " <tr>" + kTabs);
  EXPECT_EQ(lines[3], "font-family:Arial'>.<o:p></o:p></span></p>" + kTabs);
  EXPECT_EQ(lines[8], "style='font-size:10.0pt;mso-bidi-font-size:12.0pt;font-family:Arial'>");  // no tabs
  EXPECT_EQ(lines[9], " U-value [W/m2K]:<o:p></o:p></span></p>" + kTabs);
  EXPECT_EQ(lines[14], "font-family:Arial'>0.35<o:p></o:p></span></p>" + kTabs);
  EXPECT_EQ(lines[19], "font-family:Arial'> <o:p></o:p></span></p>" + kTabs);
  EXPECT_EQ(lines[21], "</tr>" + kTabs);
  EXPECT_EQ(lines[22], "");
}

TEST(HtmlLines, AValueThatNamesAnObjectLinksToItsAnchorOnALineWithoutTabs) {
  struct Case {
    int link;
    const char* valueLine;
  };
  // Position 0 is a valid link, and a negative number means no link, whichever negative number it
  // is. Only the linked form loses the two tabs at the end of its line.
  const Case cases[] = {
      {4, "font-family:Arial'><a href=\"#ref4\">EXT-WALL-1</a><o:p></o:p></span></p>"},
      {0, "font-family:Arial'><a href=\"#ref0\">EXT-WALL-1</a><o:p></o:p></span></p>"},
      {-1, "font-family:Arial'>EXT-WALL-1<o:p></o:p></span></p>\t\t"},
      {-7, "font-family:Arial'>EXT-WALL-1<o:p></o:p></span></p>\t\t"},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> lines =
        LinesOf(Block(3, [&](dataref::Table& t) { t.Row("Construction", "EXT-WALL-1", " ", c.link); }));
    // Three marker cells of four lines, the label cell of six, then the value cell's fourth line.
    ASSERT_GT(lines.size(), 22u);
    // The index is 22 at level 3. The same sum at level 1, with one marker cell in place of three,
    // is 1 + 4 + 6 + 3 = 14, the value line of the plain row test above.
    EXPECT_EQ(lines[1 + 12 + 6 + 3], c.valueLine) << c.link;
  }
}

TEST(HtmlLines, TitleRowsWithTheirMarkersAndHeadings) {
  // A top-level table's title text ends in a line feed, which splits its heading's line.
  std::vector<std::string> lines = LinesOf(Block(1, [](dataref::Table& t) { t.Title(2, 5, " Envelope/Door Construction"); }));
  // The number and the total are joined as "2/5" and the text follows directly, so the space
  // between them has to come from the text itself.
  ASSERT_EQ(lines.size(), 23u);
  EXPECT_EQ(lines[0], " <tr style='mso-yfti-irow:0'>" + kTabs);
  EXPECT_EQ(lines[3], "font-family:Arial'>&gt;</span></p>" + kTabs);
  EXPECT_EQ(lines[6], "border-bottom:solid black 1.5pt;border-right:none;padding:0cm 5.4pt 0cm 5.4pt'>" + kTabs);
  EXPECT_EQ(lines[8], "font-family:Arial'>2/5 Envelope/Door Construction");
  EXPECT_EQ(lines[9], "<o:p></o:p></span></b></p>" + kTabs);
  EXPECT_EQ(lines[21], "</tr>" + kTabs);

  // A nested title links its leading markers to the tables of its ancestors.
  const dataref::Ancestors ancestors = {12, 15, 0, 0, 0};
  struct Case {
    int level;
    std::vector<std::string> links;
    bool silver;
  };
  // A title at level n links to the first n - 1 ancestors, outermost first: level 3 takes 12 and
  // 15 and leaves the zeros unused. The silver background ends after level 2.
  const Case cases[] = {{1, {}, true}, {2, {"#ref12"}, true}, {3, {"#ref12", "#ref15"}, false}};
  for (const Case& c : cases) {
    const std::string block = Block(c.level, [&](dataref::Table& t) { t.NestedTitle(ancestors, 1, 3, " Envelope"); });
    std::vector<std::string> links;
    // The opening text is nine characters long, so the target runs from at + 9 to the next quote.
    // Stepping at by one keeps the search from finding the same link again.
    for (size_t at = 0; (at = block.find("<a href=\"", at)) != std::string::npos; ++at)
      links.push_back(block.substr(at + 9, block.find('"', at + 9) - at - 9));
    EXPECT_EQ(links, c.links) << c.level;
    EXPECT_EQ(std::count(block.begin(), block.end(), '>') > 0, true);
    EXPECT_EQ(block.find("background:silver") != std::string::npos, c.silver) << c.level;
    // One unlinked marker for the table itself.
    size_t unlinked = 0;
    // A linked marker has its anchor tags around the sign, so this text matches only the marker
    // that stands bare.
    for (size_t at = 0; (at = block.find("font-family:Arial'>&gt;</span></p>", at)) != std::string::npos; ++at) ++unlinked;
    EXPECT_EQ(unlinked, 1u) << c.level;
  }
}

TEST(HtmlLines, ASubtitleIsASpacerRowAndAHeadingRowWithoutTabs) {
  const std::string block = Block(1, [](dataref::Table& t) { t.Subtitle("Heating"); });
  const std::vector<std::string> lines = LinesOf(block);
  // One spacer line and the twenty lines of the heading row. Unlike the other rows, this block has
  // no empty line after it: its last line is the one that follows the closing row tag at index 19.
  ASSERT_EQ(lines.size(), 21u);
  EXPECT_EQ(lines[0], "<tr><td>&nbsp</td><td>&nbsp</td><td>&nbsp</td><td>&nbsp</td></tr>");
  EXPECT_EQ(lines[1], "<tr style='mso-yfti-irow:4'>");
  EXPECT_EQ(lines[8], "font-family:Arial'>Heating</span></b><b style='mso-bidi-font-weight:normal'><span");
  EXPECT_EQ(lines[19], "</tr>");
  EXPECT_EQ(block.find('\t'), std::string::npos);
}

TEST(HtmlLines, SummaryRowsAndTitle) {
  std::vector<std::string> lines = LinesOf(Block(0, [](dataref::Table& t) { t.SummaryRow("Zones", 6, "1250.5", " "); }));
  ASSERT_EQ(lines.size(), 24u);
  EXPECT_EQ(lines[5], " Zones:<o:p></o:p></span></p>" + kTabs);
  EXPECT_EQ(lines[10], "font-family:Arial'>6<o:p></o:p></span></p>" + kTabs);
  EXPECT_EQ(lines[15], "font-family:Arial'>1250.5<o:p></o:p></span></p>" + kTabs);
  // The count is written as it is given, even when negative, and the area is plain text, so "N/A"
  // passes through unchanged.
  lines = LinesOf(Block(0, [](dataref::Table& t) { t.SummaryRow("Doors", -2, "N/A", " "); }));
  EXPECT_EQ(lines[10], "font-family:Arial'>-2<o:p></o:p></span></p>" + kTabs);
  const std::string title = Block(0, [](dataref::Table& t) { t.SummaryTitle(); });
  // Each heading is searched for from the start of the block, so this checks that it is present
  // with its exact ending, not the order of the columns.
  for (const char* heading : {"Object Summary", "Total Number in Project", "Total Related Area [m2]", "Comments / Warnings"})
    EXPECT_NE(title.find(std::string("font-family:Arial'>") + heading + "<o:p></o:p></span></b></p>\t\t\n"),
              std::string::npos);
  EXPECT_EQ(LinesOf(title).size(), 23u);
}

TEST(HtmlLines, TheInputsTextsAreEscapedTheReportsOwnAreNot) {
  struct Case {
    const char* value;
    const char* shown;
  };
  // Escaping takes no account of text that is escaped already: "&amp;" gains a second "amp;". A
  // value must therefore go through it exactly once, or the page would show the entity's letters
  // to the reader.
  const Case cases[] = {
      {"A & B", "A &amp; B"},
      {"<script>alert(1)</script>", "&lt;script&gt;alert(1)&lt;/script&gt;"},
      {"\"Wall\"", "&quot;Wall&quot;"},
      {"</td></tr></table>", "&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;"},
      {"&amp;", "&amp;amp;"},
      {"caf\xE9 \xA3", "caf\xE9 \xA3"},  // single bytes above 0x7F pass as they are
  };
  for (const Case& c : cases) {
    const std::string block = Block(0, [&](dataref::Table& t) { t.Row("Air leakage via ductwork & AHU [%]", c.value); });
    // The tag after the value is part of the search, so the value has to end where expected. The
    // label with its bare "&" is checked in the same block, which shows that only the value is
    // escaped.
    EXPECT_NE(block.find(std::string("font-family:Arial'>") + c.shown + "<o:p>"), std::string::npos) << c.value;
    EXPECT_NE(block.find(" Air leakage via ductwork & AHU [%]:"), std::string::npos);
  }
  // A linked value is escaped the same way.
  const std::string linked = Block(0, [](dataref::Table& t) { t.Row("Glazing Type", "\"<G&G>\"", " ", 7); });
  // The escaping applies to the text inside the link, while the link's own tags stay intact.
  EXPECT_NE(linked.find("<a href=\"#ref7\">&quot;&lt;G&amp;G&gt;&quot;</a>"), std::string::npos);
}

TEST(HtmlLines, TheFrameOfThePage) {
  const std::vector<std::string> head = LinesOf(std::string(dataref::PageHead()));
  ASSERT_EQ(head.size(), 93u);
  EXPECT_EQ(head[0], "<html>");
  EXPECT_EQ(head[1], "");
  EXPECT_EQ(head[2], "<head>");
  EXPECT_EQ(head[5], " /* Font Definitions */");
  EXPECT_EQ(head[16], "\t{mso-style-parent:\"\";");
  EXPECT_EQ(head[77], "\tmso-level-text:\"%1\\. \";");
  EXPECT_EQ(head[91], "</style>");
  EXPECT_EQ(head[92], "</head>");
  // The leading tabs belong to the style sheet's layout. Replacing them with spaces in the source
  // of the page head would change this count.
  EXPECT_EQ(std::count_if(head.begin(), head.end(), [](const std::string& l) { return !l.empty() && l[0] == '\t'; }), 71);
  EXPECT_EQ(std::string(dataref::PageEnd()), "</body>\n</html>\n");

  // The position goes into the anchor without padding, and position 0 gets an anchor like any
  // other.
  for (const auto& [position, anchor] : {std::pair{0, "<a name=\"ref0\"></a>"}, {1234, "<a name=\"ref1234\"></a>"}}) {
    TextBuilder text;
    dataref::AppendTableStart(text, position);
    const std::vector<std::string> lines = LinesOf(text.Take());
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[3], anchor);
    EXPECT_EQ(std::count(lines[1].begin(), lines[1].end(), '\xA0'), 59);
    // The count rules out further such bytes on the line, and this search proves that the 59 stand
    // in one unbroken run. Written as UTF-8, each would have another byte before it and the run
    // would not be found.
    EXPECT_NE(lines[1].find(std::string(59, '\xA0') + " </span>"), std::string::npos);
    EXPECT_EQ(lines[2], kTabs);
  }
  const std::string small(dataref::SmallTableStart());
  // The same filler as in the full table start, but shorter: 23 bytes followed by one plain space.
  EXPECT_EQ(std::count(small.begin(), small.end(), '\xA0'), 23);
  EXPECT_NE(small.find("mso-tab-count:2'>" + std::string(23, '\xA0') + " </span>"), std::string::npos);
}

}  // namespace

}  // namespace html_lines_test
