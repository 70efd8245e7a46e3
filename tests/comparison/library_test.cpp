// The comparison-building entries of the library: what their script writes, tables wide enough
// for every notional case and case number, and efficiencies above zero.
#include "comparison_support.h"

#include <sys/wait.h>

#include <cstdlib>
#include <string>

using comparison_testing::Shipped;

namespace comparison_library {

TEST(ComparisonLibrary, GeneratedEntriesAreWhatTheirScriptWrites) {
  testing_support::ScratchDir scratch;
  const std::string command = "python3 '" + std::string(TOLV_SOURCE_DIR) +
                              "/tools/library/comparison_tables.py' --check >'" + scratch.File("log") + "' 2>&1";
  const int status = std::system(command.c_str());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << testing_support::ReadBytes(scratch.File("log"));
}

TEST(ComparisonLibrary, TablesReadAtANotionalCaseHoldEveryCaseAndNoCellOfTheNextRow) {
  comparison_testing::Libraries& l = Shipped();
  // Each table with the rows the rules read; every cell of the 20 notional-case columns of those
  // rows must be found (the tables are 20 wide, so column 20 of row r is not row r + 1's first).
  struct Table {
    const char* name;
    int rows;
    bool efficiency;
  };
  const Table tables[] = {
      {"Not_Light_Metering", 1, false},     {"Not_HVAC_Metering", 1, false},      {"Not_Dist_Heat_Emis", 2, false},
      {"Not_Dist_Heat_Prim", 2, false},     {"tNOT_SFP", 1, false},               {"Not_Heat_Recovery_SEff", 1, true},
      {"DHW_NOT_EFF", 1, true},             {"Not_Water_Heat_SEff_1", 1, true},   {"Not_Water_Heat_SEff_2", 1, true},
      {"Not_Water_Heat_SEff_3", 1, true},   {"Not_Water_Heat_SEff_4", 1, true},   {"Not_Water_Heat_SEff_5", 1, true},
      {"Not_Water_Heat_SEff_6", 1, true},   {"Not_Space_Heat_SEff_1", 1, true},   {"Not_Space_Heat_SEff_2", 1, true},
      {"Not_Space_Heat_SEff_3", 1, true},   {"Not_Space_Heat_SEff_4", 1, true},   {"Not_Space_Heat_SEff_6", 1, true},
      {"Not_Space_Heat_SEff_7", 1, true},   {"Not_Space_Heat_SEff_8", 1, true},   {"Not_Dist_Heat_SEFF", 1, true},
      {"Not_Space_Cool_SEER", 2, true},     {"Not_HVAC_Eff", 12, true},
  };
  for (const Table& t : tables) {
    SCOPED_TRACE(t.name);
    for (int row = 1; row <= t.rows; ++row) {
      for (int nc = 1; nc <= 20; ++nc) {
        const double cell = l.tables.Value(t.name, row, nc);
        EXPECT_NE(cell, -5555) << row << " " << nc;
        if (t.efficiency) {
          EXPECT_GT(cell, 0) << row << " " << nc;
        }
      }
    }
  }
  for (const char* name : {"Not_Elec_Power_Fac", "Not_Heat_Recovery_Sys", "Not_Var_Heat_Recovery"}) {
    for (int nc = 1; nc <= 20; ++nc) EXPECT_NE(l.tables.TValue(name, 1, nc), "-5555") << name << " " << nc;
  }
  for (const char* name : {"dNOT_HWS_STORE", "dNOT_INSUL_THICK", "dNOT_CIRC_LOSS", "DHW_5", "DHW_7", "DHW_8", "DHW_9"}) {
    EXPECT_GT(l.defaults.Value(name), 0) << name;
  }
  EXPECT_EQ(l.defaults.TValue("dNOT_INSUL_TYPE"), "Factory insulated");
}

}  // namespace comparison_library
