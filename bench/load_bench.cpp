// Loading a building input file of 10,000 objects (about 100,000 lines) against a generated
// keyword definition file: reading, checks, defaults, codes and references, and the listing and
// error files. Reports input lines per second and the process's peak resident memory against the
// input file's size.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/boc.h"
#include "core/runlog.h"
#include "core/runstop.h"

namespace {

constexpr int kObjects = 10000;
constexpr int kCodes = 6;

struct Files {
  std::filesystem::path folder;
  std::string definitions;
  std::string input;
  size_t inputBytes = 0;
  size_t inputLines = 0;
};

// Four classes of 24 keywords each: numbers with limits, codes, a text, lists of numbers, and in
// the later classes references to objects of the first. Inputs give 8 of them; the defaults give
// the rest.
void WriteDefinitions(const std::string& path) {
  std::ofstream defs(path);
  defs << "$,generated definitions for the load benchmark,\n";
  const char* const classes[] = {"SPACE", "ELEMENT", "OPENING", "SERVICE"};
  for (int c = 0; c < 4; ++c) {
    defs << ",1," << c + 1 << "," << classes[c] << ",-6666,-6666,,\n";
    int number = 0;
    for (int k = 0; k < 12; ++k) {
      defs << ",2," << ++number << ",NUMBER-" << k << ",1," << (k == 0 ? "REQ" : "0")
           << ",-1000,100000,-6666,50000,-6666,-6666,,\n";
    }
    for (int k = 0; k < 4; ++k) {
      defs << ",2," << ++number << ",CODE-" << k << ",4,CODE-0,,,-6666,-6666,-6666,-6666,,\n";
      for (int v = 0; v < kCodes; ++v) defs << ",3," << v + 1 << ",CODE-" << v << ",\n";
    }
    defs << ",2," << ++number << ",DESCRIPTION,2,NC,,,-6666,-6666,-6666,-6666,,\n";
    for (int k = 0; k < 4; ++k) {
      defs << ",2," << ++number << ",MONTHLY-" << k << "-M,5,( 0 ),-1000,100000,-6666,-6666,-6666,-6666,,\n";
    }
    defs << ",2," << ++number << ",SPACE-REF,3,NC,SPACE,-,-6666,-6666,-6666,-6666,,\n";
    defs << ",2," << ++number << ",SPACE-LIST,6,NC,SPACE,-,-6666,-6666,-6666,-6666,,\n";
    defs << ",2," << ++number << ",TAGS,7,NC,,,-6666,-6666,-6666,-6666,,\n";
  }
}

// Objects in groups of four: a space, then an element, an opening and a service that refer to it.
void WriteInput(Files& files) {
  std::ofstream in(files.input);
  in << "$ generated input for the load benchmark\n";
  files.inputLines = 1;
  const char* const classes[] = {"SPACE", "ELEMENT", "OPENING", "SERVICE"};
  for (int i = 0; i < kObjects; ++i) {
    const int c = i % 4;
    const int space = i - c;
    in << "\"" << classes[c] << " " << i << "\" = " << classes[c] << "\n";
    in << "   NUMBER-0 = " << (i % 997) * 1.25 << "\n";
    in << "   NUMBER-3 = " << i % 50 << "\n";
    in << "   CODE-1 = CODE-" << i % kCodes << "\n";
    in << "   DESCRIPTION = \"object number " << i << "\"\n";
    in << "   MONTHLY-0-M = ( 1, 2, 3, 4, 5, 6,\n                   7, 8, 9, 10, 11, 12 )\n";
    if (c == 0) {
      in << "   NUMBER-7 = 12.5   $ a comment\n";
    } else {
      in << "   SPACE-REF = \"SPACE " << space << "\"\n";
    }
    if (c == 2) {
      in << "   SPACE-LIST = ( \"SPACE " << space << "\" )\n";
    } else {
      in << "   TAGS = ( \"a\", \"b\" )\n";
    }
    in << "   ..\n";
    files.inputLines += 10;
  }
  in.close();
  files.inputBytes = std::filesystem::file_size(files.input);
}

const Files& GeneratedFiles() {
  static const Files files = [] {
    Files f;
    f.folder = std::filesystem::temp_directory_path() / ("tolv-load-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(f.folder);
    f.definitions = (f.folder / "defs.csv").string();
    f.input = (f.folder / "building.inp").string();
    WriteDefinitions(f.definitions);
    WriteInput(f);
    return f;
  }();
  return files;
}

double PeakRssBytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) * 1024.0;  // kilobytes on Linux
}

void BM_LoadInputFile(benchmark::State& state) {
  const Files& files = GeneratedFiles();
  SetLogConsole(nullptr);
  SetFileLog((files.folder / "TOLV.log").string());
  int objects = 0;
  for (auto _ : state) {
    ResetLogForTesting();
    SetFileLog((files.folder / "TOLV.log").string());
    BOC store;
    store.Init(files.input, files.definitions);
    objects = store.ObjectCount();
    benchmark::DoNotOptimize(objects);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(files.inputLines));
  state.counters["lines/s"] =
      benchmark::Counter(static_cast<double>(files.inputLines), benchmark::Counter::kIsIterationInvariantRate);
  state.counters["objects"] = objects;
  state.counters["input_lines"] = static_cast<double>(files.inputLines);
  state.counters["input_MB"] = static_cast<double>(files.inputBytes) / 1e6;
  state.counters["peak_rss_MB"] = PeakRssBytes() / 1e6;
  state.counters["peak_rss/input"] = PeakRssBytes() / static_cast<double>(files.inputBytes);
}
BENCHMARK(BM_LoadInputFile)->Unit(benchmark::kMillisecond);

// One list of references whose every name names no object: the reader records one error per
// name and the run stops with the listing written. Its time must grow with the list's length,
// not with its square: compare the time per name of the two sizes.
void BM_LongListOfBadNames(benchmark::State& state) {
  const Files& files = GeneratedFiles();
  const auto names = static_cast<size_t>(state.range(0));
  const std::string input = (files.folder / ("bad-list-" + std::to_string(names) + ".inp")).string();
  {
    std::ofstream in(input);
    in << "\"SPACE 0\" = SPACE\n   NUMBER-0 = 1\n   ..\n\"SERVICE 1\" = SERVICE\n   NUMBER-0 = 1\n   SPACE-LIST = ( ";
    for (size_t k = 0; k < names; ++k) in << (k > 0 ? ", \"x" : "\"x") << k << "\"";
    in << " )\n   ..\n";
  }
  SetLogConsole(nullptr);
  size_t errors = 0;
  for (auto _ : state) {
    ResetLogForTesting();
    SetFileLog((files.folder / "TOLV.log").string());
    BOC store;
    try {
      store.Init(input, files.definitions);
    } catch (const RunStop&) {
      // input errors stop the load once both files are written
    }
    errors = store.Diagnostics().errors.size();
  }
  state.counters["names"] = static_cast<double>(names);
  state.counters["errors"] = static_cast<double>(errors);
  state.counters["s/name"] = benchmark::Counter(static_cast<double>(names), benchmark::Counter::kIsIterationInvariantRate |
                                                                             benchmark::Counter::kInvert);
}
BENCHMARK(BM_LongListOfBadNames)->Arg(100000)->Arg(200000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::remove_all(GeneratedFiles().folder);
  return 0;
}
