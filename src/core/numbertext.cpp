// The number text is written hundreds of thousands of times per building (every stored value,
// every figure of the result files), so the common case does not go through the general
// formatting of std::to_chars, which works out the exact decimal expansion each time.
//
// For a value between 1e-17 and 1e27 the six digits are found with one multiplication by a
// power of ten: x * 10^k for 0 <= k <= 22 is rounded once (10^k is exact), x * 10^-k by the
// double nearest to 10^-k twice, so the product is within two units in its last place of the
// exact one, under 2^-27 for a product below 1e7. Rounding that product to a whole number
// gives the same digits as rounding the exact one unless the product lies within that error of
// a half-way point; there (and for every other value: subnormals, the extremes, infinities and
// NaN) std::to_chars does the work, so the text is always exactly what it writes, half-way
// cases rounding to even included.
#include "core/numbertext.h"

#include "core/keywordvalue.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

// Lists of numbers are rounded four at a time where the processor can (x86-64 with AVX2, asked
// at run time); the program itself is built for any x86-64.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define TOLV_LIST_ROUNDING_AVX2 1
#include <immintrin.h>

#include "core/cpu_features.h"
#else
#define TOLV_LIST_ROUNDING_AVX2 0
#endif

namespace {

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// 10^k for k from -22 to 28, each the double nearest to it (exact from 10^0 to 10^22): the
// scale factors of the products and the bounds of the decimal exponents of the values
// SixDigits takes (1e-17 to 1e27).
constexpr int kLowestPower = -22;
constexpr double kPowersFromMinus22[] = {
    1e-22, 1e-21, 1e-20, 1e-19, 1e-18, 1e-17, 1e-16, 1e-15, 1e-14, 1e-13, 1e-12, 1e-11, 1e-10,
    1e-9,  1e-8,  1e-7,  1e-6,  1e-5,  1e-4,  1e-3,  1e-2,  1e-1,  1e0,   1e1,   1e2,   1e3,
    1e4,   1e5,   1e6,   1e7,   1e8,   1e9,   1e10,  1e11,  1e12,  1e13,  1e14,  1e15,  1e16,
    1e17,  1e18,  1e19,  1e20,  1e21,  1e22,  1e23,  1e24,  1e25,  1e26,  1e27,  1e28};

double PowerOfTen(int k) { return kPowersFromMinus22[k - kLowestPower]; }

// Products this close to a half-way point are not taken as rounded: far wider than the rounding
// error of the product (under 1e-8 below 1e7), far narrower than the values met. The text leaves
// them to std::to_chars; the value that the text reads as settles them exactly (DigitsNearHalfWay).
constexpr double kHalfWayMargin = 1e-6;

char* Exact(char* out, double x) {
  return std::to_chars(out, out + kNumberTextMax, x, std::chars_format::general, 6).ptr;
}

// x * 10^k rounded to the nearest whole number; false where the product is too near a
// half-way point for that rounding to be sure.
bool RoundScaled(double x, int k, uint64_t& n) {
  const double product = x * PowerOfTen(k);
  // Positive and below 1e8 on every path here, so truncation is the floor and exact.
  const auto whole = static_cast<uint64_t>(static_cast<int64_t>(product));
  const double fraction = product - static_cast<double>(whole);
  if (std::fabs(fraction - 0.5) < kHalfWayMargin) return false;
  n = whole + (fraction > 0.5 ? 1 : 0);
  return true;
}

// The characters of a run of digits are gathered in one 64-bit word, the first in its lowest
// byte, and stored with one 8-byte copy, of which only the wanted characters are kept: the
// buffer (kNumberTextMax) has room for the rest. Built in a register, the word is never stored
// piecewise and read back whole, which would stall the processor on every number.
static_assert(std::endian::native == std::endian::little, "the digit words are laid out little-endian");

uint64_t PairWord(uint32_t two) {
  uint16_t pair;
  std::memcpy(&pair, kDigitPairs + 2 * two, 2);
  return pair;
}

void Put8(char* out, uint64_t word) { std::memcpy(out, &word, 8); }

// The six digits of n (100000 to 999999) as a word, and in `used` how many of them are left
// without the trailing zeros (1 to 6).
uint64_t SixDigitWord(uint64_t n, size_t& used) {
  const auto v = static_cast<uint32_t>(n);
  const uint32_t high = v / 10000;  // 10 to 99
  const uint32_t low = v - high * 10000;
  const uint32_t middle = low / 100;
  const uint32_t last = low - middle * 100;
  const uint64_t digits = PairWord(high) | PairWord(middle) << 16 | PairWord(last) << 32;
  // The trailing zeros are the '0' bytes at the top of the six: with every '0' made a zero byte,
  // the highest byte left that is not zero is the last digit kept. No branch on the digits,
  // which no predictor guesses.
  constexpr uint64_t kZeros = 0x303030303030ull;
  const uint64_t kept = digits ^ kZeros;  // the first digit is never 0, so some byte is not zero
  used = static_cast<size_t>((63 - std::countl_zero(kept)) / 8 + 1);
  return digits;
}

// The six digits `n` (100000 to 999999) of a value whose leading digit has the decimal exponent
// `exponent`, in general notation without trailing zeros.
char* Layout(char* out, uint64_t n, int exponent) {
  size_t used;
  const uint64_t digits = SixDigitWord(n, used);

  if (exponent < -4 || exponent >= 6) {
    out[0] = static_cast<char>(digits & 0xff);
    size_t at = 1;
    if (used > 1) {
      out[1] = '.';
      Put8(out + 2, digits >> 8);
      at = used + 1;
    }
    out += at;
    const int magnitude = exponent < 0 ? -exponent : exponent;  // below 100 on this path
    const uint64_t sign = exponent < 0 ? '-' : '+';
    Put8(out, 'e' | sign << 8 | PairWord(static_cast<uint32_t>(magnitude)) << 16);
    return out + 4;
  }
  if (exponent >= 0) {
    const auto whole = static_cast<size_t>(exponent) + 1;  // 1 to 6
    // The whole part, the point and the digits after it are all written; for a whole number
    // the end leaves the point out (what lies past the end is room), so no branch depends on
    // the digits.
    Put8(out, digits);
    out[whole] = '.';
    Put8(out + whole + 1, digits >> (8 * whole));
    return out + (used <= whole ? whole : used + 1);
  }
  // 0.ddd to 0.000ddd: "0." and up to three zeros, then the digits.
  const auto zeros = static_cast<size_t>(-exponent - 1);
  Put8(out, 0x303030302e30ull);  // "0.0000"
  out += 2 + zeros;
  Put8(out, digits);
  return out + used;
}

}  // namespace

namespace {

// The six significant digits n (100000 to 999999) of a positive x from 1e-17 to 1e27 and the
// decimal exponent of the leading one, where one rounded product settles them; false where
// std::to_chars has to, and for any other x (zero, negative, not finite).
bool SixDigits(double x, uint64_t& n, int& exponent) {
  // Written so that NaN, failing both comparisons, is refused too.
  if (!(x >= 1e-17 && x < 1e27)) return false;
  // floor(log10 x) is this estimate or one more; rounding up to 1000000 may add one more still.
  uint64_t bits;
  std::memcpy(&bits, &x, sizeof bits);
  const int binaryExponent = static_cast<int>(bits >> 52) - 1023;  // x is normal here
  exponent = (binaryExponent * 78913) >> 18;
  // One comparison settles it (up to a value within a unit in the last place of a power of ten,
  // where either exponent gives the same digits): one rounded product in all but the values
  // that round up to the next power of ten.
  if (x >= PowerOfTen(exponent + 1)) ++exponent;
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
  uint64_t n;
  int exponent;
  // The common case first: a finite value of a magnitude whose digits one product settles.
  if (SixDigits(std::fabs(x), n, exponent)) {
    *out = '-';
    out += std::signbit(x) ? 1 : 0;
    return Layout(out, n, exponent);
  }
  if (!std::isfinite(x)) return Exact(out, x);
  if (std::signbit(x)) {
    *out++ = '-';
    x = -x;
  }
  if (x == 0) {
    *out++ = '0';
    return out;
  }
  return Exact(out, x);
}

namespace {

// 2^52: a double from 0 to 2^52 plus this is rounded to a whole number, the nearest one (the even
// one half-way), so that subtracting it again leaves that whole number.
constexpr double kRoundingMagic = 4503599627370496.0;

// The rounding error of a * b: a * b - fl(a * b) exactly, by Dekker's product of the halves that
// Veltkamp's split gives (exact in round-to-nearest without overflow or underflow, which the
// magnitudes here never come near; the operations are kept as written, unfused).
double ProductError(double a, double b, double product) {
  constexpr double kSplitter = 134217729.0;  // 2^27 + 1
  const double ca = kSplitter * a;
  const double aHigh = ca - (ca - a);
  const double aLow = a - aHigh;
  const double cb = kSplitter * b;
  const double bHigh = cb - (cb - b);
  const double bLow = b - bHigh;
  return ((aHigh * bHigh - product) + aHigh * bLow + aLow * bHigh) + aLow * bLow;
}

// The six digits of a product within kHalfWayMargin of a half-way point, whose rounding the
// rounded product cannot settle: the side of the half-way point that the exact magnitude x 10^(5 - e)
// lies on settles it, and on the point itself the even neighbour is taken, as the text's exact
// rounding does. Which side is found exactly: from the product and its rounding error where
// 10^(5 - e) is exact (e up to 5), else from the magnitude against the half-way point times the
// exact 10^(e - 5).
[[gnu::noinline]] double DigitsNearHalfWay(double magnitude, int exponent, double product, double nearest) {
  const double half = product > nearest ? nearest + 0.5 : nearest - 0.5;
  double beyond;  // a number of the sign of the exact value less the half-way point
  if (exponent <= 5) {
    const double scale = PowerOfTen(5 - exponent);
    beyond = (product - half) + ProductError(magnitude, scale, product);  // the difference is exact
  } else {
    const double power = PowerOfTen(exponent - 5);
    const double at = half * power;
    beyond = (magnitude - at) - ProductError(half, power, at);  // the difference is exact
  }
  const double below = half - 0.5;
  if (beyond > 0) return below + 1;
  if (beyond < 0) return below;
  return static_cast<int64_t>(below) % 2 == 0 ? below : below + 1;
}

// For each binary exponent of a magnitude from 1e-17 to 1e27, what the decimal exponent e
// (floor(log10 x)) of its values comes from: e is the estimate from the binary exponent, or one
// more from `upper` on (the power of ten after the estimate's), and the scale 10^(5 - e) of the
// product is the power at `scaleAt` in kPowersFromMinus22, or the one before it from `upper` on.
struct Binade {
  double upper;
  int scaleAt;
};
constexpr int kLowestBinade = 966;   // the biased binary exponent of 1e-17
constexpr int kHighestBinade = 1112;  // that of 1e27
constexpr std::array<Binade, kHighestBinade - kLowestBinade + 1> kBinades = [] {
  std::array<Binade, kHighestBinade - kLowestBinade + 1> binades{};
  for (int biased = kLowestBinade; biased <= kHighestBinade; ++biased) {
    const int estimate = ((biased - 1023) * 78913) >> 18;
    binades[static_cast<size_t>(biased - kLowestBinade)] =
        Binade{kPowersFromMinus22[estimate + 1 - kLowestPower], 5 - estimate - kLowestPower};
  }
  return binades;
}();
static_assert(std::bit_cast<uint64_t>(1e-17) >> 52 == kLowestBinade && std::bit_cast<uint64_t>(1e27) >> 52 == kHighestBinade);

// NumberTextDecimal, inline so that a loop over a list runs it. With exactHalfWay false a product
// near a half-way point is left (false) like the values outside the range, so that the way holds
// no call and a loop over it keeps to the registers it has.
template <bool exactHalfWay>
inline bool Decimal(double x, double& value) {
  // The value that the text of x stands for is n x 10^(e - 5), n the six digits and e the
  // decimal exponent of the leading one. For a magnitude from 1e-17 to 1e27 (the range the text's
  // own short way takes), e is found from the binary exponent and one comparison, n by one
  // rounded product and a test that it lies far from a half-way point, as the text finds them;
  // the quotient or product of n by an exact power of ten is then rounded once, to the double
  // nearest the decimal, which is what reading the text gives; a product near a half-way point is
  // settled exactly (DigitsNearHalfWay). Anything else (zero, the infinities and NaN, the
  // extremes) is left to the text.
  uint64_t bits;
  std::memcpy(&bits, &x, sizeof bits);
  const uint64_t magnitudeBits = bits & ~(uint64_t{1} << 63);
  constexpr uint64_t kLowestBits = 0x3C670EF54646D497ull;   // 1e-17, whose bits are the lowest taken
  constexpr uint64_t kBeyondBits = 0x4589D971E4FE8402ull;   // 1e27, the first magnitude not taken
  static_assert(std::bit_cast<uint64_t>(1e-17) == kLowestBits && std::bit_cast<uint64_t>(1e27) == kBeyondBits);
  if (magnitudeBits - kLowestBits >= kBeyondBits - kLowestBits) return false;
  double magnitude;
  std::memcpy(&magnitude, &magnitudeBits, sizeof magnitude);
  // floor(log10 x), from -17 to 26 here, so every power below lies in the table, and 10^(5 - e) is
  // exact wherever it divides (e up to 5).
  const Binade& binade = kBinades[static_cast<size_t>((magnitudeBits >> 52) - kLowestBinade)];
  const int scaleAt = binade.scaleAt - (magnitude >= binade.upper ? 1 : 0);
  const double scale = kPowersFromMinus22[scaleAt];
  const double product = magnitude * scale;  // from about 1e5 to 1e6: far below 2^52
  double n = (product + kRoundingMagic) - kRoundingMagic;
  // The distance to the nearest whole number is exact; more than 0.5 - kHalfWayMargin means the
  // product lies within kHalfWayMargin of a half-way point.
  if (std::fabs(product - n) > 0.5 - kHalfWayMargin) [[unlikely]] {
    if (!exactHalfWay) return false;
    n = DigitsNearHalfWay(magnitude, 5 - (scaleAt + kLowestPower), product, n);
  }
  // 10^(5 - e) is at scaleAt, so 10^(e - 5) at the mirror place and 10^(e + 1) six places on.
  const int mirrorAt = -scaleAt - 2 * kLowestPower;
  double v;
  if (n < 100000) [[unlikely]] {
    return false;  // no product of a magnitude from 10^e falls this low; the text settles it
  } else if (n < 1000000) [[likely]] {
    v = scaleAt >= -kLowestPower ? n / scale : n * kPowersFromMinus22[mirrorAt];  // divide while e <= 5
  } else {
    // Rounded up to the next power of ten, which the table holds as the double nearest to it.
    v = kPowersFromMinus22[mirrorAt + 6];
  }
  value = std::copysign(v, x);
  return true;
}

// The values of x[k] that the quick way of NumberTextValues left: each copied as it stands there,
// a zero being its own value already. False when one is not finite.
[[gnu::noinline]] bool SettleLeftValues(const double* x, size_t n, double* out) {
  bool finite = true;
  for (size_t k = 0; k < n; ++k) {
    double quick;
    if (x[k] == 0 || Decimal<false>(x[k], quick)) continue;
    if (std::isfinite(x[k])) {
      out[k] = NonZeroNumberTextValue(x[k]);
    } else {
      finite = false;
    }
  }
  return finite;
}

// NumberTextValueOf's way: the quick way, or the text's value where it leaves a finite x.
[[gnu::always_inline]] inline bool ValueOf(double x, double& out) {
  if (Decimal<false>(x, out)) [[likely]] return true;
  if (!std::isfinite(x)) return false;
  out = x == 0 ? x : NonZeroNumberTextValue(x);
  return true;
}

// NumberTextValueOf out of line, for a list: for a lane that the four-lane way leaves (rare) and
// for a list of one value throughout; a single number written keeps NumberTextValueOf inline
// where it calls it.
[[gnu::noinline]] bool SettleValue(double x, double& out) { return ValueOf(x, out); }

#if TOLV_LIST_ROUNDING_AVX2
// NumberTextValues four values at a time, for a processor with AVX2. Each lane takes the quick way
// of Decimal in the same operations on the same operands (the product by the power of ten, its
// rounding by the magic number, the test of its distance to a half-way point, then the quotient
// or the product by a power of ten: exact IEEE operations all, none fused), so its value is the
// scalar one bit for bit. The table entries come by gathers; a lane outside the quick way's range
// reads the entries of 1, so that every gather stays within its table.
namespace four_lanes {

// The constants. The masks and bounds are doubles (the sign bit, 1e-17, 1e27), which a lane takes
// from memory in one instruction, where a 64-bit pattern takes three.
constexpr __m256d kSignBit = {-0.0, -0.0, -0.0, -0.0};
constexpr __m256d kLowest = {1e-17, 1e-17, 1e-17, 1e-17};
constexpr __m256d kBeyond = {1e27, 1e27, 1e27, 1e27};
constexpr long long kLowestBinadeLane = kLowestBinade;
constexpr __m256i kLowestBinades = {kLowestBinadeLane, kLowestBinadeLane, kLowestBinadeLane, kLowestBinadeLane};
constexpr long long kBinadeOfOneLane = 1023 - kLowestBinade;
constexpr __m256i kBinadeOfOne = {kBinadeOfOneLane, kBinadeOfOneLane, kBinadeOfOneLane, kBinadeOfOneLane};
constexpr long long kMirrorLane = -2 * kLowestPower;
constexpr __m256i kMirror = {kMirrorLane, kMirrorLane, kMirrorLane, kMirrorLane};
constexpr long long kLastMultipliedLane = -kLowestPower - 1;  // a scale beyond it divides
constexpr __m256i kLastMultiplied = {kLastMultipliedLane, kLastMultipliedLane, kLastMultipliedLane,
                                     kLastMultipliedLane};
constexpr __m256d kMagic = {kRoundingMagic, kRoundingMagic, kRoundingMagic, kRoundingMagic};
constexpr double kNearHalfWayLane = 0.5 - kHalfWayMargin;
constexpr __m256d kNearHalfWay = {kNearHalfWayLane, kNearHalfWayLane, kNearHalfWayLane, kNearHalfWayLane};
constexpr __m256d kLowestDigits = {100000.0, 100000.0, 100000.0, 100000.0};
constexpr __m256d kBeyondDigits = {1000000.0, 1000000.0, 1000000.0, 1000000.0};
static_assert(sizeof(Binade) == 16, "a binade's entries are gathered two words apart");

// The values of the four lanes of xs that the quick way gives; a lane it leaves keeps x, which is
// a zero's value. `settled`: the lanes whose value that is (those the quick way took, and zeros).
struct Rounded {
  __m256d stored;
  __m256d settled;
};
[[gnu::target("avx2"), gnu::always_inline]] inline Rounded Round(__m256d xs) {
  const __m256d magnitude = _mm256_andnot_pd(kSignBit, xs);
  const __m256i magnitudeBits = _mm256_castpd_si256(magnitude);
  // From 1e-17 to below 1e27; NaN compares false.
  const __m256i inRange = _mm256_castpd_si256(
      _mm256_and_pd(_mm256_cmp_pd(magnitude, kLowest, _CMP_GE_OQ), _mm256_cmp_pd(magnitude, kBeyond, _CMP_LT_OQ)));
  const __m256i binade = _mm256_blendv_epi8(
      kBinadeOfOne, _mm256_sub_epi64(_mm256_srli_epi64(magnitudeBits, 52), kLowestBinades), inRange);
  const __m256i entry = _mm256_slli_epi64(binade, 1);  // in words of 8 bytes
  const __m256d upper = _mm256_i64gather_pd(&kBinades[0].upper, entry, 8);
  const __m256i binadeScaleAt = _mm256_cvtepi32_epi64(_mm256_i64gather_epi32(&kBinades[0].scaleAt, entry, 8));
  // One less from `upper` on: the comparison's lanes are all ones, which is -1.
  const __m256i scaleAt =
      _mm256_add_epi64(binadeScaleAt, _mm256_castpd_si256(_mm256_cmp_pd(magnitude, upper, _CMP_GE_OQ)));
  const __m256d scale = _mm256_i64gather_pd(kPowersFromMinus22, scaleAt, 8);
  const __m256d product = _mm256_mul_pd(magnitude, scale);
  const __m256d digits = _mm256_sub_pd(_mm256_add_pd(product, kMagic), kMagic);
  const __m256d distance = _mm256_andnot_pd(kSignBit, _mm256_sub_pd(product, digits));
  const __m256d left = _mm256_or_pd(_mm256_cmp_pd(distance, kNearHalfWay, _CMP_GT_OQ),
                                    _mm256_or_pd(_mm256_cmp_pd(digits, kLowestDigits, _CMP_LT_OQ),
                                                 _mm256_cmp_pd(digits, kBeyondDigits, _CMP_GE_OQ)));
  const __m256d quick = _mm256_andnot_pd(left, _mm256_castsi256_pd(inRange));
  const __m256d power = _mm256_i64gather_pd(kPowersFromMinus22, _mm256_sub_epi64(kMirror, scaleAt), 8);
  const __m256d value = _mm256_blendv_pd(_mm256_mul_pd(digits, power), _mm256_div_pd(digits, scale),
                                         _mm256_castsi256_pd(_mm256_cmpgt_epi64(scaleAt, kLastMultiplied)));
  const __m256d withSign = _mm256_or_pd(value, _mm256_and_pd(xs, kSignBit));
  const __m256d zero = _mm256_cmp_pd(magnitude, _mm256_setzero_pd(), _CMP_EQ_OQ);
  return Rounded{_mm256_blendv_pd(xs, withSign, quick), _mm256_or_pd(quick, zero)};
}

}  // namespace four_lanes

// Sixteen values at a time, the lanes to settle marked and settled by SettleValue after
// them, so that the loop over the vectors holds no call (which would take the constants out of
// their registers); the last lanes of a list whose length is not a multiple of four are loaded
// and stored under a mask.
[[gnu::target("avx2")]] bool NumberTextValuesFourAtOnce(const double* x, size_t n, double* out) {
  bool finite = true;
  for (size_t block = 0; block < n; block += 16) {
    const size_t blockEnd = std::min(n, block + 16);
    unsigned settle = 0;
    size_t k = block;
    for (; k + 4 <= blockEnd; k += 4) {
      const four_lanes::Rounded r = four_lanes::Round(_mm256_loadu_pd(x + k));
      _mm256_storeu_pd(out + k, r.stored);
      settle |= (~static_cast<unsigned>(_mm256_movemask_pd(r.settled)) & 0xFu) << (k - block);
    }
    if (k < blockEnd) {
      const __m256i taken =
          _mm256_cmpgt_epi64(_mm256_set1_epi64x(static_cast<long long>(blockEnd - k)), _mm256_set_epi64x(3, 2, 1, 0));
      const four_lanes::Rounded r = four_lanes::Round(_mm256_maskload_pd(x + k, taken));
      _mm256_maskstore_pd(out + k, taken, r.stored);
      const unsigned lanes = (1u << (blockEnd - k)) - 1;
      settle |= (~static_cast<unsigned>(_mm256_movemask_pd(r.settled)) & lanes) << (k - block);
    }
    while (settle != 0) {
      const size_t at = block + static_cast<size_t>(std::countr_zero(settle));
      finite &= SettleValue(x[at], out[at]);
      settle &= settle - 1;
    }
  }
  return finite;
}

// Whether the processor runs AVX2, asked once.
bool RunsAvx2() { return cpu_features::RunsAvx2Set(); }
#endif

}  // namespace

bool NumberTextDecimal(double x, double& value) { return Decimal<true>(x, value); }

bool NumberTextValueOf(double x, double& out) { return ValueOf(x, out); }

bool NumberTextValues(const double* x, size_t n, double* out) {
  // A list of one value throughout, bit for bit (a set point or a factor the same all year, a
  // year of zeros: over a third of the lists a run stores), takes that value's once. Another list
  // nearly always tells itself apart at its second value.
  if (n >= 2) [[likely]] {
    const uint64_t first = std::bit_cast<uint64_t>(x[0]);
    size_t same = 1;
    while (same < n && std::bit_cast<uint64_t>(x[same]) == first) ++same;
    if (same == n) {
      double value;
      const bool finite = SettleValue(x[0], value);
      std::fill(out, out + n, finite ? value : x[0]);
      return finite;
    }
  }
#if TOLV_LIST_ROUNDING_AVX2
  if (n >= 2 && RunsAvx2()) return NumberTextValuesFourAtOnce(x, n, out);
#endif
  // The quick way first, with no call in the loop; what it leaves (rare: near a half-way point,
  // outside its range, not finite) is settled after it.
  // A month that repeats the one before it, bit for bit (a set point, a schedule, a factor the
  // same all year), takes its value.
  bool left = false;
  uint64_t previous = 0;
  for (size_t k = 0; k < n; ++k) {
    uint64_t bits;
    std::memcpy(&bits, x + k, sizeof bits);
    if (k > 0 && bits == previous) {
      out[k] = out[k - 1];
      continue;
    }
    previous = bits;
    if (!Decimal<false>(x[k], out[k])) {
      out[k] = x[k];
      left = left || x[k] != 0;
    }
  }
  return left ? SettleLeftValues(x, n, out) : true;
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
