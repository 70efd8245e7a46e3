// The flat table of library names: every name entered is found with its number, the first entry
// of a name keeps it, and an empty name is a name like any other.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "library/name_hash.h"
#include "library/nametable.h"

namespace {

TEST(NameTable, FindsEveryNameWithTheNumberOfItsFirstEntry) {
  // The names view texts that outlive the table, as a library's file bytes do.
  std::vector<std::string> names = {"", "tHVG", "tHVG2", "t", "tHVG"};
  for (int k = 0; k < 3000; ++k) names.push_back("T" + std::to_string(k));
  // Names as long as a word of the hash, a word and a byte, two words and two words and a byte,
  // and long names that differ only in their last characters.
  for (const char* exact : {"12345678", "123456789", "1234567812345678", "12345678123456789"}) names.push_back(exact);
  for (int k = 0; k < 300; ++k) names.push_back("tCOMPGUIDE_HEAT_2_" + std::to_string(k % 17) + "_" + std::to_string(k));
  NameTable table;
  table.Reserve(4);  // far fewer than come: the table grows on the way
  for (size_t k = 0; k < names.size(); ++k) table.Insert(names[k], static_cast<int>(k));
  EXPECT_EQ(table.size(), names.size() - 1);
  ASSERT_NE(table.Find(""), nullptr);
  EXPECT_EQ(*table.Find(""), 0);
  EXPECT_EQ(*table.Find("tHVG"), 1);  // entered again at 4: the first number stays
  EXPECT_EQ(*table.Find("tHVG2"), 2);
  for (size_t k = 5; k < names.size(); ++k) {
    ASSERT_NE(table.Find(names[k]), nullptr) << names[k];
    EXPECT_EQ(*table.Find(names[k]), static_cast<int>(k)) << names[k];
  }
  for (const char* missing : {"tHV", "tHVG3", "T3000", " ", "1234567", "1234567812345679", "tCOMPGUIDE_HEAT_2_0_300"})
    EXPECT_EQ(table.Find(missing), nullptr) << missing;
  std::map<std::string, int> seen;
  table.ForEach([&](std::string_view name, int number) { seen.emplace(std::string(name), number); });
  EXPECT_EQ(seen.size(), table.size());
  EXPECT_EQ(seen.at(""), 0);
  table.Clear();
  EXPECT_EQ(table.Find("tHVG"), nullptr);
  EXPECT_EQ(table.size(), 0u);
}

// A copy of a table is a table of its own, and so is one moved or assigned; a table reserved for
// many names takes them with no growth, and one cleared takes names again.
TEST(NameTable, CopiesAndReservedTablesAnswerAsTheirOwn) {
  std::vector<std::string> names;
  for (int k = 0; k < 20000; ++k) names.push_back("tCOMPGUIDE_" + std::to_string(k));
  NameTable reserved;
  reserved.Reserve(names.size());
  for (size_t k = 0; k < names.size(); ++k) reserved.Insert(names[k], static_cast<int>(k));
  NameTable copy(reserved);
  copy.Insert("only in the copy", -1);
  NameTable assigned;
  assigned.Insert("replaced", 5);
  assigned = copy;
  NameTable moved(std::move(assigned));
  const NameTable* self = &moved;
  moved = *self;
  EXPECT_EQ(reserved.Find("only in the copy"), nullptr);
  EXPECT_EQ(*copy.Find("only in the copy"), -1);
  EXPECT_EQ(*moved.Find("only in the copy"), -1);
  EXPECT_EQ(moved.Find("replaced"), nullptr);
  for (size_t k = 0; k < names.size(); k += 7) {
    ASSERT_EQ(*reserved.Find(names[k]), static_cast<int>(k));
    ASSERT_EQ(*copy.Find(names[k]), static_cast<int>(k));
    ASSERT_EQ(*moved.Find(names[k]), static_cast<int>(k));
  }
  EXPECT_EQ(reserved.size(), names.size());
  EXPECT_EQ(moved.size(), names.size() + 1);
  reserved.Clear();
  EXPECT_EQ(reserved.Find(names[0]), nullptr);
  reserved.Insert(names[1], 9);
  EXPECT_EQ(*reserved.Find(names[1]), 9);
  EXPECT_EQ(*copy.Find(names[1]), 1);
  NameTable empty;
  NameTable emptyCopy(empty);
  EXPECT_EQ(emptyCopy.Find(""), nullptr);
  EXPECT_EQ(emptyCopy.size(), 0u);
}

// The hash worked out while a line's name is scanned is the table's own: a name of any length
// (within a word, a word exactly, across words, up to a text's end) and any bytes above the blank,
// ended by a blank, a tab, a control character or the end of the text, is found where the scan
// gives it, and entered with that hash it is found by Find.
TEST(NameTable, ANameHashedAsItIsScannedIsFoundByItsText) {
  std::mt19937_64 random(20251218);
  NameTable table;
  std::vector<std::string> names;
  names.reserve(6000);  // the table holds views of them
  for (int i = 0; i < 6000; ++i) {
    std::string name;
    const size_t size = i < 200 ? static_cast<size_t>(i % 40) : random() % 48;
    for (size_t k = 0; k < size; ++k) name += static_cast<char>(0x21 + random() % (0x100 - 0x21));
    const std::string follower = std::vector<std::string>{" 1 1 0.91", "\t", "\r\n", "\x01x", ""}[random() % 5];
    const std::string text = name + follower;
    uint32_t hash = 0;
    const char* end = name_hash::ScanName(text.data(), text.data() + text.size(), hash);
    ASSERT_EQ(end, text.data() + name.size()) << name;
    ASSERT_EQ(hash, name_hash::Of(name)) << name;
    names.push_back(name);
    table.Insert(names.back(), hash, i);
  }
  for (size_t i = 0; i < names.size(); ++i) {
    const int* found = table.Find(names[i]);
    ASSERT_NE(found, nullptr) << names[i];
    // The first entry of a name keeps it (short names come again).
    EXPECT_EQ(names[static_cast<size_t>(*found)], names[i]);
    EXPECT_LE(*found, static_cast<int>(i));
  }
}

}  // namespace
