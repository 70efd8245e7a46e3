// What the transforms write, read back from the comparison file: the zones' case numbers and
// hot-water references, the notional systems' bivalent lists and efficiencies, the general
// object's district-heating factors, and the mended cases (an activity object found again on
// reload, a generator that a zone names written even when it serves no floor area).
#include "comparison_support.h"

#include <string>

#include "core/boc.h"

using comparison_testing::CalculatedActual;
using comparison_testing::ComparisonOf;
using comparison_testing::Find;
using comparison_testing::Example;
using comparison_testing::Generate;
using comparison_testing::Reloaded;
using comparison_testing::Shipped;
using testing_support::QuietLog;
using testing_support::ReadBytes;
using testing_support::WriteBytes;

namespace transforms {

TEST(NotionalZone, CaseNumberAndHotWaterReferenceFollowTheBands) {
  struct Case {
    int nc;
    int openPlan, toilets;  // "DRIVER2A" 0 and 1
    const char* generator;
  };
  const Case cases[] = {{1, 1, 1, "Gas water heater"},
                        {3, 3, 3, "Gas water heater"},
                        {9, 9, 10, "Gas water heater"},
                        {12, 12, 13, "Gas water heater_LOW"},
                        {15, 15, 16, "Gas water heater_LOW"},
                        {18, 18, 19, "Gas water heater_LOW"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nc);
    QuietLog log;
    auto comparison = ComparisonOf(log, Example("office.inp"), "office.inp", c.nc);
    const BOC& s = comparison->inputStore;
    EXPECT_EQ(s.Vint(Find(s, "Open-plan office"), "NOT-CASE"), c.openPlan);
    EXPECT_EQ(s.Vint(Find(s, "Toilets"), "NOT-CASE"), c.toilets);
    EXPECT_EQ(s.Vref(Find(s, "Toilets"), "DHW-GENERATOR"), c.generator);
    EXPECT_EQ(s.Vnum(Find(s, "Toilets"), "DHW-PIPE-LEN"), 0);
    EXPECT_EQ(s.Vcod(s.ObjectCount() > 0 ? 0 : 0, "ACT-NOT"), "NOT");
  }
}

TEST(NotionalZone, ActivityObjectIsFoundAgainOnReload) {
  QuietLog log;
  const std::string source = comparison_testing::Variant(
      log, "office.inp",
      {{"\"Open-plan office\" = ZONE\n   AREA = 180\n   HEIGHT = 3\n   ACTIVITY = 2\n",
        "\"Own office activity\" = ACTIVITY\n   ACTIVITY = 2\n   ..\n"
        "\"Open-plan office\" = ZONE\n   AREA = 180\n   HEIGHT = 3\n   ACTIVITY-REF = \"Own office activity\"\n"}},
      "activity.inp");
  std::unique_ptr<PROJECT> actual;
  auto comparison = ComparisonOf(log, source, "activity.inp", 12, &actual);
  const BOC& s = comparison->inputStore;
  const int zone = Find(s, "Open-plan office");
  EXPECT_EQ(s.Vref(zone, "ACTIVITY-REF"), "Own office activity");
  EXPECT_EQ(s.Object(s.Vrefid(zone, "ACTIVITY-REF")).ClassName(), "ACTIVITY");
  const int actualZone = Find(actual->inputStore, "Open-plan office");
  EXPECT_EQ(s.Vtext(zone, "PERS-HG-SEN"), actual->inputStore.Vtext(actualZone, "PERS-HG-SEN"));
  EXPECT_EQ(s.Vtext(zone, "HEAT-SET-POINT"), actual->inputStore.Vtext(actualZone, "HEAT-SET-POINT-ORI"));
}

TEST(NotionalHotWater, GeneratorThatAZoneNamesIsWrittenWithoutServedArea) {
  // The toilets become the one high-demand zone (a changing room's activity, whose hot water is
  // a main service), and count for no floor area.
  QuietLog log;
  const std::string source = comparison_testing::Variant(
      log, "office.inp", {{"   HEIGHT = 3\n   ACTIVITY = 5\n", "   HEIGHT = 3\n   ACTIVITY = 10\n   MULTIPLIER = 0\n"}},
      "zero.inp");
  std::unique_ptr<PROJECT> actual;
  auto comparison = ComparisonOf(log, source, "zero.inp", 12, &actual);
  const BOC& s = comparison->inputStore;
  EXPECT_EQ(actual->inputStore.Vnum(Find(actual->inputStore, "Gas water heater"), "AREA-SERVED-HIGH"), 0);
  EXPECT_EQ(s.Vref(Find(s, "Toilets"), "DHW-GENERATOR"), "Gas water heater_HIGH");
  const int high = Find(s, "Gas water heater_HIGH");
  EXPECT_EQ(s.Vcod(high, "STORE-SYSTEM"), "YES");  // a gas heater of high-demand zones needs a store...
  EXPECT_EQ(s.Vnum(high, "STORE-VOL"), -6666);    // ...but no floor area sizes one
  EXPECT_EQ(s.Vcod(Find(s, "Gas water heater_LOW"), "FUEL-TYPE"), "Grid Supplied Electricity");
}

TEST(NotionalHvac, BivalentListsAndSeasonalEfficiency) {
  QuietLog log;
  std::unique_ptr<PROJECT> actual;
  auto comparison = ComparisonOf(log, Example("mixed.inp"), "mixed.inp", 12, &actual);
  const BOC& s = comparison->inputStore;
  comparison_testing::Libraries& l = Shipped();

  // Combined heat and power: the unit's 0.4 of the heating joins as a boiler on its fuel, the
  // system's own boiler keeps 1 - 0.4 of the load.
  const int office = Find(s, "Office air conditioning");
  EXPECT_EQ(s.Vtext(office, "BH-LOAD"), "{ 0.6, 0.4 }");
  EXPECT_EQ(s.Vltext(office, "BH-HEAT-SOURCE").back(), "LTHW boiler");
  EXPECT_EQ(actual->inputStore.Vtext(Find(actual->inputStore, "Office air conditioning"), "BH-LOAD-NOT"),
            "{ 0.6, 0.4 }");

  // An electric heat pump carrying 0.35 and a gas boiler 0.65: the seasonal efficiency is the
  // load-weighted harmonic mean 1 / (0.35 / e_hp + 0.65 / e_boiler) of the two library cells.
  const int core = Find(s, "Core heating");
  const double heatPump = l.tables.Value("Not_Space_Heat_SEff_4", 1, 12);
  const double boiler = l.tables.Value("Not_Space_Heat_SEff_2", 1, 12);
  EXPECT_NEAR(s.Vnum(core, "HEAT-SSEFF"), 1.0 / (0.35 / heatPump + 0.65 / boiler), 1e-5);
  EXPECT_EQ(s.Vtext(core, "BH-FUEL-ID-NOT"), "{ 10, 1 }");  // the heat pump keeps grid electricity
  EXPECT_EQ(s.Vnum(core, "SFP"), l.tables.Value("tNOT_SFP", 1, 12));
}

TEST(NotionalGeneral, DistrictHeatingFactorsByBand) {
  QuietLog log;
  const std::string source = comparison_testing::Variant(
      log, "office.inp", {{"   GAS-AVAILABILITY = YES\n", "   GAS-AVAILABILITY = YES\n   DH-CO2F = 0.05\n   DH-PRIMF = 1.02\n"}},
      "dh.inp");
  comparison_testing::Libraries& l = Shipped();
  struct Case {
    int nc;
    double co2, primary;
    bool dhNew;
  };
  const Case cases[] = {
      {1, 0.05, 1.02, false},  // the older method keeps the building's own
      {9, l.tables.Value("Not_Dist_Heat_Emis", 1, 9), l.tables.Value("Not_Dist_Heat_Prim", 1, 9), false},  // below row 1
      {12, 0.05, 1.02, true},  // not a new heat network: the building's own, "DH-NEW" copied
      {15, l.tables.Value("Not_Dist_Heat_Emis", 1, 15), l.tables.Value("Not_Dist_Heat_Prim", 1, 15), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nc);
    auto actual = CalculatedActual(log, source, "dh.inp");
    const std::string path = log.Scratch().File("dh" + std::to_string(c.nc) + "_not.inp");
    Generate(*actual, c.nc, path);
    const std::string text = ReadBytes(path);
    auto comparison = Reloaded(path, c.nc);
    const BOC& s = comparison->inputStore;
    EXPECT_NEAR(s.Vnum(comparison->generalPos, "DH-CO2F"), c.co2, 1e-9);
    EXPECT_NEAR(s.Vnum(comparison->generalPos, "DH-PRIMF"), c.primary, 1e-9);
    EXPECT_EQ(text.find("   DH-NEW ") != std::string::npos, c.dhNew);
    EXPECT_NE(text.find("   BUILD-ORIENTATION                                  = 0\r\n"), std::string::npos);
  }
}

}  // namespace transforms
