// Wind turbines: the log-law hub speed, the speed bands at and beyond each boundary, the size
// classes, the energy and what it displaces, and the yield of the shipped data.
#include "renewables_test_support.h"

#include <cmath>
#include <limits>
#include <string>

using namespace renewables_testing;

namespace {

// Terrain codes 1-5 with the EN 1991-1-4 roughness lengths and terrain factors, except that the
// urban code 5 has z0 = 1 and kr = 1, so that a hub at e metres multiplies the reference speed
// by exactly 1. Efficiency: band b / 100 for small turbines, 0.5 + b / 100 for large ones. Air
// 1.25 kg/m3 and an energy pattern factor of 2, so that the power density is 1.25 v^3 W/m2.
// Grid factors 0.2 kg and 1.5 kWh per kWh; Jersey's displaced electricity 0.5 kg and 2 kWh.
struct WindLibraries {
  PROJECTDefaults defaults;
  PROJECTTables tables;

  WindLibraries(const QuietLog& log, const Monthly& londonSpeeds, const Monthly& cardiffSpeeds = Same(7)) {
    std::vector<double> efficiency;
    for (int b = 1; b <= 8; ++b) {
      efficiency.push_back(b / 100.0);
      efficiency.push_back(0.5 + b / 100.0);
    }
    std::vector<double> jerseyCo2(13, 0.3), jerseyPrimary(13, 1.0);
    jerseyCo2[10] = 0.5;
    jerseyPrimary[10] = 2.0;
    LibraryText()
        .Months("tWind_Vgen_LON", londonSpeeds)
        .Months("tWind_Vgen_CAR", cardiffSpeeds)
        .Months("tWind_EPF_LON", Same(2))
        .Months("tWind_EPF_CAR", Same(2))
        .Table("tTerrainFactorKR", 1, 5, {0.156, 0.17, 0.19, 0.215, 1})
        .Table("tRoughnessZo", 1, 5, {0.003, 0.01, 0.05, 0.3, 1})
        .Table("tWind_EFF", 8, 2, efficiency)
        .Months("NJ", {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31})
        .Months("tKGCO2_ELEC_M", Same(0.2))
        .Months("tKWH_PRIM_ELEC_M", Same(1.5))
        .Table("tKGCO2_JER", 1, 13, jerseyCo2)
        .Table("tKWH_PRIM_JER", 1, 13, jerseyPrimary)
        .Load(log, "tables.lib", tables);
    LibraryText().Default("dWind_airden", 1.25).Default("dWind_size", 50).Load(log, "defaults.lib", defaults);
  }

  void Calc(PROJECT& project) {
    for (WIND_GENERATOR& g : project.windGenerators) g.Calc(defaults, tables, project.inputStore);
  }
};

const std::string kEulerHub = "2.718281828459045";  // ln of it is 1

std::string Turbine(const std::string& name, const std::string& area, const std::string& power,
                    const std::string& hub, const std::string& terrain = "Urban area") {
  return "\"" + name + "\" = WIND-GENERATOR\n   AREA = " + area + "\n   POWER = " + power + "\n   HUB-HEIGHT = " + hub +
         "\n   TERRAIN-TYPE = " + terrain + "\n   ..\n";
}

TEST(WindSpeedBands, EachLowerBoundBelongsToItsBand) {
  struct Case {
    double speed;
    int band;
  };
  const double below = -1e-9;
  const Case cases[] = {
      {0, 1},          {3 + below, 1}, {3, 2}, {4 + below, 2}, {4, 3}, {5 + below, 3}, {5, 4},  {6 + below, 4},
      {6, 5},          {7 + below, 5}, {7, 6}, {8 + below, 6}, {8, 7}, {9 + below, 7}, {9, 8},  {25, 8},
      {-0.5, 1},  // below every band
      {std::numeric_limits<double>::quiet_NaN(), 1},
  };
  for (const Case& c : cases) EXPECT_EQ(WindSpeedBand(c.speed), c.band) << c.speed;
}

// The hub at e metres over a roughness length of 1 m with a terrain factor of 1 sees exactly the
// reference speed, so the months sit at and just below the band boundaries. Efficiency is the
// band / 100. March, 4 m/s: 1.25 x 4^3 = 80 W/m2; 80 x 10 m2 x 0.03 / 1000 x 744 h = 17.856 kWh.
TEST(WindGenerator, TheLogLawHubSpeedPicksTheBandAtAndBelowEachBoundary) {
  if (std::log(std::stod(kEulerHub)) != 1.0) GTEST_SKIP() << "ln(e) is not exactly 1 on this platform";
  const Monthly speeds = {2.99, 3, 4, 4.99, 5, 5.99, 6, 7, 7.99, 8, 8.99, 9};
  QuietLog log;
  Loaded l = LoadText(log, Preamble() + Turbine("Turbine", "10", "6", kEulerHub));
  ASSERT_FALSE(l.stopped) << log.Console();
  WindLibraries libraries(log, speeds);
  libraries.Calc(*l.project);
  const BOC& store = l.Store();
  const int at = l.project->windGenerators[0].position;
  EXPECT_EQ(store.Vtext(at, "SPEED-CORR-M"), "{ 2.99, 3, 4, 4.99, 5, 5.99, 6, 7, 7.99, 8, 8.99, 9 }");
  EXPECT_EQ(store.Vtext(at, "EFF-M"), "{ 0.01, 0.02, 0.03, 0.03, 0.04, 0.04, 0.05, 0.06, 0.06, 0.07, 0.07, 0.08 }");
  EXPECT_DOUBLE_EQ(MonthsOf(store, at, "AVG-POWER-DENS-M")[2], 80);
  EXPECT_DOUBLE_EQ(MonthsOf(store, at, "KWH-DISP-M")[2], 17.856);
  EXPECT_TRUE(store.Diagnostics().errors.empty());
}

// Reference speed 5 m/s. Farmland (z0 0.05, kr 0.19), hub 10 m: 5 x 0.19 x ln(200) = 5.0334 m/s;
// suburban (0.3, 0.215), hub 20 m: 5 x 0.215 x ln(66.667) = 4.51468 m/s; sea (0.003, 0.156), hub
// 30 m: 5 x 0.156 x ln(10000) = 7.18407 m/s. A hub at or below the roughness length is in no wind.
TEST(WindGenerator, HubSpeedFollowsTheLogLawOfTheTerrain) {
  struct Case {
    const char* terrain;
    const char* hub;
    const char* speed;
  };
  const Case cases[] = {
      {"Farmland with boundary hedges", "10", "5.0334"},
      {"Suburban or industrial area", "20", "4.51468"},
      {"Sea or coastal area", "30", "7.18407"},
      {"Urban area", "0.5", "0"},
      {"Urban area", "1", "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.terrain) + " at " + c.hub + " m");
    QuietLog log;
    Loaded l = LoadText(log, Preamble() + Turbine("Turbine", "10", "6", c.hub, c.terrain));
    WindLibraries libraries(log, Same(5));
    libraries.Calc(*l.project);
    const int at = l.project->windGenerators[0].position;
    EXPECT_EQ(l.Store().Vtext(at, "SPEED-CORR-M"), MonthlyText(Same(std::stod(c.speed))));
    if (std::string(c.speed) == "0") {
      EXPECT_EQ(l.Store().Vtext(at, "KWH-DISP"), "0");
    }
  }
}

// 8 m/s (band 7): small turbines 0.07, large 0.57; a turbine rated at exactly dWind_size is large.
TEST(WindGenerator, RatedPowerFromTheSizeLimitOnIsALargeTurbine) {
  if (std::log(std::stod(kEulerHub)) != 1.0) GTEST_SKIP() << "ln(e) is not exactly 1 on this platform";
  struct Case {
    const char* power;
    const char* efficiency;
  };
  const Case cases[] = {{"49.99", "0.07"}, {"50", "0.57"}, {"500", "0.57"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.power);
    QuietLog log;
    Loaded l = LoadText(log, Preamble() + Turbine("Turbine", "10", c.power, kEulerHub));
    WindLibraries libraries(log, Same(8));
    libraries.Calc(*l.project);
    EXPECT_EQ(l.Store().Vtext(l.project->windGenerators[0].position, "EFF-M"), MonthlyText(Same(std::stod(c.efficiency))));
  }
}

// At 6 m/s (band 5, 0.05) a 10 m2 turbine gives 1.25 x 216 x 10 x 0.05 / 1000 = 0.135 kW, 0.135 x
// 24 x 365 = 1182.6 kWh a year; at 0.2 kg/kWh 236.52 kg and at 1.5 kWh/kWh 1773.9 kWh. A fitted-out
// share of 0.5 halves the energy and what it displaces, not the wind; Jersey takes 0.5 kg and 2 kWh
// per kWh in every month; without area a turbine generates nothing in the same wind.
TEST(WindGenerator, EnergyScaledByTheFittedOutShareAndValuedByRegulations) {
  if (std::log(std::stod(kEulerHub)) != 1.0) GTEST_SKIP() << "ln(e) is not exactly 1 on this platform";
  struct Case {
    const char* label;
    const char* complianceLines;
    double fittedOut;
    const char* area;
    const char* energy;
    const char* co2;
    const char* primary;
  };
  const Case cases[] = {
      {"England", "   BR-TYPE = England\n", 1, "10", "1182.6", "236.52", "1773.9"},
      {"half the floor area fitted out", "   BR-TYPE = England\n", 0.5, "10", "591.3", "118.26", "886.95"},
      {"Jersey", "   BR-TYPE = Jersey\n", 1, "10", "1182.6", "591.3", "2365.2"},
      {"no swept area", "", 1, "0", "0", "0", "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    QuietLog log;
    Loaded l = LoadText(log, Preamble("", c.complianceLines) + Turbine("Turbine", c.area, "6", kEulerHub));
    ASSERT_FALSE(l.stopped) << log.Console();
    // As the general object's set-up leaves it for a building with shell zones.
    l.project->inputStore.ModKey(l.project->compliancePos, "SC-ACTUAL-RATIO", NumberText(c.fittedOut));
    WindLibraries libraries(log, Same(6));
    libraries.Calc(*l.project);
    const BOC& store = l.Store();
    const int at = l.project->windGenerators[0].position;
    EXPECT_EQ(store.Vtext(at, "KWH-DISP"), c.energy);
    EXPECT_EQ(store.Vtext(at, "KG-CO2-DISP"), c.co2);
    EXPECT_EQ(store.Vtext(at, "KWH-PRIM-DISP"), c.primary);
    EXPECT_EQ(store.Vtext(at, "SPEED-CORR-M"), MonthlyText(Same(6)));
    EXPECT_EQ(store.Vtext(at, "AVG-POWER-DENS-M"), MonthlyText(Same(270)));
    EXPECT_EQ(store.Vtext(at, "EFF-M"), MonthlyText(Same(0.05)));
    EXPECT_SIX_DIGITS(store.Vnum(at, "KWH-DISP"), YearOf(MonthsOf(store, at, "KWH-DISP-M")));
  }
}

// A turbine read before any general object takes the London wind (3 m/s, band 2), the one after
// it the building's Cardiff wind (7 m/s, band 6).
TEST(WindGenerator, WithoutAGeneralObjectTheLondonWindTablesServe) {
  if (std::log(std::stod(kEulerHub)) != 1.0) GTEST_SKIP() << "ln(e) is not exactly 1 on this platform";
  QuietLog log;
  Loaded l = LoadText(log, Turbine("Early", "10", "6", kEulerHub) + Preamble("   WEATHER = CAR\n") +
                               Turbine("Late", "10", "6", kEulerHub));
  ASSERT_FALSE(l.stopped) << log.Console();
  WindLibraries libraries(log, Same(3), Same(7));
  libraries.Calc(*l.project);
  const BOC& store = l.Store();
  EXPECT_EQ(store.Vtext(PositionOf(store, "Early"), "EFF-M"), MonthlyText(Same(0.02)));
  EXPECT_EQ(store.Vtext(PositionOf(store, "Late"), "EFF-M"), MonthlyText(Same(0.06)));
}

// The shipped data in Cardiff: a 6 kW rooftop turbine in a town gives a few per cent of its
// rating (about 2.5 per cent), as field trials of urban micro-wind found; a 50 kW turbine of
// 105 m2 on farmland a share of the order that UK onshore wind achieves (about 25 per cent).
TEST(WindGenerator, ShippedDataGiveCapacityFactorsOfTheRightOrder) {
  struct Case {
    const char* label;
    std::string turbine;
    double ratedKw;
    double low, high;  // capacity factor
  };
  const Case cases[] = {
      {"6 kW on an urban roof, 15 m", Turbine("Turbine", "12.6", "6", "15"), 6, 0.01, 0.08},
      {"50 kW on farmland, 30 m", Turbine("Turbine", "105", "50", "30", "Farmland with boundary hedges"), 50, 0.15,
       0.35},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    QuietLog log;
    Loaded l = LoadText(log, Preamble("   WEATHER = CAR\n", "   BR-TYPE = England\n") + c.turbine);
    Libraries& shipped = Shipped();
    l.project->windGenerators[0].Calc(shipped.defaults, shipped.tables, l.project->inputStore);
    const double year = l.Store().Vnum(l.project->windGenerators[0].position, "KWH-DISP");
    const double capacityFactor = year / (c.ratedKw * 8760);
    EXPECT_GT(capacityFactor, c.low) << year;
    EXPECT_LT(capacityFactor, c.high) << year;
  }
}

}  // namespace
