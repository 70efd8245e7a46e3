#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "model/record_list.h"

namespace project_record_list {

struct Item {
  int id = 0;
  std::string label;
};

// The model's records point at one another's members while their lists grow (a zone's walls
// are filled after the zone has joined its system): a record must never move once appended.
TEST(RecordList, RecordsStayInPlaceAndCopiesAreIndependent) {
  RecordList<Item> list;
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(list.begin(), list.end());
  EXPECT_THROW(list.at(0), std::out_of_range);

  std::vector<const Item*> places;
  for (int k = 0; k < 100; ++k) {
    if (k % 2 == 0) {
      places.push_back(&list.emplace_back(Item{k, "item " + std::to_string(k)}));
    } else {
      list.push_back({k, "odd"});
      places.push_back(&list.back());
    }
  }
  ASSERT_EQ(list.size(), 100u);
  int expected = 0;
  for (const Item& item : list) {
    EXPECT_EQ(&item, places[static_cast<size_t>(expected)]);
    EXPECT_EQ(item.id, expected);
    ++expected;
  }
  EXPECT_EQ(expected, 100);
  EXPECT_EQ(&list.front(), places.front());
  EXPECT_EQ(&list[57], places[57]);
  EXPECT_THROW(list.at(100), std::out_of_range);

  RecordList<Item> copy = list;
  copy[3].label = "changed";
  EXPECT_EQ(list[3].label, "odd");
  EXPECT_NE(&copy[3], &list[3]);
  RecordList<Item> moved = std::move(copy);
  EXPECT_EQ(moved[3].label, "changed");
  EXPECT_EQ(moved.size(), 100u);

  list.clear();
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(list.begin(), list.end());
}

}  // namespace project_record_list
