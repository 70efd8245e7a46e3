/*
 * Gives the tests the shipped definitions and tables, and a way to read one activity's values by
 * keyword. Four library files go through the engine's loaders on first use and are shared from
 * then on. A keyword's place in the list, counted from 1, is its row in CONF; that row holds the
 * first column and the number of values, which are then read from row 1 of the activity's table.
 * The keyword order therefore has to match CONF, or a lookup returns another keyword's values.
 */
#include "shipped_library.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cmath>
#include <limits>
#include <utility>

#include "library/secrets.h"
#include "library_file_reader.h"

std::string ShippedFile(const std::string& relative) { return std::string(TOLV_DATA_DIR) + "/" + relative; }

const ShippedLibrary& Shipped() {
  // The lambda runs on the first call and its result lives until the program ends, so tests may
  // keep references into it.
  static const ShippedLibrary library = [] {
    // The integrity check reads the development secrets shipped with the library folder, as
    // the engine finds them there.
    ::unsetenv("TOLV_SECRETS");
    // Has to come before the Init calls below, whose integrity check looks for the secrets in this
    // folder.
    SetSecretsFolder(std::string(TOLV_DATA_DIR) + "/");
    ShippedLibrary l;
    l.defaults.Init(ShippedFile("VARNLib/VARNlibraryDef.lib"));
    l.general.Init(ShippedFile("VARNLib/VARNlibraryTab.lib"));
    l.hvacGenerators.Init(ShippedFile("VARNLib/VARNlibraryTabHVG.lib"));
    l.activities.Init(ShippedFile("VARNLib/ACTlibraryTab.lib"));
    return l;
  }();
  return library;
}

const std::vector<std::string_view>& ActivityKeywords() {
  static const std::vector<std::string_view> keywords = {
      "LIGHT-ILLUM",       "LIGHT-DISP-PW",      "BR-LIGHT-CHECK",     "PERS-HG-SEN",       "PERS-HG-LAT",
      "EQUP-HG-SEN",       "EQUP-HG-LAT",        "COOL-SET-POINT",     "HEAT-SET-POINT",    "HEAT-SET-AVE",
      "SB-SET-POINT",      "OA-FLOW-PERS-MIN",   "OA-FLOW-PERS-DES",   "DHW",               "MAX-TIME-REDUCED",
      "MIN-TIME-REDUCED",  "OCC-T-START",        "OCC-T-END",          "LIGHT-T-START",     "LIGHT-T-END",
      "SYS-T-START",       "SYS-T-END",          "SYS-T-HOURS",        "SYS-HEAT-T-START",  "SYS-HEAT-T-END",
      "SYS-HEAT-T-HOURS",  "HEAT-MODE",          "COOL-MODE",          "OCC-T-HOURS",       "SERVICE-TYPE",
      "DRIVER2A",          "DRIVER2B",           "SOLAR-GAIN-CHECK",   "AE-PIG",            "DIMMING-NOT",
      "SYS-COOL-DAYS",     "METAL-CLADDING",     "OCCUPANCY-DENS",     "METABOLIC-RATE",    "FRESH-AIR-RATE",
      "HOT-WATER-USE",     "EQUIPMENT-PW",       "OCCUP-PER-LAT",      "EQUP-PER-LAT",      "LIGHT-T-START-STD",
      "LIGHT-T-END-STD",   "LIGHT-T-START-HOL",  "LIGHT-T-END-HOL",    "OCC-VAL-WKDAY",     "OCC-VAL-WKDAY-SAT",
      "OCC-HOUR-WKDAY",    "OCC-HOUR-WKDAY-SAT", "LIGHT-T-HOURS",      "HW-SHOWER-FRACTION", "LIGHT-ILLUM-MIN",
      "LIGHT-ILLUM-MAX"};
  return keywords;
}

bool IsMonthlyActivityValue(std::string_view keyword) {
  // Rows 3 to 29, 36 and 53 are lists.
  const auto& k = ActivityKeywords();
  // An unknown keyword leaves find at the end, which gives row 57; no range below covers it, so
  // the answer is false.
  const int row = static_cast<int>(std::find(k.begin(), k.end(), keyword) - k.begin()) + 1;
  return (row >= 3 && row <= 29) || row == 36 || row == 53;
}

std::vector<std::string> ShippedActivityTables() {
  std::vector<std::string> names;
  for (const auto& r : ReadLibraryFile(ShippedFile("VARNLib/ACTlibraryTab.lib"), LibraryLayout::kTables).records) {
    if (r.name != "CONF") names.push_back(r.name);
  }
  return names;
}

// Keeps a reference to the database, which must outlive this view, but its own copy of the table
// name.
ActivityValues::ActivityValues(const PROJECTTables& database, std::string table)
    : database_(database), table_(std::move(table)) {}

std::vector<double> ActivityValues::Values(std::string_view keyword) const {
  const auto& k = ActivityKeywords();
  const auto at = std::find(k.begin(), k.end(), keyword);
  if (at == k.end()) {
    ADD_FAILURE() << keyword << " is not an activity keyword";
    return {};
  }
  const int row = static_cast<int>(at - k.begin()) + 1;
  // With 3 and 12 in the CONF row, for example, the values come from columns 3 to 14; a count of 0
  // gives an empty list.
  const int first = database_.Vint("CONF", row, 1);
  const int count = database_.Vint("CONF", row, 2);
  std::vector<double> values;
  for (int c = first; c < first + count; ++c) values.push_back(database_.Value(table_, 1, c));
  return values;
}

double ActivityValues::Value(std::string_view keyword) const {
  const auto values = Values(keyword);
  // NaN equals nothing, so a comparison with the result of a failed lookup fails too.
  return values.empty() ? std::numeric_limits<double>::quiet_NaN() : values.back();
}

double ActivityValues::Month(std::string_view keyword, int month) const {
  const auto values = Values(keyword);
  // The upper bound is the keyword's own count, so a single value has a month 1 and no other. An
  // unknown keyword records two failures, one in Values and one here.
  if (month < 1 || month > static_cast<int>(values.size())) {
    ADD_FAILURE() << table_ << " " << keyword << " has no month " << month;
    return std::numeric_limits<double>::quiet_NaN();
  }
  return values[month - 1];
}
