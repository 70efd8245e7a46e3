// A building store loaded with the shipped keyword definitions beside a small library of its
// own, written into the test's scratch folder: an activity database whose values are round
// numbers chosen so that every rule of the fill and the overrides shows in plain figures.
#pragma once

// The model headers come before GoogleTest: their debug listings are named TEST, like
// GoogleTest's macro.
#include "model/activity.h"
#include "model/zone.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/boc.h"
#include "core/auxiliar.h"
#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "load_support.h"
#include "activity/activity_values.h"
#include "test_support.h"

namespace activity_testing {

using testing_support::QuietLog;

inline std::string ShippedDefinitions() { return std::string(TOLV_DATA_DIR) + "/csv/tolv.csv"; }

// Twelve copies of a value.
inline std::vector<double> Months(double v) { return std::vector<double>(12, v); }

// The row (from 1) of an activity keyword in the layout table.
inline int RowOf(std::string_view keyword) {
  for (size_t k = 0; k < kActivityRows.size(); ++k)
    if (kActivityRows[k].keyword == keyword) return static_cast<int>(k) + 1;
  ADD_FAILURE() << keyword << " is not an activity keyword";
  return 1;
}

// The standard test activity, an office of 0.25 persons per m2 at 80 W each with a latent share
// of 50 %, occupied 08 to 17 (10 h) on 20 days a month: 200 occupied hours, 10 W/m2 of sensible
// occupant gain per hour, so its monthly occupancy factor is exactly 200.
inline std::map<std::string, std::vector<double>, std::less<>> StandardActivity() {
  return {
      {"LIGHT-ILLUM", {400}},
      {"LIGHT-DISP-PW", {0}},
      {"BR-LIGHT-CHECK", {1, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0}},
      {"PERS-HG-SEN", Months(2000)},
      {"PERS-HG-LAT", Months(2000)},
      {"EQUP-HG-SEN", Months(1800)},
      {"EQUP-HG-LAT", Months(600)},
      {"COOL-SET-POINT", Months(24)},
      {"HEAT-SET-POINT", Months(20)},
      {"HEAT-SET-AVE", Months(15)},
      {"SB-SET-POINT", Months(12)},
      {"OA-FLOW-PERS-MIN", Months(400)},
      {"OA-FLOW-PERS-DES", Months(400)},
      {"DHW", Months(10)},
      {"MAX-TIME-REDUCED", Months(0)},
      {"MIN-TIME-REDUCED", Months(0)},
      {"OCC-T-START", Months(8)},
      {"OCC-T-END", Months(17)},
      {"LIGHT-T-START", Months(8)},
      {"LIGHT-T-END", Months(18)},
      {"SYS-T-START", Months(7)},
      {"SYS-T-END", Months(17)},
      {"SYS-T-HOURS", Months(220)},
      {"SYS-HEAT-T-START", Months(7)},
      {"SYS-HEAT-T-END", Months(17)},
      {"SYS-HEAT-T-HOURS", Months(220)},
      {"HEAT-MODE", Months(1)},
      {"COOL-MODE", Months(1)},
      {"OCC-T-HOURS", Months(200)},
      {"SERVICE-TYPE", {1}},
      {"DRIVER2A", {0}},
      {"DRIVER2B", {0}},
      {"SOLAR-GAIN-CHECK", {1}},
      {"AE-PIG", {19}},
      {"DIMMING-NOT", {0}},
      {"SYS-COOL-DAYS", Months(20)},
      {"METAL-CLADDING", {0}},
      {"OCCUPANCY-DENS", {0.25}},
      {"METABOLIC-RATE", {80}},
      {"FRESH-AIR-RATE", {8}},
      {"HOT-WATER-USE", {0.5}},
      {"EQUIPMENT-PW", {12}},
      {"OCCUP-PER-LAT", {50}},
      {"EQUP-PER-LAT", {25}},
      {"LIGHT-T-START-STD", {8}},
      {"LIGHT-T-END-STD", {18}},
      {"LIGHT-T-START-HOL", {8}},
      {"LIGHT-T-END-HOL", {18}},
      {"OCC-VAL-WKDAY", {0.25}},
      {"OCC-VAL-WKDAY-SAT", {0.1}},
      {"OCC-HOUR-WKDAY", {0.25}},
      {"OCC-HOUR-WKDAY-SAT", {0.1}},
      {"LIGHT-T-HOURS", Months(220)},
      {"HW-SHOWER-FRACTION", {0}},
      {"LIGHT-ILLUM-MIN", {400}},
      {"LIGHT-ILLUM-MAX", {400}},
  };
}

// An activity database as a table library file: the layout table and one table per activity.
class ActivityDatabase {
 public:
  // The standard layout: twelve columns for a list, one for a single value, in row order.
  ActivityDatabase() {
    int first = 1;
    for (const ActivityRow& r : kActivityRows) {
      const int n = r.form == ActivityForm::List ? 12 : 1;
      layout_.push_back({first, n});
      first += n;
    }
  }

  // Row k (from 1) of the layout table; activities added later follow it.
  ActivityDatabase& Layout(int row, double first, double n) {
    layout_[static_cast<size_t>(row - 1)] = {first, n};
    return *this;
  }

  // An activity table with the standard activity's values, then the given ones.
  ActivityDatabase& Add(const std::string& table,
                        const std::map<std::string, std::vector<double>, std::less<>>& values = {}) {
    for (const auto& [keyword, v] : StandardActivity()) Set(table, keyword, v);
    for (const auto& [keyword, v] : values) Set(table, keyword, v);
    return *this;
  }

  // Writes the values into the keyword's columns under the current layout, from its first column.
  ActivityDatabase& Set(const std::string& table, std::string_view keyword, const std::vector<double>& values) {
    const auto [first, n] = layout_[static_cast<size_t>(RowOf(keyword) - 1)];
    (void)n;
    for (size_t k = 0; k < values.size(); ++k) tables_[table][static_cast<int>(first) + static_cast<int>(k)] = values[k];
    return *this;
  }
  // An activity table whose every cell holds its own column number, up to `width`, so that
  // each value shows where it was read.
  ActivityDatabase& ColumnNumbers(const std::string& table, int width = 375) {
    for (int c = 1; c <= width; ++c) tables_[table][c] = c;
    return *this;
  }
  double First(int row) const { return layout_[static_cast<size_t>(row - 1)].first; }
  double Count(int row) const { return layout_[static_cast<size_t>(row - 1)].second; }

  // One cell of row 1 of an activity table.
  ActivityDatabase& Cell(const std::string& table, int column, double value) {
    tables_[table][column] = value;
    return *this;
  }

  std::string Text() const {
    std::string text = "$ activity database of a test\n1 0 CONF " + std::to_string(layout_.size()) + " 2";
    for (const auto& [first, n] : layout_) text += " " + Number(first) + " " + Number(n);
    text += "\n";
    int number = 1;
    for (const auto& [name, cells] : tables_) {
      const int width = cells.empty() ? 0 : cells.rbegin()->first;
      text += "1 " + std::to_string(number++) + " " + name + " 1 " + std::to_string(width);
      for (int c = 1; c <= width; ++c) {
        const auto it = cells.find(c);
        text += " " + Number(it == cells.end() ? 0 : it->second);
      }
      text += "\n";
    }
    return text;
  }

 private:
  static std::string Number(double x) {
    std::ostringstream s;
    s.precision(17);
    s << x;
    return s.str();
  }
  std::vector<std::pair<double, double>> layout_;
  std::map<std::string, std::map<int, double>> tables_;
};

// The general tables that the overrides read: the days of each month by day type.
inline std::string CalendarText() {
  return "1 0 NJ 1 12 31 28 31 30 31 30 31 31 30 31 30 31\n"
         "1 1 NJ_Weekday 1 12 22 20 21 20 21 20 23 21 21 23 21 20\n"
         "1 2 NJ_Saturday 1 12 4 4 5 4 4 5 4 5 4 4 5 4\n"
         "1 3 NJ_Sun_Hol 1 12 5 4 5 6 6 5 4 5 5 4 4 7\n";
}
inline constexpr double kWeekdays[12] = {22, 20, 21, 20, 21, 20, 23, 21, 21, 23, 21, 20};
inline constexpr double kSaturdays[12] = {4, 4, 5, 4, 4, 5, 4, 5, 4, 4, 5, 4};
inline constexpr double kSundays[12] = {5, 4, 5, 6, 6, 5, 4, 5, 5, 4, 4, 7};
inline constexpr double kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// ---- input objects ------------------------------------------------------------------------

// Keyword lines ("   K = v\n" each) for the objects below.
using Lines = std::vector<std::pair<std::string, std::string>>;

inline std::string Object(const std::string& name, const std::string& cls, const Lines& lines) {
  std::string text = "\"" + name + "\" = " + cls + "\n";
  for (const auto& [k, v] : lines) text += "   " + k + " = " + v + "\n";
  return text + "   ..\n";
}

// A general and a compliance object; the compliance object asks for a green-deal assessment
// when `greenDeal` is set, and the general object's qualifications are "Level 5" (code 3)
// when `qualified` is.
inline std::string Head(bool greenDeal, bool qualified = false) {
  return Object("G", "GENERAL", qualified ? Lines{{"C-QUALIFICATIONS", "Level 5"}} : Lines{}) +
         Object("C", "COMPLIANCE", greenDeal ? Lines{{"GD-TYPE", "Green Deal"}} : Lines{});
}

// ---- a loaded case ------------------------------------------------------------------------

struct Libraries {
  PROJECTDefaults defaults;
  PROJECTTables general;
  PROJECTTables activities;
};

// One building store with its libraries, and the model records of its objects as loading
// makes them: each with its position and the positions of the last general and compliance
// objects before it.
class ActivityCase {
 public:
  // developmentMode: the library's dDevelopment_Mode; none leaves it out of the library.
  ActivityCase(const std::string& input, const ActivityDatabase& database = ActivityDatabase().Add("A1"),
               std::optional<double> developmentMode = 0)
      : loaded_(testing_support::LoadText(log_, input, ShippedDefinitions())) {
    EXPECT_FALSE(loaded_.stopped) << loaded_.stopText << "\n" << log_.Console();
    const std::string defaults = log_.Scratch().File("defaults.lib");
    const std::string general = log_.Scratch().File("general.lib");
    const std::string activities = log_.Scratch().File("activities.lib");
    std::string defaultsText = "1 1 dSYS_OCC_HOUR 1\n";
    if (developmentMode) defaultsText += "1 0 dDevelopment_Mode " + std::to_string(*developmentMode) + "\n";
    testing_support::WriteBytes(defaults, defaultsText);
    testing_support::WriteBytes(general, CalendarText());
    testing_support::WriteBytes(activities, database.Text());
    libraries_.defaults.Init(defaults);
    libraries_.general.Init(general);
    libraries_.activities.Init(activities);
  }

  BOC& Store() { return *loaded_.store; }
  Libraries& Library() { return libraries_; }
  const QuietLog& Log() const { return log_; }

  int Position(const std::string& name) const {
    for (int i = 0; i < loaded_.store->ObjectCount(); ++i)
      if (loaded_.store->Object(i).name == name) return i;
    ADD_FAILURE() << "no object " << name;
    return 0;
  }

  template <class Record>
  Record RecordOf(const std::string& name) const {
    Record r;
    r.position = Position(name);
    for (int i = 0; i <= r.position; ++i) {
      if (loaded_.store->Object(i).classNumber == 15) r.generalPosition = i;
      if (loaded_.store->Object(i).classNumber == 16) r.compliancePosition = i;
    }
    return r;
  }

  // Sets up the activity object (as loading does) and returns its record.
  ACTIVITY SetUp(const std::string& name) {
    ACTIVITY a = RecordOf<ACTIVITY>(name);
    SetUp(a);
    return a;
  }
  void SetUp(ACTIVITY& a) { a.Init(libraries_.defaults, libraries_.general, libraries_.activities, Store()); }
  void ZoneActivity(const std::string& name) {
    ZONE z = RecordOf<ZONE>(name);
    z.fCHECK_ACTIVITY(libraries_.defaults, libraries_.general, libraries_.activities, Store());
  }

  std::string Text(const std::string& name, std::string_view keyword) const {
    return loaded_.store->Vtext(Position(name), keyword);
  }
  // The input errors recorded since loading (ModKey records a rejected value as one).
  size_t InputErrors() const { return loaded_.store->Diagnostics().errors.size(); }

 private:
  QuietLog log_;
  testing_support::Loaded loaded_;
  Libraries libraries_;
};

// "{ a, b, ... }" in the engine's number text.
inline std::string ListText(const std::vector<double>& values) {
  std::string text = "{ ";
  for (size_t k = 0; k < values.size(); ++k) text += (k > 0 ? ", " : "") + num2string(values[k], -1);
  return text + " }";
}

}  // namespace activity_testing
