#include "engine/engine_heap.h"

#include <sys/mman.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <ctime>

namespace {

constexpr size_t kHugePage = size_t{2} << 20;

// The thread's own processor time: a touch during which the run was set aside for another
// program on a busy machine is not taken for a slow page, while the host's work to back the page
// counts in it as in the wall time.
uint64_t ThreadTimeNs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<uint64_t>(now.tv_sec) * 1'000'000'000u + static_cast<uint64_t>(now.tv_nsec);
}

}  // namespace

EngineHeap::~EngineHeap() {
  if (base_ != 0) munmap(reinterpret_cast<void*>(base_), spans_ * kSpan);
  if (records_ != nullptr) munmap(records_, spans_ * sizeof(Span));
}

bool EngineHeap::Reserve() {
  spans_ = reserveBytes_ / kSpan;
  if (spans_ == 0 || spans_ >= kNoSpan) return false;
  // Address space only, with room to start it at a huge page's boundary.
  const size_t bytes = spans_ * kSpan;
  void* range = mmap(nullptr, bytes + kHugePage, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (range == MAP_FAILED) return false;
  const auto start = reinterpret_cast<uintptr_t>(range);
  const uintptr_t aligned = (start + kHugePage - 1) & ~(kHugePage - 1);
  if (aligned > start) munmap(range, aligned - start);
  if (start + kHugePage > aligned) munmap(reinterpret_cast<void*>(aligned + bytes), start + kHugePage - aligned);
  // The records of the spans: written only for the spans taken, so only those pages are touched.
  void* records = mmap(nullptr, spans_ * sizeof(Span), PROT_READ | PROT_WRITE,
                       MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (records == MAP_FAILED) {
    munmap(reinterpret_cast<void*>(aligned), bytes);
    return false;
  }
  base_ = aligned;
  ownedBytes_ = bytes;
  records_ = static_cast<Span*>(records);
  return true;
}

bool EngineHeap::Take(size_t count, uint32_t& first) {
  if (count > spans_ - frontier_) return false;
  while (committed_ < frontier_ + count) {
    const size_t step = std::min(kCommitSpans, spans_ - committed_);
    void* at = reinterpret_cast<void*>(AddressOf(committed_));
    if (mprotect(at, step * kSpan, PROT_READ | PROT_WRITE) != 0) return false;
    // Where the kernel offers transparent huge pages on request; where it does not, the memory
    // is served in small pages as any other. Once huge pages have been found slow, the new room
    // is asked to be served in small pages even where the kernel gives huge pages unasked.
    madvise(at, step * kSpan, hugePages_ ? MADV_HUGEPAGE : MADV_NOHUGEPAGE);
    committed_ += step;
  }
  first = static_cast<uint32_t>(frontier_);
  frontier_ += count;
  if (hugePages_) TimeFreshHugePage(first);
  return true;
}

void EngineHeap::TimeFreshHugePage(uint32_t first) {
  const uintptr_t at = AddressOf(first);
  const bool fresh = at >= timedTo_;
  // Spans taken later up to the end of this run's last huge page lie in pages already touched.
  timedTo_ = std::max(timedTo_, (AddressOf(frontier_) + kHugePage - 1) & ~(kHugePage - 1));
  if (!fresh) return;
  // The block about to be handed out begins here, so its first byte is the caller's to write:
  // writing it now faults the page in, and nothing the caller relies on is in it yet.
  const Clock clock = clock_ != nullptr ? clock_ : &ThreadTimeNs;
  const uint64_t start = clock();
  *reinterpret_cast<volatile char*>(at) = 0;
  if (clock() - start <= kSlowHugePageNs) return;
  hugePages_ = false;
  madvise(reinterpret_cast<void*>(base_), committed_ * kSpan, MADV_NOHUGEPAGE);
}

bool EngineHeap::TakeRun(size_t count, uint32_t& first) {
  for (uint32_t run = freeRuns_; run != kNoSpan; run = records_[run].next) {
    const size_t length = records_[run].length;
    if (length < count) continue;
    Unlink(freeRuns_, run);
    if (length > count) {
      // The rest stays free; its neighbours are the run taken and what followed the free run.
      const auto rest = static_cast<uint32_t>(run + count);
      MarkRun(rest, length - count, kFreeRun);
      Link(freeRuns_, rest);
    }
    first = run;
    return true;
  }
  return Take(count, first);
}

void EngineHeap::MarkRun(uint32_t first, size_t count, uint8_t kind) {
  for (const size_t end : {size_t{first}, first + count - 1}) {
    records_[end].kind = kind;
    records_[end].length = static_cast<uint32_t>(count);
  }
}

void EngineHeap::GiveBack(uint32_t first, size_t count) {
  // Joined with a free run just before it and one just after it; a run that reaches the frontier
  // gives its spans back to the range.
  if (first > 0 && records_[first - 1].kind == kFreeRun) {
    const uint32_t length = records_[first - 1].length;
    first -= length;
    count += length;
    Unlink(freeRuns_, first);
  }
  const size_t after = first + count;
  if (after < frontier_ && records_[after].kind == kFreeRun) {
    count += records_[after].length;
    Unlink(freeRuns_, static_cast<uint32_t>(after));
  }
  if (first + count == frontier_) {
    frontier_ = first;
    Release(first, count);
    return;
  }
  MarkRun(first, count, kFreeRun);
  Link(freeRuns_, first);
  Release(first, count);
}

void EngineHeap::Release(uint32_t first, size_t count) const {
  // The whole huge pages inside a free run go back to the system, so that memory that a step
  // used and gave back (a report's document, a comparison building's input text) does not stay
  // in the process's resident size for the rest of the run. Smaller runs stay, as do the ends of
  // a run that share a huge page with spans in use: giving back part of a huge page would break
  // it into small pages, each of which costs a fault of its own when used again.
  const uintptr_t begin = (AddressOf(first) + kHugePage - 1) & ~(kHugePage - 1);
  const uintptr_t end = AddressOf(first + count) & ~(kHugePage - 1);
  if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_DONTNEED);
}

void EngineHeap::Link(uint32_t& head, uint32_t span) {
  records_[span].previous = kNoSpan;
  records_[span].next = head;
  if (head != kNoSpan) records_[head].previous = span;
  head = span;
}

void EngineHeap::Unlink(uint32_t& head, uint32_t span) {
  Span& s = records_[span];
  if (s.previous != kNoSpan) records_[s.previous].next = s.next;
  else head = s.next;
  if (s.next != kNoSpan) records_[s.next].previous = s.previous;
  s.previous = s.next = kNoSpan;
}

void EngineHeap::LinkToClass(SizeClass& c, uint32_t span) {
  Link(c.room, span);
  c.current = &records_[span];
  c.currentAt = AddressOf(span);
}

void EngineHeap::UnlinkFromClass(SizeClass& c, uint32_t span) {
  Unlink(c.room, span);
  c.current = c.room != kNoSpan ? &records_[c.room] : &full_;
  c.currentAt = c.room != kNoSpan ? AddressOf(c.room) : 0;
}

void* EngineHeap::AllocateSlowly(size_t size) {
  if (size > kLargestSmall) return AllocateLarge(size);
  return AllocateSmallSlow(engine_heap_classes::kOfSixteenths[(size + 15) / 16]);
}

void* EngineHeap::AllocateLarge(size_t size) {
  if (base_ == 0 && !Reserve()) return nullptr;
  uint32_t first = 0;
  const size_t count = SpansFor(size);
  if (count >= kNoSpan || !TakeRun(count, first)) return nullptr;
  MarkRun(first, count, kLargeRun);
  return reinterpret_cast<void*>(AddressOf(first));
}

void* EngineHeap::AllocateSmallSlow(uint8_t cls) {
  if (base_ == 0 && !Reserve()) return nullptr;
  SizeClass& c = classes_[cls];
  const uint32_t bytes = engine_heap_classes::kBytes[cls];
  // The spans at the head of the list that have no room left it.
  while (c.room != kNoSpan) {
    Span& s = records_[c.room];
    if (s.free != nullptr || s.cut + bytes <= kSpan) break;
    s.listed = false;
    UnlinkFromClass(c, c.room);
  }
  if (c.room == kNoSpan) {
    uint32_t span = 0;
    if (!TakeRun(1, span)) return nullptr;
    Span& fresh = records_[span];
    fresh = Span{};
    fresh.kind = cls;
    fresh.length = 1;
    fresh.listed = true;
    LinkToClass(c, span);
  }
  Span& s = *c.current;
  void* block;
  if (s.free != nullptr) {
    block = s.free;
    s.free = s.free->next;
  } else {
    block = reinterpret_cast<void*>(AddressOf(s) + s.cut);
    s.cut += bytes;
  }
  ++s.live;
  return block;
}

void EngineHeap::AfterSmallFree(uint32_t span) {
  Span& s = records_[span];
  SizeClass& c = classes_[s.kind];
  if (!s.listed) {
    s.listed = true;
    LinkToClass(c, span);
  }
  // A span with no block in use serves any class again, unless it is the only room its class has.
  if (s.live == 0 && !(c.room == span && s.next == kNoSpan)) {
    s.listed = false;
    UnlinkFromClass(c, span);
    GiveBack(span, 1);
  }
}

void EngineHeap::FreeRun(uint32_t span, void* p) {
  const Span& s = records_[span];
  if (s.kind == kLargeRun && reinterpret_cast<uintptr_t>(p) == AddressOf(span)) GiveBack(span, s.length);
}

void* EngineHeap::AllocateAligned(size_t alignment, size_t size) {
  if (alignment <= 16) return Allocate(size);
  if (alignment > kSpan || !std::has_single_bit(alignment)) return nullptr;
  // A run starts at a span's boundary.
  return Allocate(std::max(size, kLargestSmall + 1));
}

size_t EngineHeap::UsableSize(const void* p) const {
  if (p == nullptr || !Owns(p)) return 0;
  const Span& s = records_[SpanOf(p)];
  if (s.kind < kClassCount) return engine_heap_classes::ClassSize(s.kind);
  return s.kind == kLargeRun ? s.length * kSpan : 0;
}

void* EngineHeap::Reallocate(void* p, size_t size) {
  if (p == nullptr) return Allocate(size);
  if (!Owns(p)) return nullptr;
  const size_t usable = UsableSize(p);
  if (size <= usable) return p;
  const uint32_t span = SpanOf(p);
  const Span& s = records_[span];
  if (s.kind == kLargeRun && span + s.length == frontier_) {
    // A run at the frontier grows in place.
    const size_t wanted = SpansFor(size);
    uint32_t added = 0;
    if (wanted < kNoSpan && Take(wanted - s.length, added)) {
      MarkRun(span, wanted, kLargeRun);
      return p;
    }
  }
  void* moved = Allocate(size);
  if (moved == nullptr) return nullptr;
  std::memcpy(moved, p, usable);
  Free(p);
  return moved;
}
