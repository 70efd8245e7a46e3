// A green-deal assessment run whole: the user's activity overrides hold in the actual building
// whichever branch the run-type codes beside the green deal send the run down.
#include "project_test_support.h"

#include <string>

using project_testing::HvacSystem;
using project_testing::Preamble;
using project_testing::RunInput;
using testing_support::QuietLog;

namespace {

TEST(GreenDealRun, OverridesHoldWhateverBranchTheOtherCodesChoose) {
  const char* const others[] = {"", "   S63-TYPE = Scotland Section 63 Action Plan\n", "   BR-TYPE = England\n",
                                "   EPC-TYPE = EPC Wales\n   S63-TYPE = Scotland Section 63 Action Plan\n"};
  const std::string activity = "\"Use\" = ACTIVITY\n   ACTIVITY = 2\n   LIGHT-ILLUM-USER = 321\n   ..\n";
  const std::string zone = "\"Z\" = ZONE\n   AREA = 100\n   HEIGHT = 3\n   ACTIVITY-REF = \"Use\"\n   ..\n";
  // The answers a certificate run requires of the general object.
  const std::string answers =
      "   C-REL-PART-DISC = Not related to the owner\n   TRANSACTION-TYPE = Voluntary re-issue\n   FOUNDATION-AREA = 500\n";
  for (const char* codes : others) {
    SCOPED_TRACE(codes);
    QuietLog log;
    TOLV controller;
    const auto run = RunInput(log, Preamble(answers, std::string("   GD-TYPE = Green Deal\n") + codes) + activity +
                                       HvacSystem("S") + zone, &controller);
    ASSERT_EQ(run.status, 0) << LogText();
    const BOC& store = controller.slots[kActualSlot].inputStore;
    int use = -1, z = -1;
    for (int i = 0; i < store.ObjectCount(); ++i) {
      if (store.Object(i).name == "Use") use = i;
      if (store.Object(i).name == "Z") z = i;
    }
    ASSERT_GE(z, 0);
    EXPECT_EQ(store.Vnum(use, "LIGHT-ILLUM"), 321);
    EXPECT_EQ(store.Vnum(z, "LIGHT-ILLUM"), 321);  // and the zone that uses the activity
  }
}

}  // namespace
