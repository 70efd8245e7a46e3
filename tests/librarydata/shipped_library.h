// The library files shipped under data/, loaded once for the whole test program through the
// engine's own loaders, and a view of one activity of the activity database by keyword.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"

std::string ShippedFile(const std::string& relative);  // a path under data/

struct ShippedLibrary {
  PROJECTDefaults defaults;
  PROJECTTables general;
  PROJECTTables hvacGenerators;
  PROJECTTables activities;
};
const ShippedLibrary& Shipped();

// The 56 activity keywords in the order of the rows of the layout table CONF.
const std::vector<std::string_view>& ActivityKeywords();
// Whether the keyword holds one value per month (a list) rather than one value.
bool IsMonthlyActivityValue(std::string_view keyword);

// The names of the activity tables of the shipped activity database, in file order.
std::vector<std::string> ShippedActivityTables();

// One activity's values as CONF lays them out in row 1 of its table.
class ActivityValues {
 public:
  ActivityValues(const PROJECTTables& database, std::string table);
  const std::string& Table() const { return table_; }
  std::vector<double> Values(std::string_view keyword) const;  // the n values of the keyword
  double Value(std::string_view keyword) const;                // the last of them
  double Month(std::string_view keyword, int month) const;     // month 1..12 of a list

 private:
  const PROJECTTables& database_;
  std::string table_;
};
