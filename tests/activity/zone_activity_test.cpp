// The 41 activity values of a zone: copied from the activity object it names, or filled from
// the activity database by its own activity number.
#include "activity_test_support.h"

namespace activity_testing {
namespace {

using testing_support::ExpectStop;

std::string Hvac() { return Object("H", "HVAC-SYSTEM", {{"TYPE", "No Heating or Cooling"}}); }

Lines ZoneLines(const Lines& more) {
  Lines lines = {{"AREA", "10"}};
  lines.insert(lines.end(), more.begin(), more.end());
  return lines;
}

std::string Zone(const std::string& name, const Lines& more) { return Object(name, "ZONE", ZoneLines(more)); }

// An activity object "Use" and three zones Z1 to Z3 that name it.
std::string ThreeZonesOfOneObject() {
  return Head(false) + Object("Use", "ACTIVITY", {{"ACTIVITY", "1"}}) + Hvac() +
         Zone("Z1", {{"ACTIVITY-REF", "\"Use\""}}) + Zone("Z2", {{"ACTIVITY-REF", "\"Use\""}}) +
         Zone("Z3", {{"ACTIVITY-REF", "\"Use\""}});
}

const Lines kOwnValues = {{"LIGHT-ILLUM", "999"}, {"PERS-HG-SEN", "( 1, 2 )"}, {"SERVICE-TYPE", "UNCONDITIONED"},
                          {"LIGHT-ILLUM-MAX", "5"}};

TEST(ZoneActivity, FilledFromTheDatabaseByItsNumber) {
  ActivityDatabase db;
  db.ColumnNumbers("A1").Layout(RowOf("SYS-COOL-DAYS"), 3, 1);  // a list row of one column
  Lines zone = {{"ACTIVITY", "1"}, {"ACTIVITY-NAME", "\"Mine\""}};
  zone.insert(zone.end(), kOwnValues.begin(), kOwnValues.end());
  ActivityCase c(Head(false) + Hvac() + Zone("Z", zone), db);
  const std::string name = c.Text("Z", "ACTIVITY-NAME");
  c.ZoneActivity("Z");

  for (int row : kZoneRows) {
    const ActivityRow& r = kActivityRows[static_cast<size_t>(row - 1)];
    const int first = static_cast<int>(db.First(row)), n = static_cast<int>(db.Count(row));
    std::string expected;
    if (r.form == ActivityForm::List) {
      std::vector<double> columns;
      for (int col = first; col < first + n; ++col) columns.push_back(col);
      expected = ListText(columns);
    } else if (r.form == ActivityForm::Single) {
      expected = num2string(first + n - 1, -1);
    } else {
      expected = r.form == ActivityForm::ServiceType ? "EITHER" : "NO";  // columns far from 1 and -1
    }
    EXPECT_EQ(c.Text("Z", r.keyword), expected) << r.keyword;
  }
  EXPECT_EQ(c.Text("Z", "SYS-COOL-DAYS"), "{ 3 }");
  EXPECT_EQ(c.Text("Z", "ACTIVITY"), "1");
  EXPECT_EQ(c.Text("Z", "ACTIVITY-NAME"), name);
  EXPECT_EQ(c.InputErrors(), 0u);
  EXPECT_EQ(c.Library().activities.MissingLookups(), 0);
}

TEST(ZoneActivity, ZonesOfOneActivityGetTheSameValuesAsEachFilledAlone) {
  // The values of an activity are worked out once and copied: every zone that names it holds
  // what a zone filled on its own holds, also after the database or the building changes.
  for (double illuminance : {400.0, 300.0}) {
    ActivityDatabase db;
    db.Add("A1", {{"LIGHT-ILLUM", {illuminance}}}).Add("A2", {{"LIGHT-ILLUM", {illuminance + 1}}});
    const std::string zones = Zone("Z1", {{"ACTIVITY", "1"}}) + Zone("Z2", {{"ACTIVITY", "2"}}) +
                              Zone("Z3", {{"ACTIVITY", "1"}, {"LIGHT-ILLUM", "7"}});
    ActivityCase together(Head(false) + Hvac() + zones, db);
    for (const char* z : {"Z1", "Z2", "Z3"}) together.ZoneActivity(z);
    for (const char* z : {"Z1", "Z2", "Z3"}) {
      ActivityCase alone(Head(false) + Hvac() + zones, db);
      alone.ZoneActivity(z);
      for (int row : kZoneRows) {
        const std::string_view K = kActivityRows[static_cast<size_t>(row - 1)].keyword;
        EXPECT_EQ(together.Text(z, K), alone.Text(z, K)) << z << " " << K;
        EXPECT_EQ(together.Store().Vlnum(together.Position(z), K), alone.Store().Vlnum(alone.Position(z), K));
        EXPECT_EQ(together.Store().Value(together.Position(z), K).id, alone.Store().Value(alone.Position(z), K).id);
      }
    }
    EXPECT_EQ(together.Text("Z1", "LIGHT-ILLUM"), num2string(illuminance, -1));
    EXPECT_EQ(together.Text("Z3", "LIGHT-ILLUM"), num2string(illuminance, -1));
    EXPECT_EQ(together.Text("Z2", "LIGHT-ILLUM"), num2string(illuminance + 1, -1));
  }
}

TEST(ZoneActivity, AnActivityNumberWithoutATableIsAnInputError) {
  ActivityCase c(Head(false) + Hvac() + Zone("Z", {{"ACTIVITY", "12.0"}}), ActivityDatabase().Add("A12"));
  const RunStop stop = ExpectStop([&] { c.ZoneActivity("Z"); });
  EXPECT_EQ(stop.status(), 1);
  EXPECT_EQ(std::string(stop.what()),
            "\n\nERROR: Keyword ACTIVITY of ZONE [Z] is 12.0, which is not an activity of the activity database\n");
  EXPECT_EQ(c.Library().activities.MissingLookups(), 0);
}

TEST(ZoneActivity, CopiedFromTheActivityObjectItNames) {
  // The reference wins over the zone's own number, which becomes the object's.
  for (const char* ownNumber : {"5", "0"}) {
    Lines zone = {{"ACTIVITY-REF", "\"Use\""}, {"ACTIVITY", ownNumber}};
    zone.insert(zone.end(), kOwnValues.begin(), kOwnValues.end());
    ActivityCase c(Head(false) + Object("Use", "ACTIVITY", {{"ACTIVITY", "1"}, {"ACTIVITY-NAME", "\"Office\""}}) +
                       Hvac() + Zone("Z", zone),
                   ActivityDatabase().ColumnNumbers("A1"));
    c.SetUp("Use");
    // Single values pass as the object holds their text; lists give their first twelve values.
    const int use = c.Position("Use");
    c.Store().ModKey(use, "LIGHT-ILLUM", "300.0");
    c.Store().ModKey(use, "DHW", "( 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13 )");
    c.ZoneActivity("Z");

    EXPECT_EQ(c.Text("Z", "ACTIVITY"), "1");
    EXPECT_EQ(c.Text("Z", "ACTIVITY-NAME"), c.Text("Use", "ACTIVITY-NAME"));
    EXPECT_EQ(c.Text("Z", "LIGHT-ILLUM"), "300.0");
    EXPECT_EQ(c.Text("Z", "DHW"), "{ 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12 }");
    for (int row : kZoneRows) {
      const std::string_view K = kActivityRows[static_cast<size_t>(row - 1)].keyword;
      if (K == "DHW") continue;
      EXPECT_EQ(c.Text("Z", K), c.Text("Use", K)) << K;
    }
    EXPECT_EQ(c.InputErrors(), 0u);
  }
}

TEST(ZoneActivity, ZonesOfOneActivityObjectTakeWhatItHoldsAtTheirSetUp) {
  // The copy is made once for the object and taken again while the object holds what it was
  // made from: a value changed in between (a single value, a list, a code) reaches the next zone.
  ActivityCase c(ThreeZonesOfOneObject(), ActivityDatabase().ColumnNumbers("A1"));
  c.SetUp("Use");
  const int use = c.Position("Use");
  c.ZoneActivity("Z1");
  c.ZoneActivity("Z2");
  c.Store().ModKey(use, "LIGHT-ILLUM", "250");
  c.Store().ModKey(use, "DHW", "{ 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1 }");
  c.Store().ModKey(use, "SERVICE-TYPE", "UNCONDITIONED");
  c.ZoneActivity("Z3");
  c.ZoneActivity("Z1");
  for (const char* z : {"Z1", "Z2", "Z3"}) {
    for (int row : kZoneRows) {
      const std::string_view K = kActivityRows[static_cast<size_t>(row - 1)].keyword;
      if (std::string_view(z) != "Z2") {
        EXPECT_EQ(c.Text(z, K), c.Text("Use", K)) << z << " " << K;
      }
    }
    EXPECT_EQ(c.Store().Vcodid(c.Position(z), "SERVICE-TYPE"), std::string_view(z) == "Z2" ? 3 : 2) << z;
  }
  EXPECT_EQ(c.Text("Z3", "LIGHT-ILLUM"), "250");
  EXPECT_EQ(c.Text("Z3", "DHW"), "{ 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1 }");
  EXPECT_NE(c.Text("Z2", "LIGHT-ILLUM"), "250");
  EXPECT_EQ(c.InputErrors(), 0u);
}

TEST(ZoneActivity, AValueRewrittenAsAnotherTextOfTheSameNumberReachesTheNextZone) {
  // The zone takes the object's text, so a kept copy holds only while the text is the same:
  // "250" and "250.0" read the same number, and each zone must show the one it was set up with.
  ActivityCase c(ThreeZonesOfOneObject(), ActivityDatabase().ColumnNumbers("A1"));
  c.SetUp("Use");
  const int use = c.Position("Use");
  const struct {
    const char* zone;
    const char* text;
  } steps[] = {{"Z1", "250"}, {"Z2", "250.0"}, {"Z3", "2.5e2"}};
  for (const auto& step : steps) {
    c.Store().ModKey(use, "LIGHT-ILLUM-MAX", step.text);
    c.ZoneActivity(step.zone);
  }
  for (const auto& step : steps) {
    EXPECT_EQ(c.Text(step.zone, "LIGHT-ILLUM-MAX"), step.text) << step.zone;
    EXPECT_EQ(c.Store().Vnum(c.Position(step.zone), "LIGHT-ILLUM-MAX"), 250.0) << step.zone;
  }
  EXPECT_EQ(c.InputErrors(), 0u);
}

TEST(ZoneActivity, AShortListOnTheActivityObjectStopsTheCopy) {
  ActivityCase c(Head(false) + Object("Use", "ACTIVITY", {{"ACTIVITY", "1"}}) + Hvac() +
                 Zone("Z", {{"ACTIVITY-REF", "\"Use\""}}));
  c.SetUp("Use");
  c.Store().ModKey(c.Position("Use"), "PERS-HG-SEN", "( 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 )");
  const RunStop stop = ExpectStop([&] { c.ZoneActivity("Z"); });
  EXPECT_EQ(stop.status(), 1);
  EXPECT_EQ(std::string(stop.what()), "[Use] PERS-HG-SEN has not 11 values in the list\n");
  EXPECT_EQ(c.Text("Z", "BR-LIGHT-CHECK"), c.Text("Use", "BR-LIGHT-CHECK"));  // copied before it
}

TEST(ZoneActivity, AZoneWithNeitherSourceStopsTheRun) {
  ActivityCase c(Head(false) + Hvac() + Zone("Open plan", {{"LIGHT-ILLUM", "999"}}));
  const RunStop stop = ExpectStop([&] { c.ZoneActivity("Open plan"); });
  const std::string message =
      "\n\nERROR: Neither an Activity ID nor a reference to an ACTIVITY object has been defined in ZONE [Open plan]\n";
  EXPECT_EQ(stop.status(), 1);
  EXPECT_EQ(std::string(stop.what()), message);
  const std::string log = LogText();
  EXPECT_EQ(log.substr(log.size() - message.size()), message);
  EXPECT_EQ(c.Text("Open plan", "LIGHT-ILLUM"), "999");  // nothing written
  EXPECT_EQ(c.Library().activities.MissingLookups(), 0);
}

TEST(ZoneActivity, GreenDealOverridesReachAZoneOnlyThroughItsActivityObject) {
  ActivityCase c(Head(true) + Object("Use", "ACTIVITY", {{"ACTIVITY", "1"}, {"LIGHT-ILLUM-USER", "300"}}) + Hvac() +
                 Zone("By reference", {{"ACTIVITY-REF", "\"Use\""}}) + Zone("By number", {{"ACTIVITY", "1"}}));
  c.SetUp("Use");
  c.ZoneActivity("By reference");
  c.ZoneActivity("By number");
  EXPECT_EQ(c.Text("By reference", "LIGHT-ILLUM"), "300");
  EXPECT_EQ(c.Text("By number", "LIGHT-ILLUM"), "400");
}

}  // namespace
}  // namespace activity_testing
