// The heat balance against figures worked by hand: a zone without gains, windows or ventilation
// needs, each heated month, its transmission coefficient times the set-point difference times
// the month's hours; and the EN ISO 13790 utilisation factors at known gain ratios and in the
// undefined months, with the room demand they give.
#include "heat_balance_support.h"

#include <string>

using heat_balance_testing::Building;
using heat_balance_testing::Every;
using heat_balance_testing::Fixture;
using heat_balance_testing::HeatBalance;
using heat_balance_testing::kDays;
using heat_balance_testing::List;
using heat_balance_testing::Near6;
using heat_balance_testing::TableRow;
using testing_support::QuietLog;

namespace {

// One zone of 100 m2, 4 m high, without walls, whose only heat loss is its four vertical
// corners at an accredited psi of 0.5 W/(m K): H = 4 x 4 m x 0.5 = 8 W/K. No destratification
// rise, no outdoor air, no gains.
const std::string kAnalytic = Building("   INTERMIT-CALC = NO\n",
                                       "\"Analytic\" = ZONE\n   AREA = 100\n   HEIGHT = 4\n   ACTIVITY = 2\n"
                                       "   DESTRAT-FAN = YES\n   JNCT-ACCR-DETAIL = ( 0, 0, 1, 0, 0, 0, 0, 0 )\n"
                                       "   JNCT-WALL-WALL = 0.5\n   ..\n");

TEST(HeatBalanceAnalytic, WithoutGainsTheDemandIsTransmissionTimesDegreeHours) {
  QuietLog log;
  Fixture f(log, kAnalytic);
  ASSERT_TRUE(f.Loaded());
  ZONE& z = f.Zone();
  f.Set(z.position, "N-CORNERS", 4);
  f.Set(z.position, "PERS-HG-SEN", Every(0));
  f.Set(z.position, "EQUP-HG-SEN", Every(0));
  f.Set(z.position, "OA-FLOW-PERS", Every(0));
  // Heated at 20 degC; June not heated; July and August held at 18 degC, below the mean
  // outdoor temperature of London in those months (19 and 18.7 degC).
  Monthly setPoints;
  setPoints.fill(20);
  setPoints[5] = 0;
  setPoints[6] = setPoints[7] = 18;
  f.Set(z.position, "HEAT-SET-POINT", List(setPoints));

  HeatBalance(f, z);

  EXPECT_EQ(f.Num(z.position, "H-TR"), 8);
  const Monthly outdoor = TableRow("T003_LON");
  const Monthly demand = f.Months(z.position, "Q-DEM-HEAT-M-ROOM");
  double annual = 0;
  for (size_t m = 0; m < 12; ++m) {
    SCOPED_TRACE(m + 1);
    // W/K x K x hours x 3600 s/h, in MJ.
    const bool heated = setPoints[m] > 0 && outdoor[m] <= setPoints[m];
    const double expected = heated ? 8 * (setPoints[m] - outdoor[m]) * 24 * kDays[m] * 3600 / 1e6 : 0;
    EXPECT_TRUE(Near6(expected, demand[m]));
    annual += expected;
  }
  EXPECT_TRUE(Near6(annual, f.Num(z.position, "Q-DEM-HEAT-ROOM")));
  // Nothing to cool without gains.
  EXPECT_EQ(f.Months(z.position, "Q-DEM-COOL-M-ROOM"), Monthly{});
}

// Hand-set heating losses and gains, one case per month, through the utilisation, the useful
// gains and the room demand. The time constant of 30 h gives a = 1 + 30 / 15 = 3; with x the
// gain/loss ratio the useful share is (1 - x^3) / (1 - x^4):
//   x = 0.5: 0.875 / 0.9375 = 0.933333;  x = 1: a / (a + 1) = 0.75;  x = 2: 7 / 15 = 0.466667;
//   x = 2.5: 14.625 / 38.0625 = 0.384236.  tau = 15 h gives a = 2: x = 0.5: 0.75 / 0.875 = 0.857143.
// The factor reaches the demand through the store at six digits: at x = 2 the useful gains are
// 2000 x 0.466667 = 933.334, leaving 66.666.
TEST(HeatBalanceUtilisation, HeatingFactorsAndDemandsByGainRatio) {
  struct Month {
    const char* label;
    double transmission, ventilation;       // losses, MJ
    double internal, solar, opaque, sc;     // gains subject to utilisation, MJ
    double direct;                          // collector heat delivered directly, MJ
    double tau, setPoint;
    double ratio, a, eta, demand;           // expected
  };
  const Month cases[12] = {
      {"ratio 0.5", 800, 200, 500, 0, 0, 0, 0, 30, 20, 0.5, 3, 0.933333, 533.333},
      {"ratio 1", 1000, 0, 1000, 0, 0, 0, 0, 30, 20, 1, 3, 0.75, 250},
      {"ratio 2, at the limit: still a demand", 1000, 0, 2000, 0, 0, 0, 0, 30, 20, 2, 3, 0.466667, 66.666},
      {"ratio 2.5, past the limit: no demand", 1000, 0, 2500, 0, 0, 0, 0, 30, 20, 2.5, 3, 0.384236, 0},
      {"time constant -1: everything useful", 1000, 0, 500, 0, 0, 0, 0, -1, 20, 0.5, -1, 1, 500},
      {"no losses: ratio -1, factor 1", 0, 0, 500, 0, 0, 0, 0, 30, 20, -1, 3, 1, 0},
      {"no gains: ratio 0, factor 1", 1000, 0, 0, 0, 0, 0, 0, 30, 20, 0, 3, 1, 1000},
      {"negative losses: factor 1 / ratio", -200, 0, 50, 0, 0, 0, 0, 30, 20, -0.25, 3, -4, 0},
      {"tau 15 h: a = 2", 1000, 0, 500, 0, 0, 0, 0, 15, 20, 0.5, 2, 0.857143, 571.429},
      {"direct collector heat counts in full", 1000, 0, 500, 0, 0, 0, 100, 30, 20, 0.5, 3, 0.933333, 433.333},
      {"every gain term counts", 1000, 0, 200, 100, 100, 100, 0, 30, 20, 0.5, 3, 0.933333, 533.333},
      {"not heated: no demand", 1000, 0, 0, 0, 0, 0, 0, 30, 0, 0, 3, 1, 0},
  };
  QuietLog log;
  Fixture f(log, kAnalytic);
  ASSERT_TRUE(f.Loaded());
  ZONE& z = f.Zone();
  auto column = [&](double Month::*field) {
    Monthly values;
    for (size_t m = 0; m < 12; ++m) values[m] = cases[m].*field;
    return List(values);
  };
  f.Set(z.position, "Q-TR-HEAT", column(&Month::transmission));
  f.Set(z.position, "Q-VENT-HEAT", column(&Month::ventilation));
  f.Set(z.position, "Q-I", column(&Month::internal));
  f.Set(z.position, "Q-SUN", column(&Month::solar));
  f.Set(z.position, "Q-SUN-NT", column(&Month::opaque));
  f.Set(z.position, "Q-SC-HEAT", column(&Month::sc));
  f.Set(z.position, "Q-SC-HEAT-DIRECT", column(&Month::direct));
  f.Set(z.position, "TAU-HEAT", column(&Month::tau));
  f.Set(z.position, "HEAT-SET-POINT", column(&Month::setPoint));
  f.Set(z.position, "OA-FLOW-PERS", Every(0));  // no outdoor air: no radiant correction
  f.Run([&](PROJECTDefaults& d, PROJECTTables& t, BOC& s) {
    z.fR_B_HEAT(d, t, s);
    z.fQ_GAIN_HEAT(d, t, s);
    z.fQ_DEM_HEAT_ROOM(d, t, s);
  });

  const Monthly ratio = f.Months(z.position, "GAIN-LOSS-RATIO-H");
  const Monthly a = f.Months(z.position, "A-FACTOR-HEAT");
  const Monthly eta = f.Months(z.position, "R-B-HEAT");
  const Monthly demand = f.Months(z.position, "Q-DEM-HEAT-M-ROOM");
  for (size_t m = 0; m < 12; ++m) {
    SCOPED_TRACE(cases[m].label);
    EXPECT_TRUE(Near6(cases[m].ratio, ratio[m]));
    EXPECT_TRUE(Near6(cases[m].a, a[m]));
    EXPECT_TRUE(Near6(cases[m].eta, eta[m]));
    EXPECT_TRUE(Near6(cases[m].demand, demand[m]));
  }
}

// The cooling counterpart: the utilisation acts on the losses, x being the loss/gain ratio, and
// the demand is the gains less the utilised losses (tau 30 h, a = 3, as above).
TEST(HeatBalanceUtilisation, CoolingFactorsAndDemandsByLossRatio) {
  struct Month {
    const char* label;
    double transmission, ventilation, night;  // losses, MJ
    double internal, solar;                   // gains, MJ
    double tau;
    double ratio, eta, loss, demand;          // expected
  };
  const Month cases[8] = {
      {"ratio 0.5", 300, 200, 0, 1000, 0, 30, 0.5, 0.933333, 466.667, 533.333},
      {"ratio 1", 1000, 0, 0, 800, 200, 30, 1, 0.75, 750, 250},
      {"ratio 2, at the limit", 2000, 0, 0, 1000, 0, 30, 2, 0.466667, 933.334, 66.666},
      {"ratio 2.5, past the limit: no demand", 2500, 0, 0, 1000, 0, 30, 2.5, 0.384236, 960.591, 0},
      {"no gains: ratio -1, factor 1", 500, 0, 0, 0, 0, 30, -1, 1, 500, 0},
      {"losses below 0: ratio -1, the gains and the negative losses to remove", -100, 0, 0, 1000, 0, 30, -1, 1, -100,
       1100},
      {"time constant -1: every loss useful", 500, 0, 0, 1000, 0, -1, 0.5, 1, 500, 500},
      {"the night-cooling loss counts", 250, 0, 250, 1000, 0, 30, 0.5, 0.933333, 466.667, 533.333},
  };
  QuietLog log;
  Fixture f(log, kAnalytic);
  ASSERT_TRUE(f.Loaded());
  ZONE& z = f.Zone();
  auto column = [&](double Month::*field) {
    Monthly values{};
    for (size_t m = 0; m < 8; ++m) values[m] = cases[m].*field;
    return List(values);
  };
  f.Set(z.position, "Q-TR-COOL", column(&Month::transmission));
  f.Set(z.position, "Q-VENT-COOL", column(&Month::ventilation));
  f.Set(z.position, "Q-VENT-COOL-NC", column(&Month::night));
  f.Set(z.position, "Q-I", column(&Month::internal));
  f.Set(z.position, "Q-SUN", column(&Month::solar));
  f.Set(z.position, "Q-SUN-NT", Every(0));
  f.Set(z.position, "Q-SC-COOL", Every(0));
  f.Set(z.position, "TAU-COOL", column(&Month::tau));
  f.Run([&](PROJECTDefaults& d, PROJECTTables& t, BOC& s) {
    z.fR_B_COOL(d, t, s);
    z.fQ_GAIN_COOL(d, t, s);
    z.fQ_LOSS_COOL(d, t, s);
    z.fQ_DEM_COOL_ROOM(d, t, s);
  });

  const Monthly ratio = f.Months(z.position, "GAIN-LOSS-RATIO-C");
  const Monthly eta = f.Months(z.position, "R-B-COOL");
  const Monthly loss = f.Months(z.position, "Q-LOSS-COOL");
  const Monthly demand = f.Months(z.position, "Q-DEM-COOL-M-ROOM");
  double annual = 0;
  for (size_t m = 0; m < 8; ++m) {
    SCOPED_TRACE(cases[m].label);
    EXPECT_TRUE(Near6(cases[m].ratio, ratio[m]));
    EXPECT_TRUE(Near6(cases[m].eta, eta[m]));
    EXPECT_TRUE(Near6(cases[m].loss, loss[m]));
    EXPECT_TRUE(Near6(cases[m].demand, demand[m]));
    annual += cases[m].demand;
  }
  EXPECT_TRUE(Near6(annual, f.Num(z.position, "Q-DEM-COOL-ROOM")));
}

// A zone of long time constant has a large utilisation exponent: tau = 29985 h gives
// a = 1 + 29985 / 15 = 2000, and tau = 74985 h gives a = 5000. At ratios of 2 and 4 the powers
// x^a are then past the largest double, and (1 - x^a) / (1 - x^(a + 1)) would be inf / inf; at
// 1.25 they are still finite (about 1e193), and the factor must agree. Above a ratio of 1 it tends
// to 1 / x as a grows, which at these exponents it equals to far more than six digits:
//   x = 2: 0.5;  x = 1.25: 0.8;  x = 4: 0.25.
// Heating applies the factor to the gains, cooling to the losses; both must stay finite, between
// 0 and 1, down to the useful gains, the utilised losses and the demands.
TEST(HeatBalanceUtilisation, LongTimeConstantsAboveRatioOneStayFinite) {
  struct Month {
    const char* label;
    double losses, gains, tau;
    double ratio, a, eta;  // expected
  };
  const Month heating[3] = {
      {"heating, ratio 2, a = 2000", 1000, 2000, 29985, 2, 2000, 0.5},
      {"heating, ratio 1.25, a = 2000", 1000, 1250, 29985, 1.25, 2000, 0.8},
      {"heating, ratio 4, a = 5000", 500, 2000, 74985, 4, 5000, 0.25},
  };
  const Month cooling[3] = {
      {"cooling, ratio 2, a = 2000", 2000, 1000, 29985, 2, 2000, 0.5},
      {"cooling, ratio 1.25, a = 2000", 1250, 1000, 29985, 1.25, 2000, 0.8},
      {"cooling, ratio 4, a = 5000", 2000, 500, 74985, 4, 5000, 0.25},
  };
  QuietLog log;
  Fixture f(log, kAnalytic);
  ASSERT_TRUE(f.Loaded());
  ZONE& z = f.Zone();
  // Heating in the first three months, cooling in the next three; the rest without losses or gains.
  Monthly losses{}, coolingLosses{}, gains{}, tauHeat{}, tauCool{};
  for (size_t m = 0; m < 3; ++m) {
    losses[m] = heating[m].losses;
    gains[m] = heating[m].gains;
    tauHeat[m] = heating[m].tau;
    coolingLosses[m + 3] = cooling[m].losses;
    gains[m + 3] = cooling[m].gains;
    tauCool[m + 3] = cooling[m].tau;
  }
  f.Set(z.position, "Q-TR-HEAT", List(losses));
  f.Set(z.position, "Q-VENT-HEAT", Every(0));
  f.Set(z.position, "Q-TR-COOL", List(coolingLosses));
  f.Set(z.position, "Q-VENT-COOL", Every(0));
  f.Set(z.position, "Q-VENT-COOL-NC", Every(0));
  f.Set(z.position, "Q-I", List(gains));
  for (const char* k : {"Q-SUN", "Q-SUN-NT", "Q-SC-HEAT", "Q-SC-HEAT-DIRECT", "Q-SC-COOL", "OA-FLOW-PERS"}) {
    f.Set(z.position, k, Every(0));
  }
  f.Set(z.position, "TAU-HEAT", List(tauHeat));
  f.Set(z.position, "TAU-COOL", List(tauCool));
  f.Set(z.position, "HEAT-SET-POINT", Every(20));
  f.Run([&](PROJECTDefaults& d, PROJECTTables& t, BOC& s) {
    z.fR_B_HEAT(d, t, s);
    z.fQ_GAIN_HEAT(d, t, s);
    z.fQ_DEM_HEAT_ROOM(d, t, s);
    z.fR_B_COOL(d, t, s);
    z.fQ_GAIN_COOL(d, t, s);
    z.fQ_LOSS_COOL(d, t, s);
    z.fQ_DEM_COOL_ROOM(d, t, s);
  });

  const auto check = [](const Month& c, double ratio, double a, double eta) {
    SCOPED_TRACE(c.label);
    EXPECT_TRUE(Near6(c.ratio, ratio));
    EXPECT_TRUE(Near6(c.a, a));
    EXPECT_GT(eta, 0);
    EXPECT_LT(eta, 1);
    EXPECT_TRUE(Near6(c.eta, eta));
  };
  const Monthly ratioH = f.Months(z.position, "GAIN-LOSS-RATIO-H"), aH = f.Months(z.position, "A-FACTOR-HEAT");
  const Monthly etaH = f.Months(z.position, "R-B-HEAT"), useful = f.Months(z.position, "Q-GAIN-HEAT");
  const Monthly ratioC = f.Months(z.position, "GAIN-LOSS-RATIO-C"), aC = f.Months(z.position, "A-FACTOR-COOL");
  const Monthly etaC = f.Months(z.position, "R-B-COOL"), utilised = f.Months(z.position, "Q-LOSS-COOL");
  for (size_t m = 0; m < 3; ++m) {
    check(heating[m], ratioH[m], aH[m], etaH[m]);
    // The useful gains are the gains times the factor: as much as the losses.
    EXPECT_TRUE(Near6(heating[m].gains * heating[m].eta, useful[m])) << heating[m].label;
    check(cooling[m], ratioC[m + 3], aC[m + 3], etaC[m + 3]);
    EXPECT_TRUE(Near6(cooling[m].losses * cooling[m].eta, utilised[m + 3])) << cooling[m].label;
  }
  // The utilised share just balances the other side: nothing left to heat or cool.
  const Monthly heatDemand = f.Months(z.position, "Q-DEM-HEAT-M-ROOM");
  const Monthly coolDemand = f.Months(z.position, "Q-DEM-COOL-M-ROOM");
  for (size_t m = 0; m < 3; ++m) {
    EXPECT_TRUE(Near6(0, heatDemand[m])) << heating[m].label;
    EXPECT_TRUE(Near6(0, coolDemand[m + 3])) << cooling[m].label;
  }
  for (const char* k :
       {"R-B-HEAT", "Q-GAIN-HEAT", "Q-DEM-HEAT-M-ROOM", "R-B-COOL", "Q-LOSS-COOL", "Q-DEM-COOL-M-ROOM"}) {
    EXPECT_TRUE(testing_support::WrittenFinite(f.Text(z.position, k))) << k;
  }
}

}  // namespace
