// The sections read the keywords of many objects by slot, remembering each keyword's slot for
// the last few class layouts met: every read must give the very value the store's read by name
// gives, and every read the slot cannot settle must stop the run as the store's read does.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/boc.h"
#include "reports/results_reads.h"
#include "test_support.h"

namespace keyword_read_testing {

using results::KeywordRead;
using testing_support::ExpectStop;
using testing_support::Fixture;
using testing_support::QuietLog;

KeywordValue Made(int type, const std::string& text) {
  KeywordValue v;
  v.Reset();
  v.Init(type, text);
  return v;
}

BObject Object(const std::string& name, int classNumber) {
  BObject o;
  o.name = name;
  o.classNumber = classNumber;
  return o;
}

std::string StopMessage(const std::function<void()>& read) { return ExpectStop(read).what(); }

TEST(KeywordRead, GivesTheStoresValueAcrossMoreLayoutsThanItRemembers) {
  QuietLog log;
  // Six classes holding WIDTH at six different slots, their objects by turns, so that the reads
  // keep meeting a layout that the reader no longer remembers. Every other round holds no WIDTH
  // of its own and reads its class's default.
  BOC store;
  store.Init_NOT(Fixture("defs/six_classes.csv"));
  for (int round = 0; round < 3; ++round) {
    for (int c = 1; c <= 6; ++c) {
      BObject o = Object("O" + std::to_string(c) + "-" + std::to_string(round), c);
      if (round != 1) o.Set("WIDTH", Made(NUM, std::to_string(100 * c + round)));
      store.AddObject(o);
    }
  }
  // An object of no class of the store holds its values outside any layout.
  BObject loose = Object("Loose", 0);
  loose.Set("WIDTH", Made(NUM, "7.5"));
  const int loosePosition = store.AddObject(loose);
  store.Fill();

  const KeywordRead width("WIDTH");
  std::vector<int> order;
  for (int i = 0; i < store.ObjectCount(); ++i) order.push_back(i);
  for (int i = store.ObjectCount() - 1; i >= 0; --i) order.push_back(i);
  for (int i : order) {
    EXPECT_EQ(&width.Value(store, i), &store.Value(i, "WIDTH")) << "object " << i;
    EXPECT_EQ(width.Number(store, i), store.Vnum(i, "WIDTH")) << "object " << i;
  }
  EXPECT_EQ(width.Number(store, 0), 100);
  EXPECT_EQ(width.Number(store, 6 + 2), 30);  // class 3's default
  EXPECT_EQ(width.Number(store, loosePosition), 7.5);
  EXPECT_EQ(results::Numbers(store, width, {5, 11, 17, loosePosition}), (std::vector<double>{600, 60, 602, 7.5}));
}

TEST(KeywordRead, CodesAndFaultyReadsAreTheStores) {
  QuietLog log;
  BOC store;
  store.Init_NOT(Fixture("defs/small.csv"));
  BObject alpha = Object("First", 1);
  alpha.Set("SIZE", Made(NUM, "12.75"));
  alpha.Set("KIND", Made(COD, "BLUE"));
  alpha.Set("EMPTY-KIND", Made(COD, " "));
  store.AddObject(alpha);
  BObject beta = Object("Second", 2);
  beta.Set("SHUFFLED", Made(COD, "TWO"));
  beta.Set("EMPTY-LIST", Made(LNUM, "()"));
  store.AddObject(beta);

  // A code's text and number, from the codes of the object's own class.
  EXPECT_EQ(KeywordRead("KIND").CodeText(store, 0), store.Vcod(0, "KIND"));
  EXPECT_EQ(KeywordRead("KIND").CodeNumber(store, 0), store.Vcodid(0, "KIND"));
  EXPECT_EQ(KeywordRead("SHUFFLED").CodeNumber(store, 1), store.Vcodid(1, "SHUFFLED"));

  // A keyword the object does not hold (of its class but never given, of another class, of no
  // class), a position outside the store, a code text that is no code of the keyword and a
  // monthly list without its months: each stops with the store's own message.
  struct Faulty {
    int position;
    const char* keyword;
  };
  const Faulty reads[] = {{0, "VALUES"}, {1, "SIZE"}, {0, "NO-SUCH"}, {-1, "SIZE"}, {2, "SIZE"}};
  for (const Faulty& f : reads) {
    const KeywordRead read(f.keyword);
    EXPECT_EQ(StopMessage([&] { read.Value(store, f.position); }),
              StopMessage([&] { store.Value(f.position, f.keyword); }))
        << f.keyword << " of object " << f.position;
  }
  EXPECT_EQ(StopMessage([&] { KeywordRead("EMPTY-KIND").CodeNumber(store, 0); }),
            StopMessage([&] { store.Vcodid(0, "EMPTY-KIND"); }));
  EXPECT_EQ(StopMessage([&] { results::MonthlyList(store, 1, KeywordRead("EMPTY-LIST")); }),
            StopMessage([&] { store.V1lnum(1, "EMPTY-LIST", 11); }));
}

TEST(KeywordRead, CodeNumbersAreTheStoresForEveryClassAndText) {
  QuietLog log;
  // Two classes number the same ten code texts in opposite orders, one text longer than the
  // reader keeps; their objects take the texts by turns, more texts than the reader remembers,
  // so that what it remembers of one class or text must never answer for another.
  BOC store;
  store.Init_NOT(Fixture("defs/two_code_classes.csv"));
  const std::vector<std::string> texts = {"NORTH", "SOUTH", "EAST", "WEST", "NE", "NW", "SE", "SW", "HORIZONTAL",
                                          "A-CODE-LONGER-THAN-SIXTEEN"};
  for (int round = 0; round < 3; ++round) {
    for (size_t t = 0; t < texts.size(); ++t) {
      for (int c = 1; c <= 2; ++c) {
        BObject o = Object("O" + std::to_string(round) + "-" + std::to_string(t) + "-" + std::to_string(c), c);
        o.Set("SHADE", Made(COD, texts[(t * 3 + static_cast<size_t>(round)) % texts.size()]));
        store.AddObject(o);
      }
    }
  }
  store.Fill();
  const KeywordRead shade("SHADE");
  for (int pass = 0; pass < 2; ++pass) {
    for (int i = 0; i < store.ObjectCount(); ++i) {
      EXPECT_EQ(shade.CodeNumber(store, i), store.Vcodid(i, "SHADE")) << "object " << i << " pass " << pass;
    }
  }
  EXPECT_EQ(shade.CodeNumber(store, 0), 1);  // NORTH, first of class 1
  EXPECT_EQ(shade.CodeNumber(store, 1), 10);  // and last of class 2
}

}  // namespace keyword_read_testing
