// The representative lighting day at its edges: lit hours from fractional start and end hours,
// hours without daylight, photocells at and around the design illuminance, manual switching,
// zones without lighting power, the peak power, the scaling of the simulated day to the month's
// lighting hours, and the metering factor.
//
// Most cases light one hour a day, 12:00, and read the June daily sum: the share f of the
// installed power P that is on in that hour is LIGHT-WHJ[June] / P. The daylight of that hour is
// the London illuminance at 12:30 in June (about 32 klux) times the zone's daylight factors.
#include "lighting_test_support.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

// Its own namespace: the test program compiles its files as one unit.
namespace lighting_lighting_day_test {

using lighting_testing::Cell;
using lighting_testing::Default;
using lighting_testing::Frame;
using lighting_testing::Months;
using lighting_testing::Shipped;
using lighting_testing::StoreOf;
using lighting_testing::Zones;
using project_testing::Libraries;
using project_testing::Loaded;
using project_testing::LoadText;
using testing_support::QuietLog;

namespace {

constexpr int kJune = 6;
constexpr int kSeptember = 9;

const std::string kGlass = "\"Glass\" = GLASS\n   LIG-SOL-TRANS = 0.7\n   TOT-SOL-TRANS = 0.5\n   U-VALUE = 1.4\n   ..\n";
// Daylight from above: a 100 m2 roof with 20 m2 of rooflight glass, no frame.
const std::string kRooflight =
    "\"Roof\" = WALL\n   TYPE-ENV = Roof\n   TYPE = Exterior\n   ORIENTATION = Horizontal\n   AREA = 100\n   ..\n"
    "\"Rooflight\" = WINDOW\n   GLASS = \"Glass\"\n   AREA = 20\n   FRAME-FACTOR = 0\n   ..\n";
// Daylight from one side: a south wall 10 m long with 12 m2 of glass, and a roof.
const std::string kSideWindow =
    "\"Wall\" = WALL\n   TYPE-ENV = Wall\n   TYPE = Exterior\n   ORIENTATION = South\n   AREA = 30\n   LENGTH = 10\n   ..\n"
    "\"Window\" = WINDOW\n   GLASS = \"Glass\"\n   AREA = 12\n   FRAME-FACTOR = 0\n   ..\n"
    "\"Roof\" = WALL\n   TYPE-ENV = Roof\n   TYPE = Exterior\n   ORIENTATION = Horizontal\n   AREA = 100\n   ..\n";

// The text of a double that reads back as the same double.
std::string Exact(double x) {
  char text[40];
  std::snprintf(text, sizeof text, "%.17g", x);
  return text;
}

// One loaded test zone with the daylight of its June noon hour.
struct Day {
  Loaded l;
  BOC* store = nullptr;
  ZONE* zone = nullptr;
  double front = 0, middle = 0, back = 0, average = 0;  // lux at 12:30 in June

  int Z() const { return zone->position; }
  void Set(const char* keyword, const std::string& text) { store->ModKey(Z(), keyword, text); }
  // The lit hours of every month, in the zone's keywords and in the set-up's copies of them.
  void Hours(const Monthly& start, const Monthly& end, const Monthly& hours) {
    store->ModKey(Z(), "LIGHT-T-START", MonthlyText(start));
    store->ModKey(Z(), "LIGHT-T-END", MonthlyText(end));
    store->ModKey(Z(), "LIGHT-T-HOURS", MonthlyText(hours));
    zone->light_t_start.assign(start.begin(), start.end());
    zone->light_t_end.assign(end.begin(), end.end());
  }
  void Hours(double start, double end, double hoursPerMonth = 0) {
    Monthly s, e, h;
    s.fill(start);
    e.fill(end);
    h.fill(hoursPerMonth);
    Hours(s, e, h);
  }
  double Power() const { return store->Vnum(Z(), "LIGHT-PW"); }
  double DailySum(int month) const { return Months(l, Z(), "LIGHT-WHJ")[static_cast<size_t>(month - 1)]; }
  // The share of the installed power on in the one lit hour of June.
  double JuneFactor() const { return DailySum(kJune) / Power(); }
};

Day Load(const QuietLog& log, const std::string& zoneLines, const std::string& daylight, double area = 100,
         const std::string& general = "") {
  Day d;
  d.l = LoadText(log, kGlass + Frame(general) +
                          project_testing::Zone("Zone", "   AREA = " + std::to_string(area) + "\n" + zoneLines) +
                          daylight);
  EXPECT_FALSE(d.l.stopped) << log.Console();
  if (d.l.stopped) return d;
  d.store = &StoreOf(d.l);
  d.zone = Zones(d.l).at(0);
  for (const WALL& wall : d.zone->walls) {
    for (const WINDOW& window : wall.windows) d.store->ModKey(window.position, "LIG-SOL-TRANS-ORI", "0.7");
  }
  // Daylit over the whole floor; a design illuminance of 300 lux unless the case changes it.
  d.Set("LIGHT-DL-AUT-ZONE", "NO");
  d.Set("LIGHT-DL-AREA-PERC", "100");
  d.Set("LIGHT-ILLUM", "300");
  d.Set("LIGHT-LUX-DESIGN", "0");
  // Manual switching may count in this activity; occupancy sensing only below its area.
  d.Set("BR-LIGHT-CHECK", "( 1, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0 )");
  d.Hours(12, 12);
  Libraries& lib = Shipped();
  d.zone->fLIGHT_DF(lib.defaults, lib.tables, *d.store);
  const double klux = lib.tables.Value("T3_Eext_LON_1230", 1, kJune);
  d.front = d.store->Vnum(d.Z(), "LIGHT-DF-F") * klux * 10;
  d.middle = d.store->Vnum(d.Z(), "LIGHT-DF-M") * klux * 10;
  d.back = d.store->Vnum(d.Z(), "LIGHT-DF-B") * klux * 10;
  d.average = d.store->Vnum(d.Z(), "LIGHT-DF") * klux * 10;
  return d;
}

void RunDay(Day& d) {
  Libraries& lib = Shipped();
  d.zone->fLIGHT_WHJ(lib.defaults, lib.tables, *d.store);
}

const std::string kDimming = "   LIGHT-CONTROL = PHOTOELECTRIC\n   LIGHT-PHOTO-TYPE = DIMMING\n";
const std::string kSwitching = "   LIGHT-CONTROL = PHOTOELECTRIC\n   LIGHT-PHOTO-TYPE = SWITCHING\n";
const std::string kChosen = "   LIGHT-CASE = CHOSEN\n   LAMP-BALLAST-EFF = 100\n   LIGHT-OUTPUT-RATIO = 0.8\n";

struct FactorCase {
  const char* label;
  std::string zone;
  const std::string* daylight;
  double area;
  std::function<void(Day&)> prepare;
  std::function<double(const Day&)> factor;  // expected share of the power on at June noon
};

TEST(LightingDay, ShareOfThePowerOnInOneLitHour) {
  const std::vector<FactorCase> cases = {
      {"rooflights, dimming photocell at the design illuminance: off", kChosen + kDimming, &kRooflight, 100,
       [](Day& d) { d.Set("LIGHT-ILLUM", Exact(d.front)); }, [](const Day&) { return 0.0; }},
      {"switching photocell at the design illuminance: half", kChosen + kSwitching, &kRooflight, 100,
       [](Day& d) { d.Set("LIGHT-ILLUM", Exact(d.front)); }, [](const Day&) { return 0.5; }},
      {"switching photocell at half the design illuminance: all on", kChosen + kSwitching, &kRooflight, 100,
       [](Day& d) { d.Set("LIGHT-ILLUM", Exact(2 * d.front)); }, [](const Day&) { return 1.0; }},
      {"dimming photocell at half the design illuminance: half", kChosen + kDimming, &kRooflight, 100,
       [](Day& d) { d.Set("LIGHT-ILLUM", Exact(2 * d.front)); }, [](const Day&) { return 0.5; }},
      {"side window, photocell reaching the back: front off, middle dimmed, nothing at the back",
       kChosen + kDimming + "   LIGHT-PH-BACK = YES\n", &kSideWindow, 100,
       [](Day& d) { d.Set("LIGHT-ILLUM", Exact(d.front)); },
       // (f_F + f_M) x 1 x 0.5 with f_F = 0, f_M = 1 - E_M / E_F = 1 - 0.25 / 1.75.
       [](const Day& d) { return (1 - d.middle / d.front) * 0.5; }},
      {"side window, photocell at the front only: middle and back stay on", kChosen + kDimming, &kSideWindow, 100,
       [](Day& d) { d.Set("LIGHT-ILLUM", Exact(d.front)); }, [](const Day&) { return 0.5; }},
      {"rooflights, photocell at the front only: the zone is not side-lit, so every part dims",
       kChosen + kDimming, &kRooflight, 100, [](Day& d) { d.Set("LIGHT-ILLUM", Exact(d.front)); },
       [](const Day&) { return 0.0; }},
      {"rooflights, daylit on half the floor: the back has the rooflight daylight too", kChosen + kDimming,
       &kRooflight, 100,
       [](Day& d) {
         d.Set("LIGHT-DL-AREA-PERC", "50");
         d.Set("LIGHT-ILLUM", Exact(d.front));
       },
       [](const Day&) { return 0.0; }},
      {"side window on half the floor: the back half takes the back factor", kChosen + kDimming + "   LIGHT-PH-BACK = YES\n",
       &kSideWindow, 100,
       [](Day& d) {
         d.Set("LIGHT-DL-AREA-PERC", "50");
         d.Set("LIGHT-ILLUM", Exact(d.front));
       },
       // (f_F + f_M) x 0.25 + 0.5 x f_B with f_B = 1 (no daylight at the back of a side-lit zone).
       [](const Day& d) { return (1 - d.middle / d.front) * 0.25 + 0.5; }},
      {"no daylight control: on whatever the daylight", kChosen + "   LIGHT-CONTROL = NONE\n", &kRooflight, 100,
       nullptr, [](const Day&) { return 1.0; }},
      {"manual switching in a small room brighter than the design: half", kChosen + "   LIGHT-CONTROL = MANUAL\n",
       &kRooflight, 20, nullptr, [](const Day&) { return 0.5; }},
      {"manual switching in a room of the largest area that counts: not credited",
       kChosen + "   LIGHT-CONTROL = MANUAL\n", &kRooflight, Default("LIGHT_CEN_AREA_MAN"), nullptr,
       [](const Day&) { return 1.0; }},
      {"manual switching where the activity does not let it count", kChosen + "   LIGHT-CONTROL = MANUAL\n",
       &kRooflight, 20, [](Day& d) { d.Set("BR-LIGHT-CHECK", "( 1, 1, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0 )"); },
       [](const Day&) { return 1.0; }},
      {"manual switching in a room darker than the design: on", kChosen + "   LIGHT-CONTROL = MANUAL\n",
       &kRooflight, 20, [](Day& d) { d.Set("LIGHT-ILLUM", Exact(d.average)); }, [](const Day&) { return 1.0; }},
      {"both controls: the smaller share, here the dimming photocell's",
       kChosen + "   LIGHT-CONTROL = BOTH\n   LIGHT-PHOTO-TYPE = DIMMING\n", &kRooflight, 20,
       [](Day& d) { d.Set("LIGHT-ILLUM", Exact(d.front / 0.75)); }, [](const Day&) { return 0.25; }},
      {"both controls: the smaller share, here manual switching's",
       kChosen + "   LIGHT-CONTROL = BOTH\n   LIGHT-PHOTO-TYPE = DIMMING\n   LIGHT-PH-BACK = YES\n", &kSideWindow, 20,
       [](Day& d) {
         d.Set("LIGHT-DL-AREA-PERC", "50");
         d.Set("LIGHT-ILLUM", Exact(0.9 * d.average));
       },
       // Brighter than the design on average: manual 0.5; the photocell keeps
       // (0 + f_M) x 0.25 + 0.5 x 1 above it.
       [](const Day&) { return 0.5; }},
      {"the actual building's design illuminance above the required one is the photocell's target",
       kChosen + kSwitching, &kRooflight, 100,
       [](Day& d) {
         d.Set("LIGHT-ILLUM", Exact(d.front));
         d.Set("LIGHT-LUX-DESIGN", Exact(2 * d.front));
       },
       [](const Day&) { return 1.0; }},
      {"a comparison building keeps the required illuminance as the target", kChosen + kSwitching, &kRooflight, 100,
       [](Day& d) {
         d.Set("LIGHT-ILLUM", Exact(d.front));
         d.Set("LIGHT-LUX-DESIGN", Exact(2 * d.front));
         d.store->ModKey(d.zone->generalPosition, "ACT-NOT", "NOT");
         d.store->ModKey(d.zone->generalPosition, "NOT-CASE", "12");
         d.Set("NOT-CASE", "12");
       },
       [](const Day&) { return 0.5; }},
  };
  for (const FactorCase& c : cases) {
    SCOPED_TRACE(c.label);
    QuietLog log;
    Day d = Load(log, c.zone, *c.daylight, c.area);
    if (d.zone == nullptr) continue;
    if (c.prepare) c.prepare(d);
    RunDay(d);
    ASSERT_GT(d.Power(), 0);
    EXPECT_NEAR(d.JuneFactor(), c.factor(d), 1e-5);
  }
}

// Hours outside the illuminance tables have no daylight: photocells and manual switches keep
// the lights on; a window whose end equals its start lights that one hour; fractional hours
// light the whole hours between them.
TEST(LightingDay, LitHoursAndHoursWithoutDaylight) {
  struct Case {
    const char* label;
    std::string controls;
    double start, end;
    double litHours;  // whole hours lit each day
  };
  const Case cases[] = {
      {"before the first illuminance table, dimming", kDimming, 0, 3, 4},
      {"after the hour past the last table, switching", kSwitching, 22, 23, 2},
      {"dark hours with both controls in a small room", "   LIGHT-CONTROL = BOTH\n", 0, 2, 3},
      {"start 7.5 and end 18 light the hours 8 to 18", "   LIGHT-CONTROL = NONE\n", 7.5, 18, 11},
      {"an end equal to the start lights that hour", "   LIGHT-CONTROL = NONE\n", 8, 8, 1},
      {"an end before the start lights nothing", "   LIGHT-CONTROL = NONE\n", 9, 8, 0},
      {"a start before midnight lights from hour 0", "   LIGHT-CONTROL = NONE\n", -2.5, 1, 2},
      {"a start after the last whole hour lights nothing", "   LIGHT-CONTROL = NONE\n", 23.5, 30, 0},
      {"start 22.2 and an end past midnight light the hour 23", "   LIGHT-CONTROL = NONE\n", 22.2, 30, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    QuietLog log;
    Day d = Load(log, kChosen + c.controls, kRooflight, 20);
    if (d.zone == nullptr) continue;
    d.Hours(c.start, c.end);
    RunDay(d);
    for (int m = 1; m <= 12; ++m) EXPECT_NEAR(d.DailySum(m), c.litHours * d.Power(), 1e-5 * d.Power()) << m;
  }
}

// Without daylight control no weather table is read; with it the lit hours' tables are.
TEST(LightingDay, OnlyDaylightControlReadsTheWeatherTables) {
  for (const char* control : {"NONE", "PHOTOELECTRIC"}) {
    SCOPED_TRACE(control);
    QuietLog log;
    Day d = Load(log, kChosen + "   LIGHT-CONTROL = " + control + "\n", kRooflight);
    if (d.zone == nullptr) continue;
    PROJECTTables empty;  // every name is missing, and each one asked for is noted
    d.zone->fLIGHT_WHJ(Shipped().defaults, empty, *d.store);
    bool askedForWeather = false;
    for (const std::string& name : empty.MissingNames()) askedForWeather = askedForWeather || name == "T3_Eext_LON_1230";
    EXPECT_EQ(askedForWeather, std::string(control) == "PHOTOELECTRIC");
  }
}

// Zones without lighting power have empty sums and no peak; the peak is September's power with
// display lighting, and 0 when September has no lit hour.
TEST(LightingDay, PowerlessZonesAndThePeak) {
  {
    SCOPED_TRACE("no lamp and ballast efficacy: power -1");
    QuietLog log;
    Day d = Load(log, "   LIGHT-CASE = CHOSEN\n   LAMP-BALLAST-EFF = 0\n   LIGHT-CONTROL = NONE\n", kRooflight);
    ASSERT_NE(d.zone, nullptr);
    d.Hours(8, 17);
    RunDay(d);
    EXPECT_EQ(d.Power(), -1);
    EXPECT_EQ(lighting_testing::Sum(Months(d.l, d.Z(), "LIGHT-WHJ")), 0);
    EXPECT_EQ(d.store->Vnum(d.Z(), "AE-PLG"), 0);
  }
  {
    SCOPED_TRACE("September lit, display lighting of 2 W/m2: peak P + 2");
    QuietLog log;
    Day d = Load(log, kChosen + "   LIGHT-CONTROL = NONE\n", kRooflight);
    ASSERT_NE(d.zone, nullptr);
    d.Set("LIGHT-DISP-PW", "2");
    d.Hours(8, 17);
    RunDay(d);
    EXPECT_NEAR(d.store->Vnum(d.Z(), "AE-PLG"), d.Power() + 2, 1e-4);
  }
  {
    SCOPED_TRACE("September unlit: no peak");
    QuietLog log;
    Day d = Load(log, kChosen + "   LIGHT-CONTROL = NONE\n", kRooflight);
    ASSERT_NE(d.zone, nullptr);
    Monthly start, end, hours{};
    start.fill(8);
    end.fill(17);
    end[kSeptember - 1] = 7;
    d.Hours(start, end, hours);
    RunDay(d);
    EXPECT_GT(d.DailySum(8), 0);
    EXPECT_EQ(d.DailySum(kSeptember), 0);
    EXPECT_EQ(d.store->Vnum(d.Z(), "AE-PLG"), 0);
  }
}

// The month's energy: the simulated day scaled to the month's lighting hours, the parasitic power
// around the clock, display lighting by the lighting hours, and the metering factor, which the
// heat gain does not follow.
TEST(LightingDay, MonthlyEnergyAndGain) {
  struct Case {
    const char* label;
    double start, end, hoursPerMonth;
    const char* metering;
    const char* display;  // display power, W/m2
    double gainShare;     // "LIGHT-GAIN-F"; -6666 takes the library's share
  };
  const Case cases[] = {
      {"10 lit hours on 22 days", 8, 17, 220, "1", "0", -6666},
      {"start 7.5, end 18: the month's hours over 11.5 simulated hours", 7.5, 18, 230, "1", "0", -6666},
      {"end equal to start: parasitic power only", 8, 8, 220, "1", "0", -6666},
      {"display lighting of 3 W/m2 and a half gain share", 8, 17, 220, "1", "3", 0.5},
      {"metering factor 0.8 scales the energy, not the gain", 8, 17, 220, "0.8", "3", -6666},
      {"metering factor 0: no energy and no gain", 8, 17, 220, "0", "3", -6666},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    QuietLog log;
    // Constant illuminance with a given parasitic power of 0.5 W/m2, burning all day.
    Day d = Load(log, kChosen + "   LIGHT-CONTROL = NONE\n   CONSTANT-ILLUM = YES\n   LIGHT-PARAS-PW = 0.5\n",
                 kRooflight, 100, std::string("   LIGHT-METERING = ") + c.metering + "\n");
    ASSERT_NE(d.zone, nullptr);
    d.Hours(c.start, c.end, c.hoursPerMonth);
    d.Set("LIGHT-DISP-PW", c.display);
    d.Set("LIGHT-GAIN-F", std::to_string(c.gainShare));
    Libraries& lib = Shipped();
    d.zone->fLIGHT_ENERGY(lib.defaults, lib.tables, *d.store);

    const double metering = std::stod(c.metering);
    const double share = c.gainShare == -6666 ? Default("LIGHT_GAIN_F") : c.gainShare;
    const double simulated = std::floor(c.end) - std::ceil(c.start) + 1;  // whole lit hours
    const Monthly energy = Months(d.l, d.Z(), "LIGHT-ENERGY");
    const Monthly gain = Months(d.l, d.Z(), "LIGHT-GAIN");
    const Monthly zoneGain = Months(d.l, d.Z(), "Q-I-LI");
    for (int m = 1; m <= 12; ++m) {
      const double days = Cell("NJ", 1, m);
      const double window = c.end - c.start;
      // Wh/m2 a day: general lighting on the month's share of the simulated days, 24 hours of
      // parasitic power, display lighting over the lighting hours.
      const double general = window > 0 ? c.hoursPerMonth / ((window + 1) * days) * simulated * d.Power() : 0;
      const double daily = general + 24 * 0.5 + c.hoursPerMonth / days * std::stod(c.display);
      const double unmetered = days * daily / 1000;  // kWh/m2
      const size_t i = static_cast<size_t>(m - 1);
      EXPECT_NEAR(energy[i], unmetered * metering, 1e-5 * unmetered) << m;
      const double expectedGain = metering == 0 ? 0 : share * unmetered;
      EXPECT_NEAR(gain[i], expectedGain, 1e-5 * unmetered) << m;
      EXPECT_NEAR(zoneGain[i], 100 * expectedGain * 3.6, 1e-3 * unmetered) << m;
    }
  }
}

}  // namespace

}  // namespace lighting_lighting_day_test
