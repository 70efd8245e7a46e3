// The zone's auxiliary energy: the fan power term that each system type and zone class picks,
// the demand-controlled fan curve at and beyond its points, the further fans, and a zone without
// floor area.
#include "zone_energy_support.h"

#include <cctype>
#include <cmath>
#include <string>

using zone_energy_testing::Building;
using zone_energy_testing::BuildingText;
using zone_energy_testing::Months;
using zone_energy_testing::Same;

namespace {

// Every zone: 100 m2; February set point 21 C against the -4 C design outdoor temperature
// (25 K): fabric 100 W/K, ventilation 40 W/K and infiltration 20 W/K give peak losses of 25 + 10
// + 5 = 40 W/m2; peak gains 10 + 8 + 32 = 50 W/m2; fresh air 200 (l/s per m2) h over 200
// occupied hours = 1 l/s per m2; 250 system hours a month; pumps 0.1 kWh/m2 a month.
// Supply air: 40 / 9.7728 = 4.09299 l/s per m2 for a type that does not cool, 50 / 9.7728 =
// 5.11624 for one that does.
void PrepareZone(Building& b, const ZONE& zone) {
  b.SetUpstream(zone);
  const int z = zone.position;
  b.Set(z, "HEAT-SET-POINT", Same(21));
  b.Set(z, "AE-PIG", 10.0);
  b.Set(z, "AE-PSG", 32.0);
  b.Set(z, "OCC-T-HOURS", Same(200));
  b.Set(z, "SYS-T-HOURS", Same(250));
  b.Set(z, "KWH-PUMP-AUX-M", Same(0.1));
  b.Set(z, "KWH-HEAT-M", Same(500));
}

constexpr double kScrCooling = 50 / 9.7728;

struct FanCase {
  const char* label;
  const char* type;
  const char* systemLines;
  const char* zoneLines;
  const char* generalLines;
  int strategy;
  double fanPower;   // "AE-FPS", W/m2
  double auxMonth;   // kWh/m2 of each month before the area
};

class FanPower : public ::testing::TestWithParam<FanCase> {};

TEST_P(FanPower, PicksTheTermOfTheSystemTypeAndZoneClass) {
  const FanCase& c = GetParam();
  BuildingText text;
  text.general += c.generalLines;
  Building b(text.System("S", c.type, c.systemLines).Zone("Z", c.zoneLines));
  ZONE& zone = b.ZoneOf();
  PrepareZone(b, zone);
  b.Set(zone.position, "SERVICE-STRATEGY", c.strategy);
  zone.fAUX_ENERGY(b.Defaults(), b.Tables(), b.Store());

  const int z = zone.position;
  EXPECT_CLOSE(b.Number(z, "AE-FPS"), c.fanPower);
  const Months monthly = b.Monthly(z, "KWH-AUX-M");
  for (double kwh : monthly) EXPECT_CLOSE(kwh, 100 * c.auxMonth);
  EXPECT_CLOSE(b.Number(z, "KWH-AUX"), 1200 * c.auxMonth);
  EXPECT_CLOSE(b.Number(z, "Q-AUX"), 1200 * 3.6 * c.auxMonth);
  EXPECT_CLOSE(b.Monthly(z, "Q-AUX-M")[6], 360 * c.auxMonth);
}

// The actual building's central fans: SFP 2 W/(l/s), 10 % duct leakage (L = 1.1) and metering
// 0.9 for a zone that its system ventilates mechanically. The five terms are then
//   FPS1 = 2 x 1 x 1.1 + SFP-TU x 5.11624, FPS2 = 2 x 1.1 x 5.11624 = 11.2557,
//   FPS3 = 2 x 1.1 x 5.11624 / 2 = 5.62786, FPS4 = 2 x 1 x 1.1 = 2.2, FPS5 = 1.5 x 1 x 2 x 1.1 = 3.3,
// and the month's fan energy is FPS x 250 / 1000 x 0.9.
const char* const kCentral = "   SFP = 2\n   DUCT-LEAKAGE-PC = 10\n   METERING = 0.9\n";
const char* const kVentilatedBySystem = "   VENT-ZONE-HVAC = HVAC\n   Q-V-TYPE = Mechanical\n   VENT-SFP = 1.2\n";
const char* const kOlder = "   ACT-NOT = NOT\n   NOT-CASE = 1\n";
const char* const kCurrent = "   ACT-NOT = NOT\n   NOT-CASE = 12\n";
constexpr double kFps2 = 2 * 1.1 * kScrCooling;

INSTANTIATE_TEST_SUITE_P(
    BySystemType, FanPower,
    ::testing::Values(
        FanCase{"radiators, natural ventilation: pumps only", "Central heating using water: radiators", kCentral,
                "   VENT-ZONE-HVAC = ZONE\n", "", 1, 0, 0.1},
        // A type without fan term still pays the fans of its mechanical ventilation: 1.5 x 1.
        FanCase{"radiators, mechanical zone ventilation", "Central heating using water: radiators", "",
                "   VENT-ZONE-HVAC = ZONE\n   Q-V-TYPE = Mechanical\n   VENT-SFP = 1.5\n", "", 1, 1.5,
                0.1 + 1.5 * 0.25},
        FanCase{"constant volume: term 2", "Constant volume system (fixed fresh air rate)", kCentral, kVentilatedBySystem,
                "", 3, kFps2, 0.1 + kFps2 * 0.25 * 0.9},
        FanCase{"single-duct VAV: term 3", "Single-duct VAV", kCentral, kVentilatedBySystem, "", 3, kFps2 / 2,
                0.1 + kFps2 / 2 * 0.25 * 0.9},
        FanCase{"fan coils: term 1 with the terminal units", "Fan coil systems", kCentral,
                "   VENT-ZONE-HVAC = HVAC\n   Q-V-TYPE = Mechanical\n   SFP-TU = 0.3\n", "", 3, 2.2 + 0.3 * kScrCooling,
                0.1 + (2.2 + 0.3 * kScrCooling) * 0.25 * 0.9},
        FanCase{"chilled ceilings: term 4, fresh air only",
                "Chilled ceilings or passive chilled beams and displacement ventilation", kCentral, kVentilatedBySystem, "",
                3, 2.2, 0.1 + 2.2 * 0.25 * 0.9},
        FanCase{"split system: term 5", "Split or multi-split system", kCentral, kVentilatedBySystem, "", 3, 3.3,
                0.1 + 3.3 * 0.25 * 0.9},
        FanCase{"system SFP 0: every term 0", "Constant volume system (fixed fresh air rate)", "   SFP = 0\n",
                kVentilatedBySystem, "", 3, 0, 0.1},
        // Comparison zones take the smaller of FPS1 = 1.2 x 1 and FPS2 = 1.2 x 5.11624 whatever
        // term the type names; an older comparison zone's fans run on its monthly outdoor air,
        // 1.2 x 200 / 1000 = 0.24 kWh/m2, unscaled by metering.
        FanCase{"older comparison zone", "Single-duct VAV", kCentral, "   NOT-CASE = 1\n   Q-V-TYPE = Mechanical\n   VENT-SFP = 1.2\n",
                kOlder, 1, 1.2, 0.1 + 0.24},
        FanCase{"older comparison zone, strategy 3: the larger of pumps and fans", "Single-duct VAV", kCentral,
                "   NOT-CASE = 1\n   Q-V-TYPE = Mechanical\n   VENT-SFP = 1.2\n", kOlder, 3, 1.2, 0.24},
        FanCase{"current comparison zone", "Single-duct VAV", kCentral,
                "   NOT-CASE = 12\n   VENT-ZONE-HVAC = HVAC\n   Q-V-TYPE = Mechanical\n   VENT-SFP = 1.2\n", kCurrent, 3,
                1.2, 0.1 + 1.2 * 0.25 * 0.9},
        FanCase{"current comparison zone of a mixed-mode system", "Single-duct VAV", "   SFP = 2\n   MIXED-MODE = YES\n",
                "   NOT-CASE = 12\n   VENT-ZONE-HVAC = HVAC\n   Q-V-TYPE = Mechanical\n   VENT-SFP = 1.2\n", kCurrent, 5, 0,
                0.1},
        FanCase{"no heating or cooling, unconditioned", "No Heating or Cooling", "", "   VENT-ZONE-HVAC = ZONE\n", "", 4, 0,
                0.1}),
    [](const ::testing::TestParamInfo<FanCase>& info) {
      std::string name;
      for (char ch : std::string(info.param.label)) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
      return name;
    });

TEST(AuxiliaryEnergy, PeakLossesAndSupplyAirFollowTheSystemType) {
  struct Case {
    const char* type;
    double setPoint;
    double supply;  // "AE-SCR"
  };
  const Case cases[] = {
      {"Central heating using water: radiators", 21, 40 / 9.7728},  // the larger gains do not count
      {"Fan coil systems", 21, kScrCooling},
      {"Central heating using water: radiators", 0, 0},  // no heating set point: no losses
      {"Fan coil systems", 0, kScrCooling},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " at " + std::to_string(c.setPoint));
    Building b(BuildingText().System("S", c.type).Zone("Z"));
    ZONE& zone = b.ZoneOf();
    PrepareZone(b, zone);
    b.Set(zone.position, "HEAT-SET-POINT", Same(c.setPoint));
    zone.fAUX_ENERGY(b.Defaults(), b.Tables(), b.Store());
    EXPECT_EQ(b.Number(zone.position, "AE-PSC"), 50);
    EXPECT_EQ(b.Number(zone.position, "AE-PSH"), c.setPoint > 0 ? 40 : 0);
    EXPECT_EQ(b.Number(zone.position, "AE-PFL"), c.setPoint > 0 ? 25 : 0);
    EXPECT_CLOSE(b.Number(zone.position, "AE-SCR"), c.supply);
  }
}

TEST(AuxiliaryEnergy, DemandControlledFansFollowTheirCurveAndStopOutsideIt) {
  // Design rate 200 (l/s per m2) h over 200 occupied hours; the actual rate sets the ratio r.
  // Damper curve 0.35 0.45 0.58 0.72 0.86 1 and speed-drive curve 0.05 0.1 0.2 0.35 0.6 1 at
  // r = 0 0.2 0.4 0.6 0.8 1.
  struct Case {
    const char* regulation;
    double actual;
    double freshAir;  // "AE-FAR" = 1 x fraction
  };
  const Case cases[] = {
      {"Damper control", 100, 0.72 - 0.14 * 0.5},  // r 0.5: halfway along the segment 0.4 to 0.6
      {"Damper control", 120, 0.72},               // r 0.6: a table point
      {"Damper control", 0, 0.35},                 // r 0: the first point
      {"Damper control", 200, 1},                  // r 1: the last point
      {"Damper control", 240, 0},                  // r 1.2: beyond the curve
      {"Variable speed drive", 100, 0.35 - 0.15 * 0.5},
      {"Variable speed drive", 240, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.regulation) + " " + std::to_string(c.actual));
    Building b(BuildingText()
                   .System("S", "Central heating using water: radiators")
                   .Zone("Z", std::string("   F-CTRL-VENT-DEM = Dependent on number of occupants\n   FLOW-REGU-TYPE = ") +
                                  c.regulation + "\n"));
    ZONE& zone = b.ZoneOf();
    PrepareZone(b, zone);
    b.Set(zone.position, "OA-FLOW-PERS-DES", Same(200));
    b.Set(zone.position, "OA-FLOW-PERS", Same(c.actual));
    zone.fAUX_ENERGY(b.Defaults(), b.Tables(), b.Store());
    EXPECT_CLOSE(b.Number(zone.position, "AE-FAR"), c.freshAir);
  }
}

TEST(AuxiliaryEnergy, FurtherFansAddToThePumpsUnscaledByMetering) {
  // An actual zone of a fanned room-heater system (no fan term), metering 0.5:
  //   exhaust 0.3 W/(l/s) x 0.75 l/s per m2 x 250 h / 1000 = 0.05625 kWh/m2;
  //   night cooling 1 W/(l/s) x 2 l/s per m2 x 100 h / 1000 = 0.2;
  //   destratification 0.36 / 3.6 = 0.1 less the collector fans: 0.06 in January (0.04 used),
  //   nothing in February (0.2 used);
  //   fanned emitters 20 W/kW x 500 kWh / (1000 x 100 m2) = 0.1.
  Building b(BuildingText()
                 .System("S", "Other local room heater - fanned", "   FAN-POWER-W/KW = 20\n   METERING = 0.5\n")
                 .Zone("Z", "   VENT-ZONE-HVAC = HVAC\n   Q-V-TYPE = Mechanical\n   VENT-MECH-EXH = YES\n"
                            "   VENT-SFP-EXH = 0.3\n   Q-V-M-EXH = 0.75\n   NIGHT-COOLING = YES\n   SFP-NC = 1\n"
                            "   MAX-HOURS-NC = 100\n   DESTRAT-FAN = YES\n"));
  ZONE& zone = b.ZoneOf();
  PrepareZone(b, zone);
  b.Set(zone.position, "OPT-FLOW-NC", Same(2));
  Months collector = Same(0.1);
  collector[0] = 0.04;
  collector[1] = 0.2;
  b.Set(zone.position, "SC-KWH-AUX", collector);
  zone.fAUX_ENERGY(b.Defaults(), b.Tables(), b.Store());

  const Months kwh = b.Monthly(zone.position, "KWH-AUX-M");
  const double common = 0.1 + 0.05625 + 0.2 + 0.1;
  EXPECT_CLOSE(kwh[0], 100 * (common + 0.06));
  EXPECT_CLOSE(kwh[1], 100 * common);
  EXPECT_CLOSE(kwh[2], 100 * common);

  // The same further fans on radiators without fanned convectors, in a comparison building:
  // only the exhaust counts there.
  Building older(BuildingText()
                     .System("S", "Central heating using water: convectors", "   FAN-POWER-W/KW = 20\n")
                     .Zone("Z", "   NOT-CASE = 1\n   VENT-ZONE-HVAC = ZONE\n   VENT-MECH-EXH = YES\n   VENT-SFP-EXH = 0.3\n"
                                "   Q-V-M-EXH = 0.75\n   NIGHT-COOLING = YES\n   SFP-NC = 1\n   MAX-HOURS-NC = 100\n"
                                "   DESTRAT-FAN = YES\n"));
  older.Set(older.General(), "ACT-NOT", "NOT");
  older.Set(older.General(), "NOT-CASE", 1.0);
  ZONE& olderZone = older.ZoneOf();
  PrepareZone(older, olderZone);
  olderZone.fAUX_ENERGY(older.Defaults(), older.Tables(), older.Store());
  EXPECT_CLOSE(older.Monthly(olderZone.position, "KWH-AUX-M")[0], 100 * (0.1 + 0.05625));
}

TEST(AuxiliaryEnergy, AZoneWithoutFloorAreaGetsZerosNotInfinities) {
  Building b(BuildingText()
                 .System("S", "Other local room heater - fanned", "   FAN-POWER-W/KW = 20\n")
                 .Zone("Z", "   VENT-ZONE-HVAC = ZONE\n"));
  ZONE& zone = b.ZoneOf();
  PrepareZone(b, zone);
  b.Set(zone.position, "AREA", 0.0);
  zone.fAUX_ENERGY(b.Defaults(), b.Tables(), b.Store());
  for (const char* k : {"AE-PFL", "AE-PVL", "AE-PIL", "AE-PSH", "KWH-AUX", "Q-AUX"}) {
    EXPECT_EQ(b.Number(zone.position, k), 0) << k;
  }
  for (double v : b.Monthly(zone.position, "KWH-AUX-M")) EXPECT_EQ(v, 0);
  // Supply air sized on the gains alone for this heating type: none.
  EXPECT_EQ(b.Number(zone.position, "AE-SCR"), 0);
}

}  // namespace
