// A copy of a few bytes written out in place: a library file's names and lines are mostly 10 to
// 60 bytes, which two or four loads and stores cover (overlapping in the middle where the size
// is not a power of two) in a fraction of the instructions of a call to memcpy, that first sorts
// the size out. No byte before `from` or past `from + n` is read, and none past `to + n` written.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace bytecopy {

struct Block16 {
  unsigned char bytes[16];
};

template <class T>
[[gnu::always_inline]] inline void Pair(char* to, const char* from, size_t n) {
  T head;
  T tail;
  std::memcpy(&head, from, sizeof(T));
  std::memcpy(&tail, from + n - sizeof(T), sizeof(T));
  std::memcpy(to, &head, sizeof(T));
  std::memcpy(to + n - sizeof(T), &tail, sizeof(T));
}

// Copies n bytes from `from` to `to`; the two ranges do not overlap.
[[gnu::always_inline]] inline void Copy(char* to, const char* from, size_t n) {
  if (n >= 16) {
    if (n <= 32) {
      Pair<Block16>(to, from, n);
    } else if (n <= 64) {
      Pair<Block16>(to, from, 32);
      Pair<Block16>(to + n - 32, from + n - 32, 32);
    } else {
      std::memcpy(to, from, n);
    }
  } else if (n >= 8) {
    Pair<uint64_t>(to, from, n);
  } else if (n >= 4) {
    Pair<uint32_t>(to, from, n);
  } else if (n > 0) {
    // One, two or three bytes: the first, the middle and the last cover them.
    to[0] = from[0];
    to[n / 2] = from[n / 2];
    to[n - 1] = from[n - 1];
  }
}

}  // namespace bytecopy
