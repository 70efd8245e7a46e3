#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/cvline.h"
#include "core/keywordvalue.h"
#include "core/textfile.h"
#include "class_compare.h"

namespace {

CSVLINE Parse(const std::string& text) {
  CSVLINE line;
  line.lineText = text;
  line.Init();
  return line;
}

struct KindCase {
  const char* text;
  int recordKind;
  size_t fields;
};

TEST(DefinitionLine, RecordKindsAndFields) {
  const KindCase cases[] = {
      {"$,any text,", 0, 2},
      {"$,", 0, 1},
      {"$,qunprotected 0123abcd", 0, 1},  // the trailer is a comment too
      {"$ note,", 0, 1},                   // field 0 is not exactly "$": a malformed line, ignored
      {",1,1,ALPHA,-6666,-6666,x", 1, 6},  // text after the last comma is dropped
      {",1,1,ALPHA,-6666,-6666,x,", 1, 7},
      {",4,1,IGNORED,", 0, 4},
      {",,1,IGNORED,", 0, 4},
      {"no comma at all", 0, 0},
      {",3,1,RED,", 3, 4},
  };
  for (const KindCase& c : cases) {
    CSVLINE line = Parse(c.text);
    EXPECT_EQ(line.recordKind, c.recordKind) << c.text;
    EXPECT_EQ(line.fields.size(), c.fields) << c.text;
  }
}

TEST(DefinitionLine, ClassLine) {
  CSVLINE line = Parse(",1,1,ALPHA,-6666,-6666,x,");
  EXPECT_EQ(line.number, 1);
  EXPECT_EQ(line.name, "ALPHA");
  EXPECT_EQ(line.minCount, -6666);
  EXPECT_EQ(line.maxCount, -6666);
  EXPECT_EQ(line.classExtra, "x");
  EXPECT_TRUE(line.WellFormed());
  EXPECT_FALSE(Parse(",1,1,ALPHA,-6666,-6666,x").WellFormed());
}

TEST(DefinitionLine, NumericKeywordLine) {
  CSVLINE line = Parse(",2,5,SIZE,1,REQ,0,-6666,-6666,10000,-6666,-6666,m2,");
  EXPECT_EQ(line.recordKind, 2);
  EXPECT_EQ(line.number, 5);
  EXPECT_EQ(line.name, "SIZE");
  EXPECT_EQ(line.valueType, 1);
  EXPECT_EQ(line.defaultText, "REQ");
  EXPECT_EQ(line.errorMin, 0);
  EXPECT_EQ(line.errorMax, -6666);
  EXPECT_EQ(line.warningMin, -6666);
  EXPECT_EQ(line.warningMax, 10000);
  EXPECT_EQ(line.certMin, -6666);
  EXPECT_EQ(line.certMax, -6666);
  EXPECT_EQ(line.keywordExtra, "m2");
  EXPECT_TRUE(line.target.empty());
  EXPECT_FALSE(line.targetByCode);
}

TEST(DefinitionLine, ReferenceKeywordLines) {
  CSVLINE plain = Parse(",2,7,OWNER,3,REQ,ALPHA,-,0,0,0,0,,");
  EXPECT_EQ(plain.target, "ALPHA");
  EXPECT_FALSE(plain.targetByCode);
  EXPECT_EQ(plain.errorMax, 0);  // "-" reads as 0 for every type
  CSVLINE byCode = Parse(",2,7,OWNER,3,REQ,KIND,K,0,0,0,0,,");
  EXPECT_EQ(byCode.target, "KIND");
  EXPECT_TRUE(byCode.targetByCode);
}

TEST(DefinitionLine, NonNumericLowerLimitReadsAsZero) {
  CSVLINE line = Parse(",2,1,X,1,0,low,-6666,-6666,-6666,-6666,-6666,,");
  EXPECT_EQ(line.errorMin, 0);
}

uint64_t Bits(double x) {
  uint64_t bits;
  std::memcpy(&bits, &x, sizeof bits);
  return bits;
}

// Every limit reads as the leading number of its text, to the bit: the short integers that fill
// the file as well as the texts beside them (negative zero, signs, blanks, many digits, decimals,
// exponents, trailing text, nothing).
TEST(DefinitionLine, LimitsReadAsTheirLeadingNumberToTheBit) {
  const char* const texts[] = {"-6666", "0", "-0", "007", "-007", "999999999", "-999999999", "1234567890",
                               "-1234567890", "2147483648", "00000000001", "+5", " 7", "\t4", "-", "--1", "",
                               "5.", ".5", "0.0001", "1e3", "1E-2", "3abc", "0x10", "inf", "nan", " -0"};
  for (const char* text : texts) {
    const std::string t(text);
    const CSVLINE line = Parse(",2,1,X,1,0," + t + "," + t + "," + t + "," + t + "," + t + "," + t + ",,");
    const uint64_t expected = Bits(LeadingNumber(t));
    for (double limit : {line.errorMin, line.errorMax, line.warningMin, line.warningMax, line.certMin, line.certMax}) {
      EXPECT_EQ(Bits(limit), expected) << '"' << t << '"';
    }
  }
  EXPECT_TRUE(std::signbit(Parse(",2,1,X,1,0,-0,-0,-0,-0,-0,-0,,").errorMin));
  EXPECT_EQ(Parse(",2,1,X,1,0,-6666,-6666,-6666,-6666,-6666,-6666,,").certMax, -6666);
}

TEST(DefinitionLine, BlanksBelongToNames) {
  EXPECT_EQ(Parse(",3,1, RED,").name, " RED");
}

TEST(DefinitionClasses, BuiltInFileOrderWithCodes) {
  std::vector<CSVLINE> lines;
  for (const char* text : {",1,1,ALPHA,-6666,-6666,,", ",2,8,KIND,4,RED,,,,,,,,", ",3,1,RED,", ",3,2,BLUE,",
                           ",2,9,EMPTY,4,NC,,,,,,,,", "$,comment,", ",1,2,BETA,1,1,,"}) {
    lines.push_back(Parse(text));
  }
  int malformed = -1;
  std::vector<Objeto> classes = BuildClasses(lines, &malformed);
  EXPECT_EQ(malformed, 0);
  ASSERT_EQ(classes.size(), 2u);
  EXPECT_EQ(classes[0].name, "ALPHA");
  ASSERT_EQ(classes[0].keywords.size(), 2u);
  const Propiedad* kind = classes[0].FindKeyword("KIND");
  ASSERT_NE(kind, nullptr);
  ASSERT_EQ(kind->codes.size(), 2u);
  EXPECT_EQ(kind->codes[1].name, "BLUE");
  EXPECT_EQ(kind->codes[1].number, 2);
  EXPECT_TRUE(classes[0].FindKeyword("EMPTY")->codes.empty());
  EXPECT_EQ(classes[0].FindKeyword("kind"), nullptr);  // names match exactly
  EXPECT_EQ(classes[1].minCount, 1);
}

TEST(DefinitionClasses, OrphanAndShortRecordsAreReported) {
  const std::vector<std::vector<const char*>> files = {
      {",2,1,X,1,0,,,,,,,,"},                           // keyword before any class
      {",1,1,A,-6666,-6666,,", ",3,1,RED,"},            // code before any keyword of its class
      {",1,1,A,-6666,-6666,,", ",2,1,X,1,0,,,,,"},      // keyword line with too few fields
  };
  for (const auto& file : files) {
    std::vector<CSVLINE> lines;
    for (const char* text : file) lines.push_back(Parse(text));
    int malformed = 0;
    BuildClasses(lines, &malformed);
    EXPECT_EQ(malformed, static_cast<int>(file.size()));
  }
}

// The fields of a line as its commas cut it, found however many commas there are and wherever
// they fall among the blocks of bytes the split takes at once: the same as cutting at each comma
// in turn, the first sixteen fields kept and every field counted. A line split within a text
// that goes on past its end (commas and all, as the next lines of a file) has the same fields.
TEST(DefinitionLine, FieldsCutAtEveryCommaWhereverItFalls) {
  std::mt19937_64 random(20250615);
  std::vector<std::string> lines = {"", ",", ",,", "no comma", std::string(40, ','), std::string(7, 'a') + ",",
                                    std::string(8, 'a') + ",", std::string(15, 'a') + ",", std::string(16, 'a') + ",",
                                    std::string(17, 'a') + "," + std::string(31, 'b') + ",x"};
  for (int i = 0; i < 3000; ++i) {
    std::string line;
    const size_t length = random() % 120;
    const int commaShare = 1 + static_cast<int>(random() % 60);
    for (size_t k = 0; k < length; ++k) {
      line += static_cast<int>(random() % 100) < commaShare ? ',' : static_cast<char>(random() % 2 ? 'a' + random() % 26 : random() % 256);
    }
    lines.push_back(line);
  }
  for (const std::string& line : lines) {
    std::vector<std::string_view> expected;
    size_t start = 0;
    for (size_t comma; (comma = line.find(',', start)) != std::string::npos; start = comma + 1) {
      expected.push_back(std::string_view(line).substr(start, comma - start));
    }
    const std::string text = line + std::string(random() % 80, ',');
    const std::string_view within(text.data(), line.size());
    for (const bool inText : {false, true}) {
      SCOPED_TRACE(inText ? "in a longer text" : "alone");
      DefinitionFields fields;
      if (inText) {
        fields.Split(within, text.data() + text.size());
      } else {
        fields.Split(line);
      }
      const char* const base = inText ? text.data() : line.data();
      ASSERT_EQ(fields.Count(), expected.size()) << line;
      for (size_t f = 0; f < expected.size() + 2; ++f) {
        const std::string_view want = f < expected.size() && f < 16 ? expected[f] : std::string_view();
        ASSERT_EQ(fields[f], want) << line << " field " << f;
        if (!want.empty()) {
          ASSERT_EQ(fields[f].data(), base + (want.data() - line.data())) << line << " field " << f;
        }
      }
    }
  }
}

// Definition texts of every record the format has and many it does not, with line ends of either
// kind: the classes built from the lines as they are read, with the lists sized from a first count
// of the lines, are those built from the lines parsed one by one, to every field, and no list keeps
// room it does not use, whether the count was right or misled (a record kind written " 2" or "02",
// a keyword before any class, a code of no keyword).
TEST(DefinitionClasses, ListsSizedFromACountHoldWhatTheParsedLinesBuild) {
  std::mt19937_64 random(20250616);
  const auto pick = [&](const std::vector<std::string>& from) { return from[random() % from.size()]; };
  const std::vector<std::string> kinds = {"1", "2", "2", "2", "3", "3", "3", "3", "02", " 2", "+3", "4", "", "x", "1 "};
  const std::vector<std::string> integers = {"1", "2", "7", "-6666", "0", "05", "-1", "12abc", "", " 3", "999999999999"};
  const std::vector<std::string> limits = {"-6666", "-6666", "-66660", "-666", "-6666x", "6666", "-0", "0", "7",
                                           "1e3", "", "-", "+5", " 5", "0.0001", "12345678901"};
  const std::vector<std::string> types = {"1", "5", "2", "3", "4", "6", "0", "7", ""};
  const std::vector<std::string> words = {"AREA", "KIND", "TYPE", "", "K", "REQ", "NC", "{ 1 }", "SHORT", "A B"};
  for (int file = 0; file < 120; ++file) {
    std::string text;
    std::vector<CSVLINE> parsed;
    const int count = 1 + static_cast<int>(random() % 120);
    for (int l = 0; l < count; ++l) {
      std::string line;
      const int sort = static_cast<int>(random() % 100);
      if (sort < 8) {
        line = "$," + pick(words) + "," + pick(kinds) + ",";
      } else if (sort < 10) {
        line = pick({"", " ", "no comma"});
      } else {
        const std::string kind = l == 0 && random() % 3 == 0 ? "1" : pick(kinds);
        line = "," + kind + "," + pick(integers) + "," + pick(words) + ",";
        const int fields = static_cast<int>(random() % 14);
        for (int f = 0; f < fields; ++f) {
          if (kind == "2" && f == 0) line += pick(types) + ",";
          else if (kind == "2" && f == 1) line += pick(words) + ",";
          else if (kind == "2" && f == 2) line += pick(random() % 2 ? limits : words) + ",";
          else if (kind == "2" && f == 3) line += pick({"K", "-", "-6666", "7", ""}) + ",";
          else line += pick(limits) + ",";
        }
        if (random() % 4 == 0) line += "tail";
      }
      text += line + (random() % 2 ? "\r\n" : "\n");
      CSVLINE one;
      one.lineText = line;
      one.Init();
      parsed.push_back(one);
    }
    int expectedMalformed = -1;
    const std::vector<Objeto> expected = BuildClasses(parsed, &expectedMalformed);
    ClassListBuilder builder;
    builder.Expect(text);
    builder.AddLines(text);
    int malformed = -1;
    const std::vector<Objeto> classes = builder.Finish(&malformed);
    SCOPED_TRACE("file " + std::to_string(file));
    EXPECT_EQ(malformed, expectedMalformed);
    ASSERT_EQ(classes.size(), expected.size());
    for (size_t c = 0; c < classes.size(); ++c) {
      // A class's keyword list is cut to its size once the list is complete.
      EXPECT_EQ(classes[c].keywords.capacity(), classes[c].keywords.size());
      testing_support::ExpectSameClass(classes[c], expected[c]);
    }
  }
}

// The slot of a keyword is remembered by the address of its name; the answer must stay the
// layout's own for the same literal on two classes, for a buffer reused with other text, and for
// a name that no class holds at an address that held one before.
TEST(DefinitionClasses, KeywordSlotsStayRightWhateverAddressTheNameHas) {
  std::vector<CSVLINE> lines;
  for (const char* text : {",1,1,ALPHA,-6666,-6666,,", ",2,1,AREA,1,0,,,,,,,,", ",2,2,HEIGHT,1,0,,,,,,,,",
                           ",1,2,BETA,-6666,-6666,,", ",2,1,HEIGHT,1,0,,,,,,,,", ",2,2,WIDTH,1,0,,,,,,,,",
                           ",2,3,AREA,1,0,,,,,,,,"}) {
    lines.push_back(Parse(text));
  }
  int malformed = -1;
  const std::vector<Objeto> classes = BuildClasses(lines, &malformed);
  ASSERT_EQ(classes.size(), 2u);
  const KeywordLayout& alpha = *classes[0].Layout();
  const KeywordLayout& beta = *classes[1].Layout();
  for (int round = 0; round < 2; ++round) {  // the second round answers from what the first left
    EXPECT_EQ(alpha.Slot("AREA"), 0);
    EXPECT_EQ(beta.Slot("AREA"), 2);
    EXPECT_EQ(alpha.Slot("HEIGHT"), 1);
    EXPECT_EQ(beta.Slot("HEIGHT"), 0);
  }
  char buffer[8] = "AREA";
  const std::string_view name(buffer, 4);
  EXPECT_EQ(beta.Slot(name), 2);
  std::memcpy(buffer, "AXIS", 4);  // the same address, other text
  EXPECT_EQ(beta.Slot(name), -1);
  std::memcpy(buffer, "AREA", 4);
  EXPECT_EQ(beta.Slot(name), 2);
  EXPECT_EQ(beta.Slot(std::string_view(buffer, 3)), -1);  // "ARE": the same address, shorter
  std::memcpy(buffer, "WIDTH", 5);
  EXPECT_EQ(beta.Slot(std::string_view(buffer, 5)), 1);
  EXPECT_EQ(alpha.Slot(std::string_view(buffer, 5)), -1);
}

// Names of the program's constants (as the steps give their literals), more than the first table
// of known names holds, some of them in the class and some not, some prefixes of others.
constexpr char kConstantNames[][12] = {
    "KEYWORD-0",  "KEYWORD-7",  "KEYWORD-14", "KEYWORD-21", "KEYWORD-28", "KEYWORD-35", "KEYWORD-42",
    "KEYWORD-49", "KEYWORD-56", "KEYWORD-63", "KEYWORD-70", "KEYWORD-77", "KEYWORD-84", "KEYWORD-91",
    "KEYWORD-98", "KEYWORD-1",  "KEYWORD-2",  "KEYWORD-3",  "KEYWORD-4",  "KEYWORD-5",  "KEYWORD-6",
    "KEYWORD-8",  "KEYWORD-9",  "KEYWORD",    "KEYWORD-",   "ABSENT-1",   "ABSENT-2",   "A",
    "",           "KEYWORD-10", "KEYWORD-11", "KEYWORD-12", "KEYWORD-13", "KEYWORD-15", "KEYWORD-16"};

template <size_t... I>
std::vector<int> ConstantSlots(const KeywordLayout& layout, std::index_sequence<I...>) {
  // Made in a constant initialiser, where every compiler takes an element of the array as the
  // constant it is.
  static constexpr KeyName kNames[] = {KeyName(kConstantNames[I])...};
  return {layout.Slot(kNames[I])...};
}

// A constant name is found by its address once it has been looked up by its text: every answer
// is the one its text gives, round after round, whatever else is asked in between (the same
// texts given at run time, views of the constants' own bytes that are shorter, names outside the
// class), and when more names are asked for than the table of known names first holds.
TEST(DefinitionClasses, ConstantNamesAnswerAsTheirTexts) {
  std::vector<CSVLINE> lines = {Parse(",1,1,ALPHA,-6666,-6666,,")};
  for (int n = 0; n < 100; ++n) {
    lines.push_back(Parse(",2," + std::to_string(n + 1) + ",KEYWORD-" + std::to_string(n * 7 % 100) + ",1,0,,,,,,,,"));
  }
  lines.push_back(Parse(",2,101,A,1,0,,,,,,,,"));
  int malformed = -1;
  const std::vector<Objeto> classes = BuildClasses(lines, &malformed);
  ASSERT_EQ(classes.size(), 1u);
  const KeywordLayout& layout = *classes[0].Layout();
  constexpr size_t kCount = std::size(kConstantNames);
  std::vector<int> byText;
  for (const char* name : kConstantNames) byText.push_back(layout.Slot(std::string(name)));
  EXPECT_EQ(byText[0], 0);
  EXPECT_EQ(byText[25], -1);  // "ABSENT-1"
  EXPECT_EQ(byText[27], 100);  // "A"
  for (int round = 0; round < 3; ++round) {
    EXPECT_EQ(ConstantSlots(layout, std::make_index_sequence<kCount>()), byText) << "round " << round;
    for (size_t k = 0; k < kCount; ++k) {
      const std::string_view name(kConstantNames[k]);
      if (name.empty()) continue;
      // The constant's own bytes, one shorter: a text of its own, found by that text.
      const std::string_view shorter = name.substr(0, name.size() - 1);
      EXPECT_EQ(layout.Slot(shorter), layout.Slot(std::string(shorter))) << shorter;
      EXPECT_EQ(layout.Slot(name), byText[k]) << name;
    }
  }
}

// A layout of many names, some defined twice, some alike in their first bytes, some prefixes
// of others, some with bytes above 0x7F: every name finds its slot (in order of first
// definition) with all its definitions, names near them find none, and the slots in name order
// follow the byte order of the names.
TEST(DefinitionClasses, LayoutSlotsAndNameOrderOfManyNames) {
  std::vector<std::string> distinct = {"HEAT-REC-SYSTEMX", "HEAT-REC-SYSTEM", "HEAT-REC", "HEAT-RE", "H",
                                       "\xc3\xa9TAGE",      "ZZ",              "A",        "a",       "HEAT-REC-SYSTE",
                                       "HEAT-REC-SYSTEM-2", "B"};
  for (int n = 0; n < 200; ++n) distinct.push_back("KEYWORD-" + std::to_string(n * 7919 % 1000));
  std::vector<CSVLINE> lines = {Parse(",1,1,ALPHA,-6666,-6666,,")};
  std::vector<std::string> definitions;
  for (size_t k = 0; k < distinct.size(); ++k) {
    definitions.push_back(distinct[k]);
    if (k % 5 == 0) definitions.push_back(distinct[k / 2]);  // defined again, later
  }
  for (size_t d = 0; d < definitions.size(); ++d) {
    lines.push_back(Parse(",2," + std::to_string(d + 1) + "," + definitions[d] + ",1,0,,,,,,,,"));
  }
  int malformed = -1;
  const std::vector<Objeto> classes = BuildClasses(lines, &malformed);
  ASSERT_EQ(classes.size(), 1u);
  const KeywordLayout& layout = *classes[0].Layout();
  ASSERT_EQ(layout.names, distinct);
  for (size_t s = 0; s < distinct.size(); ++s) {
    EXPECT_EQ(layout.Slot(std::string(distinct[s])), static_cast<int>(s)) << distinct[s];
    std::vector<int> expected;
    for (size_t d = 0; d < definitions.size(); ++d) {
      if (definitions[d] == distinct[s]) expected.push_back(static_cast<int>(d));
    }
    EXPECT_EQ(layout.definitionsOf[s], expected) << distinct[s];
  }
  for (const char* absent : {"", "HEAT-REC-SYST", "HEAT-REC-SYSTEMXY", "KEYWORD-1000", "Z", "\xc3\xa9"}) {
    EXPECT_EQ(layout.Slot(std::string(absent)), -1) << absent;
  }
  std::vector<std::string> byName;
  for (int slot : layout.slotsByName) byName.push_back(layout.names[static_cast<size_t>(slot)]);
  std::vector<std::string> sorted = distinct;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(byName, sorted);
}

}  // namespace
