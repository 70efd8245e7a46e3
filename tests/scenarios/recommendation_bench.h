// The recommendations in tests: a small certificate building loaded (never calculated) as the
// actual building and again as its comparison building, whose figures each test sets, rated
// with a library of round thresholds and factors, so that every expected figure can be worked by
// hand from the rules.
#pragma once

#include "project/project.h"
#include "engine/tolv.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/runstop.h"
#include "load_support.h"
#include "test_support.h"

namespace rec_testing {

inline std::string DataFile(const std::string& relative) { return std::string(TOLV_DATA_DIR) + "/" + relative; }
inline std::string Definitions() { return DataFile("csv/tolv.csv"); }
inline std::string Example(const std::string& name) { return std::string(TOLV_SOURCE_DIR) + "/examples/" + name; }
inline std::string BenchInput() { return testing_support::Fixture("scenarios/recommendations.inp"); }

struct Shipped {
  PROJECTDefaults defaults;
  PROJECTTables tables;
  PROJECTTables activityDb;
  PROJECTTables hvgTables;
};

inline Shipped& ShippedLibraries() {
  static Shipped* libraries = [] {
    auto* l = new Shipped;
    l->defaults.Init(DataFile("VARNLib/VARNlibraryDef.lib"));
    l->tables.Init(DataFile("VARNLib/VARNlibraryTab.lib"));
    l->hvgTables.Init(DataFile("VARNLib/VARNlibraryTabHVG.lib"));
    l->activityDb.Init(DataFile("VARNLib/ACTlibraryTab.lib"));
    return l;
  }();
  return *libraries;
}

// Fuel codes of the fixed numbering.
constexpr int kGas = 1, kLpg = 2, kOil = 4, kCoal = 5, kBiomass = 9, kElectricity = 10;

// The test library's defaults. Bands: heating GOOD above 0.85, POOR at or below 0.7; cooling GOOD
// above 3, POOR at or below 2; hot water GOOD above 0.85, POOR at or below 0.7. Impacts: HIGH above
// a saving of 0.1, MEDIUM above 0.02. Savings: GOOD below 3, FAIR below 7. Every payback default is
// 4 years but those named otherwise.
inline std::map<std::string, double> TestDefaults() {
  std::map<std::string, double> d = {
      {"REC_DEF8", 0.1},   {"REC_DEF9", 0.02},  {"dCO2Save_Good_Fair", 3}, {"dCO2Save_Fair_Poor", 7},
      {"REC_DEF3", 0.85},  {"REC_DEF4", 0.7},   {"REC_DEF7", 2},           {"REC_DEF15", 0.9},
      {"REC_DEF20", 0.95}, {"REC_DEF16", 4},    {"REC_DEF17", 2.5},        {"REC_DEF21", 1.25},
      {"REC_DEF22", 2},    {"REC_DEF23", 4},    {"REC_DEF5a", 3},          {"REC_DEF6", 2},
      {"REC_DEF5", 4},     {"REC_DEF18", 1},    {"REC_DEF19", 1.5},        {"REC_DEF1a", 0.85},
      {"REC_DEF2", 0.7},   {"REC_DEF1", 0.9},   {"REC_DEF2a", 0.8},        {"REC_DEF12", 1},
      {"REC_DEF13", 0.5},  {"REC_DEF14", 0.1},  {"REC_DEF24", 3},          {"dGAS_CODID", kGas},
      {"dLPG_CODID", kLpg}, {"dOIL_CODID", kOil}, {"dELEC_CODID", kElectricity}, {"dBIOMASS_CODID", kBiomass},
  };
  for (const char* code : {"H1", "H2", "H3", "H4", "H5", "H6", "H7", "H8", "R1", "R2", "R3", "R4", "R5", "F1",
                           "F2", "F3", "F4", "F5", "F6", "C1", "C2", "C3", "W1", "W2", "W3", "W4", "E1", "E2",
                           "E3", "E4", "E5", "E6", "E7", "E8", "V1", "L1", "L2", "L3", "L5", "L6", "L7"}) {
    d[std::string("dEPC_") + code] = 4;
  }
  d["dEPC_H2"] = 1;
  d["dEPC_L6"] = 2;
  d["dEPC_E8"] = 10;
  return d;
}

// Defaults written as a defaults file of its own and loaded; a name left out is missing.
inline std::unique_ptr<PROJECTDefaults> DefaultsOf(const std::map<std::string, double>& values) {
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("tolv-rec-defaults-" + std::to_string(::getpid()) + "-" +
                             std::to_string(reinterpret_cast<uintptr_t>(&values)) + ".lib"))
                               .string();
  std::string text = "$ recommendation test defaults\n";
  int n = 0;
  for (const auto& [name, value] : values) {
    char line[128];
    std::snprintf(line, sizeof line, "1 %d %s %.10g\n", n++, name.c_str(), value);
    text += line;
  }
  testing_support::WriteBytes(path, text);
  auto defaults = std::make_unique<PROJECTDefaults>();
  defaults->Init(path);
  std::filesystem::remove(path);
  return defaults;
}

// The test library's tables: the shipped tables with the fuel, benchmark and impact cells set to
// round figures. Price weights: gas 1, LPG 2, oil 1.5, coal 1, biomass 1.25, electricity 2.5;
// payback factors 1, but biomass and electricity 2; CO2 factors: gas 0.2, LPG 0.25, oil 0.3, coal
// 0.4, biomass 0.04, electricity 0.5 (less a power-factor saving of 0.2 on a system's own figures);
// the typical-building divisor of England 1 (benchmarks twice the comparison building's).
inline PROJECTTables TestTables() {
  PROJECTTables t = ShippedLibraries().tables;
  const std::map<int, std::array<double, 3>> fuels = {
      {kGas, {1, 1, 0.2}},  {kLpg, {2, 1, 0.25}},      {kOil, {1.5, 1, 0.3}},
      {kCoal, {1, 1, 0.4}}, {kBiomass, {1.25, 2, 0.04}}, {kElectricity, {2.5, 2, 0.5}}};
  for (const auto& [fuel, f] : fuels) {
    t.ValueMod("tFuel_Price_Weighting", 1, fuel, f[0]);
    t.ValueMod("tFuel_Payback", 1, fuel, f[1]);
    t.ValueMod("tKGCO2_2019", 1, fuel, f[2]);
  }
  for (int c = 1; c <= 3; ++c) t.ValueMod("tPOWER_FACTOR", 1, c, 0.2);
  t.ValueMod("tCurrent_BR_TYP", 1, 2, 1);
  // Relative carbon of the switches that the tests rate: to gas from LPG 0.5 and from coal 0.25,
  // to biomass from gas 0.1, to oil from coal 0.75.
  t.ValueMod("tRel_Carbon", kGas, kLpg, 0.5);
  t.ValueMod("tRel_Carbon", kGas, kCoal, 0.25);
  t.ValueMod("tRel_Carbon", kBiomass, kGas, 0.1);
  t.ValueMod("tRel_Carbon", kOil, kCoal, 0.75);
  // Envelope impacts by share band (rows) and heating rating (GOOD, FAIR, POOR).
  const double impact[3][3] = {{2, 1, 1}, {3, 2, 2}, {3, 3, 3}};
  for (int r = 1; r <= 3; ++r) {
    for (int c = 1; c <= 3; ++c) t.ValueMod("tRec_Pot_Impact", r, c, impact[r - 1][c - 1]);
  }
  // Lamp efficacies of the side-lit row (DRIVER2A 0): 8 tungsten 10, 9 compact fluorescent 50,
  // 10 T12 40, 11 T8 halophosphate 60, 12 T8 triphosphor 75, 13 T8 high frequency 80, 15 mercury
  // 40, 16 sodium 80, 17 LED 100.
  const std::map<int, double> efficacy = {{8, 10}, {9, 50},  {10, 40}, {11, 60}, {12, 75},
                                          {13, 80}, {15, 40}, {16, 80}, {17, 100}};
  for (const char* table : {"tLUMINOUS-EFFICACY", "tLUMINOUS-EFFICACY-MPBD"}) {
    for (const auto& [lamp, lmPerW] : efficacy) t.ValueMod(table, 1, lamp, lmPerW);
  }
  t.ValueMod("tLUMINOUS-EFFICACY-MPBD", 1, 17, 200);
  return t;
}

struct TestLibrary {
  std::unique_ptr<PROJECTDefaults> defaults;
  PROJECTTables tables;
};

inline TestLibrary& Library() {
  static TestLibrary* library = [] {
    auto* l = new TestLibrary;
    l->defaults = DefaultsOf(TestDefaults());
    l->tables = TestTables();
    return l;
  }();
  return *library;
}

// The bench building, loaded as the actual building and as its comparison building. The actual
// building: price-weighted energy 100000 MJ, energy 80000 MJ, CO2 10000 kg, floor area 1000 m2.
// The comparison building: heating 35000 kWh (a heating benchmark of 70 kWh/m2, so a heating
// payback is its default x 140 / 70), cooling 10000 kWh (12 kWh/m2 with the factor 1.2: x 30 / 12),
// auxiliary 5000 kWh (duct leakage of a system: x 60 / 5), hot water 10000 kWh (x 10 / 10) and
// lighting 15000 kWh (30 kWh/m2 typical: x 30 / 30). Every system and generator starts with no
// energy and no CO2.
class Bench {
 public:
  // The bench building with the objects of `extra` appended to its input.
  explicit Bench(const testing_support::QuietLog& log, const std::string& extra = "") {
    const std::string path = log.Scratch().File("bench.inp");
    testing_support::WriteBytes(path, testing_support::ReadBytes(BenchInput()) + extra);
    Shipped& l = ShippedLibraries();
    actual.Init(Definitions(), path, l.defaults, l.tables, l.activityDb, l.hvgTables, "NORMAL");
    comparison.Init(Definitions(), path, l.defaults, l.tables, l.activityDb, l.hvgTables, "NORMAL");
    SetGeneral("Q-TOTAL-P-WEIGHTED", 100000);
    SetGeneral("Q-TOTAL", 80000);
    SetGeneral("KG-CO2-EXCL-RENEWABLES", 10000);
    SetGeneral("AREA", 1000);
    SetComparison("KWH-HEAT", 35000);
    SetComparison("KWH-COOL", 10000);
    SetComparison("KWH-AUX", 5000);
    SetComparison("KWH-DHW", 10000);
    SetComparison("KWH-LI", 15000);
    for (const char* system : {"Gas radiators", "Fan coils", "Air system"}) {
      for (const char* k : {"Q-PRIM-HEAT", "KG-CO2-HEAT", "Q-PRIM-COOL", "KWH-COOL", "KG-CO2-COOL"}) Set(system, k, 0);
    }
    for (const char* generator : {"Gas heater", "Electric heater"}) {
      for (const char* k : {"Q-PRIM", "KG-CO2-DHW", "STORE-LOSS", "STORE-LOSS-DEFAULT"}) Set(generator, k, 0);
    }
  }

  PROJECT actual;
  PROJECT comparison;

  BOC& Store() { return actual.inputStore; }
  int Pos(const std::string& name) {
    for (int i = 0; i < Store().ObjectCount(); ++i) {
      if (Store().Object(i).name == name) return i;
    }
    ADD_FAILURE() << "no object " << name;
    return 0;
  }
  int Rec() const { return actual.recProjectPos; }
  void Set(const std::string& object, const std::string& keyword, double value) {
    Store().ModKeyNumber(Pos(object), keyword, value);
  }
  void SetText(const std::string& object, const std::string& keyword, const std::string& text) {
    Store().ModKey(Pos(object), keyword, text);
  }
  void SetGeneral(const std::string& keyword, double value) { Store().ModKeyNumber(actual.generalPos, keyword, value); }
  void SetComparison(const std::string& keyword, double value) {
    comparison.inputStore.ModKeyNumber(comparison.generals.front().position, keyword, value);
  }
  // A system's heating energy (MJ) and CO2, with the fuel and seasonal efficiency of its heat
  // generator.
  void Heating(const std::string& system, int fuel, double efficiency, double energy, double co2) {
    Store().ModKey(Pos(system), "FUEL-TYPE", Store().Vcod(Pos(system), "FUEL-TYPE", fuel));
    Set(system, "HEAT-GEN-SEFF", efficiency);
    Set(system, "Q-PRIM-HEAT", energy);
    Set(system, "KG-CO2-HEAT", co2);
  }

  std::vector<double> List(int position, const std::string& code) { return Store().Vlnum(position, code); }
  std::vector<double> List(const std::string& object, const std::string& code) { return List(Pos(object), code); }
  std::vector<double> RecList(const std::string& code) { return List(Rec(), code); }
  // A code keyword that holds a rated list (the default is one element).
  bool Recorded(int position, const std::string& code) { return List(position, code).size() >= 5; }
  std::string Word(int position, const std::string& keyword) { return Store().Vcod(position, keyword); }
  std::string RecWord(const std::string& keyword) { return Word(Rec(), keyword); }

  const PROJECTDefaults& Defaults() { return *Library().defaults; }
  const PROJECTTables& Tables() { return Library().tables; }
  void Run() { actual.Recommendation(Defaults(), Tables(), comparison); }
  void System(const std::string& name) {
    for (HVAC& hvac : actual.hvacs) {
      if (hvac.position == Pos(name)) hvac.Recommendation(Defaults(), Tables(), Store(), Benchmarks());
    }
  }
  void Generator(const std::string& name) {
    for (DHW_GENERATOR& g : actual.dhwGenerators) {
      if (g.position == Pos(name)) g.Recommendation(Defaults(), Tables(), Store(), Benchmarks());
    }
  }
  // The benchmarks as the driver fills them from the comparison building.
  DATA_REC Benchmarks() {
    const int g = comparison.generals.front().position;
    DATA_REC d;
    d.cooling = comparison.inputStore.Vnum(g, "KWH-COOL");
    d.heating = comparison.inputStore.Vnum(g, "KWH-HEAT") * 2;
    d.hotWater = comparison.inputStore.Vnum(g, "KWH-DHW");
    d.auxiliary = comparison.inputStore.Vnum(g, "KWH-AUX");
    return d;
  }
};

// A user recommendation object of the input language.
inline std::string UserRecommendation(const std::string& name, const std::string& keywords) {
  return "\"" + name + "\" = REC-USER\n" + keywords + "   ..\n";
}

// A list as its text reads, for readable expectations.
inline std::string Text(const std::vector<double>& list) {
  std::string s = "{";
  for (size_t i = 0; i < list.size(); ++i) {
    char b[32];
    std::snprintf(b, sizeof b, "%s %g", i ? "," : "", list[i]);
    s += b;
  }
  return s + " }";
}

}  // namespace rec_testing
