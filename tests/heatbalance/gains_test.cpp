// The zone's gains: occupants, equipment and lighting by the activity's units, solar gains of its
// glazing and opaque elements with their multipliers, the peak solar gain density, and its share
// of the transpired solar collectors that serve it.
#include "heat_balance_support.h"

#include <algorithm>
#include <string>

using heat_balance_testing::Building;
using heat_balance_testing::Every;
using heat_balance_testing::Fixture;
using heat_balance_testing::kDays;
using heat_balance_testing::List;
using heat_balance_testing::Near6;
using heat_balance_testing::TableRow;
using testing_support::QuietLog;

namespace {

std::string ZoneText(const std::string& name, const std::string& lines = "") {
  return "\"" + name + "\" = ZONE\n   AREA = 100\n   HEIGHT = 3\n   ACTIVITY = 2\n" + lines + "   ..\n";
}

TEST(InternalGains, AccumulatedAndMeanPowerUnits) {
  QuietLog log;
  Fixture f(log, Building("", ZoneText("Accumulated") + ZoneText("Mean power") + ZoneText("No lighting step yet")));
  ASSERT_TRUE(f.Loaded());
  ZONE& acc = f.Zone(0);
  ZONE& mean = f.Zone(1);
  ZONE& fresh = f.Zone(2);
  // 100 + 50 Wh/m2 in the month over 100 m2 at 0.0036 MJ/Wh: 54 MJ, whatever the month's length,
  // with 10 MJ of lighting in January.
  f.Set(acc.position, "ACT-DBS-ACU", "YES");
  f.Set(acc.position, "PERS-HG-SEN", Every(100));
  f.Set(acc.position, "EQUP-HG-SEN", Every(50));
  Monthly lighting{};
  lighting[0] = 10;
  f.Set(acc.position, "Q-I-LI", List(lighting));
  // 5 + 5 W/m2 held all month: 10 x 100 x 0.0864 MJ a day.
  f.Set(mean.position, "ACT-DBS-ACU", "NO");
  f.Set(mean.position, "PERS-HG-SEN", Every(5));
  f.Set(mean.position, "EQUP-HG-SEN", Every(5));
  f.Set(mean.position, "Q-I-LI", Every(0));
  f.Set(fresh.position, "ACT-DBS-ACU", "YES");
  f.Set(fresh.position, "PERS-HG-SEN", Every(100));
  f.Set(fresh.position, "EQUP-HG-SEN", Every(50));
  for (ZONE* z : {&acc, &mean, &fresh}) {
    f.Run([&](PROJECTDefaults& d, PROJECTTables& t, BOC& s) { z->fQ_I(d, t, s); });
    EXPECT_EQ(f.Months(z->position, "Q-I-VENT"), Monthly{});
  }
  const Monthly a = f.Months(acc.position, "Q-I");
  EXPECT_TRUE(Near6(64, a[0]));
  for (size_t m = 1; m < 12; ++m) EXPECT_TRUE(Near6(54, a[m]));
  const Monthly p = f.Months(mean.position, "Q-I");
  for (size_t m = 0; m < 12; ++m) EXPECT_TRUE(Near6(10 * 100 * 0.0864 * kDays[m], p[m]));
  EXPECT_TRUE(Near6(28.0 / 31, p[1] / p[0]));
  // Until the lighting step writes its gain, the zone counts none.
  EXPECT_EQ(f.Months(fresh.position, "Q-I"), [] { Monthly m; m.fill(54); return m; }());
}

TEST(InternalGains, CoolingCountsTheCollectorsCoolingShareOnly) {
  QuietLog log;
  Fixture f(log, Building("", ZoneText("Z")));
  ASSERT_TRUE(f.Loaded());
  ZONE& z = f.Zone();
  f.Set(z.position, "Q-I", Every(100));
  f.Set(z.position, "Q-SUN", Every(20));
  f.Set(z.position, "Q-SUN-NT", Every(5));
  f.Set(z.position, "Q-SC-HEAT", Every(40));
  f.Set(z.position, "Q-SC-HEAT-DIRECT", Every(30));
  f.Set(z.position, "Q-SC-COOL", Every(2));
  f.Set(z.position, "R-B-HEAT", Every(0));
  f.Run([&](PROJECTDefaults& d, PROJECTTables& t, BOC& s) {
    z.fQ_GAIN_COOL(d, t, s);
    z.fQ_GAIN_HEAT(d, t, s);
  });
  EXPECT_EQ(f.Months(z.position, "Q-GAIN-COOL")[0], 127);
  EXPECT_EQ(f.Months(z.position, "Q-GAIN-HEAT")[0], 30);  // nothing useful but the direct heat
}

const std::string kElements =
    "\"Plain\" = CONSTRUCTION\n   TYPE = U_VALUE\n   U-VALUE = 0.3\n   CM = ( 100, 100 )\n   ..\n"
    "\"Glazing\" = GLASS\n   LIG-SOL-TRANS = 0.7\n   TOT-SOL-TRANS = 0.5\n   U-VALUE = 1.5\n   ..\n";

// Three windows in each of two south walls, with a gain of 10 x month MJ each: the zone gains
// 60 x month MJ. Their effective area of 2 m2 counts three times, not six, in the peak density.
TEST(SolarGains, WindowsAndOpaqueElementsWithTheirMultipliers) {
  QuietLog log;
  Fixture f(log, Building("", kElements + ZoneText("Glazed") +
                                  "\"South\" = WALL\n   TYPE-ENV = Wall\n   TYPE = Exterior\n   CONSTRUCTION = \"Plain\"\n"
                                  "   ORIENTATION = South\n   AREA = 40\n   MULTIPLIER = 2\n   ..\n"
                                  "\"Window\" = WINDOW\n   GLASS = \"Glazing\"\n   AREA = 2.5\n   MULTIPLIER = 3\n   ..\n" +
                                  ZoneText("Blind")));
  ASSERT_TRUE(f.Loaded());
  ZONE& glazed = f.Zone(0);
  ZONE& blind = f.Zone(1);
  const int wall = glazed.walls[0].position, window = glazed.walls[0].windows[0].position;
  Monthly windowGain, opaqueGain;
  for (size_t m = 0; m < 12; ++m) {
    windowGain[m] = 10.0 * (m + 1);
    opaqueGain[m] = 1.0 * (m + 1);
  }
  f.Set(window, "Q-SUN-T", List(windowGain));
  f.Set(window, "AREA-G", 2);
  f.Set(wall, "Q-SUN-NT", List(opaqueGain));
  for (ZONE* z : {&glazed, &blind}) f.Run([&](PROJECTDefaults& d, PROJECTTables& t, BOC& s) { z->fQ_SUN(d, t, s); });

  const Monthly glazing = f.Months(glazed.position, "Q-SUN");
  const Monthly opaque = f.Months(glazed.position, "Q-SUN-NT");
  for (size_t m = 0; m < 12; ++m) {
    EXPECT_EQ(glazing[m], 60.0 * (m + 1));
    EXPECT_EQ(opaque[m], 2.0 * (m + 1));
  }
  EXPECT_EQ(f.Months(glazed.position, "Q-SUN-T"), glazing);
  // April to September: 60 x (4 + 5 + ... + 9) = 2340 MJ = 650 kWh; October to March do not count.
  EXPECT_TRUE(Near6(650, f.Num(glazed.position, "SOLAR-GAIN")));
  // 6 m2 of south-facing effective glazing at the south plane's peak irradiance, per 100 m2.
  double peak = 0;
  for (int m = 1; m <= 12; ++m) peak = std::max(peak, project_testing::Shipped().tables.Value("tCIBSEA230", 1, m));
  EXPECT_TRUE(Near6(peak * 6 / 100, f.Num(glazed.position, "AE-PSG")));

  EXPECT_EQ(f.Months(blind.position, "Q-SUN"), Monthly{});
  EXPECT_EQ(f.Months(blind.position, "Q-SUN-NT"), Monthly{});
  EXPECT_EQ(f.Num(blind.position, "SOLAR-GAIN"), 0);
  EXPECT_EQ(f.Num(blind.position, "AE-PSG"), 0);
}

// A zone entered without floor area keeps the gains of its glazing, which do not depend on the
// floor, but has no peak density to give: the peak per m2 of floor is 0, not the peak over 0.
TEST(SolarGains, ZoneWithoutFloorAreaHasNoPeakDensity) {
  QuietLog log;
  Fixture f(log, Building("", kElements + ZoneText("No floor") +
                                  "\"South\" = WALL\n   TYPE-ENV = Wall\n   TYPE = Exterior\n   CONSTRUCTION = \"Plain\"\n"
                                  "   ORIENTATION = South\n   AREA = 40\n   ..\n"
                                  "\"Window\" = WINDOW\n   GLASS = \"Glazing\"\n   AREA = 2.5\n   ..\n"));
  ASSERT_TRUE(f.Loaded());
  ZONE& z = f.Zone();
  f.Set(z.position, "AREA", 0);
  const int window = z.walls.at(0).windows.at(0).position;
  f.Set(window, "Q-SUN-T", Every(10));
  f.Set(window, "AREA-G", 2);
  f.Run([&](PROJECTDefaults& d, PROJECTTables& t, BOC& s) { z.fQ_SUN(d, t, s); });
  EXPECT_EQ(f.Months(z.position, "Q-SUN"), [] { Monthly m; m.fill(10); return m; }());
  EXPECT_EQ(f.Num(z.position, "AE-PSG"), 0);
  EXPECT_TRUE(testing_support::WrittenFinite(f.Text(z.position, "AE-PSG")));
}

// One collector serves two zones with supply fractions 0.3 and 0.1: the first takes three
// quarters of its heat and the second a quarter, before the division by each zone's multiplier
// (0 counting as 1). A collector whose fan runs independently passes only the monthly use share
// (1 in January, 0 in July), and a bypass damper keeps its heat out of the cooling balance.
TEST(CollectorHeat, SharesOfTheCollectorsThatServeTheZone) {
  struct Case {
    const char* label;
    const char* fanIndependent;
    const char* control;
    double julyShare;    // of the collector's July heat for the first zone
    double coolingShare;
  };
  const Case cases[] = {
      {"fan run with the system, no bypass", "NO", "No bypass", 0.75, 1},
      {"independent fan: the use share", "YES", "No bypass", 0, 1},
      {"bypass damper: no cooling share", "NO", "Bypass damper", 0.75, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const std::string collector = std::string("\"Collector\" = SOLAR-COLLECTOR\n   AIR-FLOW-RATE-DES = 1\n") +
                                  "   FAN-INDEPENDENT = " + c.fanIndependent + "\n   CONTROL-TYPE = " + c.control + "\n   ..\n";
    const std::string served = "   SC-SYSTEM = YES\n   SC = ( \"Collector\" )\n";
    QuietLog log;
    Fixture f(log, project_testing::Preamble() + collector + project_testing::HvacSystem("System") +
                       ZoneText("Three quarters", served + "   SC-SUPPLY = ( 0.3 )\n   MULTIPLIER = 0\n") +
                       ZoneText("A quarter", served + "   SC-SUPPLY = ( 0.1 )\n   MULTIPLIER = 2\n") +
                       ZoneText("Not served"));
    ASSERT_TRUE(f.Loaded());
    BOC& s = f.Store();
    const int sc = 2;  // after the general and compliance objects
    ASSERT_EQ(s.Object(sc).ClassName(), "SOLAR-COLLECTOR");
    s.ModKey(sc, "ZONE-SUPPLY", "0.4");  // the fractions of the zones it serves
    s.ModKey(sc, "Q-TOT", Every(100));
    s.ModKey(sc, "Q-TOT-DIRECT", Every(20));
    s.ModKey(sc, "KWH-AUX", Every(8));
    for (ZONE& z : f.System().zones) f.Run([&](PROJECTDefaults& d, PROJECTTables& t, BOC& st) { z.fQ_SC(d, t, st); });

    const int first = f.Zone(0).position, second = f.Zone(1).position, none = f.Zone(2).position;
    EXPECT_TRUE(Near6(75, f.Months(first, "Q-SC-HEAT")[0]));
    EXPECT_TRUE(Near6(100 * c.julyShare, f.Months(first, "Q-SC-HEAT")[6]));
    EXPECT_TRUE(Near6(20 * c.julyShare, f.Months(first, "Q-SC-HEAT-DIRECT")[6]));
    EXPECT_TRUE(Near6(8 * c.julyShare, f.Months(first, "SC-KWH-AUX")[6]));
    EXPECT_TRUE(Near6(120 * c.julyShare * c.coolingShare, f.Months(first, "Q-SC-COOL")[6]));
    EXPECT_TRUE(Near6(100 * 0.25 / 2, f.Months(second, "Q-SC-HEAT")[0]));  // a quarter, per zone copy
    for (const char* k : {"Q-SC-HEAT", "Q-SC-HEAT-DIRECT", "Q-SC-COOL", "SC-KWH-AUX"}) {
      EXPECT_EQ(f.Months(none, k), Monthly{}) << k;
    }
  }
}

}  // namespace
