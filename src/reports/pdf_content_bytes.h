// The bytes of a page's content as the page writer makes them (pdf_page_content.h): a buffer
// that the writer asks for room in and then writes through a pointer, and the two forms that make
// up most of a page, the numbers of the operators and the literal strings of the texts. A page of
// the data reflection holds some eight hundred numbers and two hundred texts: each is written
// straight into the room made for it, in one piece, with no call per character.
#pragma once

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

#if defined(__SSE2__) && defined(__x86_64__)
#include <emmintrin.h>
#endif

class PdfContentBytes {
 public:
  PdfContentBytes() = default;
  PdfContentBytes(const PdfContentBytes&) = delete;
  PdfContentBytes& operator=(const PdfContentBytes&) = delete;

  // Room for at least n more bytes after what is written; the caller writes into it and ends
  // what it wrote with End. The room stays valid until the next Room, Append or Release.
  char* Room(size_t n) {
    if (capacity_ - size_ <= n) [[unlikely]] Grow(n);
    return data_.get() + size_;
  }
  // What is written ends at `end`, a place in the room given by Room.
  void End(char* end) { size_ = static_cast<size_t>(end - data_.get()); }
  void Append(std::string_view text) {
    char* at = Room(text.size());
    std::memcpy(at, text.data(), text.size());
    size_ += text.size();
  }

  std::string_view View() const { return {data_.get(), size_}; }
  // Empty again, the room given back.
  void Release() {
    data_.reset();
    size_ = 0;
    capacity_ = 0;
  }

 private:
  // A page of the data reflection takes some 8 kB: room for one at first, doubled when full.
  static constexpr size_t kFirstRoom = size_t{16} << 10;
  void Grow(size_t n);

  std::unique_ptr<char[]> data_;
  size_t size_ = 0;
  size_t capacity_ = 0;
};

namespace pdf_content_bytes {

// The most bytes a number of the content takes: a sign, thirteen digits, the point and three
// decimals. Room for a number is always room for this many bytes.
inline constexpr size_t kNumberMax = 18;

inline constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// The digits of a whole number below 10000 at `at`; returns their end.
inline char* WriteSmallWhole(char* at, unsigned n) {
  const auto pair = [](char* to, unsigned p) {
    to[0] = kDigitPairs[2 * p];
    to[1] = kDigitPairs[2 * p + 1];
  };
  if (n < 10) {
    *at = static_cast<char>('0' + n);
    return at + 1;
  }
  if (n < 100) {
    pair(at, n);
    return at + 2;
  }
  if (n < 1000) {
    *at = static_cast<char>('0' + n / 100);
    pair(at + 1, n % 100);
    return at + 3;
  }
  pair(at, n / 100);
  pair(at + 2, n % 100);
  return at + 4;
}

// A number of the content, at `at`, to three decimals without trailing zeros: 25, 0.6, -18,
// 110.568, 0.005; 0 for what is not finite or beyond 1e12 either way. Returns the end of what it
// wrote.
inline char* WriteNumber(char* at, double x) {
  if (!(std::fabs(x) <= 1e12)) x = 0;  // also NaN
  const double scaled = x * 1000;
  auto thousandths = static_cast<long long>(scaled < 0 ? scaled - 0.5 : scaled + 0.5);
  if (thousandths < 0) {
    *at++ = '-';
    thousandths = -thousandths;
  }
  const auto whole = static_cast<uint64_t>(thousandths) / 1000;
  const auto fraction = static_cast<unsigned>(static_cast<uint64_t>(thousandths) % 1000);
  if (whole < 10000) {
    at = WriteSmallWhole(at, static_cast<unsigned>(whole));
  } else {
    // Counted, then written from the last digit.
    int digits = 1;
    for (uint64_t rest = whole; rest >= 10; rest /= 10) ++digits;
    char* back = at + digits;
    for (uint64_t rest = whole; back != at; rest /= 10) *--back = static_cast<char>('0' + rest % 10);
    at += digits;
  }
  if (fraction != 0) {
    // The thousandths without their trailing zeros.
    *at++ = '.';
    *at++ = static_cast<char>('0' + fraction / 100);
    const unsigned rest = fraction % 100;
    if (rest != 0) {
      *at++ = static_cast<char>('0' + rest / 10);
      if (rest % 10 != 0) *at++ = static_cast<char>('0' + rest % 10);
    }
  }
  return at;
}

// How a byte stands in a literal string: as itself, after a backslash (the brackets and the
// backslash), or as a backslash and three octal digits (the control bytes below 0x20).
enum : uint8_t { kPlain, kEscaped, kOctal };
struct LiteralForms {
  uint8_t form[256];
  constexpr LiteralForms() : form{} {
    for (int c = 0; c < 0x20; ++c) form[c] = kOctal;
    form[static_cast<unsigned char>('(')] = kEscaped;
    form[static_cast<unsigned char>(')')] = kEscaped;
    form[static_cast<unsigned char>('\\')] = kEscaped;
  }
};
inline constexpr LiteralForms kLiteralForms;

// The escaped form of one byte of a literal string at `at`; returns its end.
inline char* WriteEscaped(char* at, unsigned char c) {
  *at++ = '\\';
  if (kLiteralForms.form[c] == kEscaped) {
    *at++ = static_cast<char>(c);
  } else {
    *at++ = static_cast<char>('0' + (c >> 6));
    *at++ = static_cast<char>('0' + ((c >> 3) & 7));
    *at++ = static_cast<char>('0' + (c & 7));
  }
  return at;
}

// The most bytes WriteLiteral writes for a text of n bytes: each byte escaped in octal, the
// brackets, and room for its last step, which stores sixteen bytes whatever it takes.
constexpr size_t LiteralMax(size_t n) { return 4 * n + 2 + 16; }

#if defined(__SSE2__) && defined(__x86_64__)

// Of 16 bytes, those that a literal string escapes (below 0x20, a bracket, the backslash): bit k
// set for byte k.
inline unsigned EscapedBytes(__m128i v) {
  const __m128i printable = _mm_cmpeq_epi8(_mm_max_epu8(v, _mm_set1_epi8(0x20)), v);
  const __m128i bracket = _mm_cmpeq_epi8(_mm_or_si128(v, _mm_set1_epi8(1)), _mm_set1_epi8(0x29));  // 0x28, 0x29
  const __m128i backslash = _mm_cmpeq_epi8(v, _mm_set1_epi8(0x5C));
  return (static_cast<unsigned>(_mm_movemask_epi8(printable)) ^ 0xFFFFu) |
         static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(bracket, backslash)));
}

// Fewer than 16 bytes (n < 16) as one vector, the first in its lowest byte and the rest of it
// zero, read in words of eight, four or two bytes that overlap: nothing beyond the n bytes is read.
inline __m128i LoadFewer(const char* p, size_t n) {
  uint64_t low = 0;
  if (n >= 8) {
    uint64_t high = 0;
    std::memcpy(&low, p, 8);
    if (n > 8) {
      std::memcpy(&high, p + n - 8, 8);
      high >>= 8 * (16 - n);  // the bytes before the ninth, read twice
    }
    return _mm_unpacklo_epi64(_mm_cvtsi64_si128(static_cast<long long>(low)),
                              _mm_cvtsi64_si128(static_cast<long long>(high)));
  }
  if (n >= 4) {
    uint32_t first, last;
    std::memcpy(&first, p, 4);
    std::memcpy(&last, p + n - 4, 4);
    low = first | uint64_t{last} << (8 * (n - 4));
  } else if (n >= 2) {
    uint16_t first, last;
    std::memcpy(&first, p, 2);
    std::memcpy(&last, p + n - 2, 2);
    low = first | uint64_t{last} << (8 * (n - 2));
  } else if (n == 1) {
    low = static_cast<unsigned char>(*p);
  }
  return _mm_cvtsi64_si128(static_cast<long long>(low));
}

// A literal string of the content at `at`: the text in brackets, brackets and backslashes
// escaped, control bytes in octal. Returns the end of what it wrote. The text is taken sixteen
// bytes at a time (its last few in one step), each step stored whole and its bytes up to the
// first that is escaped kept; that byte is written escaped, and the next step starts after it.
// Inlined into the writer of a text, which keeps the vector constants at hand.
[[gnu::always_inline]] inline char* WriteLiteral(char* at, std::string_view text) {
  *at++ = '(';
  const char* from = text.data();
  const char* const end = from + text.size();
  while (end - from >= 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(at), v);
    const unsigned escaped = EscapedBytes(v);
    if (escaped == 0) [[likely]] {
      at += 16;
      from += 16;
      continue;
    }
    const auto plain = static_cast<size_t>(std::countr_zero(escaped));
    at = WriteEscaped(at + plain, static_cast<unsigned char>(from[plain]));
    from += plain + 1;
  }
  while (from != end) {
    const auto rest = static_cast<size_t>(end - from);
    const __m128i v = LoadFewer(from, rest);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(at), v);
    const unsigned escaped = EscapedBytes(v) & ((1u << rest) - 1);
    if (escaped == 0) [[likely]] {
      at += rest;
      break;
    }
    const auto plain = static_cast<size_t>(std::countr_zero(escaped));
    at = WriteEscaped(at + plain, static_cast<unsigned char>(from[plain]));
    from += plain + 1;
  }
  *at++ = ')';
  return at;
}

#else

// A literal string of the content at `at`: the text in brackets, brackets and backslashes
// escaped, control bytes in octal. Returns the end of what it wrote.
inline char* WriteLiteral(char* at, std::string_view text) {
  *at++ = '(';
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (kLiteralForms.form[c] == kPlain) {
      *at++ = ch;
    } else {
      at = WriteEscaped(at, c);
    }
  }
  *at++ = ')';
  return at;
}

#endif

}  // namespace pdf_content_bytes

// The texts of the numbers that a document's content writes, each made once: a report's pages
// draw the same few hundred coordinates, widths and colours page after page (the data reflection
// of a building of 400 zones writes 320,000 numbers of under 300 values). The texts made are kept
// by the number's bits in a table of recent ones, from which a number met again is copied in one
// move of sixteen bytes. The text is always WriteNumber's: the table only remembers it.
class PdfNumberTexts {
 public:
  PdfNumberTexts() = default;
  PdfNumberTexts(const PdfNumberTexts&) = delete;
  PdfNumberTexts& operator=(const PdfNumberTexts&) = delete;

  // Writes the text of x at `at`, which has room for kNumberMax bytes, and returns its end.
  char* Write(char* at, double x) {
    const auto bits = std::bit_cast<uint64_t>(x);
    const Entry& e = entries_[Index(bits)];
    const auto size = static_cast<uint8_t>(e.text[kSizeAt]);
    if (e.bits == bits) [[likely]] {
      static_assert(sizeof e.text <= pdf_content_bytes::kNumberMax);
      std::memcpy(at, e.text, sizeof e.text);  // the room holds the whole entry
      return at + size;
    }
    return Make(at, x, bits);
  }

 private:
  // A text of up to 15 bytes is kept, its size in the last byte; a longer one is written each
  // time. An entry never written holds the text of 0, whose bits are all zero: a number looked
  // up in it either is 0 or has other bits, so every entry is one to copy where its bits agree.
  static constexpr size_t kSizeAt = 15;
  struct Entry {
    uint64_t bits = 0;
    char text[kSizeAt + 1] = {'0', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
  };
  static constexpr int kIndexBits = 10;  // 1024 entries, 24 kB
  static constexpr size_t kEntries = size_t{1} << kIndexBits;

  static size_t Index(uint64_t bits) {
    // Fibonacci hashing: the top bits of the product depend on all the bits of the number.
    return static_cast<size_t>((bits * 0x9E3779B97F4A7C15u) >> (64 - kIndexBits));
  }

  // Out of line, so that the look-up stays small enough to be inlined at every number.
  [[gnu::noinline]] char* Make(char* at, double x, uint64_t bits) {
    char* const end = pdf_content_bytes::WriteNumber(at, x);
    const auto size = static_cast<size_t>(end - at);
    if (size <= kSizeAt) {
      Entry& e = entries_[Index(bits)];
      e.bits = bits;
      std::memcpy(e.text, at, size);
      e.text[kSizeAt] = static_cast<char>(size);
    }
    return end;
  }

  Entry entries_[kEntries] = {};
};
