// Zone set-up: the ventilation type and service strategy of each building role, the outdoor
// air per person, the design illuminance, the hot-water demand class, the hot-water generator
// that a zone activates, the conditioning check against the activity, and what the zone record
// takes at every set-up.
#include "zones_test_support.h"

#include <string>
#include <vector>

#include "model/object_references.h"

// Its own namespace: the test program compiles its files as one unit.
namespace zones_zone_setup_test {

using namespace zones_testing;

namespace {

const Keywords kComparison = {{"ACT-NOT", "NOT"}};
const Keywords kJersey = {{"BR-TYPE", "Jersey"}};
const LoadAs kReference{"MIXED-MODE", "REF"};
const LoadAs kNotional{"NORMAL", "NOT"};

const Keywords kZonal = {{"VENT-ZONE-HVAC", "ZONE"}};
const Keywords kByItsSystem = {{"VENT-ZONE-HVAC", "HVAC"}};

struct ZoneResult {
  Loaded loaded;
  std::string log;
  int zone = -1;
};

ZoneResult LoadZone(const std::string& system, const Keywords& zone, const Keywords& general = {},
                    const Keywords& compliance = {}, const LoadAs& as = {}) {
  QuietLog log;
  ZoneResult r;
  r.loaded = LoadText(log, Preamble(general, compliance) + HotWater("Water heater") + system + Zone("Z", zone), as);
  r.log = log.Console();
  if (!r.loaded.stopped) r.zone = PositionOf(r.loaded.Store(), "ZONE", "Z");
  return r;
}

TEST(ZoneSetUp, VentilationTypeAndServiceStrategyOfEachRole) {
  const std::string noSystem = Radiators("S", {{"TYPE", "No Heating or Cooling"}});
  const Keywords storeRoom = {{"ACTIVITY", "6"}};  // may be conditioned or not
  struct Case {
    const char* label;
    std::string system;
    Keywords zone, general, compliance;
    LoadAs as;
    const char* ventilation;  // "Q-V-TYPE"
    const char* strategy;     // "SERVICE-STRATEGY"
  };
  const Case cases[] = {
      {"heating with natural ventilation", Radiators("S"), kZonal, {}, {}, {}, "Natural Supply", "1"},
      {"heating with zonal mechanical ventilation", Radiators("S"), kZonal + Keywords{{"Q-V-TYPE", "Mechanical"}},
       {}, {}, {}, "Mechanical", "2"},
      {"heating, ventilated by its system", Radiators("S"), kByItsSystem, {}, {}, {}, "Mechanical", "2"},
      {"air conditioning", AirConditioning("S"), kByItsSystem, {}, {}, {}, "Mechanical", "3"},
      {"air conditioning in mixed mode, natural ventilation", AirConditioning("S", {{"MIXED-MODE", "YES"}}), kZonal,
       {}, {}, {}, "Natural Supply", "5"},
      {"air conditioning in mixed mode, mechanical ventilation", AirConditioning("S", {{"MIXED-MODE", "YES"}}),
       kByItsSystem, {}, {}, {}, "Mechanical", "6"},
      {"no heating or cooling", noSystem, kZonal + storeRoom, {}, {}, {}, "Natural Supply", "4"},
      // The reference building is naturally ventilated outside Jersey, and its conditioned zones run
      // on mixed-mode set points.
      {"reference: a system-ventilated zone is naturally ventilated", Radiators("S"), kByItsSystem, kComparison, {},
       kReference, "Natural Supply", "5"},
      {"reference: air conditioning", AirConditioning("S"), kByItsSystem, kComparison, {}, kReference,
       "Natural Supply", "5"},
      {"reference: an unconditioned zone stays unconditioned", noSystem, kByItsSystem + storeRoom, kComparison, {},
       kReference, "Natural Supply", "4"},
      {"Jersey reference: ventilated by its system", Radiators("S"), kByItsSystem, kComparison, kJersey, kReference,
       "Mechanical", "6"},
      {"Jersey reference: air conditioning", AirConditioning("S"), kByItsSystem, kComparison, kJersey, kReference,
       "Mechanical", "6"},
      {"notional building: as the actual", AirConditioning("S", {{"MIXED-MODE", "YES"}}), kZonal, kComparison, {},
       kNotional, "Natural Supply", "5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const ZoneResult r = LoadZone(c.system, c.zone, c.general, c.compliance, c.as);
    ASSERT_FALSE(r.loaded.stopped) << r.log;
    EXPECT_EQ(r.loaded.Store().Vcod(r.zone, "Q-V-TYPE"), c.ventilation);
    EXPECT_EQ(r.loaded.Store().Vtext(r.zone, "SERVICE-STRATEGY"), c.strategy);
  }
}

// "OA-FLOW-PERS" blends the design rate with the demand-controlled rate, the larger of half the
// design rate (dDEM_CONT_VENT1 0.5) and the minimum rate, by the share c of the kind of demand
// control (tDem_Cont_Vent_Coeff: 0 without demand control, 1 with it). January and July of the
// shipped activities, accumulated over the month:
//   open-plan office (2): design 223.74 and 233.91, minimum 77 and 80.5: demand-controlled
//     111.87 and 116.955 (half the design rate);
//   circulation (4): design 121 and 126.5, minimum 77 and 80.5: demand-controlled 77 and 80.5
//     (the minimum, above half the design rate 60.5 and 63.25);
//   retail sales area (8): design 409.5 and 425.25, demand-controlled 204.75 and 212.625.
TEST(ZoneSetUp, OutdoorAirPerPersonOfEachRole) {
  const Keywords occupancyControl = {{"F-CTRL-VENT-DEM", "Dependent on number of occupants"}};
  const Keywords circulation = {{"ACTIVITY", "4"}};
  const Keywords retail = {{"ACTIVITY", "8"}};
  struct Case {
    const char* label;
    Keywords zone, general;
    LoadAs as;
    double january, july;
  };
  const Case cases[] = {
      {"no demand control: the design rates", kZonal, {}, {}, 223.74, 233.91},
      {"demand control: half the design rate where it is larger", kZonal + occupancyControl, {}, {}, 111.87,
       116.955},
      {"demand control: the minimum rate where it is larger", kZonal + occupancyControl + circulation, {}, {}, 77,
       80.5},
      {"older notional case 8, mechanically ventilated: the design rates",
       kByItsSystem + occupancyControl + retail + Keywords{{"NOT-CASE", "8"}}, kComparison, kNotional, 409.5, 425.25},
      {"current notional case 12, mechanically ventilated: blended",
       kByItsSystem + occupancyControl + retail + Keywords{{"NOT-CASE", "12"}}, kComparison, kNotional, 204.75,
       212.625},
      {"current notional case 12, naturally ventilated: the design rates",
       kZonal + occupancyControl + retail + Keywords{{"NOT-CASE", "12"}}, kComparison, kNotional, 409.5, 425.25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const ZoneResult r = LoadZone(Radiators("S"), c.zone, c.general, {}, c.as);
    ASSERT_FALSE(r.loaded.stopped) << r.log;
    const std::vector<double> rate = r.loaded.Store().Vlnum(r.zone, "OA-FLOW-PERS");
    ASSERT_EQ(rate.size(), 12u);
    EXPECT_DOUBLE_EQ(rate[0], c.january);
    EXPECT_DOUBLE_EQ(rate[6], c.july);
  }
}

TEST(ZoneSetUp, DesignIlluminanceWithinTheActivitysRange) {
  const Keywords retail = {{"ACTIVITY", "8"}};  // 300 to 500 lux
  struct Case {
    const char* label;
    Keywords zone, compliance;
    const char* design;       // "LIGHT-LUX-DESIGN" afterwards
    const char* illuminance;  // "LIGHT-ILLUM"
  };
  const Keywords greenDeal = {{"GD-TYPE", "Green Deal"}};
  const Case cases[] = {
      {"not given: the activity's minimum", retail, {}, "300", "300"},
      {"below the range", retail + Keywords{{"LIGHT-LUX-DESIGN", "250"}}, {}, "250", "300"},
      {"at the minimum", retail + Keywords{{"LIGHT-LUX-DESIGN", "300"}}, {}, "300", "300"},
      {"within the range", retail + Keywords{{"LIGHT-LUX-DESIGN", "420"}}, {}, "420", "420"},
      {"at the maximum", retail + Keywords{{"LIGHT-LUX-DESIGN", "500"}}, {}, "500", "500"},
      {"above the range", retail + Keywords{{"LIGHT-LUX-DESIGN", "750"}}, {}, "750", "500"},
      {"green deal: the activity's own illuminance stands", retail + Keywords{{"LIGHT-LUX-DESIGN", "750"}},
       greenDeal, "750", "300"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const ZoneResult r = LoadZone(Radiators("S"), c.zone, {}, c.compliance);
    ASSERT_FALSE(r.loaded.stopped) << r.log;
    EXPECT_EQ(r.loaded.Store().Vtext(r.zone, "LIGHT-LUX-DESIGN"), c.design);
    EXPECT_EQ(r.loaded.Store().Vtext(r.zone, "LIGHT-ILLUM"), c.illuminance);
  }
}

// "HW-DEMAND" parts the activities by their annual hot water (dNOT_HW_DEMAND, 500 l/m2 a year):
// the open-plan office uses 75.9 l/m2, the sports hall 759.
TEST(ZoneSetUp, HotWaterDemandClassOfTheActualBuilding) {
  struct Case {
    const char* label;
    Keywords zone, general;
    LoadAs as;
    const char* demand;
  };
  const Case cases[] = {
      {"an office", {}, {}, {}, "Low"},
      {"a sports hall", {{"ACTIVITY", "10"}}, {}, {}, "High"},
      {"a comparison zone keeps what it was given", {{"HW-DEMAND", "High"}}, kComparison, kNotional, "High"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const ZoneResult r = LoadZone(Radiators("S"), c.zone, c.general, {}, c.as);
    ASSERT_FALSE(r.loaded.stopped) << r.log;
    EXPECT_EQ(r.loaded.Store().Vcod(r.zone, "HW-DEMAND"), c.demand);
  }
}

TEST(ZoneSetUp, ZonesActivateTheHotWaterGeneratorTheyName) {
  QuietLog log;
  const Loaded l = LoadText(log, Preamble() + HotWater("Water heater", {{"ACTIVATED", "NO"}}) +
                                     HotWater("Spare heater", {{"ACTIVATED", "NO"}}) + Radiators("S") + Zone("A") +
                                     Zone("B") + Zone("Without", {{"DHW-GENERATOR", kLeftOut}}));
  ASSERT_FALSE(l.stopped) << log.Console();
  const BOC& store = l.Store();
  EXPECT_EQ(store.Vcod(PositionOf(store, "DHW-GENERATOR", "Water heater"), "ACTIVATED"), "YES");
  EXPECT_EQ(store.Vcod(PositionOf(store, "DHW-GENERATOR", "Spare heater"), "ACTIVATED"), "NO");
  const std::string warning = "\n\nWARNING: No/wrong HWS assigned to ZONE [Without]\n";
  EXPECT_EQ(Count(log.Console(), warning), 1u) << log.Console();
  EXPECT_NE(LogFileText(log).find(warning), std::string::npos);
  // Every set-up warns again; the generator stays activated.
  SetUpAgain(l);
  EXPECT_EQ(Count(log.Console(), warning), 2u);
  EXPECT_EQ(store.Vcod(PositionOf(store, "DHW-GENERATOR", "Water heater"), "ACTIVATED"), "YES");
}

// Store position 0 is an object like any other: a reference to it names it, and a reference
// that names nothing is "none", not position 0.
TEST(ObjectReferences, PositionZeroIsAnOrdinaryObject) {
  QuietLog log;
  const std::string path = log.Scratch().File("refs.inp");
  testing_support::WriteBytes(path, HotWater("First") + Preamble() + Zone("Names it", {{"DHW-GENERATOR", "\"First\""}}) +
                                        Zone("Without", {{"DHW-GENERATOR", kLeftOut}}));
  BOC store;
  store.Init(path, project_testing::Definitions());
  ASSERT_EQ(store.Object(0).name, "First");
  EXPECT_EQ(ReferencedObject(store, PositionOf(store, "ZONE", "Names it"), "DHW-GENERATOR", "DHW-GENERATOR"), 0);
  EXPECT_EQ(ReferencedObject(store, PositionOf(store, "ZONE", "Without"), "DHW-GENERATOR", "DHW-GENERATOR"), kNoObject);
  // A name that resolves to an object of another class names none of the class asked for.
  EXPECT_EQ(ReferencedObject(store, PositionOf(store, "ZONE", "Names it"), "DHW-GENERATOR", "ZONE"), kNoObject);
}

TEST(ZoneSetUp, ConditioningIsCheckedAgainstTheActivity) {
  const std::string noSystem = Radiators("S", {{"TYPE", "No Heating or Cooling"}});
  {
    SCOPED_TRACE("an unconditioned zone of a typically conditioned activity: a warning");
    const ZoneResult r = LoadZone(noSystem, kZonal);
    ASSERT_FALSE(r.loaded.stopped) << r.log;
    EXPECT_NE(r.log.find("\nWARNING: ZONE \"Z\" defined as unconditioned but the QUN Activity Database identifies its "
                         "Activity as typically conditioned.\n"),
              std::string::npos)
        << r.log;
  }
  {
    SCOPED_TRACE("a heated zone of an activity without set points: the run stops");
    const ZoneResult r = LoadZone(Radiators("S"), kZonal + Keywords{{"ACTIVITY", "14"}});  // plant room
    EXPECT_TRUE(r.loaded.stopped);
    EXPECT_EQ(r.loaded.status, 1);
    EXPECT_NE(r.log.find("\n\nERROR: ZONE \"Z\" defined as conditioned but the QUN Activity Database identifies its "
                         "Activity as unconditioned with no setpoint temperatures for calculating energy demands.\n"),
              std::string::npos)
        << r.log;
  }
  for (const std::string& system : {noSystem, Radiators("S")}) {
    SCOPED_TRACE("an activity that may be conditioned or not: nothing to say");
    const ZoneResult r = LoadZone(system, kZonal + Keywords{{"ACTIVITY", "6"}});
    ASSERT_FALSE(r.loaded.stopped) << r.log;
    EXPECT_EQ(r.log.find("QUN Activity Database"), std::string::npos) << r.log;
  }
}

TEST(ZoneSetUp, RetiredHeatRecoveryTypeIsReplacedOnce) {
  QuietLog log;
  const Loaded l = LoadText(log, Preamble() + HotWater("Water heater") + Radiators("S") +
                                     Zone("Z", {{"HEAT-REC-SYSTEM", "Recuperative coil (retired)"}}));
  ASSERT_FALSE(l.stopped) << log.Console();
  const std::string warning =
      "\n\nWARNING: Heat Recovery system type [Recuperative coil (retired)] has been chosen for ZONE [Z]\n"
      "This type is no longer used and has been replaced by type 'Run around coil'\n";
  EXPECT_NE(log.Console().find(warning), std::string::npos) << log.Console();
  EXPECT_EQ(l.Store().Vcod(PositionOf(l.Store(), "ZONE", "Z"), "HEAT-REC-SYSTEM"), "Run around coil");
  SetUpAgain(l);
  EXPECT_EQ(Count(log.Console(), "WARNING: Heat Recovery"), 1u);
}

// The record takes fresh copies of the schedules and starts its lighting working values again
// at every set-up: the occupancy-control factors and the current factor at 1, the sums 0.
TEST(ZoneSetUp, RecordTakesTheSchedulesAndFreshLightingValues) {
  QuietLog log;
  const Loaded l = LoadText(log, Preamble() + HotWater("Water heater") + Radiators("S") + Zone("Z"));
  ASSERT_FALSE(l.stopped) << log.Console();
  ZONE& zone = l.project->hvacs.front().zones.front();
  const BOC& store = l.Store();
  EXPECT_EQ(zone.light_t_start, store.Vlnum(zone.position, "LIGHT-T-START"));
  EXPECT_EQ(zone.light_t_end, store.Vlnum(zone.position, "LIGHT-T-END"));
  EXPECT_EQ(zone.occ_t_start, store.Vlnum(zone.position, "OCC-T-START"));
  EXPECT_EQ(zone.occ_t_end, store.Vlnum(zone.position, "OCC-T-END"));
  ASSERT_EQ(zone.occ_t_start.size(), 12u);
  EXPECT_EQ(zone.occ_t_start[0], 8);  // offices are occupied from 08:00

  // A calculation's leftovers are gone after the next set-up.
  zone.light_hour_daylight_factor = 0.3;
  zone.light_occupancy_factor.fill(0.7);
  zone.light_daily_sum.fill(5);
  zone.light_energy.fill(6);
  zone.light_gain.fill(7);
  zone.occ_t_start.clear();
  SetUpAgain(l);
  EXPECT_EQ(zone.light_hour_daylight_factor, 1);
  EXPECT_EQ(zone.light_occupancy_factor, MonthlyValues({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
  EXPECT_EQ(zone.light_daily_sum, MonthlyValues{});
  EXPECT_EQ(zone.light_energy, MonthlyValues{});
  EXPECT_EQ(zone.light_gain, MonthlyValues{});
  EXPECT_EQ(zone.occ_t_start, store.Vlnum(zone.position, "OCC-T-START"));
}

// Set up again on the same records, the zones' keywords come out as the first set-up left them.
TEST(ZoneSetUp, SettingUpAgainChangesNothing) {
  QuietLog log;
  const Loaded l = LoadText(log, Preamble() + HotWater("Water heater", {{"ACTIVATED", "NO"}}) +
                                     AirConditioning("S", {{"MIXED-MODE", "YES"}}) +
                                     Zone("A", {{"F-CTRL-VENT-DEM", "Dependent on number of occupants"}}) +
                                     Zone("B", kZonal + Keywords{{"ACTIVITY", "8"}, {"LIGHT-LUX-DESIGN", "0"}}));
  ASSERT_FALSE(l.stopped) << log.Console();
  const std::vector<std::string> first = Snapshot(l.Store());
  SetUpAgain(l);
  EXPECT_EQ(Snapshot(l.Store()), first);
}

}  // namespace

}  // namespace zones_zone_setup_test
