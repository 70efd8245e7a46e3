// The HVAC system's end-use totals and energy by fuel: hand
// figures of a small system, two identical zones against one zone of multiplier 2, the counted
// zones of a shell-and-core building, a system without zones, and a second calculation.
#include "zone_energy_support.h"

#include <memory>
#include <string>
#include <vector>

// Its own namespace: the test program compiles its files as one unit.
namespace zoneenergy_system_totals_test {

using zone_energy_testing::Building;
using zone_energy_testing::BuildingText;
using zone_energy_testing::Months;
using zone_energy_testing::Same;

namespace {

const char* const kRadiators = "Central heating using water: radiators";

// A gas-boiler radiator system (seasonal efficiency 0.8, constant-speed heating pumps) serving
// zones of 100 m2 naturally ventilated, each with 1000 MJ of heating demand, 360 MJ of lighting
// (1 kWh/m2) and 720 MJ of equipment a month (gains held as monthly accumulations, 1500 Wh/m2
// sensible and 500 Wh/m2 latent: 2000 x 100 x 0.0036 MJ) and 200 heating hours.
std::unique_ptr<Building> RadiatorSystem(const std::vector<std::string>& zoneLines, const std::string& compliance = "") {
  BuildingText text;
  text.compliance += compliance;
  text.System("S", kRadiators);
  int n = 0;
  for (const std::string& lines : zoneLines) text.Zone("Z" + std::to_string(++n), "   VENT-ZONE-HVAC = ZONE\n" + lines);
  auto b = std::make_unique<Building>(text);
  b->SetSingleSource(b->System());
  for (const ZONE& zone : b->System().zones) {
    b->SetUpstream(zone, 1000);
    b->Set(zone.position, "SYS-HEAT-T-HOURS", Same(200));
    b->Set(zone.position, "LIGHT-ENERGY", Same(1));
    b->Set(zone.position, "ACT-DBS-ACU", "YES");
    b->Set(zone.position, "EQUP-HG-SEN", Same(1500));
    b->Set(zone.position, "EQUP-HG-LAT", Same(500));
  }
  return b;
}

// The whole system calculation: the zones' heat balance and lighting replace the hand-set demands.
void Calculate(Building& b) { b.System().Calc(b.Defaults(), b.Tables(), b.Store(), b.GeneratorTables()); }

// The system's served area, each zone's pump and hot-water step, then the end-use totals and the
// fuel split, in the order of the system calculation: what the hand figures need, with the room
// demands, lighting and equipment energy left as the test set them.
void CalculateTotals(Building& b) {
  HVAC& hvac = b.System();
  PROJECTDefaults& d = b.Defaults();
  PROJECTTables& t = b.Tables();
  BOC& store = b.Store();
  hvac.fK_GRAD(d, t, store);
  hvac.fAREA(d, t, store);
  for (ZONE& zone : hvac.zones) {
    zone.fQ_AUX(d, t, store);
    zone.fQ_DHW(d, t, store);
  }
  hvac.fQ_PRIM_HEAT(d, t, store);
  hvac.fQ_PRIM_COOL(d, t, store);
  hvac.fQ_AUX(d, t, store);
  hvac.fQ_PRIM_EQUP(d, t, store);
  hvac.fQ_PRIM_LI(d, t, store);
  hvac.fFUEL_TYPE(d, t, store);
}

const char* const kSystemResults[] = {
    "Q-DEM-HEAT-M", "Q-DEM-HEAT", "Q-PRIM-HEAT-M", "Q-PRIM-HEAT", "KWH-HEAT-M", "KWH-HEAT", "Q-PRIM-HEAT-CHP-M",
    "KWH-HEAT-CHP", "Q-DEM-COOL-M", "Q-PRIM-COOL-M", "KWH-COOL", "KG-CO2-COOL", "Q-AUX", "KWH-AUX", "KG-CO2-AUX",
    "KWH-AUX-M", "Q-AUX-M", "Q-PRIM-EQUP-M", "KWH-EQUP", "Q-PRIM-LI-M", "KWH-LI", "KG-CO2-LI", "KWH-HEATPUMP-HEAT",
    "KG-CO2-HEAT", "AREA"};

TEST(SystemTotals, HandFiguresOfASmallSystem) {
  // Two zones: heating 1250 MJ each a month (1000 / 0.8), 2500 MJ = 694.444 kWh for the system;
  // pumps 0.6 W/m2 x 200 h = 0.12 kWh/m2, 12 kWh a zone and 24 kWh a month for the system;
  // lighting 100 kWh and equipment 200 kWh a zone.
  auto owned = RadiatorSystem({"", ""});
  Building& b = *owned;
  CalculateTotals(b);
  const int s = b.System().position;
  EXPECT_EQ(b.Monthly(s, "Q-DEM-HEAT-M"), Same(2000));
  EXPECT_EQ(b.Number(s, "Q-DEM-HEAT"), 24000);
  EXPECT_EQ(b.Monthly(s, "Q-PRIM-HEAT-M"), Same(2500));
  EXPECT_CLOSE(b.Monthly(s, "KWH-HEAT-M")[0], 694.444);
  EXPECT_CLOSE(b.Number(s, "KWH-HEAT"), 8333.33);
  EXPECT_CLOSE(b.Monthly(s, "KWH-AUX-M")[4], 24);
  EXPECT_CLOSE(b.Number(s, "Q-AUX"), 24 * 12 * 3.6);
  EXPECT_CLOSE(b.Number(s, "KWH-EQUP"), 4800);  // 720 MJ = 200 kWh a zone and month
  EXPECT_CLOSE(b.Number(s, "KWH-LI"), 2400);
  EXPECT_EQ(b.Number(s, "Q-PRIM-COOL"), 0);
  EXPECT_EQ(b.Number(s, "KG-CO2-COOL"), 0);

  // CO2: heating on gas at its annual factor; auxiliary and lighting electricity month by month.
  double auxiliary = 0, lighting = 0;
  for (int m = 1; m <= 12; ++m) {
    auxiliary += 24 * b.Tables().Value("tKGCO2_ELEC_M", 1, m);
    lighting += 200 * b.Tables().Value("tKGCO2_ELEC_M", 1, m);
  }
  EXPECT_CLOSE(b.Number(s, "KG-CO2-HEAT"), 8333.33 * b.Tables().Value("tKGCO2_2019", 1, 1));
  EXPECT_CLOSE(b.Number(s, "KG-CO2-AUX"), auxiliary);
  EXPECT_CLOSE(b.Number(s, "KG-CO2-LI"), lighting);
  EXPECT_NEAR(b.System().co2_fuel[2][0], 8333.33 * b.Tables().Value("tKGCO2_2019", 1, 1), 0.01);

  // The system's block: gas heating, and electricity for pumps and lighting; the year row is the
  // sum of the months.
  const HVAC& hvac = b.System();
  for (size_t m = 0; m < 12; ++m) {
    EXPECT_NEAR(hvac.kwh_fuel[m][0], 694.444, 1e-3);
    EXPECT_NEAR(hvac.kwh_fuel[m][9], 24 + 200, 1e-3);
    EXPECT_NEAR(hvac.kwh_heat_fuel[m][9], 0, 1e-12);
  }
  for (size_t c = 0; c < kFuelCount; ++c) {
    double sum = 0;
    for (size_t m = 0; m < 12; ++m) sum += hvac.kwh_fuel[m][c];
    EXPECT_NEAR(hvac.kwh_fuel[kYearRow][c], sum, 1e-9 * (1 + sum));
  }
}

TEST(SystemTotals, TwoIdenticalZonesGiveWhatOneZoneOfMultiplierTwoGives) {
  auto ownedTwo = RadiatorSystem({"", ""});
  auto ownedDoubled = RadiatorSystem({"   MULTIPLIER = 2\n"});
  Building& two = *ownedTwo;
  Building& doubled = *ownedDoubled;
  Calculate(two);
  Calculate(doubled);
  for (const char* k : kSystemResults) {
    EXPECT_EQ(two.Store().Vtext(two.System().position, k), doubled.Store().Vtext(doubled.System().position, k)) << k;
  }
  for (size_t r = 0; r < kFuelTableRows; ++r) {
    for (size_t c = 0; c < kFuelCount; ++c) {
      EXPECT_NEAR(two.System().kwh_fuel[r][c], doubled.System().kwh_fuel[r][c], 1e-9 * (1 + two.System().kwh_fuel[r][c]));
      EXPECT_NEAR(two.System().kwh_heat_fuel[r][c], doubled.System().kwh_heat_fuel[r][c],
                  1e-9 * (1 + two.System().kwh_heat_fuel[r][c]));
    }
  }
}

TEST(SystemTotals, ASecondCalculationGivesTheSameValues) {
  auto owned = RadiatorSystem({"", "   AREA = 40\n"});
  Building& b = *owned;
  Calculate(b);
  std::vector<std::string> first;
  for (const char* k : kSystemResults) first.push_back(b.Store().Vtext(b.System().position, k));
  const EnergyByFuelBlock block = b.System();
  Calculate(b);
  for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(b.Store().Vtext(b.System().position, kSystemResults[i]), first[i]);
  EXPECT_EQ(b.System().kwh_fuel, block.kwh_fuel);
  EXPECT_EQ(b.System().co2_fuel, block.co2_fuel);
}

TEST(SystemTotals, ShellAssumedZonesCountInTheDemandsOnly) {
  // A shell-and-core building checked as built: the second zone is only assumed. With a green
  // deal it counts everywhere in the system totals.
  const std::string shell = "   SHELL-AND-CORE = YES\n   BR-STAGE = As built\n";
  auto owned = RadiatorSystem({"", "   SHELL-ASSUMED = YES\n"}, shell);
  Building& b = *owned;
  CalculateTotals(b);
  const int s = b.System().position;
  EXPECT_EQ(b.Number(s, "Q-DEM-HEAT"), 24000);
  EXPECT_EQ(b.Number(s, "Q-PRIM-HEAT"), 15000);
  EXPECT_CLOSE(b.Number(s, "KWH-LI"), 1200);
  EXPECT_EQ(b.Number(s, "AREA"), 100);

  auto ownedGreenDeal = RadiatorSystem({"", "   SHELL-ASSUMED = YES\n"}, shell + "   GD-TYPE = Green Deal\n");
  Building& greenDeal = *ownedGreenDeal;
  CalculateTotals(greenDeal);
  EXPECT_EQ(greenDeal.Number(greenDeal.System().position, "Q-PRIM-HEAT"), 30000);
}

TEST(SystemTotals, ASystemWithoutZonesWritesZeros) {
  Building b(BuildingText().System("S", kRadiators));
  b.System().kwh_fuel[0][0] = 5;  // from an earlier calculation
  Calculate(b);
  const int s = b.System().position;
  for (const char* k : kSystemResults) {
    const std::vector<double> values = b.Store().Vlnum(s, k);
    if (values.size() == 12) {
      for (double v : values) EXPECT_EQ(v, 0) << k;
    } else {
      EXPECT_EQ(b.Number(s, k), 0) << k;
    }
  }
  for (const auto& row : b.System().kwh_fuel) {
    for (double v : row) EXPECT_EQ(v, 0);
  }
}

}  // namespace

}  // namespace zoneenergy_system_totals_test
