// The check of the actual building against a calculated comparison building, on two stores
// whose building figures are set by hand: the targets each notional case and jurisdiction
// derives (with the clamping of negative comparison figures and the modular factors), which
// keywords each writes, and the pass rule at two decimals per m2 of the actual building.
#include "totals_support.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

using totals_testing::Building;
using totals_testing::BuildingText;

namespace {

// A value that no check writes: a keyword still holding it after the check was not written.
constexpr double kUntouched = -4321;

// The test fills these keywords with kUntouched before the check and compares exactly this list
// afterwards. An expectation in Cases() whose keyword is missing here would never be looked at, so
// a new result keyword has to be added in both places.
const char* const kWritten[] = {"IF",
                                "RB",
                                "KG-CO2-NOT",
                                "KG-CO2-TARGET",
                                "PASS-CODE-CO2",
                                "S63-KG-CO2-TARGET-2002",
                                "S63-PASS-CODE-CO2-2002",
                                "KWH-PRIM-NOT",
                                "KWH-PRIM-TARGET",
                                "PASS-CODE-PRIM",
                                "KWH-DEL-NOT",
                                "KWH-DEL-TARGET",
                                "PASS-CODE-DEL",
                                "KWH-JER-NOT",
                                "KWH-JER-TARGET",
                                "PASS-CODE-ENERGY-JER"};

// Modular building lines: row 1 (planned use under 2 years) and column 2 (modules of 1990 to
// 2001) of the factor tables, 1.6 in every UK table; Jersey's column 1 (before 2016), 1.5.
const std::string kModular =
    "   MODULAR-PORTABLE = YES\n   MODULAR-CORRECTION = YES\n   MODULAR-YEARS = Planned use less than 2 years\n"
    "   MODULAR-ADL2-T3 = Modules made 1990 to 2001\n   MODULAR-DATE-JERSEY = Modules made before 2016\n";

// Building totals, not values per m2. The cases fill the members by position, so their order
// matters: the test stores them as "KG-CO2", "KWH-PRIM", "KWH-DEL" and "KWH-JER".
struct Figures {
  double co2, primary, delivered, jersey;
};

// One comparison of two buildings. The rows of Cases() are positional too, so a member added or
// moved here shifts the meaning of the values in all of them.
struct Case {
  const char* label;
  std::string compliance;  // the actual building's run-type lines
  // Goes into the comparison building's "NOT-CASE" and decides which group of results is expected.
  // In the rows below, 1 and 3 copy "IF" and "RB", 10 does not, 12 and 15 add primary energy, and
  // 18 adds delivered energy as well. The Jersey rows use 9 and expect an energy target in place
  // of a CO2 target.
  int notionalCase;
  Figures comparison;
  double improvement, benchmark;  // the comparison building's "IF" and "RB"
  Figures actual;
  // Floor area of the actual building, by which the totals of both buildings are divided; the test
  // sets no area on the comparison building. Zero is a case of its own, with pass codes of 0.
  double area;
  // A row states what must not be written as well as what must: a keyword of kWritten left out
  // here has to hold kUntouched after the check.
  std::vector<std::pair<const char*, double>> expected;  // every other keyword stays untouched
};

// Over the 100 m2 most rows use, these are 9, 30, 15 and 20 per m2. A CO2 target of 1000 gives 10
// and passes, while 720 gives 7.2 and fails. The modular factors can turn a result round: a
// delivered target of 1000 is 10 against 15, a fail, but 1600 is 16, a pass; Jersey's 1500 is 15
// against 20, a fail, but 2250 is 22.5, a pass.
const Figures kActual{900, 3000, 1500, 2000};

std::vector<Case> Cases() {
  return {
      // ---- The pass rule: both values per m2 of the actual building, at two decimals ----
      {"25.0049 against 25.004 per m2: both 25.00, a pass", "   BR-TYPE = England\n", 12, {25.0049, 10, 0, 0}, 0, 0,
       {25.004, 10, 0, 0}, 1,
       {{"KG-CO2-NOT", 25.0049}, {"KG-CO2-TARGET", 25.0049}, {"PASS-CODE-CO2", 1}, {"KWH-PRIM-NOT", 10},
        {"KWH-PRIM-TARGET", 10}, {"PASS-CODE-PRIM", 1}}},
      {"25.004 against 25.006 per m2: 25.00 below 25.01, a fail", "   BR-TYPE = England\n", 12, {25.004, 10, 0, 0}, 0,
       0, {25.006, 10.01, 0, 0}, 1,
       {{"KG-CO2-NOT", 25.004}, {"KG-CO2-TARGET", 25.004}, {"PASS-CODE-CO2", 0}, {"KWH-PRIM-NOT", 10},
        {"KWH-PRIM-TARGET", 10}, {"PASS-CODE-PRIM", 0}}},
      {"per m2 of the actual building: 2500.49 and 2500.4 over 100 m2 are both 25.00", "   BR-TYPE = England\n", 12,
       {2500.49, 1000, 0, 0}, 0, 0, {2500.4, 1000.6, 0, 0}, 100,
       {{"KG-CO2-NOT", 2500.49}, {"KG-CO2-TARGET", 2500.49}, {"PASS-CODE-CO2", 1}, {"KWH-PRIM-NOT", 1000},
        {"KWH-PRIM-TARGET", 1000}, {"PASS-CODE-PRIM", 0}}},

      {"no floor area: no figure per m2 to meet, every pass code 0", "   BR-TYPE = England\n", 12,
       {1000, 5000, 0, 0}, 0, 0, kActual, 0,
       {{"KG-CO2-NOT", 1000}, {"KG-CO2-TARGET", 1000}, {"PASS-CODE-CO2", 0}, {"KWH-PRIM-NOT", 5000},
        {"KWH-PRIM-TARGET", 5000}, {"PASS-CODE-PRIM", 0}}},

      // ---- Older method: the improvement factor and renewable benchmark ----
      {"older method: 1000 x 0.8 x 0.9 = 720, IF and RB copied", "   BR-TYPE = England\n", 1, {1000, 5000, 0, 0}, 0.2,
       0.1, kActual, 100, {{"IF", 0.2}, {"RB", 0.1}, {"KG-CO2-NOT", 1000}, {"KG-CO2-TARGET", 720}, {"PASS-CODE-CO2", 0}}},
      {"older method: a negative comparison CO2 is not clamped, the modular factor not applied",
       "   BR-TYPE = England\n" + kModular, 1, {-50, 5000, 0, 0}, 0, 0, kActual, 100,
       {{"IF", 0}, {"RB", 0}, {"KG-CO2-NOT", -50}, {"KG-CO2-TARGET", -50}, {"PASS-CODE-CO2", 0}}},
      {"case 9 to 11: no IF or RB", "   BR-TYPE = England\n", 10, {1000, 5000, 0, 0}, 0.2, 0.1, kActual, 100,
       {{"KG-CO2-NOT", 1000}, {"KG-CO2-TARGET", 1000}, {"PASS-CODE-CO2", 1}}},
      {"Section 63 first stage: the 2002 target", "   S63-TYPE = Scotland Section 63 Action Plan\n", 3,
       {1000, 5000, 0, 0}, 0.2, 0.1, kActual, 100,
       {{"IF", 0.2},
        {"RB", 0.1},
        {"KG-CO2-NOT", 1000},
        {"KG-CO2-TARGET", 720},
        {"PASS-CODE-CO2", 0},
        {"S63-KG-CO2-TARGET-2002", 720},
        {"S63-PASS-CODE-CO2-2002", 0}}},
      {"Section 63 second stage: no 2002 target",
       "   S63-TYPE = Scotland Section 63 Action Plan\n   S63-STAGE = All Prescriptive Measures\n", 3,
       {1000, 5000, 0, 0}, 0.2, 0.1, kActual, 100,
       {{"IF", 0.2}, {"RB", 0.1}, {"KG-CO2-NOT", 1000}, {"KG-CO2-TARGET", 720}, {"PASS-CODE-CO2", 0}}},

      // ---- Current method: clamping by jurisdiction ----
      {"England: negative CO2 and primary targets are 0", "   BR-TYPE = England\n", 12, {-50, -50, -50, 0}, 0.2, 0.1,
       kActual, 100,
       {{"KG-CO2-NOT", -50}, {"KG-CO2-TARGET", 0}, {"PASS-CODE-CO2", 0}, {"KWH-PRIM-NOT", -50},
        {"KWH-PRIM-TARGET", 0}, {"PASS-CODE-PRIM", 0}}},
      {"Wales: CO2 clamped, primary energy kept negative", "   BR-TYPE = Wales\n", 15, {-50, -50, -50, 0}, 0, 0,
       kActual, 100,
       {{"KG-CO2-NOT", -50}, {"KG-CO2-TARGET", 0}, {"PASS-CODE-CO2", 0}, {"KWH-PRIM-NOT", -50},
        {"KWH-PRIM-TARGET", -50}, {"PASS-CODE-PRIM", 0}}},
      {"England and Wales without guide values: nothing clamped", "   BR-TYPE = England and Wales without guide values\n",
       12, {-50, -50, -50, 0}, 0, 0, kActual, 100,
       {{"KG-CO2-NOT", -50}, {"KG-CO2-TARGET", -50}, {"PASS-CODE-CO2", 0}, {"KWH-PRIM-NOT", -50},
        {"KWH-PRIM-TARGET", -50}, {"PASS-CODE-PRIM", 0}}},
      {"Scotland case 18: all three groups, a negative delivered energy gives 0", "   BR-TYPE = Scotland\n", 18,
       {-50, -50, -50, 0}, 0, 0, kActual, 100,
       {{"KG-CO2-NOT", -50}, {"KG-CO2-TARGET", 0}, {"PASS-CODE-CO2", 0}, {"KWH-PRIM-NOT", -50},
        {"KWH-PRIM-TARGET", 0}, {"PASS-CODE-PRIM", 0}, {"KWH-DEL-NOT", -50}, {"KWH-DEL-TARGET", 0},
        {"PASS-CODE-DEL", 0}}},
      {"a certificate run's case 18 clamps only the delivered energy", "   EPC-TYPE = EPC Scotland\n", 18,
       {-50, -50, -50, 0}, 0, 0, kActual, 100,
       {{"KG-CO2-NOT", -50}, {"KG-CO2-TARGET", -50}, {"PASS-CODE-CO2", 0}, {"KWH-PRIM-NOT", -50},
        {"KWH-PRIM-TARGET", -50}, {"PASS-CODE-PRIM", 0}, {"KWH-DEL-NOT", -50}, {"KWH-DEL-TARGET", 0},
        {"PASS-CODE-DEL", 0}}},

      // ---- Modular factors: only where both flags say so, on targets only ----
      {"England modular: CO2 and primary targets x 1.6", "   BR-TYPE = England\n" + kModular, 12,
       {1000, 5000, 2000, 0}, 0, 0, kActual, 100,
       {{"KG-CO2-NOT", 1000}, {"KG-CO2-TARGET", 1600}, {"PASS-CODE-CO2", 1}, {"KWH-PRIM-NOT", 5000},
        {"KWH-PRIM-TARGET", 8000}, {"PASS-CODE-PRIM", 1}}},
      {"one flag only: no factor", "   BR-TYPE = England\n   MODULAR-PORTABLE = YES\n" + kModular.substr(kModular.find("   MODULAR-YEARS")), 12,
       {1000, 5000, 2000, 0}, 0, 0, kActual, 100,
       {{"KG-CO2-NOT", 1000}, {"KG-CO2-TARGET", 1000}, {"PASS-CODE-CO2", 1}, {"KWH-PRIM-NOT", 5000},
        {"KWH-PRIM-TARGET", 5000}, {"PASS-CODE-PRIM", 1}}},
      {"Wales modular has its own tables", "   BR-TYPE = Wales\n" + kModular, 15, {1000, 5000, 2000, 0}, 0, 0, kActual,
       100,
       {{"KG-CO2-NOT", 1000}, {"KG-CO2-TARGET", 1600}, {"PASS-CODE-CO2", 1}, {"KWH-PRIM-NOT", 5000},
        {"KWH-PRIM-TARGET", 8000}, {"PASS-CODE-PRIM", 1}}},
      {"Scotland modular with no delivered energy: the factor stays 1 on a 0 target", "   BR-TYPE = Scotland\n" + kModular,
       18, {1000, 5000, 0, 0}, 0, 0, kActual, 100,
       {{"KG-CO2-NOT", 1000}, {"KG-CO2-TARGET", 1600}, {"PASS-CODE-CO2", 1}, {"KWH-PRIM-NOT", 5000},
        {"KWH-PRIM-TARGET", 8000}, {"PASS-CODE-PRIM", 1}, {"KWH-DEL-NOT", 0}, {"KWH-DEL-TARGET", 0},
        {"PASS-CODE-DEL", 0}}},
      {"Scotland modular: the delivered target too", "   BR-TYPE = Scotland\n" + kModular, 18, {1000, 5000, 1000, 0}, 0,
       0, kActual, 100,
       {{"KG-CO2-NOT", 1000}, {"KG-CO2-TARGET", 1600}, {"PASS-CODE-CO2", 1}, {"KWH-PRIM-NOT", 5000},
        {"KWH-PRIM-TARGET", 8000}, {"PASS-CODE-PRIM", 1}, {"KWH-DEL-NOT", 1000}, {"KWH-DEL-TARGET", 1600},
        {"PASS-CODE-DEL", 1}}},
      {"modular in a certificate run without a compliance type: every factor 1", "   EPC-TYPE = EPC Scotland\n" + kModular,
       18, {1000, 5000, 1000, 0}, 0, 0, kActual, 100,
       {{"KG-CO2-NOT", 1000}, {"KG-CO2-TARGET", 1000}, {"PASS-CODE-CO2", 1}, {"KWH-PRIM-NOT", 5000},
        {"KWH-PRIM-TARGET", 5000}, {"PASS-CODE-PRIM", 1}, {"KWH-DEL-NOT", 1000}, {"KWH-DEL-TARGET", 1000},
        {"PASS-CODE-DEL", 0}}},

      // ---- Jersey: an energy target, and nothing else ----
      {"Jersey: the energy target, no clamping", "   BR-TYPE = Jersey\n", 9, {-50, 5000, 1000, -10}, 0.2, 0.1, kActual,
       100, {{"KG-CO2-NOT", -50}, {"KWH-JER-NOT", -10}, {"KWH-JER-TARGET", -10}, {"PASS-CODE-ENERGY-JER", 0}}},
      {"Jersey modular: the target x 1.5, the comparison figure as it was", "   BR-TYPE = Jersey\n" + kModular, 9,
       {500, 5000, 1000, 1500}, 0, 0, kActual, 100,
       {{"KG-CO2-NOT", 500}, {"KWH-JER-NOT", 1500}, {"KWH-JER-TARGET", 2250}, {"PASS-CODE-ENERGY-JER", 1}}},
  };
}

// Both buildings are loaded from text and then given their totals by hand, with no calculation
// run, so the results depend on the check alone. The figures go in after loading and before the
// call, because the check reads them from the stores.
TEST(ComparisonCheck, TargetsClampsModularFactorsAndPassCodes) {
  // Scottish actual buildings write their district-heating factors into the tables they load with.
  const auto tables = totals_testing::FreshTables();
  // The one copy of the tables serves both buildings of every row. Fresh texts and buildings are
  // made for each row, so no keyword written for one row is still there in the next.
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.label);
    BuildingText comparisonText;
    // Appended, not assigned, so the default lines of the general object stay and the building is
    // additionally marked as the comparison one.
    comparisonText.general += "   ACT-NOT = NOT\n";
    Building comparison(comparisonText, tables.get(), "comparison.inp");
    const int cg = comparison.G();
    // The notional case and the four totals belong to the general object, while "IF" and "RB"
    // below belong to the compliance object. A value set on the wrong object would not reach the
    // check.
    comparison.Set(cg, "NOT-CASE", c.notionalCase);
    comparison.Set(cg, "KG-CO2", c.comparison.co2);
    comparison.Set(cg, "KWH-PRIM", c.comparison.primary);
    comparison.Set(cg, "KWH-DEL", c.comparison.delivered);
    comparison.Set(cg, "KWH-JER", c.comparison.jersey);
    comparison.Set(comparison.C(), "IF", c.improvement);
    comparison.Set(comparison.C(), "RB", c.benchmark);

    BuildingText actualText;
    // Replaces the default compliance lines, so the run types are those the row names and no
    // others. That matters for the certificate rows, which expect different clamps and factors
    // because no "BR-TYPE" is given.
    actualText.compliance = c.compliance;
    actualText.general += "   C-REL-PART-DISC = Not related to the owner\n   TRANSACTION-TYPE = Voluntary re-issue\n";
    Building actual(actualText, tables.get());
    // An ASSERT leaves the test function, so a building that does not load also ends the rows
    // after it.
    ASSERT_FALSE(actual.Stopped() || comparison.Stopped()) << actual.Log().Console();
    const int g = actual.G();
    const int k = actual.C();
    actual.Set(g, "KG-CO2", c.actual.co2);
    actual.Set(g, "KWH-PRIM", c.actual.primary);
    actual.Set(g, "KWH-DEL", c.actual.delivered);
    actual.Set(g, "KWH-JER", c.actual.jersey);
    actual.Set(g, "AREA", c.area);
    // Done after loading, so that anything the set-up put into these keywords is overwritten and
    // cannot be taken for a result of the check.
    for (const char* keyword : kWritten) actual.Set(k, keyword, kUntouched);

    // Called on the actual building's project, with the comparison project as the argument. The
    // results land in the actual building's compliance object, which is where they are read back.
    actual.Project().fIF_RB_CHECK(actual.Defaults(), actual.Tables(), comparison.Project());

    for (const char* keyword : kWritten) {
      // Starts from the marker, so a keyword the row does not name is checked for having been left
      // alone.
      double expected = kUntouched;
      for (const auto& [name, value] : c.expected) {
        // Both names are character pointers, and comparing them directly would compare addresses.
        // Making one a std::string compares the text.
        if (std::string(name) == keyword) expected = value;
      }
      EXPECT_CLOSE(actual.Number(k, keyword), expected) << keyword;
    }
    // The comparison building is only read.
    EXPECT_EQ(comparison.Number(cg, "KG-CO2"), c.comparison.co2);
  }
}

}  // namespace
