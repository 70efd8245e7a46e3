// Setting keyword values after loading: the text is stored, parsed by the keyword's type and
// tested like input; failures are recorded and reported, and the run goes on.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "core/boc.h"
#include "core/numbertext.h"
#include "load_support.h"
#include "store_dump.h"

using testing_support::ExpectStop;
using testing_support::kGeneral;
using testing_support::Loaded;
using testing_support::LoadText;
using testing_support::QuietLog;
using testing_support::TextOf;

namespace {

// The engine's number text of x.
std::string Written(double x) {
  std::string text;
  AppendNumberText(text, x);
  return text;
}

class ModKeyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    l = LoadText(log, kGeneral +
                          "\"R\" = ROOM\n   AREA = 10\n   ..\n"                                       // 1
                          "\"R2\" = ROOM\n   AREA = 20\n   USE = HALL\n   ..\n"                      // 2
                          "\"S\" = SYSTEM\n   MAIN-ROOM = \"R\"\n   ROOM = ROOM\n   TARGET = \"R\"\n   ..\n"  // 3
                          "\"S2\" = SYSTEM\n   MAIN-ROOM = \"R\"\n   ..\n");                        // 4
    ASSERT_FALSE(l.stopped) << l.stopText;
    errorFile = l.store->ErrorFileName();
    loadedErrors = TextOf(errorFile);
  }

  // ModKey with the console report of a later error captured.
  void Set(int i, const char* K, const std::string& text, bool inp = false) {
    testing::internal::CaptureStdout();
    if (inp) l.store->ModKeyInp(i, K, text);
    else l.store->ModKey(i, K, text);
    console = testing::internal::GetCapturedStdout();
  }

  QuietLog log;
  Loaded l;
  std::string errorFile, loadedErrors, console;
};

TEST_F(ModKeyTest, WriteBackIsExactAndReadAtOnce) {
  const BOC& s = *l.store;
  const char* const numbers[] = {"123.457", "0.000123457", "1.23457e+06", "-42", "7", "1e-05", "3.5kW"};
  for (const char* text : numbers) {
    Set(0, "RESULT", text);
    EXPECT_EQ(s.Vtext(0, "RESULT"), text);
    EXPECT_EQ(s.Vnum(0, "RESULT"), std::strtod(text, nullptr)) << text;
  }
  Set(1, "LOADS", "{ 1, 2, 3 }");
  EXPECT_EQ(s.Vlnum(1, "LOADS"), (std::vector<double>{1, 2, 3}));
  Set(1, "LOADS", "( 1, 2, 3 )");
  EXPECT_EQ(s.Vlnum(1, "LOADS"), (std::vector<double>{1, 2, 3}));
  Set(1, "TAGS", "{ \"a\", \"b\" }");
  EXPECT_EQ(s.Vltext(1, "TAGS"), (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(s.Diagnostics().errors.empty());
  EXPECT_EQ(TextOf(errorFile), loadedErrors);  // no error: the error file is not rewritten
}

TEST_F(ModKeyTest, HeldValuesKeepIdAndTakeTheResolvedPositions) {
  const BOC& s = *l.store;
  Set(4, "MAIN-ROOM", "\"R2\"");
  EXPECT_EQ(s.Vref(4, "MAIN-ROOM"), "R2");
  EXPECT_EQ(s.Vrefid(4, "MAIN-ROOM"), 2);
  EXPECT_EQ(s.Value(4, "MAIN-ROOM").id, 1);
  Set(4, "SERVES", "( \"R\", \"R2\" )");
  EXPECT_EQ(s.Vlrefid(4, "SERVES"), (std::vector<int>{1, 2}));
  // "K"-marked references take their class from the object's code keyword ROOM.
  Set(4, "ROOM", "SYSTEM");
  Set(4, "TARGET", "\"S\"");
  EXPECT_EQ(s.Vrefid(4, "TARGET"), 3);
  Set(4, "TARGETS", "( \"S\", \"S2\" )");
  EXPECT_EQ(s.Vlrefid(4, "TARGETS"), (std::vector<int>{3, 4}));
  Set(2, "USE", "STORE");
  EXPECT_EQ(s.Value(2, "USE").CodeIndex(), 2);
  EXPECT_EQ(s.Vcodid(2, "USE"), 2);
  EXPECT_EQ(s.Value(2, "USE").id, 2);
  EXPECT_EQ(s.Value(2, "HEIGHT").id, -1111);  // a default stays a default
  Set(2, "HEIGHT", "4");
  EXPECT_EQ(s.Value(2, "HEIGHT").id, -1111);
  EXPECT_TRUE(s.Diagnostics().errors.empty());
}

TEST_F(ModKeyTest, KeywordTheObjectLacksIsAddedWithItsPosition) {
  BObject s3;
  s3.name = "S3";
  s3.classNumber = 3;
  s3.SetClassName("SYSTEM");
  const int at = l.store->AddObject(s3);
  Set(at, "MAIN-ROOM", "\"R2\"");
  EXPECT_EQ(l.store->Vtext(at, "MAIN-ROOM"), "\"R2\"");
  EXPECT_EQ(l.store->Vrefid(at, "MAIN-ROOM"), 2);
  EXPECT_EQ(l.store->Value(at, "MAIN-ROOM").id, 1);
  // A "K" reference whose code keyword the object lacks stops the run through the reader.
  RunStop stop = ExpectStop([&] { l.store->ModKey(at, "TARGET", "\"R\""); });
  EXPECT_EQ(std::string(stop.what()), "[S3] ROOM is not a keyword of this object\n");
}

TEST_F(ModKeyTest, FailedChecksAreRecordedAndTheValueKept) {
  const BOC& s = *l.store;
  Set(1, "AREA", "5000");
  EXPECT_EQ(s.Vnum(1, "AREA"), 5000);
  ASSERT_EQ(s.Diagnostics().errors.size(), 1u);
  const Serror& e = s.Diagnostics().errors[0];
  EXPECT_EQ(e.kind, 5);
  EXPECT_EQ(e.code, -5);
  EXPECT_EQ(e.textByCode, 3);
  EXPECT_EQ(e.line, 1);  // the object's position
  EXPECT_EQ(e.name, "AREA");
  EXPECT_EQ(console, "\n\n\n  *** ERROR ***  Keyword out of range [objeto]-[AREA] info: \n");
  // Every later ModKey, even a sound one, rewrites the error file.
  std::filesystem::remove(errorFile);
  Set(1, "HEIGHT", "4");
  EXPECT_TRUE(std::filesystem::exists(errorFile));
  EXPECT_NE(TextOf(errorFile).find("Keyword out of range [objeto]-[AREA]"), std::string::npos);
  // Codes and references that find nothing.
  Set(2, "USE", "KITCHEN");
  EXPECT_EQ(s.Vcod(2, "USE"), "KITCHEN");
  EXPECT_EQ(s.Diagnostics().errors[1].message, "Code unknown [objeto]-[USE] info: KITCHEN");
  Set(4, "MAIN-ROOM", "\"nowhere\"");
  EXPECT_EQ(s.Diagnostics().errors[2].message, "Bad reference [objeto]-[MAIN-ROOM] info: ");
  Set(4, "SERVES", "( \"R\", \"x\", \"y\" )");
  EXPECT_EQ(s.Diagnostics().errors.size(), 5u);
  EXPECT_EQ(s.Vlrefid(4, "SERVES"), (std::vector<int>{1}));
}

TEST_F(ModKeyTest, WarningsAloneDoNotRewriteTheErrorFile) {
  Set(1, "AREA", "450");  // above the certification maximum
  Set(1, "AREA", "600");  // above the warning maximum
  EXPECT_EQ(l.store->Diagnostics().warnings.size(), 1u);
  EXPECT_EQ(l.store->Diagnostics().cwarnings.size(), 1u);
  EXPECT_EQ(l.store->Diagnostics().warnings[0].kind, 5);
  EXPECT_EQ(console, "");
  EXPECT_EQ(TextOf(errorFile), loadedErrors);
}

TEST_F(ModKeyTest, UnknownKeywordLeavesTheObjectAndGoesOn) {
  const size_t held = l.store->Object(1).KeywordCount();
  Set(1, "COLOUR", "RED");
  EXPECT_EQ(l.store->Object(1).KeywordCount(), held);
  EXPECT_FALSE(l.store->Object(1).Holds("COLOUR"));
  const Serror& e = l.store->Diagnostics().errors.at(0);
  EXPECT_EQ(e.kind, 4);
  EXPECT_EQ(e.code, -3);
  EXPECT_EQ(e.message, "Unknown keyword: COLOUR");
  EXPECT_EQ(console, "\n\n\n  *** ERROR ***  Unknown keyword: COLOUR\n");
  EXPECT_NE(TextOf(errorFile).find("  *** ERROR ***  Unknown keyword: COLOUR\n"), std::string::npos);
}

TEST_F(ModKeyTest, ModifiedFlagComesFromModKeyInpOnly) {
  Set(1, "HEIGHT", "5");
  EXPECT_FALSE(l.store->Value(1, "HEIGHT").modified);
  Set(1, "HEIGHT", "6", /*inp=*/true);
  EXPECT_TRUE(l.store->Value(1, "HEIGHT").modified);
  Set(1, "HEIGHT", "7");
  EXPECT_TRUE(l.store->Value(1, "HEIGHT").modified);  // ModKey leaves the flag as it was
  EXPECT_EQ(l.store->Vnum(1, "HEIGHT"), 7);
}

TEST_F(ModKeyTest, ObjectPositionOutsideTheStoreStops) {
  for (int i : {-1, 5}) {
    RunStop stop = ExpectStop([&] { l.store->ModKey(i, "AREA", "1"); });
    EXPECT_EQ(std::string(stop.what()),
              "Object position " + std::to_string(i) + " is outside the store of 5 objects (keyword AREA)\n");
  }
}

TEST_F(ModKeyTest, TestOfADefinitionOutsideTheClassListStops) {
  BOC& store = *l.store;
  const Objeto& room = *store.ClassByName("ROOM");
  const int roomPos = room.number - 1;
  const int classes = static_cast<int>(store.Classes().size());
  const int keywords = static_cast<int>(room.keywords.size());
  const struct {
    int classPos, keywordPos;
  } cases[] = {{-1, 0}, {classes, 0}, {roomPos, -1}, {roomPos, keywords}};
  for (const auto& c : cases) {
    KeywordValue v;
    v.Init(NUM, "3");
    RunStop stop = ExpectStop([&] { store.ComKeyExe("AREA", v, 1, c.classPos, c.keywordPos); });
    EXPECT_EQ(std::string(stop.what()), "Keyword definition " + std::to_string(c.keywordPos) + " of class position " +
                                            std::to_string(c.classPos) +
                                            " is not in the keyword definition file (keyword AREA)\n");
    EXPECT_EQ(v.Number(), 3);
  }
  EXPECT_TRUE(store.Diagnostics().errors.empty());
}

}  // namespace

// The number path of the calculation steps stores what the text path stores from the engine's
// number text: every field of every value, the text that the store writes back, the diagnostics
// of failed checks. Two stores loaded alike get the same numbers, one by each path.
TEST(ModKeyNumberPath, LeavesTheStoreAsTheNumberTextWould) {
  QuietLog log;
  const std::string input = kGeneral + "\"R\" = ROOM\n   AREA = 10\n   ..\n";
  Loaded byNumber = LoadText(log, input, testing_support::ReaderDefs(), "a.inp");
  Loaded byText = LoadText(log, input, testing_support::ReaderDefs(), "b.inp");
  ASSERT_FALSE(byNumber.stopped || byText.stopped);
  // Each form of the number text: whole, fraction, exponent below and above, negative zero, a
  // half-way case of the sixth digit, an inexact sum, the extremes and a subnormal. Then, for
  // AREA (errors outside 0 to 1000, warnings outside 1 to 500, certificate warnings outside 5 to
  // 400), each limit itself, which passes, and a number past the certificate limits alone.
  const std::vector<double> numbers = {
      0,      -0.0,  7,     -42,   123.4567, 0.000123457, 1e-5,    1234567, 123456.5, 0.1 + 0.2,
      2.5e-7, 1e300, 1e27,  1e-17, 4.9e-324, 999999.5,    -1e-300, 5000,    1e99,     -1.7976931348623157e308,
      1,      5,     400,   500,   1000,     3,           450,     4.999999, 400.0001};
  testing::internal::CaptureStdout();
  for (double x : numbers) {
    byNumber.store->ModKeyNumber(0, "RESULT", x);  // NUM
    byText.store->ModKey(0, "RESULT", Written(x));
    byNumber.store->ModKeyNumber(1, "AREA", x);  // NUM with limits: 5000 and more fail them
    byText.store->ModKey(1, "AREA", Written(x));
    byNumber.store->ModKeyNumber(1, "NOTE", x);  // TEXT: the text path
    byText.store->ModKey(1, "NOTE", Written(x));
    byNumber.store->ModKeyNumber(1, "LOADS", x);  // a list keyword given one number
    byText.store->ModKey(1, "LOADS", Written(x));
  }
  std::vector<double> many(40);
  for (size_t k = 0; k < many.size(); ++k) many[k] = 1.0 / (3.0 + static_cast<double>(k)) - 0.1;
  // For LOADS (errors outside -100 to 100, warnings outside -50 to 50): lists within the limits up
  // to them, past the warning limits alone, past the error limits.
  const std::vector<std::vector<double>> lists = {{},       {1},       {1, 2, 3},  {-0.0, 1e-5, 1e27},
                                                  numbers,  many,      {150, 2},   {50, -50, 0},
                                                  {2, 60},  {-51, 2},  {7, 7, 7}, {100, -100}};
  for (const std::vector<double>& list : lists) {
    byNumber.store->ModKeyNumbers(0, "RESULT-M", list.data(), list.size());  // LNUM
    byText.store->ModKey(0, "RESULT-M", NumberListText(list.data(), list.size()));
    byNumber.store->ModKeyNumbers(1, "LOADS", list.data(), list.size());  // LNUM with limits
    byText.store->ModKey(1, "LOADS", NumberListText(list.data(), list.size()));
    byNumber.store->ModKeyNumbers(1, "HEIGHT", list.data(), list.size());  // NUM given a list
    byText.store->ModKey(1, "HEIGHT", NumberListText(list.data(), list.size()));
    byNumber.store->ModKeyNumbers(1, "TAGS", list.data(), list.size());  // LTEXT
    byText.store->ModKey(1, "TAGS", NumberListText(list.data(), list.size()));
  }
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(testing_support::DumpStore(*byNumber.store), testing_support::DumpStore(*byText.store));
  EXPECT_EQ(byNumber.store->String_INP_MOD(), byText.store->String_INP_MOD());
  EXPECT_FALSE(byNumber.store->Diagnostics().errors.empty());  // the limits were tested
}

// A list that repeats one of the recent ones written under its name takes the list that one was
// rounded to: each write, a repeat or not, leaves the store as the text of its own numbers would,
// also one that differs from a recent one in its length alone, in a later element alone, in all
// but its middle element or in the sign of a zero, one under a keyword with limits that it fails
// again, one of another object, and the lists of a cycle longer than the recent ones kept, which
// each come back after they have been replaced.
TEST(ModKeyNumberPath, AListRepeatingARecentOneOfItsNameStoresItsOwnNumbers) {
  QuietLog log;
  const std::string input = kGeneral + "\"R\" = ROOM\n   AREA = 10\n   ..\n\"S\" = ROOM\n   AREA = 20\n   ..\n";
  Loaded byNumber = LoadText(log, input, testing_support::ReaderDefs(), "a.inp");
  Loaded byText = LoadText(log, input, testing_support::ReaderDefs(), "b.inp");
  ASSERT_FALSE(byNumber.stopped || byText.stopped);
  std::vector<double> year(12);
  for (size_t m = 0; m < year.size(); ++m) year[m] = 1.0 / (7.0 + static_cast<double>(m));
  std::vector<double> yearChangedLast = year;
  yearChangedLast.back() = 2.5;
  const std::vector<double> longest(16, 123456.5);
  struct Write {
    int object;
    KeyName keyword;  // a constant name, as the steps give theirs
    std::vector<double> list;
  };
  std::vector<Write> writes = {
      {0, "RESULT-M", {1, 2, 3}},   {0, "RESULT-M", {1, 2, 3}},        {0, "RESULT-M", {1, 2}},
      {0, "RESULT-M", {1, 2, 3}},   {0, "RESULT-M", {1, 2, 4}},        {0, "RESULT-M", {0.0, 5}},
      {0, "RESULT-M", {-0.0, 5}},   {0, "RESULT-M", {-0.0, 5}},        {0, "RESULT-M", year},
      {0, "RESULT-M", year},        {0, "RESULT-M", yearChangedLast},  {0, "RESULT-M", year},
      {2, "LOADS", {150, 2}},       {2, "LOADS", {150, 2}},            {1, "LOADS", {150, 2}},
      {2, "LOADS", {2, 150}},       {0, "RESULT-M", longest},          {0, "RESULT-M", longest},
      {2, "RESULT-M", longest},     {0, "RESULT-M", {1e-300, 1e300}},  {0, "RESULT-M", {1e-300, 1e300}},
  };
  // Twelve lists in turn, three times over, their middle elements alike, into two objects.
  for (int round = 0; round < 3; ++round) {
    for (int k = 0; k < 12; ++k) writes.push_back({k % 2, "RESULT-M", {1.0 / (k + 3), 0.25, 7.0 * k + 0.123456789}});
  }
  std::vector<size_t> differing;  // the writes after which the stores differ
  testing::internal::CaptureStdout();
  for (size_t w = 0; w < writes.size(); ++w) {
    const Write& write = writes[w];
    byNumber.store->ModKeyNumbers(write.object, write.keyword, write.list.data(), write.list.size());
    byText.store->ModKey(write.object, write.keyword, NumberListText(write.list.data(), write.list.size()));
    const bool same = testing_support::DumpStore(*byNumber.store) == testing_support::DumpStore(*byText.store);
    if (!same) differing.push_back(w);
  }
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(differing, std::vector<size_t>{});
}

// A number that is not finite never enters the store: the write stops the run naming the object
// and the keyword (and the element of a list), whatever the keyword's type, and the value held
// before stays as it was.
TEST(ModKeyNumberPath, ANumberThatIsNotFiniteStopsTheRunAndIsNotStored) {
  QuietLog log;
  Loaded l = LoadText(log, kGeneral + "\"R\" = ROOM\n   AREA = 10\n   ..\n", testing_support::ReaderDefs(), "c.inp");
  ASSERT_FALSE(l.stopped) << l.stopText;
  BOC& store = *l.store;
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const std::string before = testing_support::DumpStore(store);
  const std::string in = "\" in " + store.InputPath() + ": the calculation gives ";
  struct Case {
    int object;
    const char* keyword;
    std::vector<double> numbers;  // one number alone is written by ModKeyNumber
    std::string named;            // what the message names after the object
  } cases[] = {
      {1, "AREA", {inf}, "ROOM \"R" + in + "AREA = inf"},  // NUM with limits
      {0, "RESULT", {-inf}, "GENERAL \"G" + in + "RESULT = -inf"},
      {0, "RESULT", {nan}, "GENERAL \"G" + in + "RESULT = nan"},
      {1, "NOTE", {inf}, "ROOM \"R" + in + "NOTE = inf"},  // TEXT
      {1, "LOADS", {1, 2, -nan, inf}, "ROOM \"R" + in + "element 3 of LOADS = -nan"},
      {0, "RESULT-M", {inf, 1}, "GENERAL \"G" + in + "element 1 of RESULT-M = inf"},
      {1, "HEIGHT", {0, nan}, "ROOM \"R" + in + "element 2 of HEIGHT = nan"},  // NUM given a list
  };
  for (const Case& c : cases) {
    RunStop stop = ExpectStop([&] {
      if (c.numbers.size() == 1) store.ModKeyNumber(c.object, c.keyword, c.numbers[0]);
      else store.ModKeyNumbers(c.object, c.keyword, c.numbers.data(), c.numbers.size());
    });
    EXPECT_EQ(stop.status(), 1);
    EXPECT_EQ(std::string(stop.what()), "\nERROR: " + c.named + ", which is not a finite number\n");
  }
  EXPECT_EQ(testing_support::DumpStore(store), before);
  EXPECT_TRUE(store.Diagnostics().errors.empty());
}

// A value stored by the number path writes its text when asked, and that text reads back as the
// value: the round trip holds for every double, not only for those the table above names.
TEST(ModKeyNumberPath, NumberTextValueIsAFixedPointOfTheText) {
  uint64_t state = 0x9E3779B97F4A7C15u;
  for (int k = 0; k < 200000; ++k) {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    double x;
    std::memcpy(&x, &state, sizeof x);
    if (!std::isfinite(x)) continue;
    // Every third: a binary fraction at a random scale; every third: a decimal of seven or
    // fewer digits at a random power of ten (a half-way case of the sixth digit among them).
    if (k % 3 == 1) x = std::ldexp(std::fmod(std::fabs(x), 1.0) + 0.5, static_cast<int>(state % 120) - 60);
    if (k % 3 == 2) x = static_cast<double>(state % 10000000) * std::pow(10.0, static_cast<int>(state >> 40) % 25 - 12);
    const double stored = NumberTextValue(x);
    ASSERT_EQ(stored, LeadingNumber(Written(x))) << Written(x);
    ASSERT_EQ(Written(stored), Written(x)) << Written(x);
  }
  // Zero keeps its sign, as "-0" reads back as negative zero.
  for (double zero : {0.0, -0.0}) {
    EXPECT_EQ(std::signbit(NumberTextValue(zero)), std::signbit(LeadingNumber(Written(zero)))) << Written(zero);
    EXPECT_EQ(Written(NumberTextValue(zero)), Written(zero));
  }
}
