// Buildings for the lighting tests: small input texts loaded with the shipped libraries, the
// zone records of the loaded project, and the lighting steps run on them.
#pragma once

#include "project/project_test_support.h"

#include <string>
#include <vector>

#include "model/monthly_values.h"

namespace lighting_testing {

using project_testing::Libraries;
using project_testing::Loaded;
using project_testing::Shipped;

// Every zone record of the loaded building, in the order of its systems and their zone lists.
inline std::vector<ZONE*> Zones(const Loaded& l) {
  std::vector<ZONE*> zones;
  for (HVAC& hvac : l.project->hvacs) {
    for (ZONE& zone : hvac.zones) zones.push_back(&zone);
  }
  return zones;
}

inline BOC& StoreOf(const Loaded& l) { return l.project->inputStore; }

// The whole building calculation with the shipped libraries.
inline void Calculate(const Loaded& l) {
  Libraries& libraries = Shipped();
  l.project->Calc(libraries.defaults, libraries.tables, libraries.hvgTables);
}

inline double Default(const char* name) { return Shipped().defaults.Value(name); }
inline double Cell(const std::string& table, int row, int column) { return Shipped().tables.Value(table, row, column); }

inline Monthly Months(const Loaded& l, int position, const char* keyword) {
  return ReadMonthly(StoreOf(l), position, keyword);
}

inline double Sum(const Monthly& values) {
  double sum = 0.0;
  for (double v : values) sum += v;
  return sum;
}

// A general object, a compliance object and one heating system: the frame of every test building.
inline std::string Frame(const std::string& generalLines = "", const std::string& complianceLines = "") {
  return project_testing::Preamble(generalLines, complianceLines) + project_testing::HvacSystem("System");
}

}  // namespace lighting_testing
