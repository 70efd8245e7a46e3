// The activity values of an activity object from the activity database: where each value is
// read, how it is written, and when the user's overrides follow.
#include "activity_test_support.h"

namespace activity_testing {
namespace {

using testing_support::ExpectStop;

std::string Use(const Lines& lines = {}) {
  Lines all = {{"ACTIVITY", "1"}};
  all.insert(all.end(), lines.begin(), lines.end());
  return Object("Use", "ACTIVITY", all);
}

// What a database whose cells hold their column numbers gives for row k: the columns of the
// value's range, the last one for a single value.
std::string FromColumns(int row, int first, int n) {
  const ActivityRow& r = kActivityRows[static_cast<size_t>(row - 1)];
  const int last = first + n - 1;
  switch (r.form) {
    case ActivityForm::List: {
      std::vector<double> columns;
      for (int c = first; c <= last; ++c) columns.push_back(c);
      if (columns.empty()) columns.push_back(last);
      return ListText(columns);
    }
    case ActivityForm::ServiceType: return last == 1 ? "CONDITIONED" : last == 2 ? "UNCONDITIONED" : "EITHER";
    case ActivityForm::SolarCheck: return last == 1 ? "YES" : "NO";
    case ActivityForm::Dimming: return last == -1 ? "YES" : "NO";
    case ActivityForm::Single: break;
  }
  return num2string(last, -1);
}

TEST(ActivityFill, EveryValueComesFromItsColumnsInTheLayoutAndReplacesTheInput) {
  ActivityDatabase db;
  db.ColumnNumbers("A1");
  // The input's own values do not survive outside development mode.
  ActivityCase c(Head(false) + Use({{"LIGHT-ILLUM", "999"},
                                    {"PERS-HG-SEN", "( 1, 2, 3 )"},
                                    {"SERVICE-TYPE", "UNCONDITIONED"},
                                    {"LIGHT-ILLUM-MAX", "5"}}),
                 db);
  c.SetUp("Use");
  for (int row = 1; row <= kActivityRowCount; ++row) {
    const std::string_view K = kActivityRows[static_cast<size_t>(row - 1)].keyword;
    EXPECT_EQ(c.Text("Use", K), FromColumns(row, static_cast<int>(db.First(row)), static_cast<int>(db.Count(row))))
        << K;
  }
  EXPECT_EQ(c.InputErrors(), 0u);
  EXPECT_EQ(c.Library().activities.MissingLookups(), 0);
}

TEST(ActivityFill, LayoutCountsChooseTheColumns) {
  struct Case {
    std::string_view keyword;
    double first, n;
    std::string expected;
  };
  const Case cases[] = {
      {"LIGHT-ILLUM", 5, 3, "7"},                  // a single value is the last column of its range
      {"PERS-HG-SEN", 10, 1, "{ 10 }"},            // a list of one column
      {"PERS-HG-SEN", 10, 0, "{ 9 }"},             // no columns: the one before `first`
      {"PERS-HG-SEN", 10, -2, "{ 7 }"},            // fewer still: first + n - 1 all the same
      {"DHW", 20, 4, "{ 20, 21, 22, 23 }"},        // as many values as columns
      {"LIGHT-ILLUM", 1.9, 1.9, "1"},              // the layout cells are truncated toward zero
      {"AE-PIG", 370, 10, "-5555"},                // past the table's last column
      {"OCC-T-HOURS", 374, 4, "{ 374, 375, -5555, -5555 }"},
  };
  for (const Case& k : cases) {
    ActivityDatabase db;
    db.ColumnNumbers("A1").Layout(RowOf(k.keyword), k.first, k.n);
    ActivityCase c(Head(false) + Use(), db);
    c.SetUp("Use");
    EXPECT_EQ(c.Text("Use", k.keyword), k.expected) << k.keyword << " first " << k.first << " n " << k.n;
  }
}

TEST(ActivityFill, ColumnZeroStopsTheRunNamingTheTable) {
  ActivityDatabase db;
  db.ColumnNumbers("A1").Layout(RowOf("LIGHT-DISP-PW"), 1, 0);
  ActivityCase c(Head(false) + Use(), db);
  const RunStop stop = ExpectStop([&] { c.SetUp("Use"); });
  EXPECT_EQ(stop.status(), 1);
  EXPECT_EQ(std::string(stop.what()), "\n\nWrong index in Table: A1 R: 1 C: 0\n\n");
  EXPECT_EQ(c.Text("Use", "LIGHT-ILLUM"), "1");  // the rows before it were written
}

TEST(ActivityFill, CodeValuesCompareTheCellExactly) {
  struct Case {
    std::string_view keyword;
    double cell;
    std::string expected;
  };
  const Case cases[] = {
      {"SERVICE-TYPE", 1, "CONDITIONED"},   {"SERVICE-TYPE", 2, "UNCONDITIONED"}, {"SERVICE-TYPE", 3, "EITHER"},
      {"SERVICE-TYPE", -5555, "EITHER"},    {"SERVICE-TYPE", 1.5, "EITHER"},      {"SOLAR-GAIN-CHECK", 1, "YES"},
      {"SOLAR-GAIN-CHECK", 0, "NO"},        {"SOLAR-GAIN-CHECK", -1, "NO"},       {"DIMMING-NOT", -1, "YES"},
      {"DIMMING-NOT", 1, "NO"},             {"DIMMING-NOT", 0, "NO"},
  };
  for (const Case& k : cases) {
    ActivityCase c(Head(false) + Use(), ActivityDatabase().Add("A1", {{std::string(k.keyword), {k.cell}}}));
    c.SetUp("Use");
    EXPECT_EQ(c.Text("Use", k.keyword), k.expected) << k.keyword << " " << k.cell;
    EXPECT_EQ(c.InputErrors(), 0u);
  }
}

TEST(ActivityFill, NumbersAreWrittenWithSixSignificantDigits) {
  ActivityCase c(Head(false) + Use(),
                 ActivityDatabase().Add("A1", {{"LIGHT-ILLUM", {1234567}}, {"DRIVER2A", {0.00001}}, {"AE-PIG", {20.0}},
                                               {"DHW", {0.1234567, 1e6, 999999.4, -0.0001, 0, 0, 0, 0, 0, 0, 0, 0}}}));
  c.SetUp("Use");
  EXPECT_EQ(c.Text("Use", "LIGHT-ILLUM"), "1.23457e+06");
  EXPECT_EQ(c.Store().Vnum(c.Position("Use"), "LIGHT-ILLUM"), 1234570);  // later steps read the rounded value
  EXPECT_EQ(c.Text("Use", "DRIVER2A"), "1e-05");
  EXPECT_EQ(c.Text("Use", "AE-PIG"), "20");
  EXPECT_EQ(c.Text("Use", "DHW"), "{ 0.123457, 1e+06, 999999, -0.0001, 0, 0, 0, 0, 0, 0, 0, 0 }");
}

TEST(ActivityFill, TheActivityTextNamesTheTableAsWritten) {
  // "12.0" is not "12": the database holds no table A12.0, and an activity number that names
  // no entry is an input error naming the object and the keyword, before any value is read.
  ActivityCase c(Head(false) + Object("Twelve", "ACTIVITY", {{"ACTIVITY", "12"}}) +
                     Object("Twelve point nought", "ACTIVITY", {{"ACTIVITY", "12.0"}}),
                 ActivityDatabase().Add("A12"));
  c.SetUp("Twelve");
  EXPECT_EQ(c.Library().activities.MissingLookups(), 0);
  EXPECT_EQ(c.Text("Twelve", "LIGHT-ILLUM"), "400");

  const std::string before = c.Text("Twelve point nought", "LIGHT-ILLUM");
  const RunStop stop = ExpectStop([&] { c.SetUp("Twelve point nought"); });
  EXPECT_EQ(stop.status(), 1);
  EXPECT_EQ(std::string(stop.what()),
            "\n\nERROR: Keyword ACTIVITY of ACTIVITY [Twelve point nought] is 12.0, which is not an activity of the "
            "activity database\n");
  EXPECT_EQ(c.Text("Twelve point nought", "LIGHT-ILLUM"), before);
  EXPECT_EQ(c.Library().activities.MissingLookups(), 0);
}

TEST(ActivityFill, AMissingLayoutTableReadsEveryValueAsMissing) {
  // Without "CONF" both layout cells read -5555: every column lies before the table.
  ActivityCase c(Head(false) + Use(), ActivityDatabase().Add("A1"));
  // A library of the activity table alone.
  const std::string path = c.Log().Scratch().File("no_layout.lib");
  testing_support::WriteBytes(path, "1 0 A1 1 3 1 2 3\n");
  PROJECTTables noLayout;
  noLayout.Init(path);
  ACTIVITY a = c.RecordOf<ACTIVITY>("Use");
  a.Init(c.Library().defaults, c.Library().general, noLayout, c.Store());
  EXPECT_EQ(c.Text("Use", "LIGHT-ILLUM"), "-5555");
  EXPECT_EQ(c.Text("Use", "PERS-HG-SEN"), "{ -5555 }");  // n of -5555: a single value
  EXPECT_EQ(c.Text("Use", "SERVICE-TYPE"), "EITHER");
  // Each fill asks for the layout again and counts what it misses.
  const long once = noLayout.MissingLookups();
  EXPECT_GT(once, 0);
  a.Init(c.Library().defaults, c.Library().general, noLayout, c.Store());
  EXPECT_EQ(noLayout.MissingLookups(), 2 * once);
}

TEST(ActivityFill, ObjectsOfOneActivityGetTheSameValuesAsEachFilledAlone) {
  // The values of an activity are worked out for its first object and written again into the
  // others: every object holds what an object filled on its own holds, whatever its input gave,
  // also when filled again and for another database.
  for (double illuminance : {400.0, 300.0}) {
    ActivityDatabase db;
    db.Add("A1", {{"LIGHT-ILLUM", {illuminance}}}).Add("A2", {{"LIGHT-ILLUM", {illuminance + 1}}});
    const std::string objects =
        Object("U1", "ACTIVITY", {{"ACTIVITY", "1"}}) + Object("U2", "ACTIVITY", {{"ACTIVITY", "2"}}) +
        Object("U3", "ACTIVITY", {{"ACTIVITY", "1"}, {"LIGHT-ILLUM", "7"}, {"SERVICE-TYPE", "UNCONDITIONED"}});
    ActivityCase together(Head(false) + objects, db);
    for (int pass = 1; pass <= 2; ++pass) {
      for (const char* u : {"U1", "U2", "U3"}) together.SetUp(u);
    }
    // A cell of the database changed since: an object filled afterwards reads it.
    ActivityCase changed(Head(false) + objects, db);
    for (const char* u : {"U1", "U3"}) changed.SetUp(u);
    changed.Library().activities.ValueMod("A1", 1, static_cast<int>(db.First(RowOf("LIGHT-ILLUM"))), 250);
    changed.SetUp("U3");
    EXPECT_EQ(changed.Text("U1", "LIGHT-ILLUM"), num2string(illuminance, -1));
    EXPECT_EQ(changed.Text("U3", "LIGHT-ILLUM"), "250");

    for (const char* u : {"U1", "U2", "U3"}) {
      ActivityCase alone(Head(false) + objects, db);
      alone.SetUp(u);
      for (const ActivityRow& r : kActivityRows) {
        const int at = together.Position(u);
        const int aloneAt = alone.Position(u);
        EXPECT_EQ(together.Text(u, r.keyword), alone.Text(u, r.keyword)) << u << " " << r.keyword;
        EXPECT_EQ(together.Store().Vlnum(at, r.keyword), alone.Store().Vlnum(aloneAt, r.keyword));
        EXPECT_EQ(together.Store().Value(at, r.keyword).id, alone.Store().Value(aloneAt, r.keyword).id);
      }
      EXPECT_EQ(together.Store().Vcodid(together.Position(u), "SERVICE-TYPE"),
                alone.Store().Vcodid(alone.Position(u), "SERVICE-TYPE"));
    }
    EXPECT_EQ(together.Text("U3", "LIGHT-ILLUM"), num2string(illuminance, -1));
    EXPECT_EQ(together.Text("U2", "LIGHT-ILLUM"), num2string(illuminance + 1, -1));
    EXPECT_EQ(together.InputErrors(), 0u);
  }
}

TEST(ActivityFill, OverridesFollowOnlyInAGreenDealAssessment) {
  struct Case {
    std::string head;
    std::string expected;
  };
  const Case cases[] = {
      {Head(true), "300"},    // GD-TYPE code 2
      {Head(false), "400"},   // GD-TYPE None: the database values stand
      {"", "400"},            // no compliance object before the activity: nothing to follow
  };
  for (const Case& k : cases) {
    const std::string input = k.head.empty() ? Use({{"LIGHT-ILLUM-USER", "300"}}) + Head(true)
                                             : k.head + Use({{"LIGHT-ILLUM-USER", "300"}});
    ActivityCase c(input);
    c.SetUp("Use");
    EXPECT_EQ(c.Text("Use", "LIGHT-ILLUM"), k.expected) << input;
    EXPECT_EQ(c.Text("Use", "LIGHT-ILLUM-MAX"), k.expected);
  }
}

}  // namespace
}  // namespace activity_testing
