// The field reads of a library line: where each read stops, what it gives, and what a failed
// read leaves for the next one.
#include "library/libraryline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

namespace {

TEST(LibraryLine, IntegersStopAfterTheirDigitsAndKeepToTheRangeOfInt) {
  struct Case {
    const char* line;
    bool read;
    int value;
    const char* rest;  // what is left after the read
  };
  const Case cases[] = {
      {"42", true, 42, ""},
      {" \t 42 x", true, 42, " x"},
      {"-7,", true, -7, ","},
      {"+7", true, 7, ""},
      {"12abc", true, 12, "abc"},
      {"1.5", true, 1, ".5"},
      {"999999999", true, 999999999, ""},  // nine digits, the most that always fit
      {"2147483647 1", true, 2147483647, " 1"},
      {"-2147483648", true, -2147483647 - 1, ""},
      {"+0000000000000000000012", true, 12, ""},  // many digits, few of them significant
      {"2147483648", false, 0, "2147483648"},
      {"-2147483649", false, 0, "-2147483649"},
      {"99999999999999999999999", false, 0, "99999999999999999999999"},
      {"  +-1", false, 0, "+-1"},  // a failed read consumes the blanks only
      {"-", false, 0, "-"},
      {"x1", false, 0, "x1"},
      {"   ", false, 0, ""},
      {"", false, 0, ""},
  };
  for (const Case& c : cases) {
    LibraryLineReader reader(c.line);
    int value = -1;
    EXPECT_EQ(reader.ReadInt(value), c.read) << '"' << c.line << '"';
    if (c.read) EXPECT_EQ(value, c.value) << c.line;
    else EXPECT_EQ(value, -1) << c.line;
    EXPECT_EQ(reader.Rest(), c.rest) << c.line;
  }
}

TEST(LibraryLine, NumbersReadAsStreamInputReadsThem) {
  struct Case {
    const char* line;
    bool read;
    double value;
    const char* rest;
  };
  const Case cases[] = {
      {" 0.75", true, 0.75, ""},
      {"\t-2.5e-3 1", true, -2.5e-3, " 1"},
      {"+1.5", true, 1.5, ""},
      {".5", true, 0.5, ""},
      {"5.", true, 5, ""},
      {"1e", true, 1, "e"},  // an exponent marker without digits is not read
      {"1E+x", true, 1, "E+x"},
      {"1.2.3", true, 1.2, ".3"},
      {"-0", true, -0.0, ""},
      {"123456789012345678901234567", true, 123456789012345678901234567.0, ""},  // the long way
      {"0.000000000000000000000000000001", true, 1e-30, ""},
      {"4.9e-324", true, 4.9e-324, ""},
      {"1e400", false, 0, "1e400"},  // out of range: nothing read
      {"-.e1", false, 0, "-.e1"},
      {"  abc", false, 0, "abc"},
      {"", false, 0, ""},
  };
  for (const Case& c : cases) {
    LibraryLineReader reader(c.line);
    double value = 99;
    EXPECT_EQ(reader.ReadNumber(value), c.read) << '"' << c.line << '"';
    const double expected = c.read ? c.value : 99;
    EXPECT_EQ(std::memcmp(&value, &expected, sizeof value), 0) << c.line << " gave " << value;
    EXPECT_EQ(reader.Rest(), c.rest) << c.line;
  }
}

TEST(LibraryLine, AHeadOfFieldsReadInTurn) {
  LibraryLineReader reader("1 2004\ttCOMPGUIDE_HEAT_10_3_3  1 1 0.91 \"two words\"");
  int kind = 0, number = 0, rows = 0, columns = 0;
  std::string_view name;
  double cell = 0;
  std::string text;
  ASSERT_TRUE(reader.ReadInt(kind) && reader.ReadInt(number) && reader.ReadWord(name) && reader.ReadInt(rows) &&
              reader.ReadInt(columns) && reader.ReadNumber(cell) && reader.ReadQuotedText(text));
  EXPECT_EQ(kind, 1);
  EXPECT_EQ(number, 2004);
  EXPECT_EQ(name, "tCOMPGUIDE_HEAT_10_3_3");
  EXPECT_EQ(rows * columns, 1);
  EXPECT_EQ(cell, 0.91);
  EXPECT_EQ(text, "two words");
  EXPECT_FALSE(reader.ReadWord(name));
  EXPECT_EQ(reader.Rest(), "");
  // A word is any run of characters other than blanks and tabs, a line end's CR included; a tab
  // ends it as a blank does, before or after the next blank.
  LibraryLineReader other("a\x01\xff\r b\tc d\t\te\t");
  for (const char* expected : {"a\x01\xff\r", "b", "c", "d", "e"}) {
    ASSERT_TRUE(other.ReadWord(name)) << expected;
    EXPECT_EQ(name, expected);
  }
  EXPECT_FALSE(other.ReadWord(name));
  EXPECT_EQ(other.Rest(), "");
}

}  // namespace
