#include "library/PROJECTLibraryTab.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/runlog.h"
#include "library/libraryline.h"
#include "library/qund5.h"
#include "library_test_support.h"

using library_testing::WithSecrets;
using testing_support::ExpectStop;
using testing_support::WriteBytes;

namespace {

class Tables : public WithSecrets {
 protected:
  std::string Write(const std::string& name, const std::string& bytes) {
    const std::string path = log_.Scratch().File(name);
    WriteBytes(path, bytes);
    return path;
  }
  void Load(const std::string& bytes) { set.Init(Write("VARNlibraryTab.lib", bytes)); }
  PROJECTTables set;
};

TEST_F(Tables, CellsByRowAndColumnWithTheProductBound) {
  Load("$ a 3 x 4 table, cells 1 to 12 row-major\r\n"
       "1 0 T34 3 4 1 2 3 4 5 6 7 8 9 10 11 12\r\n");
  struct Cell {
    int row, column;
    double value;
  };
  const Cell cells[] = {
      {1, 1, 1},     {1, 4, 4},      {2, 1, 5},    {3, 4, 12},      // ordinary cells
      {1, 5, 5},     {1, 12, 12},    {2, 6, 10},                    // a column past the last reads on
      {1, 13, -5555}, {2, 7, -5555}, {4, 1, -5555}, {4, 3, -5555},  // product or position outside
      {-1, 2, -5555}, {1, -1, -5555}, {-1, -2, -5555}, {-2, -3, -5555},
      {65536, 65536, -5555}, {2147483647, 2, -5555},  // the product does not overflow
  };
  for (const Cell& c : cells) EXPECT_EQ(set.Value("T34", c.row, c.column), c.value) << c.row << "," << c.column;
  EXPECT_EQ(set.Value(0, 3, 4), 12);
  EXPECT_EQ(set.Value(1, 1, 1), -5555);
  EXPECT_EQ(set.MissingLookups(), 0);
}

TEST_F(Tables, RowOrColumnZeroStopsTheRunNamingTheTable) {
  Load("1 0 Num 1 2 1 2\n2 0 Txt 1 1 \"a\"\n");
  struct Zero {
    std::function<void()> call;
    std::string message;
  };
  const Zero zeros[] = {
      {[&] { set.Value("Num", 0, 1); }, "Wrong index in Table: Num R: 0 C: 1"},
      {[&] { set.Vint("Num", 1, 0); }, "Wrong index in Table: Num R: 1 C: 0"},
      {[&] { set.ValueMod("Num", 0, -3, 9); }, "Wrong index in Table: Num R: 0 C: -3"},
      {[&] { set.TValue("Txt", 0, 0); }, "Wrong index in Table: Txt R: 0 C: 0"},
      {[&] { set.TValueMod("Txt", 0, 1, "b"); }, "Wrong index in Table: Txt R: 0 C: 1"},
      {[&] { set.Value(0, 0, 1); }, "Wrong index in Table: Num R: 0 C: 1"},
  };
  for (const Zero& z : zeros) {
    ResetLogForTesting();
    SetFileLog(log_.Scratch().File("TOLV.log"));
    const RunStop stop = ExpectStop(z.call);
    EXPECT_EQ(stop.status(), 1);
    EXPECT_EQ(LogText(), "\n\n" + z.message + "\n\n");
    EXPECT_EQ(testing_support::ReadBytes(log_.Scratch().File("TOLV.log")), "\r\n\r\n" + z.message + "\r\n\r\n");
  }
  // A name that is not there answers before any index test.
  EXPECT_EQ(set.Value("Absent", 0, 0), -5555);
  EXPECT_EQ(set.TValue("Absent", 0, 1), "-5555");
  EXPECT_EQ(set.Value(7, 0, 0), -5555);
}

TEST_F(Tables, NumericAndTextTablesLiveApart) {
  Load("1 0 Same 1 2 1.5 2.9999\n"
       "2 0 Same 2 2 \"a b\" \"\" \"  spaced   out  \" \"x\"\n"
       "2 1 Keys 3 1 \"K1\" \"K2\" \"K3\"\n");
  EXPECT_EQ(set.Value("Same", 1, 1), 1.5);
  EXPECT_EQ(set.Vint("Same", 1, 2), 2);
  EXPECT_EQ(set.TValue("Same", 1, 1), "a b");
  EXPECT_EQ(set.TValue("Same", 1, 2), "");
  EXPECT_EQ(set.TValue("Same", 2, 1), " spaced out ");  // a lone opening quote, runs of blanks as one
  EXPECT_EQ(set.TValue("Same", 1, 4), "x");
  EXPECT_EQ(set.TValue("Same", 3, 1), "-5555");
  EXPECT_EQ(set.nRows("Keys"), 3);
  EXPECT_EQ(set.nRows("Same"), 2);  // the text table of that name
  EXPECT_EQ(set.Value("Keys", 1, 1), -5555);
  EXPECT_EQ(set.TValue(1, 2, 1), "K2");
  Load("1 1 OnlyNumeric 1 1 4\n");
  EXPECT_EQ(set.nRows("OnlyNumeric"), -5555);
  EXPECT_EQ(set.TValue("OnlyNumeric", 1, 1), "-5555");
  EXPECT_EQ(set.Vint("Absent", 1, 1), -5555);
}

TEST_F(Tables, TableNumbersGapsAndDuplicates) {
  struct Case {
    const char* what;
    const char* file;
    std::vector<double> byPosition;  // cell (1, 1) of the tables at positions 0, 1, ...
    std::vector<std::pair<const char*, double>> byName;
  };
  const Case cases[] = {
      {"numbered 1 then 3", "1 1 A 1 1 10\n1 3 B 1 1 30\n", {10, 10, 30, 30}, {{"A", 10}, {"B", 30}}},
      {"numbered 3 then 1", "1 3 B 1 1 30\n1 1 A 1 1 10\n", {30, 10, 30, 30}, {{"A", 10}, {"B", 30}}},
      {"a name twice", "1 0 A 1 1 1\n1 1 A 1 1 2\n", {1, 2}, {{"A", 1}}},
      {"a number twice", "1 0 A 1 1 1\n1 0 B 1 1 2\n", {2}, {{"A", 2}, {"B", 2}}},
      {"a negative number", "1 -1 A 1 1 1\n1 0 B 1 1 2\n", {2}, {{"A", -5555}, {"B", 2}}},
  };
  for (const Case& c : cases) {
    set.Clear();
    Load(c.file);
    for (size_t i = 0; i < c.byPosition.size(); ++i)
      EXPECT_EQ(set.Value(static_cast<int>(i), 1, 1), c.byPosition[i]) << c.what << " position " << i;
    EXPECT_EQ(set.Value(static_cast<int>(c.byPosition.size()), 1, 1), -5555) << c.what;
    for (const auto& [name, value] : c.byName) EXPECT_EQ(set.Value(name, 1, 1), value) << c.what << " " << name;
  }
  // Names come again among many tables: near the first line of the name and far from it, and in
  // the file's last lines. The first line of each name keeps it, however far apart the two are.
  {
    set.Clear();
    std::string file;
    const char* const names[] = {"E", "P", "Q", "D", "R", "S", "T", "U", "V", "D", "W", "X", "Y", "Z",
                                 "F", "E", "G", "H", "I", "J", "K", "H", "L", "M", "M"};
    for (int i = 0; i < static_cast<int>(std::size(names)); ++i)
      file += "1 " + std::to_string(i) + " " + names[i] + " 1 1 " + std::to_string(i) + "\n";
    Load(file);
    for (const auto& [name, position] : {std::pair{"E", 0}, {"D", 3}, {"H", 17}, {"M", 23}, {"Z", 13}, {"L", 22}})
      EXPECT_EQ(set.Value(name, 1, 1), position) << name;
  }
  // A gap filled with copies: changing the copy leaves the table it was copied from alone.
  set.Clear();
  Load("1 2 C 1 1 3\n");
  set.ValueMod(0, 1, 1, 99);
  EXPECT_EQ(set.Value("C", 1, 1), 3);
  EXPECT_EQ(set.Value(1, 1, 1), 3);
}

TEST_F(Tables, LinesTheFormatDoesNotForeseeLoadNothing) {
  Load("1 0 Kept 1 2 1 2\n"
       "\n"
       "  \t\n"
       "x 0 Kept 1 1 9\n"                 // head not an integer
       "1 0 Kept 1\n"                     // no column count
       "1 0 Kept 1 -2 9 9\n"              // negative count
       "1 0 Kept 2 2 9 9 9\n"             // fewer cells than rows x columns
       "1 0 Kept 1 2 9 abc\n"             // an unreadable cell
       "2 0 Text 1 2 \"a\" \"never closed\n"
       "1 0 Kept 100000 100000 1\n"       // a count that the line cannot hold
       "1 2000000000 Far 1 1 1\n"         // beyond any numbering of the file
       "1 1 Extra 1 2 7 8 9 10\n");       // cells past rows x columns are ignored
  EXPECT_EQ(set.Value("Kept", 1, 2), 2);
  EXPECT_EQ(set.Value(0, 1, 1), 1);
  EXPECT_EQ(set.TValue("Text", 1, 1), "-5555");
  EXPECT_EQ(set.Value("Far", 1, 1), -5555);
  EXPECT_EQ(set.Value("Extra", 1, 2), 8);
  EXPECT_EQ(set.Value("Extra", 1, 3), -5555);
}

// The set keeps the names and one-word cells of a file, not the file: a file whose names fill
// several of the pieces they are kept in (and whose rejected lines and comments are not kept)
// answers every name and cell after the load, and so does a copy once the original is gone.
TEST_F(Tables, ALargeFileAnswersEveryNameAndCellFromWhatItKept) {
  std::string text = "$ a comment that is not kept\n";
  constexpr int kNumeric = 4000, kText = 400;
  const auto name = [](const char* head, int i) { return head + std::to_string(i) + std::string(30, 'n'); };
  for (int i = 0; i < kNumeric; ++i) {
    text += "1 " + std::to_string(i) + " " + name("N", i) + " 1 2 " + std::to_string(i) + " 0.5\n";
    if (i % 1000 == 0) text += "1 " + std::to_string(i) + " " + name("Short", i) + " 2 2 1\n";  // loads nothing
  }
  for (int i = 0; i < kText; ++i) {
    text += "2 " + std::to_string(i) + " " + name("T", i) + " 1 2 \"" + name("word", i) + "\" \"two words\"\n";
  }
  Load(text);
  const auto expectAll = [&](const PROJECTTables& tables) {
    const long missingBefore = tables.MissingLookups();
    for (int i = 0; i < kNumeric; ++i) {
      ASSERT_EQ(tables.Value(name("N", i), 1, 1), i) << i;
      ASSERT_EQ(tables.Value(name("N", i), 1, 2), 0.5) << i;
    }
    for (int i = 0; i < kText; ++i) {
      ASSERT_EQ(tables.TValue(name("T", i), 1, 1), name("word", i)) << i;
      ASSERT_EQ(tables.TValue(name("T", i), 1, 2), "two words") << i;
    }
    EXPECT_EQ(tables.MissingLookups(), missingBefore);
    EXPECT_EQ(tables.Value(name("Short", 0), 1, 1), -5555);
  };
  expectAll(set);
  auto original = std::make_unique<PROJECTTables>(set);
  set = PROJECTTables();
  PROJECTTables copy(*original);
  original.reset();
  expectAll(copy);
}

// A set loaded the plain way, to hold the loader to: the file split into lines at each LF (a CR
// before it dropped), and each line read field after field with the library line reads into a
// Tabla, which is put in by number; the first line of a name that loads gives the name its number.
struct PlainLoad {
  PROJECTTables byNumber;
  std::map<std::string, int> numericNames;
  std::map<std::string, int> textNames;
  int highest = 0;

  void Load(const std::string& text) {
    std::vector<std::string> lines;
    for (size_t at = 0; at < text.size();) {
      const size_t feed = text.find('\n', at);
      const size_t next = feed == std::string::npos ? text.size() : feed + 1;
      size_t stop = feed == std::string::npos ? text.size() : feed;
      if (stop > at && text[stop - 1] == '\r') --stop;
      lines.push_back(text.substr(at, stop - at));
      at = next;
    }
    const int bound = static_cast<int>(lines.size()) + 65536;
    for (const std::string& line : lines) {
      if (!line.empty() && line[0] == '$') continue;
      LibraryLineReader reader(line);
      int kind = 0, number = 0, rows = 0, columns = 0;
      std::string_view name;
      if (!reader.ReadInt(kind) || !reader.ReadInt(number) || !reader.ReadWord(name) || !reader.ReadInt(rows) ||
          !reader.ReadInt(columns))
        continue;
      if ((kind != 1 && kind != 2) || number > bound) continue;
      Tabla table;
      if (kind == 1) {
        if (!table.Add(std::string(name), rows, columns, reader.Rest())) continue;
        numericNames.emplace(std::string(name), number);
        byNumber.InsertNTable(table, number);
      } else {
        if (!table.AddText(std::string(name), rows, columns, reader.Rest())) continue;
        textNames.emplace(std::string(name), number);
        byNumber.InsertTTable(table, number);
      }
      highest = std::max(highest, number);
    }
  }
};

// Every name and number a set may answer for, compared cell by cell (the product bound reading
// on past a row included) with the plain load; names of lines that loaded nothing answer -5555.
void ExpectSameAnswers(const PROJECTTables& set, const PlainLoad& plain, const std::vector<std::string>& names,
                       const std::string& what) {
  const auto cellsOf = [](const auto& read) {
    std::vector<decltype(read(1, 1))> cells;
    for (int row = 1; row <= 4; ++row)
      for (int column = 1; column <= 4; ++column) cells.push_back(read(row, column));
    for (int column = 5; column <= 13; ++column) cells.push_back(read(1, column));
    return cells;
  };
  const auto number = [](double v) {  // to the bit, so that -0 and 0 differ
    uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
  };
  for (const std::string& name : names) {
    const auto numeric = plain.numericNames.find(name);
    const auto text = plain.textNames.find(name);
    const auto expectedNumber = [&](int row, int column) {
      return number(numeric == plain.numericNames.end() ? -5555 : plain.byNumber.Value(numeric->second, row, column));
    };
    const auto expectedText = [&](int row, int column) {
      return text == plain.textNames.end() ? std::string("-5555") : plain.byNumber.TValue(text->second, row, column);
    };
    ASSERT_EQ(cellsOf([&](int r, int c) { return number(set.Value(name, r, c)); }), cellsOf(expectedNumber))
        << what << " numeric " << name;
    ASSERT_EQ(cellsOf([&](int r, int c) { return set.TValue(name, r, c); }), cellsOf(expectedText))
        << what << " text " << name;
  }
  for (int n = -1; n <= plain.highest + 1; ++n) {
    if (n > 200 && n < plain.highest - 2) n = plain.highest - 2;  // a long gap of copies: its ends
    ASSERT_EQ(cellsOf([&](int r, int c) { return number(set.Value(n, r, c)); }),
              cellsOf([&](int r, int c) { return number(plain.byNumber.Value(n, r, c)); }))
        << what << " numeric number " << n;
    ASSERT_EQ(cellsOf([&](int r, int c) { return set.TValue(n, r, c); }),
              cellsOf([&](int r, int c) { return plain.byNumber.TValue(n, r, c); }))
        << what << " text number " << n;
  }
}

// Files of every line the format has and many it does not, in LF, CR LF and mixed line ends,
// with or without a last line end, load as the plain reading of their lines does: the one-pass
// read of a head, the record-number bound counted as lines come, the names kept in pieces and the
// room taken from the last record's number change no answer. A second file loaded into the same
// set, and a copy of the set once the original is gone, answer alike.
TEST_F(Tables, LoadsAsThePlainReadingOfItsLinesDoes) {
  std::mt19937_64 random(20250613);
  const auto pick = [&](const std::vector<std::string>& from) { return from[random() % from.size()]; };
  const auto chance = [&](int percent) { return static_cast<int>(random() % 100) < percent; };
  std::vector<std::string> names = {"A", "B", "tHVG", "12345678", "123456789", "n\x01" "x", "a\rb", "Same"};
  for (int i = 0; i < 40; ++i) names.push_back("tCOMPGUIDE_HEAT_" + std::to_string(i % 7) + "_" + std::to_string(i));
  for (int i = 0; i < 10; ++i) names.push_back(std::string(8 + i * 7, static_cast<char>('a' + i)));
  const std::vector<std::string> kinds = {"1", "1", "1", "1", "1", "2", "2", "01", "+1", "3", "0", "x", "11", "-1"};
  const std::vector<std::string> separators = {" ", " ", " ", " ", "  ", "\t", " \t "};
  const std::vector<std::string> counts = {"1 1", "1 1", "1 1", "1 2", "2 2", "3 1", "1 10", "10 1", "0 3", "1 0",
                                           "-1 1", "1 -1", "01 1", "1 01", "1", "1 1x", "+1 1", "1\t1", "1  1"};
  const std::vector<std::string> numbers = {"1", "0", "2.5", "65", "-0", "0.91", "1e3", "1E-2", ".5", "5.", "-7",
                                            "123456789012345678901", "5x", "abc", "1.2.3", "9", "0.05", "9.99",
                                            "0.9e1", "0.91x", "7.2", "0.915", "5.5."};
  const std::vector<std::string> texts = {"\"a\"", "\"two words\"", "\"\"", "\"  spaced   out\"", "\"x", "y\"",
                                          "\"", "word", "\"K1\""};
  for (int file = 0; file < 48; ++file) {
    const int style = static_cast<int>(random() % 4);  // LF, CR LF, mixed, CR CR LF here and there
    const auto end = [&] {
      switch (style) {
        case 0: return std::string("\n");
        case 1: return std::string("\r\n");
        case 2: return std::string(chance(50) ? "\n" : "\r\n");
        default: return std::string(chance(20) ? "\r\r\n" : "\n");
      }
    };
    std::string text;
    const int lineCount = 1 + static_cast<int>(random() % 200);
    int next = 0;
    for (int l = 0; l < lineCount; ++l) {
      std::string line;
      const int sort = static_cast<int>(random() % 100);
      if (sort < 10) {
        line = "$ comment 1 2 " + pick(names);
      } else if (sort < 13) {
        line = chance(50) ? "" : " \t ";
      } else {
        const std::string kind = pick(kinds);
        const bool textual = kind == "2";
        std::string number;
        if (chance(70)) number = std::to_string(next++);
        else if (chance(50)) number = std::to_string(random() % (next + 3));
        else number = pick({"-1", "007", "+3", "2147483647", "2147483648", "65536",
                            std::to_string(lineCount + 65536), std::to_string(lineCount + 65537), "x"});
        const std::string count = pick(counts);
        line = kind + pick(separators) + number + pick(separators) + pick(names) + pick(separators) + count;
        int rows = 0, columns = 0;
        if (std::sscanf(count.c_str(), "%d %d", &rows, &columns) != 2) rows = columns = 1;
        int cells = std::max(0, rows) * std::max(0, columns) + static_cast<int>(random() % 3) - 1;
        for (int c = 0; c < std::min(cells, 20); ++c) line += pick(separators) + (textual ? pick(texts) : pick(numbers));
      }
      text += line;
      if (l + 1 < lineCount || chance(70)) text += end();
    }
    const std::string what = "file " + std::to_string(file);
    PlainLoad plain;
    plain.Load(text);
    set = PROJECTTables();
    Load(text);
    ExpectSameAnswers(set, plain, names, what);
    if (file % 4 == 0) {
      // A second file into the same set: numbers and names of the first are taken over or kept
      // as the plain load takes them.
      const std::string second = "1 0 Same 1 1 42\n2 1 A 1 1 \"second\"\n1 5 tHVG 1 2 7 8\n";
      plain.Load(second);
      Load(second);
      ExpectSameAnswers(set, plain, names, what + " and a second file");
    }
    if (file % 2 == 1) {
      auto original = std::make_unique<PROJECTTables>(std::move(set));
      PROJECTTables copy(*original);
      set = PROJECTTables();
      original.reset();
      ExpectSameAnswers(copy, plain, names, what + " copied");
    }
  }
}

// A record number is bound by the count of the whole file's lines: a line early in a long file
// may give a number beyond its own place by up to that count and 65536, not one more.
TEST_F(Tables, ARecordNumberIsBoundByTheLinesOfTheWholeFile) {
  constexpr int kLines = 70000;
  const int bound = kLines + 65536;
  std::string text = "1 0 First 1 1 1\n1 " + std::to_string(bound) + " AtBound 1 1 2\n1 " + std::to_string(bound + 1) +
                     " PastBound 1 1 3\n";
  for (int i = 3; i < kLines - 1; ++i) text += "$\n";
  text += "1 70000 Last 1 1 4";  // the last line, without a line end
  Load(text);
  EXPECT_EQ(set.Value("First", 1, 1), 1);
  EXPECT_EQ(set.Value("AtBound", 1, 1), 2);
  EXPECT_EQ(set.Value(bound, 1, 1), 2);
  EXPECT_EQ(set.Value("PastBound", 1, 1), -5555);
  EXPECT_EQ(set.Value(bound + 1, 1, 1), -5555);
  EXPECT_EQ(set.Value("Last", 1, 1), 4);
  EXPECT_EQ(set.Value(70000, 1, 1), 4);
}

// The room taken before the load follows the last numeric record: a file that ends with a
// number far beyond its tables, with one below their count, or with no numeric line at all among
// its last lines loads every table just the same.
TEST_F(Tables, RoomTakenBeforeTheLoadChangesNoAnswer) {
  std::string tables;
  for (int i = 0; i < 3000; ++i) tables += "1 " + std::to_string(i) + " T" + std::to_string(i) + " 1 1 " + std::to_string(i) + "\r\n";
  std::string comments;
  for (int i = 0; i < 40; ++i) comments += "$ a closing comment\r\n";
  for (const std::string& ending : {std::string("1 3 Low 1 1 -1\r\n"), std::string("1 999999999 Far 1 1 -2\r\n"),
                                    std::string("1 abc Bad 1 1 -3\r\n"), comments, std::string("2 1 Text 1 1 \"t\"")}) {
    set = PROJECTTables();
    Load(tables + ending);
    for (int i = 0; i < 3000; ++i) {
      if (i == 3 && ending.find("Low") != std::string::npos) continue;
      ASSERT_EQ(set.Value("T" + std::to_string(i), 1, 1), i) << i << " " << ending.substr(0, 20);
    }
  }
  EXPECT_EQ(set.Value(3, 1, 1), 3);
}

TEST_F(Tables, WritesPersistAndOutsideCellsChangeNothing) {
  Load("1 0 F 2 2 1 2 3 4\n2 0 S 1 2 \"a\" \"b\"\n");
  set.ValueMod("F", 2, 1, 30);
  set.ValueMod("F", 1, 4, 40);  // (1, 4) is cell (2, 2)
  set.ValueMod("F", 3, 1, 99);
  set.ValueMod("F", -1, 2, 99);
  set.ValueMod("Absent", 1, 1, 99);
  set.ValueMod(5, 1, 1, 99);
  EXPECT_EQ(set.Value("F", 2, 1), 30);
  EXPECT_EQ(set.Value("F", 2, 2), 40);
  EXPECT_EQ(set.Value("F", 1, 1), 1);
  EXPECT_EQ(set.Value("F", 1, 2), 2);
  EXPECT_EQ(set.TValueMod("S", 1, 2, "c"), "c");
  EXPECT_EQ(set.TValueMod("S", 2, 1, "d"), "-5555");
  EXPECT_EQ(set.TValueMod("Absent", 1, 1, "d"), "-5555");
  EXPECT_EQ(set.TValue("S", 1, 2), "c");
  EXPECT_EQ(set.TValue("S", 1, 1), "a");
}

// A copy answers every name and cell alike, including names and texts the set made itself (a
// joined text cell, a table inserted by number, a written cell), and owns its bytes: writing either set,
// or destroying the original, leaves the other as it was.
TEST_F(Tables, ACopyOwnsItsBytesAndAnswersAlike) {
  Load("1 0 F 1 2 1 2\n2 0 S 1 3 \"a b\" \"word\" \"c\"\n");
  set.TValueMod("S", 1, 3, "written");
  Tabla inserted;
  ASSERT_TRUE(inserted.AddText("Ins", 1, 1, "\"kept\""));
  set.InsertTTable(inserted, 1);
  auto original = std::make_unique<PROJECTTables>();
  *original = std::move(set);
  PROJECTTables copy(*original);
  EXPECT_NE(copy.Generation(), original->Generation());
  copy.ValueMod("F", 1, 2, 20);
  copy.TValueMod("S", 1, 2, "changed");
  EXPECT_EQ(original->Value("F", 1, 2), 2);
  EXPECT_EQ(original->TValue("S", 1, 2), "word");
  original.reset();
  EXPECT_EQ(copy.Value("F", 1, 1), 1);
  EXPECT_EQ(copy.Value("F", 1, 2), 20);
  EXPECT_EQ(copy.TValue("S", 1, 1), "a b");
  EXPECT_EQ(copy.TValue("S", 1, 2), "changed");
  EXPECT_EQ(copy.TValue("S", 1, 3), "written");
  EXPECT_EQ(copy.TValue(1, 1, 1), "kept");
  EXPECT_EQ(copy.MissingLookups(), 0);
  PROJECTTables assigned;
  assigned = copy;
  EXPECT_EQ(assigned.TValue("S", 1, 1), "a b");
  EXPECT_EQ(assigned.Value("F", 1, 2), 20);
}

// Copies share their tables until one of them changes: whichever set a change reaches (a cell
// written by name or number, a text cell, a table inserted, a second file loaded, emptied), the
// other reads what it read before, whether it was read before the change or not.
TEST_F(Tables, ACopyAndItsOriginalSeeOnlyTheirOwnChanges) {
  Load("1 0 F 1 2 1 2\n2 0 S 1 1 \"a\"\n");
  const std::string second = Write("second.lib", "1 0 G 1 1 7\n");
  const struct {
    const char* change;
    std::function<void(PROJECTTables&)> apply;
    std::function<bool(const PROJECTTables&)> seen;  // the change, read in the set it reached
  } changes[] = {
      {"cell by name", [](PROJECTTables& t) { t.ValueMod("F", 1, 2, 20); },
       [](const PROJECTTables& t) { return t.Value("F", 1, 2) == 20; }},
      {"cell by number", [](PROJECTTables& t) { t.ValueMod(0, 1, 2, 20); },
       [](const PROJECTTables& t) { return t.Value("F", 1, 2) == 20; }},
      {"text cell", [](PROJECTTables& t) { t.TValueMod("S", 1, 1, "b"); },
       [](const PROJECTTables& t) { return t.TValue("S", 1, 1) == "b"; }},
      {"table inserted",
       [](PROJECTTables& t) {
         Tabla table;
         ASSERT_TRUE(table.Add("X", 1, 2, "30 40"));
         t.InsertNTable(table, 0);
       },
       [](const PROJECTTables& t) { return t.Value("F", 1, 2) == 40; }},
      {"second file", [&](PROJECTTables& t) { t.Init(second); },
       [](const PROJECTTables& t) { return t.Value("G", 1, 1) == 7; }},
      {"emptied", [](PROJECTTables& t) { t.Clear(); },
       [](const PROJECTTables& t) { return t.Value("F", 1, 2) == -5555; }},
  };
  for (const auto& c : changes) {
    for (const bool changeTheCopy : {false, true}) {
      SCOPED_TRACE(std::string(c.change) + (changeTheCopy ? " in the copy" : " in the original"));
      PROJECTTables original = set;
      PROJECTTables copy(original);
      EXPECT_EQ(copy.Value("F", 1, 2), 2);  // read before the change: in the recent lookups
      PROJECTTables& changed = changeTheCopy ? copy : original;
      PROJECTTables& kept = changeTheCopy ? original : copy;
      c.apply(changed);
      EXPECT_EQ(kept.Value("F", 1, 2), 2);
      EXPECT_EQ(kept.Value(0, 1, 1), 1);
      EXPECT_EQ(kept.TValue("S", 1, 1), "a");
      EXPECT_EQ(kept.Value("G", 1, 1), -5555);
      EXPECT_TRUE(c.seen(changed));
    }
  }
  EXPECT_EQ(set.Value("F", 1, 2), 2);  // the set every copy came from
}

// Names looked up again are answered from the recent lookups, which follow every change of the
// set: a table inserted under a name's number, a written cell, a second file, Clear; a numeric and
// a text table of one name stay apart, and a name too long to be kept is looked up each time.
TEST_F(Tables, RepeatedLookupsFollowEveryChangeOfTheSet) {
  const std::string longName = "tA_NAME_LONGER_THAN_NINETEEN";
  Load("1 0 A 1 1 5\n2 0 A 1 1 \"t\"\n1 1 " + longName + " 1 1 8\n");
  for (int twice = 0; twice < 2; ++twice) {
    EXPECT_EQ(set.Value("A", 1, 1), 5);
    EXPECT_EQ(set.TValue("A", 1, 1), "t");
    EXPECT_EQ(set.Value(longName, 1, 1), 8);
  }
  Tabla inserted;
  ASSERT_TRUE(inserted.Add("X", 1, 1, "9"));
  set.InsertNTable(inserted, 0);  // the name A still leads to table number 0
  EXPECT_EQ(set.Value("A", 1, 1), 9);
  set.ValueMod("A", 1, 1, 11);
  EXPECT_EQ(set.Value("A", 1, 1), 11);
  set.Init(Write("second.lib", "1 0 B 1 1 3\n"));  // number 0 again: B replaces the table A led to
  EXPECT_EQ(set.Value("B", 1, 1), 3);
  EXPECT_EQ(set.Value("A", 1, 1), 3);
  EXPECT_EQ(set.Numeric("A").Value(1, 1), 3);
  set.Clear();
  EXPECT_EQ(set.Value("A", 1, 1), -5555);
  EXPECT_EQ(set.TValue("A", 1, 1), "-5555");
  EXPECT_EQ(set.Value(longName, 1, 1), -5555);
  set.Init(Write("third.lib", "1 0 Z 1 1 1\n1 1 Y 1 1 2\n1 2 A 1 1 4\n"));  // A now leads to number 2
  EXPECT_EQ(set.Value("A", 1, 1), 4);
  EXPECT_EQ(set.Numeric("A").Value(1, 1), 4);
}

// A table found once answers every cell as a lookup by name does, and a table the set does not
// hold counts one missed lookup per read, as the closing warning counts them.
TEST_F(Tables, ATableFoundOnceAnswersAsLookupsByName) {
  Load("1 0 T34 3 4 1 2 3 4 5 6 7 8 9 10 11 12\r\n");
  const PROJECTTables::NumericTable table = set.Numeric("T34");
  for (int row : {-1, 1, 2, 3, 4, 65536})
    for (int column : {-2, 1, 4, 5, 12, 13}) EXPECT_EQ(table.Value(row, column), set.Value("T34", row, column)) << row << "," << column;
  ResetLogForTesting();
  ExpectStop([&] { table.Value(0, 1); });
  EXPECT_EQ(LogText(), "\n\nWrong index in Table: T34 R: 0 C: 1\n\n");
  EXPECT_EQ(set.MissingLookups(), 0);
  std::string name = "T99";
  const PROJECTTables::NumericTable missing = set.Numeric(name);
  name = "changed";  // the handle keeps the name it was asked for
  EXPECT_EQ(missing.Value(1, 1), -5555);
  EXPECT_EQ(missing.Value(2, 3), -5555);
  EXPECT_EQ(set.MissingLookups(), 2);
  EXPECT_EQ(set.MissingNames(), (std::vector<std::string>{"T99"}));
}

TEST_F(Tables, IntegrityClearAndMissingLookups) {
  const std::string path = Write("ACTlibraryTab.lib", "1 0 A 1 1 5\n");
  set.Init(path);
  EXPECT_FALSE(set.IsOriginal());
  QUND5().flibprotect(path.c_str(), Secret(secret_entry::kIntegrityChain));
  PROJECTTables fresh;
  fresh.Init(path, 3);
  EXPECT_TRUE(fresh.IsOriginal());
  EXPECT_EQ(fresh.Value("A", 1, 1), 5);
  fresh.Value("A_EDI", 1, 1);
  fresh.Vint("A_EDI", 1, 1);
  fresh.TValue("A", 1, 1);
  fresh.nRows("B");
  fresh.ValueMod("B", 1, 1, 1);
  fresh.Value("A", 9, 9);  // a cell outside an existing table is not a missing name
  EXPECT_EQ(fresh.MissingLookups(), 5);
  EXPECT_EQ(fresh.MissingNames(), (std::vector<std::string>{"A", "A_EDI", "B"}));
  fresh.Clear();
  EXPECT_TRUE(fresh.IsOriginal());
  EXPECT_EQ(fresh.Value("A", 1, 1), -5555);
  EXPECT_EQ(fresh.Value(0, 1, 1), -5555);
}

// Two table files loaded as a pair get the verdicts and the tables that each gets loaded alone:
// sizes either way round (the first's kept content outlasting the second's, or not), CR LF and LF
// ends, and a changed byte in either file.
TEST_F(Tables, APairLoadedTogetherGetsWhatEachGetsAlone) {
  const auto protectedFile = [&](const std::string& name, int lines, bool lf, bool changed) {
    std::string text;
    for (int i = 0; i < lines; ++i) text += "1 " + std::to_string(i) + " T" + std::to_string(i) + " 1 1 0.5\n";
    const std::string path = Write(name, text);
    QUND5().flibprotect(path.c_str(), Secret(secret_entry::kIntegrityChain));
    std::string bytes = testing_support::ReadBytes(path);
    if (lf)
      for (size_t at = 0; (at = bytes.find("\r\n", at)) != std::string::npos;) bytes.erase(at, 1);
    if (changed) bytes[bytes.rfind("0.5", bytes.size() / 2) + 2] = '6';  // a cell of a table in the middle
    WriteBytes(path, bytes);
    return path;
  };
  struct Sizes {
    int first, second;
  };
  for (const Sizes sizes : {Sizes{3, 3000}, Sizes{3000, 3}, Sizes{700, 700}})
    for (const bool lf : {false, true})
      for (const int changed : {0, 1, 2}) {
        const std::string first = protectedFile("VARNlibraryTab.lib", sizes.first, lf, changed == 1);
        const std::string second = protectedFile("VARNlibraryTabHVG.lib", sizes.second, !lf, changed == 2);
        PROJECTTables a, b, aloneA, aloneB;
        PROJECTTables::InitPair(a, first, b, second);
        aloneA.Init(first);
        aloneB.Init(second);
        const std::string label =
            std::to_string(sizes.first) + " " + std::to_string(sizes.second) + " " + std::to_string(lf) + " " + std::to_string(changed);
        EXPECT_EQ(a.IsOriginal(), changed != 1) << label;
        EXPECT_EQ(b.IsOriginal(), changed != 2) << label;
        EXPECT_EQ(aloneA.IsOriginal(), a.IsOriginal()) << label;
        EXPECT_EQ(aloneB.IsOriginal(), b.IsOriginal()) << label;
        for (const int table : {0, 2, sizes.first / 2, sizes.second / 2}) {
          const std::string name = "T" + std::to_string(table);
          EXPECT_EQ(a.Value(name, 1, 1), aloneA.Value(name, 1, 1)) << label << " " << name;
          EXPECT_EQ(b.Value(name, 1, 1), aloneB.Value(name, 1, 1)) << label << " " << name;
        }
      }
}

TEST_F(Tables, MissingFileOrFolderEndsTheRunThroughAssure) {
  for (const std::string& missing : {log_.Scratch().File("absent.lib"), log_.Scratch().Path().string()}) {
    ResetLogForTesting();
    const RunStop stop = ExpectStop([&] { set.Init(missing); });
    EXPECT_EQ(LogText(), "Could not open file " + missing + "\n");
    EXPECT_EQ(stop.status(), 1);
  }
}

TEST_F(Tables, DebugListings) {
  Load("1 0 n 1 2 1 2.5\n2 0 t 1 1 \"x y\"\n");
  ::testing::internal::CaptureStdout();
  (set.TEST)();  // parenthesised: GoogleTest defines a TEST macro
  set.TEST1();
  EXPECT_EQ(::testing::internal::GetCapturedStdout(),
            "Inicio de Test PROJECTTables\nn\nTEST de TABLA\n1 2.5 \nTEST de TABLA\n"
            "t\nTEST de TABLA\nx y \nTEST de TABLA\nFin de Test PROJECTTables\n"
            "Inicio de Test PROJECTTables\ntable: 0\nTEST de TABLA\n1 2.5 \nTEST de TABLA\n"
            "table: 0\nTEST de TABLA\nx y \nTEST de TABLA\nFin de Test PROJECTTables\n");
}

}  // namespace
