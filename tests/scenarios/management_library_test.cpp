// The library entries of the management scenario and of the prescriptive measures: what their
// script writes, a share for every pair of the question table and a cap for every entry, bound
// and priority tables as wide as their questions, and code texts that their keywords accept.
#include "management_bench.h"

#include <sys/wait.h>

#include <cstdlib>

#include "library/librarycommon.h"
#include "scenarios/management_rules.h"

TEST(ManagementLibrary, GeneratedEntriesAreWhatTheirScriptWrites) {
  testing_support::ScratchDir scratch;
  const std::string command = "python3 '" + std::string(TOLV_SOURCE_DIR) +
                              "/tools/library/management_tables.py' --check >'" + scratch.File("log") + "' 2>&1";
  const int status = std::system(command.c_str());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << testing_support::ReadBytes(scratch.File("log"));
}

TEST(ManagementLibrary, EveryShareCapBoundAndPriorityIsThere) {
  rec_testing::Shipped& l = rec_testing::ShippedLibraries();
  int pairs = 0;
  const auto& table = management::QuestionTable();
  for (int q = 1; q <= management::kQuestions; ++q) {
    for (int e = 0; e < management::kHvacEntries; ++e) {
      if (!(table[static_cast<size_t>(q - 1)].hvac & (1u << e))) continue;
      ++pairs;
      EXPECT_GT(l.defaults.Value(management::HvacShareName(e, q)), 0) << management::HvacShareName(e, q);
    }
    for (int e = 0; e < management::kZoneEntries; ++e) {
      if (!(table[static_cast<size_t>(q - 1)].zone & (1u << e))) continue;
      ++pairs;
      EXPECT_GT(l.defaults.Value(management::ZoneShareName(e, q)), 0) << management::ZoneShareName(e, q);
    }
  }
  EXPECT_EQ(pairs, 96);
  for (int e = 0; e < management::kHvacEntries; ++e) EXPECT_GT(l.defaults.Value(management::HvacCapName(e)), 0);
  for (int e = 0; e < management::kZoneEntries; ++e) EXPECT_GT(l.defaults.Value(management::ZoneCapName(e)), 0);
  const std::pair<const char*, int> bounds[] = {{"GENERAL", 8}, {"HVAC", 8}, {"ZONE", 2}};
  for (const auto& [group, questions] : bounds) {
    for (int n = 1; n <= questions; ++n) {
      const double low = l.tables.Value(std::string("tMIN_SCORE_") + group, 1, n);
      const double high = l.tables.Value(std::string("tMAX_SCORE_") + group, 1, n);
      EXPECT_GE(low, 0) << group << n;
      EXPECT_GT(high, low) << group << n;
    }
  }
  for (int q = 1; q <= management::kQuestions; ++q) {
    const double p = l.tables.Value("tMANAGE_PRIORITY", 1, q);
    EXPECT_TRUE(p == 1 || p == 2 || p == 3) << q;
  }
  // One replacement-boiler efficiency per fuel, natural gas among those with a replacement.
  for (int fuel = 1; fuel <= 13; ++fuel) EXPECT_NE(l.tables.Value("tS63_HEAT_GEN_SEFF", 1, fuel), kMissingNumber);
  EXPECT_GT(l.tables.Value("tS63_HEAT_GEN_SEFF", 1, 1), 0.85);
}

// Each text that a measure writes reads back as a code of its keyword, not as the keyword's
// default; each number is there.
TEST(ManagementLibrary, PrescriptiveTextsAreCodesOfTheirKeywords) {
  testing_support::QuietLog log;
  mgmt_testing::Building b(log);
  PROJECTDefaults& d = b.Defaults();
  const struct {
    const char* name;
    const char* object;
    const char* keyword;
  } texts[] = {{"dS63_LIGHT_TYPE", "Second zone", "LIGHT-TYPE"},
               {"dS63_LIGHT_CONT1", "Second zone", "LIGHT-CONTROL"},
               {"dS63_LIGHT_PHOTO", "Second zone", "LIGHT-PHOTO-TYPE"},
               {"dS63_LIGHT_PH_BACK", "Second zone", "LIGHT-PH-BACK"},
               {"dS63_LIGHT_CONT2", "Third zone", "LIGHT-CONTROL"},
               {"dS63_STOR_INS_TYPE", "Gas water heater", "STORE-INSULAT-TYPE"}};
  for (const auto& t : texts) {
    SCOPED_TRACE(t.name);
    const std::string text = d.TValue(t.name);
    b.Set(t.object, t.keyword, text);
    EXPECT_EQ(b.Store().Vcod(b.Pos(t.object), t.keyword), text);
    EXPECT_GT(b.Store().Vcodid(b.Pos(t.object), t.keyword), 0);
  }
  for (const char* name : {"dS63_LIGHT_PARAS_PW1", "dS63_LIGHT_PARAS_PW2", "dS63_INF1", "dS63_INF2",
                           "dS63_STOR_INS_THICK", "dS63_LOFT_U_VALUE1", "dS63_LOFT_U_VALUE2", "REC_DEF21",
                           "REC_DEF12"}) {
    EXPECT_NE(d.Value(name), kMissingNumber) << name;
  }
  EXPECT_LT(d.Value("dS63_LOFT_U_VALUE2"), d.Value("dS63_LOFT_U_VALUE1"));
  EXPECT_GT(d.Value("dS63_INF2"), 0);
  EXPECT_LT(d.Value("dS63_INF2"), 1);
}
