// The CSV data reflection report as a file: its line formats and quoting, the order and nesting
// of its tables with their positions, the object tallies, the building roles, and a file that
// cannot be written.
#include "dataref_test_support.h"

#include <filesystem>
#include <string>
#include <vector>

namespace csv_report_test {

namespace {

using dataref_testing::Building;
using dataref_testing::Records;
using dataref_testing::Rows;
using testing_support::QuietLog;

// What one table of rows written at a level looks like in the file.
std::string Written(int level, const std::function<void(dataref::Table&)>& fill) {
  TextBuilder text;
  dataref::Table t(dataref::Form::Csv, text, level);
  fill(t);
  return text.Take();
}

TEST(CsvLines, MarkersFieldsAndQuotesByLevel) {
  struct Case {
    const char* what;
    std::function<void(dataref::Table&)> fill;
    int level;
    const char* expected;
  };
  const Case cases[] = {
      {"title at level 0", [](dataref::Table& t) { t.Title(1, 2, " PV System"); }, 0,
       "1/2 PV System,Parameter Value,Comments / Warnings\n"},
      {"row at level 1", [](dataref::Table& t) { t.Row("Area [m2]", "25"); }, 1, ".,Area [m2],25, \n"},
      {"title at level 5", [](dataref::Table& t) { t.Title(1, 3, " Window"); }, 5,
       ">,>,>,>,>,1/3 Window,Parameter Value,Comments / Warnings\n"},
      {"subtitle: one field after the markers", [](dataref::Table& t) { t.Subtitle("General"); }, 2, ".,.,General\n"},
      {"a comma quotes its field", [](dataref::Table& t) { t.Row("Building type", "Libraries, Museums"); }, 0,
       "Building type,\"Libraries, Museums\", \n"},
      {"a double quote is doubled inside quotes", [](dataref::Table& t) { t.Row("Construction", "\"Wall\""); }, 0,
       "Construction,\"\"\"Wall\"\"\", \n"},
      {"a line end stays inside its field", [](dataref::Table& t) { t.Row("Date", "Mon Jan  5 09:03:04 2026\n"); }, 0,
       "Date,\"Mon Jan  5 09:03:04 2026\n\", \n"},
      {"empty label, value and comment", [](dataref::Table& t) { t.Row("", "", ""); }, 1, ".,,,\n"},
      {"summary title", [](dataref::Table& t) { t.SummaryTitle(); }, 0,
       "Object Summary,Total Number in Project,Total Related Area [m2],Comments / Warnings\n"},
      {"summary row without objects", [](dataref::Table& t) { t.SummaryRow("PV Systems", 0, "N/A", " "); }, 0,
       "PV Systems,0,N/A, \n"},
      {"negative count", [](dataref::Table& t) { t.SummaryRow("Zones", -2, "0", " "); }, 1, ".,Zones,-2,0, \n"},
      {"number row", [](dataref::Table& t) { t.NumberRow("Km [kJ/m2K]", 1234567); }, 1, ".,Km [kJ/m2K],1.23457e+06, \n"},
  };
  for (const Case& c : cases) EXPECT_EQ(Written(c.level, c.fill), c.expected) << c.what;
}

// The title rows of a report in order, as level and title.
std::vector<std::string> Titles(const std::string& csv) {
  std::vector<std::string> titles;
  for (const auto& record : Records(csv)) {
    const dataref_testing::Row row = dataref_testing::RowOf(record);
    if (row.fields.size() == 3 && row.Value() == "Parameter Value") {
      titles.push_back(std::to_string(row.level) + " " + row.Label());
    }
  }
  return titles;
}

TEST(CsvReport, TablesFollowTheBuildingsNestingWithPositionsWithinEachParent) {
  QuietLog log;
  Building b = Building::OfFile(log, dataref_testing::Example("mixed.inp"), "mixed.inp");
  const std::vector<std::string> titles = Titles(b.Csv());
  const auto at = [&titles](const std::string& title) {
    for (size_t k = 0; k < titles.size(); ++k)
      if (titles[k] == title) return static_cast<long>(k);
    ADD_FAILURE() << "no title " << title;
    return -1L;
  };
  // The general tables, then the top-level objects in their fixed order, then the systems.
  EXPECT_EQ(titles.front(), "0 Project Details");
  EXPECT_LT(at("0 TOLV Information"), at("1 1/5 Envelope/Door Construction"));
  EXPECT_LT(at("1 5/5 Envelope/Door Construction"), at("1 1/3 Window/Rooflight Construction"));
  EXPECT_LT(at("1 3/3 Window/Rooflight Construction"), at("1 1/1 Shower"));
  EXPECT_LT(at("1 1/1 Shower"), at("1 1/2 HWS"));
  // The solar water heating belongs to the second generator and follows its table.
  EXPECT_EQ(at("2 1/1 SE System"), at("1 2/2 HWS") + 1);
  EXPECT_LT(at("2 1/1 SE System"), at("1 1/1 PV System"));
  EXPECT_EQ(at("1 1/1 Wind Generator"), at("1 1/1 PV System") + 1);
  EXPECT_EQ(at("1 1/1 Solar Collector"), at("1 1/1 Wind Generator") + 1);
  EXPECT_EQ(at("1 1/1 CHP Generator"), at("1 1/1 Solar Collector") + 1);
  EXPECT_EQ(at("1 1/4 HVAC System"), at("1 1/1 CHP Generator") + 1);
  EXPECT_EQ(titles.back(), "0 BR Compliance / EPC Generation / GD Assessment");
  // Positions start again under every parent: the systems hold 3, 1, 1 and 3 zones.
  std::vector<std::string> zones;
  for (const std::string& t : titles)
    if (t.find(" Zone") != std::string::npos) zones.push_back(t);
  EXPECT_EQ(zones, (std::vector<std::string>{"2 1/3 Zone", "2 2/3 Zone", "2 3/3 Zone", "2 1/1 Zone", "2 1/1 Zone",
                                             "2 1/3 Zone", "2 2/3 Zone", "2 3/3 Zone"}));
  // The shop front: its bridge, then its windows with theirs; the doors of a wall come before
  // its windows.
  const long shopfront = at("3 1/6 Envelope");
  EXPECT_EQ(titles[static_cast<size_t>(shopfront + 1)], "4 1/1 Envelope - Additional Thermal Bridge - Thermal Bridge");
  EXPECT_EQ(titles[static_cast<size_t>(shopfront + 2)], "4 1/1 Door");
  EXPECT_EQ(titles[static_cast<size_t>(shopfront + 3)], "5 1/1 Door - Additional Thermal Bridge - Thermal Bridge");
  EXPECT_EQ(titles[static_cast<size_t>(shopfront + 4)], "4 1/1 Window");
  EXPECT_EQ(titles[static_cast<size_t>(shopfront + 5)], "5 1/1 Window - Additional Thermal Bridge - Thermal Bridge");
}

TEST(CsvReport, EveryTableIsFollowedByOneEmptyLine) {
  QuietLog log;
  Building b = Building::OfFile(log, dataref_testing::Example("office.inp"), "office.inp");
  const std::vector<std::vector<std::string>> records = Records(b.Csv());
  size_t titles = 0, empties = 0;
  for (size_t k = 0; k < records.size(); ++k) {
    const dataref_testing::Row row = dataref_testing::RowOf(records[k]);
    if (row.fields.size() == 3 && row.Value() == "Parameter Value" && row.level > 0) {
      ++titles;
      EXPECT_TRUE(records[k - 1].empty()) << "before " << row.Label();
    }
    if (records[k].empty()) ++empties;
  }
  // The object tables, the general tables, the summary and the rating table.
  EXPECT_EQ(empties, titles + 3);
  EXPECT_TRUE(records.back().empty());
}

// A building written by hand: one zone of multiplier 3 with a wall of area 10 and multiplier 2
// holding a door of area 2 and a window of area 1.5 with multiplier 2.
std::string OneZone(const std::string& zoneLines = "") {
  return project_testing::Preamble("   BUILDING-AREA = 100\n") +
         "\"Wall type\" = CONSTRUCTION\n   TYPE = U_VALUE\n   U-VALUE = 0.3\n   CM = ( 100, 100 )\n   ..\n"
         "\"Glass type\" = GLASS\n   U-VALUE = 1.4\n   TOT-SOL-TRANS = 0.4\n   LIG-SOL-TRANS = 0.7\n   ..\n" +
         project_testing::HvacSystem("System") +
         project_testing::Zone("Room", "   AREA = 100\n   MULTIPLIER = 3\n" + zoneLines) +
         "\"Room wall\" = WALL\n   TYPE-ENV = Wall\n   TYPE = Exterior\n   CONSTRUCTION = \"Wall type\"\n"
         "   ORIENTATION = South\n   AREA = 10\n   MULTIPLIER = 2\n   ..\n"
         "\"Room door\" = DOOR\n   TYPE = Personnel Doors\n   CONSTRUCTION = \"Wall type\"\n   AREA = 2\n   ..\n"
         "\"Room window\" = WINDOW\n   GLASS = \"Glass type\"\n   AREA = 1.5\n   MULTIPLIER = 2\n   ..\n";
}

TEST(CsvReport, SummaryAreasTakeTheWallsAndTheZonesMultipliers) {
  QuietLog log;
  Building b(log, OneZone());
  b.Set("Building", "BUILDING-AREA-CALC", "300");
  const std::string csv = b.Csv();
  // 10 x 2 x 3 and 2 x 1 x 2 x 3, 1.5 x 2 x 2 x 3.
  EXPECT_NE(csv.find("\nEnvelopes,1,60, \n"), std::string::npos) << csv;
  EXPECT_NE(csv.find("\nDoors,1,12, \n"), std::string::npos);
  EXPECT_NE(csv.find("\nWindows & Rooflights,1,18, \n"), std::string::npos);
  EXPECT_NE(csv.find("\nZones,1,300,! Building area entered by user does not match sum of zone areas\n"),
            std::string::npos);
  EXPECT_NE(csv.find("\nShower Types,0,N/A, \n"), std::string::npos);
  EXPECT_NE(csv.find("\nPV Systems,0,0, \n"), std::string::npos);
}

TEST(CsvReport, ABuildingWithoutSystemsGoesFromItsLastTopLevelTableToTheRating) {
  QuietLog log;
  std::string text = OneZone();
  text = text.substr(0, text.find("\"System\" = HVAC-SYSTEM"));
  Building b(log, text);
  b.Set("Building", "BUILDING-AREA-CALC", "0");  // what the calculation stores for no zones
  const std::vector<std::string> titles = Titles(b.Csv());
  ASSERT_GE(titles.size(), 2u);
  EXPECT_EQ(titles[titles.size() - 2], "1 1/1 Window/Rooflight Construction");
  const std::string csv = b.Csv();
  // No zones: a calculated area of 0, which any entered area other than 0 misses.
  for (const char* row : {"\nZones,0,0,! Building area entered by user does not match sum of zone areas\n", "\nEnvelopes,0,0, \n", "\nDoors,0,0, \n", "\nWindows & Rooflights,0,0, \n",
                          "\nAdditional Thermal Bridges,0,N/A, \n"}) {
    EXPECT_NE(csv.find(row), std::string::npos) << row;
  }
}

// The text of code number n of the keyword, as the definition file numbers its codes.
std::string CodeText(Building& b, const std::string& object, const std::string& keyword, int n) {
  return b.Store().Vcod(b.At(object), keyword, n);
}

TEST(CsvReport, AComparisonBuildingShowsTheNotionalFormsAndItsComplianceCheck) {
  struct Case {
    int brType;
    bool note;
  };
  for (const Case c : {Case{6, true}, Case{2, false}}) {
    SCOPED_TRACE(c.brType);
    QuietLog log;
    Building b = Building::OfFile(log, dataref_testing::Example("mixed.inp"), "mixed.inp");
    b.Set("Mixed Use Cardiff", "ACT-NOT", "NOT");
    b.Set("Compliance", "BR-TYPE", CodeText(b, "Compliance", "BR-TYPE", c.brType));
    const std::string csv = b.Csv();
    const std::string note =
        ",Please remember that for Jersey extension '_not' refers to the Reference building for compliance and "
        "'_ref' refers to the Notional building for EPCs\nDate,";
    EXPECT_EQ(csv.rfind(note, 0) == 0, c.note);
    EXPECT_EQ(csv.rfind("Date,", 0) == 0, !c.note);
    EXPECT_NE(csv.find(">,1/2 HWS,Parameter Value,Comments / Warnings\n.,Name,Notional, \n"), std::string::npos);
    EXPECT_NE(csv.find(">,1/4 HVAC System,Parameter Value,Comments / Warnings\n.,General\n.,Name,Notional, \n"),
              std::string::npos);
    EXPECT_NE(csv.find("Building (clockwise) rotation [degrees],0,Any rotation already applied to orientations of walls\n"),
              std::string::npos);
    const std::string rating = "Compliance Check,Parameter Value,Comments / Warnings\nRelevant Compliance," +
                               CodeText(b, "Compliance", "BR-TYPE", c.brType) + ", \n\n";
    EXPECT_EQ(csv.substr(csv.size() - rating.size()), rating);
  }
}

TEST(CsvReport, TheActualBuildingShowsItsOwnSystemsAndItsRatingTable) {
  QuietLog log;
  Building b = Building::OfFile(log, dataref_testing::Example("mixed.inp"), "mixed.inp");
  const std::string csv = b.Csv();
  EXPECT_NE(csv.find(".,Name,Main water heater, \n"), std::string::npos);
  EXPECT_NE(csv.find(".,Name,Office air conditioning, \n"), std::string::npos);
  const std::string rating =
      "BR Compliance / EPC Generation / GD Assessment,Parameter Value,Comments / Warnings\n"
      "Analysis for Building Regulations Compliance,Wales, \nAnalysis for Asset Rating,EPC Wales, \n"
      "Analysis for Green Deal,None, \nStage of Analysis,As designed, \n\n";
  EXPECT_EQ(csv.substr(csv.size() - rating.size()), rating);
}

TEST(CsvReport, WritingAgainReplacesTheFile) {
  QuietLog log;
  Building b = Building::OfFile(log, dataref_testing::Example("office.inp"), "office.inp");
  const std::string first = b.Csv();
  b.Set("Open-plan office", "HEIGHT", "3.25");
  const std::string second = b.Csv();
  EXPECT_NE(second.find(".,.,Height [m],3.25, \n"), std::string::npos);
  EXPECT_EQ(second.size(), first.size() + 3);
}

TEST(CsvReport, AnInputNameTooShortForItsExtensionStops) {
  QuietLog log;
  Building b = Building::OfFile(log, dataref_testing::Example("office.inp"), "office.inp");
  project_testing::Libraries& l = b.Libraries();
  const RunStop stop = testing_support::ExpectStop([&] { b.Project().dataref_csv("a.i", l.defaults, l.tables); });
  EXPECT_EQ(stop.status(), 1);
  EXPECT_NE(log.Console().find("ERROR: Input file name \"a.i\" is too short"), std::string::npos);
}

// A report that cannot be written stops the run with exit status 1: a file that does not open,
// and a write that fails on a full device, whose message reaches the console and the log file.
TEST(CsvReport, AReportThatCannotBeWrittenStopsTheRun) {
  QuietLog log;
  Building b = Building::OfFile(log, dataref_testing::Example("office.inp"), "office.inp");
  project_testing::Libraries& l = b.Libraries();
  const std::string blocked = log.Scratch().File("blocked.inp");
  std::filesystem::create_directory(log.Scratch().File("blocked_dr.csv"));  // a folder stands in its place
  RunStop stop = testing_support::ExpectStop([&] { b.Project().dataref_csv(blocked, l.defaults, l.tables); });
  EXPECT_EQ(stop.status(), 1);
  EXPECT_NE(log.Console().find("Could not open file " + log.Scratch().File("blocked_dr.csv")), std::string::npos);

  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full on this platform";
  const std::string full = log.Scratch().File("full.inp");
  std::filesystem::create_symlink("/dev/full", log.Scratch().File("full_dr.csv"));
  stop = testing_support::ExpectStop([&] { b.Project().dataref_csv(full, l.defaults, l.tables); });
  const std::string message = "ERROR: Could not write file " + log.Scratch().File("full_dr.csv");
  EXPECT_EQ(stop.status(), 1);
  EXPECT_NE(log.Console().find(message), std::string::npos);
  EXPECT_NE(testing_support::ReadBytes(log.Scratch().File("TOLV.log")).find(message), std::string::npos);
}

// In a whole run the stop comes in place of the step's " OK", and the exit status is 1. A folder
// stands where the report goes: the run clears the files of an earlier run, but not a folder.
TEST(CsvReport, AWholeRunThatCannotWriteTheReportEndsWithExitStatus1) {
  QuietLog log;
  std::filesystem::create_directory(log.Scratch().File("house_dr.csv"));
  const project_testing::Run run =
      project_testing::RunInput(log, testing_support::ReadBytes(dataref_testing::Example("office.inp")));
  EXPECT_EQ(run.status, 1);
  const std::string text = testing_support::ReadBytes(log.Scratch().File("TOLV.log"));
  const size_t step = text.find("Writing data reflection reports...");
  ASSERT_NE(step, std::string::npos);
  EXPECT_EQ(text.find(" OK", step), std::string::npos);
  EXPECT_NE(text.find("Could not open file " + log.Scratch().File("house_dr.csv"), step), std::string::npos);
}

}  // namespace

}  // namespace csv_report_test
