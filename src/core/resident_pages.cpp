/*
 * Widens the range to page boundaries for one madvise call; a build without MADV_POPULATE_WRITE
 * reports false, even for zero bytes.
 */
#include "core/resident_pages.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

bool MakeResidentForWriting(void* at, size_t bytes) {
#ifdef MADV_POPULATE_WRITE
  if (bytes == 0) return true;
  const long pageSize = sysconf(_SC_PAGESIZE);
  if (pageSize <= 0) return false;
  const auto page = static_cast<uintptr_t>(pageSize);
  // The masks need a power-of-two page size: with 4096, 4000 bytes at 5000 become 4096 to 12288.
  const auto from = reinterpret_cast<uintptr_t>(at) & ~(page - 1);
  const auto to = (reinterpret_cast<uintptr_t>(at) + bytes + page - 1) & ~(page - 1);
  return madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE) == 0;
#else
  (void)at;
  (void)bytes;
  return false;
#endif
}
