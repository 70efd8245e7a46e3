// Loading the library files, as every run does at start-up: the defaults file and the three
// table files, each read, parsed and checked against its integrity trailer. Measured on the
// shipped files and on a synthetic set of the size a complete library reaches (thousands of
// defaults, weather and system tables, an activity database of thousands of rows).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/runlog.h"
#include "shipped_libraries.h"
#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "library/qund5.h"
#include "library/secrets.h"

namespace {

const std::string kData = TOLV_DATA_DIR;

void LoadAll(const std::string& folder) {
  PROJECTDefaults defaults;
  defaults.Init(folder + "/VARNLib/VARNlibraryDef.lib");
  PROJECTTables general, generators, activities;
  general.Init(folder + "/VARNLib/VARNlibraryTab.lib");
  generators.Init(folder + "/VARNLib/VARNlibraryTabHVG.lib");
  activities.Init(folder + "/VARNLib/ACTlibraryTab.lib");
  if (!defaults.IsOriginal() || !general.IsOriginal() || !generators.IsOriginal() || !activities.IsOriginal())
    std::abort();  // the measured load must be the accepted one
  benchmark::DoNotOptimize(general.Value("T0", 1, 1));
}

void WriteTables(const std::string& path, int count, int rows, int columns, bool withTexts) {
  std::ofstream out(path, std::ios::binary);
  out << "$ synthetic tables\n";
  for (int t = 0; t < count; ++t) {
    out << "1 " << t << " T" << t << " " << rows << " " << columns;
    for (int c = 0; c < rows * columns; ++c) out << " " << (t * 31 + c * 7) % 1000 / 7.0;
    out << "\n";
  }
  if (withTexts)
    for (int t = 0; t < count / 10; ++t) out << "2 " << t << " S" << t << " 2 2 \"Heating only\" \"a\" \"b c\" \"\"\n";
}

const std::string& SyntheticFolder() {
  static const std::string folder = [] {
    const std::string root = (std::filesystem::temp_directory_path() / "tolv-bench-library").string();
    std::filesystem::create_directories(root + "/VARNLib");
    {
      std::ofstream out(root + "/VARNLib/VARNlibraryDef.lib", std::ios::binary);
      out << "$ synthetic defaults\n";
      for (int i = 0; i < 2000; ++i) out << "1 " << i << " dDEFAULT_" << i << " " << i * 0.125 << "\n";
      for (int i = 0; i < 200; ++i) out << "2 " << i << " dTEXT_" << i << " \"Factory insulated " << i << "\"\n";
    }
    WriteTables(root + "/VARNLib/VARNlibraryTab.lib", 1500, 12, 24, true);
    WriteTables(root + "/VARNLib/VARNlibraryTabHVG.lib", 300, 10, 10, true);
    WriteTables(root + "/VARNLib/ACTlibraryTab.lib", 3000, 1, 80, true);
    QUND5 q;
    for (const char* file : {"VARNlibraryDef.lib", "VARNlibraryTab.lib", "VARNlibraryTabHVG.lib", "ACTlibraryTab.lib"})
      q.flibprotect((root + "/VARNLib/" + file).c_str(), Secret(secret_entry::kIntegrityChain));
    return root;
  }();
  return folder;
}

void BM_LoadShippedLibraries(benchmark::State& state) {
  for (auto _ : state) LoadAll(kData);
}
BENCHMARK(BM_LoadShippedLibraries)->Unit(benchmark::kMillisecond);

void BM_LoadCompleteSizeLibraries(benchmark::State& state) {
  const std::string& folder = SyntheticFolder();
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(folder + "/VARNLib/VARNlibraryTab.lib") +
                                                std::filesystem::file_size(folder + "/VARNLib/ACTlibraryTab.lib"));
  for (auto _ : state) LoadAll(folder);
}
BENCHMARK(BM_LoadCompleteSizeLibraries)->Unit(benchmark::kMillisecond);

// Copies of the four shipped libraries once loaded: what a process that runs many buildings with
// one library folder (the fuzz target of whole runs) pays per run in place of loading them.
void BM_CopyShippedLibraries(benchmark::State& state) {
  const ShippedLibraries shipped;
  for (auto _ : state) {
    PROJECTDefaults d = shipped.defaults;
    PROJECTTables g = shipped.tables, h = shipped.hvgTables, a = shipped.activityDb;
    benchmark::DoNotOptimize(g.Value("T0", 1, 1) + h.Value("T0", 1, 1) + a.Value("T0", 1, 1) + d.Value(0));
  }
}
BENCHMARK(BM_CopyShippedLibraries)->Unit(benchmark::kMillisecond);

void BM_TableLookup(benchmark::State& state) {
  PROJECTTables tables;
  tables.Init(SyntheticFolder() + "/VARNLib/VARNlibraryTab.lib");
  const std::string names[] = {"T3", "T777", "T1499", "T42"};
  int i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(tables.Value(names[i & 3], 1 + (i % 12), 1 + (i % 24)));
    ++i;
  }
}
BENCHMARK(BM_TableLookup);

}  // namespace

int main(int argc, char** argv) {
  ::unsetenv("TOLV_SECRETS");
  SetSecretsFolder(kData + "/");
  SetLogConsole(nullptr);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
