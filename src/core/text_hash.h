// The hash of short names (an object's and its class's, a library table's), eight bytes at a
// time: each word is mixed in by a multiplication (the last word overlapping the one before
// where the length is not a multiple of eight), then the usual final mix. A fraction of the
// instructions of the standard string hash on names of five to thirty characters, with as short
// probes in the tables that use it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace text_hash {

constexpr uint64_t kMultiplier = 0x9E3779B97F4A7C15ull;

inline uint64_t Word(const char* p) {
  uint64_t word;
  std::memcpy(&word, p, sizeof word);
  return word;
}

// h with the text mixed in: its length, then its bytes.
inline uint64_t Mix(uint64_t h, std::string_view text) {
  const auto mix = [&h](uint64_t word) {
    h = (h ^ word) * kMultiplier;
    h ^= h >> 32;
  };
  mix(text.size());
  const char* p = text.data();
  size_t n = text.size();
  if (n >= 8) {
    for (; n > 8; p += 8, n -= 8) mix(Word(p));
    mix(Word(text.data() + text.size() - 8));
  } else {
    uint64_t word = 0;
    for (size_t i = 0; i < n; ++i) word |= uint64_t{static_cast<unsigned char>(p[i])} << (8 * i);
    mix(word);
  }
  return h;
}

// The final mix, to 32 bits.
inline uint32_t Finish(uint64_t h) {
  h ^= h >> 29;
  h *= 0xBF58476D1CE4E5B9ull;
  h ^= h >> 32;
  return static_cast<uint32_t>(h);
}

}  // namespace text_hash
