// Equipment and lighting energy of a zone for its system's totals, worked out by hand with
// conversion factors of this test's own: D008 = 0.0864 MJ per W over a day, D008ACU = 0.0036 MJ
// per Wh.
#include "lighting_test_support.h"

#include <string>

using lighting_testing::Frame;
using lighting_testing::Months;
using lighting_testing::Shipped;
using lighting_testing::StoreOf;
using lighting_testing::Zones;
using project_testing::Loaded;
using project_testing::LoadText;
using testing_support::QuietLog;
using testing_support::WriteBytes;

namespace {

std::string List(double january, double rest) {
  Monthly m;
  m.fill(rest);
  m[0] = january;
  return MonthlyText(m);
}

struct Zone {
  Loaded l;
  ZONE* zone = nullptr;
  int Z() const { return zone->position; }
};

Zone Load(const QuietLog& log, double area) {
  Zone z;
  z.l = LoadText(log, Frame() + project_testing::Zone("Zone", "   AREA = " + std::to_string(area) + "\n"));
  EXPECT_FALSE(z.l.stopped) << log.Console();
  if (!z.l.stopped) z.zone = Zones(z.l).at(0);
  return z;
}

PROJECTDefaults Factors(const QuietLog& log) {
  const std::string path = log.Scratch().File("factors.lib");
  WriteBytes(path, "1 0 D008 0.0864\r\n1 1 D008ACU 0.0036\r\n");
  PROJECTDefaults defaults;
  defaults.Init(path);
  return defaults;
}

TEST(EquipmentEnergy, SensibleAndLatentGainsOverTheMonth) {
  struct Case {
    const char* label;
    const char* accumulated;  // "ACT-DBS-ACU"
    double area;
    double sensibleJanuary, latentJanuary;  // gains of January; the other months 0
    double januaryMJ;
  };
  const Case cases[] = {
      // 3000 + 1000 Wh/m2 in January x 50 m2 x 0.0036 MJ/Wh = 720 MJ.
      {"monthly accumulations: no day count, latent gain in full", "YES", 50, 3000, 1000, 720},
      // (10 + 2) W/m2 x 0.0864 x 31 days x 50 m2 = 1607.04 MJ.
      {"mean powers: by the days of the month", "NO", 50, 10, 2, 1607.04},
      {"no floor area: nothing", "YES", 0, 3000, 1000, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    QuietLog log;
    Zone z = Load(log, c.area);
    ASSERT_NE(z.zone, nullptr);
    BOC& store = StoreOf(z.l);
    store.ModKey(z.Z(), "ACT-DBS-ACU", c.accumulated);
    store.ModKey(z.Z(), "EQUP-HG-SEN", List(c.sensibleJanuary, 0));
    store.ModKey(z.Z(), "EQUP-HG-LAT", List(c.latentJanuary, 0));
    PROJECTDefaults factors = Factors(log);
    z.zone->fQ_PRIM_EQUP(factors, Shipped().tables, store);
    const Monthly mj = Months(z.l, z.Z(), "Q-PRIM-EQUP-M");
    const Monthly kwh = Months(z.l, z.Z(), "KWH-EQUP-M");
    EXPECT_NEAR(mj[0], c.januaryMJ, 1e-3);
    EXPECT_NEAR(kwh[0], c.januaryMJ / 3.6, 1e-3);
    for (size_t m = 1; m < 12; ++m) EXPECT_EQ(mj[m], 0);
    EXPECT_NEAR(store.Vnum(z.Z(), "Q-PRIM-EQUP"), c.januaryMJ, 1e-3);
    EXPECT_NEAR(store.Vnum(z.Z(), "KWH-EQUP"), c.januaryMJ / 3.6, 1e-3);
  }
}

// The lighting energy per m2 over the floor area, in MJ and kWh; the year from the unrounded
// months, which the written months need not add up to in the last digit.
TEST(LightingEnergyTotals, PerSquareMetreTimesTheFloorArea) {
  QuietLog log;
  Zone z = Load(log, 7);
  ASSERT_NE(z.zone, nullptr);
  BOC& store = StoreOf(z.l);
  store.ModKey(z.Z(), "LIGHT-ENERGY", List(1.11111, 2.22222));
  z.zone->fQ_PRIM_LI(Shipped().defaults, Shipped().tables, store);
  const Monthly mj = Months(z.l, z.Z(), "Q-PRIM-LI-M");
  const Monthly kwh = Months(z.l, z.Z(), "KWH-LI-M");
  EXPECT_NEAR(mj[0], 3.6 * 1.11111 * 7, 1e-4);      // 27.99997 MJ
  EXPECT_NEAR(kwh[0], 1.11111 * 7, 1e-5);           // 7.77777 kWh
  EXPECT_NEAR(kwh[5], 2.22222 * 7, 1e-4);  // 15.5555 in six digits
  // 7 x (1.11111 + 11 x 2.22222) = 178.88864 kWh, 644.0 MJ.
  EXPECT_NEAR(store.Vnum(z.Z(), "KWH-LI"), 178.88864, 1e-3);
  EXPECT_NEAR(store.Vnum(z.Z(), "Q-PRIM-LI"), 3.6 * 178.88864, 1e-2);
}

}  // namespace
