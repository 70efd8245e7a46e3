// The engine's number text must be exactly std::to_chars' general form with six significant
// digits: every stored value and every figure of the result files goes through it, and the
// golden files were written with the standard formatter. A stored value, rounded to six digits
// without its text, must be bit for bit what that text reads back as (bench/number_rounding_check
// runs the same comparison on hundreds of millions of doubles).
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "core/auxiliar.h"
#include "core/keywordvalue.h"
#include "core/numbertext.h"

// Its own namespace: the test program compiles its files as one unit.
namespace core_number_text_test {

namespace {

std::string Expected(double x) {
  char buffer[64];
  return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::general, 6).ptr);
}

std::string Written(double x) {
  char buffer[kNumberTextMax];
  return std::string(buffer, WriteNumberText(buffer, x));
}

// The double that the C library reads from the general six-digit text of x: what a value stored
// from x must hold, bit for bit (NumberTextValue works it out without the text, and
// NumberTextValueOf, the way a single number written takes, the same).
bool StoredAsRead(double x) {
  if (!std::isfinite(x)) return true;  // never stored: the store stops the run instead
  const double read = std::strtod(Expected(x).c_str(), nullptr);
  const double stored = NumberTextValue(x);
  double single = 0;
  return std::memcmp(&read, &stored, sizeof read) == 0 && NumberTextValueOf(x, single) &&
         std::memcmp(&read, &single, sizeof read) == 0;
}

// Checks the text and the stored value of x, its negation and `spread` neighbours on each side;
// returns how many differed.
int CheckAround(double x, int spread, std::vector<std::string>& failures) {
  int bad = 0;
  double below = x, above = x;
  std::vector<double> values{x};
  for (int i = 0; i < spread; ++i) {
    below = std::nextafter(below, -std::numeric_limits<double>::infinity());
    above = std::nextafter(above, std::numeric_limits<double>::infinity());
    values.push_back(below);
    values.push_back(above);
  }
  // The list path gives each finite value what the single one does (a list with a value that is
  // not finite is never stored).
  std::vector<double> both;
  for (double v : values) {
    if (std::isfinite(v)) both.insert(both.end(), {v, -v});
  }
  std::vector<double> listed(both.size());
  const bool finite = NumberTextValues(both.data(), both.size(), listed.data());
  for (size_t k = 0; k < both.size(); ++k) {
    const double single = NumberTextValue(both[k]);
    if (!finite || std::memcmp(&single, &listed[k], sizeof single) != 0) {
      ++bad;
      if (failures.size() < 20) failures.push_back("the list path stored another value for " + Expected(both[k]));
    }
  }
  for (double v : values) {
    for (double s : {v, -v}) {
      if (Written(s) != Expected(s) || !StoredAsRead(s)) {
        ++bad;
        if (failures.size() < 20) {
          char bits[32];
          std::snprintf(bits, sizeof bits, "%a", s);
          failures.push_back(std::string(bits) + " wrote " + Written(s) + ", expected " + Expected(s) +
                             (StoredAsRead(s) ? "" : ", stored a value other than the text reads"));
        }
      }
    }
  }
  return bad;
}

std::string Report(const std::vector<std::string>& failures) {
  std::string text;
  for (const std::string& f : failures) text += f + "\n";
  return text;
}

TEST(NumberText, RoundingBoundariesAndFormSwitches) {
  std::vector<std::string> failures;
  int bad = 0;
  // Where six digits round up into a new decade, at every decade the fast path covers and
  // beyond it; where the form switches to and from exponent form; exact half-way cases, which
  // round to even; and the values the files hold most (the missing-value marker, small counts).
  for (int e = -25; e <= 30; ++e) {
    const double decade = std::pow(10.0, e);
    bad += CheckAround(9.999995 * decade, 64, failures);
    bad += CheckAround(9.999985 * decade, 64, failures);
    bad += CheckAround(decade, 64, failures);
    bad += CheckAround(1.000005 * decade, 64, failures);
    // Seventh digits of 5, as sums and products of six-digit values give them: the stored value
    // settles these half-way points without the text, above and below 10^5 alike.
    bad += CheckAround(1.234565 * decade, 8, failures);
    bad += CheckAround(4.262035 * decade, 8, failures);
  }
  for (double x : {9.999995, 99999.95, 0.000099999995, 999999.5, 0.0001, 0.00009999995, 1e6, 999999.4999999,
                   100000.5, 100001.5, 1234565.0, 2.5, 0.125, 12.5, 0.3, 2.0 / 3.0, 1.0 / 3.0, 5555.0, 1.0, 7.0,
                   123456.5, 1e-5, 1e22, 1e23, 1e26, 1e27, 1e-17, 1e-18}) {
    bad += CheckAround(x, 64, failures);
  }
  EXPECT_EQ(bad, 0) << Report(failures);
}

TEST(NumberText, ARepeatedMonthTakesTheValueOfTheOneBefore) {
  // Runs of one value, the two zeros side by side, half-way points and values the quick way leaves
  // repeated: each stored as the single value would be.
  const std::vector<double> list = {20.0,      20.0,  20.0, 0.0,  -0.0, -0.0,     0.0,      123456.5, 123456.5,
                                    1e-30,     1e-30, 7.25, 7.25, 1e30, 1234565.0, 1234565.0, 2.0 / 3.0};
  std::vector<double> stored(list.size());
  ASSERT_TRUE(NumberTextValues(list.data(), list.size(), stored.data()));
  for (size_t k = 0; k < list.size(); ++k) {
    const double single = NumberTextValue(list[k]);
    EXPECT_EQ(std::memcmp(&single, &stored[k], sizeof single), 0) << k << ": " << Expected(list[k]);
  }
  const double infinite[] = {5.0, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
  double out[3];
  EXPECT_FALSE(NumberTextValues(infinite, 3, out));
}

TEST(NumberText, ListsOfEveryLengthStoreEachValueAsTheSingleOne) {
  // A list is rounded several values at a time where the processor allows, the values the quick
  // way leaves settled one by one after them: every kind of value, in every place of lists of
  // every length up to several blocks, must come out as the single value would, in its own place.
  const std::vector<double> kinds = {1234.5678,   -0.0,        0.0,     987654.3,  -2.5e-9,    999999.7,
                                     9.999995,    1234565.0,   1e-30,   -1e30,     4.9e-324,   123456.5,
                                     2.0 / 3.0,   -99999.95,   1e-17,   1e27,      0.000101,   -7.0,
                                     5555.0,      0.1 + 0.2,   1e22,    -1e-5,     3.0e26,     1.0000005e-17};
  int bad = 0;
  std::string first;
  for (size_t length = 1; length <= 40; ++length) {
    for (size_t shift = 0; shift < kinds.size(); ++shift) {
      std::vector<double> list(length);
      for (size_t k = 0; k < length; ++k) list[k] = kinds[(k * 7 + shift) % kinds.size()];
      std::vector<double> stored(length + 1, 42.0);  // one past the end, which no value may reach
      ASSERT_TRUE(NumberTextValues(list.data(), length, stored.data()));
      for (size_t k = 0; k < length; ++k) {
        const double single = NumberTextValue(list[k]);
        if (std::memcmp(&single, &stored[k], sizeof single) != 0 && bad++ == 0) {
          first = "length " + std::to_string(length) + ", place " + std::to_string(k) + ": " + Expected(list[k]);
        }
      }
      EXPECT_EQ(stored[length], 42.0) << "length " << length;
    }
  }
  EXPECT_EQ(bad, 0) << first;
}

TEST(NumberText, AListOfOneValueThroughoutStoresItInEveryPlace) {
  // A list of one value throughout is rounded once: each place must still hold what the single
  // value is stored as, and a list that differs in any one place (the second, a middle one, the
  // last) must not be taken for one of a single value.
  const std::vector<double> kinds = {1234.5678, -0.0,   0.0,     987654.3, -2.5e-9,  999999.7, 9.999995, 1234565.0,
                                     1e-30,     -1e30,  4.9e-324, 123456.5, 2.0 / 3.0, 1e-17,   1e27,     -7.0};
  for (double kind : kinds) {
    const double single = NumberTextValue(kind);
    for (size_t length = 2; length <= 17; ++length) {
      for (size_t other = 0; other <= length; other += (other == 0 ? 1 : length / 2)) {
        // `other` from 1 on is the place that holds 0.5 in place of the value; 0 is none.
        std::vector<double> list(length, kind);
        if (other > 0) list[other - 1] = 0.5;
        std::vector<double> stored(length + 1, 42.0);
        ASSERT_TRUE(NumberTextValues(list.data(), length, stored.data()));
        for (size_t k = 0; k < length; ++k) {
          const double expected = other == k + 1 ? NumberTextValue(0.5) : single;
          EXPECT_EQ(std::memcmp(&expected, &stored[k], sizeof expected), 0)
              << Expected(kind) << ", length " << length << ", other value at " << other << ", place " << k;
        }
        EXPECT_EQ(stored[length], 42.0) << "length " << length;
      }
    }
  }
  for (double bad : {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
    const std::vector<double> list(12, bad);
    std::vector<double> stored(list.size());
    EXPECT_FALSE(NumberTextValues(list.data(), list.size(), stored.data())) << bad;
  }
}

TEST(NumberText, AListWithAValueThatIsNotFiniteIsRefused) {
  for (double bad : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                     std::numeric_limits<double>::quiet_NaN()}) {
    for (size_t at = 0; at < 3; ++at) {
      std::vector<double> list = {0.0, 123456.5, 2.0 / 3.0};
      list[at] = bad;
      std::vector<double> stored(list.size());
      EXPECT_FALSE(NumberTextValues(list.data(), list.size(), stored.data())) << bad << " at " << at;
    }
  }
}

TEST(NumberText, SpecialValuesKeepTheirText) {
  const double specials[] = {0.0,
                             -0.0,
                             std::numeric_limits<double>::denorm_min(),
                             std::numeric_limits<double>::min(),
                             std::nextafter(std::numeric_limits<double>::min(), 0.0),
                             std::numeric_limits<double>::max(),
                             std::numeric_limits<double>::lowest(),
                             std::numeric_limits<double>::epsilon(),
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN(),
                             -std::numeric_limits<double>::quiet_NaN()};
  for (double x : specials) EXPECT_EQ(Written(x), Expected(x)) << x;
  EXPECT_EQ(Written(-0.0), "-0");
}

TEST(NumberText, RandomValuesOverAllExponentsAndTheFilesRange) {
  std::mt19937_64 random(20261215);
  std::vector<std::string> failures;
  int bad = 0;
  // Any bit pattern: every exponent, subnormals, infinities and NaNs alike.
  for (int i = 0; i < 300000; ++i) {
    const uint64_t bits = random();
    double x;
    std::memcpy(&x, &bits, sizeof x);
    bad += CheckAround(x, 0, failures);
  }
  // Values of the size the files hold, uniform in their logarithm, and short decimals (the
  // store's six-digit values and their sums and quotients).
  std::uniform_real_distribution<double> logarithm(-8.0, 12.0);
  std::uniform_int_distribution<int> digits(0, 99999999);
  for (int i = 0; i < 300000; ++i) {
    bad += CheckAround(std::pow(10.0, logarithm(random)), 0, failures);
    const double decimal = digits(random) / std::pow(10.0, digits(random) % 12);
    bad += CheckAround(decimal, 1, failures);
  }
  EXPECT_EQ(bad, 0) << Report(failures);
}

TEST(NumberText, StoredValuesUseTheSameText) {
  for (double x : {12.345678, -0.0, 1e-5, 999999.6, -5555.0}) EXPECT_EQ(num2string(x, -1), Expected(x));
  EXPECT_EQ(num2string(2.346, 2), "2.35");
  std::string text = "x=";
  AppendNumberText(text, 1234567.8);
  EXPECT_EQ(text, "x=1.23457e+06");
}

}  // namespace

}  // namespace core_number_text_test
