// Reading a plain decimal number (optional sign, digits with an optional point and fraction, an
// optional exponent) exactly as the C library's strtod reads it in the "C" locale, without its
// cost where the number allows: a value of at most 19 digits whose digits form an integer below
// 2^53 and whose decimal exponent lies within 22 is one correctly rounded multiplication or
// division of two exact doubles, which is the correctly rounded value itself.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace decimal_scan {
// The powers of ten that a double holds exactly, by which both scans below scale a mantissa.
inline constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                          1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                          1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
}  // namespace decimal_scan

// The digits from p on while they last, added up into `value`; returns where they end. Past 19
// digits the sum may wrap, and a caller who counts the digits does not use it then.
inline const char* AddDigits(const char* p, const char* end, uint64_t& value) {
  for (; p < end; ++p) {
    const unsigned digit = static_cast<unsigned char>(*p) - unsigned{'0'};
    if (digit > 9) break;
    value = value * 10 + digit;
  }
  return p;
}

// The plain decimal number that starts at `begin`, scanned once: where it ends, and its value
// when the short way reads it.
struct DecimalPrefix {
  const char* end = nullptr;  // past the number's last character; nullptr when no number starts there
  bool exact = false;         // value holds the number (otherwise the caller converts the text)
  double value = 0;
};

// The longest plain decimal number at the start of [begin, end): an optional sign, digits with
// an optional point and fraction (at least one digit in all), then an exponent only where a
// digit follows its marker ("e" or "E") and optional sign; "1e" and "1e+" are the number 1.
DecimalPrefix ScanDecimalFull(const char* begin, const char* end);

// The same scan, the numbers that files mostly hold read inline: at most 15 digits, an optional
// minus and point and no exponent, a mantissa below 10^15 and a scale within 15, so the value is
// the division (or the mantissa itself) that the full scan would make. Any other text, and any
// text with no number, goes to the full scan.
inline DecimalPrefix ScanDecimal(const char* begin, const char* end) {
  const char* p = begin;
  const bool negative = p < end && *p == '-';
  if (negative) ++p;
  uint64_t mantissa = 0;
  const char* const mantissaFrom = p;
  p = AddDigits(p, end, mantissa);
  ptrdiff_t digits = p - mantissaFrom;
  ptrdiff_t fraction = 0;
  if (p < end && *p == '.') {
    const char* const fractionFrom = ++p;
    p = AddDigits(p, end, mantissa);
    fraction = p - fractionFrom;
    digits += fraction;
  }
  if (digits == 0 || digits > 15 || (p < end && (*p == 'e' || *p == 'E'))) [[unlikely]]
    return ScanDecimalFull(begin, end);
  const double m = static_cast<double>(mantissa);
  const double magnitude = fraction == 0 ? m : m / decimal_scan::kPowersOfTen[fraction];
  return DecimalPrefix{p, true, negative ? -magnitude : magnitude};
}

// When `text` is a whole decimal number as described above (its syntax already checked by the
// caller) that the short way reads, sets value to it and returns true; otherwise returns false
// and the caller converts the text its own way (every such conversion gives the same value for
// a text that the short way reads).
bool ShortDecimal(std::string_view text, double& value);
