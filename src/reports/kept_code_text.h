// A code's short text kept beside the number a store's code read gave for it, so that a report
// that reads the same code keyword row after row answers from what it kept: the text is compared
// in two overlapping words (or halves of one), which read only its bytes, with no call to a
// comparison.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace reports {

struct KeptCodeText {
  static constexpr size_t kRoom = 16;
  size_t size = 0;
  char text[kRoom] = {};

  // Keeps the text where it fits; false (nothing kept) where it does not.
  bool Keep(std::string_view t) {
    if (t.size() > kRoom) return false;
    size = t.size();
    std::memcpy(text, t.data(), t.size());
    return true;
  }
  // Whether the text is the one kept.
  bool Holds(std::string_view t) const {
    const size_t n = t.size();
    if (n != size) return false;
    if (n >= 8) return SamePieces<uint64_t>(t.data(), n);
    if (n >= 4) return SamePieces<uint32_t>(t.data(), n);
    return n == 0 || (t[0] == text[0] && t[n / 2] == text[n / 2] && t[n - 1] == text[n - 1]);
  }

 private:
  template <class Word>
  bool SamePieces(const char* t, size_t n) const {
    Word a, b, c, d;
    std::memcpy(&a, t, sizeof a);
    std::memcpy(&b, t + n - sizeof b, sizeof b);
    std::memcpy(&c, text, sizeof c);
    std::memcpy(&d, text + n - sizeof d, sizeof d);
    return a == c && b == d;
  }
};

}  // namespace reports
