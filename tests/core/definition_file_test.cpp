#include <gtest/gtest.h>

#include "core/boc.h"
#include "test_support.h"

namespace {

// The calculation subsystems rely on these class numbers; the shipped file must keep them.
TEST(ShippedDefinitionFile, HoldsTheThirtyClassesInTheirFixedOrder) {
  testing_support::QuietLog log;
  BOC store;
  store.Init_NOT(std::string(TOLV_DATA_DIR) + "/csv/tolv.csv");
  const char* const expected[] = {
      "HVAC-SYSTEM", "CONSTRUCTION", "GLASS", "WALL", "WALL-TM-BRIDGE", "WINDOW", "WINDOW-TM-BRIDGE",
      nullptr, "ZONE", "FAN", "COLD_GENERATOR", "DHW-GENERATOR", "SES", "PVS", "GENERAL", "COMPLIANCE",
      "DOOR", "DOOR-TM-BRIDGE", nullptr, "CCHP-GENERATOR", "WIND-GENERATOR", "REC-USER", "REC-PROJECT",
      "SOLAR-COLLECTOR", "ACTIVITY", "METERED-DATA", "METER", "IMPROVEMENT-MEASURE", "SHOWER", "CONSULTATION"};
  ASSERT_EQ(store.Classes().size(), 30u);
  for (int n = 1; n <= 30; ++n) {
    const Objeto* c = store.ClassByNumber(n);
    EXPECT_EQ(c->number, n);
    if (expected[n - 1] != nullptr) {
      EXPECT_EQ(c->name, expected[n - 1]) << "class " << n;
    }
  }
  EXPECT_EQ(store.ClassByName("GENERAL")->minCount, 1);
  EXPECT_EQ(store.ClassByName("COMPLIANCE")->maxCount, 1);
}

}  // namespace
