// The four result files as wholes: the banner, the Jersey note, which sections each file holds
// for each building role and in which order, CR LF line ends, naming from the input path, and a
// file written again replacing the earlier one.
#include "results_test_support.h"

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using results_testing::SmallBuilding;
using testing_support::QuietLog;
using testing_support::TextOf;

// Returns the same instant at each call, so the date the banner prints and the one the test asks
// `Ahora()` for later agree even if seconds pass between them.
std::time_t FixedClock() { return 1767603784; }  // a fixed local time for the date line

// Splits at line feeds and drops them. A text ending in a line feed gets no empty last entry:
// "a\n\nb\n" gives "a", "" and "b", so a file of just the banner counts as 20 lines.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

// The titles of the sections in a file, in order ("REPORT- " lines).
std::vector<std::string> Titles(const std::string& text) {
  std::vector<std::string> titles;
  // "REPORT- " is 8 characters, so the cut starts at the title itself: "REPORT- Energy consumption
  // by ..." gives "Energy consu".
  for (const std::string& line : Lines(text))
    if (line.rfind("REPORT- ", 0) == 0) titles.push_back(line.substr(8, 12));
  return titles;
}

// Where the text after the twenty banner lines begins.
size_t AfterBanner(const std::string& text) {
  size_t at = 0;
  // Needs at least twenty line feeds in the text. A failed find returns npos, which plus 1 wraps
  // to 0, and the count would start again from the top.
  for (int line = 0; line < 20; ++line) at = text.find('\n', at) + 1;
  return at;
}

struct Written {
  std::string sim, csv, hws, ovh;
};

// Writes the four files next to the input file and reads them back. The building is also passed as
// its own comparison building for the summary. The paths depend on the input path alone, so a
// second call for the same building writes over the first one's files.
Written WriteAll(SmallBuilding& b) {
  results_testing::SectionLibraries l;
  PROJECT& p = b.Project();
  const std::string& in = b.InputPath();
  p.Results1(in, l.defaults, l.tables);
  p.Results(in, l.defaults, l.tables, p);
  p.Results_dhw(in, l.defaults, l.tables);
  p.Results_ovh(in, l.defaults, l.tables);
  const std::string stem = in.substr(0, in.size() - 4);
  return {TextOf(stem + ".sim"), TextOf(stem + "_sim.csv"), TextOf(stem + "_sim.hws"), TextOf(stem + "_sim.ovh")};
}

TEST(ResultFiles, TheBannerIsTwentyLinesOfFixedWidth) {
  QuietLog log;
  SetClock(FixedClock);
  SmallBuilding b(log);
  const Written w = WriteAll(b);
  for (const std::string* text : {&w.sim, &w.csv, &w.hws, &w.ovh}) {
    const std::vector<std::string> lines = Lines(*text);
    ASSERT_GE(lines.size(), 20u);
    // The last three banner lines are shorter and are compared whole further down; the version and
    // date lines are 48 characters each.
    for (size_t i = 0; i < 17; ++i) EXPECT_EQ(lines[i].size(), 70u) << "line " << i + 1;
    EXPECT_EQ(lines[8], std::string(15, ' ') + "THERMAL OPERATIONAL LOAD VERIFIER" + std::string(22, ' '));
    EXPECT_EQ(lines[10], std::string(25, ' ') + "DEVELOPED BY" + std::string(33, ' '));
    // The drawing stays in columns 16 to 45, with blank columns between its four cells.
    for (size_t i = 2; i < 7; ++i) {
      // Positions count from 0, so 15 and 44 are columns 16 and 45. An empty drawing line would
      // pass this check, as npos is large, but fail the next one.
      EXPECT_GE(lines[i].find_first_not_of(' '), 15u) << "line " << i + 1;
      EXPECT_LE(lines[i].find_last_not_of(' '), 44u) << "line " << i + 1;
      for (size_t column : {20u, 21u, 22u, 28u, 29u, 30u, 35u, 36u, 37u}) EXPECT_EQ(lines[i][column], ' ');
    }
    // The top line of the drawing must start exactly at the left edge, so a drawing shifted right
    // as a whole fails.
    EXPECT_EQ(lines[2].find_first_not_of(' '), 15u);
    EXPECT_EQ(lines[17], std::string(18, ' ') + "Version: v6.1.a.0" + std::string(13, ' '));
    EXPECT_EQ(lines[18], std::string(18, ' ') + "Date: " + Ahora().substr(0, 24));
    EXPECT_EQ(lines[19], std::string(29, ' '));
  }
  // The file with nothing after the banner: the 20 lines alone.
  b.SetGeneral("ACT-NOT", "NOT");
  const Written comparison = WriteAll(b);
  EXPECT_EQ(Lines(comparison.hws).size(), 20u);
  EXPECT_EQ(comparison.hws, comparison.ovh);
  // The banner is the same in every file and for both roles, date line included, which holds
  // because the clock is fixed.
  EXPECT_EQ(comparison.hws, w.sim.substr(0, comparison.hws.size()));
}

TEST(ResultFiles, SectionsFollowTheBuildingRole) {
  struct Case {
    const char* actNot;
    const char* notCase;
    const char* brType;
    std::vector<std::string> sim;
    std::vector<std::string> csv;
  };
  // Titles as the first twelve characters after "REPORT- "; per-zone blocks repeat.
  auto sim = [](bool solarGains, bool fans, bool renewables, bool fullBridges) {
    std::vector<std::string> t = {"LV-D Details"};
    // One block of this title in the reduced form, four in the full one.
    for (int i = 0; i < (fullBridges ? 4 : 1); ++i) t.push_back("LD-TM Detail");
    if (solarGains) t.push_back("LD-SG Detail");
    // All zones of one kind come before the next kind, not all kinds zone by zone.
    for (const char* kind : {"LD-I Details", "LD-C Details", "LD-H Details"})
      for (int z = 0; z < 3; ++z) t.push_back(kind);
    t.push_back("LD-SC Detail");
    t.push_back("LD-SC Detail");
    if (fans) t.push_back("SV-AE Detail");
    for (int s = 0; s < 6; ++s) t.push_back("HVAC Energy ");  // demand and consumption of two systems
    t.push_back("Energy deman");
    // Cut to twelve characters, these titles and the next two are alike, so the list fixes their
    // number and place but not their order among themselves.
    for (int s = 0; s < 4; ++s) t.push_back("HVAC Energy ");  // by fuel, MJ and kWh
    for (int s = 0; s < 2; ++s) t.push_back("HVAC Energy ");  // per floor area
    for (int k = 0; k < 4; ++k) t.push_back("Energy consu");  // end uses, then fuel, MJ and kWh
    if (renewables) {
      t.push_back("Energy produ");
      t.push_back("CO2 emission");
    }
    t.push_back("PEPS Project");
    return t;
  };
  auto csv = [](bool renewables, bool check) {
    std::vector<std::string> t;
    // The assignment replaces the whole list, so it has to come before anything is appended.
    if (renewables) t = {"Energy produ", "CO2 emission"};
    for (const char* title : {"PEPS Project", "Energy consu", "Energy consu", "Energy consu", "Energy consu"})
      t.push_back(title);
    if (check) {
      t.push_back("BR CHECK CO2");
      t.push_back("BR CHECK PRI");
    }
    return t;
  };
  // The expected .sim lists have 38, 31, 35 and 37 titles in this order, and the .csv lists 9, 5,
  // 5 and 7. Case 9 adds the fans and the full bridges to case 1, and case 12 adds the renewables
  // to case 9.
  const Case cases[] = {
      {"ACT", "0", "England", sim(true, true, true, true), csv(true, true)},
      {"NOT", "1", "England", sim(false, false, false, false), csv(false, false)},
      {"NOT", "9", "England", sim(false, true, false, true), csv(false, false)},
      {"NOT", "12", "England", sim(false, true, true, true), csv(true, false)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.actNot) + " " + c.notCase);
    QuietLog log;
    // A new building for each case, so no keyword set for one role carries over to the next.
    SmallBuilding b(log);
    b.SetGeneral("ACT-NOT", c.actNot);
    b.SetGeneral("NOT-CASE", c.notCase);
    b.SetCompliance("BR-TYPE", c.brType);
    const Written w = WriteAll(b);
    EXPECT_EQ(Titles(w.sim), c.sim);
    EXPECT_EQ(Titles(w.csv), c.csv);
    // The storage and overheating sections are written for the actual building only; the other
    // roles leave those files without them.
    const bool user = std::string(c.actNot) == "ACT";
    EXPECT_EQ(w.hws.find("REPORT- Details of Storage") != std::string::npos, user);
    EXPECT_EQ(w.ovh.find("REPORT- Details of Overheating") != std::string::npos, user);
    EXPECT_EQ(w.sim.find("***Please remember"), std::string::npos);
  }
}

TEST(ResultFiles, TheJerseyNoteNamesTheComparisonFilesOfAJerseyComparisonBuilding) {
  const std::string note = "\n***Please remember that for Jersey extension '_not' refers to the Reference building for "
                           "compliance and '_ref' refers to the Notional building for EPCs\n\n";
  // Both passes use Jersey and case 9, so the role alone decides whether the note appears.
  for (const char* actNot : {"ACT", "NOT"}) {
    QuietLog log;
    SmallBuilding b(log);
    b.SetGeneral("ACT-NOT", actNot);
    b.SetGeneral("NOT-CASE", "9");
    b.SetCompliance("BR-TYPE", "Jersey");
    const Written w = WriteAll(b);
    const bool comparison = std::string(actNot) == "NOT";
    // The comparison is true only if the note starts directly after the banner, its leading line
    // feed included; for the actual building it must be false.
    EXPECT_EQ(w.sim.compare(AfterBanner(w.sim), note.size(), note) == 0, comparison) << actNot;
    EXPECT_EQ(w.csv.compare(AfterBanner(w.csv), note.size(), note) == 0, comparison) << actNot;
    EXPECT_EQ(w.hws.find("***Please"), std::string::npos);
    EXPECT_EQ(w.ovh.find("***Please"), std::string::npos);
  }
}

TEST(ResultFiles, FilesHaveCrLfLineEndsAndReplaceEarlierOnes) {
  QuietLog log;
  SmallBuilding b(log);
  const std::string stem = b.InputPath().substr(0, b.InputPath().size() - 4);
  // A long earlier file of a character the report does not use: if writing kept the old contents,
  // tildes would be left behind.
  testing_support::WriteBytes(stem + ".sim", std::string(500000, '~'));
  const Written first = WriteAll(b);  // TextOf fails the test on a line feed without its carriage return
  const std::string bytes = testing_support::ReadBytes(stem + ".sim");
  // A doubled carriage return would mean that a line end was converted twice.
  EXPECT_EQ(bytes.find("\r\r"), std::string::npos);
  EXPECT_EQ(bytes.find('~'), std::string::npos);
  // The section starts right after the banner, and the file ends with the last section's text.
  EXPECT_EQ(first.sim.find("REPORT- LV-D"), AfterBanner(first.sim));
  EXPECT_EQ(first.sim.substr(first.sim.size() - 2), "\n\n");
  const Written second = WriteAll(b);
  // Appending would make the file longer. The date text has a fixed width, so the sizes agree even
  // if the time has moved on.
  EXPECT_EQ(second.sim.size(), first.sim.size());
}

TEST(ResultFiles, NamesReplaceTheLastFourCharactersOfTheInputPath) {
  QuietLog log;
  SmallBuilding b(log);
  results_testing::SectionLibraries l;
  const std::string folder = log.Scratch().File("");
  // The second name shows that the extension is not looked at: "b.xyz" loses its last four
  // characters and gives "b.sim" and "b_sim.csv".
  for (const std::string& in : {folder + "a.inp", folder + "b.xyz"}) {
    b.Project().Results1(in, l.defaults, l.tables);
    b.Project().Results(in, l.defaults, l.tables, b.Project());
    b.Project().Results_dhw(in, l.defaults, l.tables);
    b.Project().Results_ovh(in, l.defaults, l.tables);
  }
  for (const char* name : {"a.sim", "a_sim.csv", "a_sim.hws", "a_sim.ovh", "b.sim", "b_sim.csv", "b_sim.hws",
                           "b_sim.ovh"}) {
    EXPECT_TRUE(std::filesystem::exists(folder + name)) << name;
  }
  // "a.b" has three characters, fewer than the four to be replaced, so the run stops with status
  // 1.
  const RunStop stop = testing_support::ExpectStop([&] { b.Project().Results1("a.b", l.defaults, l.tables); });
  EXPECT_EQ(stop.status(), 1);
}

}  // namespace
