// Calculating loaded buildings in-process: the whole-building calculation (every HVAC system
// driving its zones) and the set-up run again on the loaded records, timed on buildings that
// are loaded once. The buildings are input files named on the command line,
//     zone_driver_bench --building=zones100.inp [--building=...] [benchmark options]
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
  std::unique_ptr<PROJECT> project = std::make_unique<PROJECT>();
  double zones = 0;
};

std::vector<Building>& Buildings() {
  static std::vector<Building> buildings;
  return buildings;
}

void Load(const std::string& path) {
  ShippedLibraries& l = Shipped();
  Building b;
  b.name = std::filesystem::path(path).stem().string();
  b.project->Init(std::string(TOLV_DATA_DIR) + "/csv/tolv.csv", path, l.defaults, l.tables, l.activityDb, l.hvgTables,
                  "NORMAL");
  for (const HVAC& hvac : b.project->hvacs) b.zones += static_cast<double>(hvac.zones.size());
  Buildings().push_back(std::move(b));
}

void CountZones(benchmark::State& state, double zones) { state.counters["zones"] = zones; }

void Calculate(benchmark::State& state, Building* b) {
  ShippedLibraries& l = Shipped();
  for (auto _ : state) {
    b->project->Calc(l.defaults, l.tables, l.hvgTables);
    // The run log grows by the calculation's progress marks; keep it from growing across runs.
    state.PauseTiming();
    ResetLogForTesting();
    state.ResumeTiming();
  }
  CountZones(state, b->zones);
}

void SetUpAgain(benchmark::State& state, Building* b) {
  ShippedLibraries& l = Shipped();
  for (auto _ : state) b->project->SetUpAgain(l.defaults, l.tables, l.activityDb, l.hvgTables);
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
    std::cout << "zone_driver_bench: no --building=<input file> given (bench/whole_run.py passes its generated "
                 "buildings)\n";
    return 0;
  }
  setenv("TOLV_SECRETS", (std::string(TOLV_DATA_DIR) + "/secrets/tolv.keys").c_str(), 0);
  SetLogConsole(nullptr);
  SetFileLog((std::filesystem::temp_directory_path() / "tolv-zone-driver-bench.log").string());
  for (const std::string& path : paths) Load(path);
  for (Building& b : Buildings()) {
    benchmark::RegisterBenchmark(("Calc/" + b.name).c_str(), Calculate, &b)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("SetUpAgain/" + b.name).c_str(), SetUpAgain, &b)->Unit(benchmark::kMillisecond);
  }
  int count = static_cast<int>(rest.size());
  benchmark::Initialize(&count, rest.data());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
