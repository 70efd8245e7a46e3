// Writing the PDF reports of calculated buildings into a scratch folder, from drawing the pages
// to the checked write of the file: "PdfResults/<name>" writes the results report "_tolv.pdf"
// (the building compared with itself, so it has its demand page), "PdfDataReflection/<name>" the
// data reflection report "_dr.pdf". The buildings are input files
// named on the command line,
//     pdf_reports_bench --building=zones100.inp [--building=...] [benchmark options]
// (bench/whole_run.py passes the generated buildings); without one the two shipped examples are
// used. Each building is loaded and calculated once.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/runlog.h"
#include "library/secrets.h"
#include "project/project.h"
#include "reports/pdf_data.h"
#include "shipped_libraries.h"

namespace {

ShippedLibraries& Shipped() {
  static ShippedLibraries* libraries = new ShippedLibraries;
  return *libraries;
}

const std::filesystem::path& Scratch() {
  static const std::filesystem::path folder = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "tolv-pdf-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
      std::perror("mkdtemp");
      std::exit(1);
    }
    return std::filesystem::path(pattern);
  }();
  return folder;
}

struct Building {
  std::string name;
  std::unique_ptr<PROJECT> project = std::make_unique<PROJECT>();
  std::string outputPath;  // the input name under the scratch folder
  double zones = 0;
};

std::deque<Building>& Buildings() {
  static std::deque<Building> buildings;
  return buildings;
}

void Load(const std::string& path) {
  ShippedLibraries& l = Shipped();
  Building& b = Buildings().emplace_back();
  b.name = std::filesystem::path(path).stem().string();
  b.outputPath = (Scratch() / std::filesystem::path(path).filename()).string();
  b.project->Init(std::string(TOLV_DATA_DIR) + "/csv/tolv.csv", path, l.defaults, l.tables, l.activityDb, l.hvgTables,
                  "NORMAL");
  b.project->Calc(l.defaults, l.tables, l.hvgTables);
  for (const HVAC& hvac : b.project->hvacs) b.zones += static_cast<double>(hvac.zones.size());
}

void FileSize(benchmark::State& state, const Building& b, const char* suffix) {
  const std::string path = b.outputPath.substr(0, b.outputPath.size() - 4) + suffix;
  std::error_code error;
  state.counters["zones"] = b.zones;
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path, error));
}

void PdfResults(benchmark::State& state, Building* b) {
  PROJECT& p = *b->project;
  const BOC& store = p.inputStore;
  const double area = store.Vnum(p.generalPos, "AREA");
  for (auto _ : state) {
    DATA comparison;
    comparison.series1 = store.Vlnum_Div(p.generalPos, "KWH-HEAT-DEMAND-M", area);
    comparison.series2 = store.Vlnum_Div(p.generalPos, "KWH-COOL-DEMAND-M", area);
    p.PDF_Report(b->outputPath, comparison);
  }
  FileSize(state, *b, "_tolv.pdf");
}

void PdfDataReflection(benchmark::State& state, Building* b) {
  ShippedLibraries& l = Shipped();
  for (auto _ : state) b->project->PDF_DataReflection(b->outputPath, l.defaults, l.tables);
  FileSize(state, *b, "_dr.pdf");
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> paths;
  std::vector<char*> rest = {argv[0]};
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg.rfind("--building=", 0) == 0) {
      paths.push_back(arg.substr(11));
    } else {
      rest.push_back(argv[i]);
    }
  }
  if (paths.empty()) {
    for (const char* example : {"office.inp", "mixed.inp"}) paths.push_back(std::string(TOLV_DATA_DIR) + "/../examples/" + example);
  }
  SetLogConsole(nullptr);
  SetSecretsFolder(TOLV_DATA_DIR);
  for (const std::string& path : paths) Load(path);
  for (Building& b : Buildings()) {
    benchmark::RegisterBenchmark(("PdfResults/" + b.name).c_str(), PdfResults, &b)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("PdfDataReflection/" + b.name).c_str(), PdfDataReflection, &b)
        ->Unit(benchmark::kMillisecond);
  }
  int count = static_cast<int>(rest.size());
  benchmark::Initialize(&count, rest.data());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::remove_all(Scratch());
  return 0;
}
