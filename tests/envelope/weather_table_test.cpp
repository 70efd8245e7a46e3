// The weather tables that the envelope and heat-balance steps read: found once for a table set,
// weather and prefix, each read must still answer as a lookup of "<prefix>_<weather>" by its name
// would, whichever building, weather or table set asks, and after the set has changed.
#include "envelope_support.h"

#include <string>

#include "envelope/envelope_rules.h"
#include "model/monthly_values.h"

using envelope_testing::Building;
using envelope_testing::Load;
using envelope_testing::RoundFigures;
using testing_support::QuietLog;

namespace {

TEST(WeatherTable, AnswersAsTheLookupByItsNameWould) {
  QuietLog log;
  Building b = Load(log, envelope_testing::Preamble(), RoundFigures());
  ASSERT_FALSE(b.loaded.stopped) << b.Why(log);
  const BOC& store = b.Store();
  const int general = b.At("Building");
  PROJECTTables tables = RoundFigures().tables;  // a set of its own, changed below

  // Each weather gets its own table, through the general object's code or without one.
  const std::string prefix = "T003";
  for (const char* weather : {"LON", "EDI", "LON"}) {
    b.Set("Building", "WEATHER", weather);
    for (int m = 1; m <= 12; ++m) {
      EXPECT_EQ(envelope::WeatherTable(tables, store, general, "T003").Value(1, m),
                tables.Value("T003_" + std::string(weather), 1, m))
          << weather << " month " << m;
      // A prefix given as text, which is not kept, finds the same.
      EXPECT_EQ(envelope::WeatherTable(tables, store, general, prefix).Value(1, m),
                tables.Value("T003_" + std::string(weather), 1, m));
    }
  }
  EXPECT_EQ(envelope::WeatherTable(tables, store, -1, "T003").Value(1, 3), tables.Value("T003_LON", 1, 3));

  // A cell changed after the table was found, and another set of the same tables with a cell of
  // its own: each read follows the set it is asked of.
  b.Set("Building", "WEATHER", "LON");
  const double before = envelope::WeatherTable(tables, store, general, "T003").Value(1, 1);
  tables.ValueMod("T003_LON", 1, 1, before + 7);
  EXPECT_EQ(envelope::WeatherTable(tables, store, general, "T003").Value(1, 1), before + 7);
  PROJECTTables other = tables;
  other.ValueMod("T003_LON", 1, 1, before - 3);
  EXPECT_EQ(envelope::WeatherTable(other, store, general, "T003").Value(1, 1), before - 3);
  EXPECT_EQ(envelope::WeatherTable(tables, store, general, "T003").Value(1, 1), before + 7);

  // A table the set does not hold reads as missing, each read counted as one missed lookup.
  const long missed = tables.MissingLookups();
  const PROJECTTables::NumericTable none = envelope::WeatherTable(tables, store, general, "tNoSuchTable");
  EXPECT_EQ(none.Value(1, 1), -5555);
  EXPECT_EQ(envelope::WeatherTable(tables, store, general, "tNoSuchTable").Value(2, 1), -5555);
  EXPECT_EQ(tables.MissingLookups(), missed + 2);
}

// A column of a weather table (the months of one orientation), kept once read: each must answer
// as the cells of the set asked, for each orientation and weather, after a cell has changed and
// for a copy of the set; a table the set does not hold counts every read as missed.
TEST(WeatherTable, ColumnsAnswerAsTheCellsOfTheSetAskedWould) {
  QuietLog log;
  Building b = Load(log, envelope_testing::Preamble(), project_testing::Shipped());
  ASSERT_FALSE(b.loaded.stopped) << b.Why(log);
  const BOC& store = b.Store();
  const int general = b.At("Building");
  PROJECTTables tables = project_testing::Shipped().tables;  // a set of its own, changed below

  const auto cells = [](const PROJECTTables& set, const std::string& name, int column) {
    Monthly months;
    for (int m = 1; m <= 12; ++m) months[static_cast<size_t>(m - 1)] = set.Value(name, m, column);
    return months;
  };
  const std::string prefix = "T010";
  for (const char* weather : {"LON", "EDI", "LON"}) {
    b.Set("Building", "WEATHER", weather);
    for (int orientation = 1; orientation <= 9; ++orientation) {
      const Monthly expected = cells(tables, "T010_" + std::string(weather), orientation);
      EXPECT_EQ(envelope::WeatherColumn(tables, store, general, "T010", orientation), expected) << weather;
      EXPECT_EQ(envelope::WeatherColumn(tables, store, general, prefix, orientation), expected) << weather;
    }
  }

  b.Set("Building", "WEATHER", "LON");
  const Monthly south = envelope::WeatherColumn(tables, store, general, "T010", 1);
  tables.ValueMod("T010_LON", 3, 1, south[2] + 7);
  EXPECT_EQ(envelope::WeatherColumn(tables, store, general, "T010", 1)[2], south[2] + 7);
  PROJECTTables other = tables;
  other.ValueMod("T010_LON", 3, 1, south[2] - 3);
  EXPECT_EQ(envelope::WeatherColumn(other, store, general, "T010", 1)[2], south[2] - 3);
  EXPECT_EQ(envelope::WeatherColumn(tables, store, general, "T010", 1)[2], south[2] + 7);

  const long missed = tables.MissingLookups();
  for (int twice = 0; twice < 2; ++twice) {
    for (double v : envelope::WeatherColumn(tables, store, general, "tNoSuchTable", 2)) EXPECT_EQ(v, -5555);
  }
  EXPECT_EQ(tables.MissingLookups(), missed + 2 * 12);
}

}  // namespace
