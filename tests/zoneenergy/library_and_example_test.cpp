// The library data of the zone and system energy steps (generated tables up to date, per-fuel
// tables as wide as the fuel code list, factors and efficiencies that make sense) and the shipped
// example calculated through these steps with every library name found.
#include "zone_energy_support.h"

#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

using zone_energy_testing::Building;
using zone_energy_testing::BuildingText;
using zone_energy_testing::Months;
using zone_energy_testing::Same;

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

TEST(ExampleOffice, EverySystemGetsTwelveMonthsOfEnergyByFuelWithCo2AndNoMissingName) {
  // The office example with what the set-up, heat-balance and lighting steps would have left on
  // its zones (hand-set here: heating demand, lighting and equipment), calculated as a whole.
  project_testing::Libraries& l = project_testing::Shipped();
  testing_support::QuietLog log;
  project_testing::Loaded loaded =
      project_testing::LoadText(log, testing_support::ReadBytes(project_testing::ExamplePath()), {}, "office.inp");
  ASSERT_FALSE(loaded.stopped) << log.Console();
  PROJECT& project = *loaded.project;
  BOC& store = project.inputStore;
  auto set = [&](int i, const std::string& k, const std::string& v) { store.ModKey(i, k, v); };
  for (HVAC& hvac : project.hvacs) {
    set(hvac.position, "BH-HEAT-SOURCE", "{ \"LTHW boiler\" }");
    set(hvac.position, "BH-FUEL-TYPE", "{ \"Natural Gas\" }");
    set(hvac.position, "BH-HEAT-SSEFF", "{ 0.89 }");
    set(hvac.position, "BH-LOAD", "{ 1 }");
    for (ZONE& zone : hvac.zones) {
      const double area = store.Vnum(zone.position, "AREA");
      set(zone.position, "SERVICE-STRATEGY", "1");
      // Without demand control the outdoor air is the activity's design rate.
      const std::vector<double> design = store.Vlnum(zone.position, "OA-FLOW-PERS-DES");
      Months outdoorAir{};
      for (size_t m = 0; m < 12 && m < design.size(); ++m) outdoorAir[m] = design[m];
      set(zone.position, "OA-FLOW-PERS", zone_energy_testing::ListText(outdoorAir));
      Months demand{};
      const double winter[12] = {40, 34, 26, 14, 5, 1, 0, 0, 3, 12, 26, 37};  // MJ/m2
      for (int m = 0; m < 12; ++m) demand[static_cast<size_t>(m)] = winter[m] * area;
      set(zone.position, "Q-DEM-HEAT-M-ROOM", zone_energy_testing::ListText(demand));
      set(zone.position, "Q-DEM-COOL-M-ROOM", zone_energy_testing::ListText(Same(0)));
      for (const char* k : {"H-VENT-HEAT", "H-INF-HEAT", "SC-KWH-AUX", "OPT-FLOW-NC"}) {
        set(zone.position, k, zone_energy_testing::ListText(Same(0)));
      }
      set(zone.position, "Q-PRIM-LI-M", zone_energy_testing::ListText(Same(3.6 * 1.2 * area)));
      set(zone.position, "KWH-LI-M", zone_energy_testing::ListText(Same(1.2 * area)));
      set(zone.position, "Q-PRIM-EQUP-M", zone_energy_testing::ListText(Same(3.6 * 1.5 * area)));
    }
  }
  ASSERT_TRUE(store.Diagnostics().errors.empty());

  const long defaultsBefore = l.defaults.MissingLookups();
  const long tablesBefore = l.tables.MissingLookups();
  const long guidesBefore = l.hvgTables.MissingLookups();
  project.Calc(l.defaults, l.tables, l.hvgTables);
  for (HVAC& hvac : project.hvacs) hvac.fSolarGainCheck(l.defaults, l.tables, store, l.hvgTables);
  EXPECT_EQ(l.defaults.MissingLookups(), defaultsBefore);
  EXPECT_EQ(l.tables.MissingLookups(), tablesBefore);
  EXPECT_EQ(l.hvgTables.MissingLookups(), guidesBefore);
  EXPECT_TRUE(store.Diagnostics().errors.empty());

  ASSERT_FALSE(project.hvacs.empty());
  for (const HVAC& hvac : project.hvacs) {
    for (const char* k : {"KWH-HEAT-M", "KWH-COOL-M", "KWH-AUX-M", "KWH-EQUP-M", "KWH-LI-M"}) {
      EXPECT_EQ(store.Vlnum(hvac.position, k).size(), 12u) << k;
    }
    EXPECT_GT(store.Vnum(hvac.position, "KWH-HEAT"), 0);
    EXPECT_GT(store.Vnum(hvac.position, "KWH-AUX"), 0);
    EXPECT_GT(store.Vnum(hvac.position, "KG-CO2-HEAT"), 0);
    EXPECT_GT(store.Vnum(hvac.position, "KG-CO2-LI"), 0);
    EXPECT_GT(store.Vnum(hvac.position, "HVACGUIDE-HEAT"), 0);  // an English compliance check
    for (size_t m = 0; m < 12; ++m) EXPECT_GT(hvac.kwh_fuel[m][9], 0);  // pumps and lighting every month
    EXPECT_GT(hvac.kwh_fuel[kYearRow][0], 0);                          // gas heating
    for (const ZONE& zone : hvac.zones) {
      EXPECT_GE(store.Vnum(zone.position, "KG-CO2"), 0);
      EXPECT_EQ(store.Vlnum(zone.position, "Q-DHW").size(), 12u);
      EXPECT_NE(store.Vcod(zone.position, "INTERNAL-BLINDS"), " ");
    }
  }
  // The open-plan office has internal blinds on its south windows; its 8 m pipe loses hot water.
  const ZONE& office = project.hvacs.front().zones.front();
  EXPECT_EQ(store.Vcod(office.position, "INTERNAL-BLINDS"), "YES");
  EXPECT_GT(store.Vlnum(office.position, "DHW-DIST-LOSS")[0], 0);
}

}  // namespace
