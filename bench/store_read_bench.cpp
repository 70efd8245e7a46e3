// Keyword reads on a store of 10,000 objects: the calculation steps read values by object
// position and keyword name millions of times per run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/boc.h"
#include "core/runlog.h"

namespace {

// Times four ways of reading numbers by object position and keyword name from one shared store.
// Store() builds it on the first call and keeps it for the whole process, and each benchmark
// fetches it before its timed loop, so building is not measured. The loops walk the objects in
// order and wrap at the end.
constexpr int kObjects = 10000;
constexpr int kKeywords = 60;  // a class about the size of a wall or window with its results

// Odd numbers get the suffix: 29 gives KEYWORD-NAME-29-M, 30 gives KEYWORD-NAME-30.
std::string KeywordName(int k) { return "KEYWORD-NAME-" + std::to_string(k) + (k % 2 ? "-M" : ""); }

BOC& Store() {
  static BOC* store = [] {
    const std::string path = (std::filesystem::temp_directory_path() / "tolv-bench-defs.csv").string();
    {
      // The inner scope closes the stream, so the text is fully written before Init_NOT opens the
      // file.
      std::ofstream defs(path);
      defs << ",1,1,THING,-6666,-6666,,\n";
      for (int k = 0; k < kKeywords; ++k) {
        // The k % 3 test must match the one that picks LNUM or NUM when the objects are filled.
        defs << ",2," << k + 1 << "," << KeywordName(k) << "," << (k % 3 == 0 ? 5 : 1)
             << ",0,-6666,-6666,-6666,-6666,-6666,-6666,,\n";
      }
    }
    auto* s = new BOC;
    s->Init_NOT(path);
    std::remove(path.c_str());
    for (int i = 0; i < kObjects; ++i) {
      BObject o;
      o.name = "Object " + std::to_string(i);
      o.classNumber = 1;
      o.SetClassName("THING");
      for (int k = 0; k < kKeywords; ++k) {
        KeywordValue v;
        v.Reset();
        if (k % 3 == 0) v.Init(LNUM, "{ 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12 }");
        else v.Init(NUM, std::to_string(i + k));
        o.Set(KeywordName(k), v);
      }
      s->AddObject(std::move(o));
    }
    return s;
  }();
  return *store;
}

void BM_ScalarRead(benchmark::State& state) {
  const BOC& store = Store();
  // None of 1, 29 and 58 divides by 3, so all are scalars; object 4 reads keyword 29, which holds
  // 33.
  const std::vector<std::string> names = {KeywordName(1), KeywordName(29), KeywordName(58)};
  double sum = 0;
  int i = 0;
  for (auto _ : state) {
    sum += store.Vnum(i, names[static_cast<size_t>(i % 3)]);
    if (++i == kObjects) i = 0;
  }
  benchmark::DoNotOptimize(sum);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ScalarRead);

void BM_ScalarReadLiteral(benchmark::State& state) {
  const BOC& store = Store();
  double sum = 0;
  int i = 0;
  for (auto _ : state) {
    // Must equal KeywordName(29); passing a literal puts any string conversion inside the timing.
    sum += store.Vnum(i, "KEYWORD-NAME-29-M");
    if (++i == kObjects) i = 0;
  }
  benchmark::DoNotOptimize(sum);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ScalarReadLiteral);

void BM_ListElementRead(benchmark::State& state) {
  const BOC& store = Store();
  const std::string name = KeywordName(30);
  double sum = 0;
  int i = 0;
  for (auto _ : state) {
    // The index runs from 0 to 11, matching the twelve list elements.
    sum += store.V1lnum(i, name, i % 12);
    if (++i == kObjects) i = 0;
  }
  benchmark::DoNotOptimize(sum);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ListElementRead);

void BM_ListCopyRead(benchmark::State& state) {
  const BOC& store = Store();
  const std::string name = KeywordName(30);
  double sum = 0;
  int i = 0;
  for (auto _ : state) {
    // Requests the whole list for one element, here the value 6.
    sum += store.Vlnum(i, name)[5];
    if (++i == kObjects) i = 0;
  }
  benchmark::DoNotOptimize(sum);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ListCopyRead);

}  // namespace

BENCHMARK_MAIN();
