// The renewables library data: the generated section regenerates byte for byte, and its tables
// and defaults keep the physical bounds their meaning sets.
#include "renewables_test_support.h"

#include <sys/wait.h>

#include <cstdlib>
#include <string>

using namespace renewables_testing;
using testing_support::ReadBytes;
using testing_support::ScratchDir;

namespace {

TEST(RenewablesLibrary, GeneratedSectionRegeneratesByteForByte) {
  if (std::system("python3 --version >/dev/null 2>&1") != 0) GTEST_SKIP() << "python3 is not available";
  ScratchDir scratch;
  const std::string log = scratch.File("log");
  const std::string command = "python3 '" + std::string(TOLV_SOURCE_DIR) + "/tools/library/renewables_tables.py' --check '" +
                              TOLV_SOURCE_DIR + "' >'" + log + "' 2>&1";
  const int status = std::system(command.c_str());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << ReadBytes(log);
}

TEST(RenewablesLibrary, TablesKeepTheirPhysicalBounds) {
  const PROJECTTables& t = Shipped().tables;
  // The monthly shares of every weather location sum to 1, summer months the largest.
  for (const char* site : {"LON", "CAR", "EDI", "BEL", "JER"}) {
    const std::string name = std::string("tANN_2_MON_") + site;
    double shares = 0;
    for (int m = 1; m <= 12; ++m) shares += t.Value(name, 1, m);
    EXPECT_NEAR(shares, 1, 1e-12) << site;
    EXPECT_GT(t.Value(name, 1, 6), 3 * t.Value(name, 1, 12)) << site;
  }
  for (int m = 1; m <= 12; ++m) {
    EXPECT_GT(t.Value("tKGCO2_ELEC_PV_M", 1, m), 0) << m;
    EXPECT_GT(t.Value("tKWH_PRIM_ELEC_PV_M", 1, m), 1) << m;
    const double direct = t.Value("tSC_HeatDirect", 1, m);
    EXPECT_TRUE(direct >= 0 && direct <= 1) << m;
  }
  // A turbine converts less than the Betz limit of the wind's power, a large one more than a
  // small one, and no band gives nothing.
  for (int band = 1; band <= 8; ++band) {
    const double small = t.Value("tWind_EFF", band, 1), large = t.Value("tWind_EFF", band, 2);
    EXPECT_GT(small, 0) << band;
    EXPECT_LT(small, large) << band;
    EXPECT_LT(large, 16.0 / 27) << band;
  }
  // Photovoltaic factors lie in (0, 1]; peak power per m2 is a module efficiency at 1 kW/m2.
  for (int type = 1; type <= 4; ++type) {
    const double peak = t.Value("T102_PVS_PEAK", 1, type);
    EXPECT_TRUE(peak > 0.03 && peak < 0.25) << type;
    for (int row = 1; row <= 4; ++row) EXPECT_TRUE(t.Value("tPVS_OVERSHADE", row, type) > 0) << row;
    for (int row = 1; row <= 3; ++row) EXPECT_TRUE(t.Value("tPVS_PERFORM", row, type) <= 1) << row;
  }
  const PROJECTDefaults& d = Shipped().defaults;
  for (const char* name : {"dPVS_IREF", "dNOT_PV_KWH_M2_S2021", "dWind_airden", "dWind_size", "dSC_AirDens", "dTSC_Cp",
                           "dTSC_TE", "dTSC_sb", "dTSC_WindCorr", "dTSC_Offset"}) {
    EXPECT_GT(d.Value(name), 0) << name;
  }
  EXPECT_DOUBLE_EQ(d.Value("dTSC_sb"), 5.670374e-8);
}

}  // namespace
