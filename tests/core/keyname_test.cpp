// The table of constant names answers a constant name by its address and key alone: a name of any
// other kind is found in no entry (the store's slot lookups ask it without testing the kind
// first), an empty table searches its one empty entry, and copies and moves keep every answer.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/keyname.h"

// Its own namespace: the test program compiles its files as one unit.
namespace core_keyname_test {

namespace {

constexpr char kArea[] = "AREA";
constexpr char kHeight[] = "HEIGHT";

// Names of the program's constants, made in a constant initialiser.
constexpr KeyName kAreaName(kArea);
constexpr KeyName kHeightName(kHeight);

TEST(ConstantNames, OnlyTheConstantNameEnteredIsFound) {
  ConstantNames<int> table;
  // A table with nothing entered, asked every kind of name, the empty one with no text included.
  for (const KeyName name : {kAreaName, KeyName(std::string_view()), KeyName(std::string_view(kArea))}) {
    EXPECT_EQ(table.Find(name), nullptr) << name.view();
  }
  table.Enter(kAreaName, 7);
  ASSERT_NE(table.Find(kAreaName), nullptr);
  EXPECT_EQ(*table.Find(kAreaName), 7);
  // The same bytes at the same address, not given as a constant; a shorter text there; the
  // empty name, whose address is none, as an empty entry's is; a name never entered.
  const std::string text(kArea);
  for (const KeyName name : {KeyName(std::string_view(kArea)), KeyName(std::string_view(kArea, 3)),
                             KeyName(std::string_view()), KeyName(text), kHeightName}) {
    EXPECT_EQ(table.Find(name), nullptr) << name.view();
  }
  // A kept text found by its address: one of another length at the same address is another name.
  const std::string kept = "AREA-TOTAL";
  table.Enter(KeyName::OfKeptText(kept), 9);
  EXPECT_EQ(*table.Find(KeyName::OfKeptText(kept)), 9);
  EXPECT_EQ(table.Find(KeyName::OfKeptText(std::string_view(kept).substr(0, 4))), nullptr);
}

TEST(ConstantNames, ManyNamesKeepTheirAnswersThroughGrowthCopiesAndMoves) {
  // Kept texts stand for constants made at run time: more than the first table holds.
  std::vector<std::string> texts;
  for (int n = 0; n < 300; ++n) texts.push_back("KEYWORD-" + std::to_string(n));
  ConstantNames<int> table;
  for (size_t n = 0; n < texts.size(); ++n) table.Enter(KeyName::OfKeptText(texts[n]), static_cast<int>(n));
  const auto answersAll = [&texts](const ConstantNames<int>& t) {
    for (size_t n = 0; n < texts.size(); ++n) {
      const int* found = t.Find(KeyName::OfKeptText(texts[n]));
      if (found == nullptr || *found != static_cast<int>(n)) return false;
    }
    return t.Find(KeyName(std::string_view())) == nullptr && t.Find(KeyName(texts[0])) == nullptr;
  };
  EXPECT_TRUE(answersAll(table));
  ConstantNames<int> copy(table);
  EXPECT_TRUE(answersAll(copy));
  ConstantNames<int> moved(std::move(copy));
  EXPECT_TRUE(answersAll(moved));
  EXPECT_EQ(copy.Find(KeyName::OfKeptText(texts[0])), nullptr);  // NOLINT: the moved-from table is empty
  copy.Enter(kAreaName, 1);  // and can be filled again
  EXPECT_EQ(*copy.Find(kAreaName), 1);
  moved = copy;
  EXPECT_EQ(*moved.Find(kAreaName), 1);
  EXPECT_EQ(moved.Find(KeyName::OfKeptText(texts[0])), nullptr);
  table.Clear();
  EXPECT_EQ(table.Find(KeyName::OfKeptText(texts[0])), nullptr);
  table.Enter(kHeightName, 2);
  EXPECT_EQ(*table.Find(kHeightName), 2);
}

}  // namespace

}  // namespace core_keyname_test
