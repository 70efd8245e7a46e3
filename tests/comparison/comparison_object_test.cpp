// A comparison object finds its class once for each class name and store: an object made after
// the store's classes were read again, or named by a text that has changed where it lies, is of
// the class its name names now; the first value given to a keyword stays.
#include "comparison/comparison_object.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "core/boc.h"
#include "core/keywordvalue.h"
#include "test_support.h"

using testing_support::QuietLog;
using testing_support::WriteBytes;

namespace comparison_object_test {

namespace {

// Two classes; in the second file WALL comes second and has a keyword more.
constexpr const char* kFirstDefinitions =
    ",1,1,WALL,-6666,-6666,,\n"
    ",2,1,AREA,1,0,-6666,-6666,-6666,-6666,-6666,-6666,,\n"
    ",1,2,ZONE,-6666,-6666,,\n"
    ",2,1,HEIGHT,1,0,-6666,-6666,-6666,-6666,-6666,-6666,,\n";
constexpr const char* kSecondDefinitions =
    ",1,1,ZONE,-6666,-6666,,\n"
    ",2,1,HEIGHT,1,0,-6666,-6666,-6666,-6666,-6666,-6666,,\n"
    ",1,2,WALL,-6666,-6666,,\n"
    ",2,1,LENGTH,1,0,-6666,-6666,-6666,-6666,-6666,-6666,,\n"
    ",2,2,AREA,1,0,-6666,-6666,-6666,-6666,-6666,-6666,,\n";

}  // namespace

TEST(ComparisonObject, ClassesReadAgainAndNamesThatChangeTakeTheClassTheyNameNow) {
  QuietLog log;
  const std::string first = log.Scratch().File("first.csv");
  const std::string second = log.Scratch().File("second.csv");
  WriteBytes(first, kFirstDefinitions);
  WriteBytes(second, kSecondDefinitions);
  BOC store;
  store.Init_NOT(first);
  ComparisonObject before(store, "W1", "WALL");
  before.Number("AREA", 2);
  before.Number("LENGTH", 5);  // not a keyword of this WALL: kept outside its layout
  EXPECT_EQ(before.AppendTo(store), 0);
  EXPECT_EQ(store.Object(0).classNumber, 1);
  EXPECT_EQ(store.Object(0).BoundLayout(), store.ClassByName("WALL")->Layout().get());

  store.ClearObjects();
  store.Init_NOT(second);
  ComparisonObject after(store, "W2", "WALL");
  after.Number("LENGTH", 3);
  after.Number("LENGTH", 4);  // the first value stays
  after.AppendTo(store);
  EXPECT_EQ(store.Object(0).classNumber, 2);
  EXPECT_EQ(store.Object(0).ClassName(), "WALL");
  EXPECT_EQ(store.Object(0).BoundLayout(), store.ClassByName("WALL")->Layout().get());
  EXPECT_EQ(store.Vnum(0, "LENGTH"), 3);

  // One buffer holding one class name, then another.
  char name[] = "WALL";
  ComparisonObject wall(store, "W3", std::string_view(name));
  wall.AppendTo(store);
  std::copy_n("ZONE", 4, name);
  ComparisonObject zone(store, "Z1", std::string_view(name));
  zone.Number("HEIGHT", 2.5);
  zone.AppendTo(store);
  EXPECT_EQ(store.Object(1).ClassName(), "WALL");
  EXPECT_EQ(store.Object(2).ClassName(), "ZONE");
  EXPECT_EQ(store.Object(2).classNumber, 1);
  EXPECT_EQ(store.Vnum(2, "HEIGHT"), 2.5);
}

TEST(ComparisonObject, ValuesStandInTheFileAsTheirTextsGiveThem) {
  QuietLog log;
  const std::string definitions = log.Scratch().File("defs.csv");
  WriteBytes(definitions,
             ",1,1,DOOR,-6666,-6666,,\n"
             ",2,1,CONSTRUCTION,3,NC,CONSTRUCTION,-6666,-6666,-6666,-6666,-6666,,\n"
             ",2,2,MULTIPLIER,1,0,-6666,-6666,-6666,-6666,-6666,-6666,,\n"
             ",2,3,COUNT,1,0,-6666,-6666,-6666,-6666,-6666,-6666,,\n"
             ",2,4,AREA,1,0,-6666,-6666,-6666,-6666,-6666,-6666,,\n"
             ",2,5,SERIES,5,( 5 ),-6666,-6666,-6666,-6666,-6666,-6666,,\n");
  BOC store;
  store.Init_NOT(definitions);
  ComparisonObject door(store, "Door", "_Not_DOOR", "DOOR");
  const std::string longName(200, 'n');
  door.Reference("CONSTRUCTION", longName, " (H&C)");
  door.Reference("CONSTRUCTION", "second");
  door.Whole("MULTIPLIER", 12);
  door.Whole("COUNT", 12345678);
  door.Number("AREA", 1.0 / 3);
  door.ListText("SERIES", "{ 0.50, \"a b\" }");  // copied as it stands, whatever it holds
  door.ListText("SERIES", "{ 1 }");
  door.AppendTo(store);
  EXPECT_EQ(store.Object(0).name, "Door_Not_DOOR");
  EXPECT_EQ(store.Vtext(0, "CONSTRUCTION"), "\"" + longName + " (H&C)\"");
  EXPECT_EQ(store.Vtext(0, "MULTIPLIER"), "12");
  EXPECT_EQ(store.Vtext(0, "COUNT"), "12345678");
  EXPECT_EQ(store.Vnum(0, "COUNT"), 12345678);
  EXPECT_EQ(store.Vtext(0, "AREA"), "0.333333");
  EXPECT_EQ(store.Vtext(0, "SERIES"), "{ 0.50, \"a b\" }");
  EXPECT_EQ(store.Value(0, "SERIES").type, LNUM);
}

TEST(ComparisonObject, ANumberMetAgainIsStoredAsItsSixDigitValue) {
  // Each number twice over: the second time, and after thousands of others have passed, the
  // value stored is still the one its six-digit text reads as.
  QuietLog log;
  const std::string definitions = log.Scratch().File("defs.csv");
  WriteBytes(definitions,
             ",1,1,WALL,-6666,-6666,,\n"
             ",2,1,AREA,1,0,-6666,-6666,-6666,-6666,-6666,-6666,,\n");
  BOC store;
  store.Init_NOT(definitions);
  std::vector<double> numbers = {0.0, -0.0, 1, 1.0 / 3, -2.0 / 3, 1234567.5, 1e-7, 0.00012345678};
  for (int i = 1; i <= 3000; ++i) numbers.push_back((i % 2 == 0 ? -1 : 1) * i * 1.2345678e-3);
  for (int pass = 0; pass < 2; ++pass) {
    for (const double x : numbers) {
      ComparisonObject wall(store, "W", "WALL");
      wall.Number("AREA", x);
      const int at = wall.AppendTo(store);
      ASSERT_EQ(std::bit_cast<uint64_t>(store.Vnum(at, "AREA")), std::bit_cast<uint64_t>(NumberTextValue(x))) << x;
      ASSERT_EQ(store.Vtext(at, "AREA"), NumberTextOf(x)) << x;
    }
  }
}

}  // namespace comparison_object_test
