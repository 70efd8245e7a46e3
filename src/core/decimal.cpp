#include "core/decimal.h"

#include <cstddef>
#include <cstdint>

namespace {

constexpr uint64_t kExactLimit = uint64_t{1} << 53;
constexpr int kMostDigits = 19;  // significant digits that a 64-bit mantissa always holds
// An exponent beyond this is left to the caller's conversion (and its digits no longer added up,
// so the scan never overflows).
constexpr int kExponentLimit = 10000;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The mantissa of digits (and a point) that are more than 19: leading zeros, those after the
// point included while no other digit came before, count for nothing. False when more than 19
// significant digits remain.
bool SignificantMantissa(const char* p, const char* end, uint64_t& mantissa) {
  mantissa = 0;
  int digits = 0;
  for (; p < end; ++p) {
    if (*p == '.' || (mantissa == 0 && *p == '0')) continue;
    if (++digits > kMostDigits) return false;
    mantissa = mantissa * 10 + static_cast<uint64_t>(*p - '0');
  }
  return true;
}

}  // namespace

DecimalPrefix ScanDecimalFull(const char* begin, const char* end) {
  DecimalPrefix number;
  const char* p = begin;
  const bool negative = p < end && *p == '-';
  if (p < end && (*p == '+' || *p == '-')) ++p;
  // One pass adds up every digit: leading zeros add nothing to the sum, so only a number of
  // more than 19 digits needs its significant ones told apart.
  uint64_t mantissa = 0;
  const char* const mantissaFrom = p;
  p = AddDigits(p, end, mantissa);
  ptrdiff_t digits = p - mantissaFrom;
  int scale = 0;  // the power of ten that the mantissa is multiplied by
  if (p < end && *p == '.') {
    const char* const fractionFrom = ++p;
    p = AddDigits(p, end, mantissa);
    digits += p - fractionFrom;
    scale = -static_cast<int>(p - fractionFrom);
  }
  if (digits == 0) return number;
  const char* const mantissaEnd = p;
  bool exponentTooLarge = false;
  if (p < end && (*p == 'e' || *p == 'E')) {
    const char* q = p + 1;
    bool negativeExponent = false;
    if (q < end && (*q == '+' || *q == '-')) negativeExponent = *q++ == '-';
    if (q < end && IsDigit(*q)) {
      int exponent = 0;
      for (; q < end && IsDigit(*q); ++q) {
        if (exponent > kExponentLimit) {
          exponentTooLarge = true;
          continue;
        }
        exponent = exponent * 10 + (*q - '0');
      }
      scale += negativeExponent ? -exponent : exponent;
      p = q;
    }
  }
  number.end = p;
  if (exponentTooLarge) return number;
  if (digits > kMostDigits && !SignificantMantissa(mantissaFrom, mantissaEnd, mantissa)) return number;
  if (mantissa == 0) {
    number.exact = true;
    number.value = negative ? -0.0 : 0.0;
    return number;
  }
  if (mantissa > kExactLimit || scale > 22 || scale < -22) return number;
  const double m = static_cast<double>(mantissa);
  const double magnitude = scale >= 0 ? m * decimal_scan::kPowersOfTen[scale] : m / decimal_scan::kPowersOfTen[-scale];
  number.exact = true;
  number.value = negative ? -magnitude : magnitude;
  return number;
}

bool ShortDecimal(std::string_view text, double& value) {
  const char* end = text.data() + text.size();
  const DecimalPrefix number = ScanDecimal(text.data(), end);
  if (number.end != end || !number.exact) return false;
  value = number.value;
  return true;
}
