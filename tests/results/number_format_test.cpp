// The number format of the result files, rule by rule, and the same rules where a section
// prints a stored figure or an identifier.
#include "results_test_support.h"

#include <cmath>
#include <limits>
#include <string>

#include "reports/results_frame.h"

namespace {

using results_testing::SmallBuilding;
using testing_support::QuietLog;

std::string Figure(double x) {
  results::SectionText t;
  t << x;
  return t.Take();
}

std::string Whole(double x) {
  results::SectionText t;
  t.Whole(x);
  return t.Take();
}

TEST(NumberFormat, FiguresHaveSixSignificantDigits) {
  struct Case {
    double x;
    const char* text;
    const char* rule;
  };
  const Case cases[] = {
      {12.5, "12.5", "no trailing zeros"},
      {250.0, "250", "a whole number has no point"},
      {0.0001, "0.0001", "positional down to 1e-4"},
      {0.000012345, "1.2345e-05", "smaller numbers in exponent form"},
      {-0.00004, "-4e-05", "with their sign"},
      {123456.4, "123456", "rounded to six significant digits"},
      {999999.6, "1e+06", "rounding up to a million takes the exponent form"},
      {1234567.8, "1.23457e+06", "a million and more in exponent form"},
      {-5555, "-5555", "the missing-value marker as it stands"},
      {2.0 / 3.0, "0.666667", "six digits of a fraction"},
      {-0.0, "-0", "negative zero keeps its sign"},
      {0.0, "0", "zero"},
  };
  for (const Case& c : cases) EXPECT_EQ(Figure(c.x), c.text) << c.rule;
  // A figure reads the same as the store's copy of it.
  for (const Case& c : cases) EXPECT_EQ(Figure(c.x), num2string(c.x, -1)) << c.rule;
}

TEST(NumberFormat, IdentifiersAndCountsAreWholeNumbers) {
  EXPECT_EQ(Whole(1234567), "1234567");
  EXPECT_EQ(Whole(20010001), "20010001");
  EXPECT_EQ(Whole(0), "0");
  EXPECT_EQ(Whole(-12), "-12");
  EXPECT_EQ(Whole(12.9), "12");  // an identifier is read as a whole number, toward zero
  EXPECT_EQ(Whole(1e300), "1e+300");  // no whole number of the store
  results::SectionText t;
  t << 7 << ',' << -3;
  EXPECT_EQ(t.Take(), "7,-3");
}

// In the sections: the hot-water and overheating reports write identifiers whole; figures that
// are large, small or negative zero keep the figure rules.
TEST(NumberFormat, SectionsWriteIdentifiersWholeAndFiguresByTheRules) {
  QuietLog log;
  SmallBuilding b(log);
  results_testing::SectionLibraries l;
  b.Set("Heater", "IVREN-ID", "1234567");
  b.Set("Office", "IVREN-ID", "98765432");
  EXPECT_NE(b.Project().Report_dhw(l.defaults, l.tables).find("\nYES,1234567,150,"), std::string::npos);
  EXPECT_NE(b.Project().Report_ovh(l.defaults, l.tables).find("\n(+),98765432,1,Office,YES,\n"), std::string::npos);

  b.Set("System A", "KWH-HEAT", -0.0);
  b.Set("System A", "KWH-COOL", 0.003);  // 1.2e-05 per m2
  b.Set("System A", "KWH-AUX", 500000000);
  const std::string beps = b.Project().Report_BEPS(l.defaults, l.tables);
  EXPECT_NE(beps.find("\nkWh/m2,-0,1.2e-05,2e+06,"), std::string::npos) << beps;
}

}  // namespace
