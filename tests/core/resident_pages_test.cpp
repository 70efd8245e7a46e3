#include "core/resident_pages.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace resident_pages_test {

// Whether every page of [at, at + bytes) is resident, by the system's own account.
bool AllResident(const char* at, size_t bytes) {
  const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
  const uintptr_t from = reinterpret_cast<uintptr_t>(at) & ~(page - 1);
  const uintptr_t to = (reinterpret_cast<uintptr_t>(at) + bytes + page - 1) & ~(page - 1);
  std::vector<unsigned char> flags((to - from) / page);
  if (mincore(reinterpret_cast<void*>(from), to - from, flags.data()) != 0) return false;
  for (unsigned char f : flags) {
    if ((f & 1) == 0) return false;
  }
  return true;
}

TEST(ResidentPages, FreshPagesBecomeResidentAsZerosAndWrittenOnesKeepTheirBytes) {
  const auto page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
  const size_t pages = 16;
  void* mapped = mmap(nullptr, pages * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(mapped, MAP_FAILED);
  char* const region = static_cast<char*>(mapped);
  // The third page written before, the rest never touched.
  std::memset(region + 2 * page, 0x5A, page);
  // A range that starts inside the first page and ends inside the last: both are taken whole.
  const bool done = MakeResidentForWriting(region + 100, pages * page - 200);
  if (!done) {
    munmap(mapped, pages * page);
    GTEST_SKIP() << "this kernel does not make pages resident ahead of their writes";
  }
  EXPECT_TRUE(AllResident(region, pages * page));
  for (size_t k = 0; k < pages * page; ++k) {
    const char expected = k / page == 2 ? 0x5A : 0;
    if (region[k] != expected) {
      ADD_FAILURE() << "byte " << k << " changed";
      break;
    }
  }
  munmap(mapped, pages * page);
}

TEST(ResidentPages, RangeOutsideTheProcessIsRefusedAndEmptyRangeIsDone) {
  const auto page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
  void* mapped = mmap(nullptr, 4 * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(mapped, MAP_FAILED);
  munmap(mapped, 4 * page);  // the range is no longer the process's
  EXPECT_FALSE(MakeResidentForWriting(mapped, 4 * page));
  EXPECT_TRUE(MakeResidentForWriting(nullptr, 0));
}

}  // namespace resident_pages_test
