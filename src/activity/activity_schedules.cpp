// The schedule overrides of an activity object: the user's lighting times, and the hourly
// occupancy schedule that moves the occupancy, heating and system periods and reweights the
// occupancy-driven monthly values.
#include <algorithm>
#include <array>
#include <string_view>

#include "core/boc.h"
#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "activity/activity_overrides.h"

void ApplyLightingTimes(BOC& store, int p) {
  constexpr std::string_view kTimes = "LIGHT-TIME";  // standard start, standard end, holiday start, holiday end
  if (!Given(store.V1lnum(p, kTimes, 0))) return;

  const Monthly oldStart = ReadMonthly(store, p, "LIGHT-T-START");
  const Monthly oldEnd = ReadMonthly(store, p, "LIGHT-T-END");
  Monthly hours = ReadMonthly(store, p, "LIGHT-T-HOURS");
  const double standardStart = store.Vnum(p, "LIGHT-T-START-STD");
  const double standardEnd = store.Vnum(p, "LIGHT-T-END-STD");
  const bool oneStart = standardStart == store.Vnum(p, "LIGHT-T-START-HOL");
  const bool oneEnd = standardEnd == store.Vnum(p, "LIGHT-T-END-HOL");

  // A month whose time is the database's standard one is a standard month for that time, any
  // other a holiday month. The holiday values are read only for holiday months.
  Monthly start, end;
  for (size_t m = 0; m < 12; ++m) {
    start[m] = oneStart || oldStart[m] == standardStart ? store.V1lnum(p, kTimes, 0) : store.V1lnum(p, kTimes, 2);
    end[m] = oneEnd || oldEnd[m] == standardEnd ? store.V1lnum(p, kTimes, 1) : store.V1lnum(p, kTimes, 3);
    hours[m] = Quotient(hours[m] * ((end[m] - start[m]) + 1), (oldEnd[m] - oldStart[m]) + 1);
  }
  WriteMonthly(store, p, "LIGHT-T-START", start);
  WriteMonthly(store, p, "LIGHT-T-END", end);
  WriteMonthly(store, p, "LIGHT-T-HOURS", hours);
}

namespace {

using Hours = std::array<double, 24>;

// The hourly schedule, hour 0 first. A list with fewer than 24 values stops the run with the
// store's message naming the first missing position.
Hours ReadHours(const BOC& store, int p, KeyName K) {
  const std::span<const double> list = store.Value(p, K).Numbers();
  if (list.size() < 24) {
    store.V1lnum(p, K, static_cast<int>(list.size()));  // past the end: stops the run
    return Hours{};
  }
  Hours hours;
  std::copy_n(list.begin(), 24, hours.begin());
  return hours;
}

// A month's total from a daily amount x on the days that the schedule covers, plus the share w
// of the database's month v for the days it does not.
class DayTypeSum {
 public:
  DayTypeSum(const PROJECTTables& general, const BOC& store, int p)
      : general_(general),
        saturdays_(store.Vcod(p, "OCCUPANCY-SCH-SAT") == "YES"),
        sundays_(saturdays_ && store.Vcod(p, "OCCUPANCY-SCH-SUN/HOL") == "YES") {}

  // weekdaysOnly and withSaturdays are the shares kept when the schedule covers weekdays only
  // or weekdays and Saturdays; month from 0.
  double operator()(size_t month, double x, double weekdaysOnly, double withSaturdays, double v) const {
    const int column = static_cast<int>(month) + 1;
    const double weekdays = general_.Value("NJ_Weekday", 1, column) * x;
    if (!saturdays_) return weekdays + weekdaysOnly * v;
    const double saturdays = general_.Value("NJ_Saturday", 1, column) * x;
    if (!sundays_) return weekdays + saturdays + withSaturdays * v;
    return weekdays + saturdays + general_.Value("NJ_Sun_Hol", 1, column) * x;
  }

 private:
  const PROJECTTables& general_;
  bool saturdays_;
  bool sundays_;
};

// The first occupied period of the day: its first hour (value above 0) and its last hour (the
// one before the next hour of exactly 0); -1 where there is none. A period that runs to the end
// of the day has no last hour.
struct OccupiedPeriod {
  int first = -1;
  int last = -1;
};

OccupiedPeriod FirstPeriod(const Hours& schedule) {
  OccupiedPeriod period;
  for (int h = 0; h < 24; ++h) {
    if (schedule[static_cast<size_t>(h)] > 0) {
      period.first = h;
      break;
    }
  }
  if (period.first < 0) return period;
  for (int k = period.first + 1; k < 24; ++k) {
    if (schedule[static_cast<size_t>(k)] == 0) {
      period.last = k - 1;
      break;
    }
  }
  return period;
}

// What moving an operating period needs of the schedule: the months it holds in, the new
// occupancy times, the lead of the systems before occupancy, their daily hours, and the shares
// of the database's hours kept on the days that the schedule does not cover.
struct ScheduledOperation {
  const Monthly& months;
  const Monthly& occStart;
  const Monthly& occEnd;
  double lead;
  double dailyHours;
  const DayTypeSum& dayTypes;
  double weekdaysOnly;
  double withSaturdays;
};

struct OperatingKeywords {
  std::string_view start, end, hours;
};

// Moves an operating period (heating or the HVAC systems) to start `lead` hours before the
// scheduled occupancy, no earlier than hour 0, and to end with it, in the scheduled months that
// operate at all, and sums its hours by day type. Returns the new monthly hours.
Monthly ShiftOperation(BOC& store, int p, const OperatingKeywords& k, const ScheduledOperation& s) {
  Monthly start = ReadMonthly(store, p, k.start);
  Monthly end = ReadMonthly(store, p, k.end);
  const Monthly hours = ReadMonthly(store, p, k.hours);
  Monthly newHours = hours;
  for (size_t m = 0; m < 12; ++m) {
    if (s.months[m] != 1 || !(hours[m] > 0)) continue;
    const double earlier = s.occStart[m] - s.lead;
    start[m] = earlier < 0 ? 0 : earlier;
    end[m] = s.occEnd[m];
    newHours[m] = s.dayTypes(m, s.dailyHours, s.weekdaysOnly, s.withSaturdays, hours[m]);
  }
  WriteMonthly(store, p, k.start, start);
  WriteMonthly(store, p, k.end, end);
  WriteMonthly(store, p, k.hours, newHours);
  return newHours;
}

}  // namespace

void ApplyOccupancySchedule(const PROJECTDefaults& defaults, const PROJECTTables& general, BOC& store, int p,
                            const Monthly& occupancy) {
  if (!Given(store.V1lnum(p, "OCCUPANCY-SCH", 0)) || !Given(store.V1lnum(p, "OCCUPANCY-SCH-MONTH", 0))) return;

  Monthly occStart = ReadMonthly(store, p, "OCC-T-START");
  Monthly occEnd = ReadMonthly(store, p, "OCC-T-END");
  const Hours schedule = ReadHours(store, p, "OCCUPANCY-SCH");
  const Monthly months = ReadMonthly(store, p, "OCCUPANCY-SCH-MONTH");  // 1 where the schedule holds
  const auto scheduled = [&months](size_t m) { return months[m] == 1; };

  // Occupancy times from the first occupied period.
  const OccupiedPeriod period = FirstPeriod(schedule);
  for (size_t m = 0; m < 12; ++m) {
    if (!scheduled(m)) continue;
    if (period.first >= 0) occStart[m] = period.first;
    if (period.last >= 0) occEnd[m] = period.last;
  }
  WriteMonthly(store, p, "OCC-T-START", occStart);
  WriteMonthly(store, p, "OCC-T-END", occEnd);

  // Occupied hours and the day's occupancy over every period of the day; the systems run from
  // their lead time before occupancy.
  int occupiedHours = 0;
  double dailyOccupancy = 0;
  for (double value : schedule) {
    if (value > 0) {
      ++occupiedHours;
      dailyOccupancy += value;
    }
  }
  const double lead = occupiedHours > 0 ? defaults.Value("dSYS_OCC_HOUR") : 0;
  const double systemHours = occupiedHours > 0 ? std::min(occupiedHours + lead, 24.0) : 0;

  const DayTypeSum dayTypes(general, store, p);
  const double valueWeekdays = store.Vnum(p, "OCC-VAL-WKDAY");
  const double valueWithSaturdays = store.Vnum(p, "OCC-VAL-WKDAY-SAT");
  const double hourWeekdays = store.Vnum(p, "OCC-HOUR-WKDAY");
  const double hourWithSaturdays = store.Vnum(p, "OCC-HOUR-WKDAY-SAT");

  // Occupancy-driven values follow the ratio of the scheduled occupancy to the database's.
  Monthly gains = ReadMonthly(store, p, "PERS-HG-SEN");
  Monthly outdoorAir = ReadMonthly(store, p, "OA-FLOW-PERS-MIN");
  Monthly hotWater = ReadMonthly(store, p, "DHW");
  for (size_t m = 0; m < 12; ++m) {
    if (!scheduled(m) || !(occupancy[m] > 0)) continue;
    const double planned = dayTypes(m, dailyOccupancy, valueWeekdays, valueWithSaturdays, occupancy[m]);
    const double ratio = planned / occupancy[m];
    gains[m] *= ratio;
    outdoorAir[m] *= ratio;
    hotWater[m] *= ratio;
  }
  WriteMonthly(store, p, "PERS-HG-SEN", gains);
  WriteMonthly(store, p, "OA-FLOW-PERS-MIN", outdoorAir);
  WriteMonthly(store, p, "DHW", hotWater);

  const Monthly hours = ReadMonthly(store, p, "OCC-T-HOURS");
  Monthly newHours = hours;
  for (size_t m = 0; m < 12; ++m) {
    if (scheduled(m)) newHours[m] = dayTypes(m, occupiedHours, hourWeekdays, hourWithSaturdays, hours[m]);
  }
  WriteMonthly(store, p, "OCC-T-HOURS", newHours);

  if (occupiedHours == 0) return;
  const ScheduledOperation operation{months, occStart, occEnd, lead, systemHours, dayTypes, hourWeekdays,
                                     hourWithSaturdays};
  ShiftOperation(store, p, {"SYS-HEAT-T-START", "SYS-HEAT-T-END", "SYS-HEAT-T-HOURS"}, operation);
  const Monthly systemOperation = ShiftOperation(store, p, {"SYS-T-START", "SYS-T-END", "SYS-T-HOURS"}, operation);
  AverageHeatingSetPoint(general, store, p, systemOperation);
}
