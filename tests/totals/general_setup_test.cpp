// Set-up of the general object after loading: the actual building's certificate and
// foundation-area stops with their messages and their order, the joined address, the
// district-heating factors that go into the run's factor tables, and the fitted-out area ratio.
#include "totals_support.h"

#include <string>

using totals_testing::Building;
using totals_testing::BuildingText;
using totals_testing::FreshTables;
using totals_testing::Object;

namespace {

// These texts carry their leading blank lines and closing newline because the test compares them
// with the very end of the console output, character for character.
const char* const kRelatedParty = "\n\nERROR: \"Related Party Disclosure\" is undefined in Building\n";
const char* const kTransactionUndefined = "\n\nERROR: \"Transaction Type\" is undefined in Building\n";
const char* const kTransactionScotland =
    "\n\nERROR: The option selected for \"Transaction Type\" cannot be used except for Scotland EPCs.\n";
const char* const kNoCertificateReference = "\n\nERROR: \"RRN-EPC\" has not been provided Building\n";
// Unlike the stops above, this text is searched for anywhere in the console, since a load that
// goes on may print more after it.
const char* const kFoundationWarning =
    "\nWARNING: The calculation will run with the \"foundation area\" set to the default of 10000 m2.\n";

// The area comes in as text, just as the message should show it, so "0.5" gives "... created with
// 0.5 m2 as the value ..." and no number formatting in the test can blur the comparison.
std::string FoundationStop(const char* value) {
  return std::string("\n\nERROR: The Notional building's PV array cannot be created with ") + value +
         " m2 as the value for \"foundation area\".\n";
}

// The general object's lines of a certificate that passes every check, with the caller's lines first
// (an object keeps the first value of a keyword).
// Without the certificate reference, "RRN-EPC" keeps its default, the empty text.
std::string CertificateGeneral(const std::string& lines, bool withReference = true) {
  // The order of joining matters: with "FOUNDATION-AREA = 0.5" in the caller's lines the object
  // gets two values, 0.5 and then 260, and 0.5 counts. Put after the defaults, a caller's line
  // would have no effect.
  return lines + "   C-REL-PART-DISC = Not related to the owner\n   TRANSACTION-TYPE = Voluntary re-issue\n"
                 "   FOUNDATION-AREA = 260\n" + (withReference ? "   RRN-EPC = \"0000-1111\"\n" : "");
}

// Each row starts from general lines that pass and overrides what it needs, so a stop can be
// traced to the row's own lines. The last two rows pile up faults to fix the order: disclosure
// first, then transaction type, both ahead of the foundation area.
TEST(GeneralSetUp, ActualBuildingStopsOnTheFirstCheckThatFailsWithItsMessage) {
  struct Case {
    const char* label;
    std::string general;
    std::string compliance;
    std::string expected;  // the stop's text; empty for a load that goes on
    // Last in the struct so that rows can leave it out and get true. The two green deal rows that
    // set false differ only in their stage: stage 2 must stop, stage 1 must load.
    bool withReference = true;
  };
  const Case cases[] = {
      {"English certificate, undefined disclosure", "   C-REL-PART-DISC = Not defined\n", "   EPC-TYPE = EPC England\n",
       kRelatedParty},
      {"Welsh and Northern Irish certificates alike", "   C-REL-PART-DISC = Not defined\n",
       "   EPC-TYPE = EPC Northern Ireland\n", kRelatedParty},
      {"a Scottish certificate has no disclosure check", "   C-REL-PART-DISC = Not defined\n",
       "   EPC-TYPE = EPC Scotland\n", ""},
      {"undefined transaction type", "   TRANSACTION-TYPE = Not defined\n", "   EPC-TYPE = EPC Wales\n",
       kTransactionUndefined},
      {"public display outside Scotland", "   TRANSACTION-TYPE = Mandatory issue (Display in public building)\n",
       "   EPC-TYPE = EPC England\n", kTransactionScotland},
      {"public display in Scotland", "   TRANSACTION-TYPE = Mandatory issue (Display in public building)\n",
       "   EPC-TYPE = EPC Scotland\n", ""},
      {"no certificate: no transaction check", "   TRANSACTION-TYPE = Not defined\n   C-REL-PART-DISC = Not defined\n",
       "   EPC-TYPE = None\n", ""},
      {"green deal stage 2 without its certificate reference", "", "   GD-TYPE = Green Deal\n   GD-STAGE = Stage 2\n",
       kNoCertificateReference, false},
      {"green deal stage 2 with it", "", "   GD-TYPE = Green Deal\n   GD-STAGE = Stage 2\n", ""},
      {"green deal stage 1 needs none", "", "   GD-TYPE = Green Deal\n   GD-STAGE = Stage 1\n", "", false},
      {"English compliance, foundation area below 1 m2", "   FOUNDATION-AREA = 0.5\n", "   BR-TYPE = England\n",
       FoundationStop("0.5")},
      {"English certificate, foundation area 1 m2 passes", "   FOUNDATION-AREA = 1\n", "   EPC-TYPE = EPC England\n",
       ""},
      {"Welsh compliance does not test the foundation area", "   FOUNDATION-AREA = 0.5\n", "   BR-TYPE = Wales\n", ""},
      {"several faults: the disclosure comes first",
       "   C-REL-PART-DISC = Not defined\n   TRANSACTION-TYPE = Not defined\n   FOUNDATION-AREA = 0\n",
       "   EPC-TYPE = EPC England\n", kRelatedParty},
      {"then the transaction type", "   TRANSACTION-TYPE = Not defined\n   FOUNDATION-AREA = 0\n",
       "   EPC-TYPE = EPC England\n", kTransactionUndefined},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    BuildingText text;
    text.general = CertificateGeneral(c.general, c.withReference);
    text.compliance = c.compliance;
    Building b(text);
    // An empty expected text means the load must finish, so this one comparison covers both the
    // rows that stop and those that pass.
    EXPECT_EQ(b.Stopped(), !c.expected.empty()) << b.Log().Console();
    if (!c.expected.empty()) {
      const std::string console = b.Log().Console();
      // Without this guard a console shorter than the expected text would make the unsigned
      // subtraction below wrap round, and substr would throw instead of reporting a plain failure.
      ASSERT_GE(console.size(), c.expected.size());
      // Comparing the tail lets earlier output pass but demands that the stop's message is the
      // last thing printed, so a second message after it fails the row.
      EXPECT_EQ(console.substr(console.size() - c.expected.size()), c.expected);
    }
  }
}

TEST(GeneralSetUp, AComparisonBuildingIsNeverStoppedByTheCertificateChecks) {
  BuildingText text;
  // Written out directly, not through CertificateGeneral, so RRN-EPC is missing as well.
  // Disclosure, transaction type, foundation area and certificate reference would each stop an
  // actual building here; ACT-NOT = NOT is what lets the load through.
  text.general =
      "   ACT-NOT = NOT\n   C-REL-PART-DISC = Not defined\n   TRANSACTION-TYPE = Not defined\n   FOUNDATION-AREA = 0\n";
  text.compliance = "   EPC-TYPE = EPC England\n   BR-TYPE = England\n   GD-TYPE = Green Deal\n   GD-STAGE = Stage 2\n";
  Building b(text);
  EXPECT_FALSE(b.Stopped()) << b.Log().Console();
}

TEST(GeneralSetUp, TheDefaultFoundationAreaWarnsAndTheLoadGoesOn) {
  BuildingText text;
  // The value is given explicitly, yet the warning is still expected: it depends on the area being
  // 10000, not on the keyword being left out.
  text.general = CertificateGeneral("   FOUNDATION-AREA = 10000\n");
  text.compliance = "   BR-TYPE = England\n";
  Building b(text);
  ASSERT_FALSE(b.Stopped()) << b.Log().Console();
  EXPECT_NE(b.Log().Console().find(kFoundationWarning), std::string::npos);
  // The log file holds the warning as soon as it is given.
  EXPECT_NE(testing_support::TextOf(b.Log().Scratch().File("TOLV.log")).find("set to the default of 10000 m2."),
            std::string::npos);
}

TEST(GeneralSetUp, AddressLinesJoinWithoutEmptyLinesOrQuotes) {
  BuildingText text;
  // Empty lines stand both before and between the filled ones, so a join that added a separator
  // for each line would show a stray comma at the start or in the middle.
  text.general = "   B-ADDRESS-0 = \"\"\n   B-ADDRESS-1 = \"12 High St\"\n   B-ADDRESS-2 = \"\"\n   B-ADDRESS-3 = \"Town\"\n";
  Building b(text);
  ASSERT_FALSE(b.Stopped());
  EXPECT_EQ(b.Store().Vtext(b.G(), "B-ADDRESS"), "\"12 High St, Town\"");

  // Quote characters inside a line go; a second set-up of the same object gives the same text.
  b.Set(b.G(), "B-ADDRESS-0", "\"Unit \"A\"\"");
  // Init runs again on an object whose B-ADDRESS is already filled. The joined text must be
  // rebuilt from the numbered lines; appending to the old text would repeat "12 High St, Town".
  b.General().Init(b.Defaults(), b.Tables(), b.Store());
  EXPECT_EQ(b.Store().Vtext(b.G(), "B-ADDRESS"), "\"Unit A, 12 High St, Town\"");

  // With no address lines given, the result is a pair of quotes and not an empty text.
  Building empty{BuildingText{}};
  EXPECT_EQ(empty.Store().Vtext(empty.G(), "B-ADDRESS"), "\"\"");
}

TEST(GeneralSetUp, DistrictHeatingFactorsGoIntoTheRunsFactorTables) {
  struct Case {
    const char* label;
    std::string general;
    std::string brType;
    const char* co2Table;
    const char* primaryTable;
    double co2;      // column 13 after the load; NAN: unchanged
    double primary;
  };
  // The two factors are taken together or not at all: 0 is accepted, but with 0.2 and -1 the valid
  // 0.2 is not written either. In the Scottish actual row the given 0.05 and 1.1 give way to 0.136
  // and 1.501.
  const Case cases[] = {
      {"both given", "   DH-CO2F = 0.05\n   DH-PRIMF = 1.1\n", "None", "tKGCO2_2019", "tKWH_PRIM_2019", 0.05, 1.1},
      {"both 0", "   DH-CO2F = 0\n   DH-PRIMF = 0\n", "England", "tKGCO2_2019", "tKWH_PRIM_2019", 0, 0},
      {"one below 0 changes nothing", "   DH-CO2F = 0.2\n   DH-PRIMF = -1\n", "None", "tKGCO2_2019", "tKWH_PRIM_2019",
       NAN, NAN},
      {"Jersey has tables of its own", "   DH-CO2F = 0.07\n   DH-PRIMF = 1.2\n", "Jersey", "tKGCO2_JER", "tKWH_PRIM_JER",
       0.07, 1.2},
      {"a Scottish actual building takes the electricity factors", "   DH-CO2F = 0.05\n   DH-PRIMF = 1.1\n", "Scotland",
       "tKGCO2_2019", "tKWH_PRIM_2019", 0.136, 1.501},
      {"a Scottish comparison building keeps its own", "   ACT-NOT = NOT\n   DH-CO2F = 0.05\n   DH-PRIMF = 1.1\n",
       "Scotland", "tKGCO2_2019", "tKWH_PRIM_2019", 0.05, 1.1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Loading writes into the table set, so each row needs its own; a shared one would carry the
    // factors of one row into the next.
    auto tables = FreshTables();
    // Read before the building is loaded, because the load may overwrite column 13 in this same
    // set.
    const double co2Before = tables->Value(c.co2Table, 1, 13);
    const double primaryBefore = tables->Value(c.primaryTable, 1, 13);
    BuildingText text;
    text.general = c.general;
    text.compliance = "   BR-TYPE = " + c.brType + "\n";
    Building b(text, tables.get());
    ASSERT_FALSE(b.Stopped()) << b.Log().Console();
    // NAN equals nothing, itself included, so the unchanged case has to be picked with isnan and
    // not by comparison.
    EXPECT_DOUBLE_EQ(tables->Value(c.co2Table, 1, 13), std::isnan(c.co2) ? co2Before : c.co2);
    EXPECT_DOUBLE_EQ(tables->Value(c.primaryTable, 1, 13), std::isnan(c.primary) ? primaryBefore : c.primary);
    // Only the district-heating column changes.
    EXPECT_DOUBLE_EQ(tables->Value(c.co2Table, 1, 1), project_testing::Shipped().tables.Value(c.co2Table, 1, 1));
  }
}

TEST(GeneralSetUp, FittedOutRatioCountsShellAssumedZonesOnlyInAnAsBuiltShellAndCoreRun) {
  struct Case {
    const char* label;
    std::string compliance;
    // Area of the fitted-out zone, then of the zone marked SHELL-ASSUMED.
    std::string areas[2];
    const char* ratio;
  };
  const std::string shell = "   SHELL-AND-CORE = YES\n   EPC-TYPE = None\n";
  // The ratio is the area not assumed over the whole area: 100 / (100 + 300) = 0.25. The shell
  // zone is marked in every row, so the compliance lines alone decide whether the mark counts.
  // With no area at all the ratio is 1, not 0 / 0.
  const Case cases[] = {
      {"as built: 300 of 400 m2 assumed", shell + "   BR-STAGE = As built\n", {"100", "300"}, "0.25"},
      {"as designed: nothing is assumed", shell + "   BR-STAGE = As designed\n", {"100", "300"}, "1"},
      {"with a certificate: nothing is assumed", "   SHELL-AND-CORE = YES\n   EPC-TYPE = EPC Wales\n   BR-STAGE = As built\n",
       {"100", "300"}, "1"},
      {"zones without area", shell + "   BR-STAGE = As built\n", {"0", "0"}, "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    BuildingText text;
    // Both are needed for the row with a Welsh certificate, whose load would otherwise be open to
    // the disclosure and transaction stops.
    text.general = "   TRANSACTION-TYPE = Voluntary re-issue\n   C-REL-PART-DISC = Not related to the owner\n";
    text.compliance = c.compliance;
    text.body = project_testing::HvacSystem("System") + project_testing::Zone("Fitted", "   AREA = " + c.areas[0] + "\n") +
                project_testing::Zone("Shell", "   AREA = " + c.areas[1] + "\n   SHELL-ASSUMED = YES\n");
    Building b(text);
    ASSERT_FALSE(b.Stopped()) << b.Log().Console();
    // The ratio is compared as stored text, so its written form counts too: "1", not "1.0".
    EXPECT_EQ(b.Store().Vtext(b.C(), "SC-ACTUAL-RATIO"), c.ratio);
  }
}

}  // namespace
