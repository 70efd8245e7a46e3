// The external illuminance that the lighting day reads: for every weather code of the definition
// file (and "LON", the code of a building without a general object), every hour of the day that
// the day can ask for has its table, and hours outside the tables are dark.
#include "lighting_test_support.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using lighting_testing::Cell;
using lighting_testing::Default;
using lighting_testing::Frame;
using lighting_testing::Shipped;
using lighting_testing::StoreOf;
using lighting_testing::Zones;
using project_testing::Libraries;
using project_testing::Loaded;
using project_testing::LoadText;
using testing_support::QuietLog;

namespace {

std::vector<std::string> WeatherCodes(const BOC& store) {
  std::vector<std::string> codes = {"LON"};
  const Objeto* general = store.ClassByName("GENERAL");
  const Propiedad* weather = general != nullptr ? general->FindKeyword("WEATHER") : nullptr;
  if (weather != nullptr) {
    for (const Codigo& c : weather->codes) {
      if (std::find(codes.begin(), codes.end(), c.name) == codes.end()) codes.push_back(c.name);
    }
  }
  return codes;
}

std::string Table(const std::string& weather, double hour) {
  return "T3_Eext_" + weather + "_" + std::to_string(static_cast<int>(std::floor(hour + 0.5))) + "30";
}

// Every quarter hour of the day, which covers the whole hours that the lighting day steps
// through and the fractional ones that the illuminance step accepts.
TEST(ExternalIlluminance, EveryHourTheDayCanAskForHasItsTableForEveryWeatherCode) {
  QuietLog log;
  const Loaded l = LoadText(log, Frame() + project_testing::Zone("Zone"));
  ASSERT_FALSE(l.stopped) << log.Console();
  BOC& store = StoreOf(l);
  ZONE& zone = *Zones(l).at(0);
  Libraries& lib = Shipped();
  const double first = Default("T3_Eext_ini"), last = Default("T3_Eext_end");
  ASSERT_EQ(first, 4);
  ASSERT_EQ(last, 20);
  const std::vector<std::string> codes = WeatherCodes(store);
  ASSERT_GT(codes.size(), 1u);
  const long missingBefore = lib.tables.MissingLookups();
  for (const std::string& weather : codes) {
    SCOPED_TRACE(weather);
    store.ModKey(zone.generalPosition, "WEATHER", weather);
    for (int m = 1; m <= 12; ++m) {
      for (double t = 0; t < 24; t += 0.25) {
        const double klux = zone.fLIGHT_EEXT_H(lib.defaults, lib.tables, store, m, t);
        if (t < first || t > last + 1) {
          EXPECT_EQ(klux, 0) << "month " << m << ", hour " << t;
          continue;
        }
        const double cell = Cell(Table(weather, t), 1, m);
        ASSERT_NE(cell, -5555) << Table(weather, t) << " month " << m;
        EXPECT_GE(cell, 0);
        EXPECT_LT(cell, 150);  // below the illuminance of a clear summer sky at noon
        EXPECT_EQ(klux, cell) << "month " << m << ", hour " << t;
      }
      EXPECT_GT(zone.fLIGHT_EEXT_H(lib.defaults, lib.tables, store, m, 12), 0) << "noon of month " << m;
    }
  }
  EXPECT_EQ(lib.tables.MissingLookups(), missingBefore);
}

TEST(ExternalIlluminance, ABuildingWithoutGeneralObjectTakesLondon) {
  QuietLog log;
  const Loaded l = LoadText(log, Frame("   WEATHER = EDI\n") + project_testing::Zone("Zone"));
  ASSERT_FALSE(l.stopped) << log.Console();
  ZONE zone = *Zones(l).at(0);
  zone.generalPosition = -1;
  Libraries& lib = Shipped();
  for (int m = 1; m <= 12; ++m) {
    EXPECT_EQ(zone.fLIGHT_EEXT_H(lib.defaults, lib.tables, StoreOf(l), m, 12), Cell("T3_Eext_LON_1230", 1, m));
  }
}

// The hour after the last table's hour is still read, at half past it; beyond it is dark.
TEST(ExternalIlluminance, TheHourAfterTheLastIsReadAndNoLater) {
  QuietLog log;
  const Loaded l = LoadText(log, Frame() + project_testing::Zone("Zone"));
  ASSERT_FALSE(l.stopped) << log.Console();
  PROJECTTables tables = Shipped().tables;
  tables.ValueMod("T3_Eext_LON_2130", 1, 6, 5);
  tables.ValueMod("T3_Eext_LON_430", 1, 6, 7);
  ZONE& zone = *Zones(l).at(0);
  const auto at = [&](double t) { return zone.fLIGHT_EEXT_H(Shipped().defaults, tables, StoreOf(l), 6, t); };
  EXPECT_EQ(at(20.6), 5);  // rounds to hour 21
  EXPECT_EQ(at(21), 5);
  EXPECT_EQ(at(21.01), 0);
  EXPECT_EQ(at(4), 7);
  EXPECT_EQ(at(3.99), 0);
  // A cell changed after its table was found: the next day reads the set as it is now.
  tables.ValueMod("T3_Eext_LON_430", 1, 6, 9);
  EXPECT_EQ(at(4), 9);
}

}  // namespace
