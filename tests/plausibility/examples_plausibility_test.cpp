// The shipped examples against published energy benchmarks: every system's delivered energy per
// m2 of the floor area it serves lies within broad bands around the CIBSE TM46 and ECON 19 office
// figures, wide enough for an efficient modern building and narrow enough that a factor-of-ten
// fault (a correction factor entered as its complement, fans that never run, lighting of zero)
// falls outside them.
#include "project/project_test_support.h"

#include <memory>
#include <string>

namespace {

std::string ExamplePath(const std::string& name) { return std::string(TOLV_SOURCE_DIR) + "/examples/" + name; }

// kWh per m2 and year.
struct Band {
  double low, high;
};

// ECON 19 good practice to typical, office types 1 to 4: lighting 14 to 54, office equipment
// 12 to 31, fans, pumps and controls 2 to 60, space heating and hot water 79 to 201; LED
// lighting with daylight control and today's envelopes sit below the low ends, hence the margins.
constexpr Band kLighting{3, 60};
constexpr Band kEquipment{2, 80};
constexpr Band kHeatingDemand{1, 250};
// Systems whose fans move the zones' supply air: the fans alone of a variable-volume or a
// room-unit system at 1 to 2 W/(l/s) over some 3000 hours exceed this.
constexpr Band kAuxiliaryWithFans{2, 60};

::testing::AssertionResult Within(const char* what, double value, Band band) {
  if (value >= band.low && value <= band.high) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << what << " " << value << " kWh/m2 outside " << band.low << " to "
                                       << band.high;
}

TEST(ExamplePlausibility, EverySystemsEndUsesPerSquareMetreLieWithinTheBenchmarkBands) {
  for (const char* example : {"office.inp", "mixed.inp"}) {
    SCOPED_TRACE(example);
    testing_support::QuietLog log;
    auto controller = std::make_unique<TOLV>();
    const auto run = project_testing::RunInput(log, testing_support::ReadBytes(ExamplePath(example)), controller.get());
    ASSERT_EQ(run.status, 0) << log.Console();
    const PROJECT& actual = controller->slots[kActualSlot];
    const BOC& store = actual.inputStore;
    ASSERT_FALSE(actual.hvacs.empty());
    for (const HVAC& hvac : actual.hvacs) {
      const int s = hvac.position;
      SCOPED_TRACE(store.Object(s).name);
      const double area = store.Vnum(s, "AREA");
      ASSERT_GT(area, 0);
      for (const char* k : {"Q-DEM-HEAT", "Q-DEM-COOL", "KWH-HEAT", "KWH-COOL", "KWH-AUX", "KWH-LI", "KWH-EQUP"}) {
        EXPECT_GE(store.Vnum(s, k), 0) << k;
      }
      EXPECT_TRUE(Within("lighting", store.Vnum(s, "KWH-LI") / area, kLighting));
      EXPECT_TRUE(Within("equipment", store.Vnum(s, "KWH-EQUP") / area, kEquipment));
      EXPECT_TRUE(Within("heating demand", store.Vnum(s, "Q-DEM-HEAT") / 3.6 / area, kHeatingDemand));
      // A system with a heating demand delivers energy for it.
      if (store.Vnum(s, "Q-DEM-HEAT") > 0) {
        EXPECT_GT(store.Vnum(s, "KWH-HEAT"), 0);
      }

      bool mechanicalSupply = false;
      for (const ZONE& zone : hvac.zones) mechanicalSupply |= store.Vcod(zone.position, "Q-V-TYPE") == "Mechanical";
      if (mechanicalSupply) {
        EXPECT_TRUE(Within("auxiliary", store.Vnum(s, "KWH-AUX") / area, kAuxiliaryWithFans));
      }
    }
  }
}

}  // namespace
