// Writing the data reflection reports of calculated buildings, beside the floor of writing the
// same bytes. The buildings are input files named on the command line,
//     datareflection_write_bench --building=zones400.inp [--building=...] [benchmark options]
// which bench/whole_run.py generates and passes; without one the program says so and ends.
// Each building is loaded and calculated once. "Csv/<name>" writes its "_dr.csv" report into a
// scratch folder, "Html/<name>" its "_dr.htm" page; "CsvFloor/<name>" and "HtmlFloor/<name>"
// write the bytes that file holds on disk to the same path with plain stdio and nothing else,
// which no writer can beat. The ratio of the two is what
// reading the store, choosing the rows and making the fields cost.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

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
    std::string pattern = (std::filesystem::temp_directory_path() / "tolv-dataref-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
      std::perror("mkdtemp");
      std::exit(1);
    }
    return std::filesystem::path(pattern);
  }();
  return folder;
}

// One report: the writer and the suffix of its file.
struct Report {
  const char* name;
  const char* suffix;
  void (PROJECT::*write)(const std::string&, PROJECTDefaults&, PROJECTTables&);
};
const Report kReports[] = {
    {"Csv", "_dr.csv", &PROJECT::dataref_csv},
    {"Html", "_dr.htm", &PROJECT::dataref_htm},
};

struct Building {
  std::string name;
  std::unique_ptr<PROJECT> project = std::make_unique<PROJECT>();
  std::string outputPath;  // the input name under the scratch folder, whose last four characters are replaced
  double zones = 0;
  std::vector<std::string> onDisk;  // the bytes of each report, in the order of kReports
};

std::vector<Building>& Buildings() {
  static std::vector<Building> buildings;
  return buildings;
}

std::string ReportPath(const Building& b, const Report& r) {
  return b.outputPath.substr(0, b.outputPath.size() - 4) + r.suffix;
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
  for (const Report& r : kReports) {
    ((*b.project).*r.write)(b.outputPath, l.defaults, l.tables);
    std::string bytes;
    if (!ReadFileBytes(ReportPath(b, r), bytes)) {
      std::cerr << "datareflection_write_bench: " << ReportPath(b, r) << " was not written\n";
      std::exit(1);
    }
    b.onDisk.push_back(std::move(bytes));
  }
  Buildings().push_back(std::move(b));
}

void Counters(benchmark::State& state, const Building& b, size_t report) {
  state.counters["zones"] = b.zones;
  state.counters["bytes"] = static_cast<double>(b.onDisk[report].size());
}

void Write(benchmark::State& state, Building* b, size_t report) {
  ShippedLibraries& l = Shipped();
  for (auto _ : state) ((*b->project).*kReports[report].write)(b->outputPath, l.defaults, l.tables);
  Counters(state, *b, report);
}

void Floor(benchmark::State& state, Building* b, size_t report) {
  const std::string path = ReportPath(*b, kReports[report]);
  const std::string& bytes = b->onDisk[report];
  for (auto _ : state) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) std::abort();
    // In pieces of the size that the writers hand to the file, so that neither side of the ratio
    // pays for one write call of a hundred megabytes (the page of 400 zones is that large).
    constexpr size_t kPiece = 1 << 16;
    for (size_t at = 0; at < bytes.size(); at += kPiece) std::fwrite(bytes.data() + at, 1, std::min(kPiece, bytes.size() - at), f);
    std::fclose(f);
  }
  Counters(state, *b, report);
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
    std::cout << "datareflection_write_bench: no --building=<input file> given (bench/whole_run.py passes its "
                 "generated buildings)\n";
    return 0;
  }
  setenv("TOLV_SECRETS", (std::string(TOLV_DATA_DIR) + "/secrets/tolv.keys").c_str(), 0);
  SetLogConsole(nullptr);
  SetFileLog((Scratch() / "TOLV.log").string());
  for (const std::string& path : paths) Load(path);
  for (Building& b : Buildings()) {
    for (size_t r = 0; r < std::size(kReports); ++r) {
      const std::string name = kReports[r].name;
      benchmark::RegisterBenchmark((name + "/" + b.name).c_str(), Write, &b, r)->Unit(benchmark::kMillisecond);
      benchmark::RegisterBenchmark((name + "Floor/" + b.name).c_str(), Floor, &b, r)->Unit(benchmark::kMillisecond);
    }
  }
  int count = static_cast<int>(rest.size());
  benchmark::Initialize(&count, rest.data());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code ignored;
  std::filesystem::remove_all(Scratch(), ignored);
  return 0;
}
