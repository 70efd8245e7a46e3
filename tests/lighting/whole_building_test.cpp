// Lighting in whole calculated buildings: the shipped examples give every zone twelve months of
// lighting energy with no missing library value, the office uses about as much lighting energy as
// public office benchmarks give for its lighting power and controls, a second calculation of the
// same store gives the same lighting, and the lighting gain is the zone's heat gain.
#include "lighting_test_support.h"

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

using lighting_testing::Calculate;
using lighting_testing::Frame;
using lighting_testing::Months;
using lighting_testing::Shipped;
using lighting_testing::StoreOf;
using lighting_testing::Sum;
using lighting_testing::Zones;
using project_testing::Loaded;
using project_testing::LoadText;
using testing_support::QuietLog;
using testing_support::ReadBytes;

namespace {

std::vector<std::string> ShippedExamples() {
  std::vector<std::string> paths;
  for (const auto& entry : std::filesystem::directory_iterator(std::string(TOLV_SOURCE_DIR) + "/examples")) {
    if (entry.path().extension() == ".inp") paths.push_back(entry.path().string());
  }
  return paths;
}

// Each window's transmittance before adjustment, as the window set-up gives an actual building's
// windows: its glass's light transmittance.
void GiveWindowsTheirGlassTransmittance(const Loaded& l) {
  BOC& store = StoreOf(l);
  for (ZONE* zone : Zones(l)) {
    for (const WALL& wall : zone->walls) {
      for (const WINDOW& window : wall.windows) {
        const int glass = store.Vrefid(window.position, "GLASS");
        store.ModKey(window.position, "LIG-SOL-TRANS-ORI", store.Vtext(glass, "LIG-SOL-TRANS"));
      }
    }
  }
}

TEST(ShippedExamples, EveryZoneHasTwelveMonthsOfLightingWithNoMissingLookup) {
  const std::vector<std::string> examples = ShippedExamples();
  ASSERT_FALSE(examples.empty());
  for (const std::string& path : examples) {
    SCOPED_TRACE(path);
    QuietLog log;
    const long defaultsBefore = Shipped().defaults.MissingLookups();
    const long tablesBefore = Shipped().tables.MissingLookups();
    const Loaded l = LoadText(log, ReadBytes(path));
    ASSERT_FALSE(l.stopped) << log.Console();
    Calculate(l);
    const BOC& store = StoreOf(l);
    ASSERT_FALSE(Zones(l).empty());
    for (ZONE* zone : Zones(l)) {
      SCOPED_TRACE(store.Object(zone->position).name);
      const Monthly energy = Months(l, zone->position, "LIGHT-ENERGY");
      const Monthly gain = Months(l, zone->position, "Q-I-LI");
      for (int m = 0; m < 12; ++m) {
        EXPECT_GT(energy[static_cast<size_t>(m)], 0) << "month " << m + 1;
        EXPECT_GT(gain[static_cast<size_t>(m)], 0) << "month " << m + 1;
      }
      EXPECT_GT(store.Vnum(zone->position, "AE-PLG"), 0);
    }
    EXPECT_EQ(Shipped().defaults.MissingLookups(), defaultsBefore);
    EXPECT_EQ(Shipped().tables.MissingLookups(), tablesBefore);
    for (const std::string& name : Shipped().defaults.MissingNames()) ADD_FAILURE() << "missing default " << name;
    for (const std::string& name : Shipped().tables.MissingNames()) ADD_FAILURE() << "missing table " << name;
    EXPECT_TRUE(store.Diagnostics().errors.empty());
  }
}

// The office: 260 m2, lit 08:00 to 18:00 on weekdays; a 180 m2 open-plan office with LED
// luminaires of 110 lm/W lamps and ballasts in 0.85 luminaires (8.6 W/m2 for 500 lux) on daylight
// dimming, and smaller rooms with occupancy sensing.
//
// Benchmark: ECON 19 (Energy use in offices, Energy Consumption Guide 19, 2000) gives a naturally
// ventilated open-plan office 22 kWh/m2 a year of lighting at good practice and 38 typical, for
// installed loads of 12 and 18 W/m2 over some 2500 hours of use: 1800 to 2100 full-load hours.
// Daylight dimming and occupancy sensing should bring the office below the good-practice hours,
// but not below 1000 (about 40 per cent of its lit hours: daylight and sensors do not halve and
// halve again), and below the good-practice energy per m2.
TEST(OfficeBenchmark, AnnualLightingEnergyIsOfTheSizeOfAPublicOfficeBenchmark) {
  QuietLog log;
  const Loaded l = LoadText(log, ReadBytes(project_testing::ExamplePath()));
  ASSERT_FALSE(l.stopped) << log.Console();
  GiveWindowsTheirGlassTransmittance(l);
  Calculate(l);
  const BOC& store = StoreOf(l);
  double area = 0, energy = 0, installed = 0;
  for (ZONE* zone : Zones(l)) {
    const double a = store.Vnum(zone->position, "AREA") * store.Vnum(zone->position, "MULTIPLIER");
    area += a;
    energy += a * Sum(Months(l, zone->position, "LIGHT-ENERGY"));
    installed += a * store.Vnum(zone->position, "AE-PLG");
  }
  ASSERT_EQ(area, 260);
  const double perSquareMetre = energy / area;       // kWh/m2 a year
  const double powerDensity = installed / area;      // W/m2
  const double fullLoadHours = perSquareMetre * 1000 / powerDensity;
  RecordProperty("lighting_kWh_per_m2", std::to_string(perSquareMetre));
  RecordProperty("installed_W_per_m2", std::to_string(powerDensity));
  RecordProperty("full_load_hours", std::to_string(fullLoadHours));
  EXPECT_GT(powerDensity, 5);
  EXPECT_LT(powerDensity, 12);  // LED at 500 lux in the office, less in the small rooms
  EXPECT_GT(fullLoadHours, 1000);
  EXPECT_LT(fullLoadHours, 22.0 / 12 * 1000);
  EXPECT_LT(perSquareMetre, 22);
}

// A second calculation of the same store, with or without a new set-up of its zones, gives the
// same lighting: the daily sums start afresh and the display correction applies to the set-up's
// display power, not to its own result.
TEST(LightingRecalculation, CalculatingTwiceGivesTheSameLighting) {
  const char* const keywords[] = {"LIGHT-PW", "LIGHT-DISP-PW", "LIGHT-DISP-PW-ORI", "LIGHT-DF", "LIGHT-DL-AREA-PERC",
                                  "LIGHT-PARAS-PW", "LIGHT-PARAS-PW-ALL", "LIGHT-WHJ", "AE-PLG", "LIGHT-ENERGY",
                                  "LIGHT-GAIN", "Q-I-LI"};
  // The office, and a sales area whose display lighting of 10 W/m2 is corrected for 30 lm/W lamps.
  const std::string shop = Frame() + project_testing::HvacSystem("Shop system") +
                           "\"Sales\" = ZONE\n   AREA = 80\n   HEIGHT = 3\n   ACTIVITY = 8\n"
                           "   LIGHT-DISPLAY-EFF = YES\n   LAMP-BALLAST-EFF-DL = 30\n   LIGHT-TIME-SWITCH = YES\n"
                           "   LIGHT-CONTROL = PHOTOELECTRIC\n   ..\n";
  for (const std::string& input : {ReadBytes(project_testing::ExamplePath()), shop}) {
    QuietLog log;
    const Loaded l = LoadText(log, input);
    ASSERT_FALSE(l.stopped) << log.Console();
    GiveWindowsTheirGlassTransmittance(l);
    Calculate(l);
    const BOC& store = StoreOf(l);
    std::vector<std::string> first;
    for (ZONE* zone : Zones(l)) {
      for (const char* k : keywords) first.push_back(store.Vtext(zone->position, k));
    }
    for (const char* pass : {"calculated again", "set up and calculated again"}) {
      SCOPED_TRACE(pass);
      if (std::string(pass) == "set up and calculated again") {
        project_testing::Libraries& lib = Shipped();
        for (ZONE* zone : Zones(l)) zone->Init(lib.defaults, lib.tables, lib.activityDb, StoreOf(l));
      }
      Calculate(l);
      size_t i = 0;
      for (ZONE* zone : Zones(l)) {
        for (const char* k : keywords) EXPECT_EQ(store.Vtext(zone->position, k), first[i++]) << k;
      }
    }
  }
}

// "Q-I-LI", the heat gain that the internal gains take up, is the zone's lighting gain: the
// lighting energy per m2 before metering times its heat share and the floor area, in MJ.
TEST(LightingGain, IsTheZonesShareOfItsUnmeteredLightingEnergy) {
  struct Case {
    const char* label;
    std::string zone;
    double share;  // expected heat share
    double metering;
  };
  const Case cases[] = {
      {"all of the lighting energy", "", 1, 1},
      {"a given share of 0.6", "   LIGHT-GAIN-F = 0.6\n", 0.6, 1},
      {"metered at 0.9: the gain is not metered", "", 1, 0.9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    QuietLog log;
    const Loaded l = LoadText(log, Frame("   LIGHT-METERING = " + std::to_string(c.metering) + "\n") +
                                       project_testing::Zone("Zone", "   AREA = 100\n   LIGHT-CASE = DESIGN\n"
                                                                     "   LIGHT-ACT-WATT = 1000\n"
                                                                     "   LIGHT-LUX-DESIGN = 500\n" + c.zone));
    ASSERT_FALSE(l.stopped) << log.Console();
    Calculate(l);
    const int z = Zones(l).at(0)->position;
    const Monthly energy = Months(l, z, "LIGHT-ENERGY");
    const Monthly gain = Months(l, z, "Q-I-LI");
    for (size_t m = 0; m < 12; ++m) {
      ASSERT_GT(energy[m], 0);
      EXPECT_NEAR(gain[m], 100 * c.share * energy[m] / c.metering * 3.6, 1e-5 * gain[m]) << m + 1;
    }
  }
}

// Lights off in a cooled zone: less to cool, more to heat. The room demands come from the heat
// balance, which takes the lighting gain with its internal gains.
TEST(LightingGain, LightsOffLowerCoolingAndRaiseHeatingDemand) {
  double heating[2] = {0, 0}, cooling[2] = {0, 0};
  const char* const lights[] = {"   LIGHT-CASE = DESIGN\n   LIGHT-ACT-WATT = 1500\n   LIGHT-LUX-DESIGN = 500\n",
                                "   LIGHT-CASE = CHOSEN\n   LAMP-BALLAST-EFF = 0\n"};  // on; no lighting power
  for (int i = 0; i < 2; ++i) {
    QuietLog log;
    const Loaded l = LoadText(
        log, "\"Wall construction\" = CONSTRUCTION\n   TYPE = U_VALUE\n   U-VALUE = 0.3\n   CM = ( 100, 100 )\n   ..\n" +
                 project_testing::Preamble() +
                 "\"Fan coils\" = HVAC-SYSTEM\n   TYPE = Fan coil systems\n   HEAT-SOURCE = LTHW boiler\n"
                 "   FUEL-TYPE = Natural Gas\n   HEAT-SSEFF = 0.89\n   HEAT-GEN-SEFF = 0.92\n   COOL-SSEER = 3\n"
                 "   COOL-GEN-SEER = 3.5\n   ..\n" +
                 project_testing::Zone("Zone", std::string("   AREA = 100\n") + lights[i]) +
                 "\"Wall\" = WALL\n   TYPE-ENV = Wall\n   TYPE = Exterior\n   CONSTRUCTION = \"Wall construction\"\n"
                 "   ORIENTATION = South\n   AREA = 30\n   LENGTH = 10\n   PITCH = 90\n   ..\n");
    ASSERT_FALSE(l.stopped) << log.Console();
    Calculate(l);
    const int z = Zones(l).at(0)->position;
    EXPECT_EQ(Sum(Months(l, z, "Q-I-LI")) == 0, i == 1);
    for (double q : StoreOf(l).Vlnum(z, "Q-DEM-HEAT-M-ROOM")) heating[i] += q;
    for (double q : StoreOf(l).Vlnum(z, "Q-DEM-COOL-M-ROOM")) cooling[i] += q;
  }
  ASSERT_GT(heating[0] + cooling[0], 0.0) << "the building has no room demand to compare";
  EXPECT_GT(heating[1], heating[0]);
  EXPECT_LT(cooling[1], cooling[0]);
}

}  // namespace
