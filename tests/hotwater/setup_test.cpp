// The generator set-up of an actual building: the bivalent lists gain the generator's own heat
// source and load, district heating leaves them, shower types without showers are dropped, bad
// lists stop the run, and the gas-availability note.
#include "hotwater_support.h"

#include <string>
#include <vector>

using namespace hotwater_testing;
using ::testing::HasSubstr;

namespace {

// A row of the two list tests. The generator lines go in front of the defaults that Generator()
// writes, and of a keyword given twice the first value stands, so a row needs to state just what
// differs from a gas water heater of efficiency 0.9.
struct ListCase {
  const char* label;
  const char* generatorLines;
  // Compared as exact text, so braces, quotes, spacing and number format count: 1 / (0.25 + 0.75 /
  // 0.9) has to read "0.923077", not merely be close to it.
  std::vector<std::pair<const char*, const char*>> expected;  // keyword, text after the set-up
  // The bivalent test compares this with all warnings on the console, the shower test with the
  // removal message alone.
  int warnings;
};

// Counts occurrences of a text, resuming one character after the start of each match and not after
// its end. Overlapping matches therefore count too, which matters for messages that begin and end
// with a newline: two that share the newline between them still give 2.
int Count(const std::string& text, const std::string& what) {
  int n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// The generators have no zones and are not calculated: the lists are read back directly after
// loading, which has already run the set-up. That appends the generator's own source behind the
// secondary ones with the load they leave, such as 1 - 0.25 = 0.75, and replaces the efficiency of
// the generator or of the heating system by the load-weighted harmonic mean.
TEST(HotWaterSetUp, NormalisesTheBivalentListsOnce) {
  // A list that the row leaves out is filled with the generator's own value in every place, so
  // that all lists end at the same length: the second row gives no BH-DHW-GEN-SEFF and gets { 0.9,
  // 0.9 }. The own efficiency survives as the last list entry after DHW-GEN-SEFF itself is
  // overwritten, as with 0.9 beside 0.923077 in the first row.
  const ListCase cases[] = {
      {"a dedicated gas boiler with an electric heater carrying 0.25",
       "   HEAT-GEN-TYPE = Dedicated hot water boiler\n   FUEL-TYPE = Natural Gas\n   DHW-GEN-SEFF = 0.9\n"
       "   BH-HEAT-GEN-TYPE = ( \"Instantaneous hot water only\" )\n"
       "   BH-FUEL-TYPE = ( \"Grid Supplied Electricity\" )\n   BH-DHW-GEN-SEFF = ( 1 )\n   BH-LOAD = ( 0.25 )\n",
       {{"BH-HEAT-SOURCE", "{ \"LTHW boiler\", \"LTHW boiler\" }"},
        {"BH-FUEL-TYPE", "{ \"Grid Supplied Electricity\", \"Natural Gas\" }"},
        {"BH-DHW-GEN-SEFF", "{ 1, 0.9 }"},
        {"BH-HEAT-GEN-TYPE", "{ \"Instantaneous hot water only\", \"Dedicated hot water boiler\" }"},
        {"BH-HVAC-SYSTEM-EFF", "{ 0, 0 }"},
        {"BH-LOAD", "{ 0.25, 0.75 }"},
        // 1 / (0.25 / 1 + 0.75 / 0.9); no source of the heating system, whose efficiency stays.
        {"DHW-GEN-SEFF", "0.923077"},
        {"HVAC-SYSTEM-EFF", "0"}},
       0},
      {"water from the heating system with an electric heater carrying 0.4",
       "   HEAT-GEN-TYPE = Using Central Heating boiler\n   HVAC-SYSTEM-EFF = 0.8\n"
       "   BH-HEAT-SOURCE = ( \"Direct or storage electric heater\" )\n"
       "   BH-FUEL-TYPE = ( \"Grid Supplied Electricity\" )\n   BH-HVAC-SYSTEM-EFF = ( 1 )\n   BH-LOAD = ( 0.4 )\n",
       {{"BH-HEAT-SOURCE", "{ \"Direct or storage electric heater\", \"LTHW boiler\" }"},
        {"BH-HEAT-GEN-TYPE", "{ \"Using Central Heating boiler\", \"Using Central Heating boiler\" }"},
        {"BH-DHW-GEN-SEFF", "{ 0.9, 0.9 }"},
        {"BH-HVAC-SYSTEM-EFF", "{ 1, 0.8 }"},
        {"BH-LOAD", "{ 0.4, 0.6 }"},
        {"HVAC-SYSTEM-EFF", "0.869565"},  // 1 / (0.4 / 1 + 0.6 / 0.8)
        {"DHW-GEN-SEFF", "0.9"}},
       0},
      {"a generator on district heating keeps its own source alone",
       "   HEAT-GEN-TYPE = Dedicated hot water boiler\n   HEAT-SOURCE = District heating\n"
       "   FUEL-TYPE = District Heating\n   DHW-GEN-SEFF = 1\n"
       "   BH-HEAT-SOURCE = ( \"Direct or storage electric heater\" )\n"
       "   BH-HEAT-GEN-TYPE = ( \"Instantaneous hot water only\" )\n"
       "   BH-FUEL-TYPE = ( \"Grid Supplied Electricity\" )\n   BH-DHW-GEN-SEFF = ( 1 )\n   BH-LOAD = ( 0.3 )\n",
       {{"BH-HEAT-SOURCE", "{ \"District heating\" }"},
        {"BH-FUEL-TYPE", "{ \"District Heating\" }"},
        {"BH-HEAT-GEN-TYPE", "{ \"Dedicated hot water boiler\" }"},
        {"BH-LOAD", "{ 1 }"},
        {"DHW-GEN-SEFF", "1"}},
       1},
      {"district heating is no secondary source",
       "   HEAT-GEN-TYPE = Using Central Heating boiler\n   HVAC-SYSTEM-EFF = 0.8\n"
       "   BH-HEAT-SOURCE = ( \"District heating\" )\n   BH-FUEL-TYPE = ( \"District Heating\" )\n"
       "   BH-HVAC-SYSTEM-EFF = ( 1 )\n   BH-LOAD = ( 0.5 )\n",
       {{"BH-HEAT-SOURCE", "{ \"LTHW boiler\" }"}, {"BH-FUEL-TYPE", "{ \"Natural Gas\" }"}, {"BH-LOAD", "{ 1 }"},
        {"HVAC-SYSTEM-EFF", "0.8"}},
       1},
      {"no secondary source",
       "",
       {{"BH-HEAT-SOURCE", "{ \"LTHW boiler\" }"},
        {"BH-FUEL-TYPE", "{ \"Natural Gas\" }"},
        {"BH-DHW-GEN-SEFF", "{ 0.9 }"},
        {"BH-HEAT-GEN-TYPE", "{ \"Stand-alone water heater\" }"},
        {"BH-HVAC-SYSTEM-EFF", "{ 0 }"},
        {"BH-LOAD", "{ 1 }"},
        {"SHOWERS-SERVED-REF-ID", "{ -5555 }"},
        {"SHOWERS-SERVED-NUM", "{ -5555 }"}},
       0},
  };
  for (const ListCase& c : cases) {
    SCOPED_TRACE(c.label);
    QuietLog log;
    Building b = Load(log, Preamble() + Generator("Heater", c.generatorLines));
    for (const auto& [keyword, text] : c.expected) EXPECT_EQ(b.Text("Heater", keyword), text) << keyword;
    // Any warning counts here, so an unrelated one from the preamble or the generator lines fails
    // the row as well.
    EXPECT_EQ(Count(log.Console(), "WARNING"), c.warnings) << log.Console();
    if (c.warnings > 0) {
      EXPECT_THAT(log.Console(), HasSubstr("heat source"));
    }
    // Load() only checks that the run was not stopped; an error that is printed without stopping
    // it would show up here alone.
    EXPECT_THAT(log.Console(), ::testing::Not(HasSubstr("ERROR")));
    // The set-up of the re-run finds the record done and changes nothing.
    const std::string load = b.Text("Heater", "BH-LOAD");
    // Loading has set the generator up once, so this is the second pass over the same record. If
    // it appended the own source again, { 0.25, 0.75 } would gain a third entry, which the
    // comparison of BH-LOAD reveals.
    b.Generator().Init(Shipped().defaults, Shipped().tables, b.Store());
    EXPECT_EQ(b.Text("Heater", "BH-LOAD"), load);
  }
}

// The expected reference numbers are store positions. The preamble fills positions 0 and 1, so
// these objects stand at 2, 3 and 4 as long as they follow it directly and keep this order.
std::string Showers() {
  return Object("One", "SHOWER", "") + Object("Two", "SHOWER", "") + Object("Three", "SHOWER", "");
}

// References and numbers are parallel lists, and a type with 0 showers has to leave both at the
// same place. Of types 2, 3, 4 with 2, 0, 3 showers, { 2, 4 } and { 2, 3 } remain. The input order
// is kept, not sorted, as { 4, 2 } with { 1, 5 } shows, and a list that loses its last entry holds
// the single value -5555.
TEST(HotWaterSetUp, ShowerTypesWithoutShowersAreDropped) {
  const ListCase cases[] = {
      {"one type of no showers", "   SHOWERS-SERVED-REF = ( \"One\" )\n   SHOWERS-SERVED-NUM = ( 0 )\n",
       {{"SHOWERS-SERVED-REF-ID", "{ -5555 }"}, {"SHOWERS-SERVED-NUM", "{ -5555 }"}}, 1},
      {"the middle of three types",
       "   SHOWERS-SERVED-REF = ( \"One\", \"Two\", \"Three\" )\n   SHOWERS-SERVED-NUM = ( 2, 0, 3 )\n",
       {{"SHOWERS-SERVED-REF-ID", "{ 2, 4 }"}, {"SHOWERS-SERVED-NUM", "{ 2, 3 }"}}, 1},
      {"both of two types", "   SHOWERS-SERVED-REF = ( \"One\", \"Two\" )\n   SHOWERS-SERVED-NUM = ( 0, 0 )\n",
       {{"SHOWERS-SERVED-REF-ID", "{ -5555 }"}, {"SHOWERS-SERVED-NUM", "{ -5555 }"}}, 2},
      {"types with showers", "   SHOWERS-SERVED-REF = ( \"Three\", \"One\" )\n   SHOWERS-SERVED-NUM = ( 1, 5 )\n",
       {{"SHOWERS-SERVED-REF-ID", "{ 4, 2 }"}, {"SHOWERS-SERVED-NUM", "{ 1, 5 }"}}, 0},
  };
  for (const ListCase& c : cases) {
    SCOPED_TRACE(c.label);
    QuietLog log;
    Building b = Load(log, Preamble() + Showers() + Generator("Heater", c.generatorLines));
    for (const auto& [keyword, text] : c.expected) EXPECT_EQ(b.Text("Heater", keyword), text) << keyword;
    // One message is expected for each type dropped, so two types without showers give two
    // identical messages. Other warnings are not counted here.
    EXPECT_EQ(Count(log.Console(), "\nWARNING: Zero showers is not a valid input so the corresponding shower type has "
                                   "been removed from: Heater.\n"),
              c.warnings);
  }
}

// The brackets tell whether a list was touched: the set-up writes its lists in braces, while text
// from the input keeps its round brackets. The zero showers, which would be dropped in an actual
// building, therefore have to read "( 0 )".
TEST(HotWaterSetUp, AComparisonBuildingKeepsItsListsAsItsInputGivesThem) {
  QuietLog log;
  Building b = Load(log, Preamble("   ACT-NOT = NOT\n") + Showers() +
                             Generator("Heater",
                                       "   BH-LOAD = ( 0.3, 0.7 )\n   SHOWERS-SERVED-REF = ( \"One\" )\n"
                                       "   SHOWERS-SERVED-NUM = ( 0 )\n   SHOWERS-SERVED-REF-ID = ( 2 )\n"));
  EXPECT_EQ(b.Text("Heater", "BH-LOAD"), "( 0.3, 0.7 )");
  // The generator lines do not give this list. Filled in by the set-up it would read { "Natural
  // Gas" } or longer; here it still shows the placeholder for no value.
  EXPECT_EQ(b.Text("Heater", "BH-FUEL-TYPE"), "( \"-5555\" )");
  EXPECT_EQ(b.Text("Heater", "SHOWERS-SERVED-REF-ID"), "( 2 )");
  EXPECT_EQ(b.Text("Heater", "SHOWERS-SERVED-NUM"), "( 0 )");
  // The flag stays raised because the lists were never normalised for this generator.
  EXPECT_TRUE(b.Generator().bivalent_pending);
  EXPECT_THAT(log.Console(), ::testing::Not(HasSubstr("WARNING")));
}

TEST(HotWaterSetUp, BadListsStopTheRunNamingTheGeneratorAndTheKeyword) {
  struct Case {
    const char* label;
    const char* lines;
    const char* keyword;
    bool byTheReader = false;  // the input check finds it first and names it in the error file
  };
  // Rows that leave out the last value are found by the set-up and reported on the console.
  const Case cases[] = {
      {"shower lists of unequal length", "   SHOWERS-SERVED-REF = ( \"One\", \"Two\" )\n   SHOWERS-SERVED-NUM = ( 3 )\n",
       "SHOWERS-SERVED-NUM"},
      {"shower types without numbers", "   SHOWERS-SERVED-REF = ( \"One\" )\n", "SHOWERS-SERVED-NUM"},
      {"a shower reference that names no shower", "   SHOWERS-SERVED-REF = ( \"Nobody\" )\n   SHOWERS-SERVED-NUM = ( 1 )\n",
       "SHOWERS-SERVED-REF", true},
      {"a shower reference that names another object",
       "   SHOWERS-SERVED-REF = ( \"Compliance\" )\n   SHOWERS-SERVED-NUM = ( 1 )\n", "SHOWERS-SERVED-REF", true},
      {"a shower name that two shower objects share",
       "   SHOWERS-SERVED-REF = ( \"Twin\" )\n   SHOWERS-SERVED-NUM = ( 1 )\n", "SHOWERS-SERVED-REF"},
      {"secondary loads above 1",
       "   BH-HEAT-GEN-TYPE = ( \"Heat pump\", \"Dedicated hot water boiler\" )\n"
       "   BH-FUEL-TYPE = ( \"Grid Supplied Electricity\", \"Oil\" )\n   BH-DHW-GEN-SEFF = ( 2.5, 0.8 )\n"
       "   BH-LOAD = ( 0.6, 0.5 )\n",
       "BH-LOAD"},
      {"a negative secondary load",
       "   BH-HEAT-GEN-TYPE = ( \"Heat pump\" )\n   BH-FUEL-TYPE = ( \"Grid Supplied Electricity\" )\n"
       "   BH-DHW-GEN-SEFF = ( 2.5 )\n   BH-LOAD = ( -0.2 )\n",
       "BH-LOAD"},
      {"bivalent lists of unequal length",
       "   BH-HEAT-GEN-TYPE = ( \"Heat pump\", \"Dedicated hot water boiler\" )\n"
       "   BH-FUEL-TYPE = ( \"Grid Supplied Electricity\", \"Oil\" )\n   BH-DHW-GEN-SEFF = ( 2.5, 0.8 )\n"
       "   BH-LOAD = ( 0.3 )\n",
       "BH-LOAD"},
      {"a secondary source without its load",
       "   BH-HEAT-GEN-TYPE = ( \"Heat pump\" )\n   BH-FUEL-TYPE = ( \"Grid Supplied Electricity\" )\n"
       "   BH-DHW-GEN-SEFF = ( 2.5 )\n",
       "BH-LOAD"},
      {"a secondary efficiency of 0",
       "   BH-HEAT-GEN-TYPE = ( \"Heat pump\" )\n   BH-FUEL-TYPE = ( \"Grid Supplied Electricity\" )\n"
       "   BH-DHW-GEN-SEFF = ( 0 )\n   BH-LOAD = ( 0.3 )\n",
       "BH-DHW-GEN-SEFF"},
      {"the own efficiency of a bivalent generator 0",
       "   DHW-GEN-SEFF = 0\n   BH-HEAT-GEN-TYPE = ( \"Heat pump\" )\n"
       "   BH-FUEL-TYPE = ( \"Grid Supplied Electricity\" )\n   BH-DHW-GEN-SEFF = ( 2.5 )\n   BH-LOAD = ( 0.3 )\n",
       "DHW-GEN-SEFF"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    QuietLog log;
    // LoadText is called directly because Load() would record the expected stop as a failure. The
    // two objects named Twin are present in every row, but only the row that refers to that name
    // expects an error from it.
    const Loaded l = LoadText(log, Preamble() + Showers() + Object("Twin", "SHOWER", "") + Object("Twin", "SHOWER", "") +
                                       Generator("Heater", c.lines));
    // An assertion, not an expectation: a run that goes on leaves no message to look at. It ends
    // the whole test, so later rows are not tried after such a failure.
    ASSERT_TRUE(l.stopped);
    EXPECT_EQ(l.status, 1);
    if (c.byTheReader) {
      // The error file lies beside the input under the same name; cutting four characters assumes
      // an extension of three letters and its dot.
      const std::string errors =
          testing_support::ReadBytes(l.inputPath.substr(0, l.inputPath.size() - 4) + ".err");
      EXPECT_THAT(errors, HasSubstr("(Bad reference):    " + std::string(c.keyword)));
      continue;
    }
    const std::string console = log.Console();
    // The words around the keyword pin it down at both ends, so that a message about
    // BH-DHW-GEN-SEFF cannot pass for one about DHW-GEN-SEFF.
    EXPECT_THAT(console, HasSubstr("\n\nERROR: Keyword " + std::string(c.keyword) + " of DHW-GENERATOR [Heater] "));
  }
}

// The answer is left on the general object during loading, so ACTIVATED has to stand in the input
// text; calling Activate() on the loaded building would come too late. Gas counts whether it is
// the generator's own fuel, that of the CHP generator supplying it or that of a secondary source,
// but with CHP = YES the CHP fuel decides before the secondary sources are reached.
TEST(HotWaterSetUp, AnActivatedGeneratorTellsWhetherTheBuildingBurnsGas) {
  struct Case {
    const char* label;
    const char* lines;
    const char* chpFuel;  // the combined heat and power generator's fuel; null: none
    const char* notFuel;
  };
  // The combined heat and power generator is the third object of the store (position 2).
  const Case cases[] = {
      {"gas of its own", "   FUEL-TYPE = Natural Gas\n", nullptr, "GAS"},
      {"oil alone", "   FUEL-TYPE = Oil\n", nullptr, "OIL"},
      {"a gas secondary source",
       "   FUEL-TYPE = Oil\n   BH-HEAT-GEN-TYPE = ( \"Dedicated hot water boiler\" )\n"
       "   BH-FUEL-TYPE = ( \"Natural Gas\" )\n   BH-DHW-GEN-SEFF = ( 0.85 )\n   BH-LOAD = ( 0.5 )\n",
       nullptr, "GAS"},
      {"heat from a gas CHP", "   FUEL-TYPE = Oil\n   CHP = YES\n", "Natural Gas", "GAS"},
      {"heat from an oil CHP: the gas secondary source is not looked at",
       "   FUEL-TYPE = Oil\n   CHP = YES\n   BH-HEAT-GEN-TYPE = ( \"Dedicated hot water boiler\" )\n"
       "   BH-FUEL-TYPE = ( \"Natural Gas\" )\n   BH-DHW-GEN-SEFF = ( 0.85 )\n   BH-LOAD = ( 0.5 )\n",
       "Oil", "OIL"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    QuietLog log;
    const bool chp = c.chpFuel != nullptr;
    // CHP-POS is written by hand and has to match the place of the CHP object, which therefore
    // comes directly after the preamble and before the generator. Without a CHP fuel both the
    // position and the object are left out.
    Building b = Load(log, Preamble(chp ? "   CHP-POS = 2\n" : "") +
                               (chp ? Object("CHP", "CCHP-GENERATOR",
                                             std::string("   HEAT-POWER-RATIO = 1.5\n   FUEL-TYPE = ") + c.chpFuel + "\n")
                                    : "") +
                               Object("Heater", "DHW-GENERATOR",
                                      std::string("   ACTIVATED = YES\n   DHW-GEN-SEFF = 0.9\n") + c.lines));
    EXPECT_EQ(b.Store().Vcod(b.Project().generalPos, "NOT-FUEL"), c.notFuel);
  }
}

// CHP heat asked for in a building without a combined heat and power generator is an input
// error at set-up, for an activated generator; one that no zone activates is never set up.
TEST(HotWaterSetUp, CombinedHeatAndPowerWithoutAGeneratorIsAnInputError) {
  // The same input is loaded with and without activation, so the stop can depend on nothing but
  // that keyword.
  for (const char* activated : {"YES", "NO"}) {
    SCOPED_TRACE(activated);
    QuietLog log;
    const Loaded l = project_testing::LoadText(
        log, Preamble() + Object("Heater", "DHW-GENERATOR",
                                 std::string("   ACTIVATED = ") + activated +
                                     "\n   DHW-GEN-SEFF = 0.9\n   FUEL-TYPE = Oil\n   CHP = YES\n"));
    EXPECT_EQ(l.stopped, std::string(activated) == "YES");
    if (!l.stopped) continue;
    // The message has to be the last text on the console, which also shows that nothing more is
    // printed once the error is raised.
    EXPECT_TRUE(log.Console().ends_with(
        "\nERROR: DHW-GENERATOR [Heater] has CHP = YES but the building has no CCHP-GENERATOR to supply it\n"))
        << log.Console();
  }
}

}  // namespace
