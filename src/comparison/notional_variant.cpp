// The second current-method variant: the generator of the current method with the table
// settings of fNOTIONAL_OPTION2 made first, assembled in a store of its own. No step of a run
// calls it, so no run's tables are changed by it.
#include "comparison/comparison_object.h"
#include "core/boc.h"
#include "library/PROJECTLibraryTab.h"
#include "model/codes.h"
#include "model/general.h"
#include "project/project.h"

void GENERAL::fNOTIONAL_OPTION2(PROJECTTables& tables, BOC& store) {
  const int brType = store.Vcodid(compliancePosition, "BR-TYPE");
  if (brType == codes::kBrScotland) {
    for (const char* table : {"Not_U_Values_HEAT", "Not_U_Values_HEAT_COOL"}) {
      for (int c = 18; c <= 20; ++c) {
        tables.ValueMod(table, 1, c, 0.11);
        tables.ValueMod(table, 2, c, 0.11);
        tables.ValueMod(table, 3, c, 0.15);
        tables.ValueMod(table, 4, c, 0.13);
      }
    }
    tables.ValueMod("NotGlass_U_Value", 1, 19, 0.9);
    for (int c = 18; c <= 20; ++c) {
      for (const char* table : {"Not_Inf1_HEAT", "Not_Inf2_HEAT", "Not_Inf3_HEAT", "Not_Inf1_HEAT_COOL",
                                "Not_Inf2_HEAT_COOL", "Not_Inf3_HEAT_COOL"}) {
        tables.ValueMod(table, 1, c, 3.0);
      }
    }
    for (int c = 18; c <= 20; ++c) {
      tables.ValueMod("Not_Space_Heat_SEff_4", 1, c, 4.35);
      tables.ValueMod("Not_Water_Heat_SEff_4", 1, c, 2.7);
      tables.ValueMod("Not_Space_Cool_SEER", 1, c, 5.7);
    }
  } else if (brType == codes::kBrWales) {
    tables.ValueMod("tNOT_PV_RATIO1_W2021", 1, 1, 0.1);
  }
}
