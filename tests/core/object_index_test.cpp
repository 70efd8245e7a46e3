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
  // Adds the object to the owner, then to the index, as the store does: into the table at once,
  // or for later.
  void Add(ObjectIndex& index, std::string className, std::string name, bool later = false) {
    byPosition.emplace_back(std::move(className), std::move(name));
    const auto& added = byPosition.back();
    const int position = static_cast<int>(byPosition.size()) - 1;
    if (later) {
      index.AddForLater(position);
    } else {
      index.Add(added.first, added.second, position);
    }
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

// Positions added for later are put in the table when a search first needs it, in the order
// added, before any added at once after them: searches between the additions, a key shared only
// by a later addition, the two ways mixed, and the question of shared keys asked with no search
// before it all answer as an index that took each position at once.
TEST(ObjectIndex, AnswersForPositionsAddedForLaterAsForThoseAddedAtOnce) {
  for (const bool mixed : {false, true}) {
    Names names;
    ObjectIndex index(&Names::At, &names);
    names.Add(index, "ZONE", "Z1", true);
    names.Add(index, "ZONE", "Z2", true);
    EXPECT_FALSE(index.HasSharedKeys());
    EXPECT_EQ(Positions(index, "ZONE", "Z2"), std::vector<int>{1});
    names.Add(index, "ZONE", "Z1", true);
    EXPECT_TRUE(index.HasSharedKeys());
    EXPECT_EQ(Positions(index, "ZONE", "Z1"), (std::vector<int>{0, 2}));
    for (int i = 0; i < 300; ++i) names.Add(index, "WALL", "W" + std::to_string(i), !mixed || i % 3 != 0);
    names.Add(index, "ZONE", "Z1", true);
    if (mixed) names.Add(index, "ZONE", "Z1", false);  // after the one added for later
    EXPECT_EQ(Positions(index, "ZONE", "Z1"), mixed ? (std::vector<int>{0, 2, 303, 304}) : (std::vector<int>{0, 2, 303}));
    for (int i = 0; i < 300; ++i) ASSERT_EQ(Positions(index, "WALL", "W" + std::to_string(i)), std::vector<int>{i + 3});
  }
  Names names;
  ObjectIndex index(&Names::At, &names);
  names.Add(index, "ZONE", "Z1", true);
  names.Add(index, "ZONE", "Z1", true);
  EXPECT_TRUE(index.HasSharedKeys());
  index.Clear();
  EXPECT_FALSE(index.HasSharedKeys());
  EXPECT_TRUE(index.Find("ZONE", "Z1").empty());
}

}  // namespace
