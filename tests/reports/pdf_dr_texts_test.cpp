// The cell texts of the data reflection report as the report gathers them from a loaded
// building, row by row: a value shown as the store holds its text, a row that does not apply
// as "-", and the rows that the report words or works out itself. The buildings are the shipped
// examples, loaded and set up (the report reads what the set-up leaves), with values changed
// where a case needs them.
#include "pdf_test_support.h"

#include <string>
#include <vector>

#include "reports/pdfdr_texts.h"

namespace {

using pdf_testing::QuietLog;
using testing_support::ExpectStop;

// One loaded building for one test: values are changed by object name through Set, and the next
// gathering reads them from the same store. Changes stay for the rest of the test and add up, but
// another test loads its own building and doesn't see them.
struct Building {
  project_testing::Loaded loaded;
  explicit Building(const QuietLog& log, const std::string& text) : loaded(project_testing::LoadText(log, text)) {
    // An ASSERT can't be used in a constructor, so a load that stopped is recorded as a failure,
    // with the console text to explain it, and the test carries on.
    EXPECT_FALSE(loaded.stopped) << log.Console();
  }
  PROJECT& Project() { return *loaded.project; }
  BOC& Store() { return loaded.project->inputStore; }
  // Gives the position of the first object with exactly this name; that position is the handle the
  // report functions take. An unknown name fails the test and yields -1, which is no position.
  int At(const std::string& name) {
    for (int i = 0; i < Store().ObjectCount(); ++i)
      if (Store().Object(i).name == name) return i;
    ADD_FAILURE() << "no object " << name;
    return -1;
  }
  // The text is given in the form the store holds it: a list with its brackets, as "( 100, 150.25
  // )", and a project name with its quotes.
  void Set(const std::string& name, const std::string& keyword, const std::string& text) {
    Store().ModKey(At(name), keyword, text);
  }
};

// Returns the whole example as text, so that a test can insert objects before the building is
// loaded.
std::string Example(const std::string& name) { return testing_support::ReadBytes(pdf_testing::ExamplePath(name)); }

// Runs a gathering on a fresh record, so no rows are left over from an earlier call. The position
// in the result is the row of the table, counted from 0, and the tests below pick their rows by
// it.
template <class Gather>
std::vector<std::string> Texts(Gather gather) {
  DATA record;
  gather(record);
  return record.texts;
}

using Rows = std::vector<std::string>;

// ---- Marking the constructions and glazings in use ----

TEST(DataReflectionTexts, MarksWhatTheGeometryNamesAndNothingElse) {
  QuietLog log;
  // The objects go into the text before loading, so they pass through the same set-up as the
  // example's own. Both insertions rely on their marker being in the example: if find fails,
  // insert throws out_of_range.
  std::string text = Example("office.inp");
  // Three different cases: the spare construction is named by nothing, the marked one is named by
  // nothing but has its mark in the input, and the glazing is named by a single window, inserted
  // below.
  text.insert(text.find("$ ---- Constructions and glazing ----"),
              pdf_testing::Object("Spare construction", "CONSTRUCTION", "   TYPE = U_VALUE\n   U-VALUE = 0.4\n   CM = ( 5, 5 )\n") +
                  pdf_testing::Object("Marked construction", "CONSTRUCTION",
                                      "   TYPE = U_VALUE\n   U-VALUE = 0.4\n   CM = ( 5, 5 )\n   USED-IN-GEOMETRY = YES\n") +
                  pdf_testing::Object("Left-out glazing", "GLASS",
                                      "   LIG-SOL-TRANS = 0.7\n   TOT-SOL-TRANS = 0.4\n   U-VALUE = 1.1\n   U-VALUE-CORR = Vertical\n"));
  // A window in the partition, which is no external element: the model leaves it out, but it
  // still names its glazing.
  text.insert(text.find("\"Meeting room\" = ZONE"),
              pdf_testing::Object("Partition window", "WINDOW", "   GLASS = \"Left-out glazing\"\n   AREA = 1\n"));
  Building b(log, text);
  BOC& store = b.Store();
  // Loading alone marks nothing, not even what the walls name. "Marked construction" is missing
  // from this list because its mark was typed in the input.
  for (const char* name : {"External wall", "Flat roof", "Ground floor", "Internal partition", "Door construction",
                           "Spare construction", "Double glazing", "Left-out glazing"})
    EXPECT_FALSE(pdf_dr::UsedInGeometry(store, b.At(name))) << name;

  pdf_dr::MarkUsedInGeometry(store);
  pdf_dr::MarkUsedInGeometry(store);  // marking again changes nothing
  // The same names as before, except that the construction marked in the input takes the place of
  // the spare one: an existing mark has to survive the marking.
  for (const char* name : {"External wall", "Flat roof", "Ground floor", "Internal partition", "Door construction",
                           "Marked construction", "Double glazing", "Left-out glazing"}) {
    EXPECT_TRUE(pdf_dr::UsedInGeometry(store, b.At(name))) << name;
    // The mark is an ordinary keyword value in the store, so it can be read as text like an input
    // value.
    EXPECT_EQ(store.Vtext(b.At(name), "USED-IN-GEOMETRY"), "YES");
  }
  EXPECT_FALSE(pdf_dr::UsedInGeometry(store, b.At("Spare construction")));
  // Writing the keyword into the objects, twice over, must not leave an error in the store's
  // diagnostics.
  EXPECT_TRUE(store.Diagnostics().errors.empty());

  // The summary comes after the marking because its first two counts cover objects in use: the
  // spare construction is in the store but not among the six.
  DATA summary;
  pdf_dr::SummaryRecord(b.Project(), summary);
  EXPECT_EQ(summary.counts[0], 6);  // the office's five and the marked one
  // The example's double glazing and the glazing of the partition window.
  EXPECT_EQ(summary.counts[1], 2);
}

// ---- The summary of objects ----

TEST(DataReflectionTexts, SummaryOfTheOfficeCountedByHand) {
  QuietLog log;
  Building b(log, Example("office.inp"));
  pdf_dr::MarkUsedInGeometry(b.Store());
  DATA summary;
  pdf_dr::SummaryRecord(b.Project(), summary);
  // Five constructions and one glazing in use, one water heater, no showers, one photovoltaic
  // array of 21 m2, one system of four zones (180 + 20 + 30 + 30 m2) with 15 elements (two of
  // 180, two of 54, six of 30, two of 20, and 18, 15 and 12 m2), one door of 2.2 m2 and six
  // windows (20 + 12 + 8 + 6 + 3 + 1.2 m2); no multipliers.
  EXPECT_EQ(summary.counts, (std::vector<std::int32_t>{5, 1, 1, 0, 0, 1, 0, 0, 0, 1, 4, 15, 1, 6}));
  // A text belongs to the count at the same index: 4 zones at index 10 go with 260, and 15
  // elements at index 11 with 733 = 360 + 108 + 180 + 40 + 45. Where there is nothing to add up,
  // some rows show "0" (index 4 and 8) and others "-".
  EXPECT_EQ(summary.texts, (Rows{"-", "-", "-", "-", "0", "21", "-", "-", "0", "-", "260", "733", "2.2", "50.2"}));

  // A zone multiplier multiplies its area and its elements' areas, never a count.
  b.Set("Open-plan office", "MULTIPLIER", "3");
  // The figures are worked out anew from the store, so the multiplier takes effect without loading
  // or setting up the building again.
  DATA tripled;
  pdf_dr::SummaryRecord(b.Project(), tripled);
  EXPECT_EQ(tripled.counts[10], 4);
  EXPECT_EQ(tripled.texts[10], "620");  // 260 + 2 x 180
}

// ---- First page ----

TEST(DataReflectionTexts, ProjectBandAndGeneralTable) {
  QuietLog log;
  Building b(log, Example("office.inp"));
  BOC& s = b.Store();
  // The tests change these two objects by name and the report functions read them by position.
  // Setting P-NAME changes a value, not the object's name, so "Small Office London" can still be
  // found afterwards.
  const int g = b.Project().generalPos, c = b.Project().compliancePos;
  const std::string fortyNine = "A project name of forty-nine characters in all...";
  // One character over the limit of 48. If the text had another length, the cut checked below
  // would not be tested at its edge.
  ASSERT_EQ(fortyNine.size(), 49u);
  b.Set("Small Office London", "P-NAME", "\"" + fortyNine + "\"");
  EXPECT_EQ(pdf_dr::ProjectName(s, g), fortyNine.substr(0, 48));
  // Every quote goes, also within the name, before the name is cut: the 48 characters are
  // counted without them.
  b.Set("Small Office London", "P-NAME", "\"" + fortyNine.substr(0, 46) + "\"\"x\"yz\"");
  // Without quotes the name is 46 + 3 = 49 characters, so "z" goes and "xy" stays. Cutting first
  // would count the opening quote and the one after the 46th character, and leave 46 characters.
  EXPECT_EQ(pdf_dr::ProjectName(s, g), fortyNine.substr(0, 46) + "xy");
  EXPECT_EQ(pdf_dr::BuildingTypeText(s, g, c), "Offices and Workshop businesses");
  EXPECT_EQ(pdf_dr::BuildingAreaText(s, g), "260");
  // With -6666 the area counts as not given, and the row falls back to the area in
  // BUILDING-AREA-CALC.
  b.Set("Small Office London", "BUILDING-AREA", "-6666");
  EXPECT_EQ(pdf_dr::BuildingAreaText(s, g), s.Vtext(g, "BUILDING-AREA-CALC"));
  const std::string calc = s.Vtext(g, "BUILDING-AREA-CALC");

  // Empty address lines stay empty instead of turning into "-". BUILDING-AREA is still -6666 here,
  // so the 260 after the slash does not come from that keyword.
  EXPECT_EQ(Texts([&](DATA& d) { pdf_dr::GeneralTexts(s, g, c, d); }),
            (Rows{"12 Example Street", "Southwark", "", "", "London", "SE1 1AA", calc + " / 260", "LON", "0", "1"}));
  // Neither an English compliance check nor an English certificate: no foundation area.
  b.Set("Compliance", "BR-TYPE", "Scotland");
  // Both keywords are changed before the rows are read again, since an English value in either
  // would keep the foundation area.
  b.Set("Compliance", "EPC-TYPE", "None");
  EXPECT_EQ(Texts([&](DATA& d) { pdf_dr::GeneralTexts(s, g, c, d); })[6], calc + " / -");
  EXPECT_EQ(Texts([&](DATA& d) { pdf_dr::ServicesTexts(s, g, c, d); })[4], "-");
  // Jersey names the courts otherwise.
  b.Set("Compliance", "BR-TYPE", "Jersey");
  // The store's text ends in "Courts" while the row says "Law Courts": the report words this type
  // itself, which is why the function needs the compliance object as well as the general one.
  b.Set("Small Office London", "B-TYPE", "Non-residential Institutions: Courts");
  EXPECT_EQ(pdf_dr::BuildingTypeText(s, g, c), "Non-residential Institutions: Law Courts");
}

TEST(DataReflectionTexts, ServicesAssessorAnalysisAndSoftware) {
  QuietLog log;
  Building b(log, Example("office.inp"));
  BOC& s = b.Store();
  const int g = b.Project().generalPos, c = b.Project().compliancePos;
  // A typed metering factor and the word the row shows for it.
  struct Metering {
    const char* value;
    const char* shown;
  };
  // A factor of 1 changes nothing and is shown as no metering; 0.95 lowers the lighting energy and
  // is shown as "YES".
  for (const Metering m : {Metering{"1", "NO"}, Metering{"0.95", "YES"}}) {
    b.Set("Small Office London", "LIGHT-METERING", m.value);
    EXPECT_EQ(Texts([&](DATA& d) { pdf_dr::ServicesTexts(s, g, c, d); })[1], m.shown) << m.value;
  }
  EXPECT_EQ(Texts([&](DATA& d) { pdf_dr::AssessorTexts(s, g, d); }),
            (Rows{"A. Assessor", "020 7946 0000", "1 Survey Lane", "London", "SE1 9ZZ", "assessor@example.org"}));
  EXPECT_EQ(Texts([&](DATA& d) { pdf_dr::SoftwareTexts(s, g, d); }), (Rows{"v6.1.a.0", "Example Assessor Tool 1.0", "1.0"}));
  // The last three rows are "-" as long as the building is not declared modular or portable; the
  // changes below bring them in.
  EXPECT_EQ(Texts([&](DATA& d) { pdf_dr::AnalysisTexts(s, c, d); }),
            (Rows{"England", "EPC England", "As designed", "NO", "NO", "-", "-", "-"}));
  // A modular building planned for less than two years, with the modular correction.
  b.Set("Compliance", "MODULAR-PORTABLE", "YES");
  b.Set("Compliance", "MODULAR-YEARS", "Planned use less than 2 years");
  b.Set("Compliance", "MODULAR-CORRECTION", "YES");
  // Rows 6 and 7 are compared with the store's own text, which pins down the keyword behind the
  // row without repeating its value here.
  const Rows modular = Texts([&](DATA& d) { pdf_dr::AnalysisTexts(s, c, d); });
  EXPECT_EQ(modular[5], "Planned use less than 2 years");
  EXPECT_EQ(modular[6], s.Vtext(c, "DISTRESS-PURCHASE"));
  EXPECT_EQ(modular[7], s.Vtext(c, "MODULAR-ADL2-T3"));
  b.Set("Compliance", "MODULAR-YEARS", "Planned use 2 years or more");
  b.Set("Compliance", "BR-TYPE", "Jersey");
  // Both changes show: row 6 no longer applies to a planned use of two years or more, and row 7
  // takes its text from the Jersey keyword instead of MODULAR-ADL2-T3.
  const Rows longer = Texts([&](DATA& d) { pdf_dr::AnalysisTexts(s, c, d); });
  EXPECT_EQ(longer[6], "-");
  EXPECT_EQ(longer[7], s.Vtext(c, "MODULAR-DATE-JERSEY"));
}

TEST(DataReflectionTexts, ConstructionAndGlazingRows) {
  QuietLog log;
  Building b(log, Example("mixed.inp"));
  BOC& s = b.Store();
  EXPECT_EQ(Texts([&](DATA& d) { pdf_dr::ConstructionTexts(s, b.At("External wall"), d); }),
            (Rows{"External wall", "0.26", "NO", "160", "NO"}));
  // The row shows the second number of the list, so 150.25 must appear and not 100.
  b.Set("External wall", "CM", "( 100, 150.25 )");
  EXPECT_EQ(Texts([&](DATA& d) { pdf_dr::ConstructionTexts(s, b.At("External wall"), d); })[3], "150.25");
  // The value is printed as a number with six significant digits and is not copied as typed:
  // 150.25 fits, but 1234567 has seven digits and becomes 1.23457e+06.
  b.Set("External wall", "CM", "( 100, 1234567 )");
  EXPECT_EQ(Texts([&](DATA& d) { pdf_dr::ConstructionTexts(s, b.At("External wall"), d); })[3], "1.23457e+06");
  EXPECT_EQ(Texts([&](DATA& d) { pdf_dr::GlazingTexts(s, b.At("Rooflight glazing"), d); }),
            (Rows{"Rooflight glazing", "1.8 (Horizontal)", "0.45", "0.6"}));
  EXPECT_EQ(Texts([&](DATA& d) { pdf_dr::GlazingTexts(s, b.At("Double glazing"), d); })[1], "1.4");
  // A "CM" list without its second number is a short list: the run stops, naming it.
  b.Set("External wall", "CM", "( 100 )");
  ExpectStop([&] { Texts([&](DATA& d) { pdf_dr::ConstructionTexts(s, b.At("External wall"), d); }); });
  // The 1 in the message is the index that was asked for, counted from 0: the list holds index 0
  // alone, and the row needs index 1.
  EXPECT_NE(LogText().find("[External wall] CM has not 1 values in the list"), std::string::npos) << LogText();
}

// ---- Hot water, showers, renewables ----

TEST(DataReflectionTexts, HotWaterSystemsByTheirStorageCirculationAndShowers) {
  QuietLog log;
  Building b(log, Example("mixed.inp"));
  BOC& s = b.Store();
  // The hot water rows need the project's generator record, not just a position, so the generator
  // is found through the name of its object in the store. Values set later still show, because the
  // rows read the store at each call.
  const auto hws = [&](const std::string& name) {
    for (const DHW_GENERATOR& g : b.Project().dhwGenerators)
      if (s.Object(g.position).name == name) return Texts([&](DATA& d) { pdf_dr::HotWaterTexts(s, g, d); });
    ADD_FAILURE() << name;
    return Rows{};
  };
  // Rows 6 and 7 describe the store, row 8 the circulation, rows 9 to 11 its details, and row 12
  // the showers served.
  EXPECT_EQ(hws("Main water heater"), (Rows{"Main water heater", "Dedicated hot water boiler", "Natural Gas", "0.9",
                                            "YES", "YES", "300", "50 (Factory insulated)", "YES (Time-controlled)", "8",
                                            "0.1", "60", "-"}));
  // Without circulation row 8 says "NO" and its three detail rows turn to "-".
  EXPECT_EQ(hws("Changing room water heater"),
            (Rows{"Changing room water heater", "Stand-alone water heater", "Natural Gas", "0.92", "NO", "YES", "200",
                  "50 (Factory insulated)", "NO", "-", "-", "-", "Staff showers (x4) "}));

  b.Set("Main water heater", "SEC-CIRC-TS", "NO");
  EXPECT_EQ(hws("Main water heater")[8], "YES (Not time-controlled)");
  b.Set("Main water heater", "STORE-VOL", "-6666");  // not given: no volume, no insulation
  Rows noVolume = hws("Main water heater");
  // The storage itself is still declared, so the circulation row stays, with the wording left by
  // the change before.
  EXPECT_EQ(Rows(noVolume.begin() + 6, noVolume.begin() + 9), (Rows{"-", "-", "YES (Not time-controlled)"}));
  b.Set("Main water heater", "STORE-SYSTEM", "NO");  // no storage: no circulation either
  Rows noStore = hws("Main water heater");
  // Six rows, 6 to 11, fall away together: both store rows, the circulation and its three details.
  EXPECT_EQ(Rows(noStore.begin() + 6, noStore.begin() + 12), Rows(6, "-"));
  b.Set("Main water heater", "HEAT-GEN-TYPE", "Using Central Heating boiler");
  // This row showed 0.9 before. A heater that uses the central heating boiler has no efficiency of
  // its own to show.
  EXPECT_EQ(hws("Main water heater")[3], "-");

  // Two shower types served: each with its number, the whole ending in a blank.
  const int showers = b.At("Staff showers");
  // The list refers to showers by their position in the store, so the number is looked up and not
  // written out. Naming the same shower twice is enough for two entries: they are listed one after
  // the other, not merged.
  b.Set("Changing room water heater", "SHOWERS-SERVED-REF-ID",
        "( " + std::to_string(showers) + ", " + std::to_string(showers) + " )");
  b.Set("Changing room water heater", "SHOWERS-SERVED-NUM", "( 4, 2.5 )");
  EXPECT_EQ(hws("Changing room water heater")[12], "Staff showers (x4) Staff showers (x2.5) ");
  // More shower types than numbers: the run stops, naming the list.
  b.Set("Changing room water heater", "SHOWERS-SERVED-NUM", "( 4 )");
  // Showers and numbers are paired by index: the first shower takes the 4, and the second asks for
  // index 1 of a list with one number.
  ExpectStop([&] { hws("Changing room water heater"); });
  EXPECT_NE(LogText().find("[Changing room water heater] SHOWERS-SERVED-NUM has not 1 values in the list"),
            std::string::npos)
      << LogText();
}

TEST(DataReflectionTexts, ShowerSolarThermalPhotovoltaicWindAndCollectorRows) {
  QuietLog log;
  Building b(log, Example("mixed.inp"));
  BOC& s = b.Store();
  EXPECT_EQ(Texts([&](DATA& d) { pdf_dr::ShowerTexts(s, b.At("Staff showers"), d); }),
            (Rows{"Staff showers", "Mixer shower", "NO", "YES", "0.45", "-"}));
  b.Set("Staff showers", "WWHRS-FITTED", "NO");
  EXPECT_EQ(Texts([&](DATA& d) { pdf_dr::ShowerTexts(s, b.At("Staff showers"), d); })[4], "-");

  // Two positions are needed: the solar system and the hot water system it serves, whose name
  // fills row 1.
  const Rows solar = Texts(
      [&](DATA& d) { pdf_dr::SolarThermalTexts(s, b.At("Roof solar water heating"), b.At("Changing room water heater"), d); });
  EXPECT_EQ(solar, (Rows{"(1) Roof solar water heating", "Changing room water heater", "6", "South", "30",
                         "Flat plate glazed", "-", "-", "-", "-", "250", "Separate solar cylinder",
                         "50 (Factory insulated)", "YES", "-", "-", "Insulated", "Pumped by mains electricity", "40"}));
  // A thermosiphon circulates without a pump, so the last row, 40 for the pumped system, no longer
  // applies.
  b.Set("Roof solar water heating", "SES-CIRC-SYS", "Thermosiphon");
  EXPECT_EQ(Texts([&](DATA& d) {
              pdf_dr::SolarThermalTexts(s, b.At("Roof solar water heating"), b.At("Changing room water heater"), d);
            })[18],
            "-");

  // An array is described by its area when that is above 0.1 m2, else by its peak power.
  EXPECT_EQ(Texts([&](DATA& d) { pdf_dr::PhotovoltaicTexts(s, b.At("Roof photovoltaics"), d); }),
            (Rows{"(1) Roof photovoltaics", "60", "Monocrystalline silicon", "-", "South", "15", "None or very little",
                  "Moderately ventilated modules"}));
  b.Set("Roof photovoltaics", "AREA", "0.1");
  const Rows byPower = Texts([&](DATA& d) { pdf_dr::PhotovoltaicTexts(s, b.At("Roof photovoltaics"), d); });
  // Exactly 0.1 is not above the limit: the area and the cell type turn to "-" and the peak power
  // of 11 appears.
  EXPECT_EQ(Rows(byPower.begin() + 1, byPower.begin() + 4), (Rows{"-", "-", "11"}));
  b.Set("Roof photovoltaics", "AREA", "0.11");
  // Just above the limit the array is described by its area again, and the peak power is gone
  // although the store still holds it.
  EXPECT_EQ(Texts([&](DATA& d) { pdf_dr::PhotovoltaicTexts(s, b.At("Roof photovoltaics"), d); })[3], "-");

  EXPECT_EQ(Texts([&](DATA& d) { pdf_dr::WindTexts(s, b.At("Roof wind turbine"), d); }),
            (Rows{"(1) Roof wind turbine", "Urban area", "12.6", "15", "6"}));
  EXPECT_EQ(Texts([&](DATA& d) { pdf_dr::SolarCollectorTexts(s, b.At("Shop wall collector"), d); }),
            (Rows{"Shop wall collector", "Transpired", "0.95", "Bypass damper", "Wall mounted", "Set point controlled",
                  "Dark colour", "-", "-", "-", "NO", "-", "-"}));
}

TEST(DataReflectionTexts, CombinedHeatAndPowerEfficiencyAndShares) {
  QuietLog log;
  Building b(log, Example("mixed.inp"));
  BOC& s = b.Store();
  const auto chp = [&] { return Texts([&](DATA& d) { pdf_dr::ChpTexts(s, b.At("Gas CHP unit"), d); }); };
  // 0.5 / 1.6 = 0.3125, kept to three decimals with the half away from zero.
  EXPECT_EQ(chp(), (Rows{"Natural Gas", "0.5", "0.313", "40", "30", "NO", "-", "-"}));
  // The shares are held as fractions and shown as percentages with six significant digits:
  // 0.123456789 becomes 12.3457, and the cooling share of 0.35 below becomes 35.
  b.Set("Gas CHP unit", "BUILD-CHP-SHEAT", "0.123456789");
  b.Set("Gas CHP unit", "TRIGENERATION", "YES");
  b.Set("Gas CHP unit", "COOL-SEER", "0.7");
  b.Set("Gas CHP unit", "BUILD-CHP-SCOOL", "0.35");
  const Rows tri = chp();
  EXPECT_EQ(tri[3], "12.3457");
  // The last two rows were "-" while trigeneration was "NO"; they need both the switch and their
  // values.
  EXPECT_EQ(Rows(tri.begin() + 5, tri.end()), (Rows{"YES", "0.7", "35"}));
  // Without a heat-to-power ratio the electrical efficiency is no number.
  b.Set("Gas CHP unit", "HEAT-POWER-RATIO", "0");
  EXPECT_EQ(chp()[2], "-");
}

TEST(DataReflectionTexts, HvacRowsFollowTheSystemType) {
  QuietLog log;
  Building b(log, Example("mixed.inp"));
  BOC& s = b.Store();
  const PROJECTTables& tables = project_testing::Shipped().tables;
  const auto hvac = [&](const char* name) {
    return Texts([&](DATA& d) { pdf_dr::HvacTexts(s, tables, b.At(name), d); });
  };
  EXPECT_EQ(hvac("Office air conditioning"),
            (Rows{"Office air conditioning", "Single-duct VAV", "LTHW boiler", "Natural Gas", "0.93", "YES",
                  "Variable speed with sensor control", "-", "-", "Air-cooled chiller", "Grid Supplied Electricity",
                  "4.5", "3.2", "NO", "Plate heat exchanger", "0.75", "NO", "1.6", "3", "YES"}));
  b.Set("Office air conditioning", "METERING", "1");
  b.Set("Office air conditioning", "SFP", "0");
  b.Set("Office air conditioning", "HEAT-REC-SYSTEM", "No heat recovery");
  const Rows changed = hvac("Office air conditioning");
  // Row 14 still names the heat recovery, but rows 15 to 18 have nothing left to show after these
  // changes. A METERING of 1 turns the last row to "NO", as with the lighting factor.
  EXPECT_EQ(Rows(changed.begin() + 14, changed.end()), (Rows{"No heat recovery", "-", "-", "-", "-", "NO"}));
  // Radiators heat only: no cooling or ventilation rows.
  const Rows radiators = hvac("Core heating");
  EXPECT_EQ(radiators[2], "LTHW boiler");
  EXPECT_EQ(Rows(radiators.begin() + 9, radiators.begin() + 19), Rows(10, "-"));
  // A system without heating or cooling: no heating rows and no metering row.
  b.Set("Core heating", "TYPE", "No Heating or Cooling");
  // Only TYPE was changed: the heating values are still in the store, and the system type decides
  // that they are not shown.
  const Rows none = hvac("Core heating");
  EXPECT_EQ(Rows(none.begin() + 2, none.begin() + 6), Rows(4, "-"));
  EXPECT_EQ(none[19], "-");
}

// ---- Zone pages ----

TEST(DataReflectionTexts, ZoneVentilationRows) {
  QuietLog log;
  Building b(log, Example("mixed.inp"));
  BOC& s = b.Store();
  // Takes the zone and its system, because the rows mix values of both and some depend on the type
  // of the system.
  const auto vent = [&](const char* zone, const char* system) {
    return Texts([&](DATA& d) { pdf_dr::ZoneVentilationTexts(s, b.At(zone), b.At(system), d); });
  };
  const Rows toilets = vent("Toilets", "Core heating");
  EXPECT_EQ(toilets[2], "Natural");
  // Rows 3 to 6 belong to local mechanical ventilation, which a naturally ventilated zone lacks.
  // The extract rows that follow apply all the same.
  EXPECT_EQ(Rows(toilets.begin() + 3, toilets.begin() + 7), Rows(4, "-"));
  EXPECT_EQ(Rows(toilets.begin() + 7, toilets.begin() + 11), (Rows{"YES", "1.2", "0.3", "Local unit"}));
  const Rows offices = vent("First floor offices", "Office air conditioning");
  EXPECT_EQ(offices[2], "Mechanical - by HVAC system");
  EXPECT_EQ(offices[12], "Dependent on gas sensors");
  EXPECT_EQ(offices[13], "Variable speed drive");

  // Local mechanical ventilation: its fan power and heat recovery, unless it has none.
  b.Set("Toilets", "Q-V-TYPE", "Mechanical");
  b.Set("Toilets", "HEAT-REC-SYSTEM", "No heat recovery");
  const Rows local = vent("Toilets", "Core heating");
  EXPECT_EQ(local[2], "Mechanical");
  // The absence of heat recovery is stated in words in row 4, while the rows that would describe
  // it get "-".
  EXPECT_EQ(local[4], "No heat recovery");
  EXPECT_EQ(Rows(local.begin() + 5, local.begin() + 7), Rows(2, "-"));
  b.Set("Toilets", "HEAT-REC-SYSTEM", "Plate heat exchanger");
  const Rows recovery = vent("Toilets", "Core heating");
  EXPECT_EQ(recovery[5], s.Vtext(b.At("Toilets"), "HEAT-REC-SEFF"));
  // Terminal-unit fan power only under fan coils and the type after them.
  EXPECT_EQ(vent("First floor offices", "Office air conditioning")[11], "-");
  b.Set("Office air conditioning", "TYPE", "Fan coil systems");
  EXPECT_EQ(vent("First floor offices", "Office air conditioning")[11], "0.3");
}

TEST(DataReflectionTexts, ZoneLightingRows) {
  QuietLog log;
  Building b(log, Example("office.inp"));
  BOC& s = b.Store();
  const auto light = [&] { return Texts([&](DATA& d) { pdf_dr::ZoneLightingTexts(s, b.At("Open-plan office"), d); }); };
  // Read once at the start, so that the later checks compare with the value as loaded.
  const std::string parasitic = s.Vtext(b.At("Open-plan office"), "LIGHT-PARAS-PW");
  EXPECT_EQ(light(), (Rows{"500", "-", "110", "0.85", "-", "NO", "PHOTOELECTRIC", "DIMMING", "NO", parasitic, "YES",
                           "Manual on and auto off", "0"}));
  // Air-extracting luminaires give the lighting gains a factor of their own, other than 1.
  struct Gain {
    const char* factor;
    const char* shown;
  };
  // A factor that is not given (-6666) and a factor of 1 both count as no air extraction; 0.8 is a
  // factor of its own and gives "YES".
  for (const Gain g : {Gain{"-6666", "NO"}, Gain{"1", "NO"}, Gain{"0.8", "YES"}}) {
    b.Set("Open-plan office", "LIGHT-GAIN-F", g.factor);
    EXPECT_EQ(light()[5], g.shown) << g.factor;
  }
  // The field's name counts rows from 1, so its four texts stand at index 1 to 4.
  struct Case {
    const char* lightCase;
    Rows rows2to5;
  };
  const std::string watts = s.Vtext(b.At("Open-plan office"), "LIGHT-ACT-WATT");
  const std::string type = s.Vtext(b.At("Open-plan office"), "LIGHT-TYPE");
  // The way the lighting is described decides which of the four rows is filled: a design gives its
  // watts, an unknown installation its lamp type. The example as loaded fills the two between
  // them, with 110 and 0.85.
  for (const Case& c : {Case{"DESIGN", {watts, "-", "-", "-"}}, Case{"UNKNOWN", {"-", "-", "-", type}}}) {
    b.Set("Open-plan office", "LIGHT-CASE", c.lightCase);
    const Rows rows = light();
    EXPECT_EQ(Rows(rows.begin() + 1, rows.begin() + 5), c.rows2to5) << c.lightCase;
  }
  b.Set("Open-plan office", "LIGHT-CONTROL", "BOTH");
  b.Set("Open-plan office", "LIGHT-PH-BACK", "YES");
  b.Set("Open-plan office", "LIGHT-DL-AUT-ZONE", "NO");
  b.Set("Open-plan office", "LIGHT-OCC-SENS-T", "NONE");
  const Rows both = light();
  // From here the report uses words of its own for the stored codes: BOTH is spelled out, and the
  // separate sensor for the back is added to the dimming.
  EXPECT_EQ(both[6], "MANUAL+PHOTOELECTRIC");
  EXPECT_EQ(both[7], "DIMMING (with different sensor for back)");
  EXPECT_EQ(both[10], "No, zoned by user");
  // This row showed "0" with an occupancy sensor. Without one it does not apply, which is not the
  // same as a power of zero.
  EXPECT_EQ(both[12], "-");
  // Manual switching: no photoelectric type; parasitic power only with constant illuminance.
  b.Set("Open-plan office", "LIGHT-CONTROL", "MANUAL");
  EXPECT_EQ(light()[7], "-");
  EXPECT_EQ(light()[9], "-");
  b.Set("Open-plan office", "CONSTANT-ILLUM", "YES");
  EXPECT_EQ(light()[9], parasitic);

  const auto display = [&] { return Texts([&](DATA& d) { pdf_dr::ZoneDisplayLightingTexts(s, b.At("Open-plan office"), d); }); };
  // As loaded the zone gives no display lighting to describe. Once the power and the efficacy are
  // set below, the row shows the efficacy.
  EXPECT_EQ(display()[1], "-");
  b.Set("Open-plan office", "LIGHT-DISP-PW-ORI", "5");
  b.Set("Open-plan office", "LAMP-BALLAST-EFF-DL", "27.5");
  EXPECT_EQ(display()[1], "27.5");
}

TEST(DataReflectionTexts, ZoneHotWaterShellAndThermalBridges) {
  QuietLog log;
  Building b(log, Example("mixed.inp"));
  BOC& s = b.Store();
  const int zone = b.At("Fitness room");
  EXPECT_EQ(Texts([&](DATA& d) { pdf_dr::ZoneHotWaterTexts(s, zone, d); }), (Rows{"Changing room water heater", "6"}));
  EXPECT_EQ(Texts([&](DATA& d) { pdf_dr::ZoneShellTexts(s, zone, b.Project().compliancePos, d); }), Rows{"-"});
  // The switch is in the compliance object and the value in the zone, so the function is given
  // both positions.
  b.Set("Compliance", "SHELL-AND-CORE", "YES");
  EXPECT_EQ(Texts([&](DATA& d) { pdf_dr::ZoneShellTexts(s, zone, b.Project().compliancePos, d); }),
            Rows{s.Vtext(zone, "SHELL-ASSUMED")});
  b.Set("Fitness room", "JNCT-SILL-MC", "0.0412");
  const Rows psi = Texts([&](DATA& d) { pdf_dr::ZoneThermalBridgeTexts(s, zone, d); });
  // Stops the test here if the number of rows is wrong, before the indexing below could read past
  // the end.
  ASSERT_EQ(psi.size(), 14u);
  EXPECT_EQ(psi[5], "0.0412");  // metal clad first, the sill sixth
  // The fourteen rows are the same seven junctions twice, so the sill without metal cladding comes
  // seven rows later: 5 + 7 = 12.
  EXPECT_EQ(psi[12], s.Vtext(zone, "JNCT-SILL"));
}

TEST(DataReflectionTexts, EnvelopeWindowAndDoorRows) {
  QuietLog log;
  Building b(log, Example("mixed.inp"));
  BOC& s = b.Store();
  const auto envelope = [&](const char* wall) { return Texts([&](DATA& d) { pdf_dr::EnvelopeTexts(s, b.At(wall), d); }); };
  EXPECT_EQ(envelope("Fitness room west wall"), (Rows{"(1) Fitness room west wall", "Wall", "35", "West", "Exterior",
                                                      "External wall"}));
  // The multiplier as typed, and the name cut to 23 characters.
  b.Set("Fitness room west wall", "MULTIPLIER", "2.0");
  EXPECT_EQ(envelope("Fitness room west wall")[0], "(2.0) Fitness room west wall");
  // The limit covers the name alone, not the multiplier in front. "Fitness room west wall" has 22
  // characters and stays whole, while this name loses its last three.
  EXPECT_EQ(envelope("First floor core partition")[0], "(1) First floor core partit");
  EXPECT_EQ(envelope("Stair core floor")[4], "Underground");
  EXPECT_EQ(envelope("First floor core partition")[4], "Unheated");
  // A roof of a pitch of 10 degrees or less is flat.
  EXPECT_EQ(envelope("Fitness room roof")[1], "Flat roof");
  b.Set("Fitness room roof", "PITCH", "10");
  EXPECT_EQ(envelope("Fitness room roof")[1], "Flat roof");
  b.Set("Fitness room roof", "PITCH", "10.5");
  EXPECT_EQ(envelope("Fitness room roof")[1], "Pitched roof");

  // The wall is passed separately from the window, so the same window can be shown in a wall or in
  // a roof below without changing the store.
  const auto window = [&](const char* w, const char* wall) {
    return Texts([&](DATA& d) { pdf_dr::WindowTexts(s, b.At(w), b.At(wall), d); });
  };
  EXPECT_EQ(window("Fitness room window", "Fitness room west wall"),
            (Rows{"(1) Fitness room window", "Fitness room west wall", "10", "Double glazing", "Internal", "Medium",
                  "Translucent", "1", "0.15 / 0"}));
  b.Set("Fitness room window", "SHADING-POSITION", "None");
  b.Set("Fitness room window", "BRISE-SOLEIL", "YES");
  const Rows unshaded = window("Fitness room window", "Fitness room west wall");
  // Without shading its two detail rows turn to "-". The brise-soleil is not counted as shading
  // here: it is added in words to the factor in row 7.
  EXPECT_EQ(Rows(unshaded.begin() + 4, unshaded.begin() + 8), (Rows{"None", "-", "-", "1 (with brise-soleil)"}));
  // In a roof a window shows its opening type, unless it is a display window.
  const std::string opening = s.Vtext(b.At("Fitness room window"), "ROOF-OPENING-TYPE");
  // Three blanks stand between the area and the bracket, and the check is exact about them.
  EXPECT_EQ(window("Fitness room window", "Fitness room roof")[2], "10   (" + opening + ")");
  b.Set("Fitness room window", "DISP-WIND", "YES");
  // "Display" takes the place of the opening type in the bracket; the two are not shown together.
  EXPECT_EQ(window("Fitness room window", "Fitness room roof")[2], "10   (Display)");

  const auto door = [&] {
    return Texts([&](DATA& d) { pdf_dr::DoorTexts(s, b.At("Stair core exit door"), b.At("Stair core roof"), d); });
  };
  // The construction's name is cut as well, here after 25 characters, so its final "n" is missing.
  EXPECT_EQ(door(), (Rows{"(1) Stair core exit door", "Stair core roof", "2.2", "Personnel", "Entrance door constructio"}));
  b.Set("Stair core exit door", "TYPE", "Vehicle Access Doors");
  // The stored type "Vehicle Access Doors" is shortened to the report's own wording, like the two
  // other door types checked here.
  EXPECT_EQ(door()[3], "Vehicle access");
  b.Set("Stair core exit door", "TYPE", "High Usage Entrance Doors");
  EXPECT_EQ(door()[3], "High usage entrance");
}

}  // namespace
