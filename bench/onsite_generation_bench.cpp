// The on-site generation steps on the shipped libraries: one calculation of a photovoltaic array,
// a wind turbine, a combined heat and power generator, and a transpired solar air collector on
// two walls with the four passes of its set-point control (the costliest collector). Each runs
// on a loaded building of its own, as the building calculation runs it.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "core/runlog.h"
#include "project/project.h"
#include "shipped_libraries.h"

namespace {

// Times four Calc calls, each on a project that Load builds from a small input text written to the
// temporary folder. The libraries are loaded once and shared, while the project and its store
// belong to one benchmark call. Loading stands before the timed loop, so it is not part of the
// figures. Iterations within a call reuse the same project and store.
const std::string kData = TOLV_DATA_DIR;

// The lambda runs on the first call only. It sets the environment variable and the console stream
// before the libraries load; the final 0 of setenv keeps a value the user has already set. Neither
// object is deleted, so both outlast static destruction.
ShippedLibraries& Shipped() {
  static ShippedLibraries* libraries = [] {
    setenv("TOLV_SECRETS", (kData + "/secrets/tolv.keys").c_str(), 0);
    std::ostringstream* quiet = new std::ostringstream;
    SetLogConsole(quiet);
    return new ShippedLibraries;
  }();
  return *libraries;
}

std::unique_ptr<PROJECT> Load() {
  const auto folder = std::filesystem::temp_directory_path() / "tolv-onsite-bench";
  std::filesystem::create_directories(folder);
  SetFileLog((folder / "TOLV.log").string());
  // The unnamed ofstream closes at the end of its statement, so the text is complete on disk
  // before Init reads it. The benchmarks take element 0 of their lists, so the text must keep one
  // object of each kind.
  const std::string input = (folder / "onsite.inp").string();
  std::ofstream(input) << "\"Building\" = GENERAL\n   WEATHER = CAR\n   ..\n"
                          "\"Compliance\" = COMPLIANCE\n   BR-TYPE = England\n   ..\n"
                          "\"Array\" = PVS\n   KW-PEAK = 10\n   AREA = 55\n   ..\n"
                          "\"Turbine\" = WIND-GENERATOR\n   AREA = 12.6\n   POWER = 6\n   HUB-HEIGHT = 15\n   ..\n"
                          "\"CHP\" = CCHP-GENERATOR\n   HEAT-SEER = 0.5\n   HEAT-POWER-RATIO = 1.6\n"
                          "   BUILD-CHP-SHEAT = 0.4\n   ..\n"
                          "\"Collector\" = SOLAR-COLLECTOR\n   AIR-FLOW-RATE-DES = 0.9\n"
                          "   OPERATION-TYPE = Set point controlled\n   FAN-INDEPENDENT = YES\n   SFP = 1\n   ..\n";
  ShippedLibraries& l = Shipped();
  auto project = std::make_unique<PROJECT>();
  project->Init(kData + "/csv/tolv.csv", input, l.defaults, l.tables, l.activityDb, l.hvgTables, "NORMAL");
  BOC& store = project->inputStore;
  const int collector = project->solarCollectors[0].position;
  // The lists hold one entry per wall, so they must change along with WALL-N: here 2 walls, with
  // areas 30 and 15.
  store.ModKey(collector, "WALL-N", "2");
  store.ModKey(collector, "INWALL-AREA", "{ 30, 15 }");
  store.ModKey(collector, "ORIENTATION", "{ 1, 2 }");
  store.ModKey(collector, "INCLINATION", "{ 7, 7 }");
  store.ModKey(collector, "ZONE-SUPPLY", "1");
  store.ModKey(collector, "ZONE-SET-POINT", "{ 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20 }");
  return project;
}

void Photovoltaics(benchmark::State& state) {
  auto p = Load();
  ShippedLibraries& l = Shipped();
  for (auto _ : state) p->photovoltaics[0].Calc(l.defaults, l.tables, p->inputStore);
}
BENCHMARK(Photovoltaics)->Unit(benchmark::kMicrosecond);

void WindTurbine(benchmark::State& state) {
  auto p = Load();
  ShippedLibraries& l = Shipped();
  for (auto _ : state) p->windGenerators[0].Calc(l.defaults, l.tables, p->inputStore);
}
BENCHMARK(WindTurbine)->Unit(benchmark::kMicrosecond);

void CombinedHeatAndPower(benchmark::State& state) {
  auto p = Load();
  ShippedLibraries& l = Shipped();
  for (auto _ : state) {
    // Init is repeated inside the loop, so its time counts along with Calc.
    p->chpGenerators[0].Init(p->inputStore);
    p->chpGenerators[0].Calc(l.defaults, l.tables, p->inputStore, l.hvgTables);
  }
}
BENCHMARK(CombinedHeatAndPower)->Unit(benchmark::kMicrosecond);

void TranspiredCollectorFourPasses(benchmark::State& state) {
  auto p = Load();
  ShippedLibraries& l = Shipped();
  for (auto _ : state) p->solarCollectors[0].Calc(l.defaults, l.tables, p->inputStore);
}
BENCHMARK(TranspiredCollectorFourPasses)->Unit(benchmark::kMicrosecond);

}  // namespace

// Stays outside the unnamed namespace because it defines main.
BENCHMARK_MAIN();
