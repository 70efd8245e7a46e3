#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "core/compact_text.h"
#include "core/decimal.h"
#include "core/keywordvalue.h"
#include "store_dump.h"

namespace {

struct NumberCase {
  const char* text;
  double expected;
};

TEST(KeywordValue, NumbersReadTheirLeadingNumber) {
  const NumberCase cases[] = {
      {"12.5", 12.5}, {" 7 ", 7},     {"3,5", 3},      {"abc", 0},     {"1e3", 1000},  {"-2.5kW", -2.5},
      {"x", 0},       {" ", 0},       {"", 0},         {"+4", 4},      {".5", 0.5},    {"5.", 5},
      {"1e", 1},      {"1e+", 1},     {"2E-2", 0.02},  {"inf", 0},     {"nan", 0},     {"0x1A", 0},
      {"-", 0},       {"\t 9", 9},    {"-0.0", 0},     {"1.2.3", 1.2}, {"-6666", -6666},
  };
  for (const NumberCase& c : cases) {
    KeywordValue v;
    v.Init(NUM, c.text);
    EXPECT_EQ(v.Number(), c.expected) << "text <" << c.text << ">";
    EXPECT_EQ(v.Text(), c.text);
  }
}

TEST(KeywordValue, ReferencesDropFirstAndLastCharacter) {
  const std::pair<const char*, const char*> cases[] = {
      {"\"Z1\"", "Z1"}, {"ABC", "B"}, {"Z1", ""}, {"Z", ""}, {"\"Zone 1\"", "Zone 1"}};
  for (const auto& [text, name] : cases) {
    KeywordValue v;
    v.Init(REF, text);
    EXPECT_EQ(v.RefName(), name) << text;
  }
}

TEST(KeywordValue, CodeAndTextKeepTheirText) {
  KeywordValue code;
  code.Init(COD, "ELECTRICITY");
  EXPECT_EQ(code.CodeText(), "ELECTRICITY");
  KeywordValue text;
  text.Init(TEXT, "\"quoted $ text\"");
  EXPECT_EQ(text.Text(), "\"quoted $ text\"");
  EXPECT_EQ(text.CodeText(), " ");  // the reset contents of another type
  EXPECT_EQ(text.RefName(), " ");
}

struct ListCase {
  const char* text;
  std::vector<double> numbers;
};

TEST(KeywordValue, NumberListsFollowTheListRules) {
  const ListCase cases[] = {
      {"( 1, 2.5, , 4 )", {1, 2.5, 0, 4}},
      {"{ 3 }", {3}},
      {"( )", {0}},
      {"()", {0}},
      {"(1,2)x", {1, 2}},
      {"1, 2, 3", {0, 2, 0}},          // brackets are not matched: first and last characters go
      {"((1,2),(3))", {0, 2, 0}},
      {"{ 1, 2, 3 }", {1, 2, 3}},
      {"(", {0}},
      {"", {0}},
  };
  for (const ListCase& c : cases) {
    KeywordValue v;
    v.Init(LNUM, c.text);
    EXPECT_EQ(std::vector<double>(v.Numbers().begin(), v.Numbers().end()), c.numbers) << "text <" << c.text << ">";
  }
}

struct TextListCase {
  int type;
  const char* text;
  std::vector<std::string> elements;
};

TEST(KeywordValue, QuotedListsUnquoteUpToTheFirstUnquotedElement) {
  const TextListCase cases[] = {
      {LREF, "( \"A\", \"B\" )", {"A", "B"}},
      {LREF, "( \"A\", B, \"C\" )", {"A", " B", " \"C\" "}},
      {LTEXT, "( \"a\", b, \"c\" )", {"a", " b", " \"c\" "}},
      {LTEXT, "( \"x, y\" )", {"x", " "}},       // a comma splits the quoted text in two
      {LREF, "( \"x, y\" )", {" \"x", " y\" "}},  // one quote stops the unquoting of references
      {LTEXT, "(\"\")", {""}},
      {LTEXT, "( \"a\" , \"b\")", {"a", "b"}},
      {LREF, "()", {""}},
  };
  for (const TextListCase& c : cases) {
    KeywordValue v;
    v.Init(c.type, c.text);
    const auto& got = c.type == LREF ? v.RefNames() : v.Texts();
    EXPECT_EQ(got, c.elements) << "text <" << c.text << ">";
    // Each list belongs to its own type only.
    EXPECT_TRUE((c.type == LREF ? v.Texts() : v.RefNames()).empty());
  }
}

TEST(KeywordValue, LastElementIsCutAt100Characters) {
  const std::string longElement(130, '7');
  KeywordValue numbers;
  numbers.Init(LNUM, "(" + longElement + ")");
  ASSERT_EQ(numbers.Numbers().size(), 1u);
  EXPECT_EQ(numbers.Numbers()[0], std::stod(std::string(100, '7')));

  // Only the last element is cut; earlier ones keep every character.
  KeywordValue texts;
  texts.Init(LTEXT, "( " + std::string(120, 'a') + ", " + std::string(120, 'b') + ")");
  ASSERT_EQ(texts.Texts().size(), 2u);
  EXPECT_EQ(texts.Texts()[0].size(), 121u);
  EXPECT_EQ(texts.Texts()[1].size(), 100u);

  // An LTEXT last element whose closing quote lies beyond the cut keeps the text after its
  // opening quote.
  KeywordValue quoted;
  quoted.Init(LTEXT, "( \"" + std::string(110, 'q') + "\" )");
  ASSERT_EQ(quoted.Texts().size(), 1u);
  EXPECT_EQ(quoted.Texts()[0], std::string(98, 'q'));
}

TEST(KeywordValue, ResetAndInitKeepIdAndModified) {
  KeywordValue v;
  EXPECT_EQ(v.id, -1111);
  EXPECT_EQ(v.Text(), "");
  v.id = 17;
  v.modified = true;
  v.Init(REF, "\"A\"");
  v.SetRefIndex(4);
  v.SetCodeIndex(2);
  v.RefIndicesToFill() = {1, 2};
  v.Init(LREF, "( \"A\" )");
  EXPECT_EQ(v.id, 17);
  EXPECT_TRUE(v.modified);
  EXPECT_EQ(v.RefIndex(), 0);
  EXPECT_EQ(v.CodeIndex(), 0);
  EXPECT_TRUE(v.RefIndices().empty());
  v.Reset();
  EXPECT_EQ(v.type, 0);
  EXPECT_EQ(v.Text(), " ");
  EXPECT_TRUE(v.RefNames().empty());
}

// A value made again from a view of its own text, short (held in the value's word) or long (in a
// block of its own), reads that text as it stood: Init gives the old text back only after it
// has taken a copy. Under the sanitizer build a read of the given-back text is a failure.
TEST(KeywordValue, InitFromAViewOfItsOwnTextReadsThatText) {
  struct Case {
    const char* text;  // held as a code, then made again as `type` from a view of it
    int type;
    std::vector<double> numbers;  // LNUM
    std::vector<std::string> items;  // LREF, LTEXT
  };
  const Case cases[] = {
      {"YES", COD, {}, {}},
      {"Central heating using water: radiators", COD, {}, {}},
      {"12.5", NUM, {12.5}, {}},
      {"{ 1, 2.5, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12 }", LNUM, {1, 2.5, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, {}},
      {"(1,2)", LNUM, {1, 2}, {}},
      {"( \"Zone 1\", \"Zone 2\" )", LREF, {}, {"Zone 1", "Zone 2"}},
      {"( \"a\", \"b\" )", LTEXT, {}, {"a", "b"}},
  };
  for (const Case& c : cases) {
    KeywordValue v;
    v.Init(COD, c.text);
    v.Init(c.type, v.CodeText());
    EXPECT_EQ(v.Text(), c.text);
    switch (c.type) {
      case COD: EXPECT_EQ(v.CodeText(), c.text); break;
      case NUM: EXPECT_EQ(v.Number(), c.numbers.front()) << c.text; break;
      case LNUM:
        EXPECT_EQ(std::vector<double>(v.Numbers().begin(), v.Numbers().end()), c.numbers) << c.text;
        break;
      case LREF: EXPECT_EQ(v.RefNames(), c.items) << c.text; break;
      default: EXPECT_EQ(v.Texts(), c.items) << c.text;
    }
  }
}

TEST(KeywordValue, UnknownTypesOnlyKeepTypeAndText) {
  for (int type : {0, -3, 8}) {
    KeywordValue v;
    v.Init(type, "( 1, 2 )");
    EXPECT_EQ(v.type, type);
    EXPECT_EQ(v.Text(), "( 1, 2 )");
    EXPECT_EQ(v.Number(), 0);
    EXPECT_TRUE(v.Numbers().empty());
  }
}

}  // namespace

// The short way of reading a decimal number gives strtod's value bit for bit wherever it is
// taken, over numbers of every length, sign, point position and exponent.
// A value holds one parsed form in its payload word, or several in a block of their own once a
// second is asked for (positions beside a number or a list). Every form must come through a
// copy, a copy assignment, a move and a move assignment whole, and leave a moved-from value
// that can be reset and reused.
TEST(KeywordValue, EveryPayloadFormSurvivesCopiesAndMoves) {
  using testing_support::DumpValue;
  struct Case {
    const char* what;
    KeywordValue value;
  };
  std::vector<Case> cases;
  auto add = [&cases](const char* what, int type, const char* text, std::vector<int> positions) {
    KeywordValue v;
    v.Init(type, text);
    if (!positions.empty()) v.RefIndicesToFill() = positions;
    cases.push_back({what, v});
  };
  add("nothing", TEXT, "\"long text beyond the inline word\"", {});
  add("number", NUM, "2.5", {});
  add("numbers", LNUM, "( 1, -2, 3.25 )", {});
  add("lists", LREF, "( \"A\", \"B\" )", {3, 4});
  add("number and positions", NUM, "-7", {9});
  add("numbers and positions", LNUM, "( 8, 9 )", {1, 2});
  KeywordValue appended;
  appended.Init(LNUM, "( 1 )");
  appended.pLNUM("( 2, 3 )");
  cases.push_back({"numbers appended", appended});
  // The positions that the checks find for a reference or a code, alone in the payload word and
  // beside other forms, asked for in either order.
  KeywordValue reference;
  reference.Init(REF, "\"Zone 1\"");
  reference.SetRefIndex(12);
  cases.push_back({"reference position", reference});
  KeywordValue code;
  code.Init(COD, "BLUE");
  code.SetCodeIndex(2);
  cases.push_back({"code position", code});
  KeywordValue every = reference;
  every.SetCodeIndex(3);
  every.ChangeNumber(1.5);
  every.SetRefIndex(13);
  cases.push_back({"both positions and a number", every});
  KeywordValue numberFirst;
  numberFirst.Init(NUM, "-7");
  numberFirst.SetCodeIndex(5);
  cases.push_back({"number, then a code position", numberFirst});

  for (Case& c : cases) {
    const std::string expected = DumpValue(c.value);
    KeywordValue copy(c.value);
    EXPECT_EQ(DumpValue(copy), expected) << c.what;
    KeywordValue assigned;
    assigned.Init(LNUM, "( 5 )");
    assigned = copy;
    EXPECT_EQ(DumpValue(assigned), expected) << c.what;
    KeywordValue moved(std::move(copy));
    EXPECT_EQ(DumpValue(moved), expected) << c.what;
    KeywordValue moveAssigned;
    moveAssigned.Init(NUM, "1");
    moveAssigned = std::move(moved);
    EXPECT_EQ(DumpValue(moveAssigned), expected) << c.what;
    EXPECT_EQ(DumpValue(c.value), expected) << c.what;  // the copies took nothing from the original
    moved.Init(NUM, "4");
    EXPECT_EQ(moved.Number(), 4) << c.what;
  }
  EXPECT_NE(DumpValue(cases[6].value).find(" numbers=[1|2|3] "), std::string::npos);
  EXPECT_EQ(cases[4].value.Number(), -7);
  EXPECT_EQ(cases[5].value.Numbers().size(), 2u);
  EXPECT_EQ(cases[5].value.RefIndices(), (std::vector<int>{1, 2}));
  const KeywordValue& byReference = cases[7].value;
  const KeywordValue& byCode = cases[8].value;
  const KeywordValue& byEvery = cases[9].value;
  const KeywordValue& byNumber = cases[10].value;
  EXPECT_EQ(std::vector<int>({byReference.RefIndex(), byReference.CodeIndex()}), std::vector<int>({12, 0}));
  EXPECT_EQ(std::vector<int>({byCode.RefIndex(), byCode.CodeIndex()}), std::vector<int>({0, 2}));
  EXPECT_EQ(std::vector<int>({byEvery.RefIndex(), byEvery.CodeIndex()}), std::vector<int>({13, 3}));
  EXPECT_EQ(byEvery.Number(), 1.5);
  EXPECT_EQ(byEvery.RefName(), "Zone 1");
  EXPECT_EQ(std::vector<int>({byNumber.RefIndex(), byNumber.CodeIndex()}), std::vector<int>({0, 5}));
  EXPECT_EQ(byNumber.Number(), -7);
}

// Stored lists of the same numbers are one list, and a copy shares its list; changing the numbers
// of one value never shows in another, and a list changed after it was stored is not taken for
// the numbers it held before.
TEST(KeywordValue, ListsOfTheSameNumbersAreHeldOnceAndChangedApart) {
  const double months[12] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  const double zeros[12] = {};
  KeywordValue a, b, c;
  a.InitNumbers(months, 12);
  b.InitNumbers(months, 12);
  c.InitNumbers(zeros, 12);
  EXPECT_EQ(a.Numbers().data(), b.Numbers().data());
  EXPECT_NE(a.Numbers().data(), c.Numbers().data());
  KeywordValue d = a;
  EXPECT_EQ(d.Numbers().data(), a.Numbers().data());
  // A value made from another's stored list shares it, as InitNumbers of its numbers would, even
  // from itself; from a list read from its text, it takes the stored list of the same numbers.
  KeywordValue shared;
  shared.Init(TEXT, "held before");
  shared.InitNumbersOf(a);
  EXPECT_EQ(shared.Numbers().data(), a.Numbers().data());
  EXPECT_EQ(shared.Text(), a.Text());
  shared.InitNumbersOf(shared);
  EXPECT_EQ(shared.Numbers().data(), a.Numbers().data());
  KeywordValue read, fromRead;
  read.Init(LNUM, "{ 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12 }");
  fromRead.InitNumbersOf(read);
  EXPECT_EQ(fromRead.Numbers().data(), a.Numbers().data());
  EXPECT_EQ(fromRead.Text(), a.Text());
  // Bit for bit: -0 is another list than 0, and a shorter list another than a longer one.
  const double negativeZeros[12] = {-0.0, -0.0, -0.0, -0.0, -0.0, -0.0, -0.0, -0.0, -0.0, -0.0, -0.0, -0.0};
  KeywordValue e, f;
  e.InitNumbers(negativeZeros, 12);
  f.InitNumbers(zeros, 11);
  EXPECT_NE(e.Numbers().data(), c.Numbers().data());
  EXPECT_NE(f.Numbers().data(), c.Numbers().data());
  EXPECT_TRUE(std::signbit(e.Numbers()[0]));
  // Changing a shared list gives the value a list of its own.
  d.NumbersToChange()[0] = 100;
  EXPECT_EQ(d.Numbers()[0], 100);
  EXPECT_EQ(a.Numbers()[0], 1);
  EXPECT_EQ(b.Numbers()[0], 1);
  // A list changed by its only holder leaves the stored lists: the old numbers are stored anew.
  KeywordValue g;
  const double once[3] = {7, 8, 9};
  g.InitNumbers(once, 3);
  g.NumbersToChange()[2] = 10;
  KeywordValue h;
  h.InitNumbers(once, 3);
  EXPECT_NE(h.Numbers().data(), g.Numbers().data());
  EXPECT_EQ(std::vector<double>(h.Numbers().begin(), h.Numbers().end()), (std::vector<double>{7, 8, 9}));
  EXPECT_EQ(std::vector<double>(g.Numbers().begin(), g.Numbers().end()), (std::vector<double>{7, 8, 10}));
}

// Many values taking, sharing and letting go of lists in any order: every value reads its own
// numbers, and values of the same stored numbers share one list while any of them lives.
TEST(KeywordValue, StoredListsStayRightAsValuesComeAndGo) {
  std::mt19937 random(20261216);
  constexpr int kValues = 400;
  constexpr int kContents = 60;  // few contents for many values: much sharing, many removals
  std::vector<KeywordValue> values(kValues);
  std::vector<int> content(kValues, -1);
  auto numbersOf = [](int k) {
    std::vector<double> x(static_cast<size_t>(1 + k % 13));
    for (size_t m = 0; m < x.size(); ++m) x[m] = k * 0.5 + static_cast<double>(m);
    return x;
  };
  for (int step = 0; step < 20000; ++step) {
    const auto at = static_cast<size_t>(random() % kValues);
    switch (random() % 4) {
      case 0:
      case 1: {
        const int k = static_cast<int>(random() % kContents);
        const std::vector<double> x = numbersOf(k);
        values[at].InitNumbers(x.data(), x.size());
        content[at] = k;
        break;
      }
      case 2: {
        const auto from = static_cast<size_t>(random() % kValues);
        values[at] = values[from];
        content[at] = content[from];
        break;
      }
      default:
        values[at].Init(NUM, "1");
        content[at] = -1;
        break;
    }
  }
  std::vector<const double*> listOf(kContents, nullptr);
  for (size_t i = 0; i < values.size(); ++i) {
    if (content[i] < 0) continue;
    const std::vector<double> expected = numbersOf(content[i]);
    const std::span<const double> held = values[i].Numbers();
    ASSERT_EQ(std::vector<double>(held.begin(), held.end()), expected) << i;
    const double*& shared = listOf[static_cast<size_t>(content[i])];
    if (shared == nullptr) shared = held.data();
    EXPECT_EQ(held.data(), shared) << i;
  }
}

TEST(ShortDecimal, AgreesWithStrtodWhereverItApplies) {
  std::mt19937_64 random(12345);
  size_t taken = 0;
  for (int k = 0; k < 200000; ++k) {
    std::string text = (random() % 3 == 0) ? "-" : (random() % 7 == 0 ? "+" : "");
    const int digits = 1 + static_cast<int>(random() % 21);
    const int point = static_cast<int>(random() % (digits + 2));
    for (int d = 0; d < digits; ++d) {
      if (d == point) text += '.';
      text += static_cast<char>('0' + random() % 10);
    }
    if (random() % 4 == 0) text += "e" + std::to_string(static_cast<int>(random() % 61) - 30);
    double value = 0;
    if (!ShortDecimal(text, value)) continue;
    ++taken;
    const double expected = std::strtod(text.c_str(), nullptr);
    ASSERT_EQ(std::memcmp(&value, &expected, sizeof value), 0) << text;
  }
  EXPECT_GT(taken, 100000u);
  double value = 0;
  EXPECT_TRUE(ShortDecimal("-0", value));
  EXPECT_TRUE(std::signbit(value));
  EXPECT_FALSE(ShortDecimal("1e400", value));      // beyond the short way: strtod's own
  EXPECT_FALSE(ShortDecimal("12345678901234567890", value));
}

// The scan of a number inside a longer text ends where strtod's would (an exponent marker
// without digits is not part of the number) and, where it gives a value, gives strtod's to the
// bit; past 19 digits its leading zeros still count for nothing.
TEST(ShortDecimal, ScanEndsWhereStrtodEndsAndAgreesWithIt) {
  std::mt19937_64 random(2027);
  const char* const tails[] = {"", " 7", "x", "e", "E+", "e-x", ".", ".5", "\"", "-1"};
  size_t exact = 0;
  for (int k = 0; k < 200000; ++k) {
    std::string text = (random() % 3 == 0) ? "-" : (random() % 7 == 0 ? "+" : "");
    text.append(random() % 4 == 0 ? random() % 25 : 0, '0');  // leading zeros, many past 19 digits
    const int digits = static_cast<int>(random() % 23);
    const int point = static_cast<int>(random() % (digits + 2));
    for (int d = 0; d < digits; ++d) {
      if (d == point) text += '.';
      text += static_cast<char>('0' + random() % 10);
    }
    if (random() % 4 == 0) text += (random() % 2 ? "e" : "E") + std::to_string(static_cast<int>(random() % 61) - 30);
    if (random() % 50 == 0) text += "e" + std::string(1 + random() % 7, '9');
    text += tails[random() % std::size(tails)];
    char* strtodEnd = nullptr;
    const double expected = std::strtod(text.c_str(), &strtodEnd);
    const DecimalPrefix number = ScanDecimal(text.data(), text.data() + text.size());
    // The short numbers read inline come out as the full scan makes them, to the bit.
    const DecimalPrefix full = ScanDecimalFull(text.data(), text.data() + text.size());
    ASSERT_EQ(number.end, full.end) << text;
    ASSERT_EQ(number.exact, full.exact) << text;
    ASSERT_EQ(std::memcmp(&number.value, &full.value, sizeof full.value), 0) << text;
    if (strtodEnd == text.c_str() || text[0] == ' ') {  // strtod would skip a leading blank
      EXPECT_EQ(number.end, nullptr) << text;
      continue;
    }
    ASSERT_EQ(number.end, strtodEnd) << text;
    if (!number.exact) continue;
    ++exact;
    ASSERT_EQ(std::memcmp(&number.value, &expected, sizeof expected), 0) << text;
  }
  EXPECT_GT(exact, 80000u);
  struct Case {
    const char* text;
    size_t length;  // of the number; 0: none
    bool exact;
    double value;
  };
  const Case cases[] = {
      {"1e", 1, true, 1},          {"1e+", 1, true, 1},     {"2.5E-1", 6, true, 0.25}, {".5", 2, true, 0.5},
      {"5.", 2, true, 5},          {"-.", 0, false, 0},     {".", 0, false, 0},        {"e5", 0, false, 0},
      {"+", 0, false, 0},          {"", 0, false, 0},       {"1.2.3", 3, true, 1.2},   {"-0.0e5", 6, true, -0.0},
      {"0.000000000000000000125", 23, true, 1.25e-19},  // 22 digits, 3 of them significant
      {"12345678901234567890", 20, false, 0},               // 20 significant digits
      {"9007199254740993", 16, false, 0},                   // a mantissa past 2^53
      {"1e23", 4, false, 0},       {"0e100000", 8, true, 0}, {"0e1000000", 9, false, 0},
  };
  for (const Case& c : cases) {
    const std::string text = c.text;
    const DecimalPrefix number = ScanDecimal(text.data(), text.data() + text.size());
    if (c.length == 0) {
      EXPECT_EQ(number.end, nullptr) << c.text;
      continue;
    }
    ASSERT_NE(number.end, nullptr) << c.text;
    EXPECT_EQ(static_cast<size_t>(number.end - text.data()), c.length) << c.text;
    EXPECT_EQ(number.exact, c.exact) << c.text;
    if (c.exact) {
      EXPECT_EQ(number.value, c.value) << c.text;
      EXPECT_EQ(std::signbit(number.value), std::signbit(c.value)) << c.text;
    }
  }
}

// A value's text in one word: inline up to seven characters, on the heap beyond; copies and
// moves keep the text, whatever its form, and the source of a move is left empty.
TEST(CompactText, KeepsEveryLengthThroughCopiesAndMoves) {
  for (const std::string& text : {std::string(), std::string("7"), std::string("1234567"), std::string("12345678"),
                                 std::string("a\0b", 3), std::string(300, 'x')}) {
    CompactText held(text);
    EXPECT_EQ(held.view(), text);
    CompactText copy = held;
    EXPECT_EQ(copy.view(), text);
    CompactText moved = std::move(copy);
    EXPECT_EQ(moved.view(), text);
    EXPECT_TRUE(copy.empty());  // NOLINT: the moved-from text is empty by contract
    moved = held;
    moved.assign("replaced by a text longer than the inline room");
    EXPECT_EQ(held.view(), text);
    CompactText over("a text longer than the inline room"), overShort("short");
    over = held;
    overShort = held;
    EXPECT_EQ(over.view(), text);
    EXPECT_EQ(overShort.view(), text);
    moved = std::move(held);
    EXPECT_EQ(moved.view(), text);
  }
}

// The copy into the word or the block is made in pieces that overlap by the text's length: every
// length up to past two words, each byte distinct and taken from a text with other bytes around
// it, comes back as given; and a short text's word is the same whatever bytes lay around it, as
// the word comparisons of code texts need.
TEST(CompactText, EveryLengthIsCopiedExactlyWhateverLiesAroundIt) {
  for (size_t n = 0; n <= 40; ++n) {
    std::string text;
    for (size_t k = 0; k < n; ++k) text += static_cast<char>('A' + k);
    const std::string amid = "##" + text + "##";
    const std::string other = "@@" + text + "@@";
    const CompactText held(std::string_view(amid).substr(2, n));
    EXPECT_EQ(held.view(), text) << n;
    EXPECT_EQ(CompactText::InlineWordOf(std::string_view(amid).substr(2, n)),
              CompactText::InlineWordOf(std::string_view(other).substr(2, n)))
        << n;
    EXPECT_EQ(held.InlineWord() != 0, n <= 7) << n;
  }
}
