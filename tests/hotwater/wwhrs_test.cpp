// Waste-water heat recovery: the heat reclaimed from the drain water of the showers served,
// the shower loss that goes with the smaller demand, and the energy of the recovery pumps.
#include "hotwater_support.h"

#include <string>

using namespace hotwater_testing;
using ::testing::Each;

namespace {

// One zone of 100 MJ a month, half of it drawn by showers, with a 10 MJ loss; four mixer
// showers: three with recovery of efficiency 0.5 and a 20 W pump, one without recovery whose
// pump, not being part of a fitted system, draws nothing.
Building RecoveryBuilding(const QuietLog& log, const std::string& recoveredLines) {
  Building b = Load(log, Preamble() + Object("Recovered", "SHOWER", recoveredLines) +
                             Object("Plain", "SHOWER", "   PUMP-USED = YES\n   PUMP-POWER = 50\n") +
                             Generator("Heater",
                                       "   SHOWERS-SERVED-REF = ( \"Recovered\", \"Plain\" )\n"
                                       "   SHOWERS-SERVED-NUM = ( 3, 1 )\n") +
                             HeatingSystem("Radiators") + ZoneOf("Zone", 100, "Heater"));
  SetZoneHotWater(b.Store(), b.At("Zone"), Months(100), Months(10), 0.5);
  SetZoneHours(b.Store(), b.At("Zone"), false, Months(100), 8, 18);
  b.Activate("Heater");
  b.Calc();
  return b;
}

TEST(WasteWaterHeatRecovery, ReclaimsTheFittedShowersShareOfTheDrainHeat) {
  QuietLog log;
  Building b = RecoveryBuilding(
      log, "   WWHRS-FITTED = YES\n   HEAT-REC-SEFF = 0.5\n   PUMP-USED = YES\n   PUMP-POWER = 20\n");
  const std::string g = "Heater";
  // Shower demand 50 MJ is 50 x 1000 / (50 K x 4.18) = 239.234 litres of hot water, mixed with
  // cold water to 41 degC: 239.234 x 50 / 31 = 385.862 litres.
  EXPECT_THAT(b.List(g, "VOLUME-SHWR"), AllAbout(385.862));
  // Reclaimed: 385.862 x (3 x 0.5 / 4) x (36 - 10) x 4.18 / 1000 = 15.7258 MJ, three quarters
  // of what recovery on all four showers would give. Demand 100 - 15.7258 = 84.2742 MJ; the
  // shower loss shrinks with the shower demand, 5 x (50 - 15.7258) / 50 = 3.42742, so the loss
  // is 10 - 5 + 3.42742 = 8.42742 MJ.
  EXPECT_THAT(b.List(g, "Q-DEM-TOT"), AllAbout(84.2742));
  EXPECT_THAT(b.List(g, "DIST-LOSS"), AllAbout(8.42742));
  // Pumps: 385.862 / 48 = 8.03879 showers of 6 minutes, 0.803879 h, at 3 x 20 W over four
  // showers: 0.803879 x 60 / 4 / 1000 = 0.0120582 kWh.
  EXPECT_THAT(b.List(g, "WWHRS-PUMP-ENERGY"), AllAbout(0.0120582));
}

TEST(WasteWaterHeatRecovery, APumpWithoutAFittedSystemDrawsNothingAndNothingIsReclaimed) {
  QuietLog log;
  Building b = RecoveryBuilding(log, "   HEAT-REC-SEFF = 0.5\n   PUMP-USED = YES\n   PUMP-POWER = 20\n");
  EXPECT_THAT(b.List("Heater", "Q-DEM-TOT"), AllAbout(100));
  EXPECT_THAT(b.List("Heater", "DIST-LOSS"), AllAbout(10));
  EXPECT_THAT(b.List("Heater", "VOLUME-SHWR"), AllAbout(385.862));
  EXPECT_THAT(b.List("Heater", "WWHRS-PUMP-ENERGY"), Each(0.0));
}

}  // namespace
