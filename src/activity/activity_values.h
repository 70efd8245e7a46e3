// The 56 activity values that activity objects and zones carry, and how one of them is read
// from the activity database.
//
// The database's layout table "CONF" has one row per activity value, in the order of
// kActivityRows: column 1 is the first column of the value in an activity's table, column 2 the
// number of columns it takes. Each activity has one table, "A" followed by its number, whose
// row 1 holds all its values.
#pragma once

#include <array>
#include <string>
#include <string_view>

class BOC;
class PROJECTTables;

// How a value is written as keyword text.
enum class ActivityForm {
  Single,       // one number: the last column of the value's range
  List,         // "{ a, b, ... }": every column of the range
  ServiceType,  // 1 "CONDITIONED", 2 "UNCONDITIONED", anything else "EITHER"
  SolarCheck,   // 1 "YES", anything else "NO"
  Dimming,      // -1 "YES", anything else "NO"
};

struct ActivityRow {
  std::string_view keyword;
  ActivityForm form;
};

inline constexpr int kActivityRowCount = 56;

// Row k (from 1) of "CONF" belongs to kActivityRows[k - 1].
extern const std::array<ActivityRow, kActivityRowCount> kActivityRows;

// The rows (from 1) whose values a zone carries, in the order they are written: 1 to 37 and
// 53 to 56. Rows 38 to 52 are the primary figures that only the user overrides read.
inline constexpr int kZoneRowCount = 41;
extern const std::array<int, kZoneRowCount> kZoneRows;

// The name of an activity's table: "A" followed by the activity number's text exactly as the
// store holds it (so "12" and "12.0" name different tables).
std::string ActivityTableName(std::string_view activityText);

// The activity table of the object's "ACTIVITY" number. A number that the database does not hold
// (past its end, negative, or not written as the whole number of an entry) is an input error:
// the run stops naming the object and the keyword, rather than reading -5555 for every value.
std::string DatabaseActivityTable(const PROJECTTables& activityDb, const BOC& store, int position);

// The keyword text of row k (from 1) for the activity whose table is `table`. A table or a
// column that the database lacks reads -5555; a column of 0 stops the run through the table's
// index check.
std::string DatabaseValueText(const PROJECTTables& activityDb, std::string_view table, int row);
