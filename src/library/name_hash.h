// The hash of a library table's name, in two forms that give the same value: over a name at hand
// (a lookup, a table that grows) and worked out while a line's name is scanned for its end, so
// that loading the 13,897 names of the generator library reads each name once. The words of the
// name are mixed in as text_hash mixes them (eight bytes at a time, the last word overlapping the
// one before where the size is not a multiple of eight), the size after them, as the scan knows
// it only at the end, then the usual final mix.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "core/text_hash.h"

namespace name_hash {

[[gnu::always_inline]] inline uint64_t Mix(uint64_t h, uint64_t word) {
  h = (h ^ word) * text_hash::kMultiplier;
  return h ^ (h >> 32);
}

// The bytes of a name shorter than a word, in the low bytes of a word above zeros.
inline uint64_t ShortWord(const char* p, size_t n) {
  uint64_t word = 0;
  for (size_t i = 0; i < n; ++i) word |= uint64_t{static_cast<unsigned char>(p[i])} << (8 * i);
  return word;
}

inline uint32_t Of(std::string_view name) {
  uint64_t h = text_hash::kMultiplier;
  const char* p = name.data();
  size_t n = name.size();
  if (n >= 8) {
    for (; n > 8; p += 8, n -= 8) h = Mix(h, text_hash::Word(p));
    h = Mix(h, text_hash::Word(name.data() + name.size() - 8));
  } else {
    h = Mix(h, ShortWord(p, n));
  }
  return text_hash::Finish(Mix(h, name.size()));
}

// The first character from p on that is a blank, a tab or a control character (one at or below
// the blank), or end when there is none, and the hash (Of) of the name from p to there. Eight
// characters at a time while eight remain: in a word, subtracting 0x21 from each sets the top bit
// of those below 0x21, and of no character before the first of them (a borrow starts only
// there), so the lowest flag is exact. A word wholly of the name is mixed in as it is read; the
// word that ends the name is the one that ends at its last character, unless that is the word
// just mixed (a name that ends at a word's end).
inline const char* ScanName(const char* p, const char* end, uint32_t& hash) {
  if constexpr (std::endian::native == std::endian::little) {
    constexpr uint64_t kOnes = 0x0101010101010101ull;
    constexpr uint64_t kTops = 0x8080808080808080ull;
    uint64_t h = text_hash::kMultiplier;
    const char* at = p;
    uint64_t word = 0;
    uint64_t below = 0;
    // The flags of the word at `at`; false when the name goes on past it.
    const auto ends = [&]() __attribute__((always_inline)) {
      std::memcpy(&word, at, sizeof word);
      below = (word - kOnes * 0x21) & ~word & kTops;
      return below != 0;
    };
    // Four words where four remain (a name of the generator library takes three or four), the
    // bound tested once for them, then a word at a time.
    bool found = false;
    if (end - at >= 32) {
      for (int k = 0; k < 4 && !(found = ends()); ++k, at += 8) h = Mix(h, word);
    }
    for (; !found && end - at >= 8; at += 8) {
      if ((found = ends())) break;
      h = Mix(h, word);
    }
    if (found) {
      const unsigned inWord = static_cast<unsigned>(std::countr_zero(below)) >> 3;
      const char* const nameEnd = at + inWord;
      const auto size = static_cast<size_t>(nameEnd - p);
      if (size < 8) {
        h = Mix(h, inWord == 0 ? 0 : word & (~uint64_t{0} >> (64 - 8 * inWord)));
      } else if (inWord != 0) {
        h = Mix(h, text_hash::Word(nameEnd - 8));
      }
      hash = text_hash::Finish(Mix(h, size));
      return nameEnd;
    }
  }
  const char* nameEnd = p;
  while (nameEnd < end && static_cast<unsigned char>(*nameEnd) > ' ') ++nameEnd;
  hash = Of(std::string_view(p, static_cast<size_t>(nameEnd - p)));
  return nameEnd;
}

}  // namespace name_hash
