// The steps that work on a building besides its calculation, timed in-process on buildings that
// are loaded once: the recommendations of a certificate run (the calculated building against a
// second calculated copy standing for its comparison building), the green-deal management
// scenario (potential scores, degradation sets and their application, with answers on every
// object) and the Section 63 prescriptive measures (all seven tried) on a third copy, whose
// once-per-building marks are cleared between iterations. The buildings are input files
// named on the command line,
//     scenario_steps_bench --building=zones100.inp [--building=...] [benchmark options]
// which bench/whole_run.py generates and passes; without one the program says so and ends.
// Each benchmark reports the building's number of zones; whole_run.py turns the times into
// figures per 100 zones.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "core/runlog.h"
#include "project/project.h"
#include "shipped_libraries.h"

namespace {

ShippedLibraries& Shipped() {
  static ShippedLibraries* libraries = new ShippedLibraries;
  return *libraries;
}

struct Building {
  std::string name;
  std::string path;
  std::unique_ptr<PROJECT> actual = std::make_unique<PROJECT>();
  std::unique_ptr<PROJECT> comparison = std::make_unique<PROJECT>();
  std::unique_ptr<PROJECT> scenario = std::make_unique<PROJECT>();
  // The values of the scenario's keywords before any scenario, written back between iterations so
  // that every iteration works on the building as loaded.
  std::vector<PROJECT::ScenarioValue> degradationOriginals, prescriptiveOriginals;
  double zones = 0;
};

std::vector<Building>& Buildings() {
  static std::vector<Building> buildings;
  return buildings;
}

std::string Definitions() { return std::string(TOLV_DATA_DIR) + "/csv/tolv.csv"; }

void LoadAndCalculate(PROJECT& project, const std::string& path) {
  ShippedLibraries& l = Shipped();
  project.Init(Definitions(), path, l.defaults, l.tables, l.activityDb, l.hvgTables, "NORMAL");
  project.Calc(l.defaults, l.tables, l.hvgTables);
}

void Load(const std::string& path) {
  Building b;
  b.name = std::filesystem::path(path).stem().string();
  b.path = path;
  LoadAndCalculate(*b.actual, path);
  LoadAndCalculate(*b.comparison, path);
  LoadAndCalculate(*b.scenario, path);
  for (const HVAC& hvac : b.actual->hvacs) b.zones += static_cast<double>(hvac.zones.size());
  // Every object answers its management questions, short of the best scores.
  BOC& store = b.scenario->inputStore;
  store.ModKey(b.scenario->compliancePos, "GD-TYPE", "Green Deal");
  store.ModKey(b.scenario->compliancePos, "S63-STAGE", "All Prescriptive Measures");
  store.ModKey(b.scenario->generalPos, "MNG-ID-GEN", "( 1, 2, 3, 4, 13, 14, 17, 18 )");
  store.ModKey(b.scenario->generalPos, "MNG-CURRENT-GEN", "( 1, 2, 1, 2, 1, 2, 2, 1 )");
  for (const HVAC& hvac : b.scenario->hvacs) {
    store.ModKey(hvac.position, "MNG-ID-HVAC", "( 5, 6, 7, 8, 9, 10, 11, 12 )");
    store.ModKey(hvac.position, "MNG-CURRENT-HVAC", "( 2, 1, 2, 2, 1, 2, 1, 2 )");
    for (const ZONE& zone : hvac.zones) {
      store.ModKey(zone.position, "MNG-ID-ZONE", "( 15, 16 )");
      store.ModKey(zone.position, "MNG-CURRENT-ZONE", "( 1, 2 )");
    }
  }
  // Which keywords each scenario writes, found on a copy, and their texts as loaded here.
  const auto originals = [&](bool degradation) {
    ShippedLibraries& l = Shipped();
    PROJECT probe;
    probe.Init(Definitions(), path, l.defaults, l.tables, l.activityDb, l.hvgTables, "NORMAL");
    BOC& ps = probe.inputStore;
    ps.ModKey(probe.compliancePos, "GD-TYPE", "Green Deal");
    ps.ModKey(probe.compliancePos, "S63-STAGE", "All Prescriptive Measures");
    if (degradation) {
      probe.fAPPLY_DEGRADATION(l.defaults, l.tables);
    } else {
      probe.fAPPLY_PRESCRIPTIVE(l.defaults, l.tables);
    }
    std::vector<PROJECT::ScenarioValue> texts = probe.scenarioValues;
    for (PROJECT::ScenarioValue& v : texts) v.value = store.Value(v.position, v.keyword);
    return texts;
  };
  b.degradationOriginals = originals(true);
  b.prescriptiveOriginals = originals(false);
  ResetLogForTesting();
  Buildings().push_back(std::move(b));
}

void CountZones(benchmark::State& state, double zones) { state.counters["zones"] = zones; }

void Recommendations(benchmark::State& state, Building* b) {
  ShippedLibraries& l = Shipped();
  for (auto _ : state) {
    b->actual->Recommendation(l.defaults, l.tables, *b->comparison);
    state.PauseTiming();
    ResetLogForTesting();
    state.ResumeTiming();
  }
  CountZones(state, b->zones);
}

void Degradation(benchmark::State& state, Building* b) {
  ShippedLibraries& l = Shipped();
  PROJECT& p = *b->scenario;
  for (auto _ : state) {
    p.fSET_POTENTIAL_SCORES(l.defaults, l.tables);
    p.fCALC_DEGRADATION(l.defaults, l.tables);
    p.fAPPLY_DEGRADATION(l.defaults, l.tables);
    state.PauseTiming();
    p.degradationApplied = false;
    p.scenarioValues.clear();
    for (const PROJECT::ScenarioValue& v : b->degradationOriginals) p.inputStore.ModKeyParsed(v.position, v.keyword, v.value);
    state.ResumeTiming();
  }
  CountZones(state, b->zones);
}

void PrescriptiveMeasures(benchmark::State& state, Building* b) {
  ShippedLibraries& l = Shipped();
  PROJECT& p = *b->scenario;
  for (auto _ : state) {
    p.fAPPLY_PRESCRIPTIVE(l.defaults, l.tables);
    state.PauseTiming();
    p.prescriptiveApplied = false;
    p.scenarioValues.clear();
    for (const PROJECT::ScenarioValue& v : b->prescriptiveOriginals) p.inputStore.ModKeyParsed(v.position, v.keyword, v.value);
    state.ResumeTiming();
  }
  CountZones(state, b->zones);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> paths;
  std::vector<char*> rest;
  for (int i = 0; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg.rfind("--building=", 0) == 0) paths.push_back(arg.substr(11));
    else rest.push_back(argv[i]);
  }
  if (paths.empty()) {
    std::cout << "scenario_steps_bench: no --building=<input file> given (bench/whole_run.py passes its generated "
                 "buildings)\n";
    return 0;
  }
  setenv("TOLV_SECRETS", (std::string(TOLV_DATA_DIR) + "/secrets/tolv.keys").c_str(), 0);
  SetLogConsole(nullptr);
  SetFileLog((std::filesystem::temp_directory_path() / "tolv-scenario-steps-bench.log").string());
  for (const std::string& path : paths) Load(path);
  for (Building& b : Buildings()) {
    benchmark::RegisterBenchmark(("Recommendations/" + b.name).c_str(), Recommendations, &b)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("Degradation/" + b.name).c_str(), Degradation, &b)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("PrescriptiveMeasures/" + b.name).c_str(), PrescriptiveMeasures, &b)
        ->Unit(benchmark::kMillisecond);
  }
  int count = static_cast<int>(rest.size());
  benchmark::Initialize(&count, rest.data());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
