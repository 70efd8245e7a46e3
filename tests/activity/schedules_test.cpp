// The user's lighting times and hourly occupancy schedule in a green-deal assessment.
#include <algorithm>
#include <array>

#include "override_check.h"

namespace activity_testing {
namespace {

using testing_support::ExpectStop;

// ---- lighting times ---------------------------------------------------------------------

// July and August are holiday months of the database: lit from 10 to 16, 7 h on 20 days.
const Values kHolidaySummer = {
    {"LIGHT-T-START-HOL", {10}},
    {"LIGHT-T-END-HOL", {16}},
    {"LIGHT-T-START", {8, 8, 8, 8, 8, 8, 10, 10, 8, 8, 8, 8}},
    {"LIGHT-T-END", {18, 18, 18, 18, 18, 18, 16, 16, 18, 18, 18, 18}},
    {"LIGHT-T-HOURS", {220, 220, 220, 220, 220, 220, 140, 140, 220, 220, 220, 220}},
};

std::string Summer(double standard, double holiday) {
  return ListText({standard, standard, standard, standard, standard, standard, holiday, holiday, standard, standard,
                   standard, standard});
}

TEST(LightingTimes, StandardAndHolidayMonthsTakeTheirOwnTimes) {
  Check({"standard and holiday months",
         {{"LIGHT-TIME", "( 7, 19, 9, 17 )"}},
         {{"LIGHT-T-START", Summer(7, 9)},
          {"LIGHT-T-END", Summer(19, 17)},
          {"LIGHT-T-HOURS", Summer(260, 180)}},  // 220 x 13 / 11 and 140 x 9 / 7
         false,
         kHolidaySummer});

  // Equal standard and holiday starts: every month starts at the standard time, and the ends
  // still follow the months.
  Values sameStart = kHolidaySummer;
  sameStart["LIGHT-T-START-HOL"] = {8};
  sameStart["LIGHT-T-START"] = Months(8);
  sameStart["LIGHT-T-HOURS"] = {220, 220, 220, 220, 220, 220, 180, 180, 220, 220, 220, 220};
  Check({"one start time",
         {{"LIGHT-TIME", "( 7, 19, 9, 17 )"}},
         {{"LIGHT-T-START", Monthly(7)},
          {"LIGHT-T-END", Summer(19, 17)},
          {"LIGHT-T-HOURS", Summer(260, 220)}},  // 180 x 11 / 9
         false,
         sameStart});

  // Two values serve when every month is a standard month.
  Check({"two values",
         {{"LIGHT-TIME", "( 6, 20 )"}},
         {{"LIGHT-T-START", Monthly(6)}, {"LIGHT-T-END", Monthly(20)}, {"LIGHT-T-HOURS", Monthly(300)}}});

  // A database month lit for no hour at all gives 0 hours, never a division by zero.
  Check({"empty database period",
         {{"LIGHT-TIME", "( 7, 19, 7, 19 )"}},
         {{"LIGHT-T-START", Monthly(7)},
          {"LIGHT-T-END", Monthly(19)},
          {"LIGHT-T-HOURS", ListText(Twelve(0, 260))}},
         false,
         {{"LIGHT-T-START", Twelve(8, 8)}, {"LIGHT-T-END", Twelve(7, 18)}, {"LIGHT-T-END-HOL", {7}}}});
}

TEST(LightingTimes, AHolidayMonthNeedsTheHolidayTimes) {
  ActivityCase c(Head(true) + Object("Use", "ACTIVITY", {{"ACTIVITY", "1"}, {"LIGHT-TIME", "( 7, 19 )"}}),
                 ActivityDatabase().Add("A1", kHolidaySummer));
  const RunStop stop = ExpectStop([&] { c.SetUp("Use"); });
  EXPECT_EQ(std::string(stop.what()), "[Use] LIGHT-TIME has not 2 values in the list\n");
}

// ---- occupancy schedule -----------------------------------------------------------------

using Schedule = std::array<double, 24>;

// 1 from hour `from` to hour `to`, 0 elsewhere.
Schedule Occupied(int from, int to, double value = 1) {
  Schedule s{};
  for (int h = from; h <= to; ++h) s[static_cast<size_t>(h)] = value;
  return s;
}

std::string ScheduleText(const Schedule& s) { return List(std::vector<double>(s.begin(), s.end())); }

struct Days {
  bool saturdays = false;
  bool sundays = false;
};

Lines ScheduleLines(const Schedule& s, Days d, const std::vector<double>& months = Months(1)) {
  return {{"OCCUPANCY-SCH", ScheduleText(s)},
          {"OCCUPANCY-SCH-MONTH", List(months)},
          {"OCCUPANCY-SCH-SAT", d.saturdays ? "YES" : "NO"},
          {"OCCUPANCY-SCH-SUN/HOL", d.sundays ? "YES" : "NO"}};
}

// A month's total from a daily amount over the day types that the schedule covers, plus a share
// of the database month for the days it leaves out.
double DayTypeSum(int m, double x, double weekdaysOnly, double withSaturdays, double v, Days d) {
  if (!d.saturdays) return kWeekdays[m] * x + weekdaysOnly * v;
  if (!d.sundays) return kWeekdays[m] * x + kSaturdays[m] * x + withSaturdays * v;
  return kWeekdays[m] * x + kSaturdays[m] * x + kSundays[m] * x;
}

// What the standard activity becomes under a schedule whose first period starts at hour a and
// ends at hour b (-1: none), with n occupied hours summing to s, in the months marked 1; the
// systems start one hour (dSYS_OCC_HOUR) ahead. gainScale: the occupant gains and minimum
// outdoor air before the schedule, relative to the database.
Texts Scheduled(int a, int b, int n, double s, Days d, const std::vector<double>& months = Months(1),
                double gainScale = 1) {
  auto each = [&](double keep, const std::function<double(int)>& scheduled) {
    return Monthly([&](int m) { return months[static_cast<size_t>(m)] == 1 ? scheduled(m) : keep; });
  };
  const double start = a >= 0 ? a : 8, end = b >= 0 ? b : 17;
  auto ratio = [&](int m) { return DayTypeSum(m, s, 0.25, 0.1, 200, d) / 200; };
  Texts t = {
      {"OCC-T-START", each(8, [&](int) { return start; })},
      {"OCC-T-END", each(17, [&](int) { return end; })},
      {"PERS-HG-SEN", each(2000 * gainScale, [&](int m) { return 2000 * gainScale * ratio(m); })},
      {"OA-FLOW-PERS-MIN", each(400 * gainScale, [&](int m) { return 400 * gainScale * ratio(m); })},
      {"DHW", each(10, [&](int m) { return 10 * ratio(m); })},
      {"OCC-T-HOURS", each(200, [&](int m) { return DayTypeSum(m, n, 0.25, 0.1, 200, d); })},
  };
  if (n == 0) return t;
  const double y = std::min(n + 1.0, 24.0);
  auto systemHours = [&](int m) {
    return months[static_cast<size_t>(m)] == 1 ? DayTypeSum(m, y, 0.25, 0.1, 220, d) : 220;
  };
  for (const char* prefix : {"SYS-HEAT-T-", "SYS-T-"}) {
    t[std::string(prefix) + "START"] = each(7, [&](int) { return std::max(start - 1, 0.0); });
    t[std::string(prefix) + "END"] = each(17, [&](int) { return end; });
    t[std::string(prefix) + "HOURS"] = Monthly(systemHours);
  }
  t["HEAT-SET-AVE"] = Monthly([&](int m) {
    const double S = systemHours(m);
    return (12 * (24 * kDays[m] - S) + 20 * S) / (kDays[m] * 24);
  });
  return t;
}

TEST(OccupancySchedule, DayTypesOfTheSchedule) {
  const Schedule nineToFour = Occupied(9, 16);
  Check({"weekdays", ScheduleLines(nineToFour, {}), Scheduled(9, 16, 8, 8, {})});
  Check({"weekdays and Saturdays", ScheduleLines(nineToFour, {true, false}), Scheduled(9, 16, 8, 8, {true, false})});
  Check({"every day", ScheduleLines(nineToFour, {true, true}), Scheduled(9, 16, 8, 8, {true, true})});
  Check({"Sundays without Saturdays count as weekdays only", ScheduleLines(nineToFour, {false, true}),
         Scheduled(9, 16, 8, 8, {})});
}

TEST(OccupancySchedule, ShapesOfTheDay) {
  Check({"occupied to the end of the day: the end stays", ScheduleLines(Occupied(9, 23), {}),
         Scheduled(9, -1, 15, 15, {})});
  Schedule twoPeriods = Occupied(8, 16);
  twoPeriods[12] = 0;
  Check({"two periods: the times of the first, the hours of both", ScheduleLines(twoPeriods, {}),
         Scheduled(8, 11, 8, 8, {})});
  Check({"fractions of occupancy", ScheduleLines(Occupied(9, 16, 0.5), {}), Scheduled(9, 16, 8, 4, {})});
  Schedule negatives = Occupied(9, 16);
  negatives[5] = -1;   // not occupied: the period starts later
  negatives[12] = -1;  // does not end the period, nor counts as occupied
  Check({"negative values", ScheduleLines(negatives, {}), Scheduled(9, 16, 7, 7, {})});
  Check({"around the clock: systems from hour 0, 24 system hours", ScheduleLines(Occupied(0, 23), {}),
         Scheduled(0, -1, 24, 24, {})});
}

TEST(OccupancySchedule, AnEmptyDayKeepsTheTimesAndScalesByTheUncoveredDays) {
  const Schedule nobody{};
  // Gains x 0.25 (OCC-VAL-WKDAY), hours 0.25 x 200; with every day covered both become 0.
  Check({"weekdays", ScheduleLines(nobody, {}), Scheduled(-1, -1, 0, 0, {})});
  Check({"weekdays and Saturdays", ScheduleLines(nobody, {true, false}), Scheduled(-1, -1, 0, 0, {true, false})});
  Check({"every day", ScheduleLines(nobody, {true, true}), Scheduled(-1, -1, 0, 0, {true, true})});
}

TEST(OccupancySchedule, OnlyMonthsMarkedOneTakeTheSchedule) {
  const std::vector<double> months = {2, 0.5, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  // January and February keep everything but the heating set-point average.
  Check({"months 2 and 0.5", ScheduleLines(Occupied(9, 16), {}, months), Scheduled(9, 16, 8, 8, {}, months)});
  Check({"no months given", {{"OCCUPANCY-SCH", ScheduleText(Occupied(9, 16))}}, {}});
}

TEST(OccupancySchedule, AMonthWithoutHeatingKeepsItsHeatingTimes) {
  Texts expected = Scheduled(9, 16, 8, 8, {});
  const auto jan = [](const std::string& text, const std::string& january) {
    return "{ " + january + text.substr(text.find(','));
  };
  expected["SYS-HEAT-T-HOURS"] = jan(expected["SYS-HEAT-T-HOURS"], "0");
  expected["SYS-HEAT-T-START"] = jan(expected["SYS-HEAT-T-START"], "7");
  expected["SYS-HEAT-T-END"] = jan(expected["SYS-HEAT-T-END"], "17");
  Check({"no heating in January", ScheduleLines(Occupied(9, 16), {}), expected, false,
         {{"SYS-HEAT-T-HOURS", Twelve(0, 220)}}});
}

TEST(OccupancySchedule, TheOccupancyFactorComesFromTheDatabaseValues) {
  // The density override doubles the gains first; the schedule then scales them by its own
  // occupancy over the database's, not over the doubled gains.
  Texts expected = Scheduled(9, 16, 8, 8, {}, Months(1), 2);
  expected["OA-FLOW-PERS-DES"] = Monthly(800);
  expected["AE-PIG"] = "29";
  Lines lines = ScheduleLines(Occupied(9, 16), {});
  lines.push_back({"OCCUPANCY-DENS-USER", "0.5"});
  Check({"with twice the density", lines, expected});
}

TEST(OccupancySchedule, AShortScheduleStopsTheRun) {
  std::vector<double> hours(23, 1);
  ActivityCase c(Head(true) + Object("Use", "ACTIVITY", {{"ACTIVITY", "1"},
                                                         {"OCCUPANCY-SCH", List(hours)},
                                                         {"OCCUPANCY-SCH-MONTH", List(Months(1))}}));
  const RunStop stop = ExpectStop([&] { c.SetUp("Use"); });
  EXPECT_EQ(std::string(stop.what()), "[Use] OCCUPANCY-SCH has not 23 values in the list\n");
}

}  // namespace
}  // namespace activity_testing
