// The index of object positions by class and name that references are resolved through.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/objectindex.h"

namespace {

std::vector<int> Positions(const ObjectIndex& index, std::string_view className, std::string_view name) {
  const std::span<const int> at = index.Find(className, name);
  return {at.begin(), at.end()};
}

TEST(ObjectIndex, FindsEveryObjectOfAClassAndNameInTheOrderAdded) {
  ObjectIndex index;
  EXPECT_TRUE(index.Find("ZONE", "Z1").empty());
  index.Add("ZONE", "Z1", 0);
  index.Add("WALL", "Z1", 1);  // the same name in another class is another key
  index.Add("ZONE", "Z2", 2);
  index.Add("ZONE", "Z1", 3);  // a name given twice in a class keeps both positions
  index.Add("AB", "C", 4);     // class and name that join to the same text as the next
  index.Add("A", "BC", 5);
  index.Add("ZONE", "", 6);
  index.Add("ZONE", "Z1", 7);
  const struct {
    const char* className;
    const char* name;
    std::vector<int> positions;
  } cases[] = {
      {"ZONE", "Z1", {0, 3, 7}}, {"WALL", "Z1", {1}}, {"ZONE", "Z2", {2}}, {"AB", "C", {4}}, {"A", "BC", {5}},
      {"ZONE", "", {6}},         {"ABC", "", {}},     {"ZONE", "z1", {}}, {"WALL", "Z2", {}}, {"", "Z1", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(Positions(index, c.className, c.name), c.positions) << c.className << "/" << c.name;
}

TEST(ObjectIndex, KeepsEveryKeyAsItGrowsAndForgetsThemOnClear) {
  ObjectIndex index;
  constexpr int kObjects = 5000;
  for (int i = 0; i < kObjects; ++i) index.Add(i % 2 ? "SPACE" : "WALL", "object " + std::to_string(i / 2), i);
  for (int i = 0; i < kObjects; ++i) {
    ASSERT_EQ(Positions(index, i % 2 ? "SPACE" : "WALL", "object " + std::to_string(i / 2)), std::vector<int>{i}) << i;
  }
  EXPECT_TRUE(index.Find("SPACE", "object " + std::to_string(kObjects)).empty());
  index.Clear();
  EXPECT_TRUE(index.Find("WALL", "object 0").empty());
  index.Add("WALL", "object 0", 9);
  EXPECT_EQ(Positions(index, "WALL", "object 0"), std::vector<int>{9});
}

}  // namespace
