// The rows of each CSV table under their conditions (system types, run types, ventilation and
// lighting kinds, storage, collector types), as tables of cases on the mixed-use example: each
// case changes a few keywords of the loaded building and names the rows that must and must not
// appear, and where it matters their values, comments and order.
#include "dataref_test_support.h"

#include <functional>
#include <string>
#include <vector>

namespace csv_rows_test {

namespace {

using dataref_testing::Building;
using dataref_testing::HasLabel;
using dataref_testing::Labels;
using dataref_testing::Rows;
using dataref_testing::ValueOf;
using testing_support::QuietLog;

// A keyword set before the table is written; a text "#n" sets the keyword's n-th code.
struct Change {
  // All three are plain text. The object is found by its name, and the number after "#" counts
  // within the codes of that one keyword, so "#2" picks a different text for "BR-TYPE" than for
  // "B-TYPE". Other texts are stored as they stand, as with "NOT" or "0.95".
  std::string object, keyword, text;
};

// One variation of the example building and what its table must then look like. Presence and
// absence are tested apart from values, so a case names just the rows that its condition decides
// and leaves the rest of the table open.
struct Case {
  const char* what;
  std::vector<Change> changes;
  std::vector<std::string> shown;   // labels that appear ("[Heading]" for a section heading)
  // The spelling has to match the writer's label exactly, because a misspelled label is absent as
  // well and the check would pass without testing anything. Listing the same label as shown in
  // another case guards against that.
  std::vector<std::string> hidden;  // labels that do not
  // The empty default lets a case end after its hidden labels. A value is compared whole, so
  // quotes around a name and a line end inside the cell belong in the expected text.
  std::vector<std::pair<std::string, std::string>> values = {};  // label and its value
};

using Writer = std::function<std::string(Building&)>;

// Stores the changes in list order, so a later change to the same keyword replaces an earlier one.
// For {"Compliance", "BR-TYPE", "#6"} it asks the store for code 6 of BR-TYPE at the position of
// "Compliance" and sets the text it gets back.
void Apply(Building& b, const std::vector<Change>& changes) {
  for (const Change& c : changes) {
    std::string text = c.text;
    // The digits after "#" go through std::stoi, which throws when there are none, so "#" needs a
    // number behind it. Asking the store for the code text keeps the cases free of the wording in
    // the definition file.
    if (!text.empty() && text[0] == '#') text = b.Store().Vcod(b.At(c.object), c.keyword, std::stoi(text.substr(1)));
    b.Set(c.object, c.keyword, text);
  }
}

// Runs each case on its own freshly loaded building and hands that building to the writer, so a
// case states its full difference from the example and the order of the cases does not matter.
void RunCases(const std::vector<Case>& cases, const Writer& write) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QuietLog log;
    // Loading inside the loop is what isolates the cases: with one shared building, a run type set
    // by one case would still be in force in the next.
    Building b = Building::OfFile(log, dataref_testing::Example("mixed.inp"), "mixed.inp");
    // The changes have to be stored before the table is written, since the writer works from the
    // keywords as they are at that moment.
    Apply(b, c.changes);
    const std::string table = write(b);
    // These are EXPECT checks, so one wrong row does not hide the others, and the whole table is
    // printed beside the label to show what was written instead.
    for (const std::string& label : c.shown) EXPECT_TRUE(HasLabel(table, label)) << label << "\n" << table;
    for (const std::string& label : c.hidden) EXPECT_FALSE(HasLabel(table, label)) << label << "\n" << table;
    for (const auto& [label, value] : c.values) EXPECT_EQ(ValueOf(table, label), value) << label;
  }
}

// The writers of the tables, each on one object of the building.
Writer General() {
  // The general writer takes no position and total, so it cannot go through ObjectTable and gets
  // its own adapter. It writes at level 0, where rows have no markers in front.
  return [](Building& b) {
    project_testing::Libraries& l = b.Libraries();
    return b.Project().Report_CSVdr_general(0, b.Project().generalPos, l.defaults, l.tables);
  };
}
// Makes a Writer from a pointer to one of the table methods with the common signature. The title
// then reads "1/1" whatever the object's real place is, so tests of positions call the method
// directly.
Writer ObjectTable(const std::string& name,
                   std::string (PROJECT::*writer)(int, int, int, int, PROJECTDefaults&, PROJECTTables&) const,
                   int level) {
  // The capture is by copy because the returned function runs after the parameters of ObjectTable
  // are gone. The name is turned into a position inside the call, as each case brings a newly
  // loaded building.
  return [=](Building& b) {
    project_testing::Libraries& l = b.Libraries();
    return (b.Project().*writer)(level, b.At(name), 1, 1, l.defaults, l.tables);
  };
}

// Which general rows appear depends on several run type keywords together. The first case changes
// nothing and fixes the starting point, a Welsh certificate run; the others switch certificate,
// green deal, regulations or action plan and check the rows that follow from them.
TEST(CsvRows, GeneralTablesByRunType) {
  // The run type keywords sit on the first object, the address, area and registration keywords on
  // the second, so a case often has to change both.
  const std::string c = "Compliance", g = "Mixed Use Cardiff";
  // The metering correction is one minus the entered factor: 0.95 gives "0.05" and 1 gives "0",
  // each with a line end inside the cell. An area of -6666 counts as not given, while "1250.0"
  // keeps its typed digits. The pair of cases with B-TYPE "#16" shows that one code has two
  // wordings, chosen by BR-TYPE.
  RunCases(
      {
          {"a certificate run of Wales: certificate rows, no shell and core",
           {},
           {"UPRN", "Inspection date", "Transaction type", "Special conservation status", "Related party disclosure",
            "Project complexity", "Registration/Membership number", "Insurance company"},
           {"Shell and core building", "Gas available on site", "Parish", "Foundation area [m2]",
            "New district heating network"},
           {{"Registration/Membership number", "\"EXA-000456\""}}},
          {"no certificate and no green deal: shell and core, the assessor table ends at the postcode",
           {{c, "EPC-TYPE", "#1"}, {c, "GD-TYPE", "#1"}, {c, "BR-TYPE", "#2"}},
           {"Shell and core building", "Foundation area [m2]", "New district heating network"},
           {"UPRN", "Inspection date", "Transaction type", "Registration/Membership number", "Insurance company"}},
          {"a Scottish certificate: no transaction rows, the Scottish registration number",
           {{c, "EPC-TYPE", "#4"}, {c, "BR-TYPE", "#1"}, {g, "C-REG-NUMBER-S", "\"S-123\""}},
           {"UPRN", "Inspection date"},
           {"Transaction type", "Special conservation status", "Related party disclosure", "Project complexity",
            "Foundation area [m2]", "New district heating network"},
           {{"Registration/Membership number", "\"S-123\""}}},
          {"a first-stage action plan: gas and notional fuel",
           {{c, "S63-TYPE", "#2"}, {c, "S63-STAGE", "#1"}},
           {"Gas available on site", "Notional Building fuel"},
           {}},
          {"an action plan past its first stage: neither",
           {{c, "S63-TYPE", "#2"}, {c, "S63-STAGE", "#2"}},
           {},
           {"Gas available on site", "Notional Building fuel"}},
          {"a Scottish green deal keeps the usual registration number",
           {{c, "GD-TYPE", "#2"}, {c, "EPC-TYPE", "#1"}, {g, "B-COUNTRY", "#2"}, {g, "C-REG-NUMBER-S", "\"S-123\""}},
           {"Registration/Membership number"},
           {},
           {{"Registration/Membership number", "\"EXA-000456\""}}},
          {"Jersey: parish in place of city, the island's courts",
           {{c, "BR-TYPE", "#6"}, {g, "B-TYPE", "#16"}},
           {"Parish"},
           {"City", "Foundation area [m2]"},
           {{"Building type", "Non-residential Institutions: Law Courts"}}},
          {"the courts elsewhere",
           {{g, "B-TYPE", "#16"}},
           {"City"},
           {"Parish"},
           {{"Building type", "Non-residential Institutions: Crown and County Courts"}}},
          {"a business type with commas",
           {{g, "B-TYPE", "#13"}},
           {},
           {},
           {{"Building type", "Non-residential Institutions: Libraries, Museums, and Galleries"}}},
          {"no building area given",
           {{g, "BUILDING-AREA", "-6666"}, {g, "LIGHT-METERING", "0.95"}},
           {},
           {},
           {{"Building area [m2]", "Not provided"},
            {"Controls correction for lighting systems for sub-metering and out-of-range alarms", "0.05\n"}}},
          {"a building area stays as typed",
           {{g, "BUILDING-AREA", "1250.0"}, {g, "LIGHT-METERING", "1"}},
           {},
           {},
           {{"Building area [m2]", "1250.0"},
            {"Controls correction for lighting systems for sub-metering and out-of-range alarms", "0\n"}}},
          {"a modular building of Jersey, short use, manufactured early",
           {{c, "BR-TYPE", "#6"}, {c, "MODULAR-PORTABLE", "#1"}, {c, "MODULAR-YEARS", "#1"}, {c, "MODULAR-CORRECTION", "#1"}},
           {"Planned time of use", "Distress purchase",
            ">70% manufactured before date of ADL2A or TER/BER not available", "Date of manufacture"},
           {}},
          {"a modular building in longer use, not manufactured early",
           {{c, "MODULAR-PORTABLE", "#1"}, {c, "MODULAR-YEARS", "#2"}, {c, "MODULAR-CORRECTION", "#2"}},
           {"Planned time of use", ">70% manufactured before date of ADL2A or TER/BER not available"},
           {"Distress purchase", "Date of manufacture"}},
      },
      General());
}

// Two independent choices share this case table. The rotation comment follows the orientation
// keyword and the ACT-NOT role; the assessor title follows BR-TYPE, or a green deal combined with
// the second country code. Rows that change one thing still check the other, which must keep its
// usual text.
TEST(CsvRows, GeneralTablesRotationCommentAndAssessorTitle) {
  // This local type hides the Case of the namespace inside the test. It is needed because RunCases
  // compares labels and values but not comments or titles.
  struct Case {
    std::vector<Change> changes;
    const char* comment;
    const char* assessorTitle;
  };
  const std::string g = "Mixed Use Cardiff", c = "Compliance";
  const Case cases[] = {
      {{}, " ", "Certifier/Energy Assessor Details"},
      {{{g, "BUILD-ORIENTATION", "#3"}}, "Note impact of rotation on orientations of all walls",
       "Certifier/Energy Assessor Details"},
      {{{g, "ACT-NOT", "NOT"}}, "Any rotation already applied to orientations of walls",
       "Certifier/Energy Assessor Details"},
      {{{c, "BR-TYPE", "#3"}}, " ", "Qualified/Accredited Person Details"},
      {{{c, "GD-TYPE", "#2"}, {g, "B-COUNTRY", "#2"}}, " ", "Qualified/Accredited Person Details"},
  };
  for (const Case& k : cases) {
    QuietLog log;
    Building b = Building::OfFile(log, dataref_testing::Example("mixed.inp"), "mixed.inp");
    Apply(b, k.changes);
    const std::string table = General()(b);
    const auto rows = Rows(table);
    // Title rows are among the rows that Rows returns, so the assessor title is searched for in
    // the same pass as the rotation row.
    bool seen = false;
    for (const auto& row : rows) {
      if (row.Label() == "Building (clockwise) rotation [degrees]") {
        EXPECT_EQ(row.Comment(), k.comment);
      }
      // The value column tells a title from an ordinary row with the same label, as the titles of
      // these tables carry "Parameter Value" there.
      if (row.Value() == "Parameter Value" && row.Label() == k.assessorTitle) seen = true;
    }
    EXPECT_TRUE(seen) << k.assessorTitle;
  }
}

// Pins the first bytes of the general tables, quotes and spaces included, which a comparison by
// labels would not notice.
TEST(CsvRows, TheDateRowAndTheBlankRowOpenTheGeneralTables) {
  QuietLog log;
  Building b = Building::OfFile(log, dataref_testing::Example("office.inp"), "office.inp");
  const std::string table = General()(b);
  const std::string date = Ahora();
  // The compared length is 6 for the text from "Date" to the opening quote, then the date, then 10
  // for the closing quote, the blank comment, the line end and the blank row " , , " with its own
  // line end. A date of 25 characters gives 41. The quotes are there because the date holds a line
  // end.
  EXPECT_EQ(table.substr(0, 6 + date.size() + 10), "Date,\"" + date + "\", \n , , \n");
}

// Covers the zone rows that depend on more than one keyword. For ventilation, zonal or by the
// system is crossed with natural or mechanical supply: the fan power of terminal units is missing
// for zonal natural supply but present for zonal mechanical supply and for mechanical supply by
// the system.
TEST(CsvRows, ZoneTableByVentilationLightingAndCollectors) {
  // Most changes are to the zone itself; the second object is needed because the lamp type and the
  // fit-out area also depend on the run type and on shell and core.
  const std::string z = "First floor offices", c = "Compliance";
  // The gain factor is tested at 1, at 0.999 and at -6666: the first extracts no air, the second
  // does, and the third differs from 1 too but means not given, so it must read "NO". The lamp
  // type has two ways in, a certificate run or LIGHT-CASE code 1, and the two cases without
  // certificate and green deal separate them.
  RunCases(
      {
          {"zonal natural supply: demand control, no fan rows",
           {{z, "VENT-ZONE-HVAC", "#1"}, {z, "Q-V-TYPE", "#1"}, {z, "F-CTRL-VENT-DEM", "#2"}},
           {"Demand-controlled ventilation", "Flow regulation type"},
           {"Specific fan power for supply & extract [W/(l/s)]", "Heat recovery system", "Heat recovery efficiency",
            "Specific fan power for terminal units [W/(l/s)]"}},
          {"zonal mechanical: the efficiency rows also for code 1, whose text differs from the one tested in case",
           {{z, "VENT-ZONE-HVAC", "#1"}, {z, "Q-V-TYPE", "#2"}, {z, "HEAT-REC-SYSTEM", "#1"}, {z, "F-CTRL-VENT-DEM", "#1"}},
           {"Specific fan power for supply & extract [W/(l/s)]", "Heat recovery system", "Heat recovery efficiency",
            "Variable heat recovery efficiency", "Specific fan power for terminal units [W/(l/s)]",
            "Demand-controlled ventilation"},
           {"Flow regulation type"}},
          {"ventilation by the system",
           {{z, "VENT-ZONE-HVAC", "#2"}, {z, "Q-V-TYPE", "#2"}},
           {"Specific fan power for terminal units [W/(l/s)]"},
           {"Demand-controlled ventilation", "Specific fan power for supply & extract [W/(l/s)]"}},
          {"night cooling and mechanical exhaust",
           {{z, "NIGHT-COOLING", "#1"}, {z, "VENT-MECH-EXH", "#1"}},
           {"Maximum hours of night cooling [hours/month]", "Specific fan power for night cooling [W/(l/s)]",
            "Rate of mechanical exhaust [l/sm2]", "Scope of extract system"},
           {}},
          {"neither",
           {{z, "NIGHT-COOLING", "#2"}, {z, "VENT-MECH-EXH", "#2"}},
           {"Night cooling", "Mechanical exhaust"},
           {"Maximum hours of night cooling [hours/month]", "Rate of mechanical exhaust [l/sm2]"}},
          {"lighting by design, a gain factor of exactly 1, no display lighting",
           {{z, "LIGHT-CASE", "#2"}, {z, "LIGHT-GAIN-F", "1"}, {z, "LIGHT-DISP-PW-ORI", "0"}},
           {"Total power [W]", "Lamp type"},
           {"Lamp and ballast efficacy [Lumens/W]", "Light output ratio",
            "Lamp and ballast efficacy for display lighting [Lumens/W]"},
           {{"Air-extracting luminaires", "NO"}}},
          {"a gain factor other than 1 extracts air",
           {{z, "LIGHT-GAIN-F", "0.999"}, {z, "LIGHT-DISP-PW-ORI", "5"}},
           {"Lamp and ballast efficacy for display lighting [Lumens/W]"},
           {},
           {{"Air-extracting luminaires", "YES"}}},
          {"no gain factor given extracts none",
           {{z, "LIGHT-GAIN-F", "-6666"}},
           {},
           {},
           {{"Air-extracting luminaires", "NO"}}},
          {"no certificate and no green deal: the lamp type only for unknown lighting",
           {{c, "EPC-TYPE", "#1"}, {c, "GD-TYPE", "#1"}, {z, "LIGHT-CASE", "#3"}, {c, "SHELL-AND-CORE", "#1"}},
           {"Fit-out area", "Lamp and ballast efficacy [Lumens/W]"},
           {"Lamp type"}},
          {"unknown lighting shows the lamp type in any run",
           {{c, "EPC-TYPE", "#1"}, {c, "GD-TYPE", "#1"}, {z, "LIGHT-CASE", "#1"}},
           {"Lamp type"},
           {"Fit-out area"}},
          {"both controls with constant illuminance and no occupancy sensing",
           {{z, "LIGHT-CONTROL", "#3"}, {z, "CONSTANT-ILLUM", "#1"}, {z, "LIGHT-DL-AUT-ZONE", "#2"},
            {z, "LIGHT-OCC-SENS-T", "#6"}},
           {"Photoelectric options", "Photoelectric back sensor",
            "Photoelectric/Constant illuminance control parasitic power [W/m2]", "Automatic daylight zoning",
            "Percentage area controlled [%]"},
           {"Occupancy sensing parasitic power [W/m2]"}},
          {"manual control: the parasitic power only for constant illuminance",
           {{z, "LIGHT-CONTROL", "#1"}, {z, "CONSTANT-ILLUM", "#1"}, {z, "LIGHT-DL-AUT-ZONE", "#1"}},
           {"Photoelectric/Constant illuminance control parasitic power [W/m2]", "Automatic daylight zoning"},
           {"Photoelectric options", "Percentage area controlled [%]"}},
          {"no lighting control: no daylight zoning",
           {{z, "LIGHT-CONTROL", "#4"}, {z, "CONSTANT-ILLUM", "#2"}, {z, "LIGHT-DL-AUT-ZONE", "#2"}},
           {"Occupancy sensing parasitic power [W/m2]"},
           {"Automatic daylight zoning", "Percentage area controlled [%]",
            "Photoelectric/Constant illuminance control parasitic power [W/m2]"}},
      },
      ObjectTable(z, &PROJECT::Report_CSVdr_zone, 2));
}

// Compares the complete list of labels in order, which the presence checks of RunCases cannot do.
// A row added to the zone table, moved or renamed has to be entered here as well.
TEST(CsvRows, ZoneTableKeepsItsSectionsAndRowOrder) {
  QuietLog log;
  Building b = Building::OfFile(log, dataref_testing::Example("mixed.inp"), "mixed.inp");
  const std::string z = "First floor offices";
  // These settings turn the optional rows off, which keeps the expected list short: no fan power,
  // no night cooling or exhaust details, no parasitic power and no fit-out area. Code 1 of
  // LIGHT-CASE leaves the lamp type in.
  Apply(b, {{z, "VENT-ZONE-HVAC", "#2"}, {z, "Q-V-TYPE", "#1"}, {z, "NIGHT-COOLING", "#2"}, {z, "VENT-MECH-EXH", "#2"},
            {z, "LIGHT-CASE", "#1"}, {z, "LIGHT-CONTROL", "#4"}, {z, "CONSTANT-ILLUM", "#2"},
            {z, "LIGHT-OCC-SENS-T", "#6"}, {z, "LIGHT-DISP-PW-ORI", "0"}, {"Compliance", "SHELL-AND-CORE", "#2"}});
  // Square brackets mark section headings. The seven junction labels occur twice, once under each
  // heading for metal cladding, so their place in the list is the only thing that tells the two
  // groups apart.
  const std::vector<std::string> expected = {
      "[General]", "Name", "Multiplier", "Activity", "Area [m2]", "Height [m]", "Air permeability at 50pa [m3/hm2]",
      "[HVAC and HWS]", "HWS", "Deadleg length [m]",
      "[Ventilation and Exhaust]", "Zonal ventilation type", "Night cooling", "Mechanical exhaust",
      "Destratification fans", "Activity requires high pressure drop air treatment",
      "[Lighting (General)]", "Lighting information", "Design Illuminance [Lux]", "Lamp type",
      "Efficient lamps for display lighting", "Air-extracting luminaires",
      "[Lighting (Controls)]", "Light controls", "Constant illumincance control", "Occupancy sensing",
      "Time switching for display lighting", "Served by solar collector",
      "[Global Psi Values [W/mK] for Junctions Involving Metal Cladding]", "Roof-Wall", "Wall-Ground floor",
      "Wall-Wall (corner)", "Wall-Floor (not ground floor)", "Lintel above window or door", "Sill below window",
      "Jamb at window or door",
      "[Global Psi Values [W/mK] for Junctions Not Involving Metal Cladding]", "Roof-Wall", "Wall-Ground floor",
      "Wall-Wall (corner)", "Wall-Floor (not ground floor)", "Lintel above window or door", "Sill below window",
      "Jamb at window or door"};
  project_testing::Libraries& l = b.Libraries();
  // The method is called directly to pass position 2 of 3, which ObjectTable cannot do.
  const std::string table = b.Project().Report_CSVdr_zone(2, b.At(z), 2, 3, l.defaults, l.tables);
  EXPECT_EQ(Labels(table), expected);
  // Level 2 puts two ">" markers before the title, and the position and total appear as "2/3" in
  // front of the table's name.
  EXPECT_EQ(table.substr(0, table.find('\n')), ">,>,2/3 Zone,Parameter Value,Comments / Warnings");
  // A reference to another object keeps the double quotes of the input, unlike an object's own
  // name in its Name row.
  EXPECT_EQ(ValueOf(table, "HWS"), "\"Main water heater\"");
}

// The collectors in SC and the shares in SC-SUPPLY are two lists matched by place. Naming the same
// collector three times is allowed and gives three rows, so nothing is merged and the shares alone
// tell the rows apart.
TEST(CsvRows, ZoneCollectorRowsOneForEachCollectorWithItsShare) {
  QuietLog log;
  Building b = Building::OfFile(log, dataref_testing::Example("mixed.inp"), "mixed.inp");
  const std::string z = "Shop";
  b.Set(z, "SC-SYSTEM", "YES");
  b.Set(z, "SC", "( \"Shop wall collector\", \"Shop wall collector\", \"Shop wall collector\" )");
  // The long fractions show the number format of six significant digits: 33.33333333 is written as
  // 33.3333 and 16.66666667 as 16.6667, while 50 has no decimals.
  b.Set(z, "SC-SUPPLY", "( 50, 33.33333333, 16.66666667 )");
  project_testing::Libraries& l = b.Libraries();
  const std::string table = b.Project().Report_CSVdr_zone(2, b.At(z), 1, 1, l.defaults, l.tables);
  const auto rows = Rows(table);
  std::vector<std::string> collectors;
  // The collector rows come directly after the "Served by solar collector" row, so they are found
  // by their distance from it and not by label, as two of them have an empty label.
  for (size_t k = 0; k < rows.size(); ++k) {
    if (rows[k].Label() == "Served by solar collector") {
      for (size_t j = k + 1; j < k + 4; ++j) collectors.push_back(rows[j].Label() + "=" + rows[j].Value());
      // Finding the next heading four rows down proves that there are three collector rows and no
      // more. Rows gives a heading as its plain text, without the brackets that Labels adds.
      EXPECT_EQ(rows[k + 4].Label(), "Global Psi Values [W/mK] for Junctions Involving Metal Cladding");
    }
  }
  // The label stands on the first collector row and is left empty on the following ones, which
  // therefore begin with "=" here.
  EXPECT_EQ(collectors, (std::vector<std::string>{"Receiving pre-heated air=50% of total provided by Shop wall collector",
                                                  "=33.3333% of total provided by Shop wall collector",
                                                  "=16.6667% of total provided by Shop wall collector"}));

  // Fewer shares than collectors is a stop naming the zone and the keyword.
  b.Set(z, "SC-SUPPLY", "( 50, 50 )");
  // Three collectors are still set, so the third one finds no share. The 2 in the message equals
  // both the length of the shortened list and the zero-based place of the share that was asked
  // for.
  const RunStop stop = testing_support::ExpectStop(
      [&] { b.Project().Report_CSVdr_zone(2, b.At(z), 1, 1, l.defaults, l.tables); });
  EXPECT_EQ(stop.status(), 1);
  EXPECT_NE(log.Console().find("[Shop] SC-SUPPLY has not 2 values in the list"), std::string::npos) << log.Console();
}

// Two kinds of conditions meet in this table. The system type decides which sections exist at all,
// and the run type decides on the controls section: a certificate, a green deal or an action plan
// is enough for it, and it goes when none of them is set.
TEST(CsvRows, HvacTableBySystemTypeAndRunType) {
  const std::string h = "Office air conditioning", c = "Compliance";
  // The metering correction is again one minus the stored value, so METERING 0 gives "1". The
  // integral fan power ratio depends on two keywords: TYPE code 6 shows it even with
  // FANNED-CONVECTORS code 2, while TYPE code 3 needs FANNED-CONVECTORS code 1.
  RunCases(
      {
          {"a ducted system heats, cools and ventilates, with its adjustments and controls",
           {},
           {"[Heating]", "[Cooling]", "[Ventilation]", "[System Adjustments]", "[Metering Provision]",
            "[System Controls]", "Heat recovery efficiency", "Variable speed pumping type",
            "Specific fan power [W/(l/s)]"},
           {"Generator radiant efficiency", "Integral fan power ratio [W/kW]"},
           {{"Controls correction for sub-metering and out-of-range alarms", "0.05\n"}}},
          {"no specific fan power given: no adjustments, ventilation stays",
           {{h, "SFP", "-6666"}, {h, "METERING", "0"}},
           {"[Ventilation]"},
           {"[System Adjustments]", "Specific fan power [W/(l/s)]", "Air leakage via ductwork & AHU [%]"},
           {{"Controls correction for sub-metering and out-of-range alarms", "1\n"}}},
          {"no certificate, green deal or plan: no controls",
           {{c, "EPC-TYPE", "#1"}, {c, "GD-TYPE", "#1"}, {c, "S63-TYPE", "#1"}},
           {"[Metering Provision]"},
           {"[System Controls]", "Central time control"}},
          {"an action plan alone is enough for the controls",
           {{c, "EPC-TYPE", "#1"}, {c, "GD-TYPE", "#1"}, {c, "S63-TYPE", "#2"}},
           {"[System Controls]", "Weather compensation control"},
           {}},
          {"no heating or cooling: the general rows alone",
           {{h, "TYPE", "#1"}},
           {"[General]", "Name", "Type"},
           {"[Heating]", "[Cooling]", "[Ventilation]", "[Metering Provision]", "[System Controls]"}},
          {"radiant heater: its radiant efficiency, no cooling",
           {{h, "TYPE", "#9"}, {h, "VARIABLE-SPEED-PUMP", "#1"}},
           {"[Heating]", "Generator radiant efficiency"},
           {"[Cooling]", "[Ventilation]", "Variable speed pumping type"}},
          {"fanned room heater: the fan power ratio whatever its convectors",
           {{h, "TYPE", "#6"}, {h, "FANNED-CONVECTORS", "#2"}},
           {"Integral fan power ratio [W/kW]"},
           {}},
          {"convectors with fans",
           {{h, "TYPE", "#3"}, {h, "FANNED-CONVECTORS", "#1"}},
           {"Integral fan power ratio [W/kW]"},
           {}},
          {"convectors without fans",
           {{h, "TYPE", "#3"}, {h, "FANNED-CONVECTORS", "#2"}},
           {},
           {"Integral fan power ratio [W/kW]"}},
          {"code 1 of the heat recovery differs in case from the text tested: its efficiency rows stay",
           {{h, "HEAT-REC-SYSTEM", "#1"}},
           {"Heat recovery system", "Heat recovery efficiency", "Variable heat recovery efficiency"},
           {}},
      },
      ObjectTable(h, &PROJECT::Report_CSVdr_hvac, 1));
}

// Checks what the case tables cannot express, the comment column of one row, and then the separate
// method that writes the same system for a comparison building.
TEST(CsvRows, HvacBivalentCommentAndComparisonVariant) {
  QuietLog log;
  Building b = Building::OfFile(log, dataref_testing::Example("mixed.inp"), "mixed.inp");
  project_testing::Libraries& l = b.Libraries();
  // Gives the comment of the efficiency row, with two marker texts for a row that is too short and
  // for no such row. Without them, the empty comment expected below could not be told from a
  // failed search.
  const auto comment = [&](const std::string& name) {
    for (const auto& row : Rows(b.Project().Report_CSVdr_hvac(1, b.At(name), 1, 1, l.defaults, l.tables)))
      if (row.Label() == "Effective heat generator seasonal efficiency") return row.fields.size() == 3 ? row.Comment() : "<missing>";
    // The lambda states no return type, so both returns must deduce the same one; a bare literal
    // here would not compile beside the std::string above.
    return std::string("<none>");
  };
  EXPECT_EQ(comment("Core heating"), "Equivalent to bivalent combination");
  // Rows without a remark usually carry a single blank as their comment, so the empty text here is
  // a difference that the file's bytes show.
  EXPECT_EQ(comment("Office air conditioning"), "");  // one heat source: an empty comment field

  // The comparison form is written for the same object and the same keywords; the choice of method
  // makes the difference. Position 2 of 4 is passed to see it in the title.
  const std::string notional = b.Project().Report_CSVdr_hvac_not(1, b.At("Office air conditioning"), 2, 4, l.defaults, l.tables);
  // Compared with the actual form, the controls section is gone though this is a certificate run,
  // and heat recovery is one row without efficiencies.
  EXPECT_EQ(Labels(notional),
            (std::vector<std::string>{"[General]", "Name", "Type", "[Heating]", "Heat source", "Fuel type",
                                      "Effective heat generator seasonal efficiency", "System also uses CHP",
                                      "[Cooling]", "Pack chiller type", "Generator seasonal energy efficiency ratio",
                                      "Mixed-mode cooling operation", "[Ventilation]", "Heat recovery",
                                      "[System Adjustments]", "Specific fan power [W/(l/s)]", "[Metering Provision]",
                                      "Controls correction for sub-metering and out-of-range alarms"}));
  // These three texts are fixed by the comparison form and do not come from the system's own
  // input.
  EXPECT_EQ(ValueOf(notional, "Name"), "Notional");
  EXPECT_EQ(ValueOf(notional, "System also uses CHP"), "No");
  EXPECT_EQ(ValueOf(notional, "Heat recovery"), "Defined at zone level");
  EXPECT_EQ(notional.substr(0, notional.find('\n')), ">,2/4 HVAC System,Parameter Value,Comments / Warnings");

  // With no heating or cooling, the comparison form also stops after its general rows. SFP is
  // cleared with -6666 too, so that no adjustments section can follow.
  b.Set("Office air conditioning", "TYPE", "No Heating or Cooling");
  b.Set("Office air conditioning", "SFP", "-6666");
  const std::string none = b.Project().Report_CSVdr_hvac_not(1, b.At("Office air conditioning"), 1, 1, l.defaults, l.tables);
  EXPECT_EQ(Labels(none), (std::vector<std::string>{"[General]", "Name", "Type"}));
  // A system that neither heats nor cools keeps its own name in the comparison form; "Notional" is
  // used for the conditioned one above.
  EXPECT_EQ(ValueOf(none, "Name"), "Office air conditioning");
}

// The rows depend on each other in a chain: circulation rows need storage first, and the losses
// and pump power of the loop then need the loop. Two generators are used, as the first serves no
// showers and the second does.
TEST(CsvRows, HotWaterTablesByGeneratorStorageAndShowers) {
  const std::string m = "Main water heater", r = "Changing room water heater";
  // The third case sets SEC-CIRCULATION to code 1 but takes the storage away, and the loop must
  // vanish with it. The fourth keeps the storage and drops the loop, which leaves the "Secondary
  // circulation" row and hides its details.
  RunCases(
      {
          {"a boiler with storage and a circulation loop",
           {},
           {"Fuel type", "Effective heat generator seasonal efficiency", "Storage volume [l]", "Storage losses [MJ/month]",
            "Secondary circulation", "Circulation losses [W/m]", "Time control on secondary circulation"},
           {"Showers served"}},
          {"from the central heating boiler: no fuel or efficiency of its own",
           {{m, "HEAT-GEN-TYPE", "#1"}},
           {"Generator Type", "Storage system"},
           {"Fuel type", "Effective heat generator seasonal efficiency"}},
          {"a loop without storage is not shown",
           {{m, "STORE-SYSTEM", "#2"}, {m, "SEC-CIRCULATION", "#1"}},
           {"Storage system"},
           {"Storage volume [l]", "Storage losses [MJ/month]", "Secondary circulation", "Circulation losses [W/m]"}},
          {"storage without a loop",
           {{m, "SEC-CIRCULATION", "#2"}},
           {"Secondary circulation"},
           {"Circulation losses [W/m]", "Pump power [kW]"}},
      },
      ObjectTable(m, &PROJECT::Report_CSVdr_dhw_generator, 1));
  // The value joins the count and the name of the shower object as "4 x Staff showers". This
  // generator's own input already holds the list, so no change is needed.
  RunCases({{"a generator that serves showers ends with them", {}, {"Showers served"}, {},
              {{"Showers served", "4 x Staff showers"}}}},
           ObjectTable(r, &PROJECT::Report_CSVdr_dhw_generator, 1));
  // The comparison form is run on the generator that does serve showers, since hiding them proves
  // something only there. It shows the storage volume without the "Storage system" row that goes
  // before it in the actual form.
  RunCases({{"the notional form shows neither showers nor losses",
             {},
             {"Storage volume [l]", "Secondary circulation"},
             {"Showers served", "Storage system", "Storage losses [MJ/month]"},
             {{"Name", "Notional"}, {"Generator Type", "Notional"}, {"Fuel type", "Notional"}}},
            {"nor, from the central heating boiler, a fuel",
             {{r, "HEAT-GEN-TYPE", "#1"}},
             {"Name", "Generator Type"},
             {"Fuel type", "Effective heat generator seasonal efficiency"}}},
           ObjectTable(r, &PROJECT::Report_CSVdr_dhw_generator_not, 1));
}

// Covers the two matched lists of showers, ids and counts: several entries, none, a short list of
// counts, and ids that point at no shower.
TEST(CsvRows, ShowerRowsCountsAndShortLists) {
  QuietLog log;
  Building b = Building::OfFile(log, dataref_testing::Example("mixed.inp"), "mixed.inp");
  project_testing::Libraries& l = b.Libraries();
  const std::string r = "Changing room water heater";
  // SHOWERS-SERVED-REF-ID holds positions of objects, not names, so the position is looked up
  // after loading. The ".7" added to the second id is dropped when it is used: with the shower at
  // position 40, 40.7 still means 40.
  const int shower = b.At("Staff showers");
  // A lambda and not a stored text, because the table has to be written again after every change
  // of the lists below.
  const auto table = [&] { return b.Project().Report_CSVdr_dhw_generator(1, b.At(r), 1, 1, l.defaults, l.tables); };
  // Two kinds: a count with a fraction, then the second kind on a row with an empty label.
  b.Set(r, "SHOWERS-SERVED-REF-ID", "( " + std::to_string(shower) + ", " + std::to_string(shower) + ".7 )");
  b.Set(r, "SHOWERS-SERVED-NUM", "( 1.5, 2 )");
  const auto rows = Rows(table());
  // This must be an ASSERT: the size is unsigned, so with fewer than two rows the index size() - 2
  // would wrap to a huge number.
  ASSERT_GE(rows.size(), 2u);
  EXPECT_EQ(rows[rows.size() - 2].Label() + "=" + rows[rows.size() - 2].Value(), "Showers served=1.5 x Staff showers");
  EXPECT_EQ(rows.back().Label() + "=" + rows.back().Value(), "=2 x Staff showers");
  // A generator that serves none ends at its storage rows.
  b.Set(r, "SHOWERS-SERVED-REF-ID", "( -5555 )");
  // Both lists get -5555, the form in which a generator has no showers; the two belong together
  // and are changed as a pair.
  b.Set(r, "SHOWERS-SERVED-NUM", "( -5555 )");
  EXPECT_EQ(Labels(table()).back(), "Secondary circulation");

  // One pair of lists that has to end the run, with the part of the message that names the
  // generator, the keyword and the value at fault.
  struct Stop {
    const char* ids;
    const char* counts;
    const char* message;
  };
  // The first entry has two ids but one count, so it fails at the second count. The other two have
  // enough counts and fail on the id, once at 0 and once at 99999, far past the objects of this
  // building.
  const Stop stops[] = {
      {"( 7, 7 )", "( 4 )", "[Changing room water heater] SHOWERS-SERVED-NUM has not 1 values in the list"},
      {"( 0 )", "( 4 )", "[Changing room water heater] SHOWERS-SERVED-REF-ID holds 0, which is the position of no shower object"},
      {"( 99999 )", "( 4 )", "[Changing room water heater] SHOWERS-SERVED-REF-ID holds 99999, which is the position of no shower object"},
  };
  for (const Stop& s : stops) {
    std::string ids = s.ids;
    // The first entry needs two ids that do name a shower, or the run would stop at the id before
    // it ever reached the short list of counts. The position is known only after loading, so it is
    // filled in here.
    if (ids == "( 7, 7 )") ids = "( " + std::to_string(shower) + ", " + std::to_string(shower) + " )";
    b.Set(r, "SHOWERS-SERVED-REF-ID", ids);
    b.Set(r, "SHOWERS-SERVED-NUM", s.counts);
    // The console text grows from one stop to the next. Searching from the length it had before
    // this call makes sure that the message belongs to this stop.
    const size_t before = log.Console().size();
    const RunStop stop = testing_support::ExpectStop([&] { table(); });
    EXPECT_EQ(stop.status(), 1);
    EXPECT_NE(log.Console().find(s.message, before), std::string::npos) << log.Console().substr(before);
  }
}

// Solar water heating is written at level 2 because its table is nested under a hot water
// generator, while showers stand at level 1.
TEST(CsvRows, SolarWaterHeatingAndShowerTables) {
  const std::string k = "Roof solar water heating";
  // The collector is described either by its parameters or by its type, so the first two cases
  // swap those groups. The nominal pump power needs both a suitable circulation system and a known
  // power: the third case fails on the second condition, the last one on the first.
  RunCases(
      {
          {"collector parameters given, separate cylinder, pumped with known pump power",
           {{k, "COLLECTOR-PAR-KNOWN", "#1"}},
           {"Sigma zero", "a1 [W/m2K]", "a2 [W/m2K2]", "IAM", "Storage insulation type", "Nominal power of pumps [W]"},
           {"Collector type", "Heat transfer rate in heat exchanger [W/K]", "Heat loss coefficient of pipes [W/K]"}},
          {"collector known by type, combined cylinder, exchanger and pipes known",
           {{k, "COLLECTOR-PAR-KNOWN", "#2"}, {k, "SES-PRE-HEAT-TYPE", "#2"}, {k, "HEAT-EXCH-LOSS-KNOWN", "#1"},
            {k, "U-LOOP-P-KNOWN", "#1"}},
           {"Collector type", "Heat transfer rate in heat exchanger [W/K]", "Heat loss coefficient of pipes [W/K]"},
           {"Sigma zero", "IAM", "Storage insulation type", "Storage insulation thickness [mm]"}},
          {"pumped, pump power unknown",
           {{k, "SES-CIRC-SYS", "#3"}, {k, "AUX-POWER-KNOWN", "#2"}},
           {"Circulation system"},
           {"Nominal power of pumps [W]"}},
          {"pumped by its photovoltaic module",
           {{k, "SES-CIRC-SYS", "#2"}, {k, "AUX-POWER-KNOWN", "#1"}},
           {"Circulation system"},
           {"Nominal power of pumps [W]"}},
      },
      ObjectTable(k, &PROJECT::Report_CSVdr_ses, 2));
  const std::string s = "Staff showers";
  // The pump row lies behind the heat recovery condition. The last case switches the pump on and
  // the recovery off, and the pump must stay hidden.
  RunCases(
      {
          {"heat recovery without a pump", {}, {"Heat recovery seasonal efficiency"}, {"Pump nominal power [W]"}},
          {"heat recovery with a pump", {{s, "PUMP-USED", "#1"}}, {"Pump nominal power [W]"}, {}},
          {"a pump without heat recovery",
           {{s, "WWHRS-FITTED", "#2"}, {s, "PUMP-USED", "#1"}},
           {"WWHRS fitted"},
           {"Heat recovery seasonal efficiency", "Pump nominal power [W]"}},
      },
      ObjectTable(s, &PROJECT::Report_CSVdr_shower, 1));
}

// Photovoltaics, combined heat and power and solar collectors, where a threshold, a quotient or a
// type code decides what is written.
TEST(CsvRows, GenerationTables) {
  // The limit belongs to the peak power side: an area of exactly 0.1 gives "Peak power [kWp]", and
  // 0.10001 already gives the area and module rows. A change from one comparison sign to its
  // neighbour would fail here.
  RunCases(
      {
          {"an array of 0.1 m2 is given by its peak power", {{"Roof photovoltaics", "AREA", "0.1"}},
           {"Peak power [kWp]"}, {"Area [m2]", "Module type"}},
          {"an array just larger shows its area and module", {{"Roof photovoltaics", "AREA", "0.10001"}},
           {"Area [m2]", "Module type"}, {"Peak power [kWp]"}},
      },
      ObjectTable("Roof photovoltaics", &PROJECT::Report_CSVdr_pvs, 1));
  const std::string chp = "Gas CHP unit";
  // The electrical efficiency is HEAT-SEER divided by HEAT-POWER-RATIO, with at most three
  // decimals and no trailing zeros: 0.5 / 1.5 gives "0.333" and 0.45 / 1.8 gives "0.25". A ratio
  // of 0 is written as "-", also when the dividend is 0. This table has no Name row, which the
  // hidden list records.
  RunCases(
      {
          {"electrical efficiency to three decimals, no trigeneration",
           {{chp, "HEAT-SEER", "0.5"}, {chp, "HEAT-POWER-RATIO", "1.5"}},
           {"Fuel type", "Trigeneration"},
           {"Name", "Chiller efficiency", "Building space cooling ratio supplied"},
           {{"Electrical efficiency", "0.333"}}},
          {"trigeneration", {{chp, "HEAT-SEER", "0.45"}, {chp, "HEAT-POWER-RATIO", "1.8"}, {chp, "TRIGENERATION", "#1"}},
           {"Chiller efficiency", "Building space cooling ratio supplied"}, {}, {{"Electrical efficiency", "0.25"}}},
          {"a heat-to-power ratio of 0 has no quotient", {{chp, "HEAT-POWER-RATIO", "0"}}, {}, {},
           {{"Electrical efficiency", "-"}}},
          {"nor has 0 over 0", {{chp, "HEAT-SEER", "0"}, {chp, "HEAT-POWER-RATIO", "0"}}, {}, {},
           {{"Electrical efficiency", "-"}}},
      },
      ObjectTable(chp, &PROJECT::Report_CSVdr_chp_generator, 1));
  const std::string sc = "Shop wall collector";
  // Two keywords are changed together in the second case: TYPE-COLLECTOR exchanges the
  // absorptivity and control rows for height and coefficients, and FAN-INDEPENDENT adds the supply
  // fan rows.
  RunCases(
      {
          {"a transpired collector without its own fan", {},
           {"Control type", "Type", "Operation", "Absorptivity", "Independent fan"},
           {"Collector height [m]", "Air flow coefficient", "Supply SFP [W/(l/s)]"}},
          {"a non-transpired collector with its own fan",
           {{sc, "TYPE-COLLECTOR", "#2"}, {sc, "FAN-INDEPENDENT", "#1"}},
           {"Collector height [m]", "Air temperature coefficient [K/W/m2]", "Air flow coefficient",
            "Supply SFP [W/(l/s)]", "Design air flow rate [m3/s]"},
           {"Control type", "Absorptivity"}},
      },
      ObjectTable(sc, &PROJECT::Report_CSVdr_solar_collector, 1));
}

// The tables of the building's shell. Envelopes fit the case runner; windows and thermal bridges
// need an extra argument, so they are written by direct calls further down.
TEST(CsvRows, EnvelopeDoorWindowAndBridgeTables) {
  const std::string wall = "Shop floor";
  // The ground U-value needs both TYPE-ENV code 3 and TYPE code 5. The second and third cases each
  // break one of the two, so a writer that tested a single keyword would fail.
  RunCases(
      {
          {"an underground floor shows its ground U-value", {{wall, "TYPE-ENV", "#3"}, {wall, "TYPE", "#5"}},
           {"U-value for ground floor [W/m2K]"}, {"Solar collector", "Solar collector area [m2]"}},
          {"a floor to another space does not", {{wall, "TYPE-ENV", "#3"}, {wall, "TYPE", "#4"}}, {},
           {"U-value for ground floor [W/m2K]"}},
          {"an underground wall does not", {{wall, "TYPE-ENV", "#1"}, {wall, "TYPE", "#5"}}, {},
           {"U-value for ground floor [W/m2K]"}},
      },
      ObjectTable(wall, &PROJECT::Report_CSVdr_envelope, 3));
  RunCases(
      {
          {"a wall that carries a collector names it", {}, {"Solar collector", "Solar collector area [m2]"}, {},
           {{"Solar collector", "\"Shop wall collector\""}}},
      },
      ObjectTable("Shop west wall", &PROJECT::Report_CSVdr_envelope, 3));

  QuietLog log;
  Building b = Building::OfFile(log, dataref_testing::Example("mixed.inp"), "mixed.inp");
  project_testing::Libraries& l = b.Libraries();
  PROJECT& p = b.Project();
  // A window is written together with the position of the wall that holds it, because some rows
  // depend on that wall. Callers must pass the wall that matches the window.
  const auto window = [&](const std::string& name, const std::string& wallName) {
    return Labels(p.Report_CSVdr_window(4, b.At(name), b.At(wallName), 1, 3, l.defaults, l.tables));
  };
  const std::vector<std::string> rooflight = window("Second floor rooflights", "Second floor roof");
  // Places 3 to 5 show that the roof opening type is inserted between the U-value and the area.
  // For the window in a wall below, the area follows the U-value directly.
  EXPECT_EQ(rooflight[3], "U-value for inclination [W/m2K]");
  EXPECT_EQ(rooflight[4], "Roof opening type");
  EXPECT_EQ(rooflight[5], "Area [m2]");
  // No shading gives the shortest table of this window, 12 rows, which then serves as the measure
  // for the external shading.
  b.Set("First floor south windows", "SHADING-POSITION", "None");
  const std::vector<std::string> plain = window("First floor south windows", "First floor south wall");
  EXPECT_EQ(plain, (std::vector<std::string>{"Name", "Multiplier", "Glazing Type", "U-value for inclination [W/m2K]",
                                             "Area [m2]", "Ratio between developed and projected area", "Frame factor",
                                             "Aspect ratio", "Display window", "Shading position",
                                             "Transmission factor", "Over-hang is a brise-soleil"}));
  b.Set("First floor south windows", "SHADING-POSITION", "External");
  // External shading adds exactly two rows to the 12, so 14 are expected; their names are not
  // checked here.
  EXPECT_EQ(window("First floor south windows", "First floor south wall").size(), plain.size() + 2);

  const std::string door = p.Report_CSVdr_door(4, b.At("Shop entrance doors"), 1, 1, l.defaults, l.tables);
  EXPECT_EQ(Labels(door), (std::vector<std::string>{"Name", "Multiplier", "Type", "Construction", "Area [m2]"}));
  // The text passed in names the parent and goes into the title before " - Thermal Bridge". At
  // level 5 the title line starts with five markers.
  const std::string bridge =
      p.Report_CSVdr_thermal_bridge(5, b.At("Shop entrance door surround"), 1, 3, "Door - Additional Thermal Bridge",
                                    l.defaults, l.tables);
  EXPECT_EQ(bridge.substr(0, bridge.find('\n')),
            ">,>,>,>,>,1/3 Door - Additional Thermal Bridge - Thermal Bridge,Parameter Value,Comments / Warnings");
  // A bridge has no Name row, so its table begins with the multiplier.
  EXPECT_EQ(Labels(bridge), (std::vector<std::string>{"Multiplier", "Thermal bridge length [m]", "Thermal bridge Psi [W/mK]"}));
}

// Shows which values are computed as numbers and which are copied as typed, in the two tables of
// construction types.
TEST(CsvRows, ConstructionAndGlazingTables) {
  QuietLog log;
  Building b = Building::OfFile(log, dataref_testing::Example("mixed.inp"), "mixed.inp");
  project_testing::Libraries& l = b.Libraries();
  PROJECT& p = b.Project();
  // Km is taken from the second value of CM and formatted as a number, so 150.000 becomes "150"
  // and the 160 does not appear. The U-value set next keeps its typed form "0.260".
  b.Set("External wall", "CM", "( 160, 150.000 )");
  b.Set("External wall", "U-VALUE", "0.260");
  const std::string construction = p.Report_CSVdr_envelope_construction(1, b.At("External wall"), 1, 5, l.defaults, l.tables);
  EXPECT_EQ(ValueOf(construction, "Km [kJ/m2K]"), "150");
  EXPECT_EQ(ValueOf(construction, "U-value [W/m2K]"), "0.260");
  EXPECT_EQ(Labels(construction).size(), 4u);
  // Six significant digits also hold for large numbers, so 1234567 turns into exponent form and
  // loses its last digit.
  b.Set("External wall", "CM", "( 160, 1234567 )");
  EXPECT_EQ(ValueOf(p.Report_CSVdr_envelope_construction(1, b.At("External wall"), 1, 5, l.defaults, l.tables),
                    "Km [kJ/m2K]"),
            "1.23457e+06");
  // With one value in the list, the second one cannot be read. The stop is expected in place of an
  // empty or zero Km.
  b.Set("External wall", "CM", "( 160 )");
  testing_support::ExpectStop([&] { p.Report_CSVdr_envelope_construction(1, b.At("External wall"), 1, 5, l.defaults, l.tables); });
  EXPECT_NE(log.Console().find("[External wall] CM has not 1 values in the list"), std::string::npos);

  // The first pair is written out so that the element type of the list can be deduced; the second
  // pair of braces then takes that type. Both orientations run on the same building, as the second
  // setting replaces the first.
  for (const auto& [code, comment] : {std::pair{"Vertical", "In vertical orientation"}, {"Horizontal", "In horizontal orientation"}}) {
    b.Set("Double glazing", "U-VALUE-CORR", code);
    const auto rows = Rows(p.Report_CSVdr_glazing(1, b.At("Double glazing"), 1, 3, l.defaults, l.tables));
    // The title counts as a row here, so 5 means a title and four parameters. It is an ASSERT
    // because the next line reads the third row by its index.
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[2].Comment(), comment);
  }
}

}  // namespace

}  // namespace csv_rows_test
