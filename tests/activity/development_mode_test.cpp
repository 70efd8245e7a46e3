// Development mode: the input's own activity values stand, blank ones are completed from the
// database, and an object that names no database entry must give all of them.
#include <set>

#include "activity_test_support.h"

namespace activity_testing {
namespace {

using testing_support::ExpectStop;

// Keyword lines that give all 56 activity values of the standard activity, each multiplied by
// `factor` (by default so that they differ from the database's), but for those in `leaveOut`.
Lines AllValues(const std::set<std::string_view>& leaveOut = {}, double factor = 2) {
  Lines lines;
  const auto values = StandardActivity();
  for (const ActivityRow& r : kActivityRows) {
    if (leaveOut.count(r.keyword) > 0) continue;
    const std::vector<double>& v = values.find(r.keyword)->second;
    std::string text;
    switch (r.form) {
      case ActivityForm::List: {
        text = "( ";
        for (size_t k = 0; k < v.size(); ++k) text += (k > 0 ? ", " : "") + num2string(factor * v[k], -1);
        text += " )";
        break;
      }
      case ActivityForm::ServiceType: text = "UNCONDITIONED"; break;
      case ActivityForm::SolarCheck: text = "NO"; break;
      case ActivityForm::Dimming: text = "YES"; break;
      case ActivityForm::Single: text = num2string(factor * v[0], -1); break;
    }
    lines.push_back({std::string(r.keyword), text});
  }
  return lines;
}

Lines With(Lines lines, const Lines& more) {
  lines.insert(lines.end(), more.begin(), more.end());
  return lines;
}

TEST(DevelopmentMode, TheLibrarySwitchIsTruncatedAndOnlyOneSelectsIt) {
  struct Case {
    std::optional<double> mode;
    std::string expected;  // LIGHT-ILLUM of an object that gives 999 itself
  };
  const Case cases[] = {{1, "999"}, {1.9, "999"}, {2, "400"}, {0, "400"}, {-1, "400"}, {std::nullopt, "400"}};
  for (const Case& k : cases) {
    ActivityCase c(Head(false) + Object("Use", "ACTIVITY", {{"ACTIVITY", "1"}, {"LIGHT-ILLUM", "999"}}),
                   ActivityDatabase().Add("A1"), k.mode);
    c.SetUp("Use");
    EXPECT_EQ(c.Text("Use", "LIGHT-ILLUM"), k.expected) << (k.mode ? std::to_string(*k.mode) : "no default");
    EXPECT_EQ(c.Text("Use", "PERS-HG-SEN"), ListText(Months(2000)));
  }
}

TEST(DevelopmentMode, BlankValuesAreCompletedFromTheDatabase) {
  ActivityCase c(Head(false) + Object("Use", "ACTIVITY", {{"ACTIVITY", "1"}, {"LIGHT-ILLUM", "999"}}),
                 ActivityDatabase().Add("A1"), 1);
  c.SetUp("Use");
  ActivityCase normal(Head(false) + Object("Use", "ACTIVITY", {{"ACTIVITY", "1"}}), ActivityDatabase().Add("A1"), 0);
  normal.SetUp("Use");
  for (const ActivityRow& r : kActivityRows) {
    if (r.keyword == "LIGHT-ILLUM") continue;
    EXPECT_EQ(c.Text("Use", r.keyword), normal.Text("Use", r.keyword)) << r.keyword;
  }
  EXPECT_EQ(c.Text("Use", "LIGHT-ILLUM"), "999");
}

TEST(DevelopmentMode, GivenValuesAreNeitherReadNorChanged) {
  // Both for an object that names a database entry the library lacks and for one that names
  // none: nothing is looked up and every value stays as given.
  for (const char* activity : {"7", "0"}) {
    ActivityCase c(Head(false) + Object("Use", "ACTIVITY", With({{"ACTIVITY", activity}}, AllValues())),
                   ActivityDatabase().Add("A1"), 1);
    std::vector<std::string> before;
    for (const ActivityRow& r : kActivityRows) before.push_back(c.Text("Use", r.keyword));
    c.SetUp("Use");
    for (size_t k = 0; k < kActivityRows.size(); ++k) EXPECT_EQ(c.Text("Use", kActivityRows[k].keyword), before[k]);
    EXPECT_EQ(c.Library().activities.MissingLookups(), 0) << activity;
    EXPECT_EQ(c.InputErrors(), 0u);
  }
}

// A blank value to complete needs the database entry the number names: one that the database
// does not hold is an input error, not a value of -5555.
TEST(DevelopmentMode, ABlankValueOfANumberWithoutAnEntryIsAnInputError) {
  ActivityCase c(Head(false) + Object("Use", "ACTIVITY", With({{"ACTIVITY", "7"}}, AllValues({"DHW"}))),
                 ActivityDatabase().Add("A1"), 1);
  const RunStop stop = ExpectStop([&] { c.SetUp("Use"); });
  EXPECT_EQ(std::string(stop.what()),
            "\n\nERROR: Keyword ACTIVITY of ACTIVITY [Use] is 7, which is not an activity of the activity database\n");
  EXPECT_EQ(c.Library().activities.MissingLookups(), 0);
}

TEST(DevelopmentMode, AnObjectWithoutADatabaseEntryStopsAtTheFirstMissingValueInCheckOrder) {
  struct Case {
    std::set<std::string_view> blank;
    std::string named;
  };
  const Case cases[] = {
      {{"COOL-SET-POINT", "HEAT-SET-POINT"}, "HEAT-SET-POINT"},  // place 6 before place 11
      {{"LIGHT-ILLUM", "BR-LIGHT-CHECK"}, "BR-LIGHT-CHECK"},     // the lighting level comes late
      {{"HEAT-SET-AVE", "SB-SET-POINT"}, "SB-SET-POINT"},        // set back before the average
      {{"OCC-T-START", "LIGHT-T-END"}, "LIGHT-T-END"},           // lighting times before occupancy times
      {{"LIGHT-DISP-PW", "SYS-T-START"}, "LIGHT-DISP-PW"},       // then rows 21 to 56 in row order
      {{"LIGHT-ILLUM-MAX"}, "LIGHT-ILLUM-MAX"},                  // the last of all
  };
  for (const Case& k : cases) {
    ActivityCase c(Head(false) + Object("Use", "ACTIVITY", With({{"ACTIVITY", "0"}}, AllValues(k.blank))),
                   ActivityDatabase().Add("A1"), 1);
    const RunStop stop = ExpectStop([&] { c.SetUp("Use"); });
    const std::string message = "\n\nERROR: Keyword " + k.named + " has not been defined in ACTIVITY [Use]\n";
    EXPECT_EQ(stop.status(), 1);
    EXPECT_EQ(std::string(stop.what()), message);
    const std::string log = LogText();
    EXPECT_EQ(log.substr(log.size() - message.size()), message);
    EXPECT_EQ(c.Library().activities.MissingLookups(), 0);
  }
}

// The user's density doubles the occupant gains each time the overrides are applied.
TEST(DevelopmentMode, ReRunsApplyTheGreenDealOverridesOnce) {
  struct Case {
    double mode;
    std::string activity;
  };
  const Case cases[] = {
      {1, "1"},  // completed from the database, then kept by later set-ups
      {1, "0"},  // the input's own values, the standard activity's
      {0, "1"},  // normal fill: the database values come back every time
  };
  for (const Case& k : cases) {
    const Lines lines = With({{"ACTIVITY", k.activity}, {"OCCUPANCY-DENS-USER", "0.5"}},
                             k.activity == "0" ? AllValues({}, 1) : Lines{});
    ActivityCase c(Head(true) + Object("Use", "ACTIVITY", lines), ActivityDatabase().Add("A1"), k.mode);
    ACTIVITY use = c.RecordOf<ACTIVITY>("Use");
    for (int setUp = 1; setUp <= 3; ++setUp) {
      c.SetUp(use);
      EXPECT_EQ(c.Text("Use", "PERS-HG-SEN"), ListText(Months(4000))) << "mode " << k.mode << " set-up " << setUp;
    }
  }
}

}  // namespace
}  // namespace activity_testing
