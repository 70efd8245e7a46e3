// The fixed set of notional constructions and glazing types of a comparison building. They
// depend on nothing but the notional case, the column of their library tables: the walls, doors
// and windows of the comparison building name them.
#include <string>

#include "comparison/comparison_object.h"
#include "comparison/notional_cases.h"
#include "core/boc.h"
#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "model/construction.h"
#include "model/glass.h"

namespace {

// A kind of element: its base name, its row of the four construction tables, whether it has a
// metal-clad twin, and whether it exists only where high-usage entrance doors are kept.
struct ConstructionKind {
  const char* name;
  int row;
  bool metalClad;
  bool highUsageDoor;
};
constexpr ConstructionKind kConstructionKinds[] = {
    {"Notional Pitched Roof", 1, true, false},   {"Notional Flat Roof", 2, true, false},
    {"Notional Exposed Wall", 3, true, false},   {"Notional Internal Wall", 9, false, false},
    {"Notional Personnel Door", 5, false, false}, {"Notional Vehicle Door", 7, false, false},
    {"Notional High Usage Entrance Door", 6, false, true}, {"Notional Exposed Floor", 4, false, false},
    {"Notional Internal Floor", 10, false, false},
};

void AddConstruction(BOC& comparison, const PROJECTTables& tables, const std::string& name, const char* uTable,
                     const char* cmTable, int row, int nc, bool metalClad) {
  ComparisonObject o(comparison, name, "CONSTRUCTION");
  o.Code("TYPE", "U_VALUE");
  o.Number("U-VALUE", tables.Value(uTable, row, nc));
  const double cm = tables.Value(cmTable, row, nc);
  o.Numbers("CM", {cm, tables.Value(cmTable, row, nc)});
  if (metalClad) o.Code("METAL-CLADDING", "YES");
  o.AppendTo(comparison);
}

void AddGlass(BOC& comparison, const PROJECTTables& tables, const char* name, int row, int column, bool correction) {
  ComparisonObject o(comparison, name, "GLASS");
  o.Number("LIG-SOL-TRANS", tables.Value("NotGlass_L_Value", row, column));
  o.Number("TOT-SOL-TRANS", tables.Value("NotGlass_G_Value", row, column));
  o.Number("U-VALUE", tables.Value("NotGlass_U_Value", row, column));
  if (correction) o.Code("U-VALUE-CORR", tables.TValue("NotGlass_U_Value_Corr", row, column));
  o.AppendTo(comparison);
}

}  // namespace

void CONSTRUCTION::Notional(PROJECTDefaults&, PROJECTTables& tables, BOC&, BOC& comparison, int nc) {
  const bool highUsageDoors = nc == notional::kSection63Case || nc > 8;
  struct Family {
    const char* suffix;
    const char* uTable;
  };
  for (const Family family : {Family{" (H)", "Not_U_Values_HEAT"}, Family{" (H&C)", "Not_U_Values_HEAT_COOL"}}) {
    for (const ConstructionKind& kind : kConstructionKinds) {
      if (kind.highUsageDoor && !highUsageDoors) continue;
      const std::string base = kind.name;
      AddConstruction(comparison, tables, base + family.suffix, family.uTable, "Not_CM_Values", kind.row, nc, false);
      if (kind.metalClad) {
        AddConstruction(comparison, tables, base + " MC" + family.suffix, family.uTable, "Not_CM_Values_MC", kind.row,
                        nc, true);
      }
    }
  }
}

void GLASS::Notional(PROJECTDefaults&, PROJECTTables& tables, BOC&, BOC& comparison, int nc) {
  AddGlass(comparison, tables, "Notional Glass", 1, nc <= 8 ? nc : nc + 1, false);
  if (nc > 8) {
    AddGlass(comparison, tables, "Notional Rooflight Glass", 1, nc + 2, true);
  } else {
    AddGlass(comparison, tables, "Notional Display Glass", 2, nc, false);
  }
}
