// The long check of the six-digit rounding that every stored number goes through: for each of
// COUNT doubles, the value that the store keeps (NumberTextValue, NumberTextValueOf for a single
// number written and NumberTextValues for a list of them, worked out without text) must be
// bit for bit the double that the C library reads from the general six-digit text of the value
// (std::to_chars, then std::strtod), and the engine's number text (WriteNumberText) must be that
// text byte for byte. The doubles are drawn in turn from five kinds: random bit patterns of every
// magnitude, decimals of up to eight digits at every power of ten, values within a few units in
// the last place of a half-way point of the sixth digit, of a power of ten and of 999999.5 at
// every power of ten, and values near the ends of the short way (1e-17, 1e27) and subnormals.
// The unit tests run a sample of the same kinds; this program runs hundreds of millions.
//
// usage: number_rounding_check [COUNT [SEED]]     (default 300000000, 1)
// Prints the number checked of each kind and ends with status 0, or prints the first difference
// and ends with status 1.
#include <charconv>
#include <chrono>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "core/keywordvalue.h"
#include "core/numbertext.h"

namespace {

uint64_t Next(uint64_t& state) {
  // xorshift64*
  state ^= state >> 12;
  state ^= state << 25;
  state ^= state >> 27;
  return state * 0x2545F4914F6CDD1Dull;
}

double Bits(uint64_t bits) {
  double x;
  std::memcpy(&x, &bits, sizeof x);
  return x;
}

uint64_t BitsOf(double x) {
  uint64_t bits;
  std::memcpy(&bits, &x, sizeof bits);
  return bits;
}

// A double `steps` units in the last place away from x (either way).
double Ulps(double x, int steps) {
  while (steps > 0) {
    x = std::nextafter(x, std::numeric_limits<double>::infinity());
    --steps;
  }
  while (steps < 0) {
    x = std::nextafter(x, -std::numeric_limits<double>::infinity());
    ++steps;
  }
  return x;
}

double Candidate(uint64_t& state, int kind) {
  const uint64_t r = Next(state);
  const int power = static_cast<int>(r % 56) - 25;  // 10^-25 to 10^30
  const double sign = (r >> 63) != 0 ? -1.0 : 1.0;
  switch (kind) {
    case 0:
      return Bits(r);  // any magnitude, and the non-finite patterns, which are skipped
    case 1:
      return sign * static_cast<double>((r >> 8) % 100000000) * std::pow(10.0, power - 2);
    case 2: {
      // Half-way between two six-digit decimals, and its neighbours.
      const double n = static_cast<double>(100000 + (r >> 12) % 900000) + 0.5;
      return sign * Ulps(n * std::pow(10.0, power - 5), static_cast<int>((r >> 40) % 7) - 3);
    }
    case 3: {
      const double base = (r >> 20) % 2 == 0 ? std::pow(10.0, power) : 999999.5 * std::pow(10.0, power - 5);
      return sign * Ulps(base, static_cast<int>((r >> 40) % 9) - 4);
    }
    default: {
      const uint64_t pick = (r >> 8) % 3;
      if (pick == 0) return sign * Ulps(1e-17, static_cast<int>((r >> 20) % 2001) - 1000);
      if (pick == 1) return sign * Ulps(1e27, static_cast<int>((r >> 20) % 2001) - 1000);
      return sign * Bits((r >> 12) & 0x000FFFFFFFFFFFFFull);  // subnormal
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  const unsigned long long count = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 300000000ull;
  uint64_t state = 0x9E3779B97F4A7C15ull ^ (argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1ull);
  if (state == 0) state = 1;
  constexpr int kKinds = 5;
  unsigned long long checked[kKinds] = {};
  // The values also go through the list path (NumberTextValues), a monthly list at a time, each
  // against the value its text reads as.
  constexpr size_t kListSize = 12;
  double list[kListSize], listRead[kListSize], listStored[kListSize];
  unsigned long long listIndex[kListSize];
  size_t listed = 0;
  const auto start = std::chrono::steady_clock::now();
  for (unsigned long long i = 0; i < count; ++i) {
    const int kind = static_cast<int>(i % kKinds);
    const double x = Candidate(state, kind);
    if (!std::isfinite(x)) continue;
    char reference[64];
    const auto written = std::to_chars(reference, reference + sizeof reference - 1, x, std::chars_format::general, 6);
    *written.ptr = '\0';
    const double read = std::strtod(reference, nullptr);
    const double stored = NumberTextValue(x);
    // The way a single number written takes (the quick way, else the text's value).
    double single = 0;
    const bool singleFinite = NumberTextValueOf(x, single);
    char text[kNumberTextMax];
    const char* end = WriteNumberText(text, x);
    const size_t length = static_cast<size_t>(written.ptr - reference);
    if (BitsOf(stored) != BitsOf(read) || !singleFinite || BitsOf(single) != BitsOf(read) ||
        static_cast<size_t>(end - text) != length || std::memcmp(text, reference, length) != 0) {
      std::printf("difference at %llu (kind %d): x = %.17g (bits %016" PRIx64 "), text \"%.*s\" against \"%s\", "
                  "stored %.17g and %.17g as one number written against %.17g read\n",
                  i, kind, x, BitsOf(x), static_cast<int>(end - text), text, reference, stored, single, read);
      return 1;
    }
    ++checked[kind];
    // Every third value stands twice in its list, as months that repeat one another do.
    for (int copies = i % 3 == 0 ? 2 : 1; copies > 0 && listed < kListSize; --copies) {
      list[listed] = x;
      listRead[listed] = read;
      listIndex[listed] = i;
      ++listed;
    }
    if (listed == kListSize) {
      listed = 0;
      if (!NumberTextValues(list, kListSize, listStored)) {
        std::printf("a list of finite values taken as not finite at %llu\n", i);
        return 1;
      }
      for (size_t k = 0; k < kListSize; ++k) {
        if (BitsOf(listStored[k]) != BitsOf(listRead[k])) {
          std::printf("difference in a list at %llu: x = %.17g, stored %.17g against %.17g read\n", listIndex[k],
                      list[k], listStored[k], listRead[k]);
          return 1;
        }
      }
    }
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  unsigned long long total = 0;
  for (unsigned long long c : checked) total += c;
  std::printf("%llu doubles checked in %.1f s, no difference: random bits %llu, decimals %llu, half-way points %llu, "
              "powers of ten and 999999.5 %llu, range ends and subnormals %llu\n",
              total, seconds, checked[0], checked[1], checked[2], checked[3], checked[4]);
  return 0;
}
