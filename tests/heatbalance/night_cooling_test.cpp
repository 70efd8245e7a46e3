// Night cooling: the flow that removes a month's cooling demand, found by halving the largest
// night-cooling flow and drawing the line from the demand without night ventilation; the months
// that have nothing to remove; the stop when the search cannot work; and which buildings and
// modes run it at all.
#include "heat_balance_support.h"

#include <string>

using heat_balance_testing::Building;
using heat_balance_testing::Every;
using heat_balance_testing::Fixture;
using heat_balance_testing::List;
using heat_balance_testing::Near6;
using heat_balance_testing::TableRow;
using testing_support::QuietLog;

namespace {

// Night-cooling months of the shipped library: May to September.
constexpr size_t kMay = 4, kJun = 5, kJul = 6, kAug = 7, kSep = 8;

std::string NightZone(const std::string& name, const std::string& lines = "", const char* largestFlow = "8") {
  return "\"" + name +
         "\" = ZONE\n   AREA = 100\n   HEIGHT = 3\n   ACTIVITY = 2\n   NIGHT-COOLING = YES\n"
         "   MAX-FLOW-NC = " + largestFlow + "\n   MAX-HOURS-NC = 240\n" +
         lines + "   ..\n";
}

// Every zone: transmission coefficient 10 W/K, no other coefficient, no heat capacity (so the
// utilisation exponent is a0 = 1 and the demand with losses L' is G^2 / (G + L') while L' / G is
// at most 2, and 0 beyond), no outdoor air (no radiant term), 240 night hours a month. A month's
// night loss is then 0.0864 x 1.2 x q x 240 / 24 x dT = 1.0368 dT MJ per l/s, dT being the set
// point less the night temperature. The gains G and losses L of each month are set by the test.
struct Month {
  double gains, losses, dT;
};

void Prepare(Fixture& f, ZONE& z, const std::array<Month, 12>& months, double transmission = 10) {
  const Monthly night = TableRow("T025nc_LON");
  Monthly gains{}, losses{}, setPoint{};
  for (size_t m = 0; m < 12; ++m) {
    gains[m] = months[m].gains;
    losses[m] = months[m].losses;
    setPoint[m] = months[m].dT == 0 ? 0 : night[m] + months[m].dT;
  }
  f.Set(z.position, "COOL-SET-POINT", List(setPoint));
  f.Set(z.position, "Q-I", List(gains));
  f.Set(z.position, "Q-TR-COOL", List(losses));
  for (const char* k : {"Q-SUN", "Q-SUN-NT", "Q-SC-COOL", "H-VENT-COOL", "H-INF-COOL", "OA-FLOW-PERS"}) {
    f.Set(z.position, k, Every(0));
  }
  f.Set(z.position, "H-TR", transmission);
  f.Set(z.position, "CM", "( 0, 0 )");
}

void CoolingVentilation(Fixture& f, ZONE& z) {
  f.Run([&](PROJECTDefaults& d, PROJECTTables& t, BOC& s) { z.fQ_VENT_COOL(d, t, s); });
}

TEST(NightCooling, FlowFoundMonthByMonth) {
  std::array<Month, 12> months{};
  months[0] = {5000, 500, 10};       // January is no night-cooling month
  months[kMay] = {0, 500, 10};       // no gains: nothing to remove
  months[kJun] = {1000, 500, 1};     // the largest flow leaves a demand
  months[kJul] = {1000, 500, 10};    // the largest flow removes it: a flow in between
  months[kAug] = {1000, 500, 0};     // not cooled: the night air removes nothing
  months[kSep] = {1000, 2500, 10};   // losses already above twice the gains: no demand
  QuietLog log;
  Fixture f(log, Building("", NightZone("Plain") + NightZone("Recovery", "   HEAT-REC-SYSTEM = Plate heat exchanger\n"
                                                                        "   HEAT-REC-VAR-EFF = YES\n   HEAT-REC-SEFF = 0.5\n") +
                                  NightZone("Small fans", "", "2")));
  ASSERT_TRUE(f.Loaded());
  for (ZONE& z : f.System().zones) {
    Prepare(f, z, months);
    CoolingVentilation(f, z);
  }
  const int plain = f.Zone(0).position, recovery = f.Zone(1).position, small = f.Zone(2).position;
  const Monthly flow = f.Months(plain, "OPT-FLOW-NC");
  const Monthly ratio = f.Months(plain, "RATIO-OPT-MAX-NC");
  const Monthly coefficient = f.Months(plain, "H-VENT-COOL-NC");
  const Monthly loss = f.Months(plain, "Q-VENT-COOL-NC");

  for (size_t m : {size_t{0}, kMay, kSep, size_t{10}}) {
    SCOPED_TRACE(m + 1);
    EXPECT_EQ(flow[m], 0);
    EXPECT_EQ(ratio[m], 0);
    EXPECT_EQ(coefficient[m], 0);
    EXPECT_EQ(loss[m], 0);
  }
  // June: 800 l/s carry 829.44 MJ; (829.44 + 500) / 1000 = 1.33 leaves a demand.
  EXPECT_EQ(flow[kJun], 8);
  EXPECT_EQ(ratio[kJun], 1);
  // July, 10.368 MJ per l/s: without night air 1e6 / 1500 = 666.667 MJ; 800, 400 and 200 l/s
  // pass twice the gains; at 100 l/s 1e6 / (1500 + 1036.8) = 394.197 MJ remain, so the line
  // reaches zero at 100 x 666.667 / (666.667 - 394.197) = 244.676 l/s.
  EXPECT_TRUE(Near6(2.44676, flow[kJul]));
  EXPECT_TRUE(Near6(244.676 / 800, ratio[kJul]));
  EXPECT_TRUE(Near6(10.368 * 244.676, loss[kJul]));  // the night loss of that flow
  // The coefficient of 1.2 x 244.676 W/K referred to the daytime difference Tc - T025.
  const double tc = TableRow("T025nc_LON")[kJul] + 10;
  EXPECT_TRUE(Near6(1.2 * 244.676 * 10 / (tc - TableRow("T025")[kJul]), coefficient[kJul]));
  // August: the whole flow and its coefficient, but no loss.
  EXPECT_EQ(flow[kAug], 8);
  EXPECT_EQ(ratio[kAug], 1);
  EXPECT_TRUE(Near6(1.2 * 800, coefficient[kAug]));
  EXPECT_EQ(loss[kAug], 0);

  // Heat recovery that works in summer halves the night coefficient of a flow.
  EXPECT_TRUE(Near6(0.5 * 1.2 * 800, f.Months(recovery, "H-VENT-COOL-NC")[kAug]));
  // The line can reach zero beyond the largest flow, which already removes the demand: with
  // 200 l/s the line through 100 l/s still ends at 244.676 l/s, and the flow stays 200 l/s.
  EXPECT_EQ(f.Months(small, "OPT-FLOW-NC")[kJul], 2);
  EXPECT_EQ(f.Months(small, "RATIO-OPT-MAX-NC")[kJul], 1);
}

TEST(NightCooling, RunsOnlyForActualZonesOutsideTheOverheatingMode) {
  struct Case {
    const char* actNot;
    const char* mode;
    bool runs;
  };
  const Case cases[] = {{"ACT", "NORMAL", true}, {"NOT", "NORMAL", false}, {"ACT", "OVERHEATING", false}};
  std::array<Month, 12> months{};
  months[kJul] = {1000, 500, 10};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.actNot) + " " + c.mode);
    QuietLog log;
    Fixture f(log, Building("", NightZone("Z")));
    ASSERT_TRUE(f.Loaded());
    f.Store().ModKey(f.General(), "ACT-NOT", c.actNot);
    f.Store().ModKey(f.General(), "COOL-SET-POINT-MODE", c.mode);
    ZONE& z = f.Zone();
    Prepare(f, z, months);
    f.Set(z.position, "H-VENT-COOL-NC", Every(99));  // replaced by zeros whatever happens next
    CoolingVentilation(f, z);
    EXPECT_EQ(f.Months(z.position, "H-VENT-COOL-NC")[kJul] > 0, c.runs);
    EXPECT_EQ(f.Months(z.position, "H-VENT-COOL-NC")[0], 0);
  }
}

// Without any coefficient the demand without night air uses every loss (1000 - 900 = 100 MJ),
// while any night flow brings the utilisation in and leaves more (1e6 / (1000 + 1936.8) at
// 100 l/s): the line cannot reach zero and the run stops.
TEST(NightCooling, StopsWhenTheSearchFindsNoFallingDemand) {
  std::array<Month, 12> months{};
  months[kJul] = {1000, 900, 10};
  QuietLog log;
  Fixture f(log, Building("", NightZone("Awkward zone")));
  ASSERT_TRUE(f.Loaded());
  ZONE& z = f.Zone();
  Prepare(f, z, months, 0);
  const RunStop stop = testing_support::ExpectStop([&] { CoolingVentilation(f, z); });
  EXPECT_EQ(stop.status(), 1);
  EXPECT_NE(log.Console().find("\n\nERROR: Night cooling specifications in ZONE [Awkward zone] generate values outside "
                               "the range which can be processed within TOLV.\n"),
            std::string::npos)
      << log.Console();
}

// Opaque elements radiating to a clear night sky can leave a month with gains below zero; the
// loss/gain ratio is then negative, and the month uses every loss, as the cooling utilisation
// does, so it has no demand and needs no night air. The zone holds heat (CM 1800 gives
// tau = 1800 / 3.6 / 10 = 50 h and a = 1 + 50 / 15 = 4.333): a negative ratio raised to such a
// fractional exponent has no real value, and the search would otherwise run on a NaN demand and
// keep the largest flow. A month of ordinary gains beside it still finds its flow.
TEST(NightCooling, GainsBelowZeroUseEveryLoss) {
  std::array<Month, 12> months{};
  months[kJun] = {100, 500, 10};   // with the opaque gain of -300 MJ below: -200 MJ
  months[kJul] = {1000, 500, 10};
  QuietLog log;
  Fixture f(log, Building("", NightZone("Heavy")));
  ASSERT_TRUE(f.Loaded());
  ZONE& z = f.Zone();
  Prepare(f, z, months);
  Monthly opaque{};
  opaque[kJun] = -300;
  f.Set(z.position, "Q-SUN-NT", List(opaque));
  f.Set(z.position, "CM", "( 0, 1800 )");
  CoolingVentilation(f, z);

  for (const char* k : {"OPT-FLOW-NC", "RATIO-OPT-MAX-NC", "H-VENT-COOL-NC", "Q-VENT-COOL-NC"}) {
    EXPECT_EQ(f.Months(z.position, k)[kJun], 0) << k;
    EXPECT_TRUE(testing_support::WrittenFinite(f.Text(z.position, k))) << k;
  }
  const Monthly flow = f.Months(z.position, "OPT-FLOW-NC");
  EXPECT_GT(flow[kJul], 0);
  EXPECT_LE(flow[kJul], 8);
}

// A zone without floor area has no night-cooling flow to offer (its largest flow is 8 l/s per m2
// of nothing), so even a month with a demand to remove writes a flow per m2 of 0, never the 0 / 0
// of the flow over the area.
TEST(NightCooling, ZoneWithoutFloorAreaHasNoFlow) {
  std::array<Month, 12> months{};
  months[kJul] = {1000, 500, 10};
  QuietLog log;
  Fixture f(log, Building("", NightZone("No floor")));
  ASSERT_TRUE(f.Loaded());
  ZONE& z = f.Zone();
  Prepare(f, z, months);
  f.Set(z.position, "AREA", 0);
  CoolingVentilation(f, z);
  for (const char* k : {"OPT-FLOW-NC", "RATIO-OPT-MAX-NC", "H-VENT-COOL-NC", "Q-VENT-COOL-NC"}) {
    EXPECT_EQ(f.Months(z.position, k), Monthly{}) << k;
    EXPECT_TRUE(testing_support::WrittenFinite(f.Text(z.position, k))) << k;
  }
}

}  // namespace
