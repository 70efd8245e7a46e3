// The zone's energy by fuel and its CO2: the split of heating over the fuels of its heat sources,
// cooling, lighting and auxiliary electricity, the year row of the block, the monthly and the
// Jersey electricity factors, the power-factor saving, and a shell-assumed zone.
#include "zone_energy_support.h"

#include <string>

// Its own namespace: the test program compiles its files as one unit.
namespace zoneenergy_fuel_test {

using zone_energy_testing::Building;
using zone_energy_testing::BuildingText;
using zone_energy_testing::Months;
using zone_energy_testing::Same;

namespace {

const char* const kRadiators = "Central heating using water: radiators";
constexpr size_t kGas = 0;
constexpr size_t kOil = 3;
constexpr size_t kGrid = 9;

void SetEndUses(Building& b, const ZONE& zone, const Months& heating, const Months& cooling, const Months& lighting,
                const Months& auxiliary) {
  b.Set(zone.position, "KWH-HEAT-M", heating);
  b.Set(zone.position, "KWH-COOL-M", cooling);
  b.Set(zone.position, "KWH-LI-M", lighting);
  b.Set(zone.position, "KWH-AUX-M", auxiliary);
}

void ExpectYearRowIsTheSumOfTheMonths(const FuelTable& table) {
  for (size_t c = 0; c < kFuelCount; ++c) {
    double sum = 0;
    for (size_t m = 0; m < 12; ++m) sum += table[m][c];
    EXPECT_NEAR(table[kYearRow][c], sum, 1e-9 * (1 + sum)) << "fuel column " << c;
  }
}

double GridCo2(Building& b, const Months& kwh, double saving) {
  double kg = 0;
  for (int m = 0; m < 12; ++m) kg += kwh[static_cast<size_t>(m)] * b.Tables().Value("tKGCO2_ELEC_M", 1, m + 1);
  return kg * (1 - saving);
}

TEST(EnergyByFuel, ABivalentSystemSplitsHeatingByTheShareEachSourceDelivers) {
  // A gas boiler carrying 70 % at 0.9 and an electric air-source heat pump 30 % at 3.0; combined
  // efficiency 1 / (0.7 / 0.9 + 0.3 / 3) = 1.13924 (as the set-up writes it). The boiler delivers
  // 1.13924 x 0.7 / 0.9 = 88.608 % of the heating energy, the heat pump 11.392 %.
  // Monthly: heating 100 kWh, cooling 0, lighting 50, auxiliary 10.
  Building b(BuildingText().System("S", kRadiators, "   HEAT-SSEFF = 1.13924\n").Zone("Z"));
  const int h = b.System().position;
  b.Set(h, "BH-HEAT-SOURCE", "{ \"LTHW boiler\", \"Heat pump (electric): air source\" }");
  b.Set(h, "BH-FUEL-TYPE", "{ \"Natural Gas\", \"Grid Supplied Electricity\" }");
  b.Set(h, "BH-HEAT-SSEFF", "{ 0.9, 3 }");
  b.Set(h, "BH-LOAD", "{ 0.7, 0.3 }");
  ZONE& zone = b.ZoneOf();
  SetEndUses(b, zone, Same(100), Same(0), Same(50), Same(10));
  zone.fFUEL_TYPE_CO2(b.Defaults(), b.Tables(), b.Store());

  const double boiler = 1.13924 * 0.7 / 0.9;
  const double heatPump = 1.13924 * 0.3 / 3.0;
  for (size_t m = 0; m < 12; ++m) {
    EXPECT_NEAR(zone.kwh_fuel.At(m, kGas), 100 * boiler, 1e-9);
    EXPECT_NEAR(zone.kwh_heat_fuel.At(m, kGas), 100 * boiler, 1e-9);
    EXPECT_NEAR(zone.kwh_fuel.At(m, kGrid), 100 * heatPump + 60, 1e-9);
    EXPECT_NEAR(zone.kwh_heat_fuel.At(m, kGrid), 100 * heatPump, 1e-9);
  }
  ExpectYearRowIsTheSumOfTheMonths(zone.kwh_fuel.Full());
  ExpectYearRowIsTheSumOfTheMonths(zone.kwh_heat_fuel.Full());
  EXPECT_CLOSE(b.Number(zone.position, "KWH-HEATPUMP-HEAT"), 1200 * heatPump);
  EXPECT_CLOSE(b.Number(zone.position, "KWH-ACTUAL"), 1200 * (boiler + heatPump) + 720);

  // CO2: gas at its annual factor, electricity month by month; no power-factor saving below 0.90.
  const double gas = 1200 * boiler * b.Tables().Value("tKGCO2_2019", 1, 1);
  const double electricity = GridCo2(b, Same(100 * heatPump + 60), 0);
  EXPECT_NEAR(zone.co2_fuel[1][kGas], gas, 1e-9);
  EXPECT_NEAR(zone.co2_fuel[1][kGrid], electricity, 1e-9);
  EXPECT_CLOSE(b.Number(zone.position, "KG-CO2"), gas + electricity);
  for (size_t row : {0u, 2u, 3u}) {
    for (double kg : zone.co2_fuel[row]) EXPECT_EQ(kg, 0);
  }
}

TEST(EnergyByFuel, ASourceWithoutLoadOrEfficiencyDeliversNothing) {
  Building b(BuildingText().System("S", kRadiators).Zone("Z"));
  const int h = b.System().position;
  b.Set(h, "BH-HEAT-SOURCE", "{ \"LTHW boiler\", \"Heat pump (electric): air source\", \"LTHW boiler\" }");
  b.Set(h, "BH-FUEL-TYPE", "{ \"Oil\", \"Grid Supplied Electricity\", \"Natural Gas\" }");
  b.Set(h, "BH-HEAT-SSEFF", "{ 0.8, 0, 0.8 }");
  b.Set(h, "BH-LOAD", "{ 0, 0.4, 1 }");
  ZONE& zone = b.ZoneOf();
  SetEndUses(b, zone, Same(100), Same(0), Same(0), Same(0));
  zone.fFUEL_TYPE_CO2(b.Defaults(), b.Tables(), b.Store());
  EXPECT_EQ(zone.kwh_fuel.At(kYearRow, kOil), 0);
  EXPECT_EQ(zone.kwh_fuel.At(kYearRow, kGrid), 0);
  EXPECT_NEAR(zone.kwh_fuel.At(kYearRow, kGas), 1200, 1e-9);  // 0.8 x 1 / 0.8
  EXPECT_EQ(b.Number(zone.position, "KWH-HEATPUMP-HEAT"), 0);
}

TEST(EnergyByFuel, CoolingTakesItsFuelInTheActualBuildingAndElectricityInComparisonOnes) {
  for (const char* role : {"ACT", "NOT"}) {
    SCOPED_TRACE(role);
    BuildingText text;
    text.general += std::string("   ACT-NOT = ") + role + "\n";
    Building b(text.System("S", "Fan coil systems", "   FUEL-TYPE-COOL = Natural Gas\n   HEAT-SOURCE = Heat pump (gas/oil): air source\n"
                                                    "   FUEL-TYPE = Oil\n")
                   .Zone("Z", "   NOT-CASE = 1\n"));
    ZONE& zone = b.ZoneOf();
    b.SetSingleSource(b.System());
    SetEndUses(b, zone, Same(30), Same(20), Same(0), Same(0));
    zone.fFUEL_TYPE_CO2(b.Defaults(), b.Tables(), b.Store());
    const bool actual = std::string(role) == "ACT";
    EXPECT_NEAR(zone.kwh_fuel.At(kYearRow, kGas), actual ? 240 : 0, 1e-9);
    EXPECT_NEAR(zone.kwh_fuel.At(kYearRow, kGrid), actual ? 0 : 240, 1e-9);
    EXPECT_EQ(zone.kwh_heat_fuel.At(kYearRow, kGrid), 0);  // cooling is not heating
    // An older comparison zone heats on its system's own fuel, here a gas-fired (oil) heat pump.
    EXPECT_NEAR(zone.kwh_heat_fuel.At(kYearRow, kOil), 360, 1e-9);
    EXPECT_CLOSE(b.Number(zone.position, "KWH-HEATPUMP-HEAT"), 360);
    EXPECT_CLOSE(b.Number(zone.position, "KWH-ACTUAL"), 600);
  }
}

TEST(EnergyByFuel, GridElectricityFollowsTheMonthOutsideJerseyAndTheYearInJersey) {
  // All 1000 kWh of lighting in July: outside Jersey July's factor, in Jersey the annual factor
  // of column 10; both less the power-factor saving of "Above 0.95".
  for (const char* regulation : {"England", "Jersey"}) {
    SCOPED_TRACE(regulation);
    BuildingText text;
    text.compliance = std::string("   BR-TYPE = ") + regulation + "\n";
    text.general += "   ELEC-POWER-FACTOR = Above 0.95\n";
    Building b(text.System("S", kRadiators).Zone("Z"));
    b.SetSingleSource(b.System());
    ZONE& zone = b.ZoneOf();
    Months lighting{};
    lighting[6] = 1000;
    SetEndUses(b, zone, Same(0), Same(0), lighting, Same(0));
    zone.fFUEL_TYPE_CO2(b.Defaults(), b.Tables(), b.Store());
    const double saving = b.Tables().Value("tPOWER_FACTOR", 1, 3);
    ASSERT_GT(saving, 0);
    const bool jersey = std::string(regulation) == "Jersey";
    const double factor = jersey ? b.Tables().Value("tKGCO2_JER", 1, 10) : b.Tables().Value("tKGCO2_ELEC_M", 1, 7);
    EXPECT_NEAR(zone.co2_fuel[1][kGrid], 1000 * factor * (1 - saving), 1e-9);
  }
}

TEST(EnergyByFuel, AShellAssumedZoneTotalsItsEnergyApartAndEmitsNothing) {
  BuildingText text;
  text.compliance += "   SHELL-AND-CORE = YES\n   BR-STAGE = As built\n";
  Building b(text.System("S", kRadiators).Zone("Z", "   SHELL-ASSUMED = YES\n"));
  b.SetSingleSource(b.System());
  ZONE& zone = b.ZoneOf();
  b.Set(zone.position, "KWH-ACTUAL", 123.0);
  zone.kwh_fuel.Add(3, 0, 99);  // from an earlier calculation
  // 1000 kWh in total: heating 40, cooling 10, lighting 25, auxiliary 8.33333 a month.
  SetEndUses(b, zone, Same(40), Same(10), Same(25), Same(1000.0 / 12 - 75));
  zone.fFUEL_TYPE_CO2(b.Defaults(), b.Tables(), b.Store());
  EXPECT_CLOSE(b.Number(zone.position, "KWH-ASSUMED"), 1000);
  EXPECT_EQ(b.Number(zone.position, "KWH-ACTUAL"), 123);
  EXPECT_EQ(b.Number(zone.position, "KWH-HEATPUMP-HEAT"), 0);
  EXPECT_EQ(b.Number(zone.position, "KG-CO2"), 0);
  for (const auto& row : zone.kwh_fuel.Full()) {
    for (double v : row) EXPECT_EQ(v, 0);
  }
}

TEST(EnergyByFuel, AComparisonZoneSplitsByItsOwnNotionalEfficienciesAndTheNotionalFuelCodes) {
  BuildingText text;
  text.general += "   ACT-NOT = NOT\n   NOT-CASE = 12\n";
  Building b(text.System("S", kRadiators).Zone("Z", "   NOT-CASE = 12\n"));
  const int h = b.System().position;
  b.Set(h, "BH-HEAT-SOURCE", "{ \"LTHW boiler\", \"Heat pump (electric): air source\" }");
  b.Set(h, "BH-FUEL-TYPE", "{ \"Natural Gas\", \"Grid Supplied Electricity\" }");
  b.Set(h, "BH-FUEL-ID-NOT", "{ 4, 10 }");  // the notional building's own fuels
  b.Set(h, "BH-LOAD", "{ 0.5, 0.5 }");
  ZONE& zone = b.ZoneOf();
  b.SetUpstream(zone, 1000);
  zone.fQ_PRIM_HEAT(b.Defaults(), b.Tables(), b.Store());
  const double e = b.Number(zone.position, "HEAT-SSEFF");
  const std::vector<double> sources = b.Store().Vlnum(zone.position, "BH-HEAT-SSEFF");
  b.Set(zone.position, "KWH-AUX-M", Same(0));
  b.Set(zone.position, "KWH-LI-M", Same(0));
  b.Set(zone.position, "KWH-COOL-M", Same(0));
  zone.fFUEL_TYPE_CO2(b.Defaults(), b.Tables(), b.Store());
  const double heating = b.Monthly(zone.position, "KWH-HEAT-M")[0];
  EXPECT_NEAR(zone.kwh_fuel.At(0, kOil), heating * e * 0.5 / sources[0], 1e-9);
  EXPECT_NEAR(zone.kwh_fuel.At(0, kGrid), heating * e * 0.5 / sources[1], 1e-9);
  EXPECT_NEAR(zone.kwh_fuel.At(0, kOil) + zone.kwh_fuel.At(0, kGrid), heating, 1e-4 * heating);
}

}  // namespace

}  // namespace zoneenergy_fuel_test
