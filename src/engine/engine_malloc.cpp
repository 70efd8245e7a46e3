// The engine program's allocation functions: the C library lets a program replace malloc and its
// companions as a whole, and the engine program gives them its own heap (engine_heap.h), so that
// every block of a run, those of the C and C++ libraries included, lies in memory the engine owns
// and has asked to be backed by huge pages. Compiled into the engine program alone (the test
// programs and the sanitizer and fuzzing builds keep the C library's allocator).
#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>

#include "engine/engine_heap.h"

namespace {

// Address space only: a run takes what it writes, and the largest buildings need a small part.
constexpr size_t kReserve = size_t{16} << 30;
constexpr size_t kPage = 4096;

// Set up before anything runs (its constructor makes no call) and never destroyed, so that the
// C library's allocations before main and a block freed at the very end of the process still
// have their heap, and no allocation pays for a test of whether it is made yet.
union HeapHolder {
  constexpr HeapHolder() : heap(kReserve) {}
  ~HeapHolder() {}
  EngineHeap heap;
};
constinit HeapHolder holder;

[[gnu::always_inline]] inline EngineHeap& Heap() { return holder.heap; }

void* Failed() {
  errno = ENOMEM;
  return nullptr;
}

// malloc's long way, reached by a jump from its short way.
[[gnu::noinline]] void* MallocSlowly(size_t size) {
  void* block = Heap().AllocateSlowly(size);
  return block != nullptr ? block : Failed();
}

}  // namespace

extern "C" {

void* malloc(size_t size) noexcept {
  if (void* block = Heap().AllocateQuickly(size)) [[likely]] return block;
  return MallocSlowly(size);
}

void free(void* block) noexcept { Heap().Free(block); }

void* calloc(size_t count, size_t size) noexcept {
  if (size != 0 && count > static_cast<size_t>(-1) / size) return Failed();
  void* block = Heap().Allocate(count * size);
  if (block == nullptr) return Failed();
  std::memset(block, 0, count * size);
  return block;
}

void* realloc(void* block, size_t size) noexcept {
  if (block != nullptr && size == 0) {
    Heap().Free(block);
    return nullptr;
  }
  void* moved = Heap().Reallocate(block, size);
  return moved != nullptr ? moved : Failed();
}

void* memalign(size_t alignment, size_t size) noexcept {
  void* block = Heap().AllocateAligned(alignment, size);
  return block != nullptr ? block : Failed();
}

void* aligned_alloc(size_t alignment, size_t size) noexcept { return memalign(alignment, size); }

int posix_memalign(void** out, size_t alignment, size_t size) noexcept {
  if (alignment < sizeof(void*) || (alignment & (alignment - 1)) != 0) return EINVAL;
  void* block = Heap().AllocateAligned(alignment, size);
  if (block == nullptr) return ENOMEM;
  *out = block;
  return 0;
}

void* valloc(size_t size) noexcept { return memalign(kPage, size); }

void* pvalloc(size_t size) noexcept { return memalign(kPage, (size + kPage - 1) & ~(kPage - 1)); }

size_t malloc_usable_size(void* block) noexcept { return Heap().UsableSize(block); }

}  // extern "C"

// The C++ allocation functions go to the heap directly, in place of the C++ library's, which
// reach it only through malloc and free. A failed allocation asks the new-handler as the
// library's does, and throws std::bad_alloc when there is none.
namespace {

// operator new's long way: the block taken the long way, and while there is none, the new-handler
// asked to make room.
[[gnu::noinline]] void* NewSlowly(size_t size) {
  if (void* block = Heap().AllocateSlowly(size)) return block;
  for (;;) {
    const std::new_handler handler = std::get_new_handler();
    if (handler == nullptr) throw std::bad_alloc();
    handler();
    if (void* block = Heap().Allocate(size)) return block;
  }
}

[[gnu::always_inline]] inline void* New(size_t size) {
  if (void* block = Heap().AllocateQuickly(size)) [[likely]] return block;
  return NewSlowly(size);
}

}  // namespace

void* operator new(size_t size) { return New(size); }
void* operator new[](size_t size) { return New(size); }
void* operator new(size_t size, const std::nothrow_t&) noexcept {
  try {
    return New(size);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* block) noexcept { Heap().Free(block); }
void operator delete[](void* block) noexcept { Heap().Free(block); }
void operator delete(void* block, size_t) noexcept { Heap().Free(block); }
void operator delete[](void* block, size_t) noexcept { Heap().Free(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { Heap().Free(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { Heap().Free(block); }
