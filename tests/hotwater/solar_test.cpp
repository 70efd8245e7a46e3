// Solar water heating: the irradiation of collector planes from the weather tables, the monthly
// correlation with its bounds, the solar stores and their losses, the pumps, and what a solar
// system adds to its generator.
#include "hotwater_support.h"

#include <string>
#include <vector>

#include "renewables/solar_plane.h"

using namespace hotwater_testing;
using ::testing::Each;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

constexpr const char* kMonthNames[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                       "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

std::vector<std::string> WeatherCodes(const BOC& store) {
  std::vector<std::string> codes = {"LON"};
  for (const Codigo& c : store.ClassByName("GENERAL")->FindKeyword("WEATHER")->codes) codes.push_back(c.name);
  return codes;
}

TEST(CollectorPlanes, EveryPlaneOfEveryWeatherCodeHasItsTwelveMonths) {
  QuietLog log;
  BOC definitions;
  definitions.Init_NOT(project_testing::Definitions());
  const int orientations = static_cast<int>(definitions.ClassByName("SES")->FindKeyword("SES-ORIENTATION")->codes.size());
  const int inclinations = static_cast<int>(definitions.ClassByName("SES")->FindKeyword("SES-INCLINATION")->codes.size());
  // The photovoltaic arrays offer the same planes.
  EXPECT_EQ(definitions.ClassByName("PVS")->FindKeyword("SES-ORIENTATION")->codes.size(),
            static_cast<size_t>(orientations));
  EXPECT_EQ(definitions.ClassByName("PVS")->FindKeyword("SES-INCLINATION")->codes.size(),
            static_cast<size_t>(inclinations));
  const PROJECTTables& tables = Shipped().tables;
  const long missing = tables.MissingLookups();
  for (const std::string& weather : WeatherCodes(definitions)) {
    for (int o = 1; o <= orientations; ++o) {
      for (int i = 1; i <= inclinations; ++i) {
        const PlaneIrradiation plane = CollectorPlaneIrradiation(tables, weather, o, i);
        double sum = 0.0;
        for (double v : plane.months) {
          EXPECT_GE(v, 0) << weather << " " << o << " " << i;
          sum += v;
        }
        EXPECT_EQ(plane.year, sum);
        EXPECT_GT(plane.year, 0) << weather << " " << o << " " << i;
      }
    }
  }
  EXPECT_EQ(tables.MissingLookups(), missing) << testing::PrintToString(tables.MissingNames());
}

TEST(CollectorPlanes, SolarSystemsAndPhotovoltaicsOfOnePlaneReadTheSameCells) {
  QuietLog log;
  Building b = Load(log, Preamble("   WEATHER = LON\n") + Generator("Heater") +
                             Object("Solar", "SES", "   SES-ORIENTATION = East\n   SES-INCLINATION = 45\n") +
                             Object("Panels", "PVS", "   SES-ORIENTATION = East\n   SES-INCLINATION = 45\n"));
  const PROJECTTables& tables = Shipped().tables;
  b.Generator().solarSystems.at(0).fQ_RAD(Shipped().defaults, Shipped().tables, b.Store());
  WritePlaneIrradiation(tables, b.Store(), b.Project().photovoltaics.at(0));
  // East is orientation code 3 and 45 degrees inclination code 4.
  double sum = 0.0;
  for (size_t m = 0; m < 12; ++m) {
    const double cell = tables.Value(std::string("T033_LON_") + kMonthNames[m], 3, 4);
    EXPECT_EQ(b.List("Solar", "Q-RAD-M")[m], std::stod(num2string(cell, -1)));
    sum += cell;
  }
  EXPECT_EQ(b.Text("Solar", "Q-RAD"), num2string(sum, -1));
  EXPECT_EQ(b.Text("Panels", "Q-RAD-M"), b.Text("Solar", "Q-RAD-M"));
  EXPECT_EQ(b.Text("Panels", "Q-RAD"), b.Text("Solar", "Q-RAD"));

  // A plane with no general object before it takes the London tables.
  EXPECT_EQ(WeatherCode(b.Store(), -1), "LON");
  VARNObject headless = b.Project().photovoltaics.at(0);
  headless.generalPosition = -1;
  WritePlaneIrradiation(tables, b.Store(), headless);
  EXPECT_EQ(b.Text("Panels", "Q-RAD"), b.Text("Solar", "Q-RAD"));
}

// A generator of 360 MJ (100 kWh) a month on 100 m2 with one solar system whose collector
// loses nothing (a1 = a2 = 0, no loop loss, so X = 0): the correlation is then
// 1.029 Y - 0.245 Y^2 + 0.0215 Y^3 with Y = 5 m2 x 0.9 x 0.8 x R / (3.6 x 100 kWh) = R / 100.
struct SolarCase {
  QuietLog log;
  Building b;

  explicit SolarCase(const std::string& solarLines, const std::string& generatorLines = "   STORE-SYSTEM = YES\n")
      : b(Load(log, Preamble() + Generator("Heater", generatorLines) +
                        Object("Solar", "SES",
                               "   AREA = 5\n   COLLECTOR-PAR-KNOWN = YES\n   SIGMA-ZERO = 0.8\n   A1 = 0\n   A2 = 0\n"
                               "   IAM = 0.9\n   U-LOOP-P-KNOWN = YES\n   U-LOOP-P = 0\n   SES-CIRC-SYS = Thermosiphon\n" +
                                   solarLines) +
                        HeatingSystem("Radiators") + ZoneOf("Zone", 100, "Heater"))) {
    SetZoneHotWater(b.Store(), b.At("Zone"), Months(360), Months(0));
    SetZoneHours(b.Store(), b.At("Zone"), false, Months(100), 8, 18);
    b.Activate("Heater");
    b.Calc();
  }
  SES& Solar() { return b.Generator().solarSystems.at(0); }
  // The solar step again on a plane irradiation of our own (MJ/m2).
  void SolarStepWith(const Monthly& radiation) {
    WriteMonthly(b.Store(), b.At("Solar"), "Q-RAD-M", radiation);
    Solar().fQ_SES(Shipped().defaults, Shipped().tables, b.Store());
  }
};

Monthly Radiation() {
  Monthly r = Months(36);
  r[5] = 720;  // June: Y = 7.2, far above a full solar share
  r[6] = 100;  // July: Y = 1
  return r;
}

TEST(SolarWaterHeating, TheCorrelationGivesTheSolarShareWithinNothingAndTheDemand) {
  SolarCase c("   HEAT-EXCHANGE = NO\n   SES-PRE-HEAT-TYPE = Other arrangement\n");
  c.SolarStepWith(Radiation());
  const Monthly heat = c.b.List("Solar", "Q-SES-HW-M");
  // Y = 0.36: F = 1.029 x 0.36 - 0.245 x 0.1296 + 0.0215 x 0.046656 = 0.339691, 33.9691 kWh
  // or 122.289 MJ. July, Y = 1: F = 0.8055, 289.98 MJ. June: F above 1 gives all 360 MJ.
  EXPECT_THAT(heat[0], About(122.289));
  EXPECT_THAT(heat[6], About(289.98));
  EXPECT_THAT(heat[5], About(360));
  EXPECT_THAT(c.b.List("Solar", "KWH-SES-AUX-M"), Each(0.0));

  // With a collector that loses heat, a month without sunshine would correlate below nothing.
  c.b.Store().ModKey(c.b.At("Solar"), "A1", "2");
  Monthly dark = Radiation();
  dark[0] = 0;
  c.SolarStepWith(dark);
  EXPECT_EQ(c.b.List("Solar", "Q-SES-HW-M")[0], 0);

  // The generator takes the heat of every system times its multiplier, at most its demand, and
  // in a fully solar month delivers only the losses: the store's loss at 0.9.
  c.b.Store().ModKey(c.b.At("Solar"), "A1", "0");
  c.b.Store().ModKey(c.b.At("Solar"), "MULTIPLIER", "2");
  c.SolarStepWith(Radiation());
  DHW_GENERATOR& g = c.b.Generator();
  Libraries& l = Shipped();
  g.fTOTAL_VALUES(l.defaults, l.tables, c.b.Store());
  EXPECT_THAT(c.b.List("Heater", "Q-SES-DHW")[0], About(2 * 122.289));
  EXPECT_THAT(c.b.List("Heater", "Q-SES-DHW")[5], About(360));
  EXPECT_EQ(c.b.List("Heater", "Q-DEM")[5], 0);
  g.fDIST_EFF(l.defaults, l.tables, c.b.Store());
  g.fDHW_ENERGY(l.defaults, l.tables, c.b.Store());
  EXPECT_THAT(c.b.List("Heater", "Q-PRIM-M")[5], About(c.b.Number("Heater", "STORE-LOSS") / 0.9, 1e-5));
}

TEST(SolarWaterHeating, TheHeatExchangerOfTheCollectorLoop) {
  struct Case {
    const char* lines;
    double january;  // MJ
  };
  // Not known: factor 0.9, Y = 0.324, F = 0.308408, 111.027 MJ. A given transfer rate of 0
  // cannot be divided by: no reduction. (A negative one is an input error, below its limit.)
  const Case cases[] = {
      {"   HEAT-EXCHANGE = NO\n   HEAT-EXCH-LOSS-KNOWN = YES\n   HEAT-EXCH-LOSS = 3\n", 122.289},
      {"   HEAT-EXCHANGE = YES\n", 111.027},
      {"   HEAT-EXCHANGE = YES\n   HEAT-EXCH-LOSS-KNOWN = YES\n   HEAT-EXCH-LOSS = 0\n", 122.289},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.lines);
    SolarCase c(std::string(k.lines) + "   SES-PRE-HEAT-TYPE = Other arrangement\n");
    c.SolarStepWith(Radiation());
    EXPECT_THAT(c.b.List("Solar", "Q-SES-HW-M")[0], About(k.january));
  }
}

TEST(SolarWaterHeating, ACylinderOfItsOwnLosesItsSolarShareOfTheStoreLossAndItsPipeLoss) {
  SolarCase c("   HEAT-EXCHANGE = NO\n   SES-STORE-VOL = 100\n");
  c.SolarStepWith(Radiation());
  // Store: (0.3 x 100)^(1/3) x 0.0151852 x 30.4167 x 100^(2/3) = 30.92 kWh a month, of which the
  // solar share 0.339691 is 10.5032 kWh; pipes 0.02 x 33.9691 = 0.679382 kWh. Net
  // 33.9691 - 10.5032 - 0.679382 = 22.7865 kWh, 82.0313 MJ.
  EXPECT_THAT(c.b.List("Solar", "Q-SES-HW-M")[0], About(82.0313));
  // It holds no volume in the generator's store.
  EXPECT_EQ(c.b.Number("Heater", "STORE-VOL-SES"), 0);

  // The fitted-out share of the building scales the heat.
  c.b.Store().ModKey(c.b.At("Heater"), "SC-ACTUAL-RATIO", "0.5");
  c.SolarStepWith(Radiation());
  EXPECT_THAT(c.b.List("Solar", "Q-SES-HW-M")[0], About(41.0157, 1e-5));
}

TEST(SolarWaterHeating, PumpsRunTheirYearlyHoursEvenWithoutCollectorArea) {
  QuietLog log;
  Building b = Load(log, Preamble() + Generator("Heater", "   STORE-SYSTEM = YES\n") +
                             Object("Pumped", "SES", "   AREA = 0\n   SES-CIRC-SYS = Pumped by mains electricity\n") +
                             HeatingSystem("Radiators") + ZoneOf("Zone", 100, "Heater"));
  SetZoneHotWater(b.Store(), b.At("Zone"), Months(360), Months(0));
  SetZoneHours(b.Store(), b.At("Zone"), false, Months(100), 8, 18);
  b.Activate("Heater");
  b.Calc();
  // 50 W over 2000 h, spread by the months' irradiance: 100 kWh in the year, no heat.
  const Monthly pump = b.List("Pumped", "KWH-SES-AUX-M");
  double year = 0.0;
  for (double v : pump) {
    EXPECT_GT(v, 0);
    year += v;
  }
  EXPECT_THAT(year, About(100, 1e-5));
  EXPECT_THAT(b.List("Pumped", "Q-SES-HW-M"), Each(0.0));
  // With no volume given the solar store defaults to 50 litres per m2 of collector: none.
  EXPECT_EQ(b.Number("Pumped", "SES-STORE-VOL"), 0);
}

TEST(SolarWaterHeating, SystemsOfAnUnusedGeneratorDeliverNothingButStillHoldTheirVolume) {
  QuietLog log;
  Building b = Load(log, Preamble() + Generator("Heater", "   STORE-SYSTEM = YES\n") +
                             Object("One", "SES",
                                    "   AREA = 4\n   SES-PRE-HEAT-TYPE = Combined cylinder\n   SES-STORE-VOL = 200\n") +
                             Object("Two", "SES",
                                    "   AREA = 6\n   MULTIPLIER = 2\n   SES-PRE-HEAT-TYPE = Combined cylinder\n"
                                    "   SES-STORE-VOL = 300\n"));
  b.Calc();
  // 200 x 1 + 300 x 2 = 800 litres in the generator's store, in every calculation.
  EXPECT_EQ(b.Number("Heater", "STORE-VOL-SES"), 800);
  b.Calc();
  EXPECT_EQ(b.Number("Heater", "STORE-VOL-SES"), 800);
  for (const char* s : {"One", "Two"}) {
    EXPECT_THAT(b.List(s, "Q-SES-HW-M"), Each(0.0)) << s;
    EXPECT_THAT(b.List(s, "KWH-SES-AUX-M"), Each(0.0)) << s;
  }
}

TEST(SolarWaterHeating, ASolarStoreInAGeneratorWithoutStoreBecomesACylinderOfItsOwnOnce) {
  SolarCase c("   HEAT-EXCHANGE = NO\n   SES-PRE-HEAT-TYPE = Combined cylinder\n   SES-STORE-VOL = 100\n",
              "   STORE-SYSTEM = NO\n");
  const std::string warning =
      "\nWARNING: Storage for SES Solar was changed to \"Separate solar cylinder\" as the HW system Heater has no "
      "storage.\n";
  EXPECT_THAT(c.log.Console(), HasSubstr(warning));
  EXPECT_EQ(c.b.Text("Solar", "SES-PRE-HEAT-TYPE"), "Separate solar cylinder");
  EXPECT_EQ(c.b.Number("Heater", "STORE-VOL-SES"), 0);
  const size_t logged = LogText().size();
  c.b.Calc();
  EXPECT_THAT(LogText().substr(logged), Not(HasSubstr("WARNING")));
  // As a cylinder of its own it loses heat from its store and pipes.
  c.SolarStepWith(Radiation());
  EXPECT_THAT(c.b.List("Solar", "Q-SES-HW-M")[0], About(82.0313));
}

}  // namespace
