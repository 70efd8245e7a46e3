// The HTML data reflection page as a file: its order and frame, the anchors of the object tables
// and the links to them, the building's kind in the title, and the rows in which the page
// differs from the CSV report.
#include "dataref_test_support.h"

#include <algorithm>
#include <ctime>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace html_report_test {

namespace {

using dataref_testing::Building;
using testing_support::QuietLog;

// Writes the report and reads it back from beside the input: the last four characters of the path
// are cut, so "mixed.inp" gives "mixed_dr.htm". The input's name must have an extension of that
// length. The returned text is a copy, so a test that changes the building afterwards has to call
// this again.
std::string Page(Building& b) {
  project_testing::Libraries& l = b.Libraries();
  b.Project().dataref_htm(b.InputPath(), l.defaults, l.tables);
  return testing_support::TextOf(b.InputPath().substr(0, b.InputPath().size() - 4) + "_dr.htm");
}

// The headings of the title rows, in page order: a title cell's text up to its line end.
std::vector<std::string> Titles(const std::string& page) {
  std::vector<std::string> titles;
  // The style of a title cell runs over two lines, so the tabs and the line feed between them are
  // part of the text to look for.
  const std::string open = "<p class=MsoNormal><b><span style='font-size:10.0pt;mso-bidi-font-size:12.0pt;\t\t\nfont-family:Arial'>";
  for (size_t at = 0; (at = page.find(open, at)) != std::string::npos; at += open.size()) {
    const size_t start = at + open.size();
    // A top-level title ends at its line feed and the others at the next tag, so whichever comes
    // first closes the text.
    const std::string text = page.substr(start, page.find_first_of("\n<", start) - start);
    // The other column headings share the title's markup and would upset the positions and counts.
    // "Object Summary" is kept, since it stands for a table of its own.
    if (text != "Parameter Value" && text != "Comments / Warnings" && text != "Total Number in Project" &&
        text != "Total Related Area [m2]")
      titles.push_back(text);
  }
  return titles;
}

TEST(HtmlReport, ThePageHasItsFrameAndTheCsvReportsTablesWithCombinedHeatAndPowerBeforeTheCollectors) {
  QuietLog log;
  Building b = Building::OfFile(log, dataref_testing::Example("mixed.inp"), "mixed.inp");
  const std::string page = Page(b);
  // Searching backwards from position 0 can match only at the very start of the page.
  EXPECT_EQ(page.rfind(std::string(dataref::PageHead()) + "\n<body lang=EN-GB style='tab-interval:36.0pt'>\t\t\n", 0), 0u);
  const std::string end = "</table>\t\t\n\t\t\n\n</body>\n</html>\n\n";
  EXPECT_EQ(page.substr(page.size() - end.size()), end);
  const std::vector<std::string> titles = Titles(page);
  // Gives the index of the first title with that text. A missing title is reported by name and
  // answers -1, so the test goes on to the remaining checks.
  const auto at = [&titles](const std::string& title) {
    for (size_t k = 0; k < titles.size(); ++k)
      if (titles[k] == title) return static_cast<long>(k);
    ADD_FAILURE() << "no title " << title;
    return -1L;
  };
  EXPECT_EQ(titles.front(), "Project Details");
  EXPECT_EQ(at("Certifier/Energy Assessor Details"), 1);
  EXPECT_EQ(at("TOLV Information"), 2);
  EXPECT_EQ(at("Object Summary"), 3);
  // Neighbouring indexes prove more than the order: no other table may stand between these three
  // or before the first HVAC system.
  EXPECT_EQ(at("1/1 Wind Generator") + 1, at("1/1 CHP Generator"));
  EXPECT_EQ(at("1/1 CHP Generator") + 1, at("1/1 Solar Collector"));
  EXPECT_EQ(at("1/1 Solar Collector") + 1, at("1/4 HVAC System"));
  // The shop front: its bridge, its door with the door's, its window with the window's.
  const std::vector<std::string> shopfront =
      Titles(page.substr(page.find("<a name=\"ref" + std::to_string(b.At("Shopfront")) + "\"></a>")));
  // The next check copies six titles, so a shorter list has to stop the test here.
  ASSERT_GE(shopfront.size(), 6u);
  EXPECT_EQ(std::vector<std::string>(shopfront.begin(), shopfront.begin() + 6),
            (std::vector<std::string>{"1/6 Envelope", "1/1 Envelope - Additional Thermal Bridge", "1/1 Door",
                                      "1/1 Door - Additional Thermal Bridge", "1/1 Window/Rooflight",
                                      "1/1 Window - Additional Thermal Bridge"}));
  EXPECT_EQ(titles.back(), "BR Compliance / EPC Generation / GD Assessment");
  // The general tables are three tables; every object table has an anchor of its own.
  size_t tables = 0, anchors = 0;
  for (size_t k = 0; (k = page.find("<table ", k)) != std::string::npos; ++k) ++tables;
  for (size_t k = 0; (k = page.find("<a name=\"ref", k)) != std::string::npos; ++k) ++anchors;
  // Five tables and five titles carry no anchor. With 40 anchors the page must have 45 tables and
  // 45 titles. A new table without an anchor changes both numbers, while a new object table leaves
  // them as they are.
  EXPECT_EQ(tables, anchors + 5);
  EXPECT_EQ(anchors, titles.size() - 5);
}

TEST(HtmlReport, EveryLinkLeadsToAnAnchorOfThePage) {
  QuietLog log;
  Building b = Building::OfFile(log, dataref_testing::Example("mixed.inp"), "mixed.inp");
  const std::string page = Page(b);
  std::set<std::string> anchors;
  const std::regex anchor("<a name=\"(ref[0-9]+)\"></a>");
  for (auto m = std::sregex_iterator(page.begin(), page.end(), anchor); m != std::sregex_iterator(); ++m)
    anchors.insert((*m)[1]);
  const std::regex link("<a href=\"#(ref[0-9]+)\">");
  size_t links = 0;
  // The links are counted in the loop's step, and a missing anchor does not end the loop, so one
  // run names every dangling link.
  for (auto m = std::sregex_iterator(page.begin(), page.end(), link); m != std::sregex_iterator(); ++m, ++links)
    EXPECT_TRUE(anchors.count((*m)[1])) << (*m)[1];
  // Without a lower bound the test would also pass on a page where the pattern matches no link at
  // all.
  EXPECT_GT(links, 100u);
  // The anchor of a construction, the links of a wall's construction and of a zone's hot water.
  const std::string wall = std::to_string(b.At("External wall"));
  EXPECT_NE(page.find("<a name=\"ref" + wall + "\"></a>"), std::string::npos);
  // The names in the input keep their own quotes, which appear escaped inside the link.
  EXPECT_NE(page.find("<a href=\"#ref" + wall + "\">&quot;External wall&quot;</a>"), std::string::npos);
  EXPECT_NE(page.find("<a href=\"#ref" + std::to_string(b.At("Main water heater")) + "\">&quot;Main water heater&quot;</a>"),
            std::string::npos);
  EXPECT_NE(page.find("<a href=\"#ref" + std::to_string(b.At("Staff showers")) + "\">4 x Staff showers</a>"),
            std::string::npos);
  // The solar water heating's title row leads back to its generator.
  const std::string generator = std::to_string(b.At("Changing room water heater"));
  const size_t ses = page.find("<a name=\"ref" + std::to_string(b.At("Roof solar water heating")) + "\"></a>");
  ASSERT_NE(ses, std::string::npos);
  // Both searches start at the table's anchor, so equal positions mean that the first link of the
  // table is its title marker and leads to the generator.
  EXPECT_EQ(page.find("<a href=\"#ref", ses), page.find("<a href=\"#ref" + generator + "\">&gt;</a>", ses));
}

TEST(HtmlReport, ALinkToAnObjectWithoutATableIsLeftOut) {
  QuietLog log;
  // A zone that names no hot-water generator holds the unset reference, which reads position 0:
  // the general object, which has no table of its own.
  Building b(log, project_testing::Preamble() +
                      "\"Wall type\" = CONSTRUCTION\n   TYPE = U_VALUE\n   U-VALUE = 0.3\n   CM = ( 100, 100 )\n   ..\n" +
                      project_testing::HvacSystem("System") + project_testing::Zone("Room"));
  const std::string page = Page(b);
  // A row given position 0 does write a link, so leaving it out has to be decided before the row
  // is written. The label is checked next because only the link may go, not the row.
  EXPECT_EQ(page.find("<a href=\"#ref0\">"), std::string::npos);
  EXPECT_NE(page.find(" HWS Generator:"), std::string::npos);
}

TEST(HtmlReport, TheTitleNamesTheBuildingsKind) {
  struct Case {
    const char* actNot;
    int brType;
    const char* kind;
  };
  // BR-TYPE tells the two comparison buildings apart: with ACT-NOT at "NOT", code 2 gives the
  // notional building and code 6 the reference building.
  const Case cases[] = {{"ACT", 2, "Actual building"}, {"NOT", 2, "Notional building"}, {"NOT", 6, "Reference building"}};
  for (const Case& c : cases) {
    QuietLog log;
    // The page and the expected text each ask for the time. With a running clock the second could
    // change between the two, and the title would not match.
    SetClock([] { return static_cast<std::time_t>(1767603784); });
    Building b = Building::OfFile(log, dataref_testing::Example("office.inp"), "office.inp");
    b.Set("Small Office London", "ACT-NOT", c.actNot);
    // The case gives the code's number, and Vcod turns it into the value that Set takes for this
    // keyword.
    b.Set("Compliance", "BR-TYPE", b.Store().Vcod(b.At("Compliance"), "BR-TYPE", c.brType));
    const std::string page = Page(b);
    EXPECT_NE(page.find(std::string("TOLV</span> Data Reflection Report - ") + c.kind +
                        " <br><span style='font-size:10.0pt;mso-bidi-font-size:10.0pt;\t\t\nfont-family:Arial'>" +
                        Ahora() + "</span></p>\t\t\n"),
              std::string::npos)
        << c.kind;
    // No Jersey note line and no date row on the page.
    EXPECT_EQ(page.find("Please remember"), std::string::npos);
    EXPECT_EQ(page.find(" Date:"), std::string::npos);
  }
}

// The rows of the page's table with that anchor: the labels of its label cells.
std::vector<std::string> LabelsAt(const std::string& page, int position) {
  const size_t start = page.find("<a name=\"ref" + std::to_string(position) + "\"></a>");
  const size_t end = page.find("</table>", start);
  std::vector<std::string> labels;
  // A label cell closes its style on one line and starts its text, after a space, on the next. A
  // value follows its style on the same line and is therefore not picked up.
  const std::string open = "style='font-size:10.0pt;mso-bidi-font-size:12.0pt;font-family:Arial'>\n ";
  // The first closing tag after the anchor bounds the search. When no label is left, find answers
  // the largest size_t, which also ends the loop.
  for (size_t at = start; (at = page.find(open, at)) < end; at += open.size()) {
    const size_t from = at + open.size();
    labels.push_back(page.substr(from, page.find(":<o:p>", from) - from));
  }
  return labels;
}

TEST(HtmlReport, RowsInWhichThePageDiffersFromTheCsvReport) {
  QuietLog log;
  Building b = Building::OfFile(log, dataref_testing::Example("mixed.inp"), "mixed.inp");
  const std::string z = "Shop";
  // These settings bring the ventilation and occupancy sensing rows checked below into the zone's
  // table.
  b.Set(z, "VENT-ZONE-HVAC", "ZONE");
  b.Set(z, "Q-V-TYPE", "Mechanical");
  b.Set(z, "LIGHT-OCC-SENS-T", "Auto on and auto off");
  std::string page = Page(b);
  const std::vector<std::string> zone = LabelsAt(page, b.At(z));
  // The label stands twice in the zone's table, so a search for its presence alone would not
  // notice that one of them was lost.
  EXPECT_EQ(std::count(zone.begin(), zone.end(), "Demand-controlled ventilation"), 2);
  EXPECT_NE(std::find(zone.begin(), zone.end(), "HWS Generator"), zone.end());
  EXPECT_NE(std::find(zone.begin(), zone.end(), "Specific fan power for mechanical supply & extract [W/(l/s)]"), zone.end());
  // The position is kept so that the next two labels can be read from it, which pins the three as
  // direct neighbours.
  const auto sensing = std::find(zone.begin(), zone.end(), "Occupancy sensing");
  ASSERT_NE(sensing, zone.end());
  EXPECT_EQ(*(sensing + 1), "Occupancy sensing parasitic power [W/m2]");
  EXPECT_EQ(*(sensing + 2), "Time switching for display lighting");

  EXPECT_LT(page.find(" Special conservation status:"), page.find(" Transaction type:"));
  EXPECT_NE(page.find(" CO2 emission factor for district heating [kgCO2/kWh]:"), std::string::npos);
  EXPECT_NE(page.find(" Windows/Rooflights:"), std::string::npos);

  // A comparison building: the notional generator and systems.
  b.Set("Mixed Use Cardiff", "ACT-NOT", "NOT");
  // The page has to be written again, since the text held so far still describes the actual
  // building.
  page = Page(b);
  const std::vector<std::string> heater = LabelsAt(page, b.At("Changing room water heater"));
  // The whole list is compared, so a row too many fails as well as a missing or misplaced one.
  EXPECT_EQ(heater, (std::vector<std::string>{"Name", "Generator Type", "Fuel type",
                                              "Effective heat generator seasonal efficiency", "Storage system",
                                              "Storage volume [l]", "Insulation type", "Insulation thickness [mm]",
                                              "Secondary circulation"}));
  b.Set("Main water heater", "HEAT-GEN-TYPE", "Using Central Heating boiler");
  // With no storage system the table ends after the efficiency: the storage, insulation and
  // secondary circulation rows all go.
  b.Set("Main water heater", "STORE-SYSTEM", "NO");
  page = Page(b);
  EXPECT_EQ(LabelsAt(page, b.At("Main water heater")),
            (std::vector<std::string>{"Name", "Generator Type", "Fuel type", "Effective heat generator seasonal efficiency"}));
  const size_t hvac = page.find("<a name=\"ref" + std::to_string(b.At("Office air conditioning")) + "\"></a>");
  EXPECT_NE(page.find(" System also uses CHP:", hvac), std::string::npos);
  // The search for the value starts at the label found after the system's anchor, so an earlier
  // "NO" on the page cannot satisfy it.
  EXPECT_NE(page.find("font-family:Arial'>NO<o:p>", page.find(" System also uses CHP:", hvac)), std::string::npos);
}

TEST(HtmlReport, TheGeneralTablesAreThreeTablesAndAScottishGreenDealShowsTheScottishNumber) {
  QuietLog log;
  Building b = Building::OfFile(log, dataref_testing::Example("office.inp"), "office.inp");
  b.Set("Compliance", "GD-TYPE", "Green Deal");
  b.Set("Compliance", "EPC-TYPE", "None");
  b.Set("Small Office London", "B-COUNTRY", "Scotland");
  // A text value is stored with its quotes, as an input file spells it, whereas the code values
  // above are set bare.
  b.Set("Small Office London", "C-REG-NUMBER-S", "\"S-77\"");
  const std::string page = Page(b);
  const size_t summary = page.find(">Object Summary<");
  size_t closes = 0;
  // Counts the tables closed before the summary's heading. The heading is searched for with its
  // surrounding tag signs, so the words inside a longer text do not match.
  for (size_t k = 0; (k = page.find("</table>", k)) < summary; ++k) ++closes;
  EXPECT_EQ(closes, 3u);
  EXPECT_NE(page.find("font-family:Arial'>Qualified/Accredited Person Details<o:p>"), std::string::npos);
  EXPECT_NE(page.find("&quot;S-77&quot;"), std::string::npos);
  // The CSV report of the same building keeps the usual number.
  const std::string csv = b.Csv();
  // The stored text has quotes of its own. The CSV field doubles them and adds an outer pair,
  // which makes three on each side.
  EXPECT_NE(csv.find("Registration/Membership number,\"\"\"EXA-000123\"\"\", \n"), std::string::npos);
}

}  // namespace

}  // namespace html_report_test
