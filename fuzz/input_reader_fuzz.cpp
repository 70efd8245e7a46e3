// Feeds arbitrary bytes to the input reader as a building input file, against the reader tests'
// keyword definitions. A load that finds input errors ends in a RunStop, which is caught: what
// the fuzzer looks for is a crash, a leak or undefined behaviour. A load that succeeds goes on
// through the other uses of a loaded store: setting a value, writing the store out as an input
// file and loading that file again.
//
// The listing, error, log and written files go to a scratch folder of the process, emptied after
// every input and removed when the process ends.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>

#include "core/boc.h"
#include "core/runlog.h"
#include "core/runstop.h"
#include "scratch_folder.h"

namespace {

const fuzzing::ScratchFolder& Scratch() {
  static const fuzzing::ScratchFolder folder("tolv-fuzz-");
  return folder;
}

// The uses of a store after loading, each of which may stop the run.
void UseLoadedStore(BOC& store, std::string_view input) {
  if (store.ObjectCount() == 0) return;
  // Set the first keyword of the last object from the input's last bytes.
  std::string keyword;
  const int last = store.ObjectCount() - 1;
  store.Object(last).ForEachByName([&](const std::string& k, const KeywordValue&) {
    if (keyword.empty()) keyword = k;
  });
  if (!keyword.empty()) store.ModKey(last, keyword, input.substr(input.size() > 16 ? input.size() - 16 : 0));
  const std::string written = Scratch().File("written.inp");
  store.Write_INP(written);
  (void)store.String_INP_MOD();
  BOC again;
  again.Init(written, TOLV_FUZZ_DEFINITIONS);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  SetLogConsole(nullptr);
  std::cout.rdbuf(nullptr);  // later errors are also shown on standard output
  Scratch();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ResetLogForTesting();  // the run log would otherwise grow over every input
  SetFileLog(Scratch().File("TOLV.log"));
  const std::string input = Scratch().File("in.inp");
  fuzzing::WriteInput(input, data, size);
  try {
    BOC store;
    store.Init(input, TOLV_FUZZ_DEFINITIONS);
    UseLoadedStore(store, std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const RunStop&) {
    // Input errors and stops on faulty values end the run in an orderly way.
  }
  Scratch().Empty();
  return 0;
}
