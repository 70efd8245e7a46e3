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

// Made on the first allocation (the C library allocates before main) and never destroyed, so
// that a block freed at the very end of the process still has its heap.
alignas(EngineHeap) unsigned char heapStorage[sizeof(EngineHeap)];
EngineHeap* heap = nullptr;

EngineHeap& Heap() {
  if (heap == nullptr) heap = ::new (static_cast<void*>(heapStorage)) EngineHeap(kReserve);
  return *heap;
}

void* Failed() {
  errno = ENOMEM;
  return nullptr;
}

}  // namespace

extern "C" {

void* malloc(size_t size) noexcept {
  void* block = Heap().Allocate(size);
  return block != nullptr ? block : Failed();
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
