// Solar air collectors: the transpired collector's absorber balance on the worked example, the
// passes of the set-point control, the driver's guard for a collector without area, the totals
// that the zones read, the fan energy, the non-transpired collector, and a calculation that
// repeats itself exactly on the same store.
#include "renewables_test_support.h"

#include <string>
#include <vector>

// Its own namespace: the test program compiles its files as one unit.
namespace renewables_solar_collector_test {

using namespace renewables_testing;
using testing_support::ExpectStop;

namespace {

const char* kMonths[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

// The worked example's conditions in every month: outdoor air 10 C, 10 daylight hours a day over
// 31 days, face wind 2 m/s, irradiation 223.2 MJ/m2 (200 W/m2 over the 1116000 daylight seconds)
// on every plane, absorptance 0.9, emittance 0.9, sigma 5.67e-8, rho 1.2, Cp 1005, inlet offset
// 1 K. Direct share 0.25; fan use factor 0.5.
struct CollectorLibraries {
  PROJECTDefaults defaults;
  PROJECTTables tables;

  // irradiation(row, column) of the plane tables; the wind of a face is windOfColumn(column).
  CollectorLibraries(const QuietLog& log, bool withDirectShare = true,
                     double (*irradiation)(int, int) = [](int, int) { return 223.2; },
                     double (*windOfColumn)(int) = [](int) { return 2.0; }) {
    LibraryText text;
    std::vector<double> plane, wind;
    for (int r = 1; r <= 9; ++r) {
      for (int c = 1; c <= 7; ++c) plane.push_back(irradiation(r, c));
    }
    for (int m = 1; m <= 12; ++m) {
      for (int c = 1; c <= 9; ++c) wind.push_back(windOfColumn(c));
    }
    for (const char* month : kMonths) text.Table(std::string("T033_LON_") + month, 9, 7, plane);
    text.Table("tVinf_LON", 12, 9, wind)
        .Months("T003_LON", Same(10))
        .Months("TdlH_LON", Same(10))
        .Months("NJ", Same(31))
        .Table("tTSC_absortivity", 1, 4, {0.9, 0.9, 0.9, 0.9})
        .Months("tSC_use", Same(0.5));
    if (withDirectShare) text.Months("tSC_HeatDirect", Same(0.25));
    text.Load(log, "tables.lib", tables);
    LibraryText()
        .Default("dSC_AirDens", 1.2)
        .Default("dTSC_Cp", 1005)
        .Default("dTSC_TE", 0.9)
        .Default("dTSC_sb", 5.67e-8)
        .Default("dTSC_WindCorr", 1)
        .Default("dTSC_Offset", 1)
        .Load(log, "defaults.lib", defaults);
  }
};

struct Wall {
  double area;
  int orientation;  // wall "ORIENTATION" code: 1 South, ..., 5 North, ...
  int inclination;  // pitch class: 7 is vertical
};

// A loaded building with one collector whose links are set as the link steps would set them.
struct Collector {
  QuietLog& log;
  Loaded loaded;
  int at = -1;

  Collector(QuietLog& log, const std::string& lines, const std::vector<Wall>& walls, double supply = 1,
            double setPoint = 20)
      : log(log), loaded(LoadText(log, Preamble() + "\"Collector\" = SOLAR-COLLECTOR\n" + lines + "   ..\n")) {
    EXPECT_FALSE(loaded.stopped) << log.Console();
    at = loaded.project->solarCollectors.at(0).position;
    Link(walls, supply, setPoint);
  }

  void Link(const std::vector<Wall>& walls, double supply, double setPoint) {
    std::vector<double> areas, orientations, inclinations;
    for (const Wall& w : walls) {
      areas.push_back(w.area);
      orientations.push_back(w.orientation);
      inclinations.push_back(w.inclination);
    }
    Set("WALL-N", std::to_string(walls.size()));
    Set("INWALL-AREA", List(areas));
    Set("ORIENTATION", List(orientations));
    Set("INCLINATION", List(inclinations));
    Set("ZONE-N", supply > 0 ? "1" : "0");
    Set("ZONE-SUPPLY", NumberText(supply));
    Set("ZONE-SET-POINT", MonthlyText(Same(setPoint)));
  }

  static std::string List(const std::vector<double>& values) {
    std::string text = "{ ";
    for (size_t i = 0; i < values.size(); ++i) text += (i ? ", " : "") + NumberText(values[i]);
    return text + " }";
  }

  BOC& Store() { return loaded.project->inputStore; }
  SOLAR_COLLECTOR& Record() { return loaded.project->solarCollectors.at(0); }
  void Set(const char* keyword, const std::string& text) { Store().ModKey(at, keyword, text); }
  std::string Text(const char* keyword) { return Store().Vtext(at, keyword); }
  std::vector<double> Values(const char* keyword) { return Store().Vlnum(at, keyword); }
  void Calc(CollectorLibraries& l) { Record().Calc(l.defaults, l.tables, Store()); }
};

// The worked example: one south wall of 40 m2 carrying the whole collector, design flow 0.8 m3/s,
// so a face velocity of 0.02 m/s and P = 1 - 5 x 0.02 = 0.9. With the air at 10 C taken as
// 283.15 K (the example prints its figures for 283.5 K: dT 4.63452, hr 4.77263, eta 0.50146,
// q 4011.68, t 4.15804, Tout 15.158), re-derived:
//   hc  = 4 x 2 + 6 - 76 x 0.02                                  = 12.48 W/(m2 K)
//   a   = 4 x 0.9 x 5.67e-8 x 283.15^2 = 0.0163651;  a Tk        = 4.63378
//   M   = 1.2 x 1005 x 0.02 x 0.9                                = 21.708
//   dT  = 0.9 x 200 / (4.63378 + 21.708 + 12.48) = 180 / 38.8218 = 4.63657 K
//   hr  = 0.0163651 x (283.15 + 1.6 x 4.63657) = 0.0163651 x 290.569 = 4.75518 W/(m2 K)
//   eta = 0.9 / ((12.48 + 4.75518) / 21.708 + 1) = 0.9 / 1.79396 = 0.501685
//   q   = 0.501685 x 200 x 40                                    = 4013.48 W
//   t   = 4013.48 / (1.2 x 0.8 x 1005)                           = 4.15991 K
//   Tout = 1 + 10 + 4.15991                                       = 15.1599 C
//   next flow = (296 - 15.1599) / (296 - 4.15991) x 0.8           = 0.769847 m3/s (set point 20 + 276)
// "Q-TOT" = 4013.48 x 0.75 = 3010.11 and "Q-TOT-DIRECT" = 4013.48 x 0.25 = 1003.37; no fan energy.
TEST(TranspiredCollector, WorkedExampleOfTheAbsorberBalance) {
  QuietLog log;
  Collector c(log, "   AIR-FLOW-RATE-DES = 0.8\n", {{40, 1, 7}});
  CollectorLibraries libraries(log);
  c.Calc(libraries);

  EXPECT_EQ(c.Text("AREA"), "40");
  EXPECT_EQ(c.Text("REP-WIND-SPEED"), MonthlyText(Same(2)));
  EXPECT_EQ(c.Text("REP-SOLAR-GAIN"), MonthlyText(Same(200)));
  EXPECT_EQ(c.Text("REP-HC"), MonthlyText(Same(12.48)));
  EXPECT_EQ(c.Text("REP-T"), MonthlyText(Same(4.63657)));
  EXPECT_EQ(c.Text("REP-HR"), MonthlyText(Same(4.75518)));
  EXPECT_EQ(c.Text("REP-CEFF"), MonthlyText(Same(0.501685)));
  EXPECT_EQ(c.Text("REP-TACT"), MonthlyText(Same(4.15991)));
  EXPECT_EQ(c.Text("REP-INC-TDEL"), MonthlyText(Same(15.1599)));
  EXPECT_EQ(c.Text("REP-Q-TSC"), MonthlyText(Same(4013.48)));
  EXPECT_EQ(c.Text("Q-TSC"), MonthlyText(Same(4013.48)));
  // One pass at the design flow: the design flows, then the next pass's flows, which no pass uses.
  EXPECT_EQ(c.Text("REP-AIR-FLOW-RATE"), "{ 0.8, 0.8, 0.8, 0.8, 0.8, 0.8, 0.8, 0.8, 0.8, 0.8, 0.8, 0.8, 0.769847, "
                                         "0.769847, 0.769847, 0.769847, 0.769847, 0.769847, 0.769847, 0.769847, "
                                         "0.769847, 0.769847, 0.769847, 0.769847 }");
  EXPECT_EQ(c.Text("AIR-FLOW-RATE"), MonthlyText(Same(0.8)));
  EXPECT_EQ(c.Text("KWH-AUX"), MonthlyText(Same(0)));
  EXPECT_EQ(c.Text("Q-HEAT-REC"), MonthlyText(Same(0)));
  EXPECT_EQ(c.Text("Q-TOT"), MonthlyText(Same(3010.11)));
  EXPECT_EQ(c.Text("Q-TOT-DIRECT"), MonthlyText(Same(1003.37)));
  EXPECT_TRUE(c.Store().Diagnostics().errors.empty());
}

// Two walls of 10 and 30 m2 under the same sun: the same face velocity (0.8 / 40 m2), shares of
// 0.2 and 0.6 m3/s, and the same rise of the air on both, so the next flow is again 0.769847.
// The set-point control runs four passes: 60 flows, 48 values a wall in every diagnostic list,
// the last pass's heat in "REP-Q-TSC", and the second wall's share of the last pass's flow in
// "AIR-FLOW-RATE".
TEST(TranspiredCollector, SetPointControlRunsFourPassesOverEveryWall) {
  QuietLog log;
  Collector c(log, "   AIR-FLOW-RATE-DES = 0.8\n   OPERATION-TYPE = Set point controlled\n", {{10, 1, 7}, {30, 1, 7}});
  CollectorLibraries libraries(log);
  c.Calc(libraries);

  const std::vector<double> flows = c.Values("REP-AIR-FLOW-RATE");
  ASSERT_EQ(flows.size(), 60u);
  EXPECT_EQ(flows[12], 0.769847);
  for (const char* list : {"REP-WIND-SPEED", "REP-SOLAR-GAIN", "REP-HC", "REP-T", "REP-HR", "REP-CEFF", "REP-INC-TDEL",
                           "REP-TACT"}) {
    EXPECT_EQ(c.Values(list).size(), 96u) << list;
  }
  EXPECT_EQ(c.Values("REP-Q-TSC").size(), 24u);
  const std::vector<double> rises = c.Values("REP-TACT");
  EXPECT_EQ(rises[0], 4.15991);   // first pass, first wall
  EXPECT_EQ(rises[12], 4.15991);  // first pass, second wall
  const std::vector<double> finalFlows(flows.begin() + 36, flows.begin() + 48);
  const std::vector<double> airFlow = c.Values("AIR-FLOW-RATE");
  ASSERT_EQ(airFlow.size(), 12u);
  for (int m = 0; m < 12; ++m) EXPECT_SIX_DIGITS(airFlow[m], finalFlows[m] * 30 / 40) << m;
  // The heat of the last pass is the sum over the walls of its per-wall values.
  const std::vector<double> perWall = c.Values("REP-Q-TSC");
  const std::vector<double> heat = c.Values("Q-TSC");
  for (int m = 0; m < 12; ++m) EXPECT_NEAR(heat[m], perWall[m] + perWall[12 + m], 1e-5 * heat[m]) << m;
  EXPECT_LT(heat[0], 4013.48);  // less flow, less heat
}

// A collector that serves no zone computes its balance and flows but delivers no heat.
TEST(TranspiredCollector, ACollectorServingNoZoneDeliversNothing) {
  QuietLog log;
  Collector c(log, "   AIR-FLOW-RATE-DES = 0.8\n", {{40, 1, 7}}, 0);
  CollectorLibraries libraries(log);
  c.Calc(libraries);
  EXPECT_EQ(c.Text("REP-CEFF"), MonthlyText(Same(0.501685)));
  EXPECT_EQ(c.Text("Q-TSC"), MonthlyText(Same(0)));
  EXPECT_EQ(c.Text("REP-Q-TSC"), MonthlyText(Same(0)));
  EXPECT_EQ(c.Text("Q-TOT"), MonthlyText(Same(0)));
}

TEST(TranspiredCollector, WallOrientationsNameTheRowsOfThePlaneTables) {
  const int rows[] = {5, 4, 3, 2, 1, 8, 7, 6, 9};
  for (int code = 1; code <= 9; ++code) EXPECT_EQ(CollectorPlaneRow(code), rows[code - 1]) << code;

  // Irradiation 1.116 x (100 row + column) MJ/m2, so the gain shows row and column (100 row +
  // column W/m2); face wind the orientation column. A south wall (code 1) reads row 5, a
  // north-west wall (code 6) row 8, both at their inclination column; the wind table's column
  // is the orientation code itself.
  QuietLog log;
  Collector c(log, "   AIR-FLOW-RATE-DES = 0.8\n", {{20, 1, 7}, {20, 6, 3}});
  CollectorLibraries libraries(
      log, true, [](int r, int col) { return 1.116 * (100 * r + col); }, [](int col) { return 1.0 * col; });
  c.Calc(libraries);
  const std::vector<double> gain = c.Values("REP-SOLAR-GAIN");
  const std::vector<double> wind = c.Values("REP-WIND-SPEED");
  ASSERT_EQ(gain.size(), 24u);
  EXPECT_EQ(gain[0], 507);
  EXPECT_EQ(gain[12], 803);
  EXPECT_EQ(wind[0], 1);
  EXPECT_EQ(wind[12], 6);
}

TEST(SolarCollector, WithoutLinkedWallsOrAreaOnlyZeroListsAreWritten) {
  struct Case {
    const char* label;
    std::vector<Wall> walls;
    const char* area;  // "AREA" afterwards; 5 is the input's
  };
  const Case cases[] = {
      {"no wall", {}, "5"},
      {"walls without area", {{0, 1, 7}, {0, 1, 7}}, "5"},
      {"two walls", {{12.5, 1, 7}, {7.5, 1, 7}}, "20"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.label);
    QuietLog log;
    Collector c(log, "   AIR-FLOW-RATE-DES = 0.75\n   AREA = 5\n   Q-TSC = ( 9 )\n", k.walls);
    CollectorLibraries libraries(log);
    c.Calc(libraries);
    EXPECT_EQ(c.Text("AREA"), k.area);
    if (std::string(k.area) == "5") {
      for (const char* list : {"KWH-AUX", "Q-HEAT-REC", "Q-TOT", "Q-TOT-DIRECT"}) {
        EXPECT_EQ(c.Text(list), MonthlyText(Same(0))) << list;
      }
      EXPECT_EQ(c.Values("Q-TSC"), std::vector<double>{9});
      EXPECT_EQ(c.Values("REP-CEFF"), std::vector<double>{-5555});
      EXPECT_EQ(c.Values("REP-AIR-FLOW-RATE"), std::vector<double>{-5555});
    } else {
      // The design flow is written before the efficiency passes.
      EXPECT_EQ(c.Values("REP-AIR-FLOW-RATE").at(0), 0.75);
      EXPECT_EQ(c.Text("AIR-FLOW-RATE"), MonthlyText(Same(0.75)));
    }
  }

  // Only the linked walls' areas count; a count beyond the list stops the run naming both.
  QuietLog log;
  Collector c(log, "   AIR-FLOW-RATE-DES = 0.8\n", {{10, 1, 7}});
  c.Set("INWALL-AREA", "{ 10, 99 }");
  CollectorLibraries libraries(log);
  c.Calc(libraries);
  EXPECT_EQ(c.Text("AREA"), "10");
  c.Set("WALL-N", "3");
  const RunStop stop = ExpectStop([&] { c.Calc(libraries); });
  EXPECT_EQ(stop.status(), 1);
  EXPECT_NE(log.Console().find("[Collector] INWALL-AREA has not 2 values in the list"), std::string::npos)
      << log.Console();
}

// Heat h = 100 with a direct share of 0.25 and 10 kWh of fan energy: 75 to "Q-TOT" and
// 25 + 36 = 61 to "Q-TOT-DIRECT"; without the direct-share table everything, 136, to "Q-TOT".
// Each kind of collector reads only its own heat list.
TEST(SolarCollector, TotalsSplitTheHeatAndCarryTheFanEnergyWithTheDirectShare) {
  struct Case {
    const char* label;
    const char* kind;
    bool directShare;
    const char* total;
    const char* direct;
  };
  const Case cases[] = {
      {"transpired", "Transpired", true, "75", "61"},
      {"non-transpired", "Non-transpired", true, "75", "61"},
      {"no direct-share table", "Transpired", false, "136", "0"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.label);
    QuietLog log;
    Collector c(log, std::string("   AIR-FLOW-RATE-DES = 0.8\n   TYPE-COLLECTOR = ") + k.kind + "\n", {{40, 1, 7}});
    const bool transpired = std::string(k.kind) == "Transpired";
    c.Set("Q-TSC", MonthlyText(Same(transpired ? 60 : 999)));
    c.Set("Q-NTSC", MonthlyText(Same(transpired ? 999 : 60)));
    c.Set("Q-HEAT-REC", MonthlyText(Same(40)));
    c.Set("KWH-AUX", MonthlyText(Same(10)));
    CollectorLibraries libraries(log, k.directShare);
    c.Record().fQtot(libraries.defaults, libraries.tables, c.Store());
    EXPECT_EQ(c.Text("Q-TOT"), MonthlyText(Same(std::stod(k.total))));
    EXPECT_EQ(c.Text("Q-TOT-DIRECT"), MonthlyText(Same(std::stod(k.direct))));
  }
}

// A fan of its own at 1.5 W/(l/s) moving 0.8 m3/s for 10 daylight hours on 31 days at a use
// factor of 0.5: 1.5 x 0.8 x 10 x 31 x 0.5 = 186 kWh a month, while the collector serves zones.
TEST(SolarCollector, FanEnergyOnlyForAFanOfItsOwnWhileItServesZones) {
  struct Case {
    const char* label;
    const char* fan;
    double supply;
    double energy;
  };
  const Case cases[] = {{"own fan", "YES", 1, 186}, {"serves no zone", "YES", 0, 0}, {"no fan of its own", "NO", 1, 0}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.label);
    QuietLog log;
    Collector c(log, std::string("   AIR-FLOW-RATE-DES = 0.8\n   SFP = 1.5\n   FAN-INDEPENDENT = ") + k.fan + "\n",
                {{40, 1, 7}}, k.supply);
    CollectorLibraries libraries(log);
    c.Calc(libraries);
    EXPECT_EQ(c.Text("KWH-AUX"), MonthlyText(Same(k.energy)));
    // The fan's energy reaches the zones with the direct share: 3.6 MJ per kWh.
    const double heat = c.Values("Q-TSC")[0];
    EXPECT_SIX_DIGITS(c.Values("Q-TOT-DIRECT")[0], heat * 0.25 + 3.6 * k.energy);
  }
}

// Height 2 m, flow coefficient 0.05, temperature coefficient 0.05 and 0.5 m3/s:
// e = 0.05 x (1 - exp(-2 x 0.05 / 0.5)) = 0.00906346; with rho 1.2, Cp 1005, radiation 100 MJ/m2
// and a shading factor of 0.8, 1.2 x 0.5 x 1005 x 0.00906346 x 80 = 437.221 per wall, whatever
// the wall's area; two walls of the same plane double it (874.443).
TEST(NonTranspiredCollector, HeatFromTheChannelEffectivenessAndTheWallsRadiation) {
  struct Case {
    std::vector<Wall> walls;
    double heat;
  };
  const Case cases[] = {{{{40, 1, 7}}, 437.221}, {{{5, 1, 7}, {35, 1, 7}}, 874.443}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.walls.size());
    QuietLog log;
    Collector c(log,
                "   TYPE-COLLECTOR = Non-transpired\n   AIR-FLOW-RATE-DES = 0.5\n   COLLECTOR-HEIGHT = 2\n"
                "   AIR-FLOW-RATE-COEFF = 0.05\n   AIR-TEMP-COEFF = 0.05\n   SHADING-FACTOR = 0.8\n",
                k.walls);
    CollectorLibraries libraries(log, true, [](int, int) { return 100.0; });
    c.Calc(libraries);
    EXPECT_EQ(c.Text("Q-NTSC"), MonthlyText(Same(k.heat)));
    EXPECT_EQ(c.Text("Q-TOT"), MonthlyText(Same(k.heat * 0.75)));
    EXPECT_EQ(c.Values("REP-CEFF"), std::vector<double>{-5555});  // the transpired balance does not run
  }
}

// A second calculation of the same store reads its own efficiencies and gives the same heat,
// flows and diagnostics as the first, not lists that grow behind the first one's.
TEST(SolarCollector, CalculatingTheSameStoreTwiceGivesTheSameLists) {
  QuietLog log;
  Collector c(log, "   AIR-FLOW-RATE-DES = 0.8\n   OPERATION-TYPE = Set point controlled\n   SFP = 1.2\n"
                   "   FAN-INDEPENDENT = YES\n",
              {{10, 1, 7}, {30, 3, 6}}, 0.8, 19);
  CollectorLibraries libraries(log);
  const char* keywords[] = {"AREA", "REP-AIR-FLOW-RATE", "AIR-FLOW-RATE", "Q-TSC", "REP-Q-TSC", "KWH-AUX",
                            "Q-TOT", "Q-TOT-DIRECT", "REP-WIND-SPEED", "REP-SOLAR-GAIN", "REP-HC", "REP-T",
                            "REP-HR", "REP-CEFF", "REP-INC-TDEL", "REP-TACT"};
  c.Calc(libraries);
  std::vector<std::string> first;
  for (const char* k : keywords) first.push_back(c.Text(k));
  c.Calc(libraries);
  for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(c.Text(keywords[i]), first[i]) << keywords[i];
}

// Every calculation of the building links its collectors afresh.
TEST(SolarCollector, ResettingTheLinksEmptiesCountsSupplyAndSetPoint) {
  QuietLog log;
  Collector c(log, "   AIR-FLOW-RATE-DES = 0.8\n", {{10, 1, 7}, {30, 3, 6}}, 0.8, 19);
  c.Record().ResetLinks(c.Store());
  EXPECT_EQ(c.Text("WALL-N"), "0");
  EXPECT_EQ(c.Text("ZONE-N"), "0");
  EXPECT_EQ(c.Text("ZONE-SUPPLY"), "0");
  EXPECT_EQ(c.Text("ZONE-SET-POINT"), MonthlyText(Same(0)));
}

}  // namespace

}  // namespace renewables_solar_collector_test
