// The shipped activity database: its layout, the physical sense of every activity's values, and
// the agreement of the monthly accumulations with the figures they are built from.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "shipped_library.h"
#include "test_support.h"

namespace {

constexpr int kMonths = 12;

const PROJECTTables& Database() { return Shipped().activities; }

double DaysOf(int month) { return Shipped().general.Value("NJ", 1, month); }

void ExpectNear(double actual, double expected, const std::string& what) {
  // Values are held with six significant digits.
  EXPECT_NEAR(actual, expected, 1e-5 * std::max(1.0, std::fabs(expected))) << what;
}

TEST(ActivityDatabase, LayoutPutsFiftySixValuesSideBySideWithTwelveMonthsPerList) {
  const PROJECTTables& db = Database();
  EXPECT_EQ(db.Value("CONF", 56, 2), 1);
  EXPECT_EQ(db.Value("CONF", 57, 1), -5555);
  int next = 1;
  for (int row = 1; row <= 56; ++row) {
    const auto keyword = ActivityKeywords()[static_cast<size_t>(row - 1)];
    SCOPED_TRACE(std::string(keyword));
    EXPECT_EQ(db.Value("CONF", row, 1), db.Vint("CONF", row, 1)) << "first column is a whole number";
    EXPECT_EQ(db.Vint("CONF", row, 1), next) << "values start right after the previous keyword's";
    EXPECT_EQ(db.Value("CONF", row, 2), IsMonthlyActivityValue(keyword) ? kMonths : 1);
    next = db.Vint("CONF", row, 1) + db.Vint("CONF", row, 2);
  }
  const int width = next - 1;

  const auto tables = ShippedActivityTables();
  EXPECT_GE(tables.size(), 14u);
  for (const auto& table : tables) {
    SCOPED_TRACE(table);
    EXPECT_EQ(table.front(), 'A');
    for (int column = 1; column <= width; ++column) {
      EXPECT_NE(db.Value(table, 1, column), -5555) << "column " << column;
    }
    EXPECT_EQ(db.Value(table, 1, width + 1), -5555) << "one row of the layout's width";
  }
}

struct Range {
  const char* keyword;
  double low;
  double high;
  bool whole;  // hours, modes, flags and code values are whole numbers
};

// Every value of the keyword, each month of a list, lies within [low, high].
const Range kRanges[] = {
    {"LIGHT-ILLUM", 50, 2000, false},      {"LIGHT-ILLUM-MIN", 50, 2000, false},
    {"LIGHT-ILLUM-MAX", 50, 2000, false},  {"LIGHT-DISP-PW", 0, 50, false},
    {"BR-LIGHT-CHECK", 0, 3, true},        {"PERS-HG-SEN", 0, 20000, false},
    {"PERS-HG-LAT", 0, 20000, false},      {"EQUP-HG-SEN", 0, 20000, false},
    {"EQUP-HG-LAT", 0, 20000, false},      {"COOL-SET-POINT", 0, 30, false},
    {"HEAT-SET-POINT", 0, 30, false},      {"HEAT-SET-AVE", 0, 30, false},
    {"SB-SET-POINT", 0, 30, false},        {"OA-FLOW-PERS-MIN", 0, 5000, false},
    {"OA-FLOW-PERS-DES", 0, 5000, false},  {"DHW", 0, 1000, false},
    {"MAX-TIME-REDUCED", 0, 744, false},   {"MIN-TIME-REDUCED", 0, 744, false},
    {"OCC-T-START", 0, 23, true},          {"OCC-T-END", 0, 23, true},
    {"LIGHT-T-START", 0, 23, true},        {"LIGHT-T-END", 0, 23, true},
    {"SYS-T-START", 0, 23, true},          {"SYS-T-END", 0, 23, true},
    {"SYS-T-HOURS", 0, 744, false},        {"SYS-HEAT-T-START", 0, 23, true},
    {"SYS-HEAT-T-END", 0, 23, true},       {"SYS-HEAT-T-HOURS", 0, 744, false},
    {"HEAT-MODE", 1, 10, true},            {"COOL-MODE", 1, 10, true},
    {"OCC-T-HOURS", 0, 744, false},        {"SERVICE-TYPE", 1, 3, true},
    {"DRIVER2A", 0, 2, true},              {"DRIVER2B", 0, 20, true},
    {"SOLAR-GAIN-CHECK", 0, 1, true},      {"AE-PIG", 0, 200, false},
    {"DIMMING-NOT", -1, 0, true},          {"SYS-COOL-DAYS", 0, 31, true},
    {"METAL-CLADDING", 0, 1, true},        {"OCCUPANCY-DENS", 0.001, 1, false},
    {"METABOLIC-RATE", 70, 600, false},    {"FRESH-AIR-RATE", 0, 20, false},
    {"HOT-WATER-USE", 0, 30, false},       {"EQUIPMENT-PW", 0, 50, false},
    {"OCCUP-PER-LAT", 0, 99, false},       {"EQUP-PER-LAT", 0, 99, false},
    {"LIGHT-T-START-STD", 0, 23, true},    {"LIGHT-T-END-STD", 0, 23, true},
    {"LIGHT-T-START-HOL", 0, 23, true},    {"LIGHT-T-END-HOL", 0, 23, true},
    {"OCC-VAL-WKDAY", 0, 1, false},        {"OCC-VAL-WKDAY-SAT", 0, 1, false},
    {"OCC-HOUR-WKDAY", 0, 1, false},       {"OCC-HOUR-WKDAY-SAT", 0, 1, false},
    {"LIGHT-T-HOURS", 0, 744, false},      {"HW-SHOWER-FRACTION", 0, 1, false},
};

TEST(ActivityDatabase, EveryValueLiesInItsPhysicalRange) {
  EXPECT_EQ(std::size(kRanges), ActivityKeywords().size()) << "one range per activity keyword";
  for (const auto& table : ShippedActivityTables()) {
    const ActivityValues a(Database(), table);
    for (const auto& range : kRanges) {
      const auto values = a.Values(range.keyword);
      for (size_t i = 0; i < values.size(); ++i) {
        SCOPED_TRACE(table + " " + range.keyword + " value " + std::to_string(i + 1));
        EXPECT_GE(values[i], range.low);
        EXPECT_LE(values[i], range.high);
        if (range.whole) {
          EXPECT_EQ(values[i], std::trunc(values[i]));
        }
      }
    }
  }
}

// Relations between values that the zone and override steps rely on.
TEST(ActivityDatabase, ValuesHangTogether) {
  for (const auto& table : ShippedActivityTables()) {
    SCOPED_TRACE(table);
    const ActivityValues a(Database(), table);
    EXPECT_LE(a.Value("LIGHT-ILLUM-MIN"), a.Value("LIGHT-ILLUM"));
    EXPECT_LE(a.Value("LIGHT-ILLUM"), a.Value("LIGHT-ILLUM-MAX"));

    const auto flags = a.Values("BR-LIGHT-CHECK");
    ASSERT_EQ(flags.size(), 12u);
    for (int i : {0, 1, 2}) EXPECT_LE(flags[static_cast<size_t>(i)], 1) << "flag " << i + 1 << " is 0 or 1";
    EXPECT_GE(flags[4], 1) << "glazing class 1 to 3";
    EXPECT_GE(flags[7], 1) << "infiltration column counts from 1";

    const bool unconditioned = a.Value("SERVICE-TYPE") == 2;
    for (int m = 1; m <= kMonths; ++m) {
      SCOPED_TRACE("month " + std::to_string(m));
      const double days = DaysOf(m);
      const double heat = a.Month("HEAT-SET-POINT", m), cool = a.Month("COOL-SET-POINT", m);
      EXPECT_TRUE(heat == 0 || heat >= 10) << "heating to " << heat << " degC";
      EXPECT_TRUE(cool == 0 || cool >= 18) << "cooling to " << cool << " degC";
      if (heat > 0) {
        EXPECT_LE(a.Month("SB-SET-POINT", m), heat);
      }
      if (heat > 0 && cool > 0) {
        EXPECT_GT(cool, heat);
      }
      if (unconditioned) {
        EXPECT_EQ(heat, 0) << "an unconditioned activity has no heating";
        EXPECT_EQ(a.Month("SYS-HEAT-T-HOURS", m), 0);
      }
      for (const char* period : {"OCC-T", "LIGHT-T", "SYS-T", "SYS-HEAT-T"}) {
        const std::string p(period);
        const double start = a.Month(p + "-START", m), end = a.Month(p + "-END", m);
        EXPECT_LE(start, end) << p;
        const std::string hours = p == "LIGHT-T" ? "LIGHT-T-HOURS" : p == "OCC-T" ? "OCC-T-HOURS" : p + "-HOURS";
        EXPECT_LE(a.Month(hours, m), (end - start + 1) * days) << hours << " fits the daily period";
      }
      EXPECT_LE(a.Month("SYS-COOL-DAYS", m), days);
    }
    EXPECT_LE(a.Value("LIGHT-T-START-STD"), a.Value("LIGHT-T-END-STD"));
    EXPECT_LE(a.Value("LIGHT-T-START-HOL"), a.Value("LIGHT-T-END-HOL"));
  }
}

// The monthly accumulations follow from the design figures and one daily profile per activity:
// the hours at full design density are the same on every day of use and lie within the occupied
// hours; the design outdoor air adds the building-emission term, which demand control keeps, to
// the people's rate.
TEST(ActivityDatabase, MonthlyAccumulationsFollowFromTheActivityFigures) {
  constexpr double kBuildingEmissionRate = 0.35;  // l/s per m2, the least any space gets
  for (const auto& table : ShippedActivityTables()) {
    SCOPED_TRACE(table);
    const ActivityValues a(Database(), table);
    const double density = a.Value("OCCUPANCY-DENS"), metabolic = a.Value("METABOLIC-RATE");
    const double latent = a.Value("OCCUP-PER-LAT") / 100, equipment = a.Value("EQUIPMENT-PW");
    const double equipmentLatent = a.Value("EQUP-PER-LAT") / 100, freshAir = a.Value("FRESH-AIR-RATE");
    ExpectNear(a.Value("AE-PIG"), density * metabolic * (1 - latent) + equipment * (1 - equipmentLatent),
               "AE-PIG");
    double fullDensityHoursPerDay = -1;
    for (int m = 1; m <= kMonths; ++m) {
      SCOPED_TRACE("month " + std::to_string(m));
      const double hours = a.Month("OCC-T-HOURS", m);
      const double daily = a.Month("OCC-T-END", m) - a.Month("OCC-T-START", m) + 1;
      const double occupiedDays = hours / daily;
      EXPECT_EQ(occupiedDays, std::trunc(occupiedDays)) << "whole days of the daily period";

      // Occupants: sensible and latent parts of the same person-hours, never above the design
      // density and only on days of use.
      const double personHours = a.Month("PERS-HG-SEN", m) / (density * metabolic * (1 - latent));
      ExpectNear(a.Month("PERS-HG-LAT", m), density * metabolic * latent * personHours, "PERS-HG-LAT");
      if (occupiedDays == 0) {
        EXPECT_EQ(personHours, 0);
      } else {
        const double perDay = personHours / occupiedDays;
        EXPECT_GT(perDay, 0);
        EXPECT_LE(perDay, daily * (1 + 1e-6)) << "no more than the design density in the occupied hours";
        // Design densities are peaks: no space holds its design density around the clock.
        EXPECT_LE(perDay, 12) << "hours a day at full design density";
        if (fullDensityHoursPerDay < 0) fullDensityHoursPerDay = perDay;
        ExpectNear(perDay, fullDensityHoursPerDay, "one daily profile in every month");
      }

      // Equipment: at most at its design power in every hour of the month.
      if (equipment > 0) {
        const double equipmentHours = a.Month("EQUP-HG-SEN", m) / (equipment * (1 - equipmentLatent));
        EXPECT_GE(equipmentHours, 0);
        EXPECT_LE(equipmentHours, 24 * DaysOf(m) * (1 + 1e-6));
        ExpectNear(a.Month("EQUP-HG-LAT", m), equipment * equipmentLatent * equipmentHours, "EQUP-HG-LAT");
      } else {
        EXPECT_EQ(a.Month("EQUP-HG-SEN", m), 0);
        EXPECT_EQ(a.Month("EQUP-HG-LAT", m), 0);
      }

      // Outdoor air: design = people x rate + area term; the minimum is the area term.
      const double minimum = a.Month("OA-FLOW-PERS-MIN", m), design = a.Month("OA-FLOW-PERS-DES", m);
      ExpectNear(design - minimum, freshAir * density * hours, "OA-FLOW-PERS-DES less OA-FLOW-PERS-MIN");
      EXPECT_GE(minimum, kBuildingEmissionRate * hours * (1 - 1e-6)) << "the building-emission term";
      ExpectNear(a.Month("DHW", m), a.Value("HOT-WATER-USE") * occupiedDays, "DHW");

      const double heat = a.Month("HEAT-SET-POINT", m);
      if (heat > 0) {
        const double monthHours = 24 * DaysOf(m), system = a.Month("SYS-T-HOURS", m);
        ExpectNear(a.Month("HEAT-SET-AVE", m),
                   (a.Month("SB-SET-POINT", m) * (monthHours - system) + heat * system) / monthHours, "HEAT-SET-AVE");
      }
    }
  }
}

// Offices at their design density and equipment power through every working hour would gain about
// 50 kWh/m2 a year from people and equipment; with the diversity of real use the public benchmarks
// of office equipment (about 20 to 35 kWh/m2 a year) and the people present put it nearer 35.
TEST(ActivityDatabase, OfficeGainsCarryTheDiversityOfUse) {
  for (const char* table : {"A1", "A2"}) {
    SCOPED_TRACE(table);
    const ActivityValues a(Database(), table);
    double gains = 0;
    for (int m = 1; m <= kMonths; ++m) gains += a.Month("PERS-HG-SEN", m) + a.Month("EQUP-HG-SEN", m);
    EXPECT_GT(gains / 1000, 25) << "kWh/m2 a year";
    EXPECT_LT(gains / 1000, 45) << "kWh/m2 a year";
  }
}

// A user's occupancy schedule starts the systems dSYS_OCC_HOUR before occupancy and runs them to
// its end; the database follows the same rule, so an override changes only what it says.
TEST(ActivityDatabase, SystemsStartTheDefaultLeadBeforeOccupancy) {
  const double lead = Shipped().defaults.Value("dSYS_OCC_HOUR");
  for (const auto& table : ShippedActivityTables()) {
    SCOPED_TRACE(table);
    const ActivityValues a(Database(), table);
    for (int m = 1; m <= kMonths; ++m) {
      if (a.Month("SYS-T-HOURS", m) == 0 && a.Month("SYS-COOL-DAYS", m) == 0) continue;
      SCOPED_TRACE("month " + std::to_string(m));
      const double start = a.Month("OCC-T-START", m), end = a.Month("OCC-T-END", m);
      const double days = a.Month("OCC-T-HOURS", m) / (end - start + 1);
      EXPECT_EQ(a.Month("SYS-T-START", m), std::max(0.0, start - lead));
      EXPECT_EQ(a.Month("SYS-T-END", m), end);
      EXPECT_EQ(a.Month("SYS-T-HOURS", m), (end - a.Month("SYS-T-START", m) + 1) * days);
      EXPECT_EQ(a.Month("SYS-COOL-DAYS", m), days);
      if (a.Month("HEAT-SET-POINT", m) > 0) {
        EXPECT_EQ(a.Month("SYS-HEAT-T-HOURS", m), a.Month("SYS-T-HOURS", m));
      }
    }
  }
}

// The shipped file is what its source table gives; a hand edit shows up here.
TEST(ActivityDatabase, IsWhatItsSourceTableGives) {
  if (std::system("python3 --version >/dev/null 2>&1") != 0) GTEST_SKIP() << "python3 is not available";
  const std::string command = std::string("python3 ") + TOLV_SOURCE_DIR +
                              "/tools/activity/make_activity_library.py --check --data " + TOLV_DATA_DIR;
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
}

// The check is byte for byte: the same records with LF line ends are not the shipped file.
TEST(ActivityDatabase, ACopyWithOtherLineEndsFailsTheCheck) {
  if (std::system("python3 --version >/dev/null 2>&1") != 0) GTEST_SKIP() << "python3 is not available";
  testing_support::ScratchDir scratch;
  std::filesystem::copy(TOLV_DATA_DIR, scratch.Path() / "data", std::filesystem::copy_options::recursive);
  const std::string library = (scratch.Path() / "data" / "VARNLib" / "ACTlibraryTab.lib").string();
  std::string text = testing_support::ReadBytes(library);
  std::erase(text, '\r');
  testing_support::WriteBytes(library, text);
  const std::string command = std::string("python3 ") + TOLV_SOURCE_DIR +
                              "/tools/activity/make_activity_library.py --check --data " +
                              (scratch.Path() / "data").string() + " 2>/dev/null";
  EXPECT_NE(std::system(command.c_str()), 0) << command;
  EXPECT_EQ(testing_support::ReadBytes(library), text) << "--check changes nothing";
}

}  // namespace
