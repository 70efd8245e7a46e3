// Transmission, ventilation and infiltration losses: not clipped below zero, ventilation over the
// occupied share of the month only, and the outdoor temperature the ventilation air counts
// against during cooling with and without free cooling.
#include "heat_balance_support.h"

#include <string>

// Its own namespace: the test program compiles its files as one unit.
namespace heatbalance_losses_test {

using heat_balance_testing::Building;
using heat_balance_testing::Every;
using heat_balance_testing::Fixture;
using heat_balance_testing::kDays;
using heat_balance_testing::List;
using heat_balance_testing::Near6;
using heat_balance_testing::TableRow;
using testing_support::QuietLog;

namespace {

const std::string kZone = "\"Z\" = ZONE\n   AREA = 100\n   HEIGHT = 3\n   ACTIVITY = 2\n   ..\n";

// 0.0864 MJ per W and day.
double DegreeDayLoss(double coefficient, size_t m, double difference) {
  return 0.0864 * coefficient * kDays[m] * difference;
}

TEST(HeatingLosses, TransmissionVentilationAndInfiltrationByMonth) {
  QuietLog log;
  Fixture f(log, Building("", kZone));
  ASSERT_TRUE(f.Loaded());
  ZONE& z = f.Zone();
  const Monthly outdoor = TableRow("T003_LON");
  Monthly setPoint, hours;
  setPoint.fill(20);
  setPoint[0] = 0;            // not heated: no loss however cold
  setPoint[6] = 15;           // below July's 19 degC: a negative loss
  for (size_t m = 0; m < 12; ++m) hours[m] = 6 * kDays[m];  // occupied a quarter of the time
  hours[1] = 0;               // no occupants: infiltration only
  f.Set(z.position, "HEAT-SET-POINT", List(setPoint));
  f.Set(z.position, "OCC-T-HOURS", List(hours));
  f.Set(z.position, "H-TR", 10);
  f.Set(z.position, "H-VENT-HEAT", Every(40));
  f.Set(z.position, "H-INF-HEAT", Every(5));
  f.Run([&](PROJECTDefaults& d, PROJECTTables& t, BOC& s) {
    z.fQ_TR_HEAT(d, t, s);
    z.fQ_VENT_HEAT(d, t, s);
  });
  const Monthly transmission = f.Months(z.position, "Q-TR-HEAT");
  const Monthly ventilation = f.Months(z.position, "Q-VENT-HEAT");
  const Monthly infiltration = f.Months(z.position, "Q-INF-HEAT");
  EXPECT_EQ(transmission[0], 0);
  EXPECT_EQ(ventilation[0], 0);
  EXPECT_EQ(infiltration[0], 0);
  for (size_t m = 1; m < 12; ++m) {
    SCOPED_TRACE(m + 1);
    const double dt = setPoint[m] - outdoor[m];
    const double share = m == 1 ? 0 : 0.25;
    EXPECT_TRUE(Near6(DegreeDayLoss(10, m, dt), transmission[m]));
    EXPECT_TRUE(Near6(DegreeDayLoss(5, m, dt), infiltration[m]));
    EXPECT_TRUE(Near6(DegreeDayLoss(5 + share * 40, m, dt), ventilation[m]));
  }
  EXPECT_LT(transmission[6], 0);
  EXPECT_EQ(ventilation[1], infiltration[1]);
}

// The ventilation air during cooling counts against T025 (one table for every location) or, with
// free cooling, against the location's own T025fc; infiltration against the monthly mean.
TEST(CoolingLosses, FreeCoolingChangesTheTemperatureOfTheVentilationAir) {
  for (const char* freeCooling : {"NO", "YES"}) {
    SCOPED_TRACE(freeCooling);
    QuietLog log;
    Fixture f(log, Building("   WEATHER = EDI\n", kZone));
    ASSERT_TRUE(f.Loaded());
    ZONE& z = f.Zone();
    f.Store().ModKey(f.System().position, "FREE-COOLING", freeCooling);
    Monthly hours;
    for (size_t m = 0; m < 12; ++m) hours[m] = 24 * kDays[m];
    f.Set(z.position, "OCC-T-HOURS", List(hours));
    f.Set(z.position, "COOL-SET-POINT", Every(24));
    f.Set(z.position, "H-VENT-COOL", Every(40));
    f.Set(z.position, "H-INF-COOL", Every(5));
    f.Run([&](PROJECTDefaults& d, PROJECTTables& t, BOC& s) { z.fQ_VENT_COOL(d, t, s); });
    const Monthly air = TableRow(std::string(freeCooling) == "YES" ? "T025fc_EDI" : "T025");
    const Monthly outdoor = TableRow("T003_EDI");
    const Monthly ventilation = f.Months(z.position, "Q-VENT-COOL");
    const Monthly infiltration = f.Months(z.position, "Q-INF-COOL");
    for (size_t m = 0; m < 12; ++m) {
      SCOPED_TRACE(m + 1);
      EXPECT_TRUE(Near6(DegreeDayLoss(5, m, 24 - outdoor[m]), infiltration[m]));
      EXPECT_TRUE(Near6(DegreeDayLoss(40, m, 24 - air[m]) + DegreeDayLoss(5, m, 24 - outdoor[m]), ventilation[m]));
    }
    EXPECT_EQ(f.Months(z.position, "Q-VENT-COOL-NC"), Monthly{});
    EXPECT_EQ(f.Months(z.position, "H-VENT-COOL-NC"), Monthly{});
  }
}

}  // namespace

}  // namespace heatbalance_losses_test
