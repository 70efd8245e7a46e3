/*
 * Turns an object's activity number into keyword text read from the activity database.
 * DatabaseActivityTable makes the table name and checks it; DatabaseValueText then takes that name
 * and a row number, looks up the row's column range in "CONF", reads the cells through Cell and
 * writes them in the form that kActivityRows gives. The two constant arrays hold the row order
 * that these lookups and the zone code share. Nothing is cached here, so every call reads the
 * database again.
 */
#include "activity/activity_values.h"

#include <climits>

#include "core/auxiliar.h"
#include "core/boc.h"
#include "core/runstop.h"
#include "library/PROJECTLibraryTab.h"

namespace {

using F = ActivityForm;

}  // namespace

// The position of an entry is its meaning: moving or inserting one pairs every later keyword with
// another row of "CONF" and shifts what kZoneRows picks. The keywords view string literals, so
// names made from them stay valid for the whole run.
const std::array<ActivityRow, kActivityRowCount> kActivityRows = {{
    {"LIGHT-ILLUM", F::Single},        {"LIGHT-DISP-PW", F::Single},     {"BR-LIGHT-CHECK", F::List},
    {"PERS-HG-SEN", F::List},          {"PERS-HG-LAT", F::List},         {"EQUP-HG-SEN", F::List},
    {"EQUP-HG-LAT", F::List},          {"COOL-SET-POINT", F::List},      {"HEAT-SET-POINT", F::List},
    {"HEAT-SET-AVE", F::List},         {"SB-SET-POINT", F::List},        {"OA-FLOW-PERS-MIN", F::List},
    {"OA-FLOW-PERS-DES", F::List},     {"DHW", F::List},                 {"MAX-TIME-REDUCED", F::List},
    {"MIN-TIME-REDUCED", F::List},     {"OCC-T-START", F::List},         {"OCC-T-END", F::List},
    {"LIGHT-T-START", F::List},        {"LIGHT-T-END", F::List},         {"SYS-T-START", F::List},
    {"SYS-T-END", F::List},            {"SYS-T-HOURS", F::List},         {"SYS-HEAT-T-START", F::List},
    {"SYS-HEAT-T-END", F::List},       {"SYS-HEAT-T-HOURS", F::List},    {"HEAT-MODE", F::List},
    {"COOL-MODE", F::List},            {"OCC-T-HOURS", F::List},         {"SERVICE-TYPE", F::ServiceType},
    {"DRIVER2A", F::Single},           {"DRIVER2B", F::Single},          {"SOLAR-GAIN-CHECK", F::SolarCheck},
    {"AE-PIG", F::Single},             {"DIMMING-NOT", F::Dimming},      {"SYS-COOL-DAYS", F::List},
    {"METAL-CLADDING", F::Single},     {"OCCUPANCY-DENS", F::Single},    {"METABOLIC-RATE", F::Single},
    {"FRESH-AIR-RATE", F::Single},     {"HOT-WATER-USE", F::Single},     {"EQUIPMENT-PW", F::Single},
    {"OCCUP-PER-LAT", F::Single},      {"EQUP-PER-LAT", F::Single},      {"LIGHT-T-START-STD", F::Single},
    {"LIGHT-T-END-STD", F::Single},    {"LIGHT-T-START-HOL", F::Single}, {"LIGHT-T-END-HOL", F::Single},
    {"OCC-VAL-WKDAY", F::Single},      {"OCC-VAL-WKDAY-SAT", F::Single}, {"OCC-HOUR-WKDAY", F::Single},
    {"OCC-HOUR-WKDAY-SAT", F::Single}, {"LIGHT-T-HOURS", F::List},       {"HW-SHOWER-FRACTION", F::Single},
    {"LIGHT-ILLUM-MIN", F::Single},    {"LIGHT-ILLUM-MAX", F::Single},
}};

// Row numbers count from 1, so 53 picks kActivityRows[52], "LIGHT-T-HOURS". The count must match
// the entries: std::array fills a missing one with 0, and row - 1 would then index outside
// kActivityRows.
const std::array<int, kZoneRowCount> kZoneRows = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                                                  15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28,
                                                  29, 30, 31, 32, 33, 34, 35, 36, 37, 53, 54, 55, 56};

std::string ActivityTableName(std::string_view activityText) {
  std::string name;
  name.reserve(activityText.size() + 1);
  name += 'A';
  name += activityText;
  return name;
}

std::string DatabaseActivityTable(const PROJECTTables& activityDb, const BOC& store, int position) {
  const std::string number = store.Vtext(position, "ACTIVITY");
  std::string table = ActivityTableName(number);
  // Checked before any value is read, since a lookup in a missing table yields -5555 instead of
  // stopping.
  if (!activityDb.HoldsNumeric(table)) {
    const BObject& object = store.Object(position);
    StopRun("\n\nERROR: Keyword ACTIVITY of " + object.ClassName() + " [" + object.name + "] is " + number +
            ", which is not an activity of the activity database\n");
  }
  return table;
}

namespace {

// Row 1, column c of the activity's table. The column is worked out in 64 bits from two layout
// cells that may hold anything; one beyond the range of int lies outside every table, which
// the nearest int column reads the same way.
double Cell(const PROJECTTables& db, std::string_view table, long long column) {
  // Clamped before the cast, because narrowing could wrap a huge column onto a real one:
  // 4294967297 would become 1.
  if (column > INT_MAX) column = INT_MAX;
  if (column < INT_MIN) column = INT_MIN;
  return db.Value(table, 1, static_cast<int>(column));
}

std::string CodeText(ActivityForm form, double cell) {
  // Exact comparisons: a cell that is not a number takes the last branch.
  switch (form) {
    case F::ServiceType: return cell == 1 ? "CONDITIONED" : cell == 2 ? "UNCONDITIONED" : "EITHER";
    case F::SolarCheck: return cell == 1 ? "YES" : "NO";
    case F::Dimming: return cell == -1 ? "YES" : "NO";
    default: return num2string(cell, -1);
  }
}

}  // namespace

std::string DatabaseValueText(const PROJECTTables& activityDb, std::string_view table, int row) {
  // The row must lie in 1 to 56; the index is not checked, and row 0 would wrap to a huge size_t.
  const ActivityRow& r = kActivityRows[static_cast<size_t>(row - 1)];
  const long long first = activityDb.Vint("CONF", row, 1);
  const long long n = activityDb.Vint("CONF", row, 2);
  // The last column is inclusive: first 5 with n 3 gives 7, and a Single value then reads column 7
  // alone.
  const long long last = first + n - 1;
  if (r.form != F::List) return CodeText(r.form, Cell(activityDb, table, last));

  // Columns first .. last-1 each followed by ", ", then the last one: n values when n is at
  // least 1, and the single value of column `last` otherwise.
  std::string text = "{ ";
  // With first 5 and n 3 this writes columns 5 and 6, and column 7 follows after the loop. With n
  // 0, last is 4, so the loop is skipped and column 4 is read.
  for (long long c = first; c <= last - 1; ++c) {
    text += num2string(Cell(activityDb, table, c), -1);
    text += ", ";
  }
  text += num2string(Cell(activityDb, table, last), -1);
  text += " }";
  return text;
}
