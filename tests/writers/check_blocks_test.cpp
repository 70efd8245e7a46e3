// The opening and check blocks of the compliance input files on the example office, whose
// compliance object is set, case by case, to the run types, modular settings and check figures
// that choose their lines.
#include "writers_test_support.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using testing_support::ExpectStop;
using testing_support::QuietLog;
using writers_testing::BlockLines;
using writers_testing::Keys;
using writers_testing::KeyValue;
using writers_testing::Lines;

// The office calculated and reported, with the compliance values of the compliance documents.
struct Office {
  // The members are built in their declared order, building first and then l, and the body runs
  // after both. Calc therefore finds a reported building and the shipped libraries, and a test
  // that holds an Office starts with the compliance values in place.
  explicit Office(const QuietLog& log, const std::string& text = writers_testing::ExampleText("office.inp"))
      : building(writers_testing::Reported(log, text)), l(writers_testing::Shipped()) {
    Compliance().Calc(l.defaults, l.tables, l.hvgTables, Store(), building->inputStore.InputPath());
  }
  // Calling front() on an empty vector is undefined, so an example text used here must yield at
  // least one compliance object.
  COMPLIANCE& Compliance() { return building->compliances.front(); }
  BOC& Store() { return building->inputStore; }
  // C() and G() give positions in the store, for use with Set and Vcod. They are not indices into
  // compliances.
  int C() { return Compliance().position; }
  int G() { return Compliance().generalPosition; }
  // Changes the stored text and runs no calculation. The block functions are called again after an
  // edit, and a text taken earlier keeps its old figures.
  void Set(int at, const std::string& keyword, const std::string& text) { Store().ModKey(at, keyword, text); }
  // Returns the first object of that name. A missing name marks the test as failed but does not
  // end it, and the 0 returned then sends later edits to the first object of the store, so further
  // failures may only follow from the first one.
  int Find(const std::string& name) {
    for (int i = 0; i < Store().ObjectCount(); ++i)
      if (Store().Object(i).name == name) return i;
    ADD_FAILURE() << "no object " << name;
    return 0;
  }
  // The six trailing zeros are the same in each call of fCHECK1 here, so differences between the
  // expected blocks come from the stored values and the tables passed in.
  std::string Check1() { return Compliance().fCHECK1(l.defaults, l.tables, Store(), 0, 0, 0, 0, 0, 0); }
  std::string Check2() { return Compliance().fCHECK2(l.defaults, l.tables, Store()); }
  std::string Check2J() { return Compliance().fCHECK2_J(l.defaults, l.tables, Store()); }

  // Owns the building, so the references that Compliance() and Store() hand out are good only
  // while this Office lives.
  std::unique_ptr<PROJECT> building;
  writers_testing::Libraries& l;
};

TEST(OpeningBlocks, ConditionalLinesOfEachFile) {
  QuietLog log;
  Office office(log);
  const int c = office.C();
  // A function and not a stored text, because the cases below edit the store and need the block
  // written anew each time.
  auto uk = [&] { return office.Compliance().fINIT(office.l.defaults, office.l.tables, office.Store()); };
  auto jersey = [&] { return office.Compliance().fINIT_J(office.l.defaults, office.l.tables, office.Store()); };
  const std::vector<std::string> general = {"P-NAME", "B-TYPE", "B-ADDRESS", "B-CITY", "B-POSTCODE", "C-NAME",
                                            "C-TELEPHONE", "C-ADDRESS", "C-CITY", "C-POSTCODE", "FOUNDATION-AREA",
                                            "CENGINE", "CENGINE-VAL", "CENGINE-VERSION", "INTERFACE",
                                            "INTERFACE-VERSION"};
  auto project = BlockLines(uk(), "\"OSMIT-PROJECT\" = GENERAL");
  // The vectors are compared element by element, so this fixes the order of the lines as well as
  // their presence.
  EXPECT_EQ(Keys(project), general);
  EXPECT_EQ(KeyValue(project, "CENGINE"), "\"TOLV\"");
  // The same word stands without quotes here and with quotes under CENGINE, so the two lines are
  // written differently on purpose of the format and must not share one expectation.
  EXPECT_EQ(KeyValue(project, "CENGINE-VAL"), "TOLV");
  EXPECT_EQ(KeyValue(project, "CENGINE-VERSION"), "v6.1.a.0");
  EXPECT_EQ(KeyValue(project, "P-NAME"), "\"Small Office London\"");  // a text keeps its quotes
  office.Set(office.G(), "FOUNDATION-AREA", "1234.567");
  // 1234.567 becomes 1234.57 both with two decimals and with six significant digits, so this line
  // alone does not tell which of the two rules is at work.
  EXPECT_EQ(KeyValue(BlockLines(uk(), "\"OSMIT-PROJECT\" = GENERAL"), "FOUNDATION-AREA"), "1234.57");
  writers_testing::ExpectEqualsInColumn(Lines(uk()), 22);

  // One set of stored values with the keys expected from both forms. The settings go to the
  // compliance object, and an empty list means the example as it stands.
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> settings;
    std::vector<std::string> ukKeys;      // of the run-setting block
    std::vector<std::string> jerseyKeys;  // of the same block in the Jersey file
  };
  // The lines common to all cases. Conditional lines go in at fixed places: BR-S6-BTYPE after
  // BR-STAGE, and the shell and modular lines between SOLAR-GAIN-CHECK and ALT-SYS-CONSIDER.
  const std::vector<std::string> plain = {"TYPE", "BR-STAGE", "SOLAR-GAIN-CHECK", "ALT-SYS-CONSIDER"};
  // The two forms part in two places. BR-S6-BTYPE appears for Scotland in the UK form alone, and
  // SHELL-AND-CORE needs EPC-TYPE None in the UK form but not in the Jersey form.
  // MODULAR-CORRECTION shows in neither form unless MODULAR-PORTABLE is YES too.
  const Case cases[] = {
      {"England", {}, plain, plain},
      {"Scotland", {{"BR-TYPE", "Scotland"}}, {"TYPE", "BR-STAGE", "BR-S6-BTYPE", "SOLAR-GAIN-CHECK", "ALT-SYS-CONSIDER"},
       plain},
      {"shell and core with a certificate", {{"SHELL-AND-CORE", "YES"}}, plain,
       {"TYPE", "BR-STAGE", "SOLAR-GAIN-CHECK", "SHELL-AND-CORE", "ALT-SYS-CONSIDER"}},
      {"shell and core without a certificate",
       {{"SHELL-AND-CORE", "YES"}, {"EPC-TYPE", "None"}},
       {"TYPE", "BR-STAGE", "SOLAR-GAIN-CHECK", "SHELL-AND-CORE", "ALT-SYS-CONSIDER"},
       {"TYPE", "BR-STAGE", "SOLAR-GAIN-CHECK", "SHELL-AND-CORE", "ALT-SYS-CONSIDER"}},
      {"correction without a modular building", {{"MODULAR-CORRECTION", "YES"}}, plain, plain},
      {"modular without correction",
       {{"MODULAR-PORTABLE", "YES"}},
       {"TYPE", "BR-STAGE", "SOLAR-GAIN-CHECK", "MODULAR-PORTABLE", "ALT-SYS-CONSIDER"},
       {"TYPE", "BR-STAGE", "SOLAR-GAIN-CHECK", "MODULAR-PORTABLE", "ALT-SYS-CONSIDER"}},
      {"modular with correction",
       {{"MODULAR-PORTABLE", "YES"}, {"MODULAR-CORRECTION", "YES"}},
       {"TYPE", "BR-STAGE", "SOLAR-GAIN-CHECK", "MODULAR-PORTABLE", "MODULAR-CORRECTION", "ALT-SYS-CONSIDER"},
       {"TYPE", "BR-STAGE", "SOLAR-GAIN-CHECK", "MODULAR-PORTABLE", "MODULAR-CORRECTION", "ALT-SYS-CONSIDER"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    std::vector<std::pair<std::string, std::string>> before;
    for (const auto& [keyword, text] : k.settings) {
      // The old text has to be read before Set overwrites it. A keyword may stand only once in a
      // case: a second entry would save the changed text, and the restoring loop, which runs
      // forward, would end on that.
      before.emplace_back(keyword, office.Store().Vcod(c, keyword));
      office.Set(c, keyword, text);
    }
    EXPECT_EQ(Keys(BlockLines(uk(), "\"TOLV\" = COMPLIANCE")), k.ukKeys);
    EXPECT_EQ(Keys(BlockLines(jersey(), "\"TOLV\" = COMPLIANCE")), k.jerseyKeys);
    // Puts the store back so that the cases do not depend on their order. Without it the Scottish
    // BR-TYPE would carry over into the shell and modular cases.
    for (const auto& [keyword, text] : before) office.Set(c, keyword, text);
  }
  // The Jersey file has no foundation area, names its first block after its tool, and shows the
  // code text of BR-TYPE as its type.
  auto jerseyProject = BlockLines(jersey(), "\"FENTA-PROJECT\" = GENERAL");
  std::vector<std::string> jerseyGeneral = general;
  // The erased position must exist, as erasing end() is undefined. FOUNDATION-AREA therefore has
  // to stay in the general list above.
  jerseyGeneral.erase(std::find(jerseyGeneral.begin(), jerseyGeneral.end(), "FOUNDATION-AREA"));
  EXPECT_EQ(Keys(jerseyProject), jerseyGeneral);
  office.Set(c, "BR-TYPE", "Jersey");
  EXPECT_EQ(KeyValue(BlockLines(jersey(), "\"TOLV\" = COMPLIANCE"), "TYPE"), "Jersey");
}

TEST(Check1, LinesAndFactorsByJurisdictionAndModularSetting) {
  QuietLog log;
  Office office(log);
  const int c = office.C();
  // Comparison figures of 25, 12345.678 and one third of a kWh per m2 over the office's 260 m2.
  office.Set(c, "KG-CO2-NOT", "6500");
  // 3209876.28 / 260 = 12345.678, which the TER line shows as 12345.7. A large figure thus keeps
  // six significant digits and loses its second decimal.
  office.Set(c, "KG-CO2-TARGET", "3209876.28");
  // 86.6666666667 / 260 = 0.3333, shown as 0.33 in this form. The Jersey test feeds in the same
  // number and expects 0.333333.
  office.Set(c, "KWH-PRIM-NOT", "86.6666666667");
  office.Set(c, "MODULAR-YEARS", "Planned use less than 2 years");  // row 1 of the factor tables
  office.Set(c, "MODULAR-ADL2-T3", "Modules made 1990 to 2001");   // column 2: 1.6

  const std::vector<std::string> england = {"BER", "KG-CO2-NOT/M2", "TER", "BPER", "KWH-PRIM-NOT/M2", "TPER"};
  auto block = BlockLines(office.Check1(), "\"CHECK1\" = CHECK1");
  // MODULAR-YEARS and MODULAR-ADL2-T3 are already set at this point, yet no factor line is
  // expected: those two choose a factor but do not switch its line on.
  EXPECT_EQ(Keys(block), england);
  EXPECT_EQ(KeyValue(block, "BER"), "12.63");
  EXPECT_EQ(KeyValue(block, "KG-CO2-NOT/M2"), "25");
  EXPECT_EQ(KeyValue(block, "TER"), "12345.7");
  EXPECT_EQ(KeyValue(block, "KWH-PRIM-NOT/M2"), "0.33");
  writers_testing::ExpectEqualsInColumn(block, 23);

  office.Set(c, "MODULAR-PORTABLE", "YES");
  // Both settings are needed for the factor lines. They stay on for the rest of the test.
  office.Set(c, "MODULAR-CORRECTION", "YES");
  struct Case {
    const char* brType;
    std::vector<std::string> keys;
    std::vector<std::pair<std::string, std::string>> values;
  };
  // England and Wales share one list, and Scotland adds six lines from BDER to
  // MODULAR-TDER-FACTOR. With the same row and column settings the TER factor is 1.6 while the
  // TPER and TDER factors are 1, so a mix-up of the tables would show.
  const Case cases[] = {
      {"England",
       {"BER", "KG-CO2-NOT/M2", "TER", "MODULAR-TER-FACTOR", "BPER", "KWH-PRIM-NOT/M2", "TPER", "MODULAR-TPER-FACTOR"},
       {{"MODULAR-TER-FACTOR", "1.6"}, {"MODULAR-TPER-FACTOR", "1"}}},
      {"Wales",
       {"BER", "KG-CO2-NOT/M2", "TER", "MODULAR-TER-FACTOR", "BPER", "KWH-PRIM-NOT/M2", "TPER", "MODULAR-TPER-FACTOR"},
       {{"MODULAR-TER-FACTOR", "1.6"}, {"MODULAR-TPER-FACTOR", "1"}}},
      {"Scotland",
       {"BER", "KG-CO2-NOT/M2", "TER", "MODULAR-TER-FACTOR", "BPER", "KWH-PRIM-NOT/M2", "TPER", "MODULAR-TPER-FACTOR",
        "BDER", "KWH-DEL-NOT/M2", "TDER", "KWH-DEL-NOT2/M2", "TDER2", "MODULAR-TDER-FACTOR"},
       {{"MODULAR-TER-FACTOR", "1.6"}, {"KWH-DEL-NOT2/M2", "0"}, {"TDER2", "0"}, {"MODULAR-TDER-FACTOR", "1"}}},
      // England and Wales without guide values: no energy lines, and no factor table, so the
      // factor that the check applied, 1.
      {"England and Wales without guide values", {"BER", "KG-CO2-NOT/M2", "TER", "MODULAR-TER-FACTOR"},
       {{"MODULAR-TER-FACTOR", "1"}}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.brType);
    // BR-TYPE is overwritten on each pass and not restored, so the loop ends on the type without
    // guide values. The steps after it have to set England again.
    office.Set(c, "BR-TYPE", k.brType);
    block = BlockLines(office.Check1(), "\"CHECK1\" = CHECK1");
    EXPECT_EQ(Keys(block), k.keys);
    for (const auto& [key, value] : k.values) EXPECT_EQ(KeyValue(block, key), value) << key;
  }
  // A comparison building without emissions takes no CO2 factor.
  office.Set(c, "BR-TYPE", "England");
  // The modular settings still select 1.6, so the 1 expected next can only come from the zero
  // comparison figure.
  office.Set(c, "KG-CO2-NOT", "0");
  EXPECT_EQ(KeyValue(BlockLines(office.Check1(), "\"CHECK1\" = CHECK1"), "MODULAR-TER-FACTOR"), "1");
  // A factor table that the library lacks stops the run before any file is written.
  office.Set(c, "KG-CO2-NOT", "6500");
  // BR-TYPE is England and the comparison figure is above zero again, the state in which the
  // England case took 1.6 from a table. Hence the message below names the England table.
  PROJECTTables empty;
  const RunStop stop =
      ExpectStop([&] { office.Compliance().fCHECK1(office.l.defaults, empty, office.Store(), 0, 0, 0, 0, 0, 0); });
  EXPECT_EQ(stop.status(), 1);
  EXPECT_NE(log.Console().find("ERROR: Missing library value tModular_TER_Factor_Eng"), std::string::npos);
}

TEST(Check1, JerseyFormPlainFiguresAndAFactorWhateverTheComparison) {
  QuietLog log;
  Office office(log);
  const int c = office.C();
  // The Jersey form takes no trailing figures, unlike fCHECK1, and is written anew on each call so
  // that it follows the edits below.
  auto check = [&] { return BlockLines(office.Compliance().fCHECK1_J(office.l.defaults, office.l.tables, office.Store()),
                                       "\"CHECK1\" = CHECK1"); };
  office.Set(c, "KWH-JER-NOT", "86.6666666667");
  office.Set(c, "IF", "0.125");
  auto block = check();
  EXPECT_EQ(Keys(block), (std::vector<std::string>{"KG-CO2-REF/M2", "KG-CO2-ACT/M2", "KWH-REF/M2", "KWH-ACT/M2",
                                                   "KWH-TARGET/M2", "IF", "RB"}));
  // 86.6666666667 / 260 with six significant digits, not cut to two decimals as in the UK form.
  EXPECT_EQ(KeyValue(block, "KWH-REF/M2"), "0.333333");
  EXPECT_EQ(KeyValue(block, "KG-CO2-ACT/M2"), "12.6268");
  // 0.125 is exact in binary and so a true tie. The expected 0.13 means that ties round away from
  // zero; rounding half to even would give 0.12.
  EXPECT_EQ(KeyValue(block, "IF"), "0.13");
  writers_testing::ExpectEqualsInColumn(block, 22);
  office.Set(c, "MODULAR-PORTABLE", "YES");
  office.Set(c, "MODULAR-CORRECTION", "YES");
  office.Set(c, "MODULAR-YEARS", "Planned use less than 2 years");
  office.Set(c, "MODULAR-DATE-JERSEY", "Modules made before 2016");
  // In the UK form a zero here brings the factor back to 1. The Jersey form must still give the
  // table's 1.5, so the two must not share that condition.
  office.Set(c, "KG-CO2-NOT", "0");
  EXPECT_EQ(KeyValue(check(), "MODULAR-TER-FACTOR"), "1.5");
}

TEST(Check3, OneBlockPerCheckedZoneInStoreOrder) {
  QuietLog log;
  Office office(log);
  auto check = [&] { return office.Compliance().fCHECK3(office.l.defaults, office.l.tables, office.Store()); };
  // The office's open-plan office and meeting room are checked; their gains stay below the limit.
  const std::string text = check();
  // A missing first header fails here, since npos is the largest value. A missing second header
  // would pass, and is caught by the comparison of its block below.
  EXPECT_LT(text.find("\"Open-plan office\" = CHECK3"), text.find("\"Meeting room\" = CHECK3"));
  const auto block = BlockLines(text, "\"Meeting room\" = CHECK3");
  // Whole lines are compared, which also fixes the spacing: 24 characters stand before the equals
  // sign here, against 22 in the CHECK2-CHP block further down.
  EXPECT_EQ(block, (std::vector<std::string>{"\"Meeting room\" = CHECK3", "  SOLAR-GAIN-OVER-LIMIT = NO",
                                             "  OVER-LIMIT-PERC       = -47.8", "  INTERNAL-BLINDS       = NO",
                                             "  .."}));
  EXPECT_EQ(text, office.Compliance().fCHECK3_J(office.l.defaults, office.l.tables, office.Store()));
  const int meeting = office.Find("Meeting room");
  office.Set(meeting, "SOLAR-GAIN-OVER-LIMIT", "YES");
  // Element 0 is the header, so element 1 is the first line of the block. It follows the stored
  // flag although nothing has been calculated since the edit.
  EXPECT_EQ(BlockLines(check(), "\"Meeting room\" = CHECK3")[1], "  SOLAR-GAIN-OVER-LIMIT = YES");
  for (const char* zone : {"Open-plan office", "Meeting room"}) office.Set(office.Find(zone), "SOLAR-GAIN-CHECK", "NO");
  // With both zones unchecked the text is wholly empty, with no header or end line left over. This
  // also shows that no other zone of the office contributes a block.
  EXPECT_EQ(check(), "");
}

TEST(EmptyChecks, TwoLinesEachAndTheSameInBothFiles) {
  QuietLog log;
  Office office(log);
  // In this test c is the compliance object itself, not its store position as in the other tests.
  COMPLIANCE& c = office.Compliance();
  PROJECTDefaults& d = office.l.defaults;
  PROJECTTables& t = office.l.tables;
  BOC& s = office.Store();
  EXPECT_EQ(c.fCHECK4(d, t, s), "\"CHECK4\" = CHECK4\n  ..\n");
  EXPECT_EQ(c.fCHECK5(d, t, s), "\"CHECK5\" = CHECK5\n  ..\n");
  EXPECT_EQ(c.fCHECK5_J(d, t, s), c.fCHECK5(d, t, s));
  EXPECT_EQ(c.fCHECK6(d, t, s), "\"CHECK6\" = CHECK6\n  ..\n");
  EXPECT_EQ(c.fCHECK6_J(d, t, s), c.fCHECK6(d, t, s));
  // CHECK4 is the exception to the equal pairs above: its Jersey form has a Q50-INF line, where
  // the UK form has only the header and the end line.
  EXPECT_EQ(c.fCHECK4_J(d, t, s), "\"CHECK4\" = CHECK4\n  Q50-INF               = 5\n  ..\n");
}

TEST(Check2, EnvelopeLinesByJurisdiction) {
  QuietLog log;
  Office office(log);
  const int c = office.C();
  // This header has no blank before the equals sign, unlike that of CHECK1, and the lookup text
  // has to be spelled the same way.
  const std::string header = "\"CHECK2\"= CHECK2";
  // Joins each stem with each suffix, stem by stem: WALL and FLOOR with -U-MIN and -MIN give
  // WALL-U-MIN, WALL-MIN, FLOOR-U-MIN, FLOOR-MIN. The blocks list their lines in that order, so
  // swapping the loops would break the comparisons.
  auto kinds = [](std::vector<std::string> stems, const std::vector<std::string>& suffixes) {
    std::vector<std::string> keys;
    for (const std::string& stem : stems)
      for (const std::string& suffix : suffixes) keys.push_back(stem + suffix);
    return keys;
  };
  const std::vector<std::string> tail = {"Q50-INF", "Q50-INF-CHECK", "LIGHT-METERING", "ELEC-POWER-FACTOR",
                                         "LENI-CALC-CRIT2"};
  // The first list is taken by value and extended as a copy, so tail and the other shared lists
  // stay unchanged between uses.
  auto join = [](std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  const std::vector<std::string> highest = {"-U-AVE", "-U-MAX", "-MAX"};
  const std::vector<std::string> lowest = {"-U-MIN", "-MIN"};
  // England splits roofs into P-ROOF and F-ROOF, giving 9 kinds of 3 lines plus the 5 of the tail,
  // 32 in all. Wales adds 8 kinds of 2 lowest-value lines, with a single ROOF there, for 48. The
  // other types have one ROOF throughout and 29 lines. Jersey has no ROOFLIGHT and comes to 21 +
  // 14 + 5 = 40.
  const auto englandKeys =
      join(kinds({"WALL", "FLOOR", "P-ROOF", "F-ROOF", "WINROOF", "ROOFLIGHT", "P-DOOR", "V-DOOR", "H-DOOR"}, highest), tail);
  const auto walesKeys = join(
      join(kinds({"WALL", "FLOOR", "P-ROOF", "F-ROOF", "WINROOF", "ROOFLIGHT", "P-DOOR", "V-DOOR", "H-DOOR"}, highest),
           kinds({"WALL", "FLOOR", "ROOF", "WINROOF", "ROOFLIGHT", "P-DOOR", "V-DOOR", "H-DOOR"}, lowest)),
      tail);
  const auto otherKeys =
      join(kinds({"WALL", "FLOOR", "ROOF", "WINROOF", "ROOFLIGHT", "P-DOOR", "V-DOOR", "H-DOOR"}, highest), tail);
  const auto jerseyKeys =
      join(join(kinds({"WALL", "FLOOR", "ROOF", "WINROOF", "P-DOOR", "V-DOOR", "H-DOOR"}, highest),
                kinds({"WALL", "FLOOR", "ROOF", "WINROOF", "P-DOOR", "V-DOOR", "H-DOOR"}, lowest)),
           tail);

  auto block = BlockLines(office.Check2(), header);
  EXPECT_EQ(Keys(block), englandKeys);
  EXPECT_EQ(KeyValue(block, "WALL-MAX"), "\"Office south wall\"");
  EXPECT_EQ(KeyValue(block, "ROOFLIGHT-MAX"), "\"No external rooflights\"");
  writers_testing::ExpectEqualsInColumn(block, 22);
  // BR-TYPE is still that of the example here, so the Jersey list comes from the function called
  // and not from the stored type.
  EXPECT_EQ(Keys(BlockLines(office.Check2J(), header)), jerseyKeys);
  office.Set(c, "BR-TYPE", "Wales");
  block = BlockLines(office.Check2(), header);
  EXPECT_EQ(Keys(block), walesKeys);
  // Without rooflights the lowest value is still written, as zero with one decimal, beside the
  // text that stands in for an element's name.
  EXPECT_EQ(KeyValue(block, "ROOFLIGHT-U-MIN"), "0.0");
  EXPECT_EQ(KeyValue(block, "ROOFLIGHT-MIN"), "\"No external rooflights\"");
  EXPECT_EQ(KeyValue(block, "WALL-U-MIN"), "0.26");
  for (const char* other : {"Scotland", "England and Wales without guide values"}) {
    office.Set(c, "BR-TYPE", other);
    EXPECT_EQ(Keys(BlockLines(office.Check2(), header)), otherKeys) << other;
  }
  // A building without walls or windows: the kind's text, its statistics still written.
  office.Set(c, "WALL-MAX", "-6666");
  office.Set(c, "WINROOF-MAX", "-6666");
  // The UK form has no -MIN lines under the type that the loop above left in place. This edit is
  // for the Jersey form, which is checked last.
  office.Set(c, "WINROOF-MIN", "-6666");
  block = BlockLines(office.Check2(), header);
  EXPECT_EQ(KeyValue(block, "WALL-MAX"), "\"No heat loss walls\"");
  // Only WALL-MAX was changed, so the average keeps its earlier value: the text replaces the
  // element's name and leaves the figures alone.
  EXPECT_EQ(KeyValue(block, "WALL-U-AVE"), "0.26");
  EXPECT_EQ(KeyValue(block, "WINROOF-MAX"), "\"No external windows/roof-windows\"");
  block = BlockLines(office.Check2J(), header);
  // The wording differs between the forms, roof-windows in the UK one and rooflights here, so the
  // two texts cannot be merged.
  EXPECT_EQ(KeyValue(block, "WINROOF-MAX"), "\"No external windows/rooflights\"");
  EXPECT_EQ(KeyValue(block, "WINROOF-MIN"), "\"No external windows/rooflights\"");
}

TEST(Check2, SystemGeneratorAndZoneBlocks) {
  QuietLog log;
  Office office(log);
  const int c = office.C();
  // The positions are looked up once and used through the whole test, which holds because the
  // edits below change keywords and do not add or remove objects.
  const int system = office.Find("Boiler and radiators");
  const int heater = office.Find("Gas water heater");
  const int toilets = office.Find("Toilets");
  const std::string systemHeader = "\"Boiler and radiators\" = CHECK2-HVAC";

  std::string text = office.Check2();
  // Generators and systems in input order, the zones after them.
  EXPECT_LT(text.find("\"Gas water heater\" = CHECK2-DHW"), text.find(systemHeader));
  EXPECT_LT(text.find(systemHeader), text.find("\"Open-plan office\" = CHECK2-ZONE"));
  // These are the lines before any edit. The edits further down build on one another and are
  // mostly not undone, so the order of the steps matters.
  EXPECT_EQ(Keys(BlockLines(text, systemHeader)),
            (std::vector<std::string>{"HEAT-GEN-SEFF", "HVACGUIDE-HEAT", "METERING"}));
  EXPECT_EQ(Keys(BlockLines(text, "\"Toilets\" = CHECK2-ZONE")),
            (std::vector<std::string>{"EXH-SFP", "HVACGUIDE-SFP", "SFP", "LIGHT-EFF-LUMIN", "HVACGUIDE-LIGHT"}));
  EXPECT_EQ(KeyValue(BlockLines(text, "\"Toilets\" = CHECK2-ZONE"), "SFP"), "{0.3}");  // the stored text
  writers_testing::ExpectEqualsInColumn(BlockLines(text, systemHeader), 23);

  // A system without floor area has a block only while it serves an activated generator.
  office.Set(system, "AREA", "0");
  EXPECT_EQ(office.Check2().find(systemHeader), std::string::npos);
  // The area is still 0, so the block returns only through this reference to the heater. Taking
  // the heater out of use then removes both blocks at once.
  office.Set(system, "DHW-SERVED-REF", "( \"Gas water heater\" )");
  EXPECT_NE(office.Check2().find(systemHeader), std::string::npos);
  office.Set(heater, "ACTIVATED", "NO");
  text = office.Check2();
  EXPECT_EQ(text.find(systemHeader), std::string::npos);
  EXPECT_EQ(text.find("CHECK2-DHW"), std::string::npos);  // nor has the heater out of use
  office.Set(heater, "ACTIVATED", "YES");
  // No heating or cooling: never a block.
  office.Set(system, "TYPE", "No Heating or Cooling");
  // With its floor area back and the heater active again, both reasons for a block hold. Its
  // absence can then come only from the system's type.
  office.Set(system, "AREA", "260");
  EXPECT_EQ(office.Check2().find(systemHeader), std::string::npos);

  // A store loss that is not given, and a heater on the space-heating system.
  office.Set(heater, "STORE-LOSS-DAY", "-6666");
  office.Set(heater, "HEAT-GEN-TYPE", "Using Central Heating boiler");
  // Compares the whole list, so the heater keeps its guide value line and loses any line for its
  // own efficiency or store loss.
  EXPECT_EQ(Keys(BlockLines(office.Check2(), "\"Gas water heater\" = CHECK2-DHW")),
            (std::vector<std::string>{"HVACGUIDE-DHW"}));

  // A zone without a fan-power list; display lighting, with its rounding, and the shell zone of
  // a shell-and-core building as built, which shows no display lighting but its shell setting.
  office.Set(toilets, "SFP-LIST", "( -6666 )");
  // The fan-power list takes two lines with it, SFP and HVACGUIDE-SFP, while EXH-SFP stays. The
  // display lighting settings bring three new lines at the end.
  office.Set(toilets, "LIGHT-DISP-PW-ORI", "12");
  office.Set(toilets, "LIGHT-DISP-PW", "12.34567");
  auto toiletKeys = [&] { return Keys(BlockLines(office.Check2(), "\"Toilets\" = CHECK2-ZONE")); };
  EXPECT_EQ(toiletKeys(), (std::vector<std::string>{"EXH-SFP", "LIGHT-EFF-LUMIN", "HVACGUIDE-LIGHT",
                                                    "LAMP-BALLAST-EFF-DL", "LIGHT-DISP-WATT/M2", "HVACGUIDE-DSP-LIGHT"}));
  // 12.34567 is rounded to three decimals, 12.346, where most figures of CHECK1 have two.
  EXPECT_EQ(KeyValue(BlockLines(office.Check2(), "\"Toilets\" = CHECK2-ZONE"), "LIGHT-DISP-WATT/M2"), "12.346");
  office.Set(c, "SHELL-AND-CORE", "YES");
  office.Set(c, "EPC-TYPE", "None");
  office.Set(c, "BR-STAGE", "As built");
  office.Set(toilets, "SHELL-ASSUMED", "YES");
  // The display lighting values are still stored, so the shell condition is what suppresses their
  // three lines and puts SHELL-ASSUMED in their place.
  EXPECT_EQ(toiletKeys(), (std::vector<std::string>{"EXH-SFP", "LIGHT-EFF-LUMIN", "HVACGUIDE-LIGHT", "SHELL-ASSUMED"}));
  // The Jersey form: installed lighting power and lamp efficacy, no display power, and the shell
  // setting whatever the certificate.
  office.Set(c, "EPC-TYPE", "EPC England");
  // The certificate and the stage no longer match the as-built case above, but SHELL-AND-CORE and
  // SHELL-ASSUMED are still YES. That is enough for the Jersey form to show the shell setting, and
  // it keeps the display lighting lines beside it.
  office.Set(c, "BR-STAGE", "As designed");
  office.Set(toilets, "LIGHT-EFF-LAMP", "100");
  EXPECT_EQ(Keys(BlockLines(office.Check2J(), "\"Toilets\" = CHECK2-ZONE")),
            (std::vector<std::string>{"EXH-SFP", "LIGHT-WATT", "LIGHT-EFF-LUMIN", "LIGHT-EFF-LAMP", "HVACGUIDE-LIGHT",
                                      "LAMP-BALLAST-EFF-DL", "HVACGUIDE-DSP-LIGHT", "SHELL-ASSUMED"}));
  office.Set(toilets, "AREA", "0");
  // With an area of zero the line stays in the block and carries a marker text in place of a
  // number.
  EXPECT_EQ(KeyValue(BlockLines(office.Check2J(), "\"Toilets\" = CHECK2-ZONE"), "LIGHT-WATT"), "<none>");
}

TEST(Check2, CombinedHeatAndPowerAndDistrictHeating) {
  QuietLog log;
  // This test needs an object named Gas CHP unit, which it takes from the mixed example in place
  // of the office.
  Office office(log, writers_testing::ExampleText("mixed.inp"));
  const int c = office.C();
  const int chp = office.Find("Gas CHP unit");
  const std::string header = "\"Gas CHP unit\" = CHECK2-CHP";
  EXPECT_EQ(KeyValue(BlockLines(office.Check2(), header), "CHP-ELEC-EFF"), "0.3125");
  office.Set(chp, "HEAT-POWER-RATIO", "0");
  office.Set(chp, "CHPQA-QI", "0");
  // A zero ratio gives an efficiency of plain 0, and the block is compared whole, so a line for
  // the zero CHPQA-QI would fail here.
  EXPECT_EQ(BlockLines(office.Check2(), header),
            (std::vector<std::string>{header, "  CHP-ELEC-EFF        = 0", "  HVACGUIDE-CHP       = 105", "  .."}));

  // The district-heating block, UK form only, when its guide value applies.
  EXPECT_EQ(office.Check2().find("CHECK2-DHN"), std::string::npos);  // -1111: none in this building
  // Zero is tried as well as the negative value the example starts with: neither gives a block,
  // and 1.5 does.
  office.Set(c, "HVACGUIDE-DHN", "0");
  EXPECT_EQ(office.Check2().find("CHECK2-DHN"), std::string::npos);
  office.Set(c, "HVACGUIDE-DHN", "1.5");
  // The two factors belong to the general object and the guide value to the compliance object.
  // Both factors are shown with three decimals, 0.21367 as 0.214 and 1.23456 as 1.235.
  office.Set(office.G(), "DH-CO2F", "0.21367");
  office.Set(office.G(), "DH-PRIMF", "1.23456");
  EXPECT_EQ(BlockLines(office.Check2(), "\"CHECK2-DHN\"= CHECK2-DHN"),
            (std::vector<std::string>{"\"CHECK2-DHN\"= CHECK2-DHN", "  DH-CO2F             = 0.214",
                                      "  DH-PRIMF            = 1.235", "  HVACGUIDE-DHN       = 1.5", "  .."}));
  // The guide value and both factors are still set, so the block is missing because of the form
  // and not for want of data.
  EXPECT_EQ(office.Check2J().find("CHECK2-DHN"), std::string::npos);
}

}  // namespace
