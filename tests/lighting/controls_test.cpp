// The control factors of a zone's lighting: when occupancy sensing counts (its factor and the
// sensors' standing power), the standing power of photoelectric and constant-illuminance
// controls with the cap of the current notional buildings, the display-lamp efficacy correction
// and the display time switch.
#include "lighting_test_support.h"

#include <functional>
#include <string>
#include <vector>

using lighting_testing::Cell;
using lighting_testing::Default;
using lighting_testing::Frame;
using lighting_testing::Shipped;
using lighting_testing::StoreOf;
using lighting_testing::Zones;
using project_testing::Libraries;
using project_testing::Loaded;
using project_testing::LoadText;
using testing_support::QuietLog;

namespace {

// Activity flags: the second says whether manual switching counts (0) or not, the third whether
// occupancy sensing counts whatever the floor area (1).
const char* const kAnyAreaManualCounts = "( 1, 0, 1, 0, 1, 0, 0, 1, 0, 0, 0, 0 )";
// The third flag is 0 here, so the floor area decides: sensing counts below LIGHT_CEN_AREA_OCC and
// not at it.
const char* const kSmallAreaManualCounts = "( 1, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0 )";
// The second flag is 1 here, so the way the lights come on decides: the manual-on choices count,
// auto on does not.
const char* const kAnyAreaNoManual = "( 1, 1, 1, 0, 1, 0, 0, 1, 0, 0, 0, 0 )";

struct Case {
  const char* label;
  std::string zone;  // zone keyword lines
  double area;
  const char* flags;
  // Runs after the flags are written and before the lighting steps, to change the loaded store;
  // null where a case needs no change.
  std::function<void(BOC&, const ZONE&)> prepare;
  // It is 1, no saving, where sensing does not count.
  double sensorFactor;        // the monthly occupancy-control factor, from LIGHT_FOC when it counts
  double parasitic;           // "LIGHT-PARAS-PW"
  // The controls' standing power plus that of the sensors where sensing counts, after any cap.
  double parasiticAll;        // "LIGHT-PARAS-PW-ALL"
};

// The column is the code of the sensing choice: in the cases below 1 is auto on and off, 2 manual
// on and auto off, 3 manual on and dimming off, 4 auto on and dimming off.
double Foc(int code) { return Cell("LIGHT_FOC", 1, code); }

// Each case loads a one-zone building, overwrites its activity flags, runs the occupancy and
// standing-power steps and compares what they leave in the zone and the store. The sensors' 0.3 is
// expected exactly where the factor comes from LIGHT_FOC, so the two steps have to agree on when
// sensing counts.
TEST(LightingControls, OccupancySensingAndStandingPower) {
  const double standing = Default("dParasiticPower");
  const double smallArea = Default("LIGHT_CEN_AREA_OCC");
  // Left open after the equals sign: each case appends its sensing choice and the line end.
  const std::string sensors = "   LIGHT-PARAS-PW-OCC = 0.3\n   LIGHT-OCC-SENS-T = ";
  // With both controls, a given 0.4 and sensing that counts, the controls' power stays 0.4 and the
  // total is 0.4 + 0.3 = 0.7. Without sensing the two powers are equal, unless the cap lowers the
  // total.
  const std::vector<Case> cases = {
      {"auto on and off where sensing counts: its factor and the sensors' power", sensors + "Auto on and auto off\n",
       100, kAnyAreaManualCounts, nullptr, Foc(1), 0, 0.3},
      {"no sensing (code 6) never counts", sensors + "NONE\n", 100, kAnyAreaManualCounts, nullptr, 1, 0, 0},
      {"where manual switching does not count, auto on does not count either", sensors + "Auto on and auto off\n", 100,
       kAnyAreaNoManual, nullptr, 1, 0, 0},
      {"where manual switching does not count, manual on and auto off counts", sensors + "Manual on and auto off\n",
       100, kAnyAreaNoManual, nullptr, Foc(2), 0, 0.3},
      {"and so does manual on and dimming off", sensors + "Manual on and dimming off\n", 100, kAnyAreaNoManual,
       nullptr, Foc(3), 0, 0.3},
      {"a zone of the largest area that counts gets no sensing", sensors + "Auto on and dimming off\n", smallArea,
       kSmallAreaManualCounts, nullptr, 1, 0, 0},
      {"a smaller zone does", sensors + "Auto on and dimming off\n", smallArea - 1, kSmallAreaManualCounts, nullptr,
       Foc(4), 0, 0.3},
      {"photoelectric control without a given power stands by at the library's power",
       "   LIGHT-CONTROL = PHOTOELECTRIC\n", 100, kAnyAreaManualCounts, nullptr, 1, standing, standing},
      {"so does constant illuminance", "   CONSTANT-ILLUM = YES\n", 100, kAnyAreaManualCounts, nullptr, 1, standing,
       standing},
      {"manual switching alone stands by at nothing", "   LIGHT-CONTROL = MANUAL\n", 100, kAnyAreaManualCounts,
       nullptr, 1, 0, 0},
      {"a given power without a control that stands by is dropped",
       "   LIGHT-CONTROL = MANUAL\n   LIGHT-PARAS-PW = 0.4\n", 100, kAnyAreaManualCounts, nullptr, 1, 0, 0},
      {"a given power with constant illuminance is kept", "   CONSTANT-ILLUM = YES\n   LIGHT-PARAS-PW = 0.4\n", 100,
       kAnyAreaManualCounts, nullptr, 1, 0.4, 0.4},
      {"a given power with both controls and sensing adds the sensors",
       "   LIGHT-CONTROL = BOTH\n   LIGHT-PARAS-PW = 0.4\n" + sensors + "Auto on and auto off\n", 100,
       kAnyAreaManualCounts, nullptr, Foc(1), 0.4, 0.7},
      {"a notional zone of case 11 is not capped", "   LIGHT-CONTROL = PHOTOELECTRIC\n   LIGHT-PARAS-PW = 0.4\n", 100,
       kAnyAreaManualCounts,
       [](BOC& s, const ZONE& z) {
         // The notional mark belongs to the general object and the case number to the zone, so the
         // two edits go to different positions.
         s.ModKey(z.generalPosition, "ACT-NOT", "NOT");
         s.ModKey(z.position, "NOT-CASE", "11");
       },
       1, 0.4, 0.4},
      {"a notional zone of case 12 is capped at its case's power", "   LIGHT-CONTROL = PHOTOELECTRIC\n   LIGHT-PARAS-PW = 0.4\n",
       100, kAnyAreaManualCounts,
       [](BOC& s, const ZONE& z) {
         s.ModKey(z.generalPosition, "ACT-NOT", "NOT");
         // The case number is also the column of the cap table. The cap acts on the total alone:
         // the zone's own power is still expected to be 0.4.
         s.ModKey(z.position, "NOT-CASE", "12");
       },
       1, 0.4, Cell("Not_Light_Paras_Power", 1, 12)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    QuietLog log;
    // A fresh load per case keeps one case's store edits out of the next.
    const Loaded l = LoadText(log, Frame() + project_testing::Zone("Zone", "   AREA = " + std::to_string(c.area) + "\n" + c.zone));
    ASSERT_FALSE(l.stopped) << log.Console();
    BOC& store = StoreOf(l);
    ZONE& zone = *Zones(l).at(0);
    // Written after loading, so that the steps read the case's flags whatever the load put there.
    store.ModKey(zone.position, "BR-LIGHT-CHECK", c.flags);
    if (c.prepare) c.prepare(store, zone);
    Libraries& lib = Shipped();
    zone.fLIGHT_FO(lib.defaults, lib.tables, store);
    zone.fLIGHT_PARASITIC(lib.defaults, lib.tables, store);
    // The choice of sensing does not vary over the year, so the same factor is expected in each
    // month.
    for (double f : zone.light_occupancy_factor) EXPECT_DOUBLE_EQ(f, c.sensorFactor);
    EXPECT_NEAR(store.Vnum(zone.position, "LIGHT-PARAS-PW"), c.parasitic, 1e-9);
    EXPECT_NEAR(store.Vnum(zone.position, "LIGHT-PARAS-PW-ALL"), c.parasiticAll, 1e-9);
  }
}

// Display power stated for lamps of LIGHT_5 lm/W is scaled to the zone's display lamps; the
// time switch saves its share.
TEST(LightingControls, DisplayLighting) {
  struct DisplayCase {
    const char* label;
    std::string zone;
    // The stated power times LIGHT_5 over the lamp efficacy, when the correction is asked for and
    // the efficacy is not 0.
    double power;      // corrected "LIGHT-DISP-PW" (the activity gives 10 W/m2 here)
    // The fraction of display energy that remains: 1 without a switch, 1 less the saved share with
    // one.
    double timeSwitch;  // "LIGHT-FOD"
  };
  // At twice the reference efficacy the power is 10 x LIGHT_5 / (2 x LIGHT_5) = 5. The efficacy of
  // 0 would be the divisor, hence its own case.
  const DisplayCase cases[] = {
      {"lamps of twice the reference efficacy halve the display power",
       "   LIGHT-DISPLAY-EFF = YES\n   LAMP-BALLAST-EFF-DL = " + std::to_string(2 * Default("LIGHT_5")) + "\n", 5, 1},
      {"no correction asked: the activity's power", "   LAMP-BALLAST-EFF-DL = 60\n", 10, 1},
      {"a lamp efficacy of 0 leaves the power uncorrected", "   LIGHT-DISPLAY-EFF = YES\n   LAMP-BALLAST-EFF-DL = 0\n",
       10, 1},
      {"a time switch", "   LIGHT-TIME-SWITCH = YES\n", 10, 1 - Default("dDISP_LIGHT_SWITCH")},
  };
  for (const DisplayCase& c : cases) {
    SCOPED_TRACE(c.label);
    QuietLog log;
    const Loaded l = LoadText(log, Frame() + project_testing::Zone("Zone", "   AREA = 100\n" + c.zone));
    ASSERT_FALSE(l.stopped) << log.Console();
    BOC& store = StoreOf(l);
    ZONE& zone = *Zones(l).at(0);
    // Has to precede fLIGHT_DISPLAY, which takes this value as the power to correct.
    store.ModKey(zone.position, "LIGHT-DISP-PW", "10");
    Libraries& lib = Shipped();
    zone.fLIGHT_DISPLAY(lib.defaults, lib.tables, store);
    zone.fLIGHT_FOD(lib.defaults, lib.tables, store);
    // The uncorrected power is kept under its own keyword, even in the case where the corrected
    // one becomes 5.
    EXPECT_EQ(store.Vnum(zone.position, "LIGHT-DISP-PW-ORI"), 10);
    EXPECT_NEAR(store.Vnum(zone.position, "LIGHT-DISP-PW"), c.power, 1e-9);
    EXPECT_NEAR(store.Vnum(zone.position, "LIGHT-FOD"), c.timeSwitch, 1e-9);
  }
}

}  // namespace
