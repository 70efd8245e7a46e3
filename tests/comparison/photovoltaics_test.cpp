// The notional photovoltaic array of each current notional case band, from chosen figures of the
// actual building, and the figures that the actual building's calculation leaves for it.
#include "comparison_support.h"

#include <string>

#include "core/boc.h"
#include "model/pvs.h"

using comparison_testing::CalculatedActual;
using comparison_testing::Definitions;
using comparison_testing::Example;
using comparison_testing::Find;
using comparison_testing::Shipped;
using testing_support::QuietLog;

namespace photovoltaics {

// Inputs of one case, which ArrayOf writes over the actual building's own. The first five are
// areas; heatPump is the share of the heating demand met by heat pumps, from 0 to 1.
struct Figures {
  double floor, roof, foundation, topLit, otherLit, heatPump;
};

// The array made from the figures under the case, in a comparison store of its own.
struct Array {
  // Stays at -1 when the key was not written, so a missing figure cannot pass for a computed zero.
  double peak = -1, area = -1;
  bool hasPeak = false, hasArea = false;
};

// Overwrites all six figures in the actual building's store on each call and does not restore
// them. One calculated building can therefore serve every case in turn, with nothing carried over
// from the case before.
Array ArrayOf(PROJECT& actual, const Figures& f, int nc) {
  comparison_testing::Libraries& l = Shipped();
  BOC& store = actual.inputStore;
  const int g = actual.generalPos;
  store.ModKeyNumber(g, "BUILDING-AREA-CALC", f.floor);
  store.ModKeyNumber(g, "TOTAL-ROOF-AREA", f.roof);
  store.ModKeyNumber(g, "FOUNDATION-AREA", f.foundation);
  store.ModKeyNumber(g, "TOP-LIT-AREA", f.topLit);
  store.ModKeyNumber(g, "UNSIDE-LIT-AREA", f.otherLit);
  store.ModKeyNumber(g, "DEM-HEAT-PUMP-RATIO", f.heatPump);
  // The store starts empty, so the array that Notional adds is object 0, which is read back below.
  BOC comparison;
  comparison.Init_NOT(Definitions());
  PVS record;
  record.generalPosition = g;
  record.Notional(l.defaults, l.tables, store, comparison, nc);
  Array a;
  const BObject& o = comparison.Object(0);
  a.hasPeak = o.Owns("KW-PEAK");
  a.hasArea = o.Owns("AREA");
  if (a.hasPeak) a.peak = comparison.Vnum(0, "KW-PEAK");
  if (a.hasArea) a.area = comparison.Vnum(0, "AREA");
  return a;
}

// Expected values are worked out from the library's own ratios, so they follow a change in its
// data. Cases 12 to 14 must give a peak from the foundation area, 15 to 17 a peak from the floor
// area, and 18 an area.
TEST(NotionalPhotovoltaics, SizedByTheBandOfTheCase) {
  QuietLog log;
  auto actual = CalculatedActual(log, Example("office.inp"), "office.inp");
  comparison_testing::Libraries& l = Shipped();
  const double r3 = l.defaults.Value("dNOT_PV_RATIO3"), r4 = l.defaults.Value("dNOT_PV_RATIO4");
  const double roofShare = l.defaults.Value("dNOT_PV_RATIO2"), kw = l.defaults.Value("dNOT_PV_KW_COEFF");
  const double wales = l.tables.Value("tNOT_PV_RATIO1_W2021", 1, 1), scotland = l.defaults.Value("dNOT_PV_RATIO1_S2021");
  struct Case {
    const char* what;
    Figures f;
    int nc;
    bool peak;
    double expected;  // KW-PEAK when `peak`, else AREA
  };
  // In the first row the lit areas weight the ratios as 0.2 * r4 + 0.8 * r3; that is multiplied by
  // the foundation area of 800, by kw, and by 0.75 for the heat-pump share of 0.25. In the row
  // where the cap is exactly reached, the roof is chosen so that roofShare * roof equals wales *
  // 1000, making both limits equal.
  const Case cases[] = {
      {"England: both floor terms, less the heat-pump share", {1000, 600, 800, 200, 800, 0.25}, 12, true,
       0.75 * (r4 * 200 / 1000 + r3 * 800 / 1000) * 800 * kw},
      {"England: no floor area", {0, 600, 800, 200, 800, 0}, 12, true, 0},
      {"England: heat pumps meet all the demand", {1000, 600, 800, 200, 800, 1}, 13, true, 0},
      {"England: no top-lit area, only the other term", {1000, 600, 800, 0, 1000, 0}, 14, true, r3 * 800 * kw},
      {"England: no roof cap", {1000, 10, 800, 0, 1000, 0}, 12, true, r3 * 800 * kw},
      {"Wales: no roof area, no cap", {1000, 0, 800, 0, 1000, 0.5}, 15, true, kw * wales * 1000},
      {"Wales: the cap exactly reached leaves the share", {1000, wales * 1000 / roofShare, 800, 0, 1000, 0}, 16, true,
       kw * wales * 1000},
      {"Wales: capped by the roof, heat pumps do not count", {1000, 50, 800, 0, 1000, 1}, 17, true, kw * roofShare * 50},
      {"Scotland: an area, less the heat-pump share", {1000, 600, 800, 0, 1000, 0.4}, 18, false, 0.6 * scotland * 1000},
      {"Scotland: capped by the roof", {1000, 20, 800, 0, 1000, 0}, 18, false, roofShare * 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Array a = ArrayOf(*actual, c.f, c.nc);
    // Exactly one of the two keys may be present, so a figure written under the wrong one fails
    // even if its value is right.
    EXPECT_EQ(a.hasPeak, c.peak);
    EXPECT_EQ(a.hasArea, !c.peak);
    // The tolerance is relative for large figures but never falls below 1e-5, which keeps the
    // cases expecting zero meaningful.
    EXPECT_NEAR(c.peak ? a.peak : a.area, c.expected, 1e-5 * (1 + c.expected));
  }
}

TEST(NotionalPhotovoltaics, ActualBuildingLeavesItsFigures) {
  // The office: every zone side-lit or unlit, 260 m2 of flat roof, a gas boiler.
  QuietLog log;
  auto actual = CalculatedActual(log, Example("office.inp"), "office.inp");
  const BOC& s = actual->inputStore;
  const int g = actual->generalPos;
  EXPECT_EQ(s.Vnum(g, "TOP-LIT-AREA"), 0);
  EXPECT_EQ(s.Vnum(g, "UNSIDE-LIT-AREA"), 260);
  EXPECT_EQ(s.Vnum(g, "TOTAL-ROOF-AREA"), 260);
  EXPECT_EQ(s.Vnum(g, "DEM-HEAT-PUMP-RATIO"), 0);
  // The mixed building's heat pumps carry a share of its heating demand.
  QuietLog mixedLog;
  auto mixed = CalculatedActual(mixedLog, Example("mixed.inp"), "mixed.inp");
  const double ratio = mixed->inputStore.Vnum(mixed->generalPos, "DEM-HEAT-PUMP-RATIO");
  // Strict bounds: the heat pumps must count, yet not carry the whole demand.
  EXPECT_GT(ratio, 0);
  EXPECT_LT(ratio, 1);
}

}  // namespace photovoltaics
