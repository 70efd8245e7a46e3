// Writing a store as an input file: the layout of the file, the modified-keyword forms, and the
// round trip through the reader.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/boc.h"
#include "load_support.h"

// Its own namespace: the test program compiles its files as one unit.
namespace core_write_inp_test {

using testing_support::Fixture;
using testing_support::Loaded;
using testing_support::LoadFixture;
using testing_support::LoadText;
using testing_support::QuietLog;
using testing_support::ReaderDefs;
using testing_support::TextOf;
using testing_support::WriteBytes;

namespace {

std::time_t FixedClock() { return 1767614400; }  // 5 January 2026, noon UTC

KeywordValue Made(int type, const std::string& text) {
  KeywordValue v;
  v.Reset();
  v.Init(type, text);
  return v;
}

const std::string k49(49, 'A');
const std::string k50(50, 'B');
const std::string k60(60, 'C');

class WriteInp : public ::testing::Test {
 protected:
  void SetUp() override {
    SetClock(FixedClock);
    const std::string defs = log.Scratch().File("long.csv");
    WriteBytes(defs, ",1,1,GENERAL,-6666,-6666,,\n,2,1,INTERFACE-VERSION,2,NC,,,-6666,-6666,-6666,-6666,,\n"
                     ",1,2,LONG,-6666,-6666,,\n,2,1," + k60 + ",1,0,-6666,-6666,-6666,-6666,-6666,-6666,,\n"
                     ",2,2," + k49 + ",1,0,-6666,-6666,-6666,-6666,-6666,-6666,,\n"
                     ",2,3," + k50 + ",1,0,-6666,-6666,-6666,-6666,-6666,-6666,,\n");
    store.Init_NOT(defs);
    BObject general;
    general.name = "Gen";
    general.classNumber = 1;
    general.SetClassName("GENERAL");
    general.Set("INTERFACE-VERSION", Made(TEXT, "\"v9\""));
    store.AddObject(general);
    BObject longNames;
    longNames.name = "L";
    longNames.classNumber = 2;
    longNames.SetClassName("LONG");
    longNames.Set(k60, Made(NUM, "3"));
    longNames.Set(k50, Made(NUM, "2"));
    longNames.Set(k49, Made(NUM, "1"));
    longNames.Set("UNDEFINED", Made(NUM, "9"));  // held, but the class does not define it
    store.AddObject(longNames);
    BObject empty;
    empty.name = "Empty";
    empty.classNumber = 2;
    empty.SetClassName("LONG");
    store.AddObject(empty);
  }

  QuietLog log;
  BOC store;
};

TEST_F(WriteInp, FileLayout) {
  const std::string path = log.Scratch().File("out_not.inp");
  store.Write_INP(path);
  EXPECT_EQ(TextOf(path), "$ \n"
                          "$ Version \"v9\"\n"
                          "$ Date " + Ahora() +
                          "$ Notional input file for TOLV \n"
                          "$ \n"
                          "\"Gen\" = GENERAL   \n"
                          "   INTERFACE-VERSION                                  = \"v9\"\n"
                          "   ..\n"
                          "\"L\" = LONG   \n"
                          "   " + k49 + "  = 1\n"
                          "   " + k50 + " = 2\n"
                          "   " + k60 + " = 3\n"
                          "   ..\n"
                          "\"Empty\" = LONG   \n"
                          "   ..\n");
  // The "=" of a keyword line stands in column 55 and its text begins in column 57.
  const std::string text = TextOf(path);
  const size_t line = text.find("   INTERFACE-VERSION");
  EXPECT_EQ(text.substr(line + 54, 3), "= \"");
}

TEST_F(WriteInp, ModifiedKeywordsOnly) {
  EXPECT_EQ(store.String_INP_MOD(), "$ \n$ Version \"v9\"\n$ Notional input file for TOLV \n$ \n"
                                    "\"Gen\" = GENERAL   \n   ..\n\"L\" = LONG   \n   ..\n\"Empty\" = LONG   \n   ..\n");
  const std::string path = log.Scratch().File("out_BDL.inp");
  store.Write_INP_MOD(path);
  EXPECT_EQ(TextOf(path), "$ \n$ Version \"v9\"\n$ Date " + Ahora() +
                              "$ Notional input file for TOLV \n$ \n"
                              "\"Gen\" = GENERAL   \n   ..\n\"L\" = LONG   \n   ..\n\"Empty\" = LONG   \n   ..\n");
  store.ModKeyInp(1, k50, "20");
  store.ModKeyInp(2, k49, "");  // modified but empty: not written
  EXPECT_EQ(store.String_INP_MOD(), "$ \n$ Version \"v9\"\n$ Notional input file for TOLV \n$ \n"
                                    "\"Gen\" = GENERAL   \n   ..\n\"L\" = LONG   \n   " + k50 + " = 20\n   ..\n"
                                    "\"Empty\" = LONG   \n   ..\n");
}

// A keyword line is written in one piece unless its text holds a line feed, which the file
// writes as its line end, CR LF, as it does in an object's name: a line feed at any place of a
// text of any length.
TEST_F(WriteInp, LineFeedsInTextsAreTheFilesLineEnds) {
  BOC texts;
  texts.Init_NOT(log.Scratch().File("long.csv"));
  std::string expected = "$ \n$ Version \n$ Notional input file for TOLV \n$ \n";
  for (size_t n = 1; n <= 40; ++n) {
    for (size_t at = 0; at <= n; ++at) {  // at n: no line feed
      std::string text(n, 'x');
      if (at < n) text[at] = '\n';
      KeywordValue v = Made(TEXT, text);
      v.modified = true;
      BObject o;
      o.name = at < n ? text : "plain";
      o.classNumber = 2;
      o.SetClassName("LONG");
      o.Set(k49, v);
      o.Set(k60, v);
      texts.AddObject(o);
      expected += "\"" + o.name + "\" = LONG   \n";
      expected += "   " + k49 + "  = " + text + "\n   " + k60 + " = " + text + "\n   ..\n";
    }
  }
  EXPECT_EQ(texts.String_INP_MOD(), expected);
  const std::string path = log.Scratch().File("texts_BDL.inp");
  texts.Write_INP_MOD(path);
  // TextOf fails on a bare LF.
  EXPECT_EQ(TextOf(path), "$ \n$ Version \n$ Date " + Ahora() + expected.substr(expected.find("$ Notional")));
}

// The writer keeps the texts of the numbers it has written by their bits: every number, also
// the ones that meet in its table (many numbers, in turns and repeated), and the zeros of either
// sign, is written as the value's own text gives it.
TEST_F(WriteInp, NumbersWrittenAgainAreTheirOwnTexts) {
  BOC numbers;
  numbers.Init_NOT(log.Scratch().File("long.csv"));
  std::string expected = "$ \n$ Version \n$ Notional input file for TOLV \n$ \n";
  const std::vector<double> some = {0.0, -0.0, 1.0, -1.0, 0.1, 1e-05, 123456789.0, 2.5e300, -7.25e-300};
  auto number = [&](int k) { return k < static_cast<int>(some.size()) ? some[static_cast<size_t>(k)] : 0.37 * (k % 997); };
  for (int n = 0; n < 1500; ++n) {
    BObject o;
    o.name = "N" + std::to_string(n);
    o.classNumber = 2;
    o.SetClassName("LONG");
    const std::string* keywords[] = {&k49, &k50, &k60};
    expected += "\"" + o.name + "\" = LONG   \n";
    for (int k = 0; k < 3; ++k) {
      KeywordValue v;
      v.type = NUM;
      v.InitNumber(number((7 * n + 3 * k) % 1200));
      v.modified = true;
      o.Set(*keywords[k], v);
      expected += "   " + *keywords[k] + (k == 0 ? "  = " : " = ") + v.Text() + "\n";
    }
    expected += "   ..\n";
    numbers.AddObject(o);
  }
  EXPECT_EQ(numbers.String_INP_MOD(), expected);
}

// An object read from a file reads its class's defaults, one made in code holds its values
// itself: the two are written by different walks, into the same lines.
TEST(WriteInpObjects, DefaultsReadAndValuesHeldAreWrittenAlike) {
  QuietLog log;
  SetClock(FixedClock);
  Loaded loaded = LoadFixture(log, "inputs/rich.inp");
  ASSERT_FALSE(loaded.stopped) << loaded.stopText;
  BOC made;
  made.Init_NOT(ReaderDefs());
  for (int i = 0; i < loaded.store->ObjectCount(); ++i) {
    const BObject& read = loaded.store->Object(i);
    BObject copy;
    copy.name = read.name;
    copy.classNumber = read.classNumber;
    copy.SetClassName(read.ClassName());
    read.ForEachByName([&](const std::string& keyword, const KeywordValue& v) { copy.Set(keyword, v); });
    made.AddObject(copy);
  }
  const std::string fromFile = log.Scratch().File("read_not.inp");
  const std::string fromCode = log.Scratch().File("made_not.inp");
  loaded.store->Write_INP(fromFile);
  made.Write_INP(fromCode);
  EXPECT_EQ(TextOf(fromCode), TextOf(fromFile));
  EXPECT_NE(TextOf(fromFile).find("   RESULT-M"), std::string::npos);
  SetClock(nullptr);
}

TEST_F(WriteInp, StoreWithoutVersionOrObjects) {
  BOC bare;
  bare.Init_NOT(log.Scratch().File("long.csv"));
  EXPECT_EQ(bare.String_INP_MOD(), "$ \n$ Version \n$ Notional input file for TOLV \n$ \n");
}

// Every field that a value's type gives it, compared between two stores.
void ExpectSameValue(const KeywordValue& a, const KeywordValue& b, const std::string& where) {
  EXPECT_EQ(a.type, b.type) << where;
  EXPECT_EQ(a.Text(), b.Text()) << where;
  EXPECT_EQ(a.Number(), b.Number()) << where;
  EXPECT_TRUE(std::ranges::equal(a.Numbers(), b.Numbers())) << where;
  EXPECT_EQ(a.RefName(), b.RefName()) << where;
  EXPECT_EQ(a.RefNames(), b.RefNames()) << where;
  EXPECT_EQ(a.Texts(), b.Texts()) << where;
  EXPECT_EQ(a.CodeText(), b.CodeText()) << where;
}

void ExpectSameObjects(const BOC& a, const BOC& b, bool resolved) {
  ASSERT_EQ(a.ObjectCount(), b.ObjectCount());
  for (int i = 0; i < a.ObjectCount(); ++i) {
    const BObject& x = a.Object(i);
    const BObject& y = b.Object(i);
    EXPECT_EQ(x.name, y.name);
    EXPECT_EQ(x.ClassName(), y.ClassName());
    EXPECT_EQ(x.classNumber, y.classNumber);
    EXPECT_EQ(x.KeywordCount(), y.KeywordCount()) << x.name;
    x.ForEachByName([&](const std::string& keyword, const KeywordValue& v) {
      const KeywordValue* w = y.Find(keyword);
      ASSERT_NE(w, nullptr) << x.name << " " << keyword;
      ExpectSameValue(v, *w, x.name + " " + keyword);
      if (resolved) {
        EXPECT_EQ(v.id, w->id) << keyword;
        EXPECT_EQ(v.RefIndex(), w->RefIndex()) << keyword;
        EXPECT_EQ(v.CodeIndex(), w->CodeIndex()) << keyword;
        EXPECT_EQ(v.RefIndices(), w->RefIndices()) << keyword;
      }
    });
  }
}

TEST(WriteInpRoundTrip, LoadedBuildingWrittenAndLoadedAgain) {
  QuietLog log;
  Loaded first = LoadFixture(log, "inputs/rich.inp");
  ASSERT_FALSE(first.stopped) << first.stopText;
  const std::string written = log.Scratch().File("rich_not.inp");
  first.store->Write_INP(written);
  BOC second;
  second.Init(written, ReaderDefs());
  ExpectSameObjects(*first.store, second, /*resolved=*/true);
  EXPECT_EQ(second.Vlnum(0, "RESULT-M").size(), 12u);
  EXPECT_EQ(second.Vtext(0, "TITLE"), "\"Rich $ building\"");
  EXPECT_EQ(second.Vlrefid(4, "TARGETS"), (std::vector<int>{3}));
  EXPECT_EQ(second.Vtext(0, "INTERFACE-VERSION"), "\"v-7.2\"");
  EXPECT_NE(TextOf(written).find("$ Version \"v-7.2\"\n"), std::string::npos);
}

TEST(WriteInpRoundTrip, StoreMadeInCodeLoadsAsTheSameObjects) {
  QuietLog log;
  BOC made;
  made.Init_NOT(ReaderDefs());
  auto add = [&](const char* name, int classNumber, const std::vector<std::pair<const char*, const char*>>& values) {
    const Objeto& cls = *made.ClassByNumber(classNumber);
    BObject o;
    o.name = name;
    o.classNumber = classNumber;
    o.SetClassName(cls.name);
    for (const auto& [keyword, text] : values) o.Set(keyword, Made(cls.FindKeyword(keyword)->valueType, text));
    made.AddObject(o);
  };
  // As the comparison-building makers do: every keyword of the class, numbers written by code.
  add("Notional general", 1, {{"INTERFACE-VERSION", "\"v-7.2\""}, {"TITLE", "\"made $ in code\""}, {"MODE", "NORMAL"},
                              {"RESULT", "1.23457e+06"}, {"RESULT-M", "{ 1, 2.5, -3 }"}});
  add("Zone 1", 2, {{"AREA", "99.5"}, {"USE", "HALL"}, {"HEIGHT", "2.75"}, {"LOADS", "{ 1, 2 }"},
                    {"NOTE", "\"n\""}, {"TAGS", "{ \"p\", \"q\" }"}});
  add("Plant", 3, {{"MAIN-ROOM", "\"Zone 1\""}, {"SERVES", "( \"Zone 1\" )"}, {"ROOM", "ROOM"},
                   {"TARGET", "\"Zone 1\""}, {"TARGETS", "( \"Zone 1\" )"}, {"EFFICIENCY", "0.9"}});
  const std::string written = log.Scratch().File("made_not.inp");
  made.Write_INP(written);
  BOC loaded;
  loaded.Init(written, ReaderDefs());
  ExpectSameObjects(made, loaded, /*resolved=*/false);
  EXPECT_EQ(loaded.Vrefid(2, "MAIN-ROOM"), 1);
  EXPECT_EQ(loaded.Vlrefid(2, "TARGETS"), (std::vector<int>{1}));
  EXPECT_TRUE(loaded.Diagnostics().errors.empty());
}

}  // namespace

}  // namespace core_write_inp_test
