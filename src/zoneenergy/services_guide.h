// The services compliance-guide lookup shared by systems, zones and generators: a one-cell table
// of the HVAC-generator tables named by a family and the code numbers of the object's code
// keywords, with the Jersey family when the governing compliance object is Jersey's.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

class BOC;
class PROJECTTables;

// "tCOMPGUIDE_" (Jersey: "tJER_COMPGUIDE_") + family + the codes, the first one directly and
// each further one after "_".
std::string GuideTableName(const BOC& store, int compliancePosition, std::string_view family,
                           std::initializer_list<int> codes);

// Cell (1, 1) of that table; -5555 when the library has no such table.
double GuideValue(const BOC& store, const PROJECTTables& hvgTables, int compliancePosition, std::string_view family,
                  std::initializer_list<int> codes);
