// The set points of the heat balance: the stratification rise of the heating set point by
// building role and emitter, its bound by the outdoor temperature, and the cooling set point
// that the losses use under each set-point mode with and without mixed-mode operation.
#include "heat_balance_support.h"

#include <string>

// Its own namespace: the test program compiles its files as one unit.
namespace heatbalance_set_points_test {

using heat_balance_testing::Building;
using heat_balance_testing::Every;
using heat_balance_testing::Fixture;
using heat_balance_testing::kDays;
using heat_balance_testing::List;
using heat_balance_testing::Near6;
using heat_balance_testing::TableRow;
using testing_support::QuietLog;

namespace {

const std::string kZone = "\"Z\" = ZONE\n   AREA = 100\n   HEIGHT = 6\n   ACTIVITY = 2\n   ..\n";

void Stratify(Fixture& f, ZONE& z) {
  f.Run([&](PROJECTDefaults& d, PROJECTTables& t, BOC& s) { z.fHEAT_QUASI_CONTINUOUS(d, t, s); });
}

Monthly Constant(double v) {
  Monthly m;
  m.fill(v);
  return m;
}

// With the shipped reference heights (the mean air temperature at mid-height, the set point held
// at 1.1 m) a gradient of 0.5 K/m in a zone 6 m high raises the set point by 0.5 x (3 - 1.1) =
// 0.95 K. A month whose outdoor air is warmer than its set point is raised at most to the
// outdoor temperature; a month whose set point is 0 is not heated and stays.
TEST(StratificationRise, RaisesHeatedMonthsBoundedByTheOutdoorTemperature) {
  QuietLog log;
  Fixture f(log, Building("", kZone));
  ASSERT_TRUE(f.Loaded());
  ZONE& z = f.Zone();
  f.Set(f.System().position, "GRAD", 0.5);
  const Monthly outdoor = TableRow("T003_LON");  // Jun 16.75, Jul 19, Aug 18.7, Sep 15.9
  Monthly found = Constant(20);
  found[1] = 0;
  found[5] = outdoor[5];         // equal to the outdoor temperature: raised in full
  found[6] = 17;                 // 17.95 stays below 19
  found[7] = 18.5;               // 19.45 would pass 18.7
  found[8] = 15.5;               // 16.45 would pass 15.9
  Monthly expected = Constant(20.95);
  expected[1] = 0;
  expected[5] = outdoor[5] + 0.95;
  expected[6] = 17.95;
  expected[7] = outdoor[7];
  expected[8] = outdoor[8];
  f.Set(z.position, "HEAT-SET-POINT", List(found));
  f.Set(z.position, "SB-SET-POINT", Every(12));
  f.Set(z.position, "HEAT-SET-AVE", Every(15));
  Stratify(f, z);
  const Monthly raised = f.Months(z.position, "HEAT-SET-POINT");
  for (size_t m = 0; m < 12; ++m) EXPECT_TRUE(Near6(expected[m], raised[m])) << m + 1;
  EXPECT_EQ(f.Months(z.position, "HEAT-SET-POINT-ORI"), found);
  EXPECT_EQ(f.Months(z.position, "SB-SET-POINT-ORI"), Constant(12));
  EXPECT_EQ(f.Months(z.position, "HEAT-SET-AVE-ORI"), Constant(15));
  EXPECT_EQ(f.Text(z.position, "HEAT-INTERMIT-FLAG"), "{ 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1 }");

  // Calculated again without a new set-up, the rise still counts once.
  Stratify(f, z);
  for (size_t m = 0; m < 12; ++m) EXPECT_TRUE(Near6(expected[m], f.Months(z.position, "HEAT-SET-POINT")[m]));
  EXPECT_EQ(f.Months(z.position, "HEAT-SET-POINT-ORI"), found);
  // A set-up that writes new set points makes them the ones raised.
  f.Set(z.position, "HEAT-SET-POINT", Every(18));
  Stratify(f, z);
  EXPECT_TRUE(Near6(18.95, f.Months(z.position, "HEAT-SET-POINT")[0]));
  EXPECT_EQ(f.Months(z.position, "HEAT-SET-POINT-ORI"), Constant(18));
}

TEST(StratificationRise, GradientByFanHeightAndBuildingRole) {
  struct Case {
    const char* label;
    const char* destratFan;
    double height;
    const char* actNot;       // general object
    int buildingCase;         // general "NOT-CASE"
    int zoneCase;             // zone "NOT-CASE"
    const char* fuel;
    const char* type;
    double rise;
  };
  const Case cases[] = {
      {"destratification fan: no rise", "YES", 6, "ACT", 0, 0, "Natural Gas", nullptr, 0},
      {"actual zone: the system's gradient", "NO", 6, "ACT", 0, 0, "Natural Gas", nullptr, 0.95},
      // 0.5 x (1.2 / 2 - 1.1) = -0.25: a low zone is held cooler than its set point.
      {"actual zone lower than the reference height", "NO", 1.2, "ACT", 0, 0, "Natural Gas", nullptr, -0.25},
      {"older comparison building: none", "NO", 6, "NOT", 2, 2, "Natural Gas", nullptr, 0},
      // Case 14 heated by electricity takes the radiators of column 2: 0.1 K/m x 1.9 m.
      {"current comparison, radiators", "NO", 6, "NOT", 12, 14, "Grid Supplied Electricity", nullptr, 0.19},
      // Gas in case 14, and electricity in case 11, take the radiant heater of column 9, without
      // gradient.
      {"current comparison, gas radiant heater", "NO", 6, "NOT", 12, 14, "Natural Gas", nullptr, 0},
      {"current comparison, electric radiant heater", "NO", 6, "NOT", 12, 11, "Grid Supplied Electricity", nullptr, 0},
      {"current comparison, a system that cools", "NO", 6, "NOT", 12, 14, "Grid Supplied Electricity", "Fan coil systems",
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    QuietLog log;
    Fixture f(log, Building("", kZone));
    ASSERT_TRUE(f.Loaded());
    ZONE& z = f.Zone();
    BOC& s = f.Store();
    s.ModKey(f.System().position, "GRAD", "0.5");
    s.ModKey(f.System().position, "FUEL-TYPE", c.fuel);
    if (c.type != nullptr) s.ModKey(f.System().position, "TYPE", c.type);
    s.ModKey(f.General(), "ACT-NOT", c.actNot);
    f.Set(f.General(), "NOT-CASE", c.buildingCase);
    f.Set(z.position, "NOT-CASE", c.zoneCase);
    f.Set(z.position, "DESTRAT-FAN", c.destratFan);
    f.Set(z.position, "HEIGHT", c.height);
    f.Set(z.position, "HEAT-SET-POINT", Every(20));
    Stratify(f, z);
    EXPECT_TRUE(Near6(20 + c.rise, f.Months(z.position, "HEAT-SET-POINT")[0]));
    EXPECT_EQ(f.Months(z.position, "HEAT-SET-POINT-ORI"), Constant(20));
  }
}

// The cooling losses against the set point of each mode: 24 degC as given, 27 degC (DMMTemp) for
// mixed mode and the reference building, 28 degC (DOHTemp) for the overheating results, which
// go to the "-OH" keywords. January is not cooled and has no loss in any mode.
TEST(CoolingSetPoints, EachModeWritesItsKeywordsAgainstItsTemperature) {
  struct Case {
    const char* mixedMode;
    const char* mode;
    bool overheating;
    double temperature;
  };
  const Case cases[] = {
      {"NO", "NORMAL", false, 24},     {"YES", "NORMAL", false, 27},    {"NO", "OVERHEATING", true, 28},
      {"YES", "OVERHEATING", true, 28}, {"NO", "MIXED-MODE", false, 27}, {"YES", "MIXED-MODE", false, 27},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mode) + " with mixed mode " + c.mixedMode);
    QuietLog log;
    Fixture f(log, Building("", kZone));
    ASSERT_TRUE(f.Loaded());
    ZONE& z = f.Zone();
    BOC& s = f.Store();
    s.ModKey(f.System().position, "TYPE", "Fan coil systems");
    s.ModKey(f.System().position, "MIXED-MODE", c.mixedMode);
    s.ModKey(f.General(), "COOL-SET-POINT-MODE", c.mode);
    Monthly cooling = Constant(24);
    cooling[0] = 0;
    f.Set(z.position, "COOL-SET-POINT", List(cooling));
    f.Set(z.position, "H-TR", 10);
    f.Set(z.position, "H-VENT-COOL", Every(0));
    f.Set(z.position, "H-INF-COOL", Every(5));
    const std::string other = c.overheating ? "" : "-OH";
    for (const char* k : {"Q-TR-COOL", "Q-VENT-COOL", "Q-INF-COOL"}) f.Set(z.position, k + other, Every(-7));
    f.Run([&](PROJECTDefaults& d, PROJECTTables& t, BOC& st) {
      z.fQ_TR_COOL(d, t, st);
      z.fQ_VENT_COOL(d, t, st);
    });
    const std::string own = c.overheating ? "-OH" : "";
    const Monthly outdoor = TableRow("T003_LON");
    const Monthly transmission = f.Months(z.position, "Q-TR-COOL" + own);
    const Monthly infiltration = f.Months(z.position, "Q-INF-COOL" + own);
    EXPECT_EQ(transmission[0], 0);
    EXPECT_EQ(infiltration[0], 0);
    for (size_t m = 1; m < 12; ++m) {
      // 0.0864 MJ per W and day.
      EXPECT_TRUE(Near6(10 * 0.0864 * kDays[m] * (c.temperature - outdoor[m]), transmission[m])) << m + 1;
      EXPECT_TRUE(Near6(5 * 0.0864 * kDays[m] * (c.temperature - outdoor[m]), infiltration[m])) << m + 1;
    }
    EXPECT_EQ(f.Months(z.position, "Q-VENT-COOL" + own), infiltration);  // no ventilation
    for (const char* k : {"Q-TR-COOL", "Q-VENT-COOL", "Q-INF-COOL"}) {
      EXPECT_EQ(f.Months(z.position, k + other), Constant(-7)) << k << other;
    }
    EXPECT_EQ(f.Months(z.position, "COOL-SET-POINT"), cooling);
  }
}

}  // namespace

}  // namespace heatbalance_set_points_test
