// The engine program's heap, tested as a heap of its own beside the test program's allocator.
#include "engine/engine_heap.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr size_t kSpan = EngineHeap::kSpan;

bool Aligned(const void* p, size_t alignment) { return reinterpret_cast<uintptr_t>(p) % alignment == 0; }

// Every block of a random sequence of allocations, frees and reallocations of every size class
// and of runs holds what was written into it until it is freed, lies inside the heap, is 16-byte
// aligned with room for the size asked for, and overlaps no other block in use.
TEST(EngineHeap, BlocksKeepTheirContentsThroughAnyOrderOfUse) {
  EngineHeap heap(size_t{256} << 20);
  struct Held {
    unsigned char* at;
    size_t size;
    unsigned char fill;
  };
  std::vector<Held> held;
  std::mt19937_64 random(20261216);
  auto fill = [](const Held& h) { std::memset(h.at, h.fill, h.size); };
  auto intact = [](const Held& h) {
    for (size_t k = 0; k < h.size; ++k) {
      if (h.at[k] != h.fill) return false;
    }
    return true;
  };
  auto size = [&] {
    const uint64_t r = random();
    switch (r % 8) {
      case 0: return static_cast<size_t>(r >> 8) % 17;                     // tiny, zero included
      case 1: return static_cast<size_t>(r >> 8) % 3 * kSpan + 1;          // runs of spans
      case 2: return EngineHeap::kLargestSmall + static_cast<size_t>(r >> 8) % 3 - 1;  // the border
      default: return static_cast<size_t>(r >> 8) % 2000 + 1;
    }
  };
  for (int step = 0; step < 40000; ++step) {
    const uint64_t action = random() % 10;
    if (action < 5 || held.empty()) {
      const Held h{static_cast<unsigned char*>(heap.Allocate(size())), 0, static_cast<unsigned char>(step)};
      ASSERT_NE(h.at, nullptr);
      held.push_back(h);
      held.back().size = std::min<size_t>(heap.UsableSize(h.at), 4096);
      fill(held.back());
    } else if (action < 8) {
      const size_t at = static_cast<size_t>(random() % held.size());
      ASSERT_TRUE(intact(held[at])) << "step " << step;
      heap.Free(held[at].at);
      held[at] = held.back();
      held.pop_back();
    } else {
      Held& h = held[static_cast<size_t>(random() % held.size())];
      ASSERT_TRUE(intact(h)) << "step " << step;
      const size_t wanted = size();
      auto* moved = static_cast<unsigned char*>(heap.Reallocate(h.at, wanted));
      ASSERT_NE(moved, nullptr);
      ASSERT_GE(heap.UsableSize(moved), wanted);
      h.at = moved;
      h.size = std::min(h.size, wanted);
      ASSERT_TRUE(intact(h)) << "step " << step;  // the contents moved with the block
      h.size = std::min<size_t>(heap.UsableSize(moved), 4096);
      fill(h);
    }
  }
  std::vector<std::pair<uintptr_t, uintptr_t>> ranges;
  for (const Held& h : held) {
    EXPECT_TRUE(heap.Owns(h.at));
    EXPECT_TRUE(Aligned(h.at, 16));
    EXPECT_TRUE(intact(h));
    ranges.emplace_back(reinterpret_cast<uintptr_t>(h.at), reinterpret_cast<uintptr_t>(h.at) + heap.UsableSize(h.at));
  }
  std::sort(ranges.begin(), ranges.end());
  for (size_t k = 1; k < ranges.size(); ++k) EXPECT_LE(ranges[k - 1].second, ranges[k].first);
  const size_t used = heap.SpansUsed();
  for (const Held& h : held) heap.Free(h.at);
  // Everything given back but at most a span for each class: as many single-span runs as were
  // used, less those, fit below the frontier.
  size_t fitted = 0;
  while (heap.Allocate(EngineHeap::kLargestSmall + 1) != nullptr && heap.SpansUsed() <= used) ++fitted;
  EXPECT_GE(fitted + 40, used);
}

// Memory freed in one size class serves another once its span holds no block in use, and runs
// freed next to each other join, so that a run larger than either fits where they were.
TEST(EngineHeap, FreedMemoryServesOtherSizes) {
  EngineHeap heap(size_t{64} << 20);
  std::vector<void*> small;
  for (int k = 0; k < 20000; ++k) small.push_back(heap.Allocate(48));
  const size_t used = heap.SpansUsed();
  EXPECT_GE(used, 20000 * 48 / kSpan);
  for (void* p : small) heap.Free(p);
  std::vector<void*> other;
  for (int k = 0; k < 5000; ++k) other.push_back(heap.Allocate(192));
  EXPECT_LE(heap.SpansUsed(), used + 1);  // the 48-byte spans serve the 192-byte blocks
  for (void* p : other) heap.Free(p);

  void* a = heap.Allocate(3 * kSpan);
  void* b = heap.Allocate(2 * kSpan);
  void* fence = heap.Allocate(kSpan + 1);  // keeps the two from the frontier
  const size_t before = heap.SpansUsed();
  heap.Free(a);
  heap.Free(b);
  void* joined = heap.Allocate(5 * kSpan);
  EXPECT_EQ(joined, a);
  EXPECT_EQ(heap.SpansUsed(), before);
  heap.Free(joined);
  heap.Free(fence);
}

// A span that filled up leaves its class's list, and a block freed into it brings it back: with
// every span of a class full, the blocks freed here and there among them are the ones handed out
// next, before any new span is cut.
TEST(EngineHeap, BlocksFreedIntoFullSpansAreHandedOutAgain) {
  EngineHeap heap(size_t{64} << 20);
  constexpr size_t kSize = 48;
  std::vector<char*> blocks;
  blocks.push_back(static_cast<char*>(heap.Allocate(kSize)));
  const uintptr_t first = reinterpret_cast<uintptr_t>(blocks.front()) / kSpan;
  auto spanOf = [&](const char* p) { return reinterpret_cast<uintptr_t>(p) / kSpan - first; };
  // Fill whole spans: the first span's count of blocks, times the spans wanted.
  while (true) {
    char* p = static_cast<char*>(heap.Allocate(kSize));
    if (spanOf(p) != 0) {
      heap.Free(p);
      break;
    }
    blocks.push_back(p);
  }
  const size_t perSpan = blocks.size();
  constexpr size_t kSpans = 12;
  while (blocks.size() < kSpans * perSpan) blocks.push_back(static_cast<char*>(heap.Allocate(kSize)));
  ASSERT_EQ(spanOf(blocks.back()), kSpans - 1);
  const size_t used = heap.SpansUsed();

  // One block of each full span but the last, and a second one of a few.
  std::vector<char*> freed;
  for (size_t s = 0; s + 1 < kSpans; ++s) freed.push_back(blocks[s * perSpan + s % perSpan]);
  for (size_t s = 0; s + 1 < kSpans; s += 3) freed.push_back(blocks[s * perSpan + perSpan - 1]);
  for (char* p : freed) heap.Free(p);

  std::vector<char*> again;
  for (size_t k = 0; k < freed.size(); ++k) again.push_back(static_cast<char*>(heap.Allocate(kSize)));
  std::sort(freed.begin(), freed.end());
  std::sort(again.begin(), again.end());
  EXPECT_EQ(again, freed);
  EXPECT_EQ(heap.SpansUsed(), used);
  // The spans are full again: the next block comes from a new span.
  char* next = static_cast<char*>(heap.Allocate(kSize));
  EXPECT_EQ(spanOf(next), kSpans);
  heap.Free(next);
}

// Whether every page of [at, at + bytes) is resident.
bool Resident(const void* at, size_t bytes) {
  const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
  std::vector<unsigned char> pages((bytes + page - 1) / page);
  if (mincore(const_cast<void*>(at), bytes, pages.data()) != 0) return false;
  return std::all_of(pages.begin(), pages.end(), [](unsigned char p) { return (p & 1) != 0; });
}
bool NoneResident(const void* at, size_t bytes) {
  const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
  std::vector<unsigned char> pages((bytes + page - 1) / page);
  if (mincore(const_cast<void*>(at), bytes, pages.data()) != 0) return false;
  return std::none_of(pages.begin(), pages.end(), [](unsigned char p) { return (p & 1) != 0; });
}

// The whole huge pages of a large block go back to the system when it is freed, in the middle of
// the heap as at its frontier, so that a step's big buffer does not stay in the resident size for
// the rest of a run; the spans still in use keep their memory and contents, and the memory
// serves a later block.
TEST(EngineHeap, TheHugePagesOfAFreedRunGoBackToTheSystem) {
  constexpr size_t kHuge = size_t{2} << 20;
  EngineHeap heap(size_t{64} << 20);
  auto* big = static_cast<unsigned char*>(heap.Allocate(4 * kHuge));
  auto* fence = static_cast<unsigned char*>(heap.Allocate(kSpan + 1));
  std::memset(big, 1, 4 * kHuge);
  std::memset(fence, 2, kSpan + 1);
  // The huge pages that lie wholly inside the block.
  auto* first = reinterpret_cast<unsigned char*>((reinterpret_cast<uintptr_t>(big) + kHuge - 1) & ~(kHuge - 1));
  ASSERT_TRUE(Resident(first, 3 * kHuge));
  heap.Free(big);
  EXPECT_TRUE(NoneResident(first, 3 * kHuge));
  EXPECT_TRUE(Resident(fence, kSpan + 1));
  EXPECT_EQ(fence[kSpan], 2);

  auto* again = static_cast<unsigned char*>(heap.Allocate(4 * kHuge));
  EXPECT_EQ(again, big);
  std::memset(again, 3, 4 * kHuge);
  EXPECT_EQ(again[4 * kHuge - 1], 3);
  heap.Free(fence);  // the block now reaches the frontier...
  heap.Free(again);  // ...and goes back with it
  EXPECT_TRUE(NoneResident(first, 3 * kHuge));
}

// The flags of the mapping that holds `at` in /proc/self/smaps ("hg": to be served in huge pages,
// "nh": never in huge pages), or an empty text where no mapping holds it.
std::string MappingFlags(const void* at) {
  const auto address = reinterpret_cast<uintptr_t>(at);
  std::ifstream smaps("/proc/self/smaps");
  std::string line;
  bool inside = false;
  while (std::getline(smaps, line)) {
    uintptr_t begin = 0, end = 0;
    char dash = 0;
    std::istringstream range(line);
    if (range >> std::hex >> begin >> dash >> end && dash == '-' && line.find(':') > line.find(' ')) {
      inside = begin <= address && address < end;
    } else if (inside && line.rfind("VmFlags:", 0) == 0) {
      return line.substr(8) + " ";
    }
  }
  return "";
}
bool HasFlag(const std::string& flags, const char* flag) {
  return flags.find(" " + std::string(flag) + " ") != std::string::npos;
}

// The fake clocks of the heap's timing of a fresh huge page's first touch: each reading is some
// nanoseconds after the one before.
uint64_t clockNow = 0;
uint64_t clockStep = 0;
uint64_t FakeClock() { return clockNow += clockStep; }

// Huge pages stay asked for while fresh ones fault in quickly. The first fresh huge page that takes
// longer than its small pages would turns them off for the whole range, the blocks handed out
// before and after that keep what is written into them, and a later fresh page is not timed again.
TEST(EngineHeap, AHugePageSlowToFaultInTurnsHugePagesOff) {
  if (madvise(nullptr, 0, MADV_HUGEPAGE) != 0) GTEST_SKIP() << "this kernel offers no huge pages on request";
  constexpr size_t kHuge = size_t{2} << 20;
  struct Case {
    uint64_t firstPagesNs;  // each reading of the clock while the first two huge pages are timed
    uint64_t laterNs;       // each reading after them
    const char* flag;       // of the range at the end
  };
  for (const Case& c : {Case{1000, 1000, "hg"}, Case{EngineHeap::kSlowHugePageNs + 1, 1000, "nh"},
                        Case{1000, EngineHeap::kSlowHugePageNs + 1, "nh"}}) {
    EngineHeap heap(size_t{64} << 20, &FakeClock);
    clockStep = c.firstPagesNs;
    std::vector<unsigned char*> blocks;
    // Blocks of one span each (larger than any size class) filling two huge pages, then blocks
    // in the two huge pages after them.
    for (size_t k = 0; k < 2 * kHuge / kSpan; ++k) {
      blocks.push_back(static_cast<unsigned char*>(heap.Allocate(kSpan - 16)));
    }
    clockStep = c.laterNs;
    for (size_t k = 0; k < 2 * kHuge / kSpan; ++k) {
      blocks.push_back(static_cast<unsigned char*>(heap.Allocate(kSpan - 16)));
    }
    for (size_t k = 0; k < blocks.size(); ++k) std::memset(blocks[k], static_cast<int>(k % 251), kSpan - 16);
    const uint64_t readings = clockNow;
    blocks.push_back(static_cast<unsigned char*>(heap.Allocate(3 * kHuge)));  // a run of fresh pages
    std::memset(blocks.back(), 9, 3 * kHuge);
    EXPECT_EQ(clockNow != readings, std::string(c.flag) == "hg") << "the clock is read only while huge pages are on";
    for (size_t k = 0; k + 1 < blocks.size(); ++k) {
      ASSERT_EQ(blocks[k][0], k % 251) << c.flag << " block " << k;
      ASSERT_EQ(blocks[k][kSpan - 17], k % 251) << c.flag << " block " << k;
    }
    for (const unsigned char* b : {blocks.front(), blocks.back()}) {
      EXPECT_TRUE(HasFlag(MappingFlags(b), c.flag)) << c.firstPagesNs << "/" << c.laterNs << ": " << MappingFlags(b);
    }
    for (unsigned char* b : blocks) heap.Free(b);
  }
}

// A run at the frontier grows in place; aligned blocks are aligned; the reserve bounds the heap;
// pointers of other allocators are left alone.
TEST(EngineHeap, GrowthAlignmentBoundsAndForeignPointers) {
  EngineHeap heap(size_t{8} << 20);
  void* run = heap.Allocate(EngineHeap::kLargestSmall + 1);
  std::memset(run, 7, 100);
  void* grown = heap.Reallocate(run, 3 * kSpan);
  EXPECT_EQ(grown, run);
  EXPECT_EQ(static_cast<unsigned char*>(grown)[99], 7);
  EXPECT_GE(heap.UsableSize(grown), 3 * kSpan);
  for (size_t alignment : {32, 64, 4096, 65536}) {
    void* p = heap.AllocateAligned(alignment, 10);
    if (alignment <= kSpan) {
      ASSERT_NE(p, nullptr);
      EXPECT_TRUE(Aligned(p, alignment)) << alignment;
      heap.Free(p);
    } else {
      EXPECT_EQ(p, nullptr);
    }
  }
  EXPECT_EQ(heap.AllocateAligned(48, 10), nullptr);  // not a power of 2
  EXPECT_EQ(heap.Allocate(size_t{9} << 20), nullptr);  // beyond the reserve
  std::vector<void*> filled;
  while (void* p = heap.Allocate(4000)) filled.push_back(p);
  EXPECT_GT(filled.size(), size_t{1000});
  EXPECT_EQ(heap.Allocate(1), nullptr);  // spent
  heap.Free(filled.back());
  EXPECT_NE(heap.Allocate(4000), nullptr);  // a freed block's room serves again
  int foreign = 0;
  heap.Free(&foreign);
  EXPECT_FALSE(heap.Owns(&foreign));
  EXPECT_EQ(heap.UsableSize(&foreign), 0u);
  heap.Free(nullptr);
}

}  // namespace
