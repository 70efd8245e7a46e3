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

// The owner of the objects, which the index asks for their names: a list of (class, name) by
// position, as a store holds its objects.
struct Names {
  std::vector<std::pair<std::string, std::string>> byPosition;
  static std::pair<std::string_view, std::string_view> At(const void* owner, int position) {
    const auto& names = static_cast<const Names*>(owner)->byPosition.at(static_cast<size_t>(position));
    return {names.first, names.second};
  }
  // Adds the object to the owner, then to the index, as the store does.
  void Add(ObjectIndex& index, std::string className, std::string name) {
    byPosition.emplace_back(std::move(className), std::move(name));
    const auto& added = byPosition.back();
    index.Add(added.first, added.second, static_cast<int>(byPosition.size()) - 1);
  }
};

TEST(ObjectIndex, FindsEveryObjectOfAClassAndNameInTheOrderAdded) {
  Names names;
  ObjectIndex index(&Names::At, &names);
  EXPECT_TRUE(index.Find("ZONE", "Z1").empty());
  names.Add(index, "ZONE", "Z1");
  names.Add(index, "WALL", "Z1");  // the same name in another class is another key
  names.Add(index, "ZONE", "Z2");
  names.Add(index, "ZONE", "Z1");  // a name given twice in a class keeps both positions
  names.Add(index, "AB", "C");     // class and name that join to the same text as the next
  names.Add(index, "A", "BC");
  names.Add(index, "ZONE", "");
  names.Add(index, "ZONE", "Z1");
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
  Names names;
  ObjectIndex index(&Names::At, &names);
  constexpr int kObjects = 5000;
  for (int i = 0; i < kObjects; ++i) names.Add(index, i % 2 ? "SPACE" : "WALL", "object " + std::to_string(i / 2));
  for (int i = 0; i < kObjects; ++i) {
    ASSERT_EQ(Positions(index, i % 2 ? "SPACE" : "WALL", "object " + std::to_string(i / 2)), std::vector<int>{i}) << i;
  }
  EXPECT_TRUE(index.Find("SPACE", "object " + std::to_string(kObjects)).empty());
  index.Clear();
  EXPECT_TRUE(index.Find("WALL", "object 0").empty());
  names.Add(index, "WALL", "object 0");
  EXPECT_EQ(Positions(index, "WALL", "object 0"), std::vector<int>{kObjects});
}

}  // namespace
