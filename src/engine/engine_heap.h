// The engine's own heap. A run builds tens of megabytes of small store values, and on a machine
// where each first touch of a 4 KB page is a costly fault (most virtual machines) those faults
// take much of a run. The heap takes its memory from one range of address space of its own,
// asked to be backed by transparent huge pages, so that a fault brings in 2 MB at a time; nothing
// is touched in advance, so the resident memory grows only as the run uses it.
//
// A huge page is not always the cheaper fault. On a virtual machine whose host takes back the
// memory its guest frees (a balloon's free page reporting), a 2 MB page that the host has taken
// back costs 5 to 25 ms to fault in again, where its 512 small pages would cost about 1 ms; an
// assessor's tool calls the engine again a second or so after its last run, by when the host has
// taken back much of what that run freed (runs straight after one another find it still there),
// and once a run meets such a page, the fresh pages after it are mostly taken back too. So the
// heap times the first touch of each huge page it hands out fresh (one byte of the block it is
// about to return, which the caller writes anyway), and the first that takes longer than its
// small pages would (kSlowHugePageNs) turns huge pages off for the rest of the run: the range is
// advised to be served in small pages from then on.
//
// The range is cut into spans of kSpan bytes. Blocks up to kLargestSmall bytes come in size
// classes (16-byte steps up to 128, then four sizes to every doubling); a span of a class is cut
// into blocks of its size, keeps the blocks freed in it for its next ones, and is given back
// whole once none of its blocks is in use, so that memory freed in one class serves any other.
// A larger block is a run of whole spans. Spans given back join their free neighbours in a list
// of free runs, from which runs and new spans of a class are taken first. Every block is 16-byte
// aligned, a run kSpan-aligned.
//
// The engine runs on one thread: the heap takes no lock.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

// The size classes of the heap's small blocks.
namespace engine_heap_classes {

inline constexpr size_t kLargestSmall = size_t{8} << 10;
// Classes 0 to 7: 16 to 128 bytes in steps of 16; then four sizes to each doubling up to
// kLargestSmall: 160, 192, 224, 256, 320, ... 8192.
inline constexpr size_t kStepClasses = 8;
inline constexpr uint8_t kClassCount = 32;
static_assert(kLargestSmall == size_t{1} << (7 + (kClassCount - kStepClasses) / 4), "the classes reach kLargestSmall");

constexpr size_t ClassFor(size_t size) {
  if (size <= 128) return size == 0 ? 0 : (size - 1) / 16;
  const auto k = static_cast<size_t>(std::bit_width(size - 1)) - 1;  // 2^k < size <= 2^(k+1)
  const size_t step = size_t{1} << (k - 2);
  const size_t j = (size - (size_t{1} << k) + step - 1) / step;  // 1 to 4
  return kStepClasses + (k - 7) * 4 + (j - 1);
}
constexpr size_t ClassSize(size_t cls) {
  if (cls < kStepClasses) return 16 * (cls + 1);
  const size_t k = 7 + (cls - kStepClasses) / 4;
  const size_t j = (cls - kStepClasses) % 4 + 1;
  return (size_t{1} << k) + j * (size_t{1} << (k - 2));
}
// Every class size is a multiple of 16, so a size takes the class of its sixteenths rounded up,
// found in a table.
inline constexpr std::array<uint8_t, kLargestSmall / 16 + 1> kOfSixteenths = [] {
  std::array<uint8_t, kLargestSmall / 16 + 1> table{};
  for (size_t k = 0; k < table.size(); ++k) table[k] = static_cast<uint8_t>(ClassFor(16 * k));
  return table;
}();
inline constexpr std::array<uint32_t, kClassCount> kBytes = [] {
  std::array<uint32_t, kClassCount> bytes{};
  for (size_t c = 0; c < bytes.size(); ++c) bytes[c] = static_cast<uint32_t>(ClassSize(c));
  return bytes;
}();
static_assert(kOfSixteenths[1] == 0 && kOfSixteenths[8] == 7 && kOfSixteenths[9] == 8 && kBytes[8] == 160 &&
              kOfSixteenths[kLargestSmall / 16] == kClassCount - 1 && kBytes[kClassCount - 1] == kLargestSmall);

}  // namespace engine_heap_classes

class EngineHeap {
 public:
  // 16 kB: in huge pages a span is resident from its first block on, so the part of each class's
  // last span not yet cut and the rounding of a large block up to whole spans both count; spans
  // of 32 kB left some 0.4 MB more of such room at the peak of a 400-zone run.
  static constexpr size_t kSpan = size_t{16} << 10;
  static constexpr size_t kLargestSmall = engine_heap_classes::kLargestSmall;

  // A clock in nanoseconds, which times the first touch of a fresh huge page.
  using Clock = uint64_t (*)();
  // A fresh huge page whose first touch takes longer than this has cost more than its small pages
  // would (about 2 us each on the virtual machines measured, 0.2 to 0.5 us on a plain machine).
  static constexpr uint64_t kSlowHugePageNs = 1'000'000;

  // The range is reserved on the first allocation; `reserve` bytes of address space (rounded down
  // to whole spans) bound what the heap can hand out. `clock` is the processor time of the
  // calling thread unless a test hands in its own.
  constexpr explicit EngineHeap(size_t reserve, Clock clock = nullptr) : reserveBytes_(reserve), clock_(clock) {
    for (SizeClass& c : classes_) c.current = &full_;
  }
  EngineHeap(const EngineHeap&) = delete;
  EngineHeap& operator=(const EngineHeap&) = delete;
  ~EngineHeap();

  // A run allocates and frees some hundred thousand small blocks, so the common case of each is
  // inline and short: a block from the free list or the uncut end of its class's current span,
  // a block freed onto the list of its span. Everything else (a span full or emptied, a span
  // back on its class's list, a large block) is out of line.
  //
  // Allocate: nullptr when the reserve is spent or the range cannot be had.
  [[gnu::always_inline]] void* Allocate(size_t size) {
    if (void* block = AllocateQuickly(size)) [[likely]] return block;
    return AllocateSlowly(size);
  }
  // Allocate's short way alone: nullptr where the block is to be had only the long way,
  // AllocateSlowly, so that a caller can go there by a jump and its short way saves nothing.
  [[gnu::always_inline]] void* AllocateQuickly(size_t size) {
    if (size > kLargestSmall) [[unlikely]] return nullptr;
    const uint8_t cls = engine_heap_classes::kOfSixteenths[(size + 15) / 16];
    SizeClass& c = classes_[cls];
    Span& s = *c.current;
    if (FreeBlock* block = s.free) {
      s.free = block->next;
      ++s.live;
      return block;
    }
    const uint32_t bytes = engine_heap_classes::kBytes[cls];
    if (s.cut > kSpan - bytes) [[unlikely]] return nullptr;
    void* block = reinterpret_cast<void*>(c.currentAt + s.cut);
    s.cut += bytes;
    ++s.live;
    return block;
  }
  // The long way: a large block, or a small one whose class's current span has no room.
  [[gnu::noinline]] void* AllocateSlowly(size_t size);
  // alignment a power of 2 up to kSpan; nullptr for any other.
  void* AllocateAligned(size_t alignment, size_t size);
  // p nullptr, or a block of this heap's that is not yet freed; anything else is left alone.
  [[gnu::always_inline]] void Free(void* p) {
    // nullptr and every pointer outside the range (all of them before it is reserved) lie at an
    // offset past its end.
    const uintptr_t offset = reinterpret_cast<uintptr_t>(p) - base_;
    if (offset >= ownedBytes_) [[unlikely]] return;
    const auto span = static_cast<uint32_t>(offset / kSpan);
    Span& s = records_[span];
    if (s.kind >= kClassCount) [[unlikely]] return FreeRun(span, p);
    auto* block = static_cast<FreeBlock*>(p);
    block->next = s.free;
    s.free = block;
    // A span off its class's list has room again; one that holds no block in use may go back.
    if (--s.live == 0 || !s.listed) [[unlikely]] AfterSmallFree(span);
  }
  // The block's contents up to the smaller of the two sizes move to a block of `size` bytes
  // (the same block where it has the room); nullptr, the old block kept, when there is none.
  void* Reallocate(void* p, size_t size);
  // The bytes the block can hold (at least the size asked for).
  size_t UsableSize(const void* p) const;
  bool Owns(const void* p) const { return reinterpret_cast<uintptr_t>(p) - base_ < ownedBytes_; }

  // How far the range has been used: the spans from its start up to the last one in use.
  size_t SpansUsed() const { return frontier_; }

 private:
  // Classes 0 to 7: 16 to 128 bytes in steps of 16; then four sizes to each doubling up to
  // kLargestSmall: 160, 192, 224, 256, 320, ... 8192.
  static constexpr uint8_t kClassCount = engine_heap_classes::kClassCount;
  static constexpr uint8_t kLargeRun = 0xFE;  // a span of a block of whole spans
  static constexpr uint8_t kFreeRun = 0xFF;   // a span of a free run
  static constexpr size_t kCommitSpans = 2048;  // spans made writable at a time (32 MB)
  static constexpr uint32_t kNoSpan = UINT32_MAX;

  struct FreeBlock {
    FreeBlock* next;
  };
  // What the heap keeps of each span, apart from the span. A span of a class counts the blocks in
  // use, keeps those freed and how far it has been cut, and is on its class's list of spans with
  // room while it may have some (a span found full when a block is asked of it leaves the list
  // then). The first and the last span of a run hold the run's length.
  struct Span {
    uint8_t kind = kFreeRun;  // a class, kLargeRun or kFreeRun
    bool listed = false;      // on its class's list of spans with room
    uint32_t length = 0;      // of a run, in spans
    uint32_t live = 0;        // blocks in use
    uint32_t cut = 0;         // bytes cut into blocks so far
    uint32_t previous = kNoSpan, next = kNoSpan;  // the class's list, or the list of free runs
    FreeBlock* free = nullptr;
  };
  // A class's blocks come from the first span of its list, `current`; a class with none has the
  // heap's full span there, which has no room, so that the short way of Allocate needs no test
  // for it.
  struct SizeClass {
    Span* current = nullptr;  // records_[room], or &full_
    uintptr_t currentAt = 0;  // the address of span `room`
    uint32_t room = kNoSpan;  // the first span of the class with room
  };
  static constexpr Span FullSpan() {
    Span s;
    s.cut = kSpan;
    return s;
  }

  bool Reserve();
  // Spans at the frontier, made writable as needed; false when the range is spent.
  bool Take(size_t count, uint32_t& first);
  // Times the first touch of the huge page where the spans just taken begin, when no block has
  // been handed out of it yet, and turns huge pages off where it was slow.
  void TimeFreshHugePage(uint32_t first);
  // A run of `count` spans from the free runs (first fit) or the frontier.
  bool TakeRun(size_t count, uint32_t& first);
  void GiveBack(uint32_t first, size_t count);
  // Returns the whole huge pages of a free run to the system.
  void Release(uint32_t first, size_t count) const;
  void MarkRun(uint32_t first, size_t count, uint8_t kind);
  void Link(uint32_t& head, uint32_t span);
  void Unlink(uint32_t& head, uint32_t span);
  // The same on a class's list, which keeps its current span.
  void LinkToClass(SizeClass& c, uint32_t span);
  void UnlinkFromClass(SizeClass& c, uint32_t span);
  [[gnu::noinline]] void* AllocateLarge(size_t size);
  [[gnu::noinline]] void* AllocateSmallSlow(uint8_t cls);
  [[gnu::noinline]] void AfterSmallFree(uint32_t span);
  [[gnu::noinline]] void FreeRun(uint32_t span, void* p);
  uint32_t SpanOf(const void* p) const {
    return static_cast<uint32_t>((reinterpret_cast<uintptr_t>(p) - base_) / kSpan);
  }
  uintptr_t AddressOf(size_t span) const { return base_ + span * kSpan; }
  uintptr_t AddressOf(const Span& s) const { return AddressOf(static_cast<size_t>(&s - records_)); }
  static size_t SpansFor(size_t size) { return (size + kSpan - 1) / kSpan; }

  size_t reserveBytes_;
  uintptr_t base_ = 0;
  size_t ownedBytes_ = 0;  // spans_ * kSpan once reserved, 0 before
  size_t spans_ = 0;      // in the range
  size_t frontier_ = 0;   // spans taken so far from the range's start
  size_t committed_ = 0;  // spans made writable
  Clock clock_;
  bool hugePages_ = true;  // the range is advised to be served in huge pages
  uintptr_t timedTo_ = 0;  // the end of the last huge page that fresh spans were taken from
  Span* records_ = nullptr;  // per span, in a mapping of its own
  uint32_t freeRuns_ = kNoSpan;
  SizeClass classes_[kClassCount] = {};
  Span full_ = FullSpan();
};
