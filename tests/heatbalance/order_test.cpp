// The order of the zone calculation is part of the method: the walls' infiltration sees the
// heating set points before the stratification rise and the heating losses see them after it;
// the cooling time constant counts the night-cooling coefficient of the same calculation; and the
// intermittency steps run only when the general object asks for them.
#include "heat_balance_support.h"

#include <string>
#include <vector>

using heat_balance_testing::Every;
using heat_balance_testing::Fixture;
using heat_balance_testing::kDays;
using heat_balance_testing::Near6;
using heat_balance_testing::TableRow;
using testing_support::QuietLog;

namespace {

std::string OfficeZone(const std::string& zoneLines, const std::string& generalLines = "") {
  return project_testing::Preamble(generalLines) +
         "\"Wall\" = CONSTRUCTION\n   TYPE = U_VALUE\n   U-VALUE = 0.3\n   CM = ( 100, 100 )\n   ..\n" +
         project_testing::HvacSystem("Radiators") +
         "\"Office\" = ZONE\n   AREA = 200\n   HEIGHT = 6\n   ACTIVITY = 2\n   Q50-INF = 5\n" + zoneLines + "   ..\n" +
         "\"South\" = WALL\n   TYPE-ENV = Wall\n   TYPE = Exterior\n   CONSTRUCTION = \"Wall\"\n   ORIENTATION = South\n"
         "   AREA = 60\n   LENGTH = 10\n   PITCH = 90\n   ..\n"
         "\"North\" = WALL\n   TYPE-ENV = Wall\n   TYPE = Exterior\n   CONSTRUCTION = \"Wall\"\n   ORIENTATION = North\n"
         "   AREA = 60\n   LENGTH = 10\n   PITCH = 90\n   ..\n";
}

void Calculate(Fixture& f) {
  project_testing::Libraries& l = project_testing::Shipped();
  f.Project().Calc(l.defaults, l.tables, l.hvgTables);
}

TEST(CalculationOrder, InfiltrationBeforeTheStratificationRiseLossesAfterIt) {
  QuietLog log;
  Fixture fan(log, OfficeZone("   DESTRAT-FAN = YES\n"));
  Fixture rise(log, OfficeZone("   DESTRAT-FAN = NO\n"));
  ASSERT_TRUE(fan.Loaded() && rise.Loaded());
  Calculate(fan);
  Calculate(rise);
  ZONE& zf = fan.Zone();
  ZONE& zr = rise.Zone();
  const Monthly found = rise.Months(zr.position, "HEAT-SET-POINT-ORI");
  const Monthly raised = rise.Months(zr.position, "HEAT-SET-POINT");
  EXPECT_EQ(found, fan.Months(zf.position, "HEAT-SET-POINT"));
  // Radiators (0.1 K/m) in a zone 6 m high: 0.19 K above the set point.
  EXPECT_TRUE(Near6(found[0] + 0.19, raised[0]));

  // The walls are calculated first: their stack flows are those of the set points as found,
  // with or without the rise that follows.
  for (size_t w = 0; w < zr.walls.size(); ++w) {
    const std::vector<double> stack = rise.Store().Vlnum(zr.walls[w].position, "U-INF-STACK-WALL");
    EXPECT_EQ(stack, fan.Store().Vlnum(zf.walls[w].position, "U-INF-STACK-WALL"));
    ASSERT_EQ(stack.size(), 12u);
    EXPECT_GT(stack[0], 0);  // a heated month has a stack flow to compare
  }
  EXPECT_EQ(rise.Months(zr.position, "H-INF-HEAT"), fan.Months(zf.position, "H-INF-HEAT"));
  // The heating losses and the demand use the raised set points.
  const Monthly outdoor = TableRow("T003_LON");
  const double h = rise.Num(zr.position, "H-TR");
  const Monthly infiltration = rise.Months(zr.position, "H-INF-HEAT");
  for (size_t m = 0; m < 12; ++m) {
    SCOPED_TRACE(m + 1);
    EXPECT_TRUE(Near6(0.0864 * h * kDays[m] * (raised[m] - outdoor[m]), rise.Months(zr.position, "Q-TR-HEAT")[m]));
    EXPECT_TRUE(Near6(0.0864 * infiltration[m] * kDays[m] * (raised[m] - outdoor[m]),
                      rise.Months(zr.position, "Q-INF-HEAT")[m]));
  }
  EXPECT_GT(rise.Months(zr.position, "Q-TR-HEAT")[0], fan.Months(zf.position, "Q-TR-HEAT")[0]);
  EXPECT_GE(rise.Num(zr.position, "Q-DEM-HEAT-ROOM"), fan.Num(zf.position, "Q-DEM-HEAT-ROOM"));
}

// Calculated again without a new set-up, the zone starts from the set points before the rise:
// the walls see the same set points and every result repeats.
TEST(CalculationOrder, ASecondCalculationStartsFromTheSetPointsBeforeTheRise) {
  QuietLog log;
  Fixture f(log, OfficeZone("   DESTRAT-FAN = NO\n"));
  ASSERT_TRUE(f.Loaded());
  Calculate(f);
  const std::vector<std::string> first = f.Snapshot(f.Zone().position);
  const std::vector<double> stack = f.Store().Vlnum(f.Zone().walls[0].position, "U-INF-STACK-WALL");
  Calculate(f);
  EXPECT_EQ(f.Snapshot(f.Zone().position), first);
  EXPECT_EQ(f.Store().Vlnum(f.Zone().walls[0].position, "U-INF-STACK-WALL"), stack);
  EXPECT_NE(f.Months(f.Zone().position, "HEAT-SET-POINT"), f.Months(f.Zone().position, "HEAT-SET-POINT-ORI"));
}

TEST(CalculationOrder, CoolingTimeConstantCountsTheNightCoefficient) {
  QuietLog log;
  const std::string night = "   NIGHT-COOLING = YES\n   MAX-FLOW-NC = 2\n   MAX-HOURS-NC = 240\n";
  Fixture with(log, OfficeZone(night));
  Fixture without(log, OfficeZone(""));
  ASSERT_TRUE(with.Loaded() && without.Loaded());
  for (Fixture* f : {&with, &without}) {
    // The walls' capacity, should the element steps not give one.
    for (WALL& w : f->Zone().walls) f->Set(w.position, "CM", "( 8000, 8000 )");
    Calculate(*f);
  }
  const int z = with.Zone().position;
  const Monthly nightCoefficient = with.Months(z, "H-VENT-COOL-NC");
  const Monthly tau = with.Months(z, "TAU-COOL");
  const Monthly tauWithout = without.Months(without.Zone().position, "TAU-COOL");
  const double capacity = with.Store().V1lnum(z, "CM", 1);
  ASSERT_GT(capacity, 0);
  int nightMonths = 0;
  for (size_t m = 0; m < 12; ++m) {
    SCOPED_TRACE(m + 1);
    const double coefficients = with.Months(z, "H-VENT-COOL")[m] + with.Months(z, "H-INF-COOL")[m] +
                                with.Num(z, "H-TR") + nightCoefficient[m];
    EXPECT_TRUE(Near6(capacity / 3.6 / coefficients, tau[m]));
    if (nightCoefficient[m] > 0) {
      ++nightMonths;
      EXPECT_LT(tau[m], tauWithout[m]);
    } else {
      EXPECT_EQ(tau[m], tauWithout[m]);
    }
  }
  EXPECT_GT(nightMonths, 0);
  EXPECT_EQ(with.Months(z, "Q-DEM-COOL-M-ROOM")[0], without.Months(without.Zone().position, "Q-DEM-COOL-M-ROOM")[0]);
}

TEST(CalculationOrder, IntermittencyOnlyWhenTheGeneralObjectAsksForIt) {
  QuietLog log;
  Fixture continuous(log, OfficeZone("", "   INTERMIT-CALC = NO\n"));
  Fixture intermittent(log, OfficeZone("", "   INTERMIT-CALC = YES\n"));
  ASSERT_TRUE(continuous.Loaded() && intermittent.Loaded());
  const std::string untouched = continuous.Text(continuous.Zone().position, "HEAT-INTERMIT-RED");
  Calculate(continuous);
  Calculate(intermittent);
  for (const char* k : {"HEAT-INTERMIT-RED", "COOL-INTERMIT-RED"}) {
    EXPECT_EQ(continuous.Text(continuous.Zone().position, k), untouched) << k;
    EXPECT_EQ(intermittent.Store().Vlnum(intermittent.Zone().position, k).size(), 12u) << k;
  }
}

}  // namespace
