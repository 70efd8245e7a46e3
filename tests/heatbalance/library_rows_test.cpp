// The monthly library rows that the heat-balance steps read (days of the month, outdoor
// temperatures by weather): kept once read, each must still answer as the table's cells do,
// whichever weather or table set asks, after a cell has changed, and for a table the set does
// not hold, whose every read is counted as missed.
#include "heat_balance_support.h"

#include <string>

#include "heatbalance/space_balance.h"

// Its own namespace: the test program compiles its files as one unit.
namespace heatbalance_library_rows_test {

using heat_balance_testing::Building;
using heat_balance_testing::Fixture;
using testing_support::QuietLog;

namespace {

Monthly CellsOf(const PROJECTTables& tables, const std::string& name) {
  Monthly row;
  for (int m = 1; m <= 12; ++m) row[static_cast<size_t>(m - 1)] = tables.Value(name, 1, m);
  return row;
}

TEST(LibraryRows, AnswerAsTheCellsOfTheSetAskedWould) {
  QuietLog log;
  Fixture f(log, Building("", "\"Z\" = ZONE\n   AREA = 100\n   HEIGHT = 3\n   ACTIVITY = 2\n   ..\n"));
  ASSERT_TRUE(f.Loaded());
  const BOC& store = f.Store();
  const int general = f.General();
  PROJECTTables tables = heat_balance_testing::Shipped().tables;  // a set of its own, changed below

  // Each weather its own row, through the general object's code or without one; a name given as
  // text, which is not kept, reads the same.
  const std::string prefix = "T003";
  for (const char* weather : {"LON", "EDI", "LON"}) {
    f.Set(general, "WEATHER", weather);
    const Monthly expected = CellsOf(tables, "T003_" + std::string(weather));
    EXPECT_EQ(heat_balance::WeatherRow(tables, store, general, "T003"), expected) << weather;
    EXPECT_EQ(heat_balance::WeatherRow(tables, store, general, prefix), expected) << weather;
  }
  EXPECT_EQ(heat_balance::WeatherRow(tables, store, -1, "T003"), CellsOf(tables, "T003_LON"));
  EXPECT_EQ(heat_balance::MonthlyRow(tables, "NJ"), CellsOf(tables, "NJ"));

  // A cell changed after the row was read, and a copy of the set with a cell of its own: each
  // row follows the set it is asked of.
  f.Set(general, "WEATHER", "LON");
  const Monthly outdoor = heat_balance::WeatherRow(tables, store, general, "T003");
  const Monthly days = heat_balance::MonthlyRow(tables, "NJ");
  tables.ValueMod("T003_LON", 1, 2, outdoor[1] + 7);
  tables.ValueMod("NJ", 1, 2, 29);
  EXPECT_EQ(heat_balance::WeatherRow(tables, store, general, "T003")[1], outdoor[1] + 7);
  EXPECT_EQ(heat_balance::MonthlyRow(tables, "NJ")[1], 29);
  PROJECTTables other = tables;
  other.ValueMod("T003_LON", 1, 2, outdoor[1] - 3);
  other.ValueMod("NJ", 1, 2, days[1]);
  EXPECT_EQ(heat_balance::WeatherRow(other, store, general, "T003")[1], outdoor[1] - 3);
  EXPECT_EQ(heat_balance::MonthlyRow(other, "NJ"), days);
  EXPECT_EQ(heat_balance::WeatherRow(tables, store, general, "T003")[1], outdoor[1] + 7);
  EXPECT_EQ(heat_balance::MonthlyRow(tables, "NJ")[1], 29);

  // Rows of tables the set does not hold: -5555 in every month, and twelve missed lookups each
  // time, as reading their cells would count.
  const long missed = tables.MissingLookups();
  for (int twice = 0; twice < 2; ++twice) {
    for (double v : heat_balance::MonthlyRow(tables, "tNoSuchRow")) EXPECT_EQ(v, -5555);
    for (double v : heat_balance::WeatherRow(tables, store, general, "tNoSuchRow")) EXPECT_EQ(v, -5555);
  }
  EXPECT_EQ(tables.MissingLookups(), missed + 4 * 12);
}

}  // namespace

}  // namespace heatbalance_library_rows_test
