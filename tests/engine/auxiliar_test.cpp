// The engine headers come before GoogleTest: their debug listings are named TEST, like
// GoogleTest's macro.
#include "core/auxiliar.h"
#include "model/varnobject.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <fstream>
#include <string>

#include "core/runlog.h"
#include "core/textfile.h"
#include "test_support.h"

using testing_support::ExpectStop;
using testing_support::QuietLog;
using testing_support::ReadBytes;

namespace {

TEST(Redondea, RoundsHalvesAwayFromZeroAndLeavesNegativeDecimalsAlone) {
  struct Case {
    double x;
    int n;
    double expected;
  };
  const Case cases[] = {
      {2.675, 2, 2.68},  // 100 x 2.675 is exactly 267.5 in double precision
      {-2.5, 0, -3.0},   {2.5, 0, 3.0},       {0.125, 2, 0.13}, {1234.5678, 1, 1234.6},
      {-0.004, 2, -0.0}, {0.1, -1, 0.1},      {3.14159, -5, 3.14159},
      {12345.6789, 3, 12345.679},
  };
  for (const Case& c : cases) EXPECT_EQ(redondea(c.x, c.n), c.expected) << c.x << " to " << c.n;
  EXPECT_TRUE(std::signbit(redondea(-0.004, 2)));
}

TEST(Num2String, RoundsFirstThenWritesSixSignificantDigits) {
  struct Case {
    double x;
    int n;
    const char* expected;
  };
  const Case cases[] = {
      {12345.6789, 3, "12345.7"},   // six digits still apply after the rounding
      {1234567.891, 2, "1.23457e+06"},
      {1000000, 0, "1e+06"},
      {2.5, 0, "3"},                // the half goes away from zero before formatting
      {0.000012345, 6, "1.2e-05"},
      {-0.4, 0, "-0"},              // rounding gives negative zero
      {25, 1, "25"},
      {0.1, -1, "0.1"},
      {0.0001, -1, "0.0001"},       // exponent -4 is still positional
      {123456, -1, "123456"},       // exponent 5 is still positional
      {-1.5e-7, -1, "-1.5e-07"},
      {1e100, -1, "1e+100"},
      {0, 2, "0"},
  };
  for (const Case& c : cases) EXPECT_EQ(num2string(c.x, c.n), c.expected) << c.x << " to " << c.n;
}

TEST(Num2String, IgnoresTheProcessLocale) {
  // A host that sets a locale with a decimal comma must not change the engine's number text.
  const char* before = std::setlocale(LC_ALL, nullptr);
  const std::string saved = before != nullptr ? before : "C";
  if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr && std::setlocale(LC_ALL, "fr_FR.UTF-8") == nullptr)
    GTEST_SKIP() << "no locale with a decimal comma installed";
  const std::string text = num2string(1234.5, 1);
  std::setlocale(LC_ALL, saved.c_str());
  EXPECT_EQ(text, "1234.5");
}

TEST(StripQuotes, RemovesDoubleQuotesOnly) {
  EXPECT_EQ(StripQuotes("\"Office \"A\" wing\""), "Office A wing");
  EXPECT_EQ(StripQuotes("it's 'single'"), "it's 'single'");
  EXPECT_EQ(StripQuotes("\"\""), "");
  EXPECT_EQ(StripQuotes(""), "");
}

TEST(Md5Ready, PutsACarriageReturnBeforeEveryLineFeed) {
  EXPECT_EQ(VARNObject::md5ready("a\nb\n"), "a\r\nb\r\n");
  EXPECT_EQ(VARNObject::md5ready(""), "");
  EXPECT_EQ(VARNObject::md5ready("no line end"), "no line end");
  EXPECT_EQ(VARNObject::md5ready("x\r\ny"), "x\r\r\ny");  // a carriage return already there stays
}

TEST(VarnObjectHead, DebugLineShowsPositionAndOrdinal) {
  VARNObject head;
  head.position = 12;
  head.ordinal = 3;
  testing::internal::CaptureStdout();
  (head.TEST)();  // in parentheses, so that GoogleTest's macro stays out of it
  EXPECT_EQ(testing::internal::GetCapturedStdout(), " 12 [3] \n");
  EXPECT_EQ(VARNObject{}.generalPosition, -1);
  EXPECT_EQ(VARNObject{}.compliancePosition, -1);
}

TEST(Assure, StopsWithTheFullPathAtTheEndOfConsoleAndLogFile) {
  QuietLog log;
  const std::string path = log.Scratch().File("no-such-folder/report.sim");
  std::ofstream out(path);
  SendLog("Writing report *.sim file... ");
  testing::internal::CaptureStderr();
  const RunStop stop = ExpectStop([&] { assure(out, path); });
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(stop.status(), 1);
  // The stage message in progress stays, and the reason follows on a line of its own.
  const std::string expected = "Writing report *.sim file... \nCould not open file " + path + "\n";
  EXPECT_EQ(log.Console(), expected);
  EXPECT_EQ(ReadBytes(log.Scratch().File("TOLV.log")), ToCrLf(expected));
}

TEST(CodeTables, WholeTextCaseSensitiveWithDefaults) {
  struct Case {
    const char* text;
    int heatSource;
    int fuel;
    int generatorType;
  };
  const Case cases[] = {
      {"LTHW boiler", 1, 1, 2},
      {"MTHW boiler", 2, 1, 2},
      {"HTHW boiler", 3, 1, 2},
      {"Air heater", 6, 1, 2},
      {"Unflued gas warm air heater", 7, 1, 2},
      {"Unitary radiant heater", 8, 1, 2},
      {"Radiant heater", 9, 1, 2},
      {"Unflued radiant heater", 10, 1, 2},
      {"Direct or storage electric heater", 11, 1, 2},
      {"Heat pump (gas/oil): air source", 12, 1, 2},
      {"Heat pump (gas/oil): ground or water source", 13, 1, 2},
      {"Room heater", 14, 1, 2},
      {"District heating", 15, 1, 2},  // the heat source; the fuel is spelt "District Heating"
      {"CHP", 16, 1, 2},
      {"Direct gas firing", 17, 1, 2},
      {"Heat pump (electric): air source", 18, 1, 2},
      {"Heat pump (electric): ground or water source", 19, 1, 2},
      {"Natural Gas", 1, 1, 2},
      {"LPG", 1, 2, 2},
      {"Biogas", 1, 3, 2},
      {"Oil", 1, 4, 2},
      {"Coal", 1, 5, 2},
      {"Anthracite", 1, 6, 2},
      {"Smokeless Fuel (inc Coke)", 1, 7, 2},
      {"Dual Fuel Appliances (Mineral + Wood)", 1, 8, 2},
      {"Biomass", 1, 9, 2},
      {"Grid Supplied Electricity", 1, 10, 2},
      {"Grid Displaced Electricity", 1, 11, 2},
      {"Waste Heat", 1, 12, 2},
      {"District Heating", 1, 13, 2},
      {"Using Central Heating boiler", 1, 1, 1},
      {"Dedicated hot water boiler", 1, 1, 2},
      {"Stand-alone water heater", 1, 1, 3},
      {"Instantaneous hot water only", 1, 1, 4},
      {"Instantaneous combi", 1, 1, 5},
      {"Heat pump", 1, 1, 7},
      // Anything else, however close, takes the defaults.
      {"", 1, 1, 2},
      {"LPG ", 1, 1, 2},
      {" CHP", 1, 1, 2},
      {"natural gas", 1, 1, 2},
      {"heat pump", 1, 1, 2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HeatSourceId(c.text), c.heatSource) << '"' << c.text << '"';
    EXPECT_EQ(FuelTypeId(c.text), c.fuel) << '"' << c.text << '"';
    EXPECT_EQ(GenTypeId(c.text), c.generatorType) << '"' << c.text << '"';
  }
}

}  // namespace

// The clamped inverse hyperbolic tangent stays finite at and beyond +-1, where the C library's
// gives infinity or NaN; inside the range it is the ordinary function.
TEST(Auxiliar, ClampedAtanhStaysFiniteAtAndBeyondOne) {
  const double atLimit = 0.5 * std::log(1.99 / 0.01);  // 2.646652...
  struct Case { double x; double expected; } cases[] = {
      {0.0, 0.0}, {0.5, 0.5 * std::log(3.0)}, {0.99, atLimit}, {1.0, atLimit}, {5.0, atLimit},
      {-1.0, -atLimit}, {-7.0, -atLimit}};
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(aux::atanh(c.x), c.expected) << c.x;
}

TEST(Auxiliar, SumDequeAndInlist) {
  EXPECT_EQ(Sum_deque({}), 0.0);
  EXPECT_DOUBLE_EQ(Sum_deque({1.5, 2.25, -0.75}), 3.0);
  const int values[] = {4, 9, 12};
  EXPECT_EQ(inlist(9, values, 3), 1);
  EXPECT_EQ(inlist(12, values, 2), 0);  // only the first n elements count
  EXPECT_EQ(inlist(4, values, 0), 0);
  EXPECT_EQ(inlist(4, values, -3), 0);
}
