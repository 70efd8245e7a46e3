#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <memory>

#include "core/boc.h"
#include "test_support.h"

using testing_support::ExpectStop;
using testing_support::Fixture;
using testing_support::QuietLog;

namespace {

KeywordValue Made(int type, const std::string& text) {
  KeywordValue v;
  v.Reset();
  v.Init(type, text);
  return v;
}

// A store of the small test definitions with two objects made in code.
class StoreRead : public ::testing::Test {
 protected:
  void SetUp() override {
    store.Init_NOT(Fixture("defs/small.csv"));
    BObject alpha;
    alpha.name = "First";
    alpha.classNumber = 1;
    alpha.SetClassName("ALPHA");
    alpha.Set("SIZE", Made(NUM, "12.75"));
    alpha.Set("LABEL", Made(TEXT, "\"a label\""));
    alpha.Set("KIND", Made(COD, "BLUE"));
    alpha.Set("VALUES", Made(LNUM, "{ 1, 2.5, -3 }"));
    alpha.Set("NAMES", Made(LTEXT, "( \"p\", \"q\" )"));
    alpha.Set("EMPTY-KIND", Made(COD, " "));
    alpha.Set("UNDECLARED", Made(NUM, "5"));  // made in code: held although the class lacks it
    store.AddObject(alpha);
    BObject beta;
    beta.name = "Second";
    beta.classNumber = 2;
    beta.SetClassName("BETA");
    KeywordValue owner = Made(REF, "\"First\"");
    owner.SetRefIndex(0);
    beta.Set("OWNER", owner);
    KeywordValue peers = Made(LREF, "( \"First\", \"First\" )");
    peers.RefIndicesToFill() = {0, 0};
    beta.Set("PEERS", peers);
    beta.Set("SHUFFLED", Made(COD, "TWO"));
    beta.Set("EMPTY-LIST", Made(LNUM, "()"));
    store.AddObject(beta);
  }

  // The message of the stop that f ends with.
  std::string StopMessage(const std::function<void()>& f) {
    RunStop stop = ExpectStop(f);
    EXPECT_EQ(stop.status(), 1);
    return stop.what();
  }

  QuietLog log;
  BOC store;
};

TEST(StoreBasics, NewAndClassOnlyStores) {
  QuietLog log;
  BOC fresh;
  EXPECT_EQ(fresh.ListingFileName(), "default.bdl");
  EXPECT_EQ(fresh.ErrorFileName(), "");
  BOC classes;
  classes.Init_NOT(Fixture("defs/small.csv"));
  EXPECT_EQ(classes.ListingFileName(), "default.bdl");
  EXPECT_EQ(classes.ErrorFileName(), "");
  EXPECT_EQ(classes.ObjectCount(), 0);
  EXPECT_TRUE(classes.Lines().empty());
  // Three classes, the last of them on a line without a line end; class n at position n - 1.
  ASSERT_EQ(classes.Classes().size(), 3u);
  for (int n = 1; n <= 3; ++n) EXPECT_EQ(classes.ClassByNumber(n)->number, n);
  EXPECT_EQ(classes.ClassByNumber(3)->name, "GAMMA");
  EXPECT_EQ(classes.ClassByName("BETA")->maxCount, 5);
  EXPECT_EQ(classes.ClassByNumber(0), nullptr);
  EXPECT_EQ(classes.ClassByNumber(4), nullptr);
}

TEST(StoreBasics, MissingDefinitionFileStopsThroughAssure) {
  QuietLog log;
  BOC store;
  RunStop stop = ExpectStop([&] { store.Init_NOT("no/such/tolv.csv"); });
  EXPECT_EQ(log.Console(), "Could not open file no/such/tolv.csv\n");
  EXPECT_EQ(stop.status(), 1);
}

TEST(StoreBasics, MalformedDefinitionFileIsRefusedAsCorrupted) {
  QuietLog log;
  const std::string path = log.Scratch().File("bad.csv");
  testing_support::WriteBytes(path, ",1,1,A,-6666,-6666,,\n,2,1,X,1,0,,\n");
  BOC store;
  RunStop stop = ExpectStop([&] { store.Init_NOT(path); });
  EXPECT_NE(std::string(stop.what()).find("ERROR: TOLV Matrix is corrupted. Please reinstall TOLV "),
            std::string::npos);
  EXPECT_NE(std::string(stop.what()).find("Line 2 of " + path), std::string::npos);
}

TEST_F(StoreRead, ObjectsMadeInCodeTakeConsecutivePositions) {
  EXPECT_EQ(store.ObjectCount(), 2);
  EXPECT_EQ(store.Object(1).name, "Second");
  EXPECT_TRUE(store.Lines().empty());
}

TEST_F(StoreRead, SingleValueReaders) {
  EXPECT_EQ(store.Vnum(0, "SIZE"), 12.75);
  EXPECT_EQ(store.Vint(0, "SIZE"), 12);
  EXPECT_EQ(store.Vtext(0, "LABEL"), "\"a label\"");
  EXPECT_EQ(store.Vcod(0, "KIND"), "BLUE");
  EXPECT_EQ(store.Vtext(0, "KIND"), "BLUE");  // Vtext and Vcod agree on a code keyword
  EXPECT_EQ(store.Vcodid(0, "KIND"), 2);
  EXPECT_EQ(store.Vcod(0, "KIND", 2), "BLUE");
  EXPECT_EQ(store.Vcod(0, "KIND", 3), "GREEN");
  EXPECT_EQ(store.Vref(1, "OWNER"), "First");
  EXPECT_EQ(store.Vrefid(1, "OWNER"), 0);
  EXPECT_EQ(store.Vnum(0, "UNDECLARED"), 5);
  // Readers return the reset contents of the field their type does not use.
  EXPECT_EQ(store.Vnum(0, "KIND"), 0);
  EXPECT_EQ(store.Vnum(0, "LABEL"), 0);
  EXPECT_EQ(store.Vcod(0, "SIZE"), " ");
  EXPECT_EQ(store.Vref(0, "SIZE"), " ");
  EXPECT_TRUE(store.Vlnum(0, "SIZE").empty());
}

TEST_F(StoreRead, CodeNumbersComeFromTheDefinitionFile) {
  // SHUFFLED lists TWO (number 2) before ONE (number 1): Vcodid gives the file's number.
  EXPECT_EQ(store.Vcodid(1, "SHUFFLED"), 2);
  EXPECT_EQ(store.Vcod(1, "SHUFFLED", 1), "TWO");
}

// A code read takes the position that the checks found for a value, comparing its text with that
// code's (a short text by the word it is held in, a longer one by its characters), and finds the
// code by its text wherever the two differ.
TEST(CodeReads, ThePositionTheChecksFoundCountsOnlyForItsOwnText) {
  testing_support::ScratchDir scratch;
  const std::string defs = scratch.File("codes.csv");
  testing_support::WriteBytes(defs, ",1,1,THING,-6666,-6666,,\n"
                                    ",2,1,CHOICE,4,SHORT,,,-6666,-6666,-6666,-6666,,\n"
                                    ",3,4,SHORT,\n,3,7,A-MUCH-LONGER-CODE,\n,3,2,MID,\n,3,9,SEVENCH,\n,3,5,EIGHTCHR,\n"
                                    // Long texts of one length that differ in their last, their
                                    // middle or their first word alone.
                                    ",3,11,TWIN-CODE-16-AAA,\n,3,12,TWIN-CODE-16-AAB,\n,3,13,NINECHARS,\n"
                                    ",3,14,XINECHARS,\n,3,15,TWENTY-FOUR-CHARS-CODE-A,\n"
                                    ",3,16,TWENTY-FOUR-XHARS-CODE-A,\n");
  BOC store;
  store.Init_NOT(defs);
  BObject written;
  written.name = "Written";
  written.classNumber = 1;
  written.SetClassName("THING");
  store.AddObject(written);
  const struct {
    const char* text;
    int number;
  } cases[] = {{"A-MUCH-LONGER-CODE", 7}, {"MID", 2},       {"SEVENCH", 9},
               {"EIGHTCHR", 5},           {"SHORT", 4},     {"TWIN-CODE-16-AAA", 11},
               {"TWIN-CODE-16-AAB", 12},  {"NINECHARS", 13}, {"XINECHARS", 14},
               {"TWENTY-FOUR-CHARS-CODE-A", 15}, {"TWENTY-FOUR-XHARS-CODE-A", 16}};
  for (const auto& c : cases) {
    store.ModKey(0, "CHOICE", c.text);  // the write's checks find the code's position
    EXPECT_EQ(store.Vcodid(0, "CHOICE"), c.number) << c.text;
  }
  // Values given positions of other codes than their texts name: their texts decide.
  for (const auto& c : cases) {
    for (int stale = 1; stale <= 11; ++stale) {
      BObject held;
      held.name = std::string("Held ") + c.text;
      held.classNumber = 1;
      held.SetClassName("THING");
      KeywordValue v = Made(COD, c.text);
      v.SetCodeIndex(stale);
      held.Set("CHOICE", v);
      const int at = store.AddObject(std::move(held));
      EXPECT_EQ(store.Vcodid(at, "CHOICE"), c.number) << c.text << " at " << stale;
    }
  }
}

TEST_F(StoreRead, ListReaders) {
  EXPECT_EQ(store.Vlnum(0, "VALUES"), (std::vector<double>{1, 2.5, -3}));
  EXPECT_EQ(store.Vltext(0, "NAMES"), (std::vector<std::string>{"p", "q"}));
  EXPECT_EQ(store.Vlref(1, "PEERS"), (std::vector<std::string>{"First", "First"}));
  EXPECT_EQ(store.Vlrefid(1, "PEERS"), (std::vector<int>{0, 0}));
  EXPECT_EQ(store.V1lnum(0, "VALUES", 1), 2.5);
  EXPECT_EQ(store.V1lint(0, "VALUES", 2), -3);
  EXPECT_EQ(store.V1ltext(0, "NAMES", 1), "q");
  EXPECT_EQ(store.V1lref(1, "PEERS", 0), "First");
  EXPECT_EQ(store.Vlnum_Mul(0, "VALUES", 2), (std::vector<double>{2, 5, -6}));
  EXPECT_EQ(store.Vlnum_Div(0, "VALUES", 2), (std::vector<double>{0.5, 1.25, -1.5}));
  // The scaled copies leave the stored list as it was.
  EXPECT_EQ(store.Vlnum(0, "VALUES"), (std::vector<double>{1, 2.5, -3}));
  // A list read is a copy.
  std::vector<double> copy = store.Vlnum(0, "VALUES");
  copy[0] = 99;
  EXPECT_EQ(store.V1lnum(0, "VALUES", 0), 1);
}

// A whole number read from a stored number beyond the range of int (an input's 2e16 where a date
// element or a count is meant) saturates instead of being an undefined conversion.
TEST_F(StoreRead, WholeNumbersBeyondTheRangeOfIntSaturate) {
  BObject gamma;
  gamma.name = "Third";
  gamma.classNumber = 1;
  gamma.SetClassName("ALPHA");
  gamma.Set("SIZE", Made(NUM, "1e12"));
  gamma.Set("VALUES", Made(LNUM, "{ 2.02522e16, -3e12, -2.7 }"));
  store.AddObject(gamma);
  EXPECT_EQ(store.Vint(2, "SIZE"), INT_MAX);
  EXPECT_EQ(store.V1lint(2, "VALUES", 0), INT_MAX);
  EXPECT_EQ(store.V1lint(2, "VALUES", 1), INT_MIN);
  EXPECT_EQ(store.V1lint(2, "VALUES", 2), -2);  // truncated toward zero, as within the range
}

TEST_F(StoreRead, FaultyReadsStopWithTheirMessages) {
  const std::pair<std::function<void()>, std::string> cases[] = {
      {[&] { store.Vnum(0, "MISSING"); }, "[First] MISSING is not a keyword of this object\n"},
      {[&] { store.Vcodid(1, "size"); }, "[Second] size is not a keyword of this object\n"},
      {[&] { store.Vlnum(1, "SIZE"); }, "[Second] SIZE is not a keyword of this object\n"},
      {[&] { store.V1lnum(0, "VALUES", 3); }, "[First] VALUES has not 3 values in the list\n"},
      {[&] { store.V1lnum(0, "VALUES", -1); }, "[First] VALUES has not -1 values in the list\n"},
      {[&] { store.V1lnum(1, "EMPTY-LIST", 1); }, "[Second] EMPTY-LIST has not 1 values in the list\n"},
      {[&] { store.V1lint(0, "NAMES", 0); }, "[First] NAMES has not 0 values in the list\n"},
      {[&] { store.V1ltext(0, "NAMES", 2); }, "[First] NAMES has not 2 values in the list\n"},
      {[&] { store.V1lref(0, "NAMES", 0); }, "[First] NAMES has not 0 values in the list\n"},
      {[&] { store.Vlnum_Div(0, "VALUES", 0.0); }, "[First] VALUES attempt of division by 0\n"},
      {[&] { store.Vlnum_Div(0, "VALUES", -0.0); }, "[First] VALUES attempt of division by 0\n"},
      // The zero test comes before the keyword lookup.
      {[&] { store.Vlnum_Div(0, "MISSING", 0); }, "[First] MISSING attempt of division by 0\n"},
      {[&] { store.Vcodid(0, "EMPTY-KIND"); }, "[First]:{EMPTY-KIND}  is not a COD of this keyword\n"},
      {[&] { store.Vcodid(0, "UNDECLARED"); }, "[First]:{UNDECLARED}  is not a COD of this keyword\n"},
      {[&] { store.Vcod(0, "KIND", 4); }, "[First] KIND has not code 4 in its list\n"},
      {[&] { store.Vcod(0, "KIND", 0); }, "[First] KIND has not code 0 in its list\n"},
      {[&] { store.Vnum(2, "SIZE"); }, "Object position 2 is outside the store of 2 objects (keyword SIZE)\n"},
      {[&] { store.Vtext(-1, "SIZE"); }, "Object position -1 is outside the store of 2 objects (keyword SIZE)\n"},
  };
  for (const auto& [read, message] : cases) {
    const size_t logged = LogText().size();
    EXPECT_EQ(StopMessage(read), message);
    EXPECT_EQ(LogText().substr(logged), message);  // logged and so in the rewritten log file
  }
  EXPECT_EQ(testing_support::ReadBytes(log.Scratch().File("TOLV.log")).substr(0, 6), "[First");
}

TEST_F(StoreRead, NaNDivisorIsNoZero) {
  std::vector<double> list = store.Vlnum_Div(0, "VALUES", std::nan(""));
  EXPECT_TRUE(std::isnan(list[0]));
}

TEST_F(StoreRead, ClearObjectsKeepsTheClasses) {
  store.ClearObjects();
  EXPECT_EQ(store.ObjectCount(), 0);
  EXPECT_EQ(store.Classes().size(), 3u);
}

// A store of which the later steps read a few objects gives the others back: the kept ones keep
// their positions and values, an object appended later takes the next position after all of
// them, and any read or write of a released object stops the run naming it as released.
TEST_F(StoreRead, KeptObjectsKeepTheirPositionsAndReleasedOnesStopEveryRead) {
  BObject third;
  third.name = "Third";
  third.classNumber = 1;
  third.SetClassName("ALPHA");
  third.Set("SIZE", Made(NUM, "7"));
  store.AddObject(third);
  const int kept[] = {2, 2};  // named twice: kept once
  store.KeepObjects(kept);

  EXPECT_EQ(store.ObjectCount(), 3);
  EXPECT_EQ(store.Vnum(2, "SIZE"), 7.0);
  EXPECT_EQ(store.Object(2).name, "Third");
  store.ModKey(2, "SIZE", "8.5");
  EXPECT_EQ(store.Vnum(2, "SIZE"), 8.5);
  EXPECT_EQ(StopMessage([&] { store.Vnum(0, "SIZE"); }), "[released object] SIZE is not a keyword of this object\n");
  EXPECT_EQ(StopMessage([&] { store.Vcod(1, "SHUFFLED"); }),
            "[released object] SHUFFLED is not a keyword of this object\n");
  ExpectStop([&] { store.ModKey(0, "SIZE", "1"); });
  EXPECT_EQ(store.Vnum(2, "SIZE"), 8.5);  // the failed write went nowhere

  BObject fourth;
  fourth.name = "Fourth";
  fourth.classNumber = 1;
  fourth.SetClassName("ALPHA");
  EXPECT_EQ(store.AddObject(fourth), 3);
  EXPECT_EQ(store.ObjectCount(), 4);
}

TEST(BObjectValues, OneValuePerNameAndNameOrder) {
  QuietLog log;
  BOC store;
  store.Init_NOT(Fixture("defs/small.csv"));
  BObject o;
  o.classNumber = 1;
  o.Set("zeta", Made(NUM, "1"));       // outside the class: held aside
  o.Set("VALUES", Made(LNUM, "(1)"));
  EXPECT_TRUE(o.Insert("SIZE", Made(NUM, "2")));
  EXPECT_FALSE(o.Insert("SIZE", Made(NUM, "3")));  // the first value stays
  o.Set("AAA", Made(NUM, "4"));
  const int at = store.AddObject(o);  // binding keeps every value
  const BObject& stored = store.Object(at);
  std::vector<std::string> names;
  stored.ForEachByName([&](const std::string& k, const KeywordValue&) { names.push_back(k); });
  EXPECT_EQ(names, (std::vector<std::string>{"AAA", "SIZE", "VALUES", "zeta"}));
  EXPECT_EQ(store.Vnum(at, "SIZE"), 2);
  EXPECT_EQ(store.Vnum(at, "zeta"), 1);
  EXPECT_EQ(stored.KeywordCount(), 4u);
  // An object taken out of the store is an independent copy.
  BObject copy = store.Object(at);
  copy.Set("SIZE", Made(NUM, "8"));
  EXPECT_EQ(store.Vnum(at, "SIZE"), 2);
  EXPECT_EQ(copy.Find("SIZE")->Number(), 8);
}

// A copy of an object carries its class name, its values by slot, the defaults it reads and its
// keywords outside the layout, all its own: it stays whole in another store after the store it
// came from and the text its class name was set from are gone, and changes on either side stay
// on that side.
TEST(BObjectValues, CopyInAnotherStoreOutlivesItsFirstStore) {
  QuietLog log;
  auto first = std::make_unique<BOC>();
  first->Init_NOT(Fixture("defs/small.csv"));
  BObject o;
  o.name = "Copied";
  o.classNumber = 1;
  {
    std::string className = "ALP";
    className += "HA";
    o.SetClassName(className);
  }
  o.Set("SIZE", Made(NUM, "7"));
  o.Set("zeta", Made(TEXT, "\"outside\""));
  const int at = first->AddObject(o);
  first->FillId(at);
  BObject copy = first->Object(at);
  BObject assigned;
  assigned = first->Object(at);
  first.reset();

  BOC second;
  second.Init_NOT(Fixture("defs/small.csv"));
  const int there = second.AddObject(copy);
  copy.Set("zeta", Made(TEXT, "\"changed\""));
  copy.Change("SIZE")->Init(NUM, "8");
  copy.Change("LABEL")->Init(TEXT, "\"changed\"");
  for (const BObject* kept : {&second.Object(there), static_cast<const BObject*>(&assigned)}) {
    EXPECT_EQ(kept->ClassName(), "ALPHA");
    EXPECT_EQ(kept->name, "Copied");
    EXPECT_EQ(kept->Find("SIZE")->Number(), 7);
    EXPECT_EQ(kept->Find("zeta")->Text(), "\"outside\"");
    EXPECT_EQ(kept->Find("LABEL")->Text(), "\"none\"");  // the class default it reads
    EXPECT_TRUE(kept->Owns("zeta"));
    EXPECT_EQ(kept->KeywordCount(), 7u);  // six slots and one keyword outside them
  }
  EXPECT_EQ(copy.Find("zeta")->Text(), "\"changed\"");
  EXPECT_EQ(copy.Find("SIZE")->Number(), 8);
  EXPECT_TRUE(copy.Owns("LABEL"));
  copy.Reset();
  EXPECT_EQ(copy.ClassName(), " ");
  EXPECT_EQ(copy.Find("zeta"), nullptr);
  EXPECT_EQ(second.Object(there).ClassName(), "ALPHA");
}

// Own values lie in blocks of growing size, after a first block that reserve may size; a value's
// block and place are worked out from its position, so the block boundaries (2, 4, 8, 12, 20,
// 28, 44, 60 values after the first block, then every 32) are where an index slip would show.
TEST(BObjectValues, OwnValuesKeepTheirPlaceAndOrderAcrossBlocks) {
  constexpr int kCount = 200;
  for (size_t reserved : {size_t{0}, size_t{1}, size_t{5}}) {
    OwnValues values;
    values.reserve(reserved);
    std::vector<const KeywordValue*> places;
    for (int k = 0; k < kCount; ++k) {
      values.push_back(Made(NUM, std::to_string(k)));
      places.push_back(&values[static_cast<size_t>(k)]);
    }
    ASSERT_EQ(values.size(), static_cast<size_t>(kCount));
    for (int k = 0; k < kCount; ++k) {
      EXPECT_EQ(&values[static_cast<size_t>(k)], places[static_cast<size_t>(k)]) << reserved << " " << k;  // never moved
      EXPECT_EQ(values[static_cast<size_t>(k)].Number(), k) << reserved << " " << k;
    }
    const OwnValues copy = values;
    values[20].Init(NUM, "-1");
    EXPECT_EQ(copy[20].Number(), 20);  // the copy is independent
    OwnValues moved = std::move(values);
    EXPECT_EQ(values.size(), 0u);
    EXPECT_EQ(&moved[kCount - 1], places.back());  // a move takes the blocks as they are
    moved = copy;
    for (int k = 0; k < kCount; ++k) EXPECT_EQ(moved[static_cast<size_t>(k)].Text(), std::to_string(k)) << k;
    moved.clear();
    moved.push_back(Made(TEXT, "again"));
    moved.push_back(Made(TEXT, "and again"));
    moved.push_back(Made(TEXT, "and once more"));
    EXPECT_EQ(moved[0].Text(), "again");
    EXPECT_EQ(moved[2].Text(), "and once more");
  }
}

// Clearing a list destroys every value it holds, whatever the block a value lies in and however
// full the last block is: a value left undestroyed would still hold its share of a list of
// numbers, and the one value that holds it beside them could then not change it in place.
TEST(BObjectValues, ClearingOwnValuesLetsGoOfEveryValue) {
  const double months[12] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  for (size_t reserved : {size_t{0}, size_t{1}, size_t{5}}) {
    for (size_t count : {size_t{1}, size_t{2}, size_t{3}, size_t{5}, size_t{6}, size_t{7}, size_t{9}, size_t{64},
                         size_t{65}, size_t{66}, size_t{97}, size_t{130}}) {
      KeywordValue kept;
      kept.InitNumbers(months, 12);
      const double* list = kept.Numbers().data();
      OwnValues values;
      values.reserve(reserved);
      for (size_t k = 0; k < count; ++k) {
        // The last value a long text, held in a heap block of its own.
        values.push_back(KeywordValue(kept));
        if (k + 1 == count) values.push_back(Made(TEXT, "\"a text longer than one word\""));
      }
      values.clear();
      EXPECT_EQ(values.size(), 0u);
      EXPECT_EQ(kept.NumbersToChange().data(), list) << reserved << " " << count;
    }
  }
}

}  // namespace
