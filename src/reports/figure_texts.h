// The number texts of a report's figures, each made once. A report writes the same values over
// and over (months without a load, zones alike, a total beside its parts, a value standing in
// two sections), and the text of a value is the same wherever it stands: the texts made are
// kept by the value's bits in a table of recent ones, where a figure met again is copied in one
// move of sixteen bytes instead of being worked out digit by digit. The text is always what
// WriteNumberText writes, byte for byte: the table only remembers it. The reports of a run share
// one table (SharedFigureTexts), so that what one file made serves the next, and the texts of a
// comparison building's figures that equal the actual building's are made once too.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

#include "core/numbertext.h"

namespace reports {

class FigureTexts {
 public:
  constexpr FigureTexts() = default;
  FigureTexts(const FigureTexts&) = delete;
  FigureTexts& operator=(const FigureTexts&) = delete;

  // Writes the number text of x at `out`, which has room for kNumberTextMax bytes, and returns
  // the end of what it wrote.
  char* Write(char* out, double x) {
    const auto bits = std::bit_cast<uint64_t>(x);
    // +0, the commonest figure, whose bits are those of an entry not yet written: so none of
    // them matches a value looked up. (-0 is looked up as any other value.)
    if (bits == 0) {
      *out = '0';
      return out + 1;
    }
    const Entry& e = entries_[Index(bits)];
    if (e.bits != bits) [[unlikely]] return Make(out, x, bits);
    std::memcpy(out, e.text, sizeof e.text);  // the room holds the whole entry's text
    return out + e.size;
  }

 private:
  // Room for every text of the short way (at most 12 characters) and of the general six-digit
  // form beyond it (at most 13); a longer one would be written each time.
  struct Entry {
    uint64_t bits = 0;
    char text[16] = {};
    uint8_t size = 0;
  };
  static_assert(kNumberTextMax >= sizeof(Entry::text));
  // 8192 entries (256 kB): room for the distinct figures of a few sections at once.
  static constexpr int kIndexBits = 13;
  static constexpr size_t kEntries = size_t{1} << kIndexBits;

  static size_t Index(uint64_t bits) {
    // Fibonacci hashing: the top bits of the product depend on all the bits of the value, so
    // values that differ only in their last digits spread over the table.
    return static_cast<size_t>((bits * 0x9E3779B97F4A7C15ull) >> (64 - kIndexBits));
  }

  // Out of line, so that the look-up stays small enough to be inlined at every figure.
  [[gnu::noinline]] char* Make(char* out, double x, uint64_t bits) {
    char* const end = WriteNumberText(out, x);
    const auto size = static_cast<size_t>(end - out);
    if (size <= sizeof(Entry::text)) {
      Entry& e = entries_[Index(bits)];
      e.bits = bits;
      e.size = static_cast<uint8_t>(size);
      // The whole entry from the room, a copy of fixed length: what follows the text is never
      // taken as part of it.
      std::memcpy(e.text, out, sizeof e.text);
    }
    return end;
  }

  Entry entries_[kEntries] = {};
};

// The table of the reports of this thread (the engine runs on one): all zero until used, so it
// costs nothing to set up and its pages are touched only as it fills.
FigureTexts& SharedFigureTexts();

}  // namespace reports
