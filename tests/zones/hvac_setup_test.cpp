// HVAC system set-up: the checks of what a system type needs, in their order and with their
// messages; the repairs of retired inputs; the bivalent heat-source lists normalised once; and
// whether the building burns natural gas.
#include "zones_test_support.h"

#include <string>
#include <vector>

using namespace zones_testing;

namespace {

// What LoadSystem hands back. The log is copied out as text because the QuietLog that collected it
// ends with that function. The system position stays -1 when the load stopped, so tests assert
// that it did not stop before they read the store through it.
struct Outcome {
  Loaded loaded;
  std::string log;
  int system = -1;  // store position of the system "S"
};

// Loads a whole input made of the preamble, one hot-water generator, the given system text and one
// zone "Z". The system text must name its object "S", as the position is looked up by that name.
// Tests that need the log afterwards, another zone or no zone call LoadText themselves.
Outcome LoadSystem(const Keywords& general, const Keywords& compliance, const std::string& system,
                   const LoadAs& as = {}) {
  QuietLog log;
  Outcome o;
  o.loaded = LoadText(log, Preamble(general, compliance) + HotWater("Water heater") + system + Zone("Z"), as);
  o.log = log.Console();
  // A stopped load has nothing to look up. Its tests read only the status and the log.
  if (!o.loaded.stopped) o.system = PositionOf(o.loaded.Store(), "HVAC-SYSTEM", "S");
  return o;
}

// The building roles that the checks distinguish: the actual building and the reference
// building (a comparison building whose case is "REF").
const LoadAs kReference{"MIXED-MODE", "REF"};
// The input's side of a comparison building. The cases that load one give both this keyword for
// the general object and a matching LoadAs.
const Keywords kComparison = {{"ACT-NOT", "NOT"}};

// Each case loads one system and either goes through or stops with one error. The two cases with
// both efficiencies missing and with only the cooling one missing expect the same line, which pins
// that cooling is checked before heating.
TEST(HvacSetUp, ChecksStopInTheirOrderWithTheirMessages) {
  struct Case {
    const char* label;
    Keywords general, compliance;
    std::string system;
    bool reference;
    std::string stop;  // the error line; empty: the set-up goes through
  };
  // HEAT-SSEFF is left out, so the outcome hangs on BR-TYPE alone: with Scotland the load goes
  // through, with England it stops for the missing heating efficiency.
  const Keywords districtHeating = {{"TYPE", "Central heating using water: radiators"},
                                    {"HEAT-SOURCE", "District heating"},
                                    {"FUEL-TYPE", "District Heating"}};
  const Keywords scotland = {{"BR-TYPE", "Scotland"}};
  const Case cases[] = {
      {"a complete heating system", {}, {}, Radiators("S"), false, ""},
      {"district heating in Scotland: its efficiency is the network's", {}, scotland,
       Object("S", "HVAC-SYSTEM", districtHeating), false, ""},
      {"the same system in England has no heating efficiency", {}, {{"BR-TYPE", "England"}},
       Object("S", "HVAC-SYSTEM", districtHeating), false,
       "ERROR: Keyword HEAT-SSEFF has not been defined in HVAC [S]"},
      {"a cooling type without its cooling efficiency", {}, {},
       Object("S", "HVAC-SYSTEM", {{"TYPE", "Fan coil systems"}, {"HEAT-SSEFF", "0.8"}}), false,
       "ERROR: Keyword COOL-SSEER has not been defined in HVAC [S]"},
      {"both efficiencies missing: the cooling one is reported", {}, {},
       Object("S", "HVAC-SYSTEM", {{"TYPE", "Fan coil systems"}}), false,
       "ERROR: Keyword COOL-SSEER has not been defined in HVAC [S]"},
      {"a type without cooling needs no cooling efficiency", {}, {},
       Object("S", "HVAC-SYSTEM", {{"TYPE", "Central heating using water: radiators"}, {"HEAT-SSEFF", "0.8"}}),
       false, ""},
      {"mixed mode on a heating-only type", {}, {}, Radiators("S", {{"MIXED-MODE", "YES"}}), false,
       "ERROR: HVAC [S] cannot have MIXED-MODE operation"},
      {"mixed mode on an air-conditioning type", {}, {}, AirConditioning("S", {{"MIXED-MODE", "YES"}}), false, ""},
      {"free cooling on a type without it, actual building", {}, {}, Radiators("S", {{"FREE-COOLING", "YES"}}),
       false, "ERROR: HVAC [S] cannot have FREE-COOLING operation"},
      {"the same in the reference building", kComparison, {}, Radiators("S", {{"FREE-COOLING", "YES"}}), true, ""},
      {"free cooling on an all-air type", {}, {}, AirConditioning("S", {{"FREE-COOLING", "YES"}}), false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const Outcome o = LoadSystem(c.general, c.compliance, c.system, c.reference ? kReference : LoadAs{});
    // An empty stop text marks a case that must load. Free cooling on radiators appears both ways:
    // an error in the actual building, accepted in the reference building.
    if (c.stop.empty()) {
      // A failed ASSERT leaves the whole test, so the cases after it do not run. The EXPECT checks
      // of the stopping cases let the loop go on.
      ASSERT_FALSE(o.loaded.stopped) << o.log;
      EXPECT_EQ(o.log.find("ERROR"), std::string::npos) << o.log;
    } else {
      EXPECT_TRUE(o.loaded.stopped);
      EXPECT_EQ(o.loaded.status, 1);
      // The newlines around the message pin it as a complete line with a blank line before it, so
      // a longer message that merely contains the text does not match.
      EXPECT_NE(o.log.find("\n\n" + c.stop + "\n"), std::string::npos) << o.log;
      // Only the first failing check is reported.
      EXPECT_EQ(o.log.find("ERROR"), o.log.rfind("ERROR")) << o.log;
    }
  }
}

// The input gives 0.6 and the store must hold 1 after loading: in Scotland the set-up overwrites a
// heating efficiency that is given, besides accepting one that is left out.
TEST(HvacSetUp, ScottishDistrictHeatingTakesTheNetworksEfficiency) {
  const Outcome o = LoadSystem({}, {{"BR-TYPE", "Scotland"}},
                               Object("S", "HVAC-SYSTEM",
                                      {{"TYPE", "Central heating using water: radiators"},
                                       {"HEAT-SOURCE", "District heating"},
                                       {"FUEL-TYPE", "District Heating"},
                                       {"HEAT-SSEFF", "0.6"}}));
  ASSERT_FALSE(o.loaded.stopped) << o.log;
  EXPECT_EQ(o.loaded.Store().Vtext(o.system, "HEAT-SSEFF"), "1");
}

TEST(HvacSetUp, RetiredInputsAreReplacedWithAWarningOnce) {
  // The log is kept in the test rather than inside LoadSystem, because the log file and the output
  // of a second set-up are read from it further down.
  QuietLog log;
  // The retired type is judged as its replacement: variable refrigerant flow cools and may run
  // in mixed mode, so neither check stops.
  const Loaded l = LoadText(log, Preamble() + HotWater("Water heater") +
                                     Object("S", "HVAC-SYSTEM",
                                            {{"TYPE", "Packaged heat pump system (retired)"},
                                             {"HEAT-SSEFF", "2.5"},
                                             {"COOL-SSEER", "3"},
                                             {"MIXED-MODE", "YES"},
                                             {"HEAT-REC-SYSTEM", "Twin-coil recuperator (retired)"},
                                             {"MULTIPLIER", "3"}}) +
                                     Zone("Z"));
  ASSERT_FALSE(l.stopped) << log.Console();
  const BOC& store = l.Store();
  const int s = PositionOf(store, "HVAC-SYSTEM", "S");
  EXPECT_EQ(store.Vcod(s, "TYPE"), "Variable refrigerant flow");
  EXPECT_EQ(store.Vcod(s, "HEAT-REC-SYSTEM"), "Run around coil");
  // The multiplier of 3 is reset to 1. The expected warnings do not mention it, so only this line
  // checks that repair.
  EXPECT_EQ(store.Vtext(s, "MULTIPLIER"), "1");
  // One string for both warnings, so the search also pins their order, type before heat recovery,
  // and that nothing is logged between them.
  const std::string warnings =
      "\n\nWARNING: System TYPE 'Packaged heat pump system (retired)' selected for HVAC-SYSTEM [S]\n"
      "is not valid used and has been replaced by TYPE 'Variable refrigerant flow'.\n"
      "\n\nWARNING: Heat Recovery system type [Twin-coil recuperator (retired)] has been chosen for HVAC system [S]\n"
      "This type is no longer used and has been replaced by type 'Run around coil'\n";
  EXPECT_NE(log.Console().find(warnings), std::string::npos) << log.Console();
  // Warnings are in the log file as soon as they are logged.
  EXPECT_NE(LogFileText(log).find(warnings), std::string::npos);

  // Set up again, the repaired values no longer match.
  const size_t before = log.Console().size();
  SetUpAgain(l);
  // The searches start at the length noted before the second set-up. Searched from the beginning,
  // the console text would still show the warnings of the first one.
  EXPECT_EQ(log.Console().find("WARNING: System TYPE", before), std::string::npos);
  EXPECT_EQ(log.Console().find("WARNING: Heat Recovery", before), std::string::npos);
  EXPECT_EQ(store.Vcod(s, "TYPE"), "Variable refrigerant flow");
}

// The bivalent lists as the zones' heating steps read them.
struct Lists {
  // The lists run in parallel: entry i of each belongs to the same heat source. Once normalised,
  // the secondary sources come first in input order and the primary is last.
  std::vector<std::string> sources, fuels;
  std::vector<double> sourceEfficiencies, generatorEfficiencies, loads;
  // Held as the store's text, so the weighted efficiencies are compared as written, such as
  // "0.860943", and not as doubles with more digits.
  std::string heatSseff, heatGenSeff;
};

// The braces fill Lists by position, so this order must follow the order of its members. Swapping
// two entries of the same type would still compile and would compare the wrong keywords.
Lists ListsOf(const BOC& store, int s) {
  return {store.Vltext(s, "BH-HEAT-SOURCE"),   store.Vltext(s, "BH-FUEL-TYPE"),
          store.Vlnum(s, "BH-HEAT-SSEFF"),     store.Vlnum(s, "BH-HEAT-GEN-SEFF"),
          store.Vlnum(s, "BH-LOAD"),           store.Vtext(s, "HEAT-SSEFF"),
          store.Vtext(s, "HEAT-GEN-SEFF")};
}

// One check per list, none of them fatal, so a failure shows every list that differs. The numbers
// are compared exactly, with no tolerance.
void ExpectLists(const Lists& got, const Lists& want) {
  EXPECT_EQ(got.sources, want.sources);
  EXPECT_EQ(got.fuels, want.fuels);
  EXPECT_EQ(got.sourceEfficiencies, want.sourceEfficiencies);
  EXPECT_EQ(got.generatorEfficiencies, want.generatorEfficiencies);
  EXPECT_EQ(got.loads, want.loads);
  EXPECT_EQ(got.heatSseff, want.heatSseff);
  EXPECT_EQ(got.heatGenSeff, want.heatGenSeff);
}

// The whole message, with the name S in it, is what gets counted, so these two texts fit only
// cases whose system is called S.
const char* const kDistrictSecondaryWarning =
    "\nWARNING: District heating is not a valid secondary heat source in a bivalent system so it has been removed "
    "from: S.\n";
const char* const kDistrictPrimaryWarning =
    "\nWARNING: Bivalent system is not valid with district heating so all secondary heat sources have been removed "
    "from: S.\n";

// A source that carries a share of the heat needs share / efficiency of input, so efficiencies
// combine as 1 / sum(share / efficiency). A plain weighted average would give 0.3 * 0.8 + 0.7 *
// 0.89 = 0.863 for the air heater and boiler, where the expected value is 0.860943.
TEST(Bivalent, ListsNormalisedFromTheSecondarySources) {
  // The two secondaries carry 0.3 and 0.2. When district heating is removed its 0.2 goes to the
  // primary, which ends with 0.7 and not 0.5.
  const Keywords airAndDistrict = Bivalent("\"Air heater\", \"District heating\"",
                                           "\"Natural Gas\", \"District Heating\"", "0.8, 1", "0.85, 1", "0.3, 0.2");
  const Keywords airHeater = Bivalent("\"Air heater\"", "\"Natural Gas\"", "0.8", "0.85", "0.3");
  struct Case {
    const char* label;
    std::string system;
    Lists want;
    size_t districtSecondaryWarnings;
    size_t districtPrimaryWarnings;
  };
  const Case cases[] = {
      {"no secondary source: the primary alone with the whole load, efficiencies as given", Radiators("S"),
       {{"LTHW boiler"}, {"Natural Gas"}, {0.89}, {0.92}, {1}, "0.89", "0.92"}, 0, 0},
      // District heating leaves the secondaries, the primary takes 1 - 0.3 = 0.7, and the system's
      // efficiencies become load-weighted harmonic means:
      //   1 / (0.3 / 0.8 + 0.7 / 0.89) = 1 / (0.375 + 0.786517) = 0.860943
      //   1 / (0.3 / 0.85 + 0.7 / 0.92) = 1 / (0.352941 + 0.760870) = 0.897819
      {"an air heater and district heating beside a boiler", Radiators("S", airAndDistrict),
       {{"Air heater", "LTHW boiler"}, {"Natural Gas", "Natural Gas"}, {0.8, 0.89}, {0.85, 0.92}, {0.3, 0.7},
        "0.860943", "0.897819"},
       1, 0},
      {"a district-heated primary drops every secondary source",
       Radiators("S", Keywords{{"HEAT-SOURCE", "District heating"},
                               {"FUEL-TYPE", "District Heating"},
                               {"HEAT-SSEFF", "0.95"},
                               {"HEAT-GEN-SEFF", "1"}} +
                          airHeater),
       {{"District heating"}, {"District Heating"}, {0.95}, {1}, {1}, "0.95", "1"}, 0, 1},
      // Secondaries carrying the whole load leave the primary a share of 0:
      //   1 / (0.1 / 0.8 + 0.9 / 2.5) = 1 / 0.485 = 2.06186
      //   1 / (0.1 / 0.85 + 0.9 / 2.8) = 1 / 0.439076 = 2.27751
      {"secondary loads summing to 1",
       Radiators("S", Bivalent("\"Air heater\", \"Heat pump (electric): air source\"",
                               "\"Natural Gas\", \"Grid Supplied Electricity\"", "0.8, 2.5", "0.85, 2.8", "0.1, 0.9")),
       {{"Air heater", "Heat pump (electric): air source", "LTHW boiler"},
        {"Natural Gas", "Grid Supplied Electricity", "Natural Gas"},
        {0.8, 2.5, 0.89},
        {0.85, 2.8, 0.92},
        {0.1, 0.9, 0},
        "2.06186",
        "2.27751"},
       0, 0},
      // A primary whose generator efficiency is not given (0) leaves the weighted one not given.
      {"a primary without a generator efficiency", Radiators("S", Keywords{{"HEAT-GEN-SEFF", "0"}} + airHeater),
       {{"Air heater", "LTHW boiler"}, {"Natural Gas", "Natural Gas"}, {0.8, 0.89}, {0.85, 0}, {0.3, 0.7},
        "0.860943", "0"},
       0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const Outcome o = LoadSystem({}, {}, c.system);
    ASSERT_FALSE(o.loaded.stopped) << o.log;
    ExpectLists(ListsOf(o.loaded.Store(), o.system), c.want);
    // Counting, rather than searching, also fails when a warning is repeated or turns up in a case
    // that expects none.
    EXPECT_EQ(Count(o.log, kDistrictSecondaryWarning), c.districtSecondaryWarnings) << o.log;
    EXPECT_EQ(Count(o.log, kDistrictPrimaryWarning), c.districtPrimaryWarnings) << o.log;
    // The flag is cleared in each of these cases, including the one without secondary sources,
    // where the primary alone fills the lists.
    EXPECT_FALSE(o.loaded.project->hvacs.front().bivalent_pending);
  }
}

TEST(Bivalent, ListsStayAsInputWhereTheyAreNotNormalised) {
  const Keywords secondary = Bivalent("\"Air heater\"", "\"Natural Gas\"", "0.8", "0.85", "0.3");
  // The primary is not appended, the loads still sum to 0.3 and the system keeps its own 0.89 and
  // 0.92 instead of weighted values.
  const Lists asInput{{"Air heater"}, {"Natural Gas"}, {0.8}, {0.85}, {0.3}, "0.89", "0.92"};
  struct Case {
    const char* label;
    Keywords general;
    std::string system;
    LoadAs as;
  };
  const Case cases[] = {
      {"a system without heating or cooling", {}, Radiators("S", Keywords{{"TYPE", "No Heating or Cooling"}} + secondary),
       {}},
      {"a comparison building", kComparison, Radiators("S", secondary), {"NORMAL", "NOT"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    QuietLog log;
    // A zone of the store-room activity can go without heating.
    const Loaded l =
        LoadText(log, Preamble(c.general) + HotWater("Water heater") + c.system + Zone("Z", {{"ACTIVITY", "6"}}), c.as);
    ASSERT_FALSE(l.stopped) << log.Console();
    const int s = PositionOf(l.Store(), "HVAC-SYSTEM", "S");
    ExpectLists(ListsOf(l.Store(), s), asInput);
    // The record keeps its flag: nothing was normalised.
    EXPECT_TRUE(l.project->hvacs.front().bivalent_pending);
  }
}

// Set up again (as the re-run of the actual building does), a system keeps the lists and the
// weighted efficiencies of its first set-up: the primary is not appended twice, and the
// efficiencies are not weighted again.
TEST(Bivalent, SettingUpAgainLeavesTheListsAsTheyWere) {
  QuietLog log;
  const Loaded l = LoadText(log, Preamble() + HotWater("Water heater") +
                                     Radiators("S", Bivalent("\"Air heater\"", "\"Natural Gas\"", "0.8", "0.85", "0.3")) +
                                     Zone("Z"));
  ASSERT_FALSE(l.stopped) << log.Console();
  // Taken after loading, so it already holds the normalised lists. Both further set-ups must leave
  // every line of it unchanged.
  const std::vector<std::string> loaded = Snapshot(l.Store());
  SetUpAgain(l);
  SetUpAgain(l);
  EXPECT_EQ(Snapshot(l.Store()), loaded);
  // The snapshots would also agree if no set-up had normalised anything, so the values themselves
  // are checked too. Weighting a second time, with 0.860943 as the primary's efficiency, would
  // give 1 / (0.3 / 0.8 + 0.7 / 0.860943), about 0.8417.
  const int s = PositionOf(l.Store(), "HVAC-SYSTEM", "S");
  EXPECT_EQ(l.Store().Vltext(s, "BH-HEAT-SOURCE"), (std::vector<std::string>{"Air heater", "LTHW boiler"}));
  EXPECT_EQ(l.Store().Vtext(s, "HEAT-SSEFF"), "0.860943");
}

// Bad bivalent lists stop the set-up before anything is taken from them, with an error line
// that names the system and the keyword.
TEST(Bivalent, UnusableListsStopNamingSystemAndKeyword) {
  struct Case {
    const char* fixture;
    const char* error;
  };
  // The messages number heat sources from 1, and a list left out counts as 0 entries. The limit on
  // the loads includes 1 itself: secondaries that sum to exactly 1 load in the test above. A
  // secondary efficiency of 0 is refused, though a primary's generator efficiency of 0 is accepted
  // as not given.
  const Case cases[] = {
      {"bivalent_loads_above_one.inp",
       "ERROR: Keyword BH-LOAD of HVAC [Offices heating] holds loads that sum to 1.1: the secondary heat sources "
       "can carry at most the whole heating load (1)"},
      {"bivalent_negative_load.inp",
       "ERROR: Keyword BH-LOAD of HVAC [Offices heating] gives heat source 2 a load of -0.2: a load is a share of "
       "the heating load, 0 or more"},
      {"bivalent_zero_efficiency.inp",
       "ERROR: Keyword BH-HEAT-SSEFF of HVAC [Offices heating] gives heat source 1 an efficiency of 0: an "
       "efficiency must be above 0"},
      {"bivalent_zero_generator_efficiency.inp",
       "ERROR: Keyword BH-HEAT-GEN-SEFF of HVAC [Offices heating] gives heat source 2 an efficiency of -0.9: an "
       "efficiency must be above 0"},
      {"bivalent_unequal_lists.inp",
       "ERROR: Keyword BH-LOAD of HVAC [Offices heating] lists 1 heat source where BH-HEAT-SOURCE lists 2: every "
       "bivalent list needs one entry per secondary heat source"},
      {"bivalent_list_left_out.inp",
       "ERROR: Keyword BH-HEAT-GEN-SEFF of HVAC [Offices heating] lists 0 heat sources where BH-HEAT-SOURCE lists "
       "1: every bivalent list needs one entry per secondary heat source"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fixture);
    QuietLog log;
    // The fixtures are complete inputs, so no preamble, hot-water generator or zone is added, and
    // their system is called "Offices heating" instead of S.
    const Loaded l = project_testing::LoadText(
        log, testing_support::ReadBytes(testing_support::Fixture(std::string("zones/") + c.fixture)));
    EXPECT_TRUE(l.stopped);
    EXPECT_EQ(l.status, 1);
    EXPECT_NE(log.Console().find("\n\n" + std::string(c.error) + "\n"), std::string::npos) << log.Console();
    // The message must reach the log file as well as the console, even though the load stopped.
    EXPECT_NE(LogFileText(log).find(c.error), std::string::npos);
  }
}

// NOT-FUEL comes out as GAS when a system that serves a zone burns natural gas, in its main
// source, in a secondary one or in the combined heat and power generator it uses, and as OIL
// otherwise.
TEST(InitFuel, NaturalGasOfAnySystemMakesGasAvailable) {
  const Keywords oil = {{"FUEL-TYPE", "Oil"}};
  const Keywords gasSecondary = Bivalent("\"Air heater\"", "\"Natural Gas\"", "0.8", "0.85", "0.3");
  // The combined heat and power generator's set-up records its position on the general object;
  // here the position (3: after the general, compliance and hot-water objects) is given.
  const Keywords chpAt3 = {{"CHP-POS", "3"}};
  const std::string oilChp = Object("CHP unit", "CCHP-GENERATOR", {{"FUEL-TYPE", "Oil"}, {"HEAT-POWER-RATIO", "1.5"}});
  const std::string gasChp = Object("CHP unit", "CCHP-GENERATOR", {{"FUEL-TYPE", "Natural Gas"}, {"HEAT-POWER-RATIO", "1.5"}});
  struct Case {
    const char* label;
    Keywords general;
    // The first object here lands at position 3, the one that chpAt3 names: general is 0,
    // compliance 1 and hot water 2. Another object put ahead of it would shift the generator and
    // break those cases.
    std::string before;  // objects between the hot-water generator and the system
    std::string system;
    // Without a zone the system is passed over: its gas does not count, and asking for combined
    // heat and power that the building lacks does not stop the load.
    bool withZone;
    const char* notFuel;
  };
  const Case cases[] = {
      {"a gas boiler", {}, "", Radiators("S"), true, "GAS"},
      {"an oil boiler", {}, "", Radiators("S", oil), true, "OIL"},
      {"an oil boiler with a gas secondary source", {}, "", Radiators("S", oil + gasSecondary), true, "GAS"},
      {"combined heat and power burning oil: the secondary sources are not looked at", chpAt3, oilChp,
       Radiators("S", oil + Keywords{{"CHP", "YES"}} + gasSecondary), true, "OIL"},
      {"combined heat and power burning gas", chpAt3, gasChp, Radiators("S", oil + Keywords{{"CHP", "YES"}}), true,
       "GAS"},
      // A system that asks for heat from a generator that the building lacks is an input error
      // at set-up (null: the load stops).
      {"combined heat and power asked for, but no generator recorded", {}, "",
       Radiators("S", oil + Keywords{{"CHP", "YES"}}), true, nullptr},
      {"a position that names no generator", chpAt3, Object("Other", "PVS"),
       Radiators("S", oil + Keywords{{"CHP", "YES"}}), true, nullptr},
      {"combined heat and power asked for by a system that serves no zone", {}, "",
       Radiators("S", oil + Keywords{{"CHP", "YES"}}), false, "OIL"},
      {"a gas system that serves no zone", {}, "", Radiators("S"), false, "OIL"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    QuietLog log;
    // The hot-water generator burns oil, so it adds no gas of its own.
    const Loaded l = LoadText(log, Preamble(c.general) + HotWater("Water heater", oil) + c.before + c.system +
                                       (c.withZone ? Zone("Z") : ""));
    if (c.notFuel == nullptr) {
      EXPECT_TRUE(l.stopped);
      EXPECT_EQ(l.status, 1);
      // The error must be the last thing on the console, so nothing may be logged after the stop.
      EXPECT_TRUE(log.Console().ends_with(
          "\nERROR: HVAC-SYSTEM [S] has CHP = YES but the building has no CCHP-GENERATOR to supply it\n"))
          << log.Console();
      // A case that stops has no fuel to compare, and its null notFuel must not reach the check
      // below.
      continue;
    }
    ASSERT_FALSE(l.stopped) << log.Console();
    EXPECT_EQ(l.Store().Vcod(l.project->generalPos, "NOT-FUEL"), c.notFuel);
  }
}

}  // namespace
