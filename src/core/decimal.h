// Reading a plain decimal number (optional sign, digits with an optional point and fraction, an
// optional exponent) exactly as the C library's strtod reads it in the "C" locale, without its
// cost where the number allows: a value of at most 19 digits whose digits form an integer below
// 2^53 and whose decimal exponent lies within 22 is one correctly rounded multiplication or
// division of two exact doubles, which is the correctly rounded value itself.
#pragma once

#include <cstdint>
#include <string_view>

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
DecimalPrefix ScanDecimal(const char* begin, const char* end);

// When `text` is a whole decimal number as described above (its syntax already checked by the
// caller) that the short way reads, sets value to it and returns true; otherwise returns false
// and the caller converts the text its own way (every such conversion gives the same value for
// a text that the short way reads).
bool ShortDecimal(std::string_view text, double& value);
