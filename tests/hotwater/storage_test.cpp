// The hot-water store (given and default volumes and losses, the solar volume it must hold),
// the secondary circulation and the distribution efficiency.
#include "hotwater_support.h"

#include <string>

using namespace hotwater_testing;
using ::testing::Each;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

// One 250 m2 zone of 300 MJ a month without losses on a generator with the given lines.
Building StoreBuilding(const QuietLog& log, const std::string& generatorLines, const std::string& extra = "") {
  Building b = Load(log, Preamble() + Generator("Heater", generatorLines) + extra + HeatingSystem("Radiators") +
                             ZoneOf("Zone", 250, "Heater"));
  SetZoneHotWater(b.Store(), b.At("Zone"), Months(300), Months(0));
  SetZoneHours(b.Store(), b.At("Zone"), false, Months(100), 8, 18);
  b.Activate("Heater");
  return b;
}

TEST(HotWaterStore, AGivenVolumeLosesByItsInsulation) {
  QuietLog log;
  Building b = StoreBuilding(log,
                             "   STORE-SYSTEM = YES\n   STORE-VOL = 200\n   STORE-INSULAT-TYPE = Loose jacket\n"
                             "   STORE-INSULAT-THICK = 25\n");
  b.Calc();
  // Loose jacket of 25 mm: 0.005 + 1.76 / (12.8 + 25) = 0.0515608 kWh per litre and day;
  // (0.3 x 250)^(1/3) x 0.0515608 x 30.4167 x 200^(2/3) x 3.6
  // = 4.21716 x 0.0515608 x 30.4167 x 34.1995 x 3.6 = 814.282 MJ a month.
  EXPECT_EQ(b.Number("Heater", "STORE-VOL"), 200);
  EXPECT_THAT(b.Number("Heater", "STORE-LOSS-DAY"), About(0.0515608));
  EXPECT_THAT(b.Number("Heater", "STORE-LOSS"), About(814.282));
  // The default store of the demand is still worked out: 4.78469 x 300 / 28 = 51.2645 litres.
  EXPECT_THAT(b.Number("Heater", "STORE-VOL-DEFAULT"), About(51.2645));
}

TEST(HotWaterStore, AGivenLossBelowAnyInsulationIsKeptWithAWarning) {
  QuietLog log;
  Building b = StoreBuilding(log, "   STORE-SYSTEM = YES\n   STORE-LOSS = 10\n");
  b.Calc();
  // Against the default store: 10 / (51.2645^(2/3) x 75^(1/3) x 30.4167 x 3.6) = 10 / 6372.54.
  EXPECT_EQ(b.Number("Heater", "STORE-LOSS"), 10);
  EXPECT_THAT(b.Number("Heater", "STORE-LOSS-DAY"), About(0.00156923));
  EXPECT_THAT(log.Console(), HasSubstr("\nWARNING: Check the input monthly storage losses for HW system: Heater as they "
                                       "would correspond to an unusual level of insulation or a very small HW store.\n"));
  // Neither the volume (not given) nor the loss is derived.
  EXPECT_EQ(b.Number("Heater", "STORE-VOL"), -6666);
}

TEST(HotWaterStore, AGivenLossWithoutDemandHasNoFactorAndNoWarning) {
  QuietLog log;
  Building b = Load(log, Preamble() + Generator("Idle", "   STORE-SYSTEM = YES\n   STORE-LOSS = 10\n"));
  b.Calc();
  EXPECT_EQ(b.Number("Idle", "STORE-LOSS-DAY"), 0);
  EXPECT_EQ(b.Number("Idle", "STORE-LOSS-DEFAULT"), 0);
  EXPECT_THAT(log.Console(), Not(HasSubstr("WARNING")));
}

TEST(HotWaterStore, AStoreTooSmallForItsSolarVolumeGrowsOnceWithAWarning) {
  QuietLog log;
  Building b = StoreBuilding(log, "   STORE-SYSTEM = YES\n   STORE-VOL = 100\n",
                             Object("Solar", "SES",
                                    "   AREA = 2\n   SES-PRE-HEAT-TYPE = Combined cylinder\n   SES-STORE-VOL = 150\n"));
  b.Calc();
  // 150 litres of solar store in a 100 litre store: the store becomes 150 / 0.5 = 300 litres.
  EXPECT_EQ(b.Number("Heater", "STORE-VOL-SES"), 150);
  EXPECT_EQ(b.Number("Heater", "STORE-VOL"), 300);
  EXPECT_EQ(b.Number("Heater", "STORE-VOL-DEFAULT"), 300);
  const std::string warning =
      "\nWARNING: Storage for HW system Heater was increased to accommodate the required solar storage for the "
      "connected SES.\n";
  EXPECT_THAT(log.Console(), HasSubstr(warning));
  const size_t logged = LogText().size();
  b.Calc();
  EXPECT_EQ(b.Number("Heater", "STORE-VOL"), 300);
  EXPECT_THAT(LogText().substr(logged), Not(HasSubstr("WARNING")));
}

TEST(HotWaterStore, WithoutAStoreNothingIsLostAndTheDefaultsStayAsTheyWere) {
  QuietLog log;
  Building b = StoreBuilding(log, "   STORE-SYSTEM = NO\n   STORE-VOL = 80\n   STORE-VOL-DEFAULT = 123\n");
  b.Calc();
  EXPECT_EQ(b.Number("Heater", "STORE-VOL"), 0);
  EXPECT_EQ(b.Number("Heater", "STORE-LOSS"), 0);
  EXPECT_EQ(b.Number("Heater", "STORE-VOL-DEFAULT"), 123);
  // Only the demand remains: every month at the generator's 0.9, 300 / 0.9 / 3.6 kWh.
  EXPECT_THAT(b.List("Heater", "DIST-EFF"), Each(1.0));
  EXPECT_THAT(b.List("Heater", "KWH-DHW-M"), AllAbout(300 / 0.9 / 3.6));
}

TEST(HotWaterCirculation, GivenLoopFiguresAndAMonthWithNothingToSupply) {
  QuietLog log;
  Building b = StoreBuilding(log,
                             "   SEC-CIRCULATION = YES\n   SEC-LOOP-LENGTH = 30\n   SEC-CIRC-LOSS/M = 8\n"
                             "   SEC-PUMP-POWER = 0.05\n");
  Monthly demand = Months(300);
  demand[6] = 0;  // July
  SetZoneHotWater(b.Store(), b.At("Zone"), demand, Months(0));
  b.Calc();
  // No time switch: 744 h x 30 m x 8 W/m x 0.0036 = 642.816 MJ in January, and
  // 0.05 kW x 744 h = 37.2 kWh of pump energy.
  EXPECT_THAT(b.List("Heater", "SEC-CIRC-LOSS")[0], About(642.816));
  EXPECT_THAT(b.List("Heater", "SEC-PUMP-ENERGY")[0], About(37.2));
  EXPECT_THAT(b.List("Heater", "DIST-EFF")[0], About(300 / (300 + 642.816)));
  // July has no demand but still the loop's loss: efficiency 0, and the month gets no energy.
  EXPECT_EQ(b.List("Heater", "DIST-EFF")[6], 0);
  EXPECT_EQ(b.List("Heater", "KWH-DHW-M")[6], 0);
}

TEST(HotWaterCirculation, AMonthWithNoDemandAndNoLossHasNoEfficiency) {
  QuietLog log;
  Building b = StoreBuilding(log, "");
  Monthly demand = Months(300);
  demand[6] = 0;
  SetZoneHotWater(b.Store(), b.At("Zone"), demand, Months(0));
  b.Calc();
  EXPECT_EQ(b.List("Heater", "DIST-EFF")[6], -1);
  EXPECT_EQ(b.List("Heater", "KWH-DHW-M")[6], 0);
  EXPECT_EQ(b.List("Heater", "DIST-EFF")[5], 1);
  EXPECT_THAT(b.List("Heater", "SEC-CIRC-LOSS"), Each(0.0));
  EXPECT_THAT(b.List("Heater", "SEC-PUMP-ENERGY"), Each(0.0));
}

}  // namespace
