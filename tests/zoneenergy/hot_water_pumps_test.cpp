// The zone's hot-water demand with its distribution loss, and the zone's pump energy by system
// type, pump description and building role.
#include "zone_energy_support.h"

#include <cctype>
#include <string>

// Its own namespace: the test program compiles its files as one unit.
namespace zoneenergy_hot_water_pumps_test {

using zone_energy_testing::Building;
using zone_energy_testing::BuildingText;
using zone_energy_testing::Months;
using zone_energy_testing::Same;

namespace {

TEST(HotWater, DemandIsTheHeatOfTheTemperatureRiseAndLongPipesLoseAShare) {
  // 100 m2, 10 l/m2 in January, 20 in February, none otherwise; the library's rise is 60 - 10 =
  // 50 K: 10 x 100 x 0.00418 x 50 = 209 MJ and 418 MJ. A pipe of exactly the 3 m limit loses
  // nothing, a longer one 5 % of each month.
  struct Case {
    const char* pipe;
    double januaryLoss;
    double februaryLoss;
  };
  const Case cases[] = {{"0", 0, 0}, {"3", 0, 0}, {"8", 10.45, 20.9}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pipe);
    Building b(BuildingText().System("S", "Central heating using water: radiators").Zone("Z", std::string("   DHW-PIPE-LEN = ") + c.pipe + "\n"));
    ZONE& zone = b.ZoneOf();
    Months litres{};
    litres[0] = 10;
    litres[1] = 20;
    b.Set(zone.position, "DHW", litres);
    zone.fQ_DHW(b.Defaults(), b.Tables(), b.Store());

    const Months demand = b.Monthly(zone.position, "Q-DHW");
    EXPECT_DOUBLE_EQ(demand[0], 209);
    EXPECT_DOUBLE_EQ(demand[1], 418);
    EXPECT_EQ(demand[5], 0);
    const Months loss = b.Monthly(zone.position, "DHW-DIST-LOSS");
    EXPECT_DOUBLE_EQ(loss[0], c.januaryLoss);
    EXPECT_DOUBLE_EQ(loss[1], c.februaryLoss);
    EXPECT_EQ(loss[5], 0);
  }
}

// Every zone here runs 200 system hours and 100 heating hours a month, so the monthly pump
// energy is the power density / 1000 x the hours that apply to its system type.
struct PumpCase {
  const char* label;
  const char* type;
  std::string systemLines;
  const char* generalLines;  // "" for the actual building
  int zoneCase;
  int strategy;
  double kwhPerM2;  // each month
};

class PumpEnergy : public ::testing::TestWithParam<PumpCase> {};

TEST_P(PumpEnergy, FollowsTheSystemTypeThePumpsAndTheRuleSet) {
  const PumpCase& c = GetParam();
  BuildingText text;
  text.general += c.generalLines;
  Building b(text.System("S", c.type, c.systemLines).Zone("Z", "   NOT-CASE = " + std::to_string(c.zoneCase) + "\n"));
  ZONE& zone = b.ZoneOf();
  b.Set(zone.position, "SYS-T-HOURS", Same(200));
  b.Set(zone.position, "SYS-HEAT-T-HOURS", Same(100));
  b.Set(zone.position, "SERVICE-STRATEGY", c.strategy);
  zone.fQ_AUX(b.Defaults(), b.Tables(), b.Store());
  const Months energy = b.Monthly(zone.position, "KWH-PUMP-AUX-M");
  for (double e : energy) EXPECT_NEAR(e, c.kwhPerM2, 1e-12);
}

const char* const kRadiators = "Central heating using water: radiators";
const char* const kFanCoil = "Fan coil systems";
const char* const kComparison = "   ACT-NOT = NOT\n   NOT-CASE = 1\n";
const char* const kCurrent = "   ACT-NOT = NOT\n   NOT-CASE = 12\n";

INSTANTIATE_TEST_SUITE_P(
    ByType, PumpEnergy,
    ::testing::Values(
        // Actual building: constant speed takes row 4 at the pump type + 1 (radiators: heating
        // pumps 0.6 W/m2 over the 100 heating hours; fan coils: heating and cooling 1.8 W/m2 over
        // the 200 system hours of a cooling type).
        PumpCase{"radiators, constant speed", kRadiators, "", "", 0, 1, 0.06},
        PumpCase{"fan coils, constant speed", kFanCoil, "", "", 0, 3, 0.36},
        // Variable speed ignores the pump type: sensor control of the heating pumps 0.3 W/m2.
        PumpCase{"radiators, variable speed with sensor", kRadiators,
                 "   VARIABLE-SPEED-PUMP = Variable speed - heating only\n"
                 "   VARIABLE-SPEED-PUMP-TYPE = Variable speed with sensor control\n",
                 "", 0, 1, 0.03},
        PumpCase{"metering factor 0.9", kRadiators, "   METERING = 0.9\n", "", 0, 1, 0.054},
        PumpCase{"unconditioned strategy counts like strategy 1", kRadiators, "", "", 0, 4, 0.06},
        PumpCase{"no heating or cooling: no pumps", "No Heating or Cooling", "", "", 0, 4, 0},
        PumpCase{"split system: no pumps", "Split or multi-split system", "", "", 0, 3, 0},
        PumpCase{"strategy 0", kRadiators, "", "", 0, 0, 0},
        PumpCase{"strategy 7", kRadiators, "", "", 0, 7, 0},
        // Older comparison buildings: the rule set's pump power, unscaled by metering, row 11
        // (0.6 W/m2) or row 12 for strategy 3 (1.8 W/m2); none when unconditioned.
        PumpCase{"older notional, strategy 1", kRadiators, "   METERING = 0.5\n", kComparison, 1, 1, 0.06},
        PumpCase{"older notional, strategy 3", kFanCoil, "", kComparison, 1, 3, 0.36},
        PumpCase{"older notional, unconditioned", kRadiators, "", kComparison, 1, 4, 0},
        // Current comparison buildings: only heating-only types, at tNot_Pump_power (0.3 W/m2 for
        // radiators) times metering; under cases 11, 14, 17 and 20 only some sources.
        PumpCase{"current notional, gas radiators", kRadiators, "   METERING = 0.9\n", kCurrent, 12, 1, 0.027},
        PumpCase{"current notional, fan coils", kFanCoil, "", kCurrent, 12, 3, 0},
        PumpCase{"case 11, gas boiler", kRadiators, "", kCurrent, 11, 1, 0},
        PumpCase{"case 11, electric heat pump", kRadiators, "   HEAT-SOURCE = Heat pump (electric): air source\n", kCurrent,
                 11, 1, 0.03},
        PumpCase{"case 11, direct electric", kRadiators, "   FUEL-TYPE = Grid Supplied Electricity\n", kCurrent, 11, 1, 0},
        PumpCase{"case 14, direct electric", kRadiators, "   FUEL-TYPE = Grid Supplied Electricity\n", kCurrent, 14, 1,
                 0.03},
        PumpCase{"case 20, biomass", kRadiators, "   FUEL-TYPE = Biomass\n", kCurrent, 20, 1, 0},
        PumpCase{"current notional, unconditioned", kRadiators, "", kCurrent, 12, 4, 0}),
    [](const ::testing::TestParamInfo<PumpCase>& info) {
      std::string name;
      for (char ch : std::string(info.param.label)) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
      return name;
    });

}  // namespace

}  // namespace zoneenergy_hot_water_pumps_test
