// The remembered figure texts against the number text itself: every value, met once or again,
// after values that took its entry in the table or before, reads byte for byte as
// WriteNumberText writes it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/numbertext.h"
#include "reports/figure_texts.h"

namespace {

std::string Direct(double x) {
  char buffer[kNumberTextMax];
  return std::string(buffer, WriteNumberText(buffer, x));
}

std::string Remembered(reports::FigureTexts& figures, double x) {
  char buffer[kNumberTextMax];
  return std::string(buffer, figures.Write(buffer, x));
}

uint64_t Next(uint64_t& state) {
  state ^= state >> 12;
  state ^= state << 25;
  state ^= state >> 27;
  return state * 0x2545F4914F6CDD1Dull;
}

TEST(FigureTexts, SpecialValuesReadAsTheNumberText) {
  const auto table = std::make_unique<reports::FigureTexts>();
  reports::FigureTexts& figures = *table;
  const double specials[] = {0.0,
                             -0.0,
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN(),
                             -std::numeric_limits<double>::quiet_NaN(),
                             std::numeric_limits<double>::denorm_min(),
                             -std::numeric_limits<double>::max(),
                             999999.5,
                             0.000123456789,
                             -1.23456789e-300};
  // Twice over: the second time from the table.
  for (int pass = 0; pass < 2; ++pass) {
    for (double x : specials) EXPECT_EQ(Remembered(figures, x), Direct(x)) << x << " pass " << pass;
  }
}

TEST(FigureTexts, ValuesMetAgainAfterOthersTookTheirEntriesReadTheSame) {
  // Far more distinct values than the table holds, each met several times in a random order,
  // so that entries are taken over again and again: figures of a few digits at every scale
  // (the kind a report repeats), neighbours a unit in the last place apart (whose texts may
  // differ in the sixth digit) and random bit patterns.
  std::vector<double> values;
  uint64_t state = 88172645463325252ull;
  for (int k = 0; k < 6000; ++k) {
    const double scale = std::pow(10.0, static_cast<int>(Next(state) % 24) - 12);
    values.push_back(static_cast<double>(Next(state) % 100000) * scale);
  }
  for (int k = 0; k < 2000; ++k) {
    const double x = values[static_cast<size_t>(k)];
    values.push_back(std::nextafter(x, 2 * x + 1));
  }
  for (int k = 0; k < 2000; ++k) {
    const uint64_t bits = Next(state);
    double x;
    std::memcpy(&x, &bits, sizeof x);
    values.push_back(x);
  }
  const auto table = std::make_unique<reports::FigureTexts>();
  reports::FigureTexts& figures = *table;
  for (int k = 0; k < 60000; ++k) {
    const double x = values[Next(state) % values.size()];
    ASSERT_EQ(Remembered(figures, x), Direct(x)) << "value " << x << " at turn " << k;
  }
}

}  // namespace
