// Library tables indexed by code numbers must follow the code lists of the definition file: one
// row or column per code, and every guide table that a combination of codes can name.
#include <gtest/gtest.h>

#include <sstream>

#include "shipped_data.h"
#include "test_support.h"

namespace {

// Each test gets a fresh store filled from the shipped definition file. The log is declared before
// the store, so it is constructed first and destroyed last.
class CodeTables : public ::testing::Test {
 protected:
  void SetUp() override { store_.Init_NOT(shipped::DataFile("csv/tolv.csv")); }

  // Answers -1 for an unknown keyword and 0 for one without codes. Used as the upper bound of a
  // loop that starts at 1 or 2, both mean no pass, so a caller has to notice such a result by
  // other means.
  int Codes(const std::string& className, const std::string& keyword) const {
    const Propiedad* k = shipped::Keyword(store_, className, keyword);
    return k == nullptr ? -1 : static_cast<int>(k->codes.size());
  }

  testing_support::QuietLog log_;
  BOC store_;
};

TEST_F(CodeTables, HaveOneRowOrColumnPerCode) {
  const auto shapes = shipped::TableShapes(shipped::DataFile("VARNLib/VARNlibraryTab.lib"));
  const auto records = shipped::FixtureRecords("code_tables.txt");
  // An empty list of records would leave nothing to compare, and the test would pass without
  // checking a table.
  ASSERT_FALSE(records.empty());
  std::vector<std::string> problems;
  for (const auto& r : records) {
    const std::string where = r[0] + " " + r[1] + " / " + r[2];
    const int codes = Codes(r[0], r[1]);
    auto table = shapes.find(r[2]);
    if (codes < 1) {
      problems.push_back(where + ": no code keyword");
    } else if (table == shapes.end()) {
      problems.push_back(where + ": no table");
    } else {
      const int side = r[3] == "rows" ? table->second.rows : table->second.columns;
      // A record holds the class, the keyword, the table, the side to measure and an offset for
      // tables that differ from the code list by a fixed number. With 12 codes and an offset of 1,
      // the table needs 13 rows or columns.
      const int expected = codes + std::stoi(r[4]);
      if (side != expected) {
        problems.push_back(where + ": " + std::to_string(side) + " " + r[3] + " for " + std::to_string(expected));
      }
    }
  }
  EXPECT_TRUE(problems.empty()) << shipped::Join(problems);
}

// A table line shorter than rows x columns would make the reader take cells of a later row.
TEST_F(CodeTables, EveryShippedTableHoldsAllItsCells) {
  std::vector<std::string> problems;
  for (const char* file : {"VARNLib/VARNlibraryTab.lib", "VARNLib/VARNlibraryTabHVG.lib", "VARNLib/ACTlibraryTab.lib"}) {
    for (const auto& [name, shape] : shipped::TableShapes(shipped::DataFile(file))) {
      // Both sides are tested for at least 1 first, so a negative number never reaches the
      // unsigned product. A table of 3 rows and 4 columns needs 12 cells, and more than that is
      // accepted.
      if (shape.rows < 1 || shape.columns < 1 || shape.cells < static_cast<size_t>(shape.rows) * shape.columns) {
        problems.push_back(std::string(file) + " " + name + ": " + std::to_string(shape.cells) + " cells");
      }
    }
  }
  EXPECT_TRUE(problems.empty()) << shipped::Join(problems);
}

// A guide name that is missing answers -5555, which would be written as the guide value without a
// message: every name that a building can form from its codes has to be there, UK and Jersey.
TEST_F(CodeTables, GuideTablesCoverEveryCodeCombination) {
  const std::string general = shipped::DataFile("VARNLib/VARNlibraryTab.lib");
  const auto guides = shipped::TableShapes(shipped::DataFile("VARNLib/VARNlibraryTabHVG.lib"));
  const int types = Codes("HVAC-SYSTEM", "TYPE");
  const std::vector<double> heats = shipped::NumericCells(general, "tSYS_HEAT");
  const std::vector<double> cools = shipped::NumericCells(general, "tSYS_COOL");
  const std::vector<double> vents = shipped::NumericCells(general, "tSYS_VENT");
  // The three lists are read below at t - 1 for each system type, so each must hold at least one
  // cell per type.
  ASSERT_GE(heats.size(), static_cast<size_t>(types));
  ASSERT_GE(cools.size(), static_cast<size_t>(types));
  ASSERT_GE(vents.size(), static_cast<size_t>(types));

  // This name has no Jersey form, so it stands outside the loop over the prefixes.
  std::vector<std::string> names = {"tCOMPGUIDE_DHN"};
  for (const std::string prefix : {"tCOMPGUIDE_", "tJER_COMPGUIDE_"}) {
    auto add = [&](const std::string& rest) { names.push_back(prefix + rest); };
    for (int t = 1; t <= types; ++t) {
      const std::string tt = std::to_string(t);
      // Codes count from 1 and cells from 0. Only a cell of exactly 1 asks for the names of this
      // type, such as "tCOMPGUIDE_HEAT_3_1_2" for type 3, heat source 1 and fuel 2.
      if (heats[t - 1] == 1) {
        for (int s = 1; s <= Codes("HVAC-SYSTEM", "HEAT-SOURCE"); ++s)
          for (int f = 1; f <= Codes("HVAC-SYSTEM", "FUEL-TYPE"); ++f)
            add("HEAT_" + tt + "_" + std::to_string(s) + "_" + std::to_string(f));
      }
      if (cools[t - 1] == 1) {
        for (int c = 1; c <= Codes("HVAC-SYSTEM", "CHILLER-TYPE"); ++c)
          for (int k = 1; k <= Codes("HVAC-SYSTEM", "CHILLER-KW"); ++k)
            add("COOL_" + tt + "_" + std::to_string(c) + "_" + std::to_string(k));
      }
      if (vents[t - 1] == 1) {
        add("HVAC_SFP_" + tt);
        // Heat recovery names start at code 2, so code 1 has none. The zone fan power name is
        // asked for with types 14 and 15 only.
        for (int h = 2; h <= Codes("HVAC-SYSTEM", "HEAT-REC-SYSTEM"); ++h) add("HVAC_HREC_" + tt + "_" + std::to_string(h));
        if (t == 14 || t == 15) add("ZONE_SFP_" + tt);
      }
    }
    // Generator type 1 is left out for every fuel: the names run from "DHW_2_1" upwards.
    for (int g = 2; g <= Codes("DHW-GENERATOR", "HEAT-GEN-TYPE"); ++g)
      for (int f = 1; f <= Codes("DHW-GENERATOR", "FUEL-TYPE"); ++f) add("DHW_" + std::to_string(g) + "_" + std::to_string(f));
    for (int h = 1; h <= Codes("ZONE", "HEAT-REC-SYSTEM"); ++h) {
      // The fan power name is needed for every heat recovery code, the first included, but the
      // recovery name only from code 2.
      add("ZONE_SFP_1_2_" + std::to_string(h));
      if (h > 1) add("ZONE_HREC_" + std::to_string(h));
    }
    for (int q = 1; q <= Codes("ZONE", "VENT-MECH-EXH-QUN"); ++q) add("ZONE_SFP_1_" + std::to_string(q));
    for (const char* fixed : {"CHP", "LIG_0", "LIG_1", "DSP_LIG"}) add(fixed);
  }

  std::vector<std::string> problems;
  for (const std::string& name : names) {
    auto g = guides.find(name);
    // A name that is present must also be of kind 1 and hold at least one cell, or there would be
    // no guide value to read from it.
    if (g == guides.end()) problems.push_back(name + " missing");
    else if (g->second.kind != 1 || g->second.cells < 1) problems.push_back(name + " holds no number");
  }
  // If a keyword were lost, its loops would add no names and the shorter list could still be
  // complete. The lower bound catches such a collapse.
  EXPECT_GT(names.size(), 1000u);
  EXPECT_TRUE(problems.empty()) << problems.size() << " problems:" << shipped::Join(problems);
}

}  // namespace
