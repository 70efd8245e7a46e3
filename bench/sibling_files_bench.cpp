// Assembling and signing the sibling tools' input files of calculated buildings, beside the floor
// of writing the same bytes and taking their MD5. The buildings are the shipped examples and the
// twenty-zone test building, each loaded, calculated and reported once.
// "Osmit/<name>" asks the building for its two audit texts (as the actual and as the comparison
// building) and writes the UK compliance file with its digest file, as the compliance step does;
// "Fenta/<name>" the Jersey file; "Certan/<name>" the certificate file with its recommendation
// blocks and three audit texts, "Hubrin/<name>" the green-deal file with its three green-deal
// audit texts and "Pelmot/<name>" the Section 63 file with two, each with "FloorOf<kind>/<name>"
// beside it for its own bytes. "Floor/<name>" writes the bytes that the UK file and its digest
// file hold on disk to the same paths with plain stdio, and takes the MD5 of the key and those
// bytes, which no writer can beat. The ratio of the two is what reading the store, making the
// lines and converting the line ends cost.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "core/runlog.h"
#include "core/textfile.h"
#include "library/md5.h"
#include "project/project.h"
#include "shipped_libraries.h"

namespace {

ShippedLibraries& Shipped() {
  static ShippedLibraries* libraries = new ShippedLibraries;
  return *libraries;
}

const std::filesystem::path& Scratch() {
  static const std::filesystem::path folder = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "tolv-sibling-bench-XXXXXX").string();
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
  std::string stem;       // the input path under the scratch folder, without ".inp"
  std::string osmitBytes;  // the UK file as written
  std::string digestBytes;
  std::string certanBytes, hubrinBytes, pelmotBytes;  // the other files as written
};

std::vector<Building>& Buildings() {
  static std::vector<Building> buildings;
  return buildings;
}

void WriteOsmit(Building& b) {
  ShippedLibraries& l = Shipped();
  PROJECT& p = *b.project;
  const std::string actual = p.fTOOLAUDIT(l.defaults, l.tables, p.inputStore, "ACTUAL");
  const std::string comparison = p.fTOOLAUDIT(l.defaults, l.tables, p.inputStore, "NOTIONAL");
  p.compliances.front().fWriteInputFile(l.defaults, l.tables, p.inputStore, b.stem + "_osmit.inp", actual,
                                        comparison, 0, 0, 0, 0, 0, 0);
}

void WriteFenta(Building& b) {
  ShippedLibraries& l = Shipped();
  PROJECT& p = *b.project;
  const std::string actual = p.fTOOLAUDIT(l.defaults, l.tables, p.inputStore, "ACTUAL");
  const std::string reference = p.fTOOLAUDIT(l.defaults, l.tables, p.inputStore, "REFERENCE");
  p.compliances.front().fWriteInputFile_J(l.defaults, l.tables, p.inputStore, b.stem + "_fenta.inp", actual,
                                          reference);
}

void WriteCertan(Building& b) {
  ShippedLibraries& l = Shipped();
  PROJECT& p = *b.project;
  std::string audit = p.fTOOLAUDIT(l.defaults, l.tables, p.inputStore, "ACTUAL");
  audit += p.fTOOLAUDIT(l.defaults, l.tables, p.inputStore, "NOTIONAL");
  audit += p.fTOOLAUDIT(l.defaults, l.tables, p.inputStore, "REFERENCE");
  p.fWriteCertanFile(l.defaults, l.tables, p.inputStore, b.stem + "_epc.inp", audit);
}

void WriteHubrin(Building& b) {
  ShippedLibraries& l = Shipped();
  PROJECT& p = *b.project;
  std::string audit = p.fTOOLAUDIT_GD(l.defaults, l.tables, p.inputStore, "ACTUAL");
  audit += p.fTOOLAUDIT_GD(l.defaults, l.tables, p.inputStore, "POTENTIALLY-MANAGED");
  audit += p.fTOOLAUDIT_GD(l.defaults, l.tables, p.inputStore, "ASSET-IMPROVED");
  p.fWriteHubrinFile(l.defaults, l.tables, p.inputStore, b.stem + "_gdr.inp", audit);
}

void WritePelmot(Building& b) {
  ShippedLibraries& l = Shipped();
  PROJECT& p = *b.project;
  std::string audit = p.fTOOLAUDIT_S63(l.defaults, l.tables, p.inputStore, "ACTUAL");
  audit += p.fTOOLAUDIT_S63(l.defaults, l.tables, p.inputStore, "PRESCRIPTIVE");
  p.fWritePelmotFile(l.defaults, l.tables, p.inputStore, b.stem + "_s63.inp", audit);
}

void Load(const std::string& path) {
  ShippedLibraries& l = Shipped();
  Building b;
  b.name = std::filesystem::path(path).stem().string();
  const std::string input = (Scratch() / std::filesystem::path(path).filename()).string();
  std::filesystem::copy_file(path, input, std::filesystem::copy_options::overwrite_existing);
  b.stem = input.substr(0, input.size() - 4);
  PROJECT& p = *b.project;
  p.Init(std::string(TOLV_DATA_DIR) + "/csv/tolv.csv", input, l.defaults, l.tables, l.activityDb, l.hvgTables,
         "NORMAL");
  p.Calc(l.defaults, l.tables, l.hvgTables);
  p.fSolarGainCheck(l.defaults, l.tables, l.hvgTables);
  p.Results1(input, l.defaults, l.tables);
  p.compliances.front().Calc(l.defaults, l.tables, l.hvgTables, p.inputStore, input);
  WriteOsmit(b);
  if (!ReadFileBytes(b.stem + "_osmit.inp", b.osmitBytes) || !ReadFileBytes(b.stem + "_osmit_inpkey.txt", b.digestBytes)) {
    std::cerr << "sibling_files_bench: the compliance file of " << b.name << " was not written\n";
    std::exit(1);
  }
  WriteCertan(b);
  WriteHubrin(b);
  WritePelmot(b);
  if (!ReadFileBytes(b.stem + "_epc.inp", b.certanBytes) || !ReadFileBytes(b.stem + "_gdr.inp", b.hubrinBytes) ||
      !ReadFileBytes(b.stem + "_s63.inp", b.pelmotBytes)) {
    std::cerr << "sibling_files_bench: a certificate, green-deal or Section 63 file of " << b.name
              << " was not written\n";
    std::exit(1);
  }
  Buildings().push_back(std::move(b));
}

void Counters(benchmark::State& state, const Building& b) {
  state.counters["bytes"] = static_cast<double>(b.osmitBytes.size());
}

void Osmit(benchmark::State& state, Building* b) {
  for (auto _ : state) WriteOsmit(*b);
  Counters(state, *b);
}

void Fenta(benchmark::State& state, Building* b) {
  for (auto _ : state) WriteFenta(*b);
  Counters(state, *b);
}

void WriteRaw(const std::string& path, const std::string& bytes) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) std::abort();
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
}

// Writing the bytes of a file and its digest file and taking the MD5 of a key and the bytes.
void FloorOf(benchmark::State& state, const std::string& path, const std::string& bytes, const std::string& digestBytes) {
  const std::string key(75, 'k');  // of the length of a development key text; not a key
  const std::string digest = path.substr(0, path.size() - 4) + "_inpkey.txt";
  char hex[32];
  for (auto _ : state) {
    WriteRaw(path, bytes);
    MD5 md5;
    md5.update(reinterpret_cast<const unsigned char*>(key.data()), static_cast<unsigned int>(key.size()));
    md5.update(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned int>(bytes.size()));
    md5.finalize();
    md5.hex_digest(hex);
    benchmark::DoNotOptimize(hex);
    WriteRaw(digest, digestBytes);
  }
  state.counters["bytes"] = static_cast<double>(bytes.size());
}

void Floor(benchmark::State& state, Building* b) { FloorOf(state, b->stem + "_osmit.inp", b->osmitBytes, b->digestBytes); }

void Certan(benchmark::State& state, Building* b) {
  for (auto _ : state) WriteCertan(*b);
  state.counters["bytes"] = static_cast<double>(b->certanBytes.size());
}
void Hubrin(benchmark::State& state, Building* b) {
  for (auto _ : state) WriteHubrin(*b);
  state.counters["bytes"] = static_cast<double>(b->hubrinBytes.size());
}
void Pelmot(benchmark::State& state, Building* b) {
  for (auto _ : state) WritePelmot(*b);
  state.counters["bytes"] = static_cast<double>(b->pelmotBytes.size());
}
void FloorCertan(benchmark::State& state, Building* b) {
  FloorOf(state, b->stem + "_epc.inp", b->certanBytes, b->digestBytes);
}
void FloorHubrin(benchmark::State& state, Building* b) {
  FloorOf(state, b->stem + "_gdr.inp", b->hubrinBytes, b->digestBytes);
}
void FloorPelmot(benchmark::State& state, Building* b) {
  FloorOf(state, b->stem + "_s63.inp", b->pelmotBytes, b->digestBytes);
}

}  // namespace

int main(int argc, char** argv) {
  setenv("TOLV_SECRETS", (std::string(TOLV_DATA_DIR) + "/secrets/tolv.keys").c_str(), 0);
  SetLogConsole(nullptr);
  SetFileLog((Scratch() / "TOLV.log").string());
  const std::string examples = std::string(TOLV_DATA_DIR) + "/../examples/";
  for (const std::string& path : {examples + "office.inp", examples + "mixed.inp",
                                  std::string(TOLV_FIXTURES_DIR) + "/runs/zones20.inp"}) {
    Load(path);
  }
  for (Building& b : Buildings()) {
    benchmark::RegisterBenchmark(("Osmit/" + b.name).c_str(), Osmit, &b)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("Fenta/" + b.name).c_str(), Fenta, &b)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("Floor/" + b.name).c_str(), Floor, &b)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("Certan/" + b.name).c_str(), Certan, &b)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("FloorOfCertan/" + b.name).c_str(), FloorCertan, &b)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("Hubrin/" + b.name).c_str(), Hubrin, &b)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("FloorOfHubrin/" + b.name).c_str(), FloorHubrin, &b)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("Pelmot/" + b.name).c_str(), Pelmot, &b)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("FloorOfPelmot/" + b.name).c_str(), FloorPelmot, &b)->Unit(benchmark::kMicrosecond);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code ignored;
  std::filesystem::remove_all(Scratch(), ignored);
  return 0;
}
