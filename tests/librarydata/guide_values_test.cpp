// The services compliance-guide values as a compliance check reads them: orders that the
// minimum efficiencies of any edition keep, so that a swapped band or family shows up.
#include <gtest/gtest.h>

#include <string>

#include "shipped_library.h"

namespace {

constexpr int kTypes = 27, kChillerTypes = 7, kBands = 3;
constexpr int kAirCooled = 1, kWaterCooled = 2;
constexpr int kPlate = 2, kRunAround = 5;

double Guide(const std::string& name) { return Shipped().hvacGenerators.Value(name, 1, 1); }
bool Flag(const char* table, int type) { return Shipped().general.Value(table, 1, type) == 1; }

// Larger machines have the stricter minimum, water-cooled chillers a stricter one than air-cooled,
// and the UK edition is at least as strict as the older one Jersey follows.
TEST(GuideValues, CoolingMinimumsRiseWithSizeAndHeatRejection) {
  int checked = 0;
  for (int t = 1; t <= kTypes; ++t) {
    if (!Flag("tSYS_COOL", t)) continue;
    for (int c = 1; c <= kChillerTypes; ++c) {
      for (int k = 1; k <= kBands; ++k) {
        const std::string code = std::to_string(t) + "_" + std::to_string(c) + "_" + std::to_string(k);
        SCOPED_TRACE(code);
        const double uk = Guide("tCOMPGUIDE_COOL_" + code), jersey = Guide("tJER_COMPGUIDE_COOL_" + code);
        EXPECT_GE(uk, 0.5);
        EXPECT_LE(uk, 8);
        EXPECT_GE(uk, jersey);
        if (k > 1) {
          EXPECT_GE(uk, Guide("tCOMPGUIDE_COOL_" + std::to_string(t) + "_" + std::to_string(c) + "_" + std::to_string(k - 1)));
        }
        ++checked;
      }
      const std::string band = "_" + std::to_string(kBands);
      EXPECT_GT(Guide("tCOMPGUIDE_COOL_" + std::to_string(t) + "_" + std::to_string(kWaterCooled) + band),
                Guide("tCOMPGUIDE_COOL_" + std::to_string(t) + "_" + std::to_string(kAirCooled) + band));
    }
  }
  EXPECT_GT(checked, 0);
}

// Heat recovery: the run-around coil, and the retired coil types that set-up turns into one,
// share one minimum below the plate exchanger's; fan powers are maxima, so the UK edition's are
// not above Jersey's.
TEST(GuideValues, HeatRecoveryAndFanPowersHangTogether) {
  int checked = 0;
  for (int t = 1; t <= kTypes; ++t) {
    if (!Flag("tSYS_VENT", t)) continue;
    const std::string type = std::to_string(t) + "_";
    SCOPED_TRACE(type);
    for (const std::string prefix : {"tCOMPGUIDE_HVAC_HREC_", "tJER_COMPGUIDE_HVAC_HREC_"}) {
      const double runAround = Guide(prefix + type + std::to_string(kRunAround));
      for (int retired : {3, 4}) EXPECT_EQ(Guide(prefix + type + std::to_string(retired)), runAround);
      EXPECT_LT(runAround, Guide(prefix + type + std::to_string(kPlate)));
    }
    for (int h = 2; h <= 7; ++h) {
      const double uk = Guide("tCOMPGUIDE_HVAC_HREC_" + type + std::to_string(h));
      EXPECT_GE(uk, Guide("tJER_COMPGUIDE_HVAC_HREC_" + type + std::to_string(h)));
      EXPECT_GT(uk, 0);
      EXPECT_LT(uk, 1);
    }
    const double sfp = Guide("tCOMPGUIDE_HVAC_SFP_" + std::to_string(t));
    EXPECT_GT(sfp, 0);
    EXPECT_LE(sfp, Guide("tJER_COMPGUIDE_HVAC_SFP_" + std::to_string(t)));
    ++checked;
  }
  EXPECT_GT(checked, 0);
  EXPECT_EQ(Shipped().hvacGenerators.MissingLookups(), 0);
}

}  // namespace
