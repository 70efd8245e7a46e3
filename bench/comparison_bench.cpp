// The comparison buildings: generating a notional building's input file from a calculated actual
// building, beside the floor of writing the same bytes, and whole runs of a building as an
// assessment (actual and comparison buildings) beside its run as the actual building alone.
//     comparison_bench [--building=<input file>]... [benchmark options]
// Without a building the shipped examples are used. Each building is loaded and calculated once.
// "Generate/<name>" runs the current method's generator (notional case 12) into a scratch
// folder; "Floor/<name>" writes the bytes that file holds with plain stdio. "Run/<name>" runs the
// engine in-process on the building as it is (its own run types); "ActualOnly/<name>" on the
// same building with its compliance object asking for no assessment, which ends after the
// actual building: the ratio of the two is what the comparison steps add to a run.
// "WriteInp/<name>" writes a filled comparison store (the older method's) with the input-file
// writer alone, and "Definitions/<name>" reads the definition file into a store's classes, as
// every generation starts.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/runlog.h"
#include "core/runstop.h"
#include "core/textfile.h"
#include "engine/tolv.h"
#include "shipped_libraries.h"

namespace {

namespace fs = std::filesystem;

ShippedLibraries& Shipped() {
  static ShippedLibraries* libraries = new ShippedLibraries;
  return *libraries;
}

const fs::path& Scratch() {
  static const fs::path folder = [] {
    std::string pattern = (fs::temp_directory_path() / "tolv-comparison-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
      std::perror("mkdtemp");
      std::exit(1);
    }
    return fs::path(pattern);
  }();
  return folder;
}

std::string Definitions() { return std::string(TOLV_DATA_DIR) + "/csv/tolv.csv"; }

struct Building {
  std::string name;
  std::unique_ptr<PROJECT> project = std::make_unique<PROJECT>();
  std::string notionalPath;
  std::string onDisk;      // the comparison file's bytes
  std::string runFolder;   // where the whole runs work
  double objects = 0;
};

std::vector<Building>& Buildings() {
  static std::vector<Building> buildings;
  return buildings;
}

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteText(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

// The input with every compliance and certificate type of its compliance object set to none.
std::string WithoutAssessment(std::string text) {
  for (const char* keyword : {"BR-TYPE", "EPC-TYPE"}) {
    size_t at = 0;
    while ((at = text.find(std::string("   ") + keyword + " = ", at)) != std::string::npos) {
      const size_t end = text.find('\n', at);
      text.replace(at, end - at, std::string("   ") + keyword + " = None");
      at += 3;
    }
  }
  return text;
}

void Generate(Building& b) {
  ShippedLibraries& l = Shipped();
  b.project->SetNotCase(12);
  b.project->Notional2013(b.notionalPath, Definitions(), l.defaults, l.tables);
  b.project->currentNotionalStore.ClearObjects();
}

void Load(const std::string& path) {
  ShippedLibraries& l = Shipped();
  Building b;
  b.name = fs::path(path).stem().string();
  b.notionalPath = (Scratch() / (b.name + "_not.inp")).string();
  b.runFolder = (Scratch() / b.name).string();
  fs::create_directories(b.runFolder);
  const std::string text = ReadText(path);
  WriteText(b.runFolder + "/run.inp", text);
  WriteText(b.runFolder + "/actual.inp", WithoutAssessment(text));
  const std::string copy = (Scratch() / (b.name + ".inp")).string();
  WriteText(copy, text);
  b.project->Init(Definitions(), copy, l.defaults, l.tables, l.activityDb, l.hvgTables, "NORMAL");
  b.project->Calc(l.defaults, l.tables, l.hvgTables);
  b.objects = b.project->inputStore.ObjectCount();
  Generate(b);
  // The older method's store stays filled, for the writer alone.
  b.project->SetNotCase(1);
  b.project->Notional((Scratch() / (b.name + "_older.inp")).string(), Definitions(), l.defaults, l.tables);
  if (!ReadFileBytes(b.notionalPath, b.onDisk)) {
    std::cerr << "comparison_bench: " << b.notionalPath << " was not written\n";
    std::exit(1);
  }
  Buildings().push_back(std::move(b));
}

void GenerateBench(benchmark::State& state, Building* b) {
  for (auto _ : state) Generate(*b);
  state.counters["objects"] = b->objects;
  state.counters["bytes"] = static_cast<double>(b->onDisk.size());
}

void WriteInpBench(benchmark::State& state, Building* b) {
  const std::string path = (Scratch() / (b->name + "_older.inp")).string();
  for (auto _ : state) b->project->olderNotionalStore.Write_INP(path);
}

void DefinitionsBench(benchmark::State& state, Building*) {
  BOC store;
  for (auto _ : state) store.Init_NOT(Definitions());
}

void FloorBench(benchmark::State& state, Building* b) {
  for (auto _ : state) {
    std::FILE* f = std::fopen(b->notionalPath.c_str(), "wb");
    if (f == nullptr) std::abort();
    std::fwrite(b->onDisk.data(), 1, b->onDisk.size(), f);
    std::fclose(f);
  }
  state.counters["bytes"] = static_cast<double>(b->onDisk.size());
}

// One whole run of the engine on the input, as the process entry runs it.
void WholeRun(const std::string& folder, const std::string& input) {
  const std::string ini = folder + "/" + input + ".ini";
  WriteText(ini, std::string(TOLV_DATA_DIR) + "/\n" + folder + "/" + input + "\n" + folder + "/\n");
  std::string a0 = "tolv", a1 = "/I", a2 = ini;
  char* argv[] = {a0.data(), a1.data(), a2.data(), nullptr};
  auto controller = std::make_unique<TOLV>();
  try {
    controller->Run(3, argv);
  } catch (const RunStop& stop) {
    std::cerr << "comparison_bench: the run of " << input << " stopped: " << stop.what() << "\n";
    std::exit(1);
  }
}

void RunBench(benchmark::State& state, Building* b) {
  for (auto _ : state) WholeRun(b->runFolder, "run.inp");
}

void ActualOnlyBench(benchmark::State& state, Building* b) {
  for (auto _ : state) WholeRun(b->runFolder, "actual.inp");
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
    const std::string examples = std::string(TOLV_DATA_DIR) + "/../examples/";
    paths = {examples + "office.inp", examples + "mixed.inp"};
  }
  setenv("TOLV_SECRETS", (std::string(TOLV_DATA_DIR) + "/secrets/tolv.keys").c_str(), 0);
  SetLogConsole(nullptr);
  SetFileLog((Scratch() / "TOLV.log").string());
  for (const std::string& path : paths) Load(path);
  for (Building& b : Buildings()) {
    benchmark::RegisterBenchmark(("Generate/" + b.name).c_str(), GenerateBench, &b)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("Floor/" + b.name).c_str(), FloorBench, &b)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("WriteInp/" + b.name).c_str(), WriteInpBench, &b)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("Definitions/" + b.name).c_str(), DefinitionsBench, &b)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("Run/" + b.name).c_str(), RunBench, &b)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("ActualOnly/" + b.name).c_str(), ActualOnlyBench, &b)->Unit(benchmark::kMillisecond);
  }
  int count = static_cast<int>(rest.size());
  benchmark::Initialize(&count, rest.data());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code ignored;
  fs::remove_all(Scratch(), ignored);
  return 0;
}
