// The HTML data reflection pages in a real browser: headless Chromium (Debian's chromium and
// chromium-driver, through tests/datareflection/page_in_browser.py) opens each page, and the
// checks read the document it built: the number of tables and their titles, that every link's
// target anchor exists, that names and texts made of markup characters show as text, and, for
// pages of names drawn at random from those characters, that the table count is the number of
// objects. The office's page is captured as office_dr.png in the build folder, for a person to
// look at. The browser starts once for all pages; where it cannot be installed the test is
// skipped with the reason.
#include "dataref_test_support.h"

#include <cstdio>
#include <filesystem>
#include <map>
#include <random>
#include <regex>
#include <string>
#include <vector>

namespace dataref_browser_test {

namespace {

using dataref_testing::Building;
using testing_support::QuietLog;

// What the browser built of one page.
struct Built {
  int tables = -1, anchors = -1, links = -1;
  std::vector<std::string> titles, broken, cells;  // line ends inside as "\n" (two characters)
};

struct Browser {
  int status = -1;
  std::string message;
  std::map<std::string, Built> pages;
};

std::string Python() { return std::filesystem::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3"; }

Browser OpenInBrowser(const std::vector<std::string>& pages, const std::string& screenshot) {
  std::string command = Python() + " '" + std::string(TOLV_SOURCE_DIR) +
                        "/tests/datareflection/page_in_browser.py' '--screenshot=" + screenshot + "'";
  for (const std::string& page : pages) command += " '" + page + "'";
  command += " 2>&1";
  Browser browser;
  std::FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return browser;
  std::string out;
  char buffer[1 << 16];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
  const int status = pclose(pipe);
  browser.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  Built* page = nullptr;
  size_t start = 0;
  for (size_t end; (end = out.find('\n', start)) != std::string::npos; start = end + 1) {
    const std::string line = out.substr(start, end - start);
    const size_t blank = line.find(' ');
    const std::string word = line.substr(0, blank);
    const std::string rest = blank == std::string::npos ? "" : line.substr(blank + 1);
    if (word == "page") page = &browser.pages[rest];
    else if (page == nullptr) browser.message += line + "\n";
    else if (word == "tables") page->tables = std::stoi(rest);
    else if (word == "anchors") page->anchors = std::stoi(rest);
    else if (word == "links") page->links = std::stoi(rest);
    else if (word == "title") page->titles.push_back(rest);
    else if (word == "broken") page->broken.push_back(rest);
    else if (word == "cell") page->cells.push_back(rest);
    else browser.message += line + "\n";
  }
  return browser;
}

// The tables a page has: three of general data, the summary, one per object and the rating.
int TablesOf(const PROJECT& p) {
  const dataref::ObjectTallies n = dataref::CountObjects(p);
  return 5 + n.constructions + n.glazings + n.showerTypes + n.hotWaterSystems + n.solarWaterSystems + n.pvSystems +
         n.windGenerators + n.chpGenerators + n.solarCollectors + n.hvacSystems + n.zones + n.envelopes + n.doors +
         n.windows + n.thermalBridges;
}

std::string WithHtmlReports(std::string text) {
  const size_t general = text.find("= GENERAL\n");
  return text.insert(general + 10, "   HTML-DR-REPORTS = YES\n");
}

void Replace(std::string& text, const std::string& from, const std::string& to) {
  for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) text.replace(at, from.size(), to);
}

// The office with every object renamed to a name of markup characters drawn from the seed (the
// input language ends a name at its second double quote and starts a comment at "$", so those
// two are not drawn), and texts that hold double quotes too. `names` gets the names that a Name
// row shows (all but those of the general, compliance and thermal-bridge objects).
std::string MarkupOffice(unsigned seed, std::vector<std::string>& names) {
  std::string text = testing_support::ReadBytes(dataref_testing::Example("office.inp"));
  std::mt19937 draw(seed);
  const std::string alphabet = "<>&'/=!-;#%*<>&<>abc";
  std::vector<std::string> old, classes;
  const std::regex header("\\n\"([^\"]+)\" = ([A-Z-]+)\\n");
  for (auto m = std::sregex_iterator(text.begin(), text.end(), header); m != std::sregex_iterator(); ++m) {
    old.push_back((*m)[1]);
    classes.push_back((*m)[2]);
  }
  for (size_t k = 0; k < old.size(); ++k) {
    std::string name = std::to_string(k);  // unique whatever is drawn
    const size_t length = 3 + draw() % 12;
    for (size_t c = 0; c < length; ++c) name += alphabet[draw() % alphabet.size()];
    Replace(text, "\"" + old[k] + "\"", "\"" + name + "\"");
    if (k == 0) Replace(text, "P-NAME = \"" + name + "\"", "P-NAME = \"a \"b\" <c> & d\"");
    const std::string& c = classes[k];
    if (c != "GENERAL" && c != "COMPLIANCE" && c.find("TM-BRIDGE") == std::string::npos) names.push_back(name);
  }
  Replace(text, "B-ADDRESS-1 = \"Southwark\"", "B-ADDRESS-1 = \"</td></tr></table><table><tr><td>\"");
  names.push_back("\"a \"b\" <c> & d\"");
  names.push_back("\"</td></tr></table><table><tr><td>\"");
  return text;
}

TEST(HtmlInBrowser, PagesAsTheBrowserBuildsThem) {
  QuietLog log;
  SetClock([] { return static_cast<std::time_t>(1767603784); });
  struct Page {
    std::string path;
    int tables;
    std::vector<std::string> names;  // names that must show as cell texts
  };
  std::vector<Page> pages;
  std::vector<std::unique_ptr<Building>> buildings;
  const auto write = [&](const std::string& text, const std::string& name, std::vector<std::string> names) {
    buildings.push_back(std::make_unique<Building>(log, text, name));
    Building& b = *buildings.back();
    b.Calculate();
    project_testing::Libraries& l = b.Libraries();
    b.Project().dataref_htm(b.InputPath(), l.defaults, l.tables);
    pages.push_back({b.InputPath().substr(0, b.InputPath().size() - 4) + "_dr.htm", TablesOf(b.Project()), names});
  };
  write(WithHtmlReports(testing_support::ReadBytes(dataref_testing::Example("office.inp"))), "office.inp", {});
  write(WithHtmlReports(testing_support::ReadBytes(dataref_testing::Example("mixed.inp"))), "mixed.inp", {});
  std::string hostile = testing_support::ReadBytes(dataref_testing::Example("office.inp"));
  Replace(hostile, "\"External wall\"", "\"<b>Wall</b> & <i>co</i> &amp;\"");
  Replace(hostile, "P-NAME = \"Small Office London\"", "P-NAME = \"The \"Small\" <Office> & London\"");
  write(hostile, "hostile.inp", {"<b>Wall</b> & <i>co</i> &amp;", "\"<b>Wall</b> & <i>co</i> &amp;\"",
                                 "\"The \"Small\" <Office> & London\""});
  for (unsigned seed : {1u, 2u, 3u, 4u}) {
    std::vector<std::string> names;
    const std::string text = MarkupOffice(seed, names);
    write(text, "markup" + std::to_string(seed) + ".inp", names);
  }

  std::vector<std::string> paths;
  for (const Page& p : pages) paths.push_back(p.path);
  const std::string screenshot = std::string(TOLV_BINARY_DIR) + "/office_dr.png";
  const Browser browser = OpenInBrowser(paths, screenshot);
  if (browser.status == 3) GTEST_SKIP() << browser.message;
  ASSERT_EQ(browser.status, 0) << browser.message;

  for (const Page& p : pages) {
    SCOPED_TRACE(p.path);
    ASSERT_TRUE(browser.pages.count(p.path)) << browser.message;
    const Built& built = browser.pages.at(p.path);
    EXPECT_EQ(built.tables, p.tables);
    EXPECT_EQ(built.titles.size(), static_cast<size_t>(p.tables));
    EXPECT_TRUE(built.broken.empty()) << built.broken.front();
    EXPECT_GT(built.links, 0);
    EXPECT_EQ(built.anchors, p.tables - 5);
    // The general tables, the summary, then object tables titled "i/n" and their kind.
    ASSERT_GE(built.titles.size(), 5u);
    EXPECT_EQ(built.titles[0], "Project Details");
    EXPECT_EQ(built.titles[2], "TOLV Information");
    EXPECT_EQ(built.titles[3], "Object Summary");
    EXPECT_EQ(built.titles.back(), "BR Compliance / EPC Generation / GD Assessment");
    const std::regex objectTitle(
        "[0-9]+/[0-9]+ (Envelope/Door Construction|Window/Rooflight Construction|Shower|HWS|SE System|PV System|"
        "Wind Generator|CHP Generator|Solar Collector|HVAC System|Zone|Envelope|Door|Window/Rooflight|"
        "(Envelope|Door|Window) - Additional Thermal Bridge)\\\\n");
    for (size_t k = 4; k + 1 < built.titles.size(); ++k) EXPECT_TRUE(std::regex_match(built.titles[k], objectTitle)) << built.titles[k];
    for (const std::string& name : p.names) {
      EXPECT_NE(std::find(built.cells.begin(), built.cells.end(), name), built.cells.end()) << name;
    }
  }
  EXPECT_EQ(browser.pages.at(pages[0].path).titles[4], "1/5 Envelope/Door Construction\\n");
  EXPECT_TRUE(std::filesystem::exists(screenshot));
}

}  // namespace

}  // namespace dataref_browser_test
