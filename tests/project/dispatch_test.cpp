// The branch that the actual building's run-type codes choose, and the run that chooses none.
#include "project_test_support.h"

#include <string>

#include "engine/run_dispatch.h"

using project_testing::Preamble;
using project_testing::RunInput;
using testing_support::QuietLog;

namespace {

TEST(Dispatch, TheFirstBranchThatAppliesInItsFixedOrder) {
  using B = RunBranch;
  struct Case {
    RunTypeCodes codes;  // EPC-TYPE, BR-TYPE, GD-TYPE, S63-TYPE
    RunBranch branch;
  };
  const Case cases[] = {
      {{1, 1, 1, 1}, B::kNone},
      {{1, 6, 1, 1}, B::kJersey},
      {{2, 6, 2, 2}, B::kJersey},  // Jersey before every other code
      {{1, 3, 1, 1}, B::kScotland},
      {{4, 1, 1, 1}, B::kScotland},
      {{2, 3, 1, 1}, B::kScotland},  // Scottish compliance with an English certificate
      {{4, 2, 1, 1}, B::kScotland},  // Scottish certificate with English compliance
      {{1, 2, 1, 1}, B::kEnglandWalesNorthernIreland},
      {{1, 4, 1, 1}, B::kEnglandWalesNorthernIreland},
      {{1, 7, 1, 1}, B::kEnglandWalesNorthernIreland},
      {{2, 1, 1, 1}, B::kEnglandWalesNorthernIreland},
      {{3, 1, 1, 1}, B::kEnglandWalesNorthernIreland},
      {{5, 1, 1, 1}, B::kEnglandWalesNorthernIreland},
      {{1, 2, 2, 1}, B::kEnglandWalesNorthernIreland},  // a jurisdiction wins over the green deal
      {{3, 1, 1, 2}, B::kEnglandWalesNorthernIreland},  // ... and over Section 63
      {{1, 1, 2, 1}, B::kGreenDeal},
      {{1, 1, 2, 2}, B::kGreenDeal},  // green deal before Section 63
      {{1, 1, 1, 2}, B::kSection63},
      {{1, 5, 1, 1}, B::kNone},  // the unused compliance code
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("EPC " + std::to_string(c.codes.epcType) + " BR " + std::to_string(c.codes.brType) + " GD " +
                 std::to_string(c.codes.gdType) + " S63 " + std::to_string(c.codes.s63Type));
    EXPECT_EQ(SelectBranch(c.codes), c.branch);
  }
}

// A run that asks for no assessment still ends complete, with the actual building's files,
// but keeps neither the libraries nor the building.
TEST(Dispatch, NoAssessmentEmptiesTheLibrariesAndTheActualBuilding) {
  QuietLog log;
  auto controller = std::make_unique<TOLV>();
  const auto run = RunInput(log, Preamble() + project_testing::HvacSystem("S") + project_testing::Zone("Z"),
                            controller.get());
  ASSERT_EQ(run.status, 0) << log.Console();
  EXPECT_EQ(controller->epcType, 1);
  EXPECT_EQ(controller->brType, 1);

  EXPECT_EQ(controller->defaults.Value("dDevelopment_Mode"), -5555);
  EXPECT_EQ(controller->tables.Value("NJ", 1, 1), -5555);
  EXPECT_EQ(controller->hvgTables.Value("tCOMPGUIDE_HEAT_2_1_1", 1, 1), -5555);
  EXPECT_EQ(controller->activityTables.Value("A2", 1, 1), -5555);
  const PROJECT& actual = controller->slots[kActualSlot];
  EXPECT_TRUE(actual.hvacs.empty());
  EXPECT_TRUE(actual.generals.empty());
  EXPECT_TRUE(actual.compliances.empty());

  const std::string console = log.Console();
  EXPECT_EQ(console.substr(console.rfind("Writing data reflection reports...")),
            "Writing data reflection reports... OK\n\n"
            "Done!\nResults can be found in the new pdf file created\nPlease, wait...\n");
  EXPECT_TRUE(std::filesystem::exists(log.Scratch().File("house.bdl")));
}

}  // namespace
