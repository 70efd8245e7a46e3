// The small services classes that no step of a run calculates: the sizing of cooling
// generators and the effective power of fans.
#include "hotwater_support.h"

#include <string>

using namespace hotwater_testing;

namespace {

TEST(CoolingGenerator, AreaCooledAndCapacityPerArea) {
  QuietLog log;
  Building b = Load(log, Preamble() + Object("Chiller", "COLD_GENERATOR", "   TYPE = Reversible heat pump\n   GEN-CAP = 100\n") +
                             Object("Absorber", "COLD_GENERATOR", "   TYPE = Absorption chiller\n   GEN-CAP = 100\n") +
                             Object("Spare", "COLD_GENERATOR", "   GEN-COP = 4\n") + HeatingSystem("Radiators") +
                             ZoneOf("Twice", 100, "", "   MULTIPLIER = 2\n   COLD-GENERATOR = ( \"Chiller\", \"Chiller\" )\n") +
                             ZoneOf("Other", 50, "", "   COLD-GENERATOR = ( \"Absorber\" )\n"));
  Libraries& l = Shipped();
  auto record = [&](const std::string& name) {
    COLD_GENERATOR g;
    g.position = b.At(name);
    return g;
  };
  for (const char* name : {"Chiller", "Absorber", "Spare"}) {
    COLD_GENERATOR g = record(name);
    g.fAREA(l.defaults, l.tables, b.Store());
    g.fGEN_CAP_NORM(l.defaults, l.tables, b.Store());
  }
  // A zone that lists the generator twice counts twice: 100 x 2 x 2.
  EXPECT_EQ(b.Number("Chiller", "AREA-COOLED"), 400);
  EXPECT_EQ(b.Number("Absorber", "AREA-COOLED"), 50);
  EXPECT_EQ(b.Number("Spare", "AREA-COOLED"), 0);
  // A reversible heat pump without a COP takes 3 and is sized by it: 100 x 3 / 400; an
  // absorption chiller records the chiller default 2.5 but is sized by capacity alone.
  EXPECT_EQ(b.Text("Chiller", "GEN-COP"), "3");
  EXPECT_EQ(b.Number("Chiller", "GEN-CAP-NORM"), 0.75);
  EXPECT_EQ(b.Text("Absorber", "GEN-COP"), "2.5");
  EXPECT_EQ(b.Number("Absorber", "GEN-CAP-NORM"), 2);
  // No area cooled: nothing is written.
  EXPECT_EQ(b.Text("Spare", "GEN-COP"), "4");
  EXPECT_EQ(b.Number("Spare", "GEN-CAP-NORM"), 0);
}

TEST(Fan, EffectiveConnectedPowerBySupply) {
  struct Case {
    const char* lines;
    double expected;
  };
  // Shaft power 2 kW, damper control factor 1 (T019): the ratio of shaft to electric power
  // 2000 / (400 V x 5 A x p) divides the power; without a supply the ratio is 1.
  const Case cases[] = {
      {"   FAN-U-ELE = 0\n   FAN-I = 5\n", 2},
      {"   FAN-TYPE = Direct current\n   FAN-U-ELE = 400\n   FAN-I = 5\n", 2 * 2000.0 / 2000},
      {"   FAN-TYPE = Single-phase\n   POWER-FACTOR = 0.8\n   FAN-U-ELE = 400\n   FAN-I = 5\n", 2 * 1600.0 / 2000},
      {"   FAN-TYPE = Three-phase\n   POWER-FACTOR = 0.8\n   FAN-U-ELE = 400\n   FAN-I = 5\n",
       2 * (1600.0 * 1.7320508075688772) / 2000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines);
    QuietLog log;
    Building b = Load(log, Preamble() + HeatingSystem("Radiators") + ZoneOf("Zone", 100, "") +
                               Object("Fan", "FAN", std::string("   P-SHAFT = 2\n") + c.lines));
    FAN fan;
    fan.position = b.At("Fan");
    fan.parentPosition = b.At("Zone");
    fan.Calc(Shipped().defaults, Shipped().tables, b.Store());
    EXPECT_THAT(b.Number("Fan", "P-EFF-CONNECT"), About(c.expected));
  }
}

}  // namespace
