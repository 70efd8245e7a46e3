// Intermittent operation: the reduction 1 - 3 (tau0 / tau) x ratio x (1 - f) of the room demand,
// clamped between the operating fraction f and 1, for heating (flagged months, fraction of hours)
// and cooling (every month, fraction of days, the inverse loss/gain ratio).
#include "heat_balance_support.h"

#include <string>

using heat_balance_testing::Building;
using heat_balance_testing::Every;
using heat_balance_testing::Fixture;
using heat_balance_testing::kDays;
using heat_balance_testing::List;
using heat_balance_testing::Near6;
using testing_support::QuietLog;

namespace {

const std::string kZone = "\"Z\" = ZONE\n   AREA = 100\n   HEIGHT = 3\n   ACTIVITY = 2\n   ..\n";

// tau0 = 15 h (the shipped heating table), a continuous demand of 1000 MJ in every month.
TEST(Intermittency, HeatingReductionWithinItsBounds) {
  struct Month {
    const char* label;
    double fraction, tau, ratio, flag;
    double red;
  };
  const Month cases[9] = {
      {"1 - 3 x 0.5 x 0.5 x 0.5", 0.5, 30, 0.5, 1, 0.625},
      {"a short time constant: down to the operating fraction", 0.5, 5, 0.5, 1, 0.5},
      {"running all month", 1, 5, 0.5, 1, 1},
      {"time constant -1", 0.5, -1, 0.5, 1, 1},
      {"time constant 0", 0.5, 0, 0.5, 1, 1},
      {"a negative ratio pushes it above 1", 0.5, 30, -1, 1, 1},
      {"month not flagged", 0.5, 30, 0.5, 0, 1},
      {"a long time constant: 1 - 3 x 0.005 x 0.5 x 0.5", 0.5, 3000, 0.5, 1, 0.99625},
      {"a quarter of the hours: 1 - 3 x 0.5 x 0.5 x 0.75", 0.25, 30, 0.5, 1, 0.4375},
  };
  for (const char* type : {"Central heating using water: radiators", "Fan coil systems"}) {
    SCOPED_TRACE(type);
    QuietLog log;
    Fixture f(log, Building("", kZone));
    ASSERT_TRUE(f.Loaded());
    ZONE& z = f.Zone();
    f.Store().ModKey(f.System().position, "TYPE", type);
    const bool cools = std::string(type) == "Fan coil systems";
    Monthly hours{}, tau{}, ratio{}, flags{}, all{};
    for (size_t m = 0; m < 12; ++m) {
      const Month& c = cases[m < 9 ? m : 0];
      hours[m] = c.fraction * 24 * kDays[m];
      all[m] = 24 * kDays[m];
      tau[m] = c.tau;
      ratio[m] = c.ratio;
      flags[m] = c.flag;
    }
    // A system that cools runs on its system hours, here every hour of the month; heating only
    // on its heating hours.
    f.Set(z.position, "SYS-HEAT-T-HOURS", List(hours));
    f.Set(z.position, "SYS-T-HOURS", List(all));
    f.Set(z.position, "TAU-HEAT", List(tau));
    f.Set(z.position, "GAIN-LOSS-RATIO-H", List(ratio));
    f.Set(z.position, "HEAT-INTERMIT-FLAG", List(flags));
    f.Set(z.position, "Q-DEM-HEAT-M-ROOM", Every(1000));
    f.Run([&](PROJECTDefaults& d, PROJECTTables& t, BOC& s) { z.fHEAT_INTERMITTANCE(d, t, s); });
    const Monthly red = f.Months(z.position, "HEAT-INTERMIT-RED");
    const Monthly demand = f.Months(z.position, "Q-DEM-HEAT-M-ROOM");
    double annual = 0;
    for (size_t m = 0; m < 9; ++m) {
      SCOPED_TRACE(cases[m].label);
      const double expected = cools ? 1 : cases[m].red;
      EXPECT_TRUE(Near6(expected, red[m]));
      EXPECT_TRUE(Near6(1000 * expected, demand[m]));
    }
    for (double d : demand) annual += d;
    EXPECT_TRUE(Near6(annual, f.Num(z.position, "Q-DEM-HEAT-ROOM")));
  }
}

// Cooling takes the inverse of the loss/gain ratio and the share of cooling days; the "-OH"
// family in the overheating mode, leaving the plain lists alone.
TEST(Intermittency, CoolingReductionByLossRatioAndCoolingDays) {
  struct Month {
    const char* label;
    double fraction, tau, ratio;
    double red;
  };
  const Month cases[5] = {
      {"ratio 2: 1 - 3 x 0.5 x 0.5 x 0.5", 0.5, 30, 2, 0.625},
      {"ratio 0", 0.5, 30, 0, 1},
      {"ratio -1 (no gains)", 0.5, 30, -1, 1},
      {"a short time constant", 0.5, 5, 2, 0.5},
      {"cooling every day", 1, 5, 2, 1},
  };
  for (const char* mode : {"NORMAL", "OVERHEATING"}) {
    SCOPED_TRACE(mode);
    QuietLog log;
    Fixture f(log, Building("", kZone));
    ASSERT_TRUE(f.Loaded());
    ZONE& z = f.Zone();
    f.Store().ModKey(f.General(), "COOL-SET-POINT-MODE", mode);
    const std::string own = std::string(mode) == "OVERHEATING" ? "-OH" : "";
    const std::string other = own.empty() ? "-OH" : "";
    Monthly days{}, tau{}, ratio{};
    for (size_t m = 0; m < 12; ++m) {
      const Month& c = cases[m < 5 ? m : 0];
      days[m] = c.fraction * kDays[m];
      tau[m] = c.tau;
      ratio[m] = c.ratio;
    }
    f.Set(z.position, "SYS-COOL-DAYS", List(days));
    f.Set(z.position, "TAU-COOL", List(tau));
    f.Set(z.position, "GAIN-LOSS-RATIO-C" + own, List(ratio));
    f.Set(z.position, "Q-DEM-COOL-M-ROOM" + own, Every(1000));
    f.Set(z.position, "Q-DEM-COOL-M-ROOM" + other, Every(7));
    f.Run([&](PROJECTDefaults& d, PROJECTTables& t, BOC& s) { z.fCOOL_INTERMITTANCE(d, t, s); });
    const Monthly red = f.Months(z.position, "COOL-INTERMIT-RED" + own);
    const Monthly demand = f.Months(z.position, "Q-DEM-COOL-M-ROOM" + own);
    for (size_t m = 0; m < 5; ++m) {
      SCOPED_TRACE(cases[m].label);
      EXPECT_TRUE(Near6(cases[m].red, red[m]));
      EXPECT_TRUE(Near6(1000 * cases[m].red, demand[m]));
    }
    double annual = 0;
    for (double d : demand) annual += d;
    EXPECT_TRUE(Near6(annual, f.Num(z.position, "Q-DEM-COOL-ROOM" + own)));
    EXPECT_EQ(f.Months(z.position, "Q-DEM-COOL-M-ROOM" + other), [] { Monthly m; m.fill(7); return m; }());
  }
}

// The cooling steps read each month's cooling mode, truncated to its whole number: a list of
// modes 1.9 is mode 1 throughout. A list shorter than the months stops the run naming the zone
// and the keyword, in the utilisation as in the intermittency.
TEST(Intermittency, CoolingModesByMonthAndAShortListOfThem) {
  struct Step {
    const char* label;
    void (SPACE::*step)(PROJECTDefaults&, PROJECTTables&, BOC&);
  };
  for (const Step& s : {Step{"utilisation", &SPACE::fR_B_COOL}, Step{"intermittency", &SPACE::fCOOL_INTERMITTANCE}}) {
    SCOPED_TRACE(s.label);
    QuietLog log;
    Fixture f(log, Building("", kZone));
    ASSERT_TRUE(f.Loaded());
    ZONE& z = f.Zone();
    f.Set(z.position, "SYS-COOL-DAYS", List(kDays));
    f.Set(z.position, "TAU-COOL", Every(30));
    f.Set(z.position, "GAIN-LOSS-RATIO-C", Every(2));
    f.Set(z.position, "Q-DEM-COOL-M-ROOM", Every(1000));
    for (const char* gain : {"Q-SUN", "Q-SUN-NT", "Q-SC-COOL"}) f.Set(z.position, gain, Every(0));
    f.Set(z.position, "Q-I", Every(100));
    f.Set(z.position, "Q-TR-COOL", Every(50));
    f.Set(z.position, "Q-VENT-COOL", Every(50));
    f.Set(z.position, "Q-VENT-COOL-NC", Every(0));
    f.Set(z.position, "COOL-MODE", Every(1.9));
    f.Run([&](PROJECTDefaults& d, PROJECTTables& t, BOC& st) { (z.*s.step)(d, t, st); });
    if (s.step == &SPACE::fR_B_COOL) {
      // a = 1 + 30 / 15 in every month: the first row of the cooling table.
      for (double a : f.Months(z.position, "A-FACTOR-COOL")) EXPECT_TRUE(Near6(3, a));
    } else {
      // Cooling every day: no reduction, whatever the time constant.
      for (double red : f.Months(z.position, "COOL-INTERMIT-RED")) EXPECT_TRUE(Near6(1, red));
    }

    f.Set(z.position, "COOL-MODE", "( 1, 1, 1 )");
    const RunStop stop = testing_support::ExpectStop(
        [&] { f.Run([&](PROJECTDefaults& d, PROJECTTables& t, BOC& st) { (z.*s.step)(d, t, st); }); });
    EXPECT_EQ(stop.status(), 1);
    EXPECT_NE(log.Console().find("[Z] COOL-MODE has not 3 values in the list"), std::string::npos) << log.Console();
  }
}

}  // namespace
