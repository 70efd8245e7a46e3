// The shipped weather tables as the engine reads them: every table that a step can name for
// every weather code of the definition file, with its shape, and values that make physical sense.
// The library headers come before GoogleTest: their classes have a member named TEST.
#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/boc.h"
#include "library/secrets.h"
#include "test_support.h"

namespace {

constexpr double kMissing = -5555;
// Hours of the illuminance tables: the lighting step looks up T3_Eext_ini .. T3_Eext_end + 1.
constexpr int kFirstDaylightHour = 4;
constexpr int kLastDaylightHour = 20;
const char* const kMonths[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
// Wall "ORIENTATION" columns: 1 South ... 5 North ... 9 Horizontal.
constexpr int kSouth = 1, kEast = 3, kNorth = 5, kHorizontal = 9;
// The collector row of each wall orientation 1-8 ("SES-ORIENTATION": 1 North, 2 North-East, ...).
constexpr std::array<int, 8> kCollectorRowOfWall = {5, 4, 3, 2, 1, 8, 7, 6};
constexpr int kSesHorizontalRow = 9, kSesRows = 9, kSesColumns = 7;

struct Family {
  std::string base;  // name before the weather suffix
  int rows, columns;
};

std::string DataFile(const std::string& relative) { return std::string(TOLV_DATA_DIR) + "/" + relative; }

class ShippedWeatherTables : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    testing_support::QuietLog log;
    // Loading checks each file's integrity trailer, which needs the shipped development secrets.
    ::unsetenv("TOLV_SECRETS");
    SetSecretsFolder(std::string(TOLV_DATA_DIR) + "/");
    tables_ = new PROJECTTables;
    tables_->Init(DataFile("VARNLib/VARNlibraryTab.lib"));
    defaults_ = new PROJECTDefaults;
    defaults_->Init(DataFile("VARNLib/VARNlibraryDef.lib"));
    BOC store;
    store.Init_NOT(DataFile("csv/tolv.csv"));
    codes_ = {"LON"};
    if (const Objeto* general = store.ClassByName("GENERAL")) {
      if (const Propiedad* weather = general->FindKeyword("WEATHER")) {
        for (const Codigo& c : weather->codes) {
          if (std::find(codes_.begin(), codes_.end(), c.name) == codes_.end()) codes_.push_back(c.name);
        }
      }
    }
  }
  static void TearDownTestSuite() {
    delete tables_;
    delete defaults_;
  }

  static double V(const std::string& name, int r, int c) { return tables_->Value(name, r, c); }
  static std::string Hour(const std::string& w, int h) { return "T3_Eext_" + w + "_" + std::to_string(h) + "30"; }

  static PROJECTTables* tables_;
  static PROJECTDefaults* defaults_;
  static std::vector<std::string> codes_;
};

PROJECTTables* ShippedWeatherTables::tables_ = nullptr;
PROJECTDefaults* ShippedWeatherTables::defaults_ = nullptr;
std::vector<std::string> ShippedWeatherTables::codes_;

TEST_F(ShippedWeatherTables, TheDefinitionFileOffersTheFiveLocations) {
  EXPECT_EQ(codes_, (std::vector<std::string>{"LON", "CAR", "EDI", "BEL", "JER"}));
}

// Every name that a step forms exists with exactly its shape, and no cell is the missing marker.
TEST_F(ShippedWeatherTables, EveryFamilyExistsForEveryCodeWithItsShape) {
  for (const char* name : {"T3_Eext_ini", "T3_Eext_end"}) {
    const double value = defaults_->Value(name);
    if (value != kMissing) {
      EXPECT_EQ(value, std::string(name) == "T3_Eext_ini" ? kFirstDaylightHour : kLastDaylightHour) << name;
    }
  }
  std::vector<Family> families = {{"T003_", 1, 12},   {"T010_", 12, 9},     {"tF_shade_", 12, 9},
                                  {"tVinf_", 12, 9},  {"T025fc_", 1, 12},   {"T025nc_", 1, 12},
                                  {"TSOL_", 1, 3},    {"TdlH_", 1, 12},     {"tWind_Vgen_", 1, 12},
                                  {"tWind_EPF_", 1, 12}};
  for (const std::string& w : codes_) {
    std::vector<std::pair<std::string, Family>> names;
    for (const Family& f : families) names.push_back({f.base + w, f});
    for (const char* mon : kMonths) names.push_back({"T033_" + w + "_" + mon, {"", kSesRows, kSesColumns}});
    for (int h = kFirstDaylightHour; h <= std::min(kLastDaylightHour + 1, 23); ++h) names.push_back({Hour(w, h), {"", 1, 12}});
    for (const auto& [name, f] : names) {
      SCOPED_TRACE(name);
      for (int r = 1; r <= f.rows; ++r) {
        for (int c = 1; c <= f.columns; ++c) ASSERT_NE(V(name, r, c), kMissing) << "cell " << r << ", " << c;
      }
      EXPECT_EQ(V(name, 1, f.rows * f.columns + 1), kMissing) << "more cells than " << f.rows << " x " << f.columns;
      if (f.rows > 1) {
        EXPECT_EQ(V(name, f.rows + 1, 1), kMissing);
      }
    }
  }
  EXPECT_EQ(tables_->MissingLookups(), 0);
}

// The source normals beside the generator: code -> kind -> twelve values.
std::map<std::string, std::map<std::string, std::vector<double>>> SourceNormals() {
  std::map<std::string, std::map<std::string, std::vector<double>>> normals;
  std::ifstream in(std::string(TOLV_SOURCE_DIR) + "/tools/weather/climate_normals.csv");
  std::string line;
  while (std::getline(in, line)) {
    std::vector<std::string> fields;
    std::stringstream s(line);
    for (std::string f; std::getline(s, f, ',');) fields.push_back(f);
    if (fields.size() != 14) continue;
    std::vector<double>& values = normals[fields[1]][fields[0]];
    for (size_t i = 2; i < fields.size(); ++i) values.push_back(std::stod(fields[i]));
  }
  return normals;
}

TEST_F(ShippedWeatherTables, TemperaturesFollowTheNormals) {
  const auto normals = SourceNormals();
  for (const std::string& w : codes_) {
    SCOPED_TRACE(w);
    ASSERT_TRUE(normals.count(w) && normals.at(w).count("tmax") && normals.at(w).count("tmin"));
    for (int m = 1; m <= 12; ++m) {
      const double mean = (normals.at(w).at("tmax")[m - 1] + normals.at(w).at("tmin")[m - 1]) / 2;
      const double te = V("T003_" + w, 1, m);
      EXPECT_NEAR(te, mean, 0.01) << "month " << m;
      // Nights are colder and occupied hours warmer than the day's mean, within the daily range.
      EXPECT_LT(V("T025nc_" + w, 1, m), te) << "month " << m;
      EXPECT_GT(V("T025fc_" + w, 1, m), te) << "month " << m;
      EXPECT_GE(V("T025nc_" + w, 1, m), normals.at(w).at("tmin")[m - 1]);
      EXPECT_LE(V("T025fc_" + w, 1, m), normals.at(w).at("tmax")[m - 1]);
    }
    EXPECT_GT(V("T003_" + w, 1, 7), V("T003_" + w, 1, 1));
  }
}

TEST_F(ShippedWeatherTables, IrradiationIsConsistentAcrossPlanesAndSeasons) {
  const auto normals = SourceNormals();
  for (const std::string& w : codes_) {
    SCOPED_TRACE(w);
    const std::string t010 = "T010_" + w;
    for (int m = 1; m <= 12; ++m) {
      SCOPED_TRACE(kMonths[m - 1]);
      const std::string t033 = "T033_" + w + "_" + kMonths[m - 1];
      const double horizontal = V(t010, m, kHorizontal);
      EXPECT_NEAR(horizontal, normals.at(w).at("ghi")[m - 1] * 3.6, 0.01) << "kWh/m2 of the normals in MJ/m2";
      EXPECT_GT(V(t010, m, kSouth), V(t010, m, kNorth));
      for (int o = 1; o <= 8; ++o) {
        EXPECT_GT(V(t010, m, o), 0) << "orientation " << o;
        // The vertical plane of the collector tables is the wall's plane of the same direction.
        EXPECT_EQ(V(t033, kCollectorRowOfWall[o - 1], kSesColumns), V(t010, m, o)) << "orientation " << o;
      }
      for (int r = 1; r <= kSesRows; ++r) {
        EXPECT_EQ(V(t033, r, 1), horizontal) << "inclination 0, row " << r;
        for (int c = 1; c <= kSesColumns; ++c) EXPECT_GE(V(t033, r, c), 0);
      }
      for (int c = 1; c <= kSesColumns; ++c) EXPECT_EQ(V(t033, kSesHorizontalRow, c), horizontal);
      // A south plane tilted towards the winter sun gains over the horizontal, a north one loses.
      if (m <= 2 || m >= 11) {
        EXPECT_GT(V(t033, kCollectorRowOfWall[kSouth - 1], 4), horizontal);
        EXPECT_LT(V(t033, kCollectorRowOfWall[kNorth - 1], 4), horizontal);
      }
      for (int o = 1; o <= 9; ++o) {
        const double f = V("tF_shade_" + w, m, o);
        EXPECT_GE(f, 0);
        EXPECT_LE(f, 1);
      }
    }
    EXPECT_GT(V(t010, 7, kHorizontal), V(t010, 12, kHorizontal));
    // Blinds on a south facade are down for more of its gain than on a north one.
    EXPECT_GT(V("tF_shade_" + w, 12, kSouth), V("tF_shade_" + w, 12, kNorth));
    // Reference solar gain April to September: east facade and rooflight, both positive; the
    // tall-zone rooflight reference is the same glazing.
    double east = 0;
    for (int m = 4; m <= 9; ++m) east += V(t010, m, kEast);
    EXPECT_NEAR(V("TSOL_" + w, 1, 1), east / 3.6 * 0.68 * 0.9, 0.1);
    EXPECT_GT(V("TSOL_" + w, 1, 2), V("TSOL_" + w, 1, 1));
    EXPECT_EQ(V("TSOL_" + w, 1, 3), V("TSOL_" + w, 1, 2));
  }
}

// Zero before sunrise and after sunset, one daylit stretch no longer than the day, highest around
// midday clock time.
TEST_F(ShippedWeatherTables, IlluminanceIsDaylitAroundMidday) {
  for (const std::string& w : codes_) {
    SCOPED_TRACE(w);
    for (int m = 1; m <= 12; ++m) {
      SCOPED_TRACE(kMonths[m - 1]);
      std::vector<double> e;
      for (int h = kFirstDaylightHour; h <= kLastDaylightHour + 1; ++h) e.push_back(V(Hour(w, h), 1, m));
      EXPECT_EQ(e.front(), 0) << "04:30";
      EXPECT_TRUE(std::all_of(e.begin(), e.end(), [](double x) { return x >= 0; }));
      const auto first = std::find_if(e.begin(), e.end(), [](double x) { return x > 0; });
      const auto last = std::find_if(e.rbegin(), e.rend(), [](double x) { return x > 0; }).base();
      ASSERT_TRUE(first < last);
      EXPECT_TRUE(std::all_of(first, last, [](double x) { return x > 0; })) << "one daylit stretch";
      EXPECT_LE(last - first, V("TdlH_" + w, 1, m) + 1) << "daylit half-hours within the day length";
      const int peakHour = kFirstDaylightHour + static_cast<int>(std::max_element(e.begin(), e.end()) - e.begin());
      EXPECT_GE(peakHour, 11);
      EXPECT_LE(peakHour, 13);
      EXPECT_GT(V(Hour(w, 12), 1, m), 1.0) << "klux at 12:30";
      EXPECT_LT(V(Hour(w, 12), 1, m), 60.0) << "klux at 12:30";
    }
    EXPECT_EQ(V(Hour(w, kLastDaylightHour + 1), 1, 12), 0) << "21:30 in December";
    EXPECT_GT(V(Hour(w, 12), 1, 6), V(Hour(w, 12), 1, 12));
  }
}

// Day length counts from the upper limb's rise to its set with standard refraction, as almanacs
// do: London has about 16 h 35 min on 11 June and 7 h 55 min on 10 December (the mean days of
// those months), some 15 minutes more than the geometric day of the sun's centre.
TEST_F(ShippedWeatherTables, DayLengthFollowsTheAlmanacConvention) {
  EXPECT_NEAR(V("TdlH_LON", 1, 6), 16.58, 0.08);
  EXPECT_NEAR(V("TdlH_LON", 1, 12), 7.92, 0.06);
  for (const std::string& w : codes_) {
    SCOPED_TRACE(w);
    // Over the year the days average a little more than 12 hours.
    double sum = 0;
    for (int m = 1; m <= 12; ++m) sum += V("TdlH_" + w, 1, m);
    EXPECT_GT(sum / 12, 12.05);
    EXPECT_LT(sum / 12, 12.4);
  }
}

// The peak irradiance of a clear day on each wall orientation (rows) by month (columns): the
// morning and afternoon faces mirror each other, a low winter sun peaks on a south wall above the
// horizontal and a north wall sees only diffuse light in winter.
TEST_F(ShippedWeatherTables, PeakIrradianceIsTheClearDayPeakOfEachPlane) {
  constexpr int kSouthEast = 2, kNorthEast = 4, kNorthWest = 6, kWest = 7, kSouthWest = 8;
  for (int m = 1; m <= 12; ++m) {
    SCOPED_TRACE(kMonths[m - 1]);
    for (int o = 1; o <= 9; ++o) {
      EXPECT_GT(V("tCIBSEA230", o, m), 0) << "orientation " << o;
      EXPECT_LT(V("tCIBSEA230", o, m), 1100) << "orientation " << o << " above a clear sky";
    }
    EXPECT_EQ(V("tCIBSEA230", kEast, m), V("tCIBSEA230", kWest, m));
    EXPECT_EQ(V("tCIBSEA230", kSouthEast, m), V("tCIBSEA230", kSouthWest, m));
    EXPECT_EQ(V("tCIBSEA230", kNorthEast, m), V("tCIBSEA230", kNorthWest, m));
    EXPECT_GT(V("tCIBSEA230", kSouth, m), V("tCIBSEA230", kNorth, m));
  }
  EXPECT_GT(V("tCIBSEA230", kSouth, 12), V("tCIBSEA230", kHorizontal, 12));
  EXPECT_LT(V("tCIBSEA230", kSouth, 6), V("tCIBSEA230", kHorizontal, 6));
  EXPECT_LT(V("tCIBSEA230", kNorth, 12), 100);
  EXPECT_EQ(V("tCIBSEA230", 9, 13), kMissing) << "9 x 12";
}

TEST_F(ShippedWeatherTables, DayLengthAndWindAreInRange) {
  for (const std::string& w : codes_) {
    SCOPED_TRACE(w);
    EXPECT_GT(V("TdlH_" + w, 1, 6), 15);
    EXPECT_LT(V("TdlH_" + w, 1, 12), 9);
    for (int m = 1; m <= 12; ++m) {
      const double v = V("tWind_Vgen_" + w, 1, m);
      EXPECT_GT(v, 1);
      EXPECT_LT(v, 15);
      EXPECT_GT(V("tWind_EPF_" + w, 1, m), 1.5);
      EXPECT_LT(V("tWind_EPF_" + w, 1, m), 2.5);
      for (int o = 1; o <= 9; ++o) {
        EXPECT_GT(V("tVinf_" + w, m, o), 0);
        EXPECT_LE(V("tVinf_" + w, m, o), v) << "a sheltered face sees less than the open 10 m wind";
      }
    }
  }
}

}  // namespace
