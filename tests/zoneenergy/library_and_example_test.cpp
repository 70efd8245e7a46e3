// The library data of the zone and system energy steps (generated tables up to date, per-fuel
// tables as wide as the fuel code list, factors and efficiencies that make sense) and both shipped
// examples calculated whole, every system's energy by fuel checked against its end uses, its
// zones and the fuel factors, with every library name found.
#include "zone_energy_support.h"

#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

using zone_energy_testing::Building;
using zone_energy_testing::BuildingText;
using zone_energy_testing::Months;
using zone_energy_testing::Tolerance;

namespace {

TEST(ZoneEnergyLibrary, GeneratedTablesAreWhatTheirScriptWrites) {
  testing_support::ScratchDir scratch;
  const std::string command = "python3 '" + std::string(TOLV_SOURCE_DIR) +
                              "/tools/library/zone_energy_tables.py' --check >'" + scratch.File("log") + "' 2>&1";
  const int status = std::system(command.c_str());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << testing_support::ReadBytes(scratch.File("log"));
}

TEST(ZoneEnergyLibrary, PerFuelTablesAreAsWideAsTheFuelCodeList) {
  Building b(BuildingText().System("S", "Central heating using water: radiators"));
  const Propiedad* fuel = b.Store().ClassByName("HVAC-SYSTEM")->FindKeyword("FUEL-TYPE");
  ASSERT_NE(fuel, nullptr);
  const int fuels = static_cast<int>(fuel->codes.size());
  ASSERT_EQ(fuels, 13);
  const PROJECTTables& t = b.Tables();
  for (const char* name : {"tKGCO2_2019", "tKWH_PRIM_2019", "tKGCO2_JER", "tKWH_PRIM_JER"}) {
    EXPECT_NE(t.Value(name, 1, fuels), -5555) << name;
    EXPECT_EQ(t.Value(name, 1, fuels + 1), -5555) << name;
    for (int c = 1; c <= fuels; ++c) EXPECT_GT(t.Value(name, 1, c), 0) << name << " " << c;
  }
  // Each cooling-fuel choice names a fuel code.
  const Propiedad* cooling = b.Store().ClassByName("HVAC-SYSTEM")->FindKeyword("FUEL-TYPE-COOL");
  for (size_t c = 1; c <= cooling->codes.size(); ++c) {
    const int code = t.Vint("tFUEL_TYPE_COOL", 1, static_cast<int>(c));
    EXPECT_TRUE(code >= 1 && code <= fuels) << cooling->codes[c - 1].name;
    EXPECT_EQ(fuel->codes[static_cast<size_t>(code - 1)].name, cooling->codes[c - 1].name);
  }
}

TEST(ZoneEnergyLibrary, FactorsAndComparisonEfficienciesArePlausible) {
  const PROJECTTables& t = project_testing::Shipped().tables;
  // The monthly grid factors average to the annual factor (within 2 %), winter above summer.
  double co2 = 0, primary = 0;
  for (int m = 1; m <= 12; ++m) {
    co2 += t.Value("tKGCO2_ELEC_M", 1, m) / 12;
    primary += t.Value("tKWH_PRIM_ELEC_M", 1, m) / 12;
  }
  EXPECT_NEAR(co2, t.Value("tKGCO2_2019", 1, 10), 0.02 * co2);
  EXPECT_NEAR(primary, t.Value("tKWH_PRIM_2019", 1, 10), 0.02 * primary);
  EXPECT_GT(t.Value("tKGCO2_ELEC_M", 1, 1), t.Value("tKGCO2_ELEC_M", 1, 7));
  // Every comparison efficiency is positive: boilers below 1, heat pumps above.
  for (int c = 1; c <= 20; ++c) {
    for (int k = 1; k <= 8; ++k) EXPECT_GT(t.Value("Not_Space_Heat_SEff_" + std::to_string(k), 1, c), 0) << k << " " << c;
    EXPECT_LT(t.Value("Not_Space_Heat_SEff_2", 1, c), 1);
    EXPECT_GT(t.Value("Not_Space_Heat_SEff_4", 1, c), 1);
    EXPECT_GT(t.Value("Not_Dist_Heat_SEFF", 1, c), 0);
    EXPECT_GT(t.Value("Not_Space_Cool_SEER", 1, c), 1);
    EXPECT_GT(t.Value("Not_Space_Cool_SEER", 2, c), 1);
  }
  EXPECT_EQ(t.Value("tDHW_TEMP", 1, 1) - t.Value("tDHW_TEMP", 1, 2), 50);
}

// The grid factor of month m (1..12) after the power-factor correction: the factor that every
// electricity kWh of the examples' systems takes (neither example is in Jersey).
double GridFactor(const PROJECTTables& t, double powerFactor, int m) {
  return t.Value("tKGCO2_ELEC_M", 1, m) * (1.0 - powerFactor);
}

// CO2 of a monthly fuel list by the rule every end use follows: grid electricity month by month
// at the corrected grid factor, any other fuel at its annual factor.
double Co2Of(const PROJECTTables& t, double powerFactor, int fuel, const Months& kwh) {
  double kg = 0.0;
  for (int m = 1; m <= 12; ++m) {
    kg += kwh[static_cast<size_t>(m - 1)] * (fuel == 10 ? GridFactor(t, powerFactor, m) : t.Value("tKGCO2_2019", 1, fuel));
  }
  return kg;
}

// A system's end uses by month, read back as its totals wrote them.
struct EndUses {
  Months heat{}, cool{}, aux{}, equipment{}, lighting{};
};

Months Monthly(const BOC& store, int at, const char* keyword) {
  const std::vector<double> list = store.Vlnum(at, keyword);
  EXPECT_EQ(list.size(), 12u) << store.Object(at).name << " " << keyword;
  Months m{};
  for (size_t i = 0; i < 12 && i < list.size(); ++i) {
    m[i] = list[i];
    EXPECT_NE(list[i], -5555) << store.Object(at).name << " " << keyword << " month " << i + 1;
  }
  return m;
}

double Sum(const Months& m) {
  double s = 0.0;
  for (double v : m) s += v;
  return s;
}

// The system's block against its end-use totals, its zones' blocks and the fuel factors.
void ExpectSystemEnergyByFuel(const PROJECT& project, const HVAC& hvac) {
  const BOC& store = project.inputStore;
  const PROJECTTables& t = project_testing::Shipped().tables;
  const int h = hvac.position;
  const std::string& name = store.Object(h).name;
  SCOPED_TRACE(name);
  const double powerFactor = t.Value("tPOWER_FACTOR", 1, store.Vcodid(project.generalPos, "ELEC-POWER-FACTOR"));
  const int coolingFuel = t.Vint("tFUEL_TYPE_COOL", 1, store.Vcodid(h, "FUEL-TYPE-COOL"));
  EndUses u{Monthly(store, h, "KWH-HEAT-M"), Monthly(store, h, "KWH-COOL-M"), Monthly(store, h, "KWH-AUX-M"),
            Monthly(store, h, "KWH-EQUP-M"), Monthly(store, h, "KWH-LI-M")};
  // Every system of the examples heats, and runs fans or pumps and lights every month.
  EXPECT_GT(Sum(u.heat), 0);
  for (size_t m = 0; m < 12; ++m) {
    EXPECT_GT(u.aux[m] + u.lighting[m], 0) << "month " << m + 1;
    EXPECT_GT(u.equipment[m], 0) << "month " << m + 1;
  }
  for (const auto& [list, total] : {std::pair{&u.heat, "KWH-HEAT"}, {&u.cool, "KWH-COOL"}, {&u.aux, "KWH-AUX"},
                                    {&u.equipment, "KWH-EQUP"}, {&u.lighting, "KWH-LI"}}) {
    EXPECT_CLOSE(store.Vnum(h, total), Sum(*list)) << total;
  }

  // The fuels the heating may go to: the heat sources of the system's bivalent lists, which the
  // set-up leaves with the system's own source last.
  std::vector<int> heatingFuels;
  for (const std::string& fuel : store.Vltext(h, "BH-FUEL-TYPE")) heatingFuels.push_back(FuelTypeId(fuel));
  ASSERT_FALSE(heatingFuels.empty());
  EXPECT_EQ(heatingFuels.back(), store.Vcodid(h, "FUEL-TYPE"));
  // Each source delivers the share e x load / e(i) of the heating, e the system's combined
  // efficiency: the core of the mixed example, a gas boiler with an air-source heat pump taking
  // 35 % of the load at 2.6, puts 0.35 x e / 2.6 of its heating on grid electricity.
  const std::vector<double> loads = store.Vlnum(h, "BH-LOAD");
  const std::vector<double> efficiencies = store.Vlnum(h, "BH-HEAT-SSEFF");
  ASSERT_EQ(loads.size(), heatingFuels.size());
  ASSERT_EQ(efficiencies.size(), heatingFuels.size());
  std::array<double, kFuelCount> shares{};
  for (size_t i = 0; i < loads.size(); ++i) {
    shares[static_cast<size_t>(heatingFuels[i] - 1)] += store.Vnum(h, "HEAT-SSEFF") * loads[i] / efficiencies[i];
  }
  for (size_t c = 0; c < static_cast<size_t>(kFuelCount); ++c) {
    EXPECT_NEAR(hvac.kwh_heat_fuel[kYearRow][c], shares[c] * Sum(u.heat), Tolerance(Sum(u.heat))) << "fuel " << c + 1;
  }

  // Month by month the fuel columns hold heating, cooling, auxiliary energy and lighting, and
  // nothing of the equipment; the heating table holds the heating alone. Apart from heating, a
  // column holds the cooling when it is the cooling fuel, and the grid-electricity column the
  // fans, pumps and lighting.
  Months heatByFuel{};
  std::array<double, kFuelCount> year{}, heatYear{};
  for (size_t m = 0; m < 12; ++m) {
    SCOPED_TRACE("month " + std::to_string(m + 1));
    double all = 0.0, heating = 0.0;
    for (int c = 0; c < kFuelCount; ++c) {
      const size_t col = static_cast<size_t>(c);
      const double cell = hvac.kwh_fuel[m][col], heatCell = hvac.kwh_heat_fuel[m][col];
      all += cell;
      heating += heatCell;
      year[col] += cell;
      heatYear[col] += heatCell;
      EXPECT_DOUBLE_EQ(hvac.mj_fuel[m][col], 3.6 * cell) << "fuel " << c + 1;
      if (std::find(heatingFuels.begin(), heatingFuels.end(), c + 1) == heatingFuels.end()) {
        EXPECT_EQ(heatCell, 0) << "fuel " << c + 1;
      }
      const double other = (c + 1 == coolingFuel ? u.cool[m] : 0.0) + (c + 1 == 10 ? u.aux[m] + u.lighting[m] : 0.0);
      EXPECT_NEAR(cell - heatCell, other, Tolerance(other + u.heat[m])) << "fuel " << c + 1;
    }
    heatByFuel[m] = heating;
    EXPECT_CLOSE(all, u.heat[m] + u.cool[m] + u.aux[m] + u.lighting[m]);
    EXPECT_CLOSE(heating, u.heat[m]);
  }
  for (size_t c = 0; c < static_cast<size_t>(kFuelCount); ++c) {
    EXPECT_NEAR(hvac.kwh_fuel[kYearRow][c], year[c], 1e-9 * (1 + year[c])) << "fuel " << c + 1;
    EXPECT_NEAR(hvac.kwh_heat_fuel[kYearRow][c], heatYear[c], 1e-9 * (1 + heatYear[c])) << "fuel " << c + 1;
  }

  // The system's block is its zones' blocks, each times the zone's multiplier; so is its
  // heat-pump heat. Every heat pump of the examples runs on grid electricity and no other heat
  // source does, so that heat is the electric heating.
  FuelTable zones{};
  double heatPump = 0.0, zoneCo2 = 0.0;
  for (const ZONE& zone : hvac.zones) {
    const double multiplier = store.Vnum(zone.position, "MULTIPLIER");
    for (size_t r = 0; r < static_cast<size_t>(kFuelTableRows); ++r) {
      for (size_t c = 0; c < static_cast<size_t>(kFuelCount); ++c) zones[r][c] += multiplier * zone.kwh_fuel.At(r, c);
    }
    heatPump += multiplier * store.Vnum(zone.position, "KWH-HEATPUMP-HEAT");
    zoneCo2 += multiplier * store.Vnum(zone.position, "KG-CO2");
  }
  for (size_t r = 0; r < static_cast<size_t>(kFuelTableRows); ++r) {
    for (size_t c = 0; c < static_cast<size_t>(kFuelCount); ++c) {
      EXPECT_NEAR(hvac.kwh_fuel[r][c], zones[r][c], 1e-9 * (1 + zones[r][c])) << "row " << r << " fuel " << c + 1;
    }
  }
  EXPECT_CLOSE(store.Vnum(h, "KWH-HEATPUMP-HEAT"), heatPump);
  EXPECT_CLOSE(store.Vnum(h, "KWH-HEATPUMP-HEAT"), hvac.kwh_heat_fuel[kYearRow][9]);

  // CO2: the heating by fuel at each fuel's factor, the electric end uses at the monthly grid
  // factors, the cooling at its fuel's; and the zones' CO2 of all four end uses adds up to the
  // system's four figures.
  double heatCo2 = 0.0;
  for (int c = 0; c < kFuelCount; ++c) {
    Months column{};
    for (size_t m = 0; m < 12; ++m) column[m] = hvac.kwh_heat_fuel[m][static_cast<size_t>(c)];
    const double expected = Co2Of(t, powerFactor, c + 1, column);
    EXPECT_NEAR(hvac.co2_fuel[2][static_cast<size_t>(c)], expected, 1e-9 * (1 + expected)) << "fuel " << c + 1;
    for (size_t r : {0u, 1u, 3u}) EXPECT_EQ(hvac.co2_fuel[r][static_cast<size_t>(c)], 0) << "row " << r;
    heatCo2 += expected;
  }
  EXPECT_GT(heatCo2, 0);
  EXPECT_CLOSE(store.Vnum(h, "KG-CO2-HEAT"), heatCo2);
  EXPECT_CLOSE(store.Vnum(h, "KG-CO2-COOL"), Co2Of(t, powerFactor, coolingFuel, u.cool));
  EXPECT_CLOSE(store.Vnum(h, "KG-CO2-AUX"), Co2Of(t, powerFactor, 10, u.aux));
  EXPECT_CLOSE(store.Vnum(h, "KG-CO2-LI"), Co2Of(t, powerFactor, 10, u.lighting));
  EXPECT_CLOSE(zoneCo2, store.Vnum(h, "KG-CO2-HEAT") + store.Vnum(h, "KG-CO2-COOL") + store.Vnum(h, "KG-CO2-AUX") +
                            store.Vnum(h, "KG-CO2-LI"));
  for (const char* k : {"KG-CO2-HEAT", "KG-CO2-COOL", "KG-CO2-AUX", "KG-CO2-LI", "KWH-HEATPUMP-HEAT"}) {
    EXPECT_NE(store.Vnum(h, k), -5555) << k;
  }
}

struct ShippedExample {
  const char* file;
  const char* zoneWithBlinds;  // a zone whose windows have internal blinds
};

TEST(ShippedExamples, EverySystemGetsTwelveMonthsOfEnergyByFuelWithCo2AndNoMissingName) {
  for (const ShippedExample& example : {ShippedExample{"office.inp", "Open-plan office"},
                                        ShippedExample{"mixed.inp", "Fitness room"}}) {
    SCOPED_TRACE(example.file);
    project_testing::Libraries& l = project_testing::Shipped();
    testing_support::QuietLog log;
    project_testing::Loaded loaded = project_testing::LoadText(
        log, testing_support::ReadBytes(std::string(TOLV_SOURCE_DIR) + "/examples/" + example.file), {}, example.file);
    ASSERT_FALSE(loaded.stopped) << log.Console();
    PROJECT& project = *loaded.project;
    BOC& store = project.inputStore;
    ASSERT_NE(store.Vcodid(project.compliancePos, "BR-TYPE"), 6);  // the factors above are not Jersey's

    const long defaultsBefore = l.defaults.MissingLookups();
    const long tablesBefore = l.tables.MissingLookups();
    const long guidesBefore = l.hvgTables.MissingLookups();
    project.Calc(l.defaults, l.tables, l.hvgTables);
    for (HVAC& hvac : project.hvacs) hvac.fSolarGainCheck(l.defaults, l.tables, store, l.hvgTables);
    EXPECT_EQ(l.defaults.MissingLookups(), defaultsBefore) << testing::PrintToString(l.defaults.MissingNames());
    EXPECT_EQ(l.tables.MissingLookups(), tablesBefore) << testing::PrintToString(l.tables.MissingNames());
    EXPECT_EQ(l.hvgTables.MissingLookups(), guidesBefore) << testing::PrintToString(l.hvgTables.MissingNames());
    EXPECT_TRUE(store.Diagnostics().errors.empty());

    ASSERT_FALSE(project.hvacs.empty());
    for (const HVAC& hvac : project.hvacs) {
      ExpectSystemEnergyByFuel(project, hvac);
      // Both are compliance checks in England or Wales: a heating system has its guide value.
      if (l.tables.Value("tSYS_HEAT", 1, store.Vcodid(hvac.position, "TYPE")) == 1) {
        EXPECT_GT(store.Vnum(hvac.position, "HVACGUIDE-HEAT"), 0) << store.Object(hvac.position).name;
      }
      for (const ZONE& zone : hvac.zones) {
        EXPECT_GE(store.Vnum(zone.position, "KG-CO2"), 0);
        EXPECT_EQ(store.Vlnum(zone.position, "Q-DHW").size(), 12u);
        EXPECT_NE(store.Vcod(zone.position, "INTERNAL-BLINDS"), " ");
      }
    }
    int blinds = -1;
    for (int i = 0; i < store.ObjectCount(); ++i) {
      if (store.Object(i).name == example.zoneWithBlinds) blinds = i;
    }
    ASSERT_GE(blinds, 0) << example.zoneWithBlinds;
    EXPECT_EQ(store.Vcod(blinds, "INTERNAL-BLINDS"), "YES");
    EXPECT_GT(store.Vlnum(blinds, "DHW-DIST-LOSS")[0], 0);
  }
}

}  // namespace
