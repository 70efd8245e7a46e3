// Photovoltaic arrays: the yield of the shipped weather against public figures, the peak power
// taken from the panel area, the Scottish comparison yield, the fitted-out share and the factors
// of displaced electricity.
#include "renewables_test_support.h"

#include <string>

using namespace renewables_testing;

namespace {

const char* kMonths[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

// Irradiation 100 + 10 m MJ/m2 in month m (from 0) on every plane; 1860 MJ/m2 in the year.
// Peak power per m2 0.2, 0.15, 0.1, 0.05 by module type; overshading 1, 0.8, 0.6, 0.4; performance
// 0.7, 0.75, 0.8. Photovoltaic factors 0.1 kg and 1.2 kWh per kWh; Jersey 0.5 kg and 2 kWh.
// Scottish comparison yield 100 kWh/m2, shared out 1/12 a month.
struct PvLibraries {
  PROJECTDefaults defaults;
  PROJECTTables tables;

  explicit PvLibraries(const QuietLog& log) {
    LibraryText text;
    for (int m = 0; m < 12; ++m) text.Filled(std::string("T033_LON_") + kMonths[m], 9, 7, 100 + 10 * m);
    std::vector<double> jerseyCo2(13, 0.3), jerseyPrimary(13, 1.0);
    jerseyCo2[10] = 0.5;
    jerseyPrimary[10] = 2.0;
    text.Table("T102_PVS_PEAK", 1, 4, {0.2, 0.15, 0.1, 0.05})
        .Table("tPVS_OVERSHADE", 4, 4, {1, 1, 1, 1, 0.8, 0.8, 0.8, 0.8, 0.6, 0.6, 0.6, 0.6, 0.4, 0.4, 0.4, 0.4})
        .Table("tPVS_PERFORM", 3, 4, {0.7, 0.7, 0.7, 0.7, 0.75, 0.75, 0.75, 0.75, 0.8, 0.8, 0.8, 0.8})
        .Months("tANN_2_MON_LON", Same(1.0 / 12))
        .Months("tKGCO2_ELEC_PV_M", Same(0.1))
        .Months("tKWH_PRIM_ELEC_PV_M", Same(1.2))
        .Table("tKGCO2_JER", 1, 13, jerseyCo2)
        .Table("tKWH_PRIM_JER", 1, 13, jerseyPrimary)
        .Load(log, "tables.lib", tables);
    LibraryText().Default("dPVS_IREF", 1).Default("dNOT_PV_KWH_M2_S2021", 100).Load(log, "defaults.lib", defaults);
  }
};

std::string Array(const std::string& lines) { return "\"Array\" = PVS\n" + lines + "   ..\n"; }

struct Outputs {
  std::string peak, mj, kwh, co2, primary;
};

Outputs Calculate(const QuietLog& log, const std::string& input, double fittedOut = 1) {
  Loaded l = LoadText(log, input);
  EXPECT_FALSE(l.stopped) << log.Console();
  if (l.stopped) return {};
  BOC& store = l.project->inputStore;
  store.ModKey(l.project->compliancePos, "SC-ACTUAL-RATIO", NumberText(fittedOut));
  PvLibraries libraries(log);
  PVS& array = l.project->photovoltaics[0];
  array.Calc(libraries.defaults, libraries.tables, store);
  const int at = array.position;
  EXPECT_SIX_DIGITS(store.Vnum(at, "Q-DISP"), YearOf(MonthsOf(store, at, "Q-DISP-M")));
  EXPECT_SIX_DIGITS(store.Vnum(at, "KWH-DISP") * 3.6, store.Vnum(at, "Q-DISP"));
  EXPECT_TRUE(store.Diagnostics().errors.empty());
  return {store.Vtext(at, "KW-PEAK"), store.Vtext(at, "Q-DISP"), store.Vtext(at, "KWH-DISP"),
          store.Vtext(at, "KG-CO2-DISP"), store.Vtext(at, "KWH-PRIM-DISP")};
}

// 2 kWp, monocrystalline, no overshading, moderately ventilated: 2 x 1860 x 1 x 0.75 = 2790 MJ,
// 775 kWh; 77.5 kg and 930 kWh at the photovoltaic factors; Jersey 387.5 kg and 1550 kWh.
// 20 m2 of polycrystalline panel without a peak power: 3 kWp; heavy overshading and strong
// ventilation: 3 x 1860 x 0.4 x 0.8 = 1785.6 MJ, 496 kWh. Half the floor area fitted out halves
// every output. Without peak power and area, and with a peak power of 0 given, nothing.
TEST(Photovoltaics, ElectricityFromPeakPowerIrradiationAndTheModuleFactors) {
  struct Case {
    const char* label;
    std::string compliance;
    std::string array;
    double fittedOut;
    Outputs expected;
  };
  const std::string twoKw = "   KW-PEAK = 2\n   AREA = 11\n";
  const std::string poly = "   AREA = 20\n   WATT-PEAK-TYPE = Polycrystalline silicon\n   OVERSHADE-TYPE = Heavy\n"
                           "   VENT-STRATEGY = Strongly or forced ventilated modules\n";
  const Case cases[] = {
      {"England", "   BR-TYPE = England\n", twoKw, 1, {"2", "2790", "775", "77.5", "930"}},
      {"Jersey", "   BR-TYPE = Jersey\n", twoKw, 1, {"2", "2790", "775", "387.5", "1550"}},
      {"peak power from the area", "", poly, 1, {"3", "1785.6", "496", "49.6", "595.2"}},
      {"half fitted out", "", twoKw, 0.5, {"2", "1395", "387.5", "38.75", "465"}},
      {"no peak power and no area", "", "   AREA = 0\n", 1, {"0", "0", "0", "0", "0"}},
      {"a peak power of 0 is given", "", "   KW-PEAK = 0\n   AREA = 20\n", 1, {"0", "0", "0", "0", "0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    QuietLog log;
    const Outputs o = Calculate(log, Preamble("", c.compliance) + Array(c.array), c.fittedOut);
    EXPECT_EQ(o.peak, c.expected.peak);
    EXPECT_EQ(o.mj, c.expected.mj);
    EXPECT_EQ(o.kwh, c.expected.kwh);
    EXPECT_EQ(o.co2, c.expected.co2);
    EXPECT_EQ(o.primary, c.expected.primary);
  }
}

// A comparison building of a Scottish run gets 20 m2 x 100 kWh/m2 = 2000 kWh (7200 MJ) whatever
// its own panel; the actual building, and a comparison building of an English run, use their
// own data: 2 kWp under heavy overshading, 2 x 1860 x 0.4 x 0.75 = 1116 MJ, 310 kWh.
TEST(Photovoltaics, ScottishComparisonBuildingsTakeTheFixedYieldPerSquareMetre) {
  struct Case {
    const char* label;
    const char* actNot;
    const char* compliance;
    const char* kwh;
  };
  const Case cases[] = {
      {"Scottish compliance, comparison building", "NOT", "   BR-TYPE = Scotland\n", "2000"},
      {"Scottish certificate, comparison building", "NOT", "   EPC-TYPE = EPC Scotland\n", "2000"},
      {"Scottish compliance, actual building", "ACT", "   BR-TYPE = Scotland\n", "310"},
      {"English compliance, comparison building", "NOT", "   BR-TYPE = England\n", "310"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    QuietLog log;
    const Outputs o = Calculate(log, Preamble(std::string("   ACT-NOT = ") + c.actNot + "\n", c.compliance) +
                                         Array("   KW-PEAK = 2\n   AREA = 20\n   OVERSHADE-TYPE = Heavy\n"));
    EXPECT_EQ(o.kwh, c.kwh);
  }
}

// The shipped weather: a south-facing array at 30 degrees in London yields between 800 and 1,000
// kWh per kWp a year, as published yield estimates for London give; Edinburgh's less and
// Jersey's more. "Q-RAD" is the plane's yearly irradiation as the weather tables give it.
TEST(Photovoltaics, YieldPerKilowattPeakOnTheShippedWeather) {
  struct Case {
    const char* weather;
    double low, high;  // kWh per kWp a year
  };
  const Case cases[] = {{"LON", 800, 1000}, {"EDI", 650, 900}, {"JER", 950, 1200}};
  double london = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.weather);
    QuietLog log;
    Loaded l = LoadText(log, Preamble(std::string("   WEATHER = ") + c.weather + "\n", "   BR-TYPE = England\n") +
                                 Array("   KW-PEAK = 1\n   AREA = 5.5\n   SES-ORIENTATION = South\n"
                                       "   SES-INCLINATION = 30\n"));
    Libraries& shipped = Shipped();
    const long missing = shipped.tables.MissingLookups() + shipped.defaults.MissingLookups();
    PVS& array = l.project->photovoltaics[0];
    array.Calc(shipped.defaults, shipped.tables, l.project->inputStore);
    EXPECT_EQ(shipped.tables.MissingLookups() + shipped.defaults.MissingLookups(), missing)
        << testing::PrintToString(shipped.tables.MissingNames());
    const BOC& store = l.Store();
    const double yield = store.Vnum(array.position, "KWH-DISP");
    EXPECT_GT(yield, c.low);
    EXPECT_LT(yield, c.high);
    const Monthly months = MonthsOf(store, array.position, "KWH-DISP-M");
    for (int m = 0; m < 12; ++m) EXPECT_GT(months[m], 0) << m;
    EXPECT_GT(months[5], 3 * months[11]);  // June against December
    if (std::string(c.weather) == "LON") london = yield;
    if (std::string(c.weather) == "EDI") {
      EXPECT_LT(yield, london);
    }
    if (std::string(c.weather) == "JER") {
      EXPECT_GT(yield, london);
    }
    EXPECT_SIX_DIGITS(store.Vnum(array.position, "Q-RAD"), YearOf(MonthsOf(store, array.position, "Q-RAD-M")));
  }
}

}  // namespace
