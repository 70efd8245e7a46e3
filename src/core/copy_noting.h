// A copy of a short text that tells on the way whether one byte value is in it, for the writers
// that copy a line and must know whether it holds a line feed or a mark: one pass over the
// bytes, in place of a copy and a search that each pass over them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

// Copies n bytes from `from` to `to` (which do not overlap) and returns whether any of them is c.
// Sixteen bytes at a time, the last sixteen overlapping those before, so that no byte is left to
// a loop of its own; a text shorter than sixteen bytes in two words of eight or four overlapping
// likewise, and one of fewer than four a byte at a time. No byte outside the n is read or written.
[[gnu::always_inline]] inline bool CopyNoting(char* to, const char* from, size_t n, char c) {
  using Bytes = char __attribute__((vector_size(16)));
  if (n >= sizeof(Bytes)) {
    Bytes found{};
    const auto move = [&](size_t at) {
      Bytes x;
      std::memcpy(&x, from + at, sizeof x);
      std::memcpy(to + at, &x, sizeof x);
      found |= x == c;
    };
    for (size_t at = 0; at + sizeof(Bytes) < n; at += sizeof(Bytes)) move(at);
    move(n - sizeof(Bytes));
    uint64_t halves[2];
    std::memcpy(halves, &found, sizeof halves);
    return (halves[0] | halves[1]) != 0;
  }
  // A byte equal to c makes its lane of (x ^ pattern) zero, which the usual test for a zero byte
  // finds (exactly: a borrow starts only at a zero byte); the two words are tested in one.
  const auto zeroByteIn = [](auto head, auto tail, auto ones) {
    return (((head - ones) & ~head) | ((tail - ones) & ~tail)) & (ones << 7);
  };
  if (n >= 8) {
    constexpr uint64_t kOnes = 0x0101010101010101ull;
    uint64_t head, tail;
    std::memcpy(&head, from, 8);
    std::memcpy(&tail, from + n - 8, 8);
    std::memcpy(to, &head, 8);
    std::memcpy(to + n - 8, &tail, 8);
    const uint64_t pattern = kOnes * static_cast<unsigned char>(c);
    return zeroByteIn(head ^ pattern, tail ^ pattern, kOnes) != 0;
  }
  if (n >= 4) {
    constexpr uint32_t kOnes = 0x01010101u;
    uint32_t head, tail;
    std::memcpy(&head, from, 4);
    std::memcpy(&tail, from + n - 4, 4);
    std::memcpy(to, &head, 4);
    std::memcpy(to + n - 4, &tail, 4);
    const uint32_t pattern = kOnes * static_cast<unsigned char>(c);
    return zeroByteIn(head ^ pattern, tail ^ pattern, kOnes) != 0;
  }
  bool found = false;
  for (size_t at = 0; at < n; ++at) {
    to[at] = from[at];
    found |= from[at] == c;
  }
  return found;
}
