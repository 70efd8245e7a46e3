#include "engine/heap_setup.h"

#include <cstdlib>  // also says which C library this is (__GLIBC__)

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace {
// The block below the first huge page, held to the end of the process.
void* volatile belowHugePages = nullptr;
}  // namespace

void PrepareHeapForLargeRuns() {
  constexpr size_t kHugePage = size_t{2} << 20;
  // Address space only: pages are backed when first written.
  constexpr size_t kReserve = size_t{256} << 20;
  // Blocks up to 64 MB come from the heap, not from a mapping of their own each; the heap is
  // not handed back to the system during the run (the process ends soon after its peak).
  mallopt(M_MMAP_THRESHOLD, 64 << 20);
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
  mallopt(M_TOP_PAD, static_cast<int>(kReserve));
  // A block larger than any free space left by the start-up code makes the heap grow now, by
  // the block and the reserve; the grown range is then marked for huge pages and the block is
  // given back.
  constexpr size_t kBlock = size_t{1} << 20;
  constexpr size_t kHeader = 64;  // more than the heap's own record of a block, before and after it
  void* block = std::malloc(kBlock);
  if (block == nullptr) return;
  // The heap wrote the record of its free rest just past the block, before the range was marked:
  // the page that holds it is a small one, and so would be every later page of its huge-page
  // range. The huge pages begin past it.
  const auto start = reinterpret_cast<uintptr_t>(block);
  const auto first = (start + kBlock + kHeader + kHugePage - 1) & ~(kHugePage - 1);
  const auto end = reinterpret_cast<uintptr_t>(sbrk(0)) & ~(kHugePage - 1);
  if (end > first) madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
  std::free(block);
  // The heap below the first huge page would be served in small pages, each a page fault of its
  // own, and the library files are read into it first: a few hundred faults, several
  // milliseconds of a small run. A block that reaches from where the given-back one began up to
  // that page is taken and never used, so the run's allocations start on huge pages; only its
  // records are written, so it costs address space and no memory.
  if (end > first && first - start > kHeader) belowHugePages = std::malloc(first - start - kHeader);
}

#else

void PrepareHeapForLargeRuns() {}

#endif
