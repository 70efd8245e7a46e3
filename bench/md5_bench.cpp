// MD5 throughput: a digest over memory in large pieces and, when TOLV_MD5_FILE names a file,
// the file digest that signs and checks files (read in 1024-byte pieces). The script
// bench/md5_vs_md5sum.py runs the file case beside the system's md5sum on the same file.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "library/md5.h"
#include "library/qund5.h"

namespace {

void BM_MD5Memory(benchmark::State& state) {
  const size_t size = static_cast<size_t>(state.range(0));
  std::vector<unsigned char> bytes(size);
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<unsigned char>(i * 2654435761u >> 24);
  for (auto _ : state) {
    MD5 digest;
    digest.update(bytes.data(), static_cast<unsigned int>(size));
    digest.finalize();
    const std::unique_ptr<char[]> hex(digest.hex_digest());
    benchmark::DoNotOptimize(hex.get()[0]);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(size));
}
BENCHMARK(BM_MD5Memory)->Arg(64)->Arg(4096)->Arg(16 << 20);

void BM_QUND5HashFile(benchmark::State& state, const std::string& path) {
  const auto size = static_cast<int64_t>(std::filesystem::file_size(path));
  QUND5 q;
  std::string digest;
  for (auto _ : state) {
    digest = q.hash(path.c_str());
    benchmark::DoNotOptimize(digest.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * size);
  state.SetLabel(digest);  // lets the script compare it with md5sum's
}

}  // namespace

int main(int argc, char** argv) {
  if (const char* file = std::getenv("TOLV_MD5_FILE"); file != nullptr && *file != '\0')
    benchmark::RegisterBenchmark("BM_QUND5HashFile", BM_QUND5HashFile, std::string(file))->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
