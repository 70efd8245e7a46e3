// Access to the shipped definition and library files for the tests of this folder: the definition
// file loaded into a store, the '|'-separated fixture lists, and the shape of every table of a
// table library file.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/boc.h"

namespace shipped {

std::string DataFile(const std::string& relative);  // under the shipped library folder data/

// The non-comment lines of a fixture list under tests/fixtures/definitions/, split at '|'.
std::vector<std::vector<std::string>> FixtureRecords(const std::string& name);

// Rows, columns and the number of cells that a table line of a library file holds.
struct TableShape {
  int kind = 0;
  int rows = 0;
  int columns = 0;
  size_t cells = 0;
};

// Every table of a table library file by name (numeric and text tables alike).
std::map<std::string, TableShape> TableShapes(const std::string& path);

// The numeric cells of one table, row-major; empty when the file lacks it.
std::vector<double> NumericCells(const std::string& path, const std::string& name);

// The keyword definition of a class, or nullptr.
const Propiedad* Keyword(const BOC& store, const std::string& className, const std::string& keyword);

// The problems found by a check, one per line, for the failure message.
std::string Join(const std::vector<std::string>& problems);

}  // namespace shipped
