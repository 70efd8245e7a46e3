// The small building of the result-file tests: loaded from tests/fixtures/results/small.inp and
// then given, by hand, every figure that the sections read, as the calculation would have
// stored them. Figures follow simple patterns so that a golden file can be checked by eye, and
// include values that exercise each rule of the number format.
#pragma once

#include "project/project_test_support.h"

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "core/auxiliar.h"
#include "core/textfile.h"
#include "load_support.h"

namespace results_testing {

using testing_support::QuietLog;

// Names are relative to the results folder of the fixtures; the call inside is qualified because
// an unqualified Fixture here would call this function again.
inline std::string Fixture(const std::string& name) { return testing_support::Fixture("results/" + name); }

// The library defaults of the sections at the tests' own values, with the shipped tables.
struct SectionLibraries {
  PROJECTDefaults defaults;
  // Bound by reference, not copied: anything written through it changes the tables that Shipped()
  // handed out, while defaults belongs to each instance and is read afresh.
  PROJECTTables& tables = project_testing::Shipped().tables;
  SectionLibraries() { defaults.Init(Fixture("section_defaults.lib")); }
};

// "{ a, b, ... }" of the values in the engine's number text.
inline std::string ListText(const std::vector<double>& values) {
  // An empty list still gives both braces. The values pass through the six-digit number text, so
  // 1234567.8 is kept as 1.23457e+06 and a report reads that rounded figure.
  std::string text = "{ ";
  for (size_t i = 0; i < values.size(); ++i) text += (i > 0 ? ", " : "") + num2string(values[i], -1);
  return text + " }";
}

// Twelve months: first, first + step, ...
inline std::vector<double> Months(double first, double step = 0) {
  // The step is added to the first value and never compounded: Months(100, -12.5) runs from 100 in
  // January through 0 in September to -37.5 in December.
  std::vector<double> v(12);
  for (size_t m = 0; m < 12; ++m) v[m] = first + step * static_cast<double>(m);
  return v;
}

// Loads the building, lays the hand-set figures over it, and lets a test replace single keywords
// through Set before it asks Project() for a report. Values set by a test win because SetFigures
// has already run in the constructor.
class SmallBuilding {
 public:
  explicit SmallBuilding(const QuietLog& log, bool handSet = true)
      : loaded_(project_testing::LoadText(log, testing_support::ReadBytes(Fixture("small.inp")), {}, "small.inp")) {
    // The ASSERT macros return from the enclosing function and cannot stand in a constructor, so a
    // stopped load is recorded as a failure along with the console text.
    EXPECT_FALSE(loaded_.stopped) << log.Console();
    if (handSet) SetFigures();
  }

  PROJECT& Project() { return *loaded_.project; }
  BOC& Store() { return loaded_.project->inputStore; }
  const std::string& InputPath() const { return loaded_.inputPath; }

  // The result is the object's position in the store, found by exact name, the first match
  // winning. An unknown name fails the test and gives -1, which is no position, so a misspelt name
  // shows up here first.
  int At(const std::string& name) {
    for (int i = 0; i < Store().ObjectCount(); ++i)
      if (Store().Object(i).name == name) return i;
    ADD_FAILURE() << "no object " << name;
    return -1;
  }
  // The other overloads end here, so every keyword value reaches the store as text. Setting a
  // keyword again replaces its value.
  void Set(const std::string& name, const std::string& keyword, const std::string& text) {
    Store().ModKey(At(name), keyword, text);
  }
  // Uses the engine's own number text, so negative zero arrives as -0 and 500000000 as 5e+08.
  void Set(const std::string& name, const std::string& keyword, double x) { Set(name, keyword, num2string(x, -1)); }
  // Callers spell out std::vector<double>{...} on purpose: a bare {0} would select the double
  // overload and store a single number instead of a list of one.
  void Set(const std::string& name, const std::string& keyword, const std::vector<double>& values) {
    Set(name, keyword, ListText(values));
  }
  void SetGeneral(const std::string& keyword, const std::string& text) { Set("Building", keyword, text); }
  void SetCompliance(const std::string& keyword, const std::string& text) { Set("Compliance", keyword, text); }

 private:
  // Most figures scale with k, which is 1, 2 and 3 for the three zones, so a figure in a report
  // can be traced to its zone. Those without k are the same in each zone.
  void SetZone(const std::string& zone, double k) {
    // Internal gains and lighting.
    Set(zone, "PERS-HG-SEN", Months(2.5 * k, 0.1));
    Set(zone, "EQUP-HG-SEN", Months(4 * k, -0.2));
    Set(zone, "Q-I-LI", Months(300 * k, 12.5));
    Set(zone, "Q-I-VENT", Months(0));
    Set(zone, "Q-I", Months(1000 * k, 25));
    Set(zone, "LIGHT-PW", 11.25 * k);
    Set(zone, "LIGHT-DL-AREA-PERC", 35 * k);
    Set(zone, "LIGHT-FACTOR-EQU", 2.75);
    Set(zone, "LIGHT-WALL/FLOOR-AREA", "-5555");
    // Heat balance: energies, ratios, time constants; the solar gains of one zone are small.
    const char* energies[] = {"Q-SUN-T", "Q-SUN-NT", "Q-SC-COOL", "Q-TR-COOL", "Q-VENT-COOL", "Q-VENT-COOL-NC",
                              "Q-LOSS-COOL", "Q-DEM-COOL-M-ROOM", "Q-SUN", "Q-SC-HEAT", "Q-SC-HEAT-DIRECT",
                              "Q-TR-HEAT", "Q-VENT-HEAT", "Q-GAIN-HEAT", "Q-DEM-HEAT-M-ROOM"};
    // Each keyword starts 37.5 * k above the one before: for k = 1, Q-SUN-T starts at 100,
    // Q-SUN-NT at 137.5 and Q-SUN, the ninth, at 400.
    double base = 100 * k;
    for (const char* keyword : energies) {
      // With a step of an eighth of the start, September is exactly zero and October to December
      // are negative.
      Set(zone, keyword, Months(base, -base / 8));  // goes negative in the later months
      base += 37.5 * k;
    }
    // This and the next line must follow the loop, which has already given both keywords ordinary
    // figures. For k = 1 the months run from 4e-05 to 0.00015, crossing from exponent to
    // positional form at 0.0001 in July.
    Set(zone, "Q-SUN-NT", Months(0.00004 * k, 0.00001));
    Set(zone, "Q-SC-HEAT", Months(10 * k, 1));
    const char* ratios[] = {"R-B-COOL", "GAIN-LOSS-RATIO-C", "A-FACTOR-COOL", "GAIN-LOSS-RATIO-H", "R-B-HEAT",
                            "A-FACTOR-HEAT"};
    double r = 0.1;
    for (const char* keyword : ratios) {
      Set(zone, keyword, Months(r, 0.05));
      r += 0.05;
    }
    Set(zone, "TAU-COOL", Months(48 * k, 2));
    Set(zone, "TAU-HEAT", Months(52 * k, 2));
    Set(zone, "COOL-INTERMIT-RED", Months(0.9, -0.01));
    Set(zone, "HEAT-INTERMIT-RED", Months(0.8, 0.01));
    // Envelope sums and the solar-gain check.
    Set(zone, "H-TR", 80 * k);
    // A tenth of H-TR in every zone, so bridges over plane coefficient is 8 / 72 = 0.111111
    // whatever the zone multipliers are.
    Set(zone, "H-TR-TM", 8 * k);
    Set(zone, "AREA-WALL", 40 * k);
    Set(zone, "AREA-ROOF", 1234567.8);
    Set(zone, "AREA-FLOOR", 12.5);
    Set(zone, "SOLAR-GAIN", 1500 * k);
    Set(zone, "SOLAR-GAIN-LIMITS", std::vector<double>{900 * k, 450, 0, 1350 * k, 11.1 * k});
    // Junctions: lengths and transmittances, the metal-cladding kinds with their own.
    const char* junctions[] = {"ROOF-WALL", "WALL-GRND", "WALL-WALL", "WALL-FLR", "LINTEL", "SILL", "JAMB", "OTHER"};
    // Counts the kinds from 1 to 8, so a length or transmittance tells its place in the list:
    // SILL, the sixth, has length 30 * k and transmittance 0.06.
    double j = 1;
    for (const char* kind : junctions) {
      Set(zone, std::string("JNCT-L-") + kind, 5 * j * k);
      Set(zone, std::string("JNCT-") + kind, 0.01 * j);
      // The third kind, WALL-WALL, gets no metal-cladding length but keeps its transmittance,
      // which gives a row with a zero length.
      Set(zone, std::string("JNCT-L-") + kind + "-MC", j == 3 ? 0 : 2 * j);
      Set(zone, std::string("JNCT-") + kind + "-MC", 0.02 * j);
      ++j;
    }
    // Fan auxiliary energy.
    const char* fans[] = {"AE-PIG", "AE-PLG", "AE-PSG", "AE-PSC", "AE-PFL", "AE-PVL", "AE-PIL", "AE-PSH",
                          "AE-SCR", "AE-FAR", "AE-FPS1", "AE-FPS2", "AE-FPS3", "AE-FPS4", "AE-FPS5", "AE-FPS"};
    double f = 1;
    // The figures climb in quarters of k: for k = 1 from 0.25 for AE-PIG to 4 for AE-FPS.
    for (const char* keyword : fans) Set(zone, keyword, f++ * k / 4);
    Set(zone, "AE-FAN", Months(0.5 * k, 0.0125));
    Set(zone, "IVREN-ID", 1000 + k);
  }

  void SetSystem(const std::string& system, double area, double k) {
    Set(system, "AREA", area);
    Set(system, "MULTIPLIER", k > 1 ? "2" : "1");
    const char* lists[] = {"Q-DEM-HEAT-M", "Q-DEM-COOL-M", "Q-PRIM-HEAT-M", "Q-PRIM-COOL-M", "Q-AUX-M",
                           "Q-PRIM-EQUP-M", "Q-PRIM-LI-M"};
    double base = 2000 * k;
    for (const char* keyword : lists) {
      // November comes out at zero and December at minus a tenth of the start.
      Set(system, keyword, Months(base, -base / 10));
      base /= 2;
    }
    const char* kwh[] = {"KWH-HEAT-M", "KWH-COOL-M", "KWH-AUX-M", "KWH-EQUP-M", "KWH-LI-M"};
    const char* kwhYear[] = {"KWH-HEAT", "KWH-COOL", "KWH-AUX", "KWH-EQUP", "KWH-LI"};
    // Starts again from the first list's 2000 * k, now divided by 3.6 to turn MJ into kWh.
    base = 2000 * k / 3.6;
    for (size_t i = 0; i < 5; ++i) {
      Set(system, kwh[i], Months(base, -base / 10));
      // The sum of the twelve months written above, 66 being 0 + 1 + ... + 11. It comes to 5.4 *
      // base, so KWH-HEAT is 3000 for k = 1.
      Set(system, kwhYear[i], base * 12 - base / 10 * 66);
      base /= 2;
    }
    // Energy by fuel: gas and grid electricity, and grid-displaced electricity that no column shows.
    HVAC& record = *FindSystem(system);
    for (size_t m = 0; m < 12; ++m) {
      const double gas = 1000 * k + 10 * static_cast<double>(m);
      const double electricity = 250 * k;
      record.kwh_fuel[m][0] = gas;
      record.kwh_fuel[m][9] = electricity;
      record.kwh_fuel[m][10] = 99;
      // The monthly cells are assigned but the year row is added to, so a second SetSystem for the
      // same system would count its year twice. For k = 1 gas adds up to 12660.
      record.kwh_fuel[kYearRow][0] += gas;
      record.kwh_fuel[kYearRow][9] += electricity;
      record.kwh_fuel[kYearRow][10] += 99;
    }
    // Has to come after the sums, because it converts the year row along with the months.
    for (size_t r = 0; r < kFuelTableRows; ++r)
      for (size_t c = 0; c < kFuelCount; ++c) record.mj_fuel[r][c] = record.kwh_fuel[r][c] * 3.6;
  }

  // A miss fails the test but still returns the first system, so that the caller can dereference
  // the result; the project must hold at least one.
  HVAC* FindSystem(const std::string& name) {
    for (HVAC& h : Project().hvacs)
      if (Store().Object(h.position).name == name) return &h;
    ADD_FAILURE() << "no system " << name;
    return &Project().hvacs.front();
  }

  void SetFigures() {
    SetZone("Office", 1);
    SetZone("Store", 2);
    SetZone("Hall", 3);
    Set("Store", "MULTIPLIER", "3");
    Set("Office", "SOLAR-GAIN-CHECK", "YES");
    // The flags differ by zone: Office is checked and over its limit, Store is over but not
    // checked, and Hall is checked with no over-limit flag set here.
    Set("Office", "SOLAR-GAIN-OVER-LIMIT", "YES");
    Set("Store", "SOLAR-GAIN-CHECK", "NO");
    Set("Store", "SOLAR-GAIN-OVER-LIMIT", "YES");
    Set("Hall", "SOLAR-GAIN-CHECK", "YES");
    // Replaces the 1003 from SetZone. Seven digits matter: written as a figure this would become
    // 1.23457e+06.
    Set("Hall", "IVREN-ID", "1234567");
    Set("Hall", "ACT-DBS-ACU", "NO");
    SetSystem("System A", 250, 1);
    SetSystem("System B", 250, 2);

    // Walls, openings and bridges.
    const char* walls[] = {"Office south", "Office roof", "Party wall", "Store east", "Store floor", "Hall north"};
    const double net[] = {32, 98, 30, 20, 50, 56};
    const double u[] = {0.26, 0.18, 0.5, 0.3, 0.22, 0.35};
    for (size_t i = 0; i < 6; ++i) {
      Set(walls[i], "NET-AREA", net[i]);
      Set(walls[i], "U-VALUE", u[i]);
    }
    Set("Office roof", "MULTIPLIER", "2");
    Set("Office window", "U-VALUE", 1.6);
    Set("Office window", "DEV-PROJ-RATIO", 1);
    Set("Office rooflight", "U-VALUE", 2.2);
    Set("Office rooflight", "DEV-PROJ-RATIO", 1.25);
    Set("Office door", "U-VALUE", 1.8);
    Set("Hall door", "U-VALUE", 2.5);
    Set("Hall door", "MULTIPLIER", "2");

    // Hot water: one generator with a store and a loop, one with neither.
    Set("Heater", "STORE-SYSTEM", "YES");
    Set("Heater", "STORE-VOL", 150.04);
    Set("Heater", "STORE-LOSS", 12.3456);
    Set("Heater", "SEC-CIRCULATION", "YES");
    Set("Heater", "SEC-CIRC-LOSS/M", 7.891);
    Set("Heater", "SEC-PUMP-POWER", 0.04567);
    Set("Heater", "SEC-LOOP-LENGTH", 35.55);
    Set("Heater", "IVREN-ID", "2001");
    Set("Heater", "Q-SES-DHW", Months(300, 30));
    Set("Boiler water", "STORE-VOL", 300);
    Set("Boiler water", "IVREN-ID", "2002");
    Set("Boiler water", "Q-SES-DHW", Months(0));

    // On-site generation.
    Set("Roof array", "KWH-DISP", 1200);
    // Annual and monthly figures are set independently: these months add up to 930, not 1200, so
    // neither can be worked out from the other.
    Set("Roof array", "KWH-DISP-M", Months(50, 5));
    Set("Roof array", "MULTIPLIER", "3");
    Set("Roof array", "KG-CO2-DISP", 500);
    Set("Roof array", "KWH-PRIM-DISP", 1800);
    Set("Canopy array", "KWH-DISP", 240);
    Set("Canopy array", "KWH-DISP-M", Months(20));
    Set("Canopy array", "KG-CO2-DISP", 100);
    Set("Canopy array", "KWH-PRIM-DISP", 360);
    Set("Turbine", "KWH-DISP", 600);
    Set("Turbine", "KWH-DISP-M", Months(80, -5));
    Set("Turbine", "KG-CO2-DISP", 250);
    Set("Turbine", "KWH-PRIM-DISP", 900);
    Set("Engine", "KWH-DISP", 1800);
    Set("Engine", "KWH-DISP-M", Months(150));
    Set("Engine", "KWH-HEAT-M", Months(10));
    Set("Engine", "KWH-HEATCOOL-M", Months(0));
    Set("Engine", "KWH-DHW-M", Months(5));
    Set("Engine", "KG-CO2-DISP", 700);
    Set("Engine", "KWH-PRIM-DISP", 2700);
    // Far larger than the other generators, so the building's CHP total of 1800 would visibly
    // change if this one were counted.
    Set("Second engine", "KWH-DISP", 999999);
    Set("Second engine", "KWH-DISP-M", Months(99999));

    // Solar collectors: a transpired one on two walls, a non-transpired one on one.
    Set("Wall collector", "AREA", 40);
    Set("Wall collector", "OPERATION-TYPE", "Fixed flow");
    Set("Wall collector", "WALL-N", 2);
    Set("Wall collector", "INWALL-AREA", std::vector<double>{30, 10});
    // Walls are named by store position, hence At. The added 0.9 leads to Office south only if the
    // fraction is dropped; rounding to nearest would give the next object.
    Set("Wall collector", "WALL-ID", std::vector<double>{At("Office south") + 0.9, static_cast<double>(At("Store east"))});
    Set("Wall collector", "KWH-AUX", Months(40, 4));
    Set("Wall collector", "ZONE-SET-POINT", Months(21));
    std::vector<double> twoWalls(24), oneMode24(24);
    // Twelve months for each of two walls, all different: the first is 1, the thirteenth 7 and the
    // last 12.5.
    for (size_t i = 0; i < 24; ++i) twoWalls[i] = 1 + 0.5 * static_cast<double>(i);
    Set("Wall collector", "REP-WIND-SPEED", twoWalls);
    Set("Wall collector", "REP-SOLAR-GAIN", Months(100, 10));  // too short for the second wall at first
    Set("Wall collector", "REP-SOLAR-GAIN", twoWalls);
    Set("Wall collector", "REP-Q-TSC", twoWalls);
    Set("Wall collector", "REP-AIR-FLOW-RATE", Months(0.4, 0.01));
    const char* terms[] = {"REP-HC", "REP-T", "REP-HR", "REP-CEFF", "REP-INC-TDEL", "REP-TACT"};
    for (const char* term : terms) Set("Wall collector", term, twoWalls);
    Set("Glazed collector", "TYPE-COLLECTOR", "Non-transpired");
    Set("Glazed collector", "AREA", 12);
    Set("Glazed collector", "WALL-N", 1);
    Set("Glazed collector", "INWALL-AREA", std::vector<double>{12});
    Set("Glazed collector", "WALL-ID", std::vector<double>{static_cast<double>(At("Hall north"))});
    Set("Glazed collector", "KWH-AUX", Months(6));
    Set("Glazed collector", "Q-NTSC", Months(30, 3));
    Set("Glazed collector", "AIR-FLOW-RATE", Months(0.2));

    // Building totals.
    SetGeneral("AREA", "600");
    const char* endUses[] = {"HEAT", "COOL", "AUX", "LI", "DHW", "EQUP"};
    double base = 6000;
    for (const char* use : endUses) {
      Set("Building", std::string("Q-") + use + "-M", Months(base, -base / 20));
      Set("Building", std::string("KWH-") + use + "-M", Months(base / 3.6, -base / 72));
      // The sum of the twelve months, 8.7 * base: 52200 MJ for HEAT, which the next line turns
      // into 14500 kWh. The base then halves for each end use.
      Set("Building", std::string("Q-") + use, base * 12 - base / 20 * 66);
      Set("Building", std::string("KWH-") + use, (base * 12 - base / 20 * 66) / 3.6);
      base /= 2;
    }
    // The totals from here on are round figures of their own, not sums: the end uses above add up
    // to about 28547 kWh.
    SetGeneral("KWH-TOTAL", "40000");
    SetGeneral("KWH-DISP", "5000");
    SetGeneral("KWH-DISP-M", ListText(Months(400, 5)));
    SetGeneral("Q-DISP", "18000");
    SetGeneral("Q-DISP-M", ListText(Months(1440, 18)));
    SetGeneral("KG-CO2", "12000");
    SetGeneral("KG-CO2-DISP", "1500");
    SetGeneral("KWH-PRIM", "60000");
    SetGeneral("KWH-PRIM-DISP", "7000");
    SetGeneral("KWH-DEL", "45000");
    // The building's energy by fuel: gas, grid electricity and district heat, with
    // grid-displaced electricity (fuel 11) that no column shows and no "All" counts.
    GENERAL& general = Project().generals.front();
    // The first number is a zero-based column, so 10 is the fuel numbered 11.
    const std::pair<size_t, double> fuels[] = {{0, 2000}, {9, 800}, {10, 555}, {12, 120}};
    for (const auto& [fuel, first] : fuels) {
      for (size_t m = 0; m < 12; ++m) {
        // The same fall for every fuel takes the smallest, starting at 120, below zero from June
        // on, and its year to -210.
        const double kwh = first - 25 * static_cast<double>(m);
        general.KWH_FUEL_M[m][fuel] = kwh;
        general.Q_FUEL_M[m][fuel] = 3.6 * kwh;
        general.KWH_FUEL[fuel] += kwh;
        general.Q_FUEL[fuel] += 3.6 * kwh;
      }
      // Needs the finished yearly sum, so it stands after the month loop: gas totals 22350 kWh and
      // gets 4470 here and 33525 in the next line.
      general.KG_CO2_FUEL[fuel] = 0.2 * general.KWH_FUEL[fuel];
      general.KWH_PRIM_FUEL[fuel] = 1.5 * general.KWH_FUEL[fuel];
    }
    SetCompliance("SC-ACTUAL-RATIO", "0.85");
  }

  project_testing::Loaded loaded_;
};

}  // namespace results_testing
