// The field reads of a library line: where each read stops, what it gives, and what a failed
// read leaves for the next one.
#include "library/libraryline.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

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

// The head of a table line read at once gives what its fields read one after another give, on
// every form the one-pass read takes (one blank after each field, "1 " and "1 1" taken as they
// stand) and on every form it leaves to the field reads.
TEST(LibraryLine, ATableHeadReadsAsItsFieldsReadInTurn) {
  std::vector<std::string> lines = {
      "1 0 A 1 1 5", "1 0 A 1 1", "1 0 A 1 1 ", "1 0 A 1 10 5", "1 0 A 1 1x", "1 0 A 1 1.5", "1 0 A 1 1\t5",
      "1 0 A 10 1 5", "1 0 A 1  1 5", "1 0 A 11 1 5", "1 0 A 1 12 5", "1 0 A 01 01 5", "1 0 A +1 1 5",
      "1 0 A -1 1 5", "1 0 A 1 -1 5", "1 0 A 1", "1 0 A", "1 0 A ", "1 0", "1 ", "1", "", " 1 0 A 1 1 5",
      "1  0 A 1 1 5", "1\t0 A 1 1 5", "1 0\tA 1 1 5", "1 0 A\t1 1 5", "11 0 A 1 1 5", "10 0 A 1 1 5",
      "01 0 A 1 1 5", "+1 0 A 1 1 5", "-1 0 A 1 1 5", "2 0 A 1 1 \"x\"", "1x 0 A 1 1 5", "1 0x A 1 1 5",
      "1 12abc A 1 1 5", "1 123456789 A 1 1 5", "1 1234567890 A 1 1 5", "1 2147483647 A 1 1 5",
      "1 2147483648 A 1 1 5", "1 000000000012 A 1 1 5", "1 -5 A 1 1 5", "1 999999999 A 999999999 2 5",
      "1 0 A\x01" "B 1 1 5", "1 0 A\rB 1 1 5", "1 0 A\vB 1 1 5", "1 0 A\r 1 1 5", "1 0 \x7f\xff 1 1 5",
      "1 0 1234567 1 1 5", "1 0 12345678 1 1 5", "1 0 123456789 1 1 5", "1 0 1234567890123456 1 1 5",
      "1 0 12345678901234567 1 1 5", "1 0 tCOMPGUIDE_HEAT_9_18_1 1 1 2.5", "1 0 A 1 1\r", "1 0 A 1 1 5\r",
      "1 0 A  1 1 5", "1 0 A 1 1 5 6 7", "1 0 A 1\t1 5", "1 0 A 1 1\v5", "\t1 0 A 1 1 5",
  };
  // Heads put together from fields of every sort, with one or more separators between them.
  std::mt19937_64 random(20250611);
  const std::vector<std::string> integers = {"0", "1", "2", "7", "10", "01", "+1", "-1", "12345", "999999999",
                                             "1000000000", "2147483647", "x", "1.", "", "00", "1234567",
                                             "12345678", "00000009", "98765432", "4294967297", "123456", "100000", "1234"};
  const std::vector<std::string> words = {"A", "tHVG", "12345678", "123456789", "n\x01" "x", "a\rb", "w\t", ""};
  const std::vector<std::string> separators = {" ", " ", " ", "  ", "\t", " \t", ""};
  const auto pick = [&](const std::vector<std::string>& from) { return from[random() % from.size()]; };
  for (int i = 0; i < 4000; ++i) {
    std::string line = pick(integers) + pick(separators) + pick(integers) + pick(separators) + pick(words) +
                       pick(separators) + pick(integers) + pick(separators) + pick(integers);
    if (random() % 2 == 0) line += pick(separators) + pick(integers);
    lines.push_back(line);
  }
  // Each line also with cells after it, so that its head's integers lie a word or more before
  // its end, as in a file, and are read a word at a time.
  const size_t shortLines = lines.size();
  for (size_t i = 0; i < shortLines; ++i) lines.push_back(lines[i] + " 0.91 12345678 \"x\"");
  for (const std::string& line : lines) {
    LibraryLineReader byFields(line);
    TableLineHead expected;
    const bool read = byFields.ReadInt(expected.kind) && byFields.ReadInt(expected.number) &&
                      byFields.ReadWord(expected.name) && byFields.ReadInt(expected.rows) && byFields.ReadInt(expected.columns);
    LibraryLineReader atOnce(line);
    TableLineHead head;
    ASSERT_EQ(atOnce.ReadTableHead(head), read) << '"' << line << '"';
    if (!read) continue;
    EXPECT_EQ(head.kind, expected.kind) << line;
    EXPECT_EQ(head.number, expected.number) << line;
    EXPECT_EQ(head.name, expected.name) << line;
    EXPECT_EQ(head.name.data(), expected.name.data()) << line;  // a view of the line itself
    EXPECT_EQ(head.nameHash, name_hash::Of(expected.name)) << line;
    EXPECT_EQ(head.rows, expected.rows) << line;
    EXPECT_EQ(head.columns, expected.columns) << line;
    EXPECT_EQ(atOnce.Rest(), byFields.Rest()) << line;
  }
}

// The same for the head of a default line: type, number and name.
TEST(LibraryLine, ADefaultHeadReadsAsItsFieldsReadInTurn) {
  std::vector<std::string> lines = {
      "1 0 A 5", "1 0 A", "1 0 A ", "1 0 A\t5", "1 0 A\r", "1 0 A\rB 5", "1 0 A\x01 5", "1 0  A 5", "1  0 A 5",
      "1 0\tA 5", " 1 0 A 5", "+1 0 A 5", "1 -2 A 5", "1 0 ", "1 0", "1", "", "2 3 T \"x y\"", "1 1234567890 A 5",
      "1 2147483647 A 5", "1x 0 A 5", "1 0x A 5", "12 345 tCOMPGUIDE_HEAT_9_18_1 2.5", "1 0 12345678 5",
      "1 0 1234567 5", "1 0 A\v 5",
  };
  std::mt19937_64 random(20250612);
  const std::vector<std::string> integers = {"0", "1", "2", "17", "01", "+1", "-1", "999999999", "1000000000", "x", ""};
  const std::vector<std::string> words = {"A", "tHVG", "12345678", "123456789", "n\x01" "x", "a\rb", ""};
  const std::vector<std::string> separators = {" ", " ", "  ", "\t", ""};
  const auto pick = [&](const std::vector<std::string>& from) { return from[random() % from.size()]; };
  for (int i = 0; i < 3000; ++i) {
    lines.push_back(pick(integers) + pick(separators) + pick(integers) + pick(separators) + pick(words) +
                    pick(separators) + pick(integers));
  }
  for (const std::string& line : lines) {
    LibraryLineReader byFields(line);
    int type = 0, number = 0;
    std::string_view name;
    const bool read = byFields.ReadInt(type) && byFields.ReadInt(number) && byFields.ReadWord(name);
    LibraryLineReader atOnce(line);
    int headType = 0, headNumber = 0;
    std::string_view headName;
    ASSERT_EQ(atOnce.ReadDefaultHead(headType, headNumber, headName), read) << '"' << line << '"';
    if (!read) continue;
    EXPECT_EQ(headType, type) << line;
    EXPECT_EQ(headNumber, number) << line;
    EXPECT_EQ(headName, name) << line;
    EXPECT_EQ(atOnce.Rest(), byFields.Rest()) << line;
  }
}

// A cell of one digit is read in place; whatever follows the digit, the value and the rest are
// those of the general read (strtod's, for these plain forms).
TEST(LibraryLine, OneDigitCellsReadAsAnyNumber) {
  for (const char* line : {"5", "5 ", "5\t", "5 6", "5x", "5.", "5.5", "5e1", "5E-1", "5e", "05", "50", "-5", "+5",
                           "0", "9", "5\r", "5\v", "5,", " 5", "\t5 x"}) {
    LibraryLineReader reader(line);
    double value = -1;
    ASSERT_TRUE(reader.ReadNumber(value)) << line;
    const char* start = line;
    while (*start == ' ' || *start == '\t') ++start;
    char* end = nullptr;
    const double expected = std::strtod(start, &end);
    EXPECT_EQ(std::memcmp(&value, &expected, sizeof value), 0) << line << " gave " << value;
    EXPECT_EQ(reader.Rest(), std::string_view(end)) << line;
  }
}

// A cell reads as strtod reads it (the value to the bit, and where the read stops), whatever
// follows it: the end of the line, a blank, a line end and the next line, or a character that a
// number may or may not go on with; and read in a file's text, past its line's end, it reads as in
// the line alone. Random cells of every length, point, sign and exponent, and the short forms read
// in place with the characters next to them.
TEST(LibraryLine, CellsReadAsStrtodWhateverFollows) {
  std::vector<std::string> cells = {"0", "9", "5.", ".5", "0.0", "0.5", "9.9", "0.91", "9.99", "0.05", "0.00", "5.55",
                                    "5.555", "1.2.3", "00.9", "-0.5", "-0", "+0.5", "10.5", "0.9e1", "0.91e", "0.91E-1",
                                    "1e", "1e+", "1E-2", "123456789012345678901", "0.1234567890123456789", "4.9e-324"};
  std::mt19937_64 random(20251217);
  const auto digits = [&](size_t n) {
    std::string text;
    for (size_t i = 0; i < n; ++i) text += static_cast<char>('0' + random() % 10);
    return text;
  };
  for (int i = 0; i < 20000; ++i) {
    std::string cell = std::vector<std::string>{"", "", "", "-", "+"}[random() % 5];
    cell += digits(random() % 2 == 0 ? 1 : random() % 20);
    if (random() % 3 != 0) cell += "." + digits(random() % 2 == 0 ? random() % 3 : random() % 20);
    if (random() % 8 == 0) cell += std::vector<std::string>{"e", "E", "e-", "e+"}[random() % 4] + digits(random() % 4);
    cells.push_back(cell);
  }
  const std::vector<std::string> followers = {"", " ", "\t", "\r", "\v", "\x01", "\xff", "x", ",", ".", "5", "e",
                                              "E", "e5", "E-3", "e+", " 7", "\r\n1 2 A 1 1 5", "\n0.5"};
  size_t compared = 0;
  for (const std::string& cell : cells) {
    for (const std::string& follower : followers) {
      const std::string line = cell + follower;
      const std::string padded = " \t" + line;  // blanks before a cell are skipped
      LibraryLineReader reader(padded);
      double value = 99;
      const bool read = reader.ReadNumber(value);
      if (!line.empty() && line[0] != ' ' && line[0] != '\t' && std::isspace(static_cast<unsigned char>(line[0]))) {
        // strtod would skip a line end or a vertical tab; no cell begins there.
        ASSERT_FALSE(read) << '"' << line << '"';
        continue;
      }
      errno = 0;
      char* end = nullptr;
      const double expected = std::strtod(line.c_str(), &end);
      if (errno == ERANGE) continue;  // out of range: strtod answers something the reads do not
      ++compared;
      ASSERT_EQ(read, end != line.c_str()) << '"' << line << '"';
      if (!read) continue;
      ASSERT_EQ(std::memcmp(&value, &expected, sizeof value), 0) << '"' << line << "\" gave " << value;
      ASSERT_EQ(reader.Rest(), std::string_view(end)) << '"' << line << '"';
    }
    // In a file's text: the cell at its line's end, a CR LF or a LF and the next line after it.
    for (const char* lineEnd : {"\r\n1 1 B 1 1 0.91", "\n7", "\r\n", "\n"}) {
      const std::string text = cell + lineEnd;
      LibraryLineReader inLine(std::string_view(text).substr(0, cell.size()));
      LibraryLineReader inText(text);
      double alone = 99, inFile = 99;
      ASSERT_EQ(inLine.ReadNumber(alone), inText.ReadNumber(inFile)) << cell;
      EXPECT_EQ(std::memcmp(&alone, &inFile, sizeof alone), 0) << cell;
      EXPECT_EQ(inLine.At(), inText.At()) << cell;
    }
  }
  EXPECT_GT(compared, cells.size() * followers.size() * 9 / 10);
}

}  // namespace
