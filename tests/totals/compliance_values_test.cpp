// The building-level values of the compliance object: the shell-and-core rule and the refused
// run-type pair of its set-up, the average air permeability weighted by exposed area, the flag of
// a building that gives the permeability an untested building is assumed to have, the solar-gain
// flag and the district-heating guide value. Zone and system figures are set by hand.
#include "totals_support.h"

#include <memory>
#include <string>

using totals_testing::Building;
using totals_testing::BuildingText;
using totals_testing::FreshTables;
using totals_testing::Object;
using totals_testing::ThreeZonesOfTwoSystems;

namespace {

// The general object's lines that let a certificate or an English compliance check load.
const char* const kGeneral =
    "   C-REL-PART-DISC = Not related to the owner\n   TRANSACTION-TYPE = Voluntary re-issue\n"
    "   FOUNDATION-AREA = 260\n";

// The complete end of the console output, blank lines and closing line break included. The test
// compares it character by character, so a change of wording or spacing in the message has to be
// repeated here.
const char* const kScottishPair =
    "\n\nERROR: Scotland's compliance calculation can no longer run simultaneously with EPC calculation.\n";

// ---- Set-up ----

TEST(ComplianceSetUp, ShellAndCoreBuildingsOfAScottishCheckOrAFirstStagePlanAreAssessedAsDesigned) {
  // These pieces are joined to form the compliance lines of the cases. Each ends in a line break,
  // without which the next keyword would run on from the value before it.
  const std::string plan = "   S63-TYPE = Scotland Section 63 Action Plan\n";
  const std::string firstStage = plan + "   S63-STAGE = Scottish Building Regulations 2002\n";
  const std::string shell = "   BR-S6-BTYPE = Shell and core\n";
  struct Case {
    const char* label;
    std::string compliance;  // the input says "As built" and leaves "SHELL-AND-CORE" at NO
    const char* shellAndCore;
    const char* stage;
  };
  // Two things are needed for the change: a shell and core building, and either a Scottish check
  // or the first stage of a plan. Both results then move together, to "YES" and "As designed". The
  // type of certificate does not decide it, as the last two rows show: an English certificate with
  // a Scottish check changes, a Scottish one with an English check does not.
  const Case cases[] = {
      {"Scottish check, shell and core", "   BR-TYPE = Scotland\n" + shell, "YES", "As designed"},
      {"Scottish check of a complete building, even in a first-stage plan",
       "   BR-TYPE = Scotland\n   BR-S6-BTYPE = Complete building\n" + firstStage, "NO", "As built"},
      {"first stage of a plan, shell and core", "   BR-TYPE = England\n" + firstStage + shell, "YES", "As designed"},
      {"later stage of a plan", "   BR-TYPE = England\n" + plan + "   S63-STAGE = All Prescriptive Measures\n" + shell,
       "NO", "As built"},
      {"English check, shell and core", "   BR-TYPE = England\n" + shell, "NO", "As built"},
      {"Scottish certificate with an English check", "   EPC-TYPE = EPC Scotland\n   BR-TYPE = England\n" + shell, "NO",
       "As built"},
      {"English certificate with a Scottish check", "   EPC-TYPE = EPC England\n   BR-TYPE = Scotland\n" + shell, "YES",
       "As designed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    BuildingText text;
    text.general = kGeneral;
    // The input states "As built", so a stage of "As designed" can only have come from the set-up.
    text.compliance = c.compliance + "   BR-STAGE = As built\n";
    auto tables = FreshTables();  // a Scottish actual building writes into the tables it loads with
    Building b(text, tables.get());
    ASSERT_FALSE(b.Stopped()) << b.Log().Console();
    // Read straight after loading, with no calculation called in between: the rule has to be
    // applied by the set-up itself.
    EXPECT_EQ(b.Store().Vcod(b.C(), "SHELL-AND-CORE"), c.shellAndCore);
    EXPECT_EQ(b.Store().Vcod(b.C(), "BR-STAGE"), c.stage);
  }
}

// This loads the text directly and examines the outcome, since here a stopped load is the expected
// result and not a failure of the test's preparation.
TEST(ComplianceSetUp, AScottishCertificateWithAScottishCheckIsRefused) {
  testing_support::QuietLog log;
  const project_testing::Loaded loaded = project_testing::LoadText(
      log, project_testing::Preamble(kGeneral, "   EPC-TYPE = EPC Scotland\n   BR-TYPE = Scotland\n") +
               project_testing::HvacSystem("System") + project_testing::Zone("Zone"));
  ASSERT_TRUE(loaded.stopped);
  EXPECT_EQ(loaded.status, 1);
  const std::string console = log.Console();
  // Guards the subtraction in the next line. With a shorter console text the unsigned difference
  // would wrap to a huge position and substr would throw instead of reporting a plain failure.
  ASSERT_GE(console.size(), std::string(kScottishPair).size());
  EXPECT_EQ(console.substr(console.size() - std::string(kScottishPair).size()), kScottishPair);
  // The message must reach the log file as well as the console. A fragment is enough here, as the
  // full wording is compared above.
  EXPECT_NE(testing_support::TextOf(log.Scratch().File("TOLV.log")).find("can no longer run simultaneously"),
            std::string::npos);
}

// ---- Average air permeability ----

struct ZoneLeak {
  double exposed;  // "AREA-SUR-EXT", m2
  double multiplier;
  double q50;  // "Q50-INF"
};

// The expected value is the sum of exposed area x multiplier x permeability, divided by the sum of
// exposed area x multiplier.
TEST(AirPermeability, TheZonesPermeabilityWeightedByExposedAreaTimesMultiplier) {
  struct Case {
    const char* label;
    ZoneLeak zones[3];  // two zones of the first system, one of the second
    double expected;
  };
  // In the first two rows the third zone has a permeability of 50 but no exposed area, so it must
  // not move the average. In the third row it does count: with the first system alone the result
  // would be 1400 / 200 = 7, not 4. The last row has a divisor of 0 and expects 0 in place of a
  // division.
  const Case cases[] = {
      // (100 x 10 + 300 x 5) / 400
      {"weights 100 and 300", {{100, 1, 10}, {300, 1, 5}, {0, 1, 50}}, 6.25},
      // (3 x 100 x 10 + 300 x 2) / 600; without the multiplier it would be 4.
      {"a multiplier of 3 triples the exposed area", {{100, 3, 10}, {300, 1, 2}, {0, 1, 50}}, 6},
      // (100 x 10 + 100 x 4 + 200 x 1) / 400
      {"zones of every system count", {{100, 1, 10}, {100, 1, 4}, {200, 1, 1}}, 4},
      {"no exposed area: 0", {{0, 1, 10}, {0, 2, 5}, {0, 1, 7}}, 0},
  };
  BuildingText text;
  text.body = ThreeZonesOfTwoSystems();
  Building b(text);
  ASSERT_FALSE(b.Stopped()) << b.Log().Console();
  const int zones[3] = {b.Find("A"), b.Find("B"), b.Find("C")};
  // One building serves all the rows. This works because every row sets all three inputs on all
  // three zones, leaving nothing of the row before.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    for (int z = 0; z < 3; ++z) {
      b.Set(zones[z], "AREA-SUR-EXT", c.zones[z].exposed);
      b.Set(zones[z], "MULTIPLIER", c.zones[z].multiplier);
      b.Set(zones[z], "Q50-INF", c.zones[z].q50);
    }
    b.ComplianceRecord().fCalcInf(b.Defaults(), b.Tables(), b.Store());
    // The keyword is compared as text, so the expected number goes through num2string to get the
    // same form.
    EXPECT_EQ(b.Store().Vtext(b.C(), "Q50-INF-AVE"), num2string(c.expected, -1));
  }
}

// ---- The untested-building flag ----

TEST(AirPermeability, ASmallBuildingGivingTheAssumedPermeabilityIsFlaggedUntestedOutsideScotland) {
  // The library assumes 15 m3/(h m2) for an untested building, and lets a building below 500 m2
  // go untested.
  ASSERT_EQ(project_testing::Shipped().defaults.Value("Q50_INF_MAX2"), 15);
  // The rows below are built around these two limits. If the library's values changed, the test
  // would stop here and not fail row by row with misleading labels.
  ASSERT_EQ(project_testing::Shipped().defaults.Value("Q50_INF_AREA"), 500);
  struct Case {
    const char* label;
    std::string compliance;
    std::string general;
    double permeability;  // "Q50-INF-AVE"
    double area;          // "BUILDING-AREA-CALC"
    const char* expected; // "Q50-INF-CHECK"; YES: not written
  };
  // The flag becomes "NO" when the permeability equals 15.00 at two decimals, the area is below
  // 500 m2 and the assessment is not Scottish. A green deal counts as Scottish through the country
  // of the address; with an English check the same address changes nothing.
  const Case cases[] = {
      {"English check, assumed permeability, small building", "   BR-TYPE = England\n", "", 15, 499, "NO"},
      {"15.004 is 15.00 at two decimals", "   BR-TYPE = England\n", "", 15.004, 499, "NO"},
      {"14.996 too", "   BR-TYPE = England\n", "", 14.996, 499, "NO"},
      {"15.006 is 15.01", "   BR-TYPE = England\n", "", 15.006, 499, "YES"},
      {"a tested building", "   BR-TYPE = England\n", "", 10, 100, "YES"},
      {"an area equal to the limit", "   BR-TYPE = England\n", "", 15, 500, "YES"},
      {"no check and no certificate", "   BR-TYPE = None\n", "", 15, 100, "NO"},
      {"Scottish check", "   BR-TYPE = Scotland\n", "", 15, 100, "YES"},
      {"Scottish certificate", "   EPC-TYPE = EPC Scotland\n", "", 15, 100, "YES"},
      {"Section 63 plan", "   S63-TYPE = Scotland Section 63 Action Plan\n", "", 15, 100, "YES"},
      {"green deal in Scotland", "   GD-TYPE = Green Deal\n", "   B-COUNTRY = Scotland\n", 15, 100, "YES"},
      {"green deal in England", "   GD-TYPE = Green Deal\n", "   B-COUNTRY = England\n", 15, 100, "NO"},
      {"a Scottish address alone", "   BR-TYPE = England\n", "   B-COUNTRY = Scotland\n", 15, 100, "NO"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    BuildingText text;
    text.general = c.general + kGeneral;
    text.compliance = c.compliance;
    auto tables = FreshTables();
    Building b(text, tables.get());
    ASSERT_FALSE(b.Stopped()) << b.Log().Console();
    // The starting value has to be "YES", or a "NO" found after the call would not show that the
    // call wrote it.
    ASSERT_EQ(b.Store().Vcod(b.C(), "Q50-INF-CHECK"), "YES");
    b.Set(b.C(), "Q50-INF-AVE", c.permeability);
    b.Set(b.G(), "BUILDING-AREA-CALC", c.area);
    b.ComplianceRecord().fU_VALUES_INF(b.Defaults(), b.Tables(), b.Store());
    EXPECT_EQ(b.Store().Vcod(b.C(), "Q50-INF-CHECK"), c.expected);
    // Rounding serves the comparison alone: 15.004 is treated as 15.00 for the flag but must still
    // be stored as 15.004.
    EXPECT_EQ(b.Number(b.C(), "Q50-INF-AVE"), c.permeability);  // written back unrounded
  }
}

// ---- Solar-gain flag ----

TEST(SolarGainFlag, AnyZoneSubjectToTheCheckSetsItAndNoneLeavesTheInputsValue) {
  // The flag moves one way. A zone can turn it to "YES", but zones that are all "NO" do not turn a
  // given "YES" back.
  struct Case {
    const char* label;
    const char* input;  // the compliance object's flag as given
    const char* zones[2];
    const char* expected;
  };
  const Case cases[] = {
      {"no zone subject", "NO", {"NO", "NO"}, "NO"},
      {"no zone subject: the input's YES stands", "YES", {"NO", "NO"}, "YES"},
      {"the second zone subject", "NO", {"NO", "YES"}, "YES"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    BuildingText text;
    text.compliance += std::string("   SOLAR-GAIN-CHECK = ") + c.input + "\n";
    text.body = project_testing::HvacSystem("System") + project_testing::Zone("A") + project_testing::Zone("B");
    Building b(text);
    ASSERT_FALSE(b.Stopped()) << b.Log().Console();
    // Set after loading, so the zones hold the row's flags whatever the set-up gave them.
    b.Set(b.Find("A"), "SOLAR-GAIN-CHECK", c.zones[0]);
    b.Set(b.Find("B"), "SOLAR-GAIN-CHECK", c.zones[1]);
    b.ComplianceRecord().fSOLAR_GAIN_CHECK(b.Defaults(), b.Tables(), b.Store());
    EXPECT_EQ(b.Store().Vcod(b.C(), "SOLAR-GAIN-CHECK"), c.expected);
  }
}

// ---- District-heating guide value ----

TEST(DistrictHeatingGuide, TheTableValueForADistrictHeatingSystemInUseOtherwiseNotApplicable) {
  const double guide = project_testing::Shipped().hvgTables.Value("tCOMPGUIDE_DHN", 1, 1);
  ASSERT_GT(guide, 0);  // a value apart from the markers
  constexpr double kNotApplicable = -1111;
  struct Case {
    const char* label;
    const char* type;
    const char* source;
    const char* fuel;
    double area;
    const char* spareActive;   // the first generator the system serves
    const char* heaterActive;  // the second
    double expected;
  };
  const char* const radiators = "Central heating using water: radiators";
  // The guide value needs a system that heats or cools, a district-heating source and a
  // district-heating fuel, and that is in use through either a floor area or an active hot water
  // generator. The second row has the first generator off and the second on, so looking at the
  // first alone would miss it. The last three rows have the system in use and break one condition
  // each.
  const Case cases[] = {
      {"no area, no active hot water", radiators, "District heating", "District Heating", 0, "NO", "NO", kNotApplicable},
      {"the second served generator active", radiators, "District heating", "District Heating", 0, "NO", "YES", guide},
      {"a heated floor area", radiators, "District heating", "District Heating", 100, "NO", "NO", guide},
      {"a system without heating or cooling", "No Heating or Cooling", "District heating", "District Heating", 100, "YES",
       "YES", kNotApplicable},
      {"district-heating fuel from a boiler", radiators, "LTHW boiler", "District Heating", 100, "YES", "YES",
       kNotApplicable},
      {"a district-heating source on gas", radiators, "District heating", "Natural Gas", 100, "YES", "YES",
       kNotApplicable},
  };
  // The gas boiler system first: the walk goes past a system that does not qualify.
  BuildingText text;
  const std::string generator = "   HEAT-GEN-TYPE = Stand-alone water heater\n   FUEL-TYPE = Natural Gas\n   DHW-GEN-SEFF = 0.9\n";
  // Order matters: "Boiler" stands before "Plant", and "Plant" names both generators, "Spare"
  // first. The generators burn gas, so the guide value in the second row must come from the
  // system's own source and fuel.
  text.body = Object("Spare", "DHW-GENERATOR", generator) + Object("Heater", "DHW-GENERATOR", generator) +
              project_testing::HvacSystem("Boiler") + project_testing::Zone("A") +
              project_testing::HvacSystem("Plant", "   DHW-SERVED-REF = ( \"Spare\", \"Heater\" )\n") +
              project_testing::Zone("B");
  Building b(text);
  ASSERT_FALSE(b.Stopped()) << b.Log().Console();
  const int plant = b.Find("Plant");
  // Gives the boiler system a floor area, so it is passed over for its source and fuel and not for
  // being out of use.
  b.Set(b.Find("Boiler"), "AREA", 100.0);
  // The rows share one store, and the fourth follows two that wrote the guide value. It can only
  // find the marker if the call writes it, not if it merely leaves the keyword alone.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    b.Set(plant, "TYPE", c.type);
    b.Set(plant, "HEAT-SOURCE", c.source);
    b.Set(plant, "FUEL-TYPE", c.fuel);
    b.Set(plant, "AREA", c.area);
    b.Set(b.Find("Spare"), "ACTIVATED", c.spareActive);
    b.Set(b.Find("Heater"), "ACTIVATED", c.heaterActive);
    b.ComplianceRecord().fDHN_COMP_GUIDE_NO(b.Defaults(), b.Tables(), b.GeneratorTables(), b.Store());
    EXPECT_EQ(b.Number(b.C(), "HVACGUIDE-DHN"), c.expected);
  }

  BuildingText empty;
  // Removes the default objects, so there is no system to walk through and the marker must still
  // be the result.
  empty.body = "";
  Building none(empty);
  ASSERT_FALSE(none.Stopped()) << none.Log().Console();
  none.ComplianceRecord().fDHN_COMP_GUIDE_NO(none.Defaults(), none.Tables(), none.GeneratorTables(), none.Store());
  EXPECT_EQ(none.Number(none.C(), "HVACGUIDE-DHN"), kNotApplicable);
}

}  // namespace
