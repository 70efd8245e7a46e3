// The number text is written hundreds of thousands of times per building (every stored value,
// every figure of the result files), so the common case does not go through the general
// formatting of std::to_chars, which works out the exact decimal expansion each time.
//
// For a value between 1e-17 and 1e27 the six digits are found with one multiplication (or
// division) by an exact power of ten: x * 10^k for 0 <= k <= 22 is rounded once, so the
// product is within half a unit in its last place of the exact one, under 2^-30 for a product
// below 1e7. Rounding that product to a whole number gives the same digits as rounding the
// exact one unless the product lies within that error of a half-way point; there (and for
// every other value: subnormals, the extremes, infinities and NaN) std::to_chars does the work,
// so the text is always exactly what it writes, half-way cases rounding to even included.
#include "core/numbertext.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

constexpr double kPow10[23] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                               1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Products this close to a half-way point are left to std::to_chars: far wider than the
// rounding error of the product (under 1e-9 below 1e7), far narrower than the values met.
constexpr double kHalfWayMargin = 1e-6;

char* Exact(char* out, double x) {
  return std::to_chars(out, out + kNumberTextMax, x, std::chars_format::general, 6).ptr;
}

// x * 10^k rounded to the nearest whole number; false where the product is too near a
// half-way point for that rounding to be sure.
bool RoundScaled(double x, int k, uint64_t& n) {
  const double product = k >= 0 ? x * kPow10[k] : x / kPow10[-k];
  // Positive and below 1e8 on every path here, so truncation is the floor and exact.
  const uint64_t whole = static_cast<uint64_t>(product);
  const double fraction = product - static_cast<double>(whole);
  if (std::fabs(fraction - 0.5) < kHalfWayMargin) return false;
  n = whole + (fraction > 0.5 ? 1 : 0);
  return true;
}

// The six digits `n` (100000 to 999999) of a value whose leading digit has the decimal exponent
// `exponent`, in general notation without trailing zeros.
char* Layout(char* out, uint64_t n, int exponent) {
  char digits[6];
  const auto pair = [&digits](size_t at, uint64_t two) { std::memcpy(digits + at, kDigitPairs + 2 * two, 2); };
  pair(4, n % 100);
  pair(2, n / 100 % 100);
  pair(0, n / 10000);
  size_t used = 6;
  while (used > 1 && digits[used - 1] == '0') --used;

  if (exponent < -4 || exponent >= 6) {
    *out++ = digits[0];
    if (used > 1) {
      *out++ = '.';
      std::memcpy(out, digits + 1, used - 1);
      out += used - 1;
    }
    *out++ = 'e';
    *out++ = exponent < 0 ? '-' : '+';
    const int magnitude = exponent < 0 ? -exponent : exponent;  // below 100 on this path
    std::memcpy(out, kDigitPairs + 2 * magnitude, 2);
    return out + 2;
  }
  if (exponent >= 0) {
    const size_t whole = static_cast<size_t>(exponent) + 1;
    std::memcpy(out, digits, whole);
    out += whole;
    if (used > whole) {
      *out++ = '.';
      std::memcpy(out, digits + whole, used - whole);
      out += used - whole;
    }
    return out;
  }
  *out++ = '0';
  *out++ = '.';
  for (int z = -1; z > exponent; --z) *out++ = '0';
  std::memcpy(out, digits, used);
  return out + used;
}

}  // namespace

namespace {

// The six significant digits n (100000 to 999999) of a positive x from 1e-17 to 1e27 and the
// decimal exponent of the leading one, where one rounded product settles them; false where
// std::to_chars has to.
bool SixDigits(double x, uint64_t& n, int& exponent) {
  if (x < 1e-17 || x >= 1e27) return false;
  // floor(log10 x) is this estimate or one more; rounding up to 1000000 may add one more still.
  uint64_t bits;
  std::memcpy(&bits, &x, sizeof bits);
  const int binaryExponent = static_cast<int>(bits >> 52) - 1023;  // x is normal here
  exponent = (binaryExponent * 78913) >> 18;
  for (int tries = 0; tries < 3; ++tries) {
    const int k = 5 - exponent;
    if (k < -22 || k > 22) return false;
    if (!RoundScaled(x, k, n)) return false;
    if (n >= 1000000) {
      ++exponent;
    } else if (n < 100000) {
      --exponent;
    } else {
      return true;
    }
  }
  return false;
}

}  // namespace

char* WriteNumberText(char* out, double x) {
  if (!std::isfinite(x)) return Exact(out, x);
  if (std::signbit(x)) {
    *out++ = '-';
    x = -x;
  }
  if (x == 0) {
    *out++ = '0';
    return out;
  }
  uint64_t n;
  int exponent;
  if (SixDigits(x, n, exponent)) return Layout(out, n, exponent);
  return Exact(out, x);
}

bool NumberTextDecimal(double x, double& value) {
  const bool negative = std::signbit(x);
  const double magnitude = std::fabs(x);
  uint64_t n;
  int exponent;
  if (!std::isfinite(x) || magnitude == 0 || !SixDigits(magnitude, n, exponent)) return false;
  // n x 10^(exponent - 5) with both factors exact: one rounding, to the double nearest the
  // decimal that the text writes, which is what reading the text gives.
  const int scale = exponent - 5;
  if (scale > 22 || scale < -22) return false;
  const double m = static_cast<double>(n);
  const double v = scale >= 0 ? m * kPow10[scale] : m / kPow10[-scale];
  value = negative ? -v : v;
  return true;
}

std::string NumberListText(const double* x, size_t n) {
  std::string text = "{ ";
  for (size_t k = 0; k < n; ++k) {
    if (k > 0) text += ", ";
    AppendNumberText(text, x[k]);
  }
  text += " }";
  return text;
}
