// The short copies in place: every size, from every offset, copies its bytes and no other.
#include "library/bytecopy.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ByteCopy, EverySizeCopiesItsBytesAndWritesNoOther) {
  std::string from(300, '\0');
  for (size_t i = 0; i < from.size(); ++i) from[i] = static_cast<char>(1 + (i * 37) % 251);
  for (size_t offset = 0; offset < 9; ++offset) {
    for (size_t n = 0; n <= 200; ++n) {
      std::string to(n + 32, '#');
      bytecopy::Copy(to.data() + 16, from.data() + offset, n);
      ASSERT_EQ(to.substr(0, 16), std::string(16, '#')) << offset << " " << n;
      ASSERT_EQ(to.substr(16, n), from.substr(offset, n)) << offset << " " << n;
      ASSERT_EQ(to.substr(16 + n), std::string(16, '#')) << offset << " " << n;
    }
  }
}

}  // namespace
