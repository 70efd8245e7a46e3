// The number texts of a report's figures, each made once. A report writes the same values over
// and over (months without a load, zones alike, a total beside its parts, a value standing in
// two sections), and the text of a value is the same wherever it stands: the texts made are
// kept by the value's bits in a table of recent ones, where a figure met again is copied in one
// move of sixteen bytes instead of being worked out digit by digit. The text is always what
// WriteNumberText writes, byte for byte: the table only remembers it.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>

#include "core/numbertext.h"

namespace reports {

class FigureTexts {
 public:
  FigureTexts() : entries_(new Entry[kEntries]()) {}
  FigureTexts(const FigureTexts&) = delete;
  FigureTexts& operator=(const FigureTexts&) = delete;

  // Writes the number text of x at `out`, which has room for kNumberTextMax bytes, and returns
  // the end of what it wrote.
  char* Write(char* out, double x) {
    // Zero, the commonest figure, with no look-up: "0", or "-0" for negative zero. So no entry
    // is ever asked for the bits of +0, and an entry not yet written (all zero) matches nothing.
    if (x == 0) {
      out[0] = '-';
      out += std::signbit(x) ? 1 : 0;
      out[0] = '0';
      return out + 1;
    }
    const auto bits = std::bit_cast<uint64_t>(x);
    const Entry& e = entries_[Index(bits)];
    if (e.bits != bits) [[unlikely]] return Make(out, x, bits);
    std::memcpy(out, e.text, sizeof e.text);  // the room holds the whole entry's text
    return out + e.size;
  }

 private:
  // Room for every text of the short way (at most 12 characters) and of the general six-digit
  // form beyond it (at most 13); a longer one would be written each time.
  struct Entry {
    uint64_t bits;
    char text[16];
    uint8_t size;
  };
  static_assert(kNumberTextMax >= sizeof(Entry::text));
  // 4096 entries (128 kB): room for the distinct figures of a few sections at once.
  static constexpr int kIndexBits = 12;
  static constexpr size_t kEntries = size_t{1} << kIndexBits;

  static size_t Index(uint64_t bits) {
    // Fibonacci hashing: the top bits of the product depend on all the bits of the value, so
    // values that differ only in their last digits spread over the table.
    return static_cast<size_t>((bits * 0x9E3779B97F4A7C15ull) >> (64 - kIndexBits));
  }

  char* Make(char* out, double x, uint64_t bits) {
    char* const end = WriteNumberText(out, x);
    const auto size = static_cast<size_t>(end - out);
    if (size <= sizeof(Entry::text)) {
      Entry& e = entries_[Index(bits)];
      e.bits = bits;
      e.size = static_cast<uint8_t>(size);
      std::memcpy(e.text, out, size);
    }
    return end;
  }

  std::unique_ptr<Entry[]> entries_;
};

}  // namespace reports
