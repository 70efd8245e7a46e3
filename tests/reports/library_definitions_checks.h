// The program's definitions of the PDF library's own functions, in tests: the library reaches
// them, the engine program exports them, and the library's own definitions stay at hand through
// its handle, to compare with.
#pragma once

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <string>

#include "pdf_test_support.h"

namespace pdf_testing {

struct OwnDefinition {
  const char* name;
  void* address;
};

// The library's calls go through the program's table of symbols, which finds the program's own
// definitions first; the engine program (TOLV_BINARY) exports them the same way.
inline void ExpectTheLibraryCalls(std::initializer_list<OwnDefinition> definitions) {
  for (const OwnDefinition& d : definitions) EXPECT_EQ(dlsym(RTLD_DEFAULT, d.name), d.address) << d.name;
  const char* engine = std::getenv("TOLV_BINARY");
  if (engine == nullptr) GTEST_SKIP() << "TOLV_BINARY not set";
  const Tool symbols = RunTool(std::string("nm -D --defined-only ") + engine);
  ASSERT_EQ(symbols.status, 0) << symbols.output;
  for (const OwnDefinition& d : definitions) {
    EXPECT_NE(symbols.output.find(std::string(" T ") + d.name + "\n"), std::string::npos) << d.name;
  }
}

// The handle of the PDF library already loaded (nullptr where it is not), whose own definitions
// dlsym still finds through it; to be given back with dlclose.
inline void* LoadedPdfLibrary() { return dlopen("libhpdf-2.3.0.so", RTLD_NOW | RTLD_NOLOAD); }

}  // namespace pdf_testing
