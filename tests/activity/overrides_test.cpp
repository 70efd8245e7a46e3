// The user's green-deal overrides of the standard activity values: which values each override
// changes, and how; every value that an override does not name keeps its database value.
#include "override_check.h"

namespace activity_testing {
namespace {

using testing_support::ExpectStop;

TEST(Overrides, ValuesNotGivenChangeNothing) {
  Check({"nothing given", {}, {}});
  Check({"every override at the marker",
         {{"LIGHT-ILLUM-USER", "-5555.0"},
          {"LIGHT-DISP-PW-USER", "-5555"},
          {"OCCUPANCY-DENS-USER", "-5555"},
          {"EQUIPMENT-PW-USER", "-5555"},
          {"FRESH-AIR-RATE-USER", "-5555"},
          {"HOT-WATER-USE-USER", "-5555"},
          {"COOL-SET-POINT-USER", List(Twelve(-5555, 30))},
          {"HEAT-SET-POINT-USER", List(Twelve(-5555, 30))},
          {"SB-SET-POINT-USER", "( -5555 )"},
          {"LIGHT-TIME", "( -5555, 7, 9, 17 )"},
          {"OCCUPANCY-SCH", List(Twelve(-5555, 1))},
          {"OCCUPANCY-SCH-MONTH", List(Months(1))}},
         {}});
}

TEST(Overrides, ApplyInAGreenDealWhateverOtherRunTypesTheComplianceObjectNames) {
  // The dispatch may then take a jurisdiction or the Section 63 branch; the actual building is
  // the overridden one all the same.
  const Lines others[] = {
      {{"S63-TYPE", "Scotland Section 63 Action Plan"}},
      {{"BR-TYPE", "England"}},
      {{"EPC-TYPE", "EPC Scotland"}},
      {{"BR-TYPE", "Jersey"}, {"EPC-TYPE", "EPC Wales"}, {"S63-TYPE", "Scotland Section 63 Action Plan"}},
  };
  for (const Lines& codes : others) {
    Lines compliance = {{"GD-TYPE", "Green Deal"}};
    compliance.insert(compliance.end(), codes.begin(), codes.end());
    SCOPED_TRACE(codes.front().first + " = " + codes.front().second);
    ActivityCase c(Object("G", "GENERAL", {}) + Object("C", "COMPLIANCE", compliance) +
                   Object("Use", "ACTIVITY", {{"ACTIVITY", "1"}, {"LIGHT-ILLUM-USER", "300"}}));
    c.SetUp("Use");
    EXPECT_EQ(c.Text("Use", "LIGHT-ILLUM"), "300");
    EXPECT_EQ(c.Text("Use", "LIGHT-ILLUM-MAX"), "300");
  }
  // Without the green deal the same codes leave the database value.
  ActivityCase plain(Object("G", "GENERAL", {}) + Object("C", "COMPLIANCE", others[3]) +
                     Object("Use", "ACTIVITY", {{"ACTIVITY", "1"}, {"LIGHT-ILLUM-USER", "300"}}));
  plain.SetUp("Use");
  EXPECT_EQ(plain.Text("Use", "LIGHT-ILLUM"), "400");
}

TEST(Overrides, ScalarOverrides) {
  Check({"lighting level", {{"LIGHT-ILLUM-USER", "300"}},
         {{"LIGHT-ILLUM", "300"}, {"LIGHT-ILLUM-MIN", "300"}, {"LIGHT-ILLUM-MAX", "300"}}});
  Check({"display lighting", {{"LIGHT-DISP-PW-USER", "4.5"}}, {{"LIGHT-DISP-PW", "4.5"}}});
  Check({"twice the density",
         {{"OCCUPANCY-DENS-USER", "0.5"}},
         {{"PERS-HG-SEN", Monthly(4000)},
          {"OA-FLOW-PERS-MIN", Monthly(800)},
          {"OA-FLOW-PERS-DES", Monthly(800)},  // 8 l/s x 0.5 persons x 200 h
          {"AE-PIG", "29"}}});                 // 0.5 x (0.5 x 80) + 12 x 0.75
  // Without a database density all of the database's design flow is its floor-area term, which
  // stays: 8 x 0.5 x 200 + 400.
  Check({"density with no database density",
         {{"OCCUPANCY-DENS-USER", "0.5"}},
         {{"OA-FLOW-PERS-DES", Monthly(1200)}, {"AE-PIG", "29"}},
         false,
         {{"OCCUPANCY-DENS", {0}}}});
  Check({"density and fresh air",
         {{"OCCUPANCY-DENS-USER", "0.5"}, {"FRESH-AIR-RATE-USER", "12"}},
         {{"PERS-HG-SEN", Monthly(4000)},
          {"OA-FLOW-PERS-MIN", Monthly(1200)},  // x 2 x 1.5
          {"OA-FLOW-PERS-DES", Monthly(1200)},  // 12 x 0.5 x 200
          {"AE-PIG", "29"}}});
  Check({"fresh air alone",
         {{"FRESH-AIR-RATE-USER", "4"}},
         {{"OA-FLOW-PERS-MIN", Monthly(200)}, {"OA-FLOW-PERS-DES", Monthly(200)}}});
  Check({"fresh air with no database rate",
         {{"FRESH-AIR-RATE-USER", "4"}},
         {{"OA-FLOW-PERS-DES", Monthly(600)}},  // 4 x 0.25 x 200 + the floor-area term 400
         false,
         {{"FRESH-AIR-RATE", {0}}}});
  // A database design flow of 8 l/s per person at 0.25 persons/m2 and 1.5 l/s per m2, over
  // 200 h: (2 + 1.5) x 200 = 700, its minimum the floor-area term 1.5 x 200 = 300. The user's
  // density and rate change the per-person term alone; the floor-area term and with it the
  // minimum stay.
  Check({"twice the density beside a floor-area term",
         {{"OCCUPANCY-DENS-USER", "0.5"}},
         {{"PERS-HG-SEN", Monthly(4000)},
          {"OA-FLOW-PERS-MIN", Monthly(300)},
          {"OA-FLOW-PERS-DES", Monthly(1100)},  // 8 x 0.5 x 200 + 300
          {"AE-PIG", "29"}},
         false,
         {{"OA-FLOW-PERS-MIN", Months(300)}, {"OA-FLOW-PERS-DES", Months(700)}}});
  Check({"density and fresh air beside a floor-area term",
         {{"OCCUPANCY-DENS-USER", "0.5"}, {"FRESH-AIR-RATE-USER", "12"}},
         {{"PERS-HG-SEN", Monthly(4000)},
          {"OA-FLOW-PERS-MIN", Monthly(300)},
          {"OA-FLOW-PERS-DES", Monthly(1500)},  // 12 x 0.5 x 200 + 300
          {"AE-PIG", "29"}},
         false,
         {{"OA-FLOW-PERS-MIN", Months(300)}, {"OA-FLOW-PERS-DES", Months(700)}}});
  // The database's own density and rate given as overrides reproduce its lists.
  Check({"the database's own figures",
         {{"OCCUPANCY-DENS-USER", "0.25"}, {"FRESH-AIR-RATE-USER", "8"}},
         {{"PERS-HG-SEN", Monthly(2000)},
          {"OA-FLOW-PERS-MIN", Monthly(300)},
          {"OA-FLOW-PERS-DES", Monthly(700)},
          {"AE-PIG", "19"}},
         false,
         {{"OA-FLOW-PERS-MIN", Months(300)}, {"OA-FLOW-PERS-DES", Months(700)}}});
  Check({"twice the equipment power",
         {{"EQUIPMENT-PW-USER", "24"}},
         {{"EQUP-HG-SEN", Monthly(3600)}, {"AE-PIG", "28"}}});  // 0.5 x (0.25 x 80) + 24 x 0.75
  Check({"twice the hot water", {{"HOT-WATER-USE-USER", "1"}}, {{"DHW", Monthly(20)}}});
  Check({"hot water with no database use", {{"HOT-WATER-USE-USER", "1"}}, {}, false, {{"HOT-WATER-USE", {0}}}});
}

TEST(Overrides, SetPointLists) {
  std::vector<double> thirteen = Months(25);
  thirteen.push_back(99);
  Check({"cooling: the first twelve values; the average stays", {{"COOL-SET-POINT-USER", List(thirteen)}},
         {{"COOL-SET-POINT", Monthly(25)}}});
  Check({"heating, with a month without heating",
         {{"HEAT-SET-POINT-USER", List(Twelve(0, 21))}},
         {{"HEAT-SET-POINT", ListText(Twelve(0, 21))},
          {"HEAT-SET-AVE", Monthly([](int m) { return m == 0 ? 15 : Average(12, 21, m); })}}});
  Check({"set back alone",
         {{"SB-SET-POINT-USER", List(Months(10))}},
         {{"SB-SET-POINT", Monthly(10)}, {"HEAT-SET-AVE", Monthly([](int m) { return Average(10, 20, m); })}}});
  Check({"heating equal to set back",
         {{"HEAT-SET-POINT-USER", List(Months(18))}, {"SB-SET-POINT-USER", List(Months(18))}},
         {{"HEAT-SET-POINT", Monthly(18)}, {"SB-SET-POINT", Monthly(18)}, {"HEAT-SET-AVE", Monthly(18)}}});
}

TEST(Overrides, MonthlyListsNeedTwelveValuesAndTheQualification) {
  const std::vector<double> user = {-1, 0, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100};
  const Lines lists = {{"PERS-HG-SEN-USER", List(user)}, {"EQUP-HG-SEN-USER", List(user)}, {"DHW-USER", List(user)}};
  Check({"not qualified", lists, {}, false});
  std::vector<double> eleven(11, 100), thirteen(13, 100);
  Check({"eleven values", {{"PERS-HG-SEN-USER", List(eleven)}}, {}, true});
  Check({"thirteen values", {{"DHW-USER", List(thirteen)}}, {}, true});
  // -1 keeps the month's value, 0 sets it to 0.
  Check({"qualified",
         lists,
         {{"PERS-HG-SEN", ListText({2000, 0, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100})},
          {"EQUP-HG-SEN", ListText({1800, 0, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100})},
          {"DHW", ListText({10, 0, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100})}},
         true});
  // Last of all: it replaces the months that the density has rescaled.
  Check({"after the density",
         {{"OCCUPANCY-DENS-USER", "0.5"}, {"PERS-HG-SEN-USER", List(Twelve(-1, 100))}},
         {{"PERS-HG-SEN", ListText(Twelve(4000, 100))},
          {"OA-FLOW-PERS-MIN", Monthly(800)},
          {"OA-FLOW-PERS-DES", Monthly(800)},
          {"AE-PIG", "29"}},
         true});
}

TEST(Overrides, ShortListsStopTheRunNamingObjectAndKeyword) {
  struct StopCase {
    Lines lines;
    ActivityDatabase database;
    std::string message;
  };
  const StopCase cases[] = {
      {{{"LIGHT-ILLUM-USER", "300"}, {"COOL-SET-POINT-USER", List(std::vector<double>(11, 25))}},
       ActivityDatabase().Add("A1"),
       "[Use] COOL-SET-POINT-USER has not 11 values in the list\n"},
      // The occupancy factor reads the database's twelve months of occupant gains.
      {{{"LIGHT-ILLUM-USER", "300"}},
       ActivityDatabase().Layout(RowOf("PERS-HG-SEN"), 15, 11).Add("A1"),
       "[Use] PERS-HG-SEN has not 11 values in the list\n"},
  };
  for (const StopCase& k : cases) {
    Lines lines = {{"ACTIVITY", "1"}};
    lines.insert(lines.end(), k.lines.begin(), k.lines.end());
    ActivityCase c(Head(true) + Object("Use", "ACTIVITY", lines), k.database);
    const RunStop stop = ExpectStop([&] { c.SetUp("Use"); });
    EXPECT_EQ(stop.status(), 1);
    EXPECT_EQ(std::string(stop.what()), k.message);
  }
  // The steps before the stop have stored their values.
  ActivityCase c(Head(true) + Object("Use", "ACTIVITY", {{"ACTIVITY", "1"}, {"LIGHT-ILLUM-USER", "300"},
                                                         {"COOL-SET-POINT-USER", "( 25 )"}}));
  ExpectStop([&] { c.SetUp("Use"); });
  EXPECT_EQ(c.Text("Use", "LIGHT-ILLUM"), "300");
}

}  // namespace
}  // namespace activity_testing
