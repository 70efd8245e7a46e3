// The calendar of the general tables, from which the activity database counts its days.
#include <gtest/gtest.h>

#include "shipped_library.h"

namespace {

TEST(CalendarTables, DayTypesAddUpToTheDaysOfEveryMonth) {
  const PROJECTTables& t = Shipped().general;
  double year = 0;
  for (int m = 1; m <= 12; ++m) {
    SCOPED_TRACE("month " + std::to_string(m));
    const double days = t.Value("NJ", 1, m);
    EXPECT_GE(days, 28);
    EXPECT_LE(days, 31);
    EXPECT_EQ(t.Value("NJ_Weekday", 1, m) + t.Value("NJ_Saturday", 1, m) + t.Value("NJ_Sun_Hol", 1, m), days);
    EXPECT_GE(t.Value("NJ_Saturday", 1, m), 4);
    EXPECT_LE(t.Value("NJ_Saturday", 1, m), 5);
    EXPECT_GE(t.Value("NJ_Sun_Hol", 1, m), 4);
    year += days;
  }
  EXPECT_EQ(year, 365);
  EXPECT_EQ(t.Value("NJ", 1, 2), 28);
}

// Every activity counts its days of use with the calendar: the weekdays of each month (or, in
// term time, fewer), the weekdays and Saturdays, or every day.
TEST(CalendarTables, ActivityDaysFollowTheCalendar) {
  const PROJECTTables& t = Shipped().general;
  for (const auto& table : ShippedActivityTables()) {
    SCOPED_TRACE(table);
    const ActivityValues a(Shipped().activities, table);
    const double daily = a.Value("OCC-T-END") - a.Value("OCC-T-START") + 1;
    bool weekdaysAndSaturdays = true, everyDay = true, termTime = true;
    for (int m = 1; m <= 12; ++m) {
      const double days = a.Month("OCC-T-HOURS", m) / daily;
      const double weekdayCount = t.Value("NJ_Weekday", 1, m);
      weekdaysAndSaturdays = weekdaysAndSaturdays && days == weekdayCount + t.Value("NJ_Saturday", 1, m);
      everyDay = everyDay && days == t.Value("NJ", 1, m);
      termTime = termTime && days <= weekdayCount;
    }
    EXPECT_TRUE(termTime || weekdaysAndSaturdays || everyDay);
  }
}

}  // namespace
