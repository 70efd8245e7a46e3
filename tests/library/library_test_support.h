// Helpers of the library tests: which secrets file a test reads, and writing small files.
#pragma once

#include <cstdlib>
#include <string>

#include "library/secrets.h"
#include "test_support.h"

namespace library_testing {

// The development secrets shipped under data/, as the engine finds them in its library folder.
inline void UseShippedSecrets() {
  ::unsetenv("TOLV_SECRETS");
  SetSecretsFolder(std::string(TOLV_DATA_DIR) + "/");
}

// A secrets file of the test's own, named by TOLV_SECRETS.
inline void UseSecretsFile(const std::string& path) {
  ::setenv("TOLV_SECRETS", path.c_str(), 1);
  SetSecretsFolder("");
}

// A test that reads secrets: shipped ones by default, and the environment restored after it.
class WithSecrets : public ::testing::Test {
 protected:
  void SetUp() override { UseShippedSecrets(); }
  void TearDown() override { UseShippedSecrets(); }
  testing_support::QuietLog log_;
};

}  // namespace library_testing
