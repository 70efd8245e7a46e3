// The engine's own heap. A run builds tens of megabytes of small store values, and on a machine
// where each first touch of a 4 KB page is a costly fault (most virtual machines) those faults
// take much of a run. The heap takes its memory from one range of address space of its own,
// asked to be backed by transparent huge pages, so that a fault brings in 2 MB at a time; nothing
// is touched in advance, so the resident memory grows only as the run uses it.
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

#include <cstddef>
#include <cstdint>

class EngineHeap {
 public:
  // 16 kB: in huge pages a span is resident from its first block on, so the part of each class's
  // last span not yet cut and the rounding of a large block up to whole spans both count; spans
  // of 32 kB left some 0.4 MB more of such room at the peak of a 400-zone run.
  static constexpr size_t kSpan = size_t{16} << 10;
  static constexpr size_t kLargestSmall = size_t{8} << 10;

  // The range is reserved on the first allocation; `reserve` bytes of address space (rounded down
  // to whole spans) bound what the heap can hand out.
  constexpr explicit EngineHeap(size_t reserve) : reserveBytes_(reserve) {}
  EngineHeap(const EngineHeap&) = delete;
  EngineHeap& operator=(const EngineHeap&) = delete;
  ~EngineHeap();

  // nullptr when the reserve is spent or the range cannot be had.
  void* Allocate(size_t size);
  // alignment a power of 2 up to kSpan; nullptr for any other.
  void* AllocateAligned(size_t alignment, size_t size);
  // p nullptr, or a block of this heap's that is not yet freed; anything else is left alone.
  void Free(void* p);
  // The block's contents up to the smaller of the two sizes move to a block of `size` bytes
  // (the same block where it has the room); nullptr, the old block kept, when there is none.
  void* Reallocate(void* p, size_t size);
  // The bytes the block can hold (at least the size asked for).
  size_t UsableSize(const void* p) const;
  bool Owns(const void* p) const {
    const auto at = reinterpret_cast<uintptr_t>(p);
    return base_ != 0 && at >= base_ && at < base_ + spans_ * kSpan;
  }

  // How far the range has been used: the spans from its start up to the last one in use.
  size_t SpansUsed() const { return frontier_; }

 private:
  // Classes 0 to 7: 16 to 128 bytes in steps of 16; then four sizes to each doubling up to
  // kLargestSmall: 160, 192, 224, 256, 320, ... 8192.
  static constexpr size_t kStepClasses = 8;
  static constexpr uint8_t kClassCount = 32;
  static_assert(kLargestSmall == size_t{1} << (7 + (kClassCount - kStepClasses) / 4), "the classes reach kLargestSmall");
  static constexpr uint8_t kLargeRun = 0xFE;  // a span of a block of whole spans
  static constexpr uint8_t kFreeRun = 0xFF;   // a span of a free run
  static constexpr size_t kCommitSpans = 2048;  // spans made writable at a time (32 MB)
  static constexpr uint32_t kNoSpan = UINT32_MAX;

  struct FreeBlock {
    FreeBlock* next;
  };
  // What the heap keeps of each span, apart from the span. A span of a class counts the blocks in
  // use, keeps those freed and how far it has been cut, and is on its class's list of spans with
  // room while it has some. The first and the last span of a run hold the run's length.
  struct Span {
    uint8_t kind = kFreeRun;  // a class, kLargeRun or kFreeRun
    bool listed = false;      // on its class's list of spans with room
    uint32_t length = 0;      // of a run, in spans
    uint32_t live = 0;        // blocks in use
    uint32_t cut = 0;         // bytes cut into blocks so far
    uint32_t previous = kNoSpan, next = kNoSpan;  // the class's list, or the list of free runs
    FreeBlock* free = nullptr;
  };
  struct SizeClass {
    uint32_t room = kNoSpan;  // the first span of the class with room
  };

  bool Reserve();
  // Spans at the frontier, made writable as needed; false when the range is spent.
  bool Take(size_t count, uint32_t& first);
  // A run of `count` spans from the free runs (first fit) or the frontier.
  bool TakeRun(size_t count, uint32_t& first);
  void GiveBack(uint32_t first, size_t count);
  // Returns the whole huge pages of a free run to the system.
  void Release(uint32_t first, size_t count) const;
  void MarkRun(uint32_t first, size_t count, uint8_t kind);
  void Link(uint32_t& head, uint32_t span);
  void Unlink(uint32_t& head, uint32_t span);
  void* AllocateSmall(size_t cls);
  void FreeSmall(uint32_t span, void* p);
  uint32_t SpanOf(const void* p) const {
    return static_cast<uint32_t>((reinterpret_cast<uintptr_t>(p) - base_) / kSpan);
  }
  uintptr_t AddressOf(size_t span) const { return base_ + span * kSpan; }
  static size_t ClassFor(size_t size);
  static size_t ClassSize(size_t cls);
  static size_t SpansFor(size_t size) { return (size + kSpan - 1) / kSpan; }

  size_t reserveBytes_;
  uintptr_t base_ = 0;
  size_t spans_ = 0;      // in the range
  size_t frontier_ = 0;   // spans taken so far from the range's start
  size_t committed_ = 0;  // spans made writable
  Span* records_ = nullptr;  // per span, in a mapping of its own
  uint32_t freeRuns_ = kNoSpan;
  SizeClass classes_[kClassCount] = {};
};
