// The room demand: the months in which a demand is blocked, at and beyond each boundary, and the
// radiant divisor of heating (and of an actual building's cooling) by system type, outdoor-air
// flow and building role.
#include "heat_balance_support.h"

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

std::string PlainZone(const std::string& name, const std::string& lines = "") {
  return "\"" + name + "\" = ZONE\n   AREA = 100\n   HEIGHT = 3\n   ACTIVITY = 2\n" + lines + "   ..\n";
}

// Heating losses of 1000 MJ and useful gains of 300 MJ in every month, ratio 0.3, heated at 20 degC,
// no outdoor air: the demand before any division is 700 MJ a month.
void SetHeating(Fixture& f, int zone) {
  f.Set(zone, "Q-TR-HEAT", Every(800));
  f.Set(zone, "Q-VENT-HEAT", Every(200));
  f.Set(zone, "Q-GAIN-HEAT", Every(300));
  f.Set(zone, "GAIN-LOSS-RATIO-H", Every(0.3));
  f.Set(zone, "HEAT-SET-POINT", Every(20));
  f.Set(zone, "OA-FLOW-PERS", Every(0));
}

void HeatingDemand(Fixture& f, ZONE& z) {
  f.Run([&](PROJECTDefaults& d, PROJECTTables& t, BOC& s) { z.fQ_DEM_HEAT_ROOM(d, t, s); });
}

TEST(RoomDemand, HeatingIsBlockedAtAndBeyondEachBoundary) {
  QuietLog log;
  Fixture f(log, Building("", PlainZone("Z")));
  ASSERT_TRUE(f.Loaded());
  ZONE& z = f.Zone();
  SetHeating(f, z.position);
  const Monthly outdoor = TableRow("T003_LON");
  Monthly setPoint, ratio, gains;
  setPoint.fill(20);
  ratio.fill(0.3);
  gains.fill(300);
  Monthly expected;
  expected.fill(700);
  setPoint[0] = 0;                     // not heated
  expected[0] = 0;
  setPoint[1] = outdoor[1] - 0.5;      // warmer outside than the set point
  expected[1] = 0;
  setPoint[2] = outdoor[2];            // equal: not blocked
  ratio[3] = 2;                        // at the ratio limit: not blocked
  ratio[4] = 2.0001;                   // beyond it
  expected[4] = 0;
  ratio[5] = -1;                       // no losses marker: not blocked
  gains[6] = 1100;                     // gains above losses: 0, never negative
  expected[6] = 0;
  f.Set(z.position, "HEAT-SET-POINT", List(setPoint));
  f.Set(z.position, "GAIN-LOSS-RATIO-H", List(ratio));
  f.Set(z.position, "Q-GAIN-HEAT", List(gains));
  HeatingDemand(f, z);
  EXPECT_EQ(f.Months(z.position, "Q-DEM-HEAT-M-ROOM"), expected);
  EXPECT_EQ(f.Num(z.position, "Q-DEM-HEAT-ROOM"), 8 * 700);
}

TEST(RoomDemand, CoolingIsBlockedBeyondTheRatioLimitAndKeepsItsModeKeywords) {
  QuietLog log;
  Fixture f(log, Building("", PlainZone("Z")));
  ASSERT_TRUE(f.Loaded());
  ZONE& z = f.Zone();
  Monthly ratio, loss;
  ratio.fill(0.5);
  loss.fill(400);
  ratio[0] = 2;       // at the limit: 1000 - 400
  ratio[1] = 2.0001;  // beyond: 0
  ratio[2] = -1;      // undefined ratio: not blocked
  loss[3] = 1500;     // utilised losses above the gains: 0
  f.Set(z.position, "Q-GAIN-COOL", Every(1000));
  f.Set(z.position, "Q-LOSS-COOL", List(loss));
  f.Set(z.position, "GAIN-LOSS-RATIO-C", List(ratio));
  f.Set(z.position, "Q-DEM-COOL-M-ROOM-OH", Every(-1));
  f.Set(z.position, "OA-FLOW-PERS", Every(0));
  f.Run([&](PROJECTDefaults& d, PROJECTTables& t, BOC& s) { z.fQ_DEM_COOL_ROOM(d, t, s); });
  Monthly expected;
  expected.fill(600);
  expected[1] = 0;
  expected[3] = 0;
  EXPECT_EQ(f.Months(z.position, "Q-DEM-COOL-M-ROOM"), expected);
  EXPECT_EQ(f.Num(z.position, "Q-DEM-COOL-ROOM"), 10 * 600);
  EXPECT_EQ(f.Months(z.position, "Q-DEM-COOL-M-ROOM-OH"), [] { Monthly m; m.fill(-1); return m; }());

  // Set-point mode OVERHEATING: only the "-OH" family is read and written.
  f.Set(f.General(), "COOL-SET-POINT-MODE", "OVERHEATING");
  f.Set(z.position, "Q-LOSS-COOL-OH", Every(100));
  f.Set(z.position, "GAIN-LOSS-RATIO-C-OH", Every(0.1));
  f.Run([&](PROJECTDefaults& d, PROJECTTables& t, BOC& s) { z.fQ_DEM_COOL_ROOM(d, t, s); });
  EXPECT_EQ(f.Months(z.position, "Q-DEM-COOL-M-ROOM-OH"), [] { Monthly m; m.fill(900); return m; }());
  EXPECT_EQ(f.Num(z.position, "Q-DEM-COOL-ROOM-OH"), 12 * 900);
  EXPECT_EQ(f.Months(z.position, "Q-DEM-COOL-M-ROOM"), expected);
}

// The divisor F of each zone: its demand without division (700 MJ a month) over its demand.
double Divisor(Fixture& f, int zone) { return 700 / f.Months(zone, "Q-DEM-HEAT-M-ROOM")[0]; }

TEST(RoomDemand, RadiantDivisorFollowsTheRadiantShareAndTheMeanOutdoorAir) {
  QuietLog log;
  const std::string zones = PlainZone("Radiators at 1 l/s m2") + PlainZone("Radiators at 2 l/s m2") +
                            PlainZone("Radiators larger and taller") + PlainZone("Radiators accumulated flows");
  const std::string radiant = project_testing::HvacSystem(
      "Radiant", "   RADIANT-EFF = 0.5\n") + PlainZone("Radiant heater") + PlainZone("Radiant heater without efficiency");
  const std::string air = project_testing::HvacSystem("Air") + PlainZone("Warm air");
  Fixture f(log, Building("", zones + radiant + air));
  ASSERT_TRUE(f.Loaded());
  BOC& s = f.Store();
  HVAC& radiators = f.System(0);
  HVAC& heaters = f.System(1);
  HVAC& warmAir = f.System(2);
  s.ModKey(heaters.position, "TYPE", "Unflued radiant heater");  // its table ratio is -6666
  s.ModKey(heaters.position, "HEAT-GEN-SEFF", "0.8");
  s.ModKey(warmAir.position, "TYPE", "Central heating with air distribution");  // no radiant share
  for (HVAC* h : {&radiators, &heaters, &warmAir})
    for (ZONE& z : h->zones) SetHeating(f, z.position);

  const int a = radiators.zones[0].position, b = radiators.zones[1].position, c = radiators.zones[2].position,
            d = radiators.zones[3].position;
  f.Set(a, "ACT-DBS-ACU", "NO");
  f.Set(a, "OA-FLOW-PERS", Every(1));
  f.Set(b, "ACT-DBS-ACU", "NO");
  f.Set(b, "OA-FLOW-PERS", Every(2));
  f.Set(c, "ACT-DBS-ACU", "NO");
  f.Set(c, "OA-FLOW-PERS", Every(1));
  f.Set(c, "AREA", 500);
  f.Set(c, "HEIGHT", 8);
  // The same mean flow held as monthly accumulations: 1 l/s m2 over every hour of the month.
  Monthly accumulated;
  for (size_t m = 0; m < 12; ++m) accumulated[m] = 24 * kDays[m];
  f.Set(d, "ACT-DBS-ACU", "YES");
  f.Set(d, "OA-FLOW-PERS", List(accumulated));
  for (ZONE& z : heaters.zones) {
    f.Set(z.position, "ACT-DBS-ACU", "NO");
    f.Set(z.position, "OA-FLOW-PERS", Every(1));
  }
  s.ModKey(heaters.zones[1].position, "AREA", "100");
  const int air0 = warmAir.zones[0].position;
  f.Set(air0, "ACT-DBS-ACU", "NO");
  f.Set(air0, "OA-FLOW-PERS", Every(1));
  for (HVAC* h : {&radiators, &heaters, &warmAir})
    for (ZONE& z : h->zones) HeatingDemand(f, z);
  // The second radiant heater zone: a system without a seasonal efficiency has no radiant ratio.
  s.ModKey(heaters.position, "HEAT-GEN-SEFF", "0");
  HeatingDemand(f, heaters.zones[1]);

  // Radiators (radiant share 0.2, ratio 1) at 1 l/s m2 with the shipped constants:
  // 1 + 0.9 x 5.7 x 0.13 x 0.2 x 0.06 x 3.6 x 1 x 1 = 1.02881.
  const double fa = Divisor(f, a);
  EXPECT_TRUE(Near6(1.02881, fa));
  EXPECT_TRUE(Near6(2 * (fa - 1), Divisor(f, b) - 1));  // twice the flow, twice the correction
  EXPECT_TRUE(Near6(fa, Divisor(f, c)));                // area and height play no part
  EXPECT_TRUE(Near6(fa, Divisor(f, d)));                // accumulated flows per hour of the month
  // A radiant heater: share 0.7, ratio RADIANT-EFF / HEAT-GEN-SEFF = 0.5 / 0.8 = 0.625, so
  // its correction is 0.7 x 0.625 / 0.2 = 2.1875 times that of the radiators.
  EXPECT_TRUE(Near6(2.1875 * (fa - 1), Divisor(f, heaters.zones[0].position) - 1));
  EXPECT_EQ(Divisor(f, heaters.zones[1].position), 1);
  EXPECT_EQ(Divisor(f, air0), 1);  // no radiant share
}

TEST(RoomDemand, ComparisonZonesTakeTheirEmitterColumnAndNeverDivideCooling) {
  QuietLog log;
  Fixture f(log, project_testing::Preamble() + project_testing::HvacSystem("Electric radiators") +
                     PlainZone("Case 11") + PlainZone("Case 14") + project_testing::HvacSystem("Fan coils") +
                     PlainZone("Cooled"));
  ASSERT_TRUE(f.Loaded());
  BOC& s = f.Store();
  s.ModKey(f.System(0).position, "FUEL-TYPE", "Grid Supplied Electricity");
  s.ModKey(f.System(1).position, "TYPE", "Active chilled beams");  // cools, radiant share 0.1
  s.ModKey(f.General(), "ACT-NOT", "NOT");
  s.ModKey(f.General(), "NOT-CASE", "12");
  const int z11 = f.System(0).zones[0].position, z14 = f.System(0).zones[1].position;
  const int cooled = f.System(1).zones[0].position;
  s.ModKey(z11, "NOT-CASE", "11");
  s.ModKey(z14, "NOT-CASE", "14");
  s.ModKey(cooled, "NOT-CASE", "12");
  for (int z : {z11, z14, cooled}) {
    SetHeating(f, z);
    f.Set(z, "ACT-DBS-ACU", "NO");
    f.Set(z, "OA-FLOW-PERS", Every(1));
    f.Set(z, "Q-GAIN-COOL", Every(1000));
    f.Set(z, "Q-LOSS-COOL", Every(400));
    f.Set(z, "GAIN-LOSS-RATIO-C", Every(0.4));
  }
  auto demands = [&] {
    for (HVAC& h : f.Project().hvacs)
      for (ZONE& z : h.zones) {
        HeatingDemand(f, z);
        f.Run([&](PROJECTDefaults& d, PROJECTTables& t, BOC& st) { z.fQ_DEM_COOL_ROOM(d, t, st); });
      }
  };
  demands();
  // Case 11 with electric heating takes the radiant heater of column 9 (share 0.7, ratio
  // 0.55 / 0.86); case 14 excludes electricity and takes the radiators of column 2 (share 0.2,
  // ratio 1): 0.7 x 0.55 / 0.86 / 0.2 = 2.23837 times the correction.
  const double f14 = Divisor(f, z14);
  EXPECT_GT(f14, 1);
  EXPECT_TRUE(Near6(2.23837 * (f14 - 1), Divisor(f, z11) - 1));
  // A system that also cools keeps the undivided heating demand, and a comparison building's
  // cooling is never divided.
  EXPECT_EQ(Divisor(f, cooled), 1);
  EXPECT_EQ(f.Months(cooled, "Q-DEM-COOL-M-ROOM")[6], 600);

  // The older rule sets divide nothing.
  s.ModKey(f.General(), "NOT-CASE", "2");
  demands();
  EXPECT_EQ(Divisor(f, z11), 1);
  EXPECT_EQ(Divisor(f, z14), 1);

  // The actual building divides the cooling of a cooling system by its radiant share.
  s.ModKey(f.General(), "ACT-NOT", "ACT");
  demands();
  EXPECT_LT(f.Months(cooled, "Q-DEM-COOL-M-ROOM")[6], 600);
}

}  // namespace
