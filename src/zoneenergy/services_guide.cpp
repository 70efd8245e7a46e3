/*
 * Finds a guide value by composing a table name from the compliance object's BR-TYPE, a family
 * text and code numbers, then reading that table's single cell.
 */
#include "zoneenergy/services_guide.h"

#include "core/boc.h"
#include "library/PROJECTLibraryTab.h"

std::string GuideTableName(const BOC& store, int compliancePosition, std::string_view family,
                           std::initializer_list<int> codes) {
  std::string name = store.Vcodid(compliancePosition, "BR-TYPE") == 6 ? "tJER_COMPGUIDE_" : "tCOMPGUIDE_";
  name += family;
  bool first = true;
  for (int code : codes) {
    // The family brings its own trailing underscore: "COOL_" with codes 3, 1 and 2 gives
    // "tCOMPGUIDE_COOL_3_1_2".
    if (!first) name += '_';
    name += std::to_string(code);
    first = false;
  }
  return name;
}

double GuideValue(const BOC& store, const PROJECTTables& hvgTables, int compliancePosition, std::string_view family,
                  std::initializer_list<int> codes) {
  return hvgTables.Value(GuideTableName(store, compliancePosition, family, codes), 1, 1);
}
