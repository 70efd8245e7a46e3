// The steps that work on a building besides its calculation, timed in-process on buildings that
// are loaded once: the recommendations of a certificate run (the calculated building against a
// second calculated copy standing for its comparison building). The buildings are input files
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
  for (const HVAC& hvac : b.actual->hvacs) b.zones += static_cast<double>(hvac.zones.size());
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
  }
  int count = static_cast<int>(rest.size());
  benchmark::Initialize(&count, rest.data());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
