#include "core/decimal.h"

#include <cstdint>

namespace {

constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr uint64_t kExactLimit = uint64_t{1} << 53;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool ShortDecimal(std::string_view text, double& value) {
  size_t i = 0;
  const size_t n = text.size();
  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  uint64_t mantissa = 0;
  int digits = 0;      // significant digits taken into the mantissa
  int scale = 0;       // the power of ten that the mantissa is multiplied by
  for (; i < n && IsDigit(text[i]); ++i) {
    if (mantissa == 0 && text[i] == '0') continue;  // leading zeros count for nothing
    if (++digits > 19) return false;
    mantissa = mantissa * 10 + static_cast<uint64_t>(text[i] - '0');
  }
  if (i < n && text[i] == '.') {
    for (++i; i < n && IsDigit(text[i]); ++i) {
      --scale;
      if (mantissa == 0 && text[i] == '0') continue;
      if (++digits > 19) return false;
      mantissa = mantissa * 10 + static_cast<uint64_t>(text[i] - '0');
    }
  }
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    bool negativeExponent = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) negativeExponent = text[i++] == '-';
    int exponent = 0;
    for (; i < n && IsDigit(text[i]); ++i) {
      if (exponent > 10000) return false;
      exponent = exponent * 10 + (text[i] - '0');
    }
    scale += negativeExponent ? -exponent : exponent;
  }
  if (i != n) return false;
  if (mantissa == 0) {
    value = negative ? -0.0 : 0.0;
    return true;
  }
  if (mantissa > kExactLimit || scale > 22 || scale < -22) return false;
  const double m = static_cast<double>(mantissa);
  const double magnitude = scale >= 0 ? m * kPowersOfTen[scale] : m / kPowersOfTen[-scale];
  value = negative ? -magnitude : magnitude;
  return true;
}
