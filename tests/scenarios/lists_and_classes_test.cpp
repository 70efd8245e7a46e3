// The rating classes of a recommendation and the recommendation lists: what a calculated list
// keeps and takes, and the lists that the user's own recommendations become.
#include "recommendation_bench.h"

#include <cmath>
#include <limits>

using rec_testing::Bench;
using rec_testing::DefaultsOf;
using rec_testing::UserRecommendation;
using testing_support::QuietLog;

namespace {

size_t Count(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

}  // namespace

// Thresholds exact in binary (0.125, 0.03125), so that a saving equal to one is exact.
TEST(RecommendationClasses, ImpactClassesByRelativeSavingWithStrictThresholds) {
  QuietLog log;
  const auto defaults = DefaultsOf({{"REC_DEF8", 0.125}, {"REC_DEF9", 0.03125}});
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    double before, after;
    int expected;
  };
  const Case cases[] = {
      {1000, 874, 1},     // s = 0.126: HIGH
      {1000, 875, 2},     // s = 0.125, equal to the HIGH threshold: MEDIUM
      {1000, 968, 2},     // s = 0.032: MEDIUM
      {1000, 968.75, 3},  // s = 0.03125, equal to the MEDIUM threshold: LOW
      {1000, 1000, 3},    // nothing saved
      {1000, 1100, 3},    // the measure adds energy
      {-100, -50, 1},     // negative figures as they come: s = 1 - 0.5
      {1000, nan, 3},     // a saving that is not a number
  };
  for (const Case& c : cases) {
    EXPECT_EQ(VARNObject::fIMPACT_ENERGY(*defaults, c.before, c.after), c.expected) << c.before << " " << c.after;
    EXPECT_EQ(VARNObject::fIMPACT_CO2(*defaults, c.before, c.after), c.expected) << c.before << " " << c.after;
  }
  EXPECT_EQ(log.Console().find("WARNING"), std::string::npos);
}

TEST(RecommendationClasses, ABuildingWithoutEnergyRatesHighWithOneWarningPerCall) {
  QuietLog log;
  const auto defaults = DefaultsOf({{"REC_DEF8", 0.125}, {"REC_DEF9", 0.03125}});
  EXPECT_EQ(VARNObject::fIMPACT_ENERGY(*defaults, 0, 0), 1);
  EXPECT_EQ(VARNObject::fIMPACT_CO2(*defaults, 0, 500), 1);
  EXPECT_EQ(Count(log.Console(), "\n\nWARNING: Building total energy is 0"), 2u);
  EXPECT_NE(testing_support::ReadBytes(log.Scratch().File("TOLV.log")).find("Building total energy is 0"),
            std::string::npos);
}

TEST(RecommendationClasses, SavingClassesBelowStrictThresholds) {
  const auto defaults = DefaultsOf({{"dCO2Save_Good_Fair", 3}, {"dCO2Save_Fair_Poor", 7}});
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const std::pair<double, int> cases[] = {{-1, 1}, {2.999, 1}, {3, 2}, {6.999, 2}, {7, 3}, {50, 3}, {nan, 3}};
  for (const auto& [value, expected] : cases) EXPECT_EQ(VARNObject::fCARBON_SAVING_POUND(*defaults, value), expected) << value;
}

// The list writer on an HVAC system's code keyword: the stored list before, the call, the list after.
TEST(RecommendationLists, ACalculatedRatingFillsOnlyOpenSlotsAndKeepsUserLists) {
  QuietLog log;
  Bench bench(log);
  HVAC& system = bench.actual.hvacs.front();
  struct Case {
    const char* before;
    int energy, co2;
    double payback;
    int saving;
    const char* after;
  };
  const Case cases[] = {
      {"( 0 )", 1, 2, 3.5, 1, "{ 4, 1, 2, 3.5, 1 }"},                                // the default list
      {"{ 1, -1, -1, -1, -1, 12 }", 1, 1, 2, 1, "{ 1, -1, -1, -1, -1, 12 }"},      // a user's OUT list
      {"{ 3, 2, -1, 7, -1, 12 }", 1, 1, 3.2, 2, "{ 3, 2, 1, 7, 2, 12 }"},          // a user's IN list
      {"{ 4, 2, 3, 0, 1 }", 1, 1, 6, 3, "{ 4, 2, 3, 6, 1 }"},                      // a payback still open
      {"( 0 )", 1, 1, 3.14159265, 1, "{ 4, 1, 1, 3.14159, 1 }"},                   // six digits
      {"( 0 )", 1, 1, 1234567, 1, "{ 4, 1, 1, 1.23457e+06, 1 }"},
      {"( 0 )", 2, 3, -5555, 3, "{ 4, 2, 3, -5555, 3 }"},                          // no payback figure
      {"{ 3, 1, 1, 2, 1, 12, 5 }", 2, 2, 2, 2, "{ 4, 1, 1, 2, 1 }"},               // seven elements
      // Lists that only an input gives: filled up with open slots and rated as the default.
      {"{ 3, 2 }", 1, 1, 9, 3, "{ 4, 2, 1, 9, 3 }"},
      {"{ 0, 0, 2, 0 }", 3, 1, 5, 2, "{ 4, 3, 2, 5, 2 }"},
  };
  for (const Case& c : cases) {
    bench.Store().ModKey(system.position, "EPC-H1", c.before);
    system.Write_Rec_Keyword(bench.Defaults(), bench.Tables(), bench.Store(), "EPC-H1", c.energy, c.co2, c.payback,
                             c.saving);
    EXPECT_EQ(bench.Store().Vtext(system.position, "EPC-H1"), c.after) << c.before;
  }
}

TEST(RecommendationLists, TheFirstRatingRecordedStandsOnEveryKindOfObject) {
  QuietLog log;
  Bench bench(log);
  PROJECT& p = bench.actual;
  p.Write_Rec_Keyword(bench.Defaults(), bench.Tables(), "EPC-W1", 2, 3, 0, 1);  // a payback of 0 stays open
  p.Write_Rec_Keyword(bench.Defaults(), bench.Tables(), "EPC-W1", 1, 1, 6, 3);
  EXPECT_EQ(bench.Store().Vtext(bench.Rec(), "EPC-W1"), "{ 4, 2, 3, 6, 1 }");
  DHW_GENERATOR& generator = p.dhwGenerators.front();
  generator.Write_Rec_Keyword(bench.Defaults(), bench.Tables(), bench.Store(), "EPC-W2", 3, 2, 4, 2);
  generator.Write_Rec_Keyword(bench.Defaults(), bench.Tables(), bench.Store(), "EPC-W2", 1, 1, 1, 1);
  EXPECT_EQ(bench.Store().Vtext(generator.position, "EPC-W2"), "{ 4, 3, 2, 4, 2 }");
}


// Each user recommendation turned into its list; the figures of "tPayBacks" are the test
// library's 2, 5 and 10 years.
TEST(UserRecommendations, BecomeListsOnTheObjectsTheyConcern) {
  QuietLog log;
  Bench bench(log,
              UserRecommendation("Out", "   CODE = EPC-H3\n   USER-IN-OUT = OUT\n   ENERGY-IMPACT = HIGH\n") +
                  UserRecommendation("Given", "   CODE = EPC-W1\n   ENERGY-IMPACT = MEDIUM\n   PAY-BACK-NUM = 7\n"
                                              "   CO2-SAVE-POUND = GOOD\n") +
                  UserRecommendation("Class", "   CODE = EPC-E3\n   PAY-BACK = MEDIUM\n   CO2-IMPACT = LOW\n") +
                  UserRecommendation("Open", "   CODE = EPC-L1\n") +
                  UserRecommendation("Own words", "   CODE = USER\n   REC-TEXT = \"Check the controls\"\n") +
                  UserRecommendation("On a system", "   CODE = EPC-H6\n   REF-OBJECT-TYPE = HVAC-SYSTEM\n"
                                                    "   REF-OBJECT = \"Fan coils\"\n   USER-IN-OUT = OUT\n"));
  BOC& s = bench.Store();
  for (REC_USER& user : bench.actual.userRecommendations) {
    user.CheckQUN(bench.Defaults(), bench.Tables(), s, bench.Rec());
  }
  const int out = bench.Pos("Out"), given = bench.Pos("Given"), byClass = bench.Pos("Class"), open = bench.Pos("Open");
  EXPECT_EQ(s.Vtext(bench.Rec(), "EPC-H3"), "{ 1, -1, -1, -1, -1, " + std::to_string(out) + " }");
  EXPECT_EQ(s.Vtext(bench.Rec(), "EPC-W1"), "{ 3, 2, -1, 7, 1, " + std::to_string(given) + " }");
  EXPECT_EQ(s.Vcod(given, "PAY-BACK-SC"), "USER");
  EXPECT_EQ(s.Vtext(bench.Rec(), "EPC-E3"), "{ 3, -1, 3, 5, -1, " + std::to_string(byClass) + " }");
  EXPECT_EQ(s.Vnum(byClass, "PAY-BACK-NUM"), 5);
  EXPECT_EQ(s.Vcod(byClass, "PAY-BACK-SC"), "USER");
  EXPECT_EQ(s.Vtext(bench.Rec(), "EPC-L1"), "{ 3, -1, -1, -1, -1, " + std::to_string(open) + " }");
  EXPECT_EQ(s.Vnum(open, "PAY-BACK-NUM"), -5555);
  EXPECT_EQ(s.Vcod(open, "PAY-BACK-SC"), "CALC");
  EXPECT_EQ(s.Vtext(bench.Pos("Fan coils"), "EPC-H6"),
            "{ 1, -1, -1, -1, -1, " + std::to_string(bench.Pos("On a system")) + " }");
  EXPECT_EQ(s.Vtext(bench.Rec(), "EPC-H6"), "( 0 )");  // the system's, not the building's
  // The user's own wording writes no list.
  for (const char* code : {"EPC-H1", "EPC-H2", "EPC-R3"}) EXPECT_EQ(s.Vtext(bench.Rec(), code), "( 0 )") << code;
}

// A reference to no object or to an object of the wrong class is refused by the input reader,
// naming the line; a recommendation for a system that names none stops the recommendations.
TEST(UserRecommendations, ARecommendationWithoutItsObjectIsRefused) {
  QuietLog log;
  const std::string base = testing_support::ReadBytes(rec_testing::BenchInput());
  rec_testing::Shipped& l = rec_testing::ShippedLibraries();
  for (const char* reference : {"\"Gas heater\"", "\"No such system\""}) {
    const std::string path = log.Scratch().File("refused.inp");
    testing_support::WriteBytes(path, base + UserRecommendation("Bad", std::string("   CODE = EPC-H1\n"
                                                                                    "   REF-OBJECT-TYPE = HVAC-SYSTEM\n"
                                                                                    "   REF-OBJECT = ") +
                                                                           reference + "\n"));
    PROJECT p;
    try {
      p.Init(rec_testing::Definitions(), path, l.defaults, l.tables, l.activityDb, l.hvgTables, "NORMAL");
      ADD_FAILURE() << reference << " was not refused";
    } catch (const RunStop& stop) {
      EXPECT_EQ(stop.status(), 1);
    }
    const std::string errors = testing_support::TextOf(log.Scratch().File("refused.err"));
    EXPECT_NE(errors.find("(Bad reference):    REF-OBJECT = " + std::string(reference)), std::string::npos) << errors;
  }

  Bench bench(log, UserRecommendation("Nameless", "   CODE = EPC-H1\n   REF-OBJECT-TYPE = HVAC-SYSTEM\n"));
  try {
    bench.Run();
    ADD_FAILURE() << "no stop";
  } catch (const RunStop& stop) {
    EXPECT_EQ(stop.status(), 1);
  }
  EXPECT_NE(log.Console().find("ERROR: User recommendation \"Nameless\" is for a HVAC-SYSTEM but REF-OBJECT names none"),
            std::string::npos)
      << log.Console();
}
