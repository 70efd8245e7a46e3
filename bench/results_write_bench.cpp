// Writing the result files of calculated buildings, beside the floor of writing the same bytes.
// The buildings are input files named on the command line,
//     results_write_bench --building=zones400.inp [--building=...] [benchmark options]
// which bench/whole_run.py generates and passes; without one the program says so and ends.
// Each building is loaded and calculated once. "Results/<name>" runs the four writers (the
// engineering report, the summary against the building itself, the hot-water and the
// overheating reports) into a scratch folder; "Floor/<name>" writes the bytes those four files
// hold on disk to the same paths with plain stdio and nothing else, which no writer can beat.
// The ratio of the two is what building the sections, the number text and the line ends cost.
// "NumberText/<name>" only turns the figures of those four files (every number that stands in
// them as a field of its own) into text again with the engine's number text, into memory: no
// writer that prints its figures can cost less than that and the floor together.
// With --copy-to=<folder> the four files of each building are also copied there once, to
// compare the bytes that two versions of the writers produce.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "core/numbertext.h"
#include "core/runlog.h"
#include "core/textfile.h"
#include "project/project.h"
#include "shipped_libraries.h"

namespace {

ShippedLibraries& Shipped() {
  static ShippedLibraries* libraries = new ShippedLibraries;
  return *libraries;
}

const std::filesystem::path& Scratch() {
  static const std::filesystem::path folder = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "tolv-results-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
      std::perror("mkdtemp");
      std::exit(1);
    }
    return std::filesystem::path(pattern);
  }();
  return folder;
}

constexpr const char* kSuffixes[] = {".sim", "_sim.csv", "_sim.hws", "_sim.ovh"};

struct Building {
  std::string name;
  std::unique_ptr<PROJECT> project = std::make_unique<PROJECT>();
  std::string outputPath;  // the input name under the scratch folder, whose last four characters are replaced
  double zones = 0;
  std::vector<std::string> onDisk;  // the bytes of the four files, in suffix order
  std::vector<double> figures;      // the numbers that stand in them as fields of their own
};

// Every field of the text that is a whole number text (digits, point, exponent, a leading
// sign), fields being separated by blanks, commas, line ends and the other punctuation of the
// result files.
void CollectFigures(const std::string& text, std::vector<double>& figures) {
  const auto separator = [](char c) {
    return c == ' ' || c == ',' || c == '\r' || c == '\n' || c == '\t' || c == ';' || c == '(' || c == ')' ||
           c == '"' || c == '=' || c == ':' || c == '|';
  };
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && separator(text[i])) ++i;
    size_t end = i;
    while (end < text.size() && !separator(text[end])) ++end;
    double value = 0;
    const char* first = text.data() + i;
    const char* last = text.data() + end;
    const auto [stop, error] = std::from_chars(first, last, value);
    if (end > i && error == std::errc() && stop == last) figures.push_back(value);
    i = end;
  }
}

std::string& CopyFolder() {
  static std::string folder;
  return folder;
}

std::vector<Building>& Buildings() {
  static std::vector<Building> buildings;
  return buildings;
}

void WriteResults(Building& b) {
  ShippedLibraries& l = Shipped();
  PROJECT& p = *b.project;
  p.Results1(b.outputPath, l.defaults, l.tables);
  p.Results(b.outputPath, l.defaults, l.tables, p);
  p.Results_dhw(b.outputPath, l.defaults, l.tables);
  p.Results_ovh(b.outputPath, l.defaults, l.tables);
}

std::string ResultPath(const Building& b, const char* suffix) {
  return b.outputPath.substr(0, b.outputPath.size() - 4) + suffix;
}

void Load(const std::string& path) {
  ShippedLibraries& l = Shipped();
  Building b;
  b.name = std::filesystem::path(path).stem().string();
  b.outputPath = (Scratch() / std::filesystem::path(path).filename()).string();
  b.project->Init(std::string(TOLV_DATA_DIR) + "/csv/tolv.csv", path, l.defaults, l.tables, l.activityDb, l.hvgTables,
                  "NORMAL");
  b.project->Calc(l.defaults, l.tables, l.hvgTables);
  for (const HVAC& hvac : b.project->hvacs) b.zones += static_cast<double>(hvac.zones.size());
  WriteResults(b);
  for (const char* suffix : kSuffixes) {
    std::string bytes;
    if (!ReadFileBytes(ResultPath(b, suffix), bytes)) {
      std::cerr << "results_write_bench: " << ResultPath(b, suffix) << " was not written\n";
      std::exit(1);
    }
    if (!CopyFolder().empty()) {
      const std::string copy = CopyFolder() + "/" + std::filesystem::path(ResultPath(b, suffix)).filename().string();
      std::FILE* f = std::fopen(copy.c_str(), "wb");
      if (f == nullptr || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() || std::fclose(f) != 0) {
        std::cerr << "results_write_bench: could not copy to " << copy << "\n";
        std::exit(1);
      }
    }
    CollectFigures(bytes, b.figures);
    b.onDisk.push_back(std::move(bytes));
  }
  Buildings().push_back(std::move(b));
}

void Counters(benchmark::State& state, const Building& b) {
  double bytes = 0;
  for (const std::string& file : b.onDisk) bytes += static_cast<double>(file.size());
  state.counters["zones"] = b.zones;
  state.counters["bytes"] = bytes;
  state.counters["figures"] = static_cast<double>(b.figures.size());
}

void Results(benchmark::State& state, Building* b) {
  for (auto _ : state) WriteResults(*b);
  Counters(state, *b);
}

void Floor(benchmark::State& state, Building* b) {
  for (auto _ : state) {
    for (size_t i = 0; i < b->onDisk.size(); ++i) {
      std::FILE* f = std::fopen(ResultPath(*b, kSuffixes[i]).c_str(), "wb");
      if (f == nullptr) std::abort();
      std::fwrite(b->onDisk[i].data(), 1, b->onDisk[i].size(), f);
      std::fclose(f);
    }
  }
  Counters(state, *b);
}

void FiguresAsText(benchmark::State& state, Building* b) {
  std::vector<char> text(64 * 1024);
  for (auto _ : state) {
    char* out = text.data();
    for (double x : b->figures) {
      if (out + kNumberTextMax > text.data() + text.size()) out = text.data();
      out = WriteNumberText(out, x);
    }
    benchmark::DoNotOptimize(text.data());
    benchmark::ClobberMemory();
  }
  Counters(state, *b);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> paths;
  std::vector<char*> rest;
  for (int i = 0; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg.rfind("--building=", 0) == 0) paths.push_back(arg.substr(11));
    else if (arg.rfind("--copy-to=", 0) == 0) CopyFolder() = arg.substr(10);
    else rest.push_back(argv[i]);
  }
  if (paths.empty()) {
    std::cout << "results_write_bench: no --building=<input file> given (bench/whole_run.py passes its generated "
                 "buildings)\n";
    return 0;
  }
  setenv("TOLV_SECRETS", (std::string(TOLV_DATA_DIR) + "/secrets/tolv.keys").c_str(), 0);
  SetLogConsole(nullptr);
  SetFileLog((Scratch() / "TOLV.log").string());
  for (const std::string& path : paths) Load(path);
  for (Building& b : Buildings()) {
    benchmark::RegisterBenchmark(("Results/" + b.name).c_str(), Results, &b)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("Floor/" + b.name).c_str(), Floor, &b)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("NumberText/" + b.name).c_str(), FiguresAsText, &b)->Unit(benchmark::kMillisecond);
  }
  int count = static_cast<int>(rest.size());
  benchmark::Initialize(&count, rest.data());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code ignored;
  std::filesystem::remove_all(Scratch(), ignored);
  return 0;
}
