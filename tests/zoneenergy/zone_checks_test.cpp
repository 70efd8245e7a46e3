// The zone checks: the solar-gain check against its reference glazing, and the zone's CO2
// shares for the improvement factor and the renewable benchmark.
#include "zone_energy_support.h"

#include <string>
#include <vector>

// Its own namespace: the test program compiles its files as one unit.
namespace zoneenergy_zone_checks_test {

using zone_energy_testing::Building;
using zone_energy_testing::BuildingText;

namespace {

// A type that only heats: the solar-gain check then applies only if the activity asks for it,
// whereas "Fan coil systems" brings it in whatever the activity says.
const char* const kRadiators = "Central heating using water: radiators";

// Wall() refers to this construction and glass by name, so a building that uses its text needs
// this text too.
const char* const kEnvelope =
    "\"Wall construction\" = CONSTRUCTION\n   TYPE = U_VALUE\n   U-VALUE = 0.3\n   CM = ( 100, 100 )\n   ..\n"
    "\"Glazing\" = GLASS\n   LIG-SOL-TRANS = 0.7\n   TOT-SOL-TRANS = 0.4\n   U-VALUE = 1.4\n   U-VALUE-CORR = Vertical\n   ..\n";

// An element of the given type with one window, whose shading position is the second choice. The
// text names no zone, so it has to follow the block of the zone it belongs to.
std::string Wall(const std::string& name, const std::string& type, const std::string& shading) {
  return "\"" + name + "\" = WALL\n   TYPE-ENV = Wall\n   TYPE = " + type +
         "\n   CONSTRUCTION = \"Wall construction\"\n   ORIENTATION = South\n   AREA = 30\n   LENGTH = 10\n"
         "   PITCH = 90\n   ..\n\"" + name + " window\" = WINDOW\n   GLASS = \"Glazing\"\n   AREA = 5\n"
         "   SHADING-POSITION = " + shading + "\n   ..\n";
}

struct Areas {
  double wall;
  double roof;
  double floor;
  double facade;
};

// Writes by hand the zone values the solar-gain check works from, so it must run before
// fSolarGainCheck. Values are stored to six significant digits, which still keeps 100.001 and
// 100.004 apart.
void SetAreas(Building& b, const ZONE& zone, const Areas& a, int driver, double height, double gain) {
  b.Set(zone.position, "AREA-WALL", a.wall);
  b.Set(zone.position, "AREA-ROOF", a.roof);
  b.Set(zone.position, "AREA-FLOOR", a.floor);
  b.Set(zone.position, "EXPOSED-FACADE-WIDTH", a.facade);
  b.Set(zone.position, "DRIVER2A", driver);
  b.Set(zone.position, "HEIGHT", height);
  b.Set(zone.position, "SOLAR-GAIN", gain);
}

// The driver, wall area, height and regulation pick the column and extent. Driver 1 takes the
// facade unless the wall area is 0; then the larger of roof 80 and floor 100 counts, 100 x 0.1 =
// 10. Driver 2 takes the rooflights, with column 3 for the tall zones.
TEST(SolarGainCheck, LimitsFromTheFacadeStripOrTheRooflights) {
  struct Case {
    const char* label;
    const char* regulation;
    Areas areas;
    int driver;
    double height;
    int column;       // of TSOL_LON
    double extent;    // facade width x strip height, or roof area x rooflight share
    // Tells which slot of the result holds the limit: the first for the facade, the second for
    // rooflights.
    bool facade;
  };
  const Case cases[] = {
      {"side-lit zone with walls", "England", {50, 80, 100, 12}, 1, 3, 1, 12 * 1.0, true},
      {"side-lit zone without walls: the larger of roof and floor", "England", {0, 80, 100, 12}, 1, 3, 2, 100 * 0.1, false},
      {"top-lit zone", "England", {50, 120, 100, 12}, 2, 3, 2, 120 * 0.1, false},
      {"tall top-lit zone", "England", {50, 120, 100, 12}, 2, 6, 3, 120 * 0.1, false},
      {"tall top-lit zone in Jersey", "Jersey", {50, 120, 100, 12}, 2, 8, 3, 120 * 0.2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    BuildingText text;
    // Assigned, not appended: an object keeps the first value of a keyword, so the default
    // "BR-TYPE = None" would win over a later line.
    text.compliance = std::string("   BR-TYPE = ") + c.regulation + "\n";
    Building b(text.System("S", "Fan coil systems").Zone("Z"));
    ZONE& zone = b.ZoneOf();
    const double limit = b.Tables().Value("TSOL_LON", 1, c.column) * c.extent;
    // A limit of 0 would make the gain below 0 as well, and there would be no excess to find.
    ASSERT_GT(limit, 0);
    SetAreas(b, zone, c.areas, c.driver, c.height, 1.1 * limit);  // 10 % over the limit
    zone.fSolarGainCheck(b.Defaults(), b.Tables(), b.Store());

    // Slots 0 and 1 hold the facade and rooflight limits, slot 3 the one that applies and slot 4
    // the percentage over it.
    const std::vector<double> limits = b.Store().Vlnum(zone.position, "SOLAR-GAIN-LIMITS");
    ASSERT_EQ(limits.size(), 5u);
    EXPECT_CLOSE(limits[0], c.facade ? limit : 0);
    EXPECT_CLOSE(limits[1], c.facade ? 0 : limit);
    EXPECT_EQ(limits[2], 0);
    EXPECT_CLOSE(limits[3], limit);
    // (1.1 - 1) x 100 = 10; the margin takes up the rounding of the stored gain and limits.
    EXPECT_NEAR(limits[4], 10, 0.05);
    EXPECT_EQ(b.Store().Vcod(zone.position, "SOLAR-GAIN-CHECK"), "YES");  // a cooling system type
    EXPECT_EQ(b.Store().Vcod(zone.position, "SOLAR-GAIN-OVER-LIMIT"), "YES");
  }
}

// A limit is 100 x 2 = 200, so a gain of 150 gives -25 %. A gain of 300 is over it, yet reports
// "NO" and 0 % where the check does not apply. With a width of 0 the limit is 0 and the percentage
// stays 0.
TEST(SolarGainCheck, OutcomeByApplicabilityAndRoundingToTwoDecimals) {
  struct Case {
    const char* label;
    const char* type;
    // The step reads this keyword and writes its own answer to the same one: "NO" becomes "YES"
    // for the fan coil system.
    const char* check;  // the activity's "SOLAR-GAIN-CHECK"
    double limit;       // reference gain per m of facade (TSOL_LON column 1, changed)
    double width;
    double gain;
    const char* applies;
    const char* over;
    double percent;
  };
  const Case cases[] = {
      {"heating only, not asked for: limits only", kRadiators, "NO", 100, 2, 300, "NO", "NO", 0},
      {"heating only, asked for by the activity", kRadiators, "YES", 100, 2, 150, "YES", "NO", -25},
      {"equal to two decimals is not over", kRadiators, "YES", 100.001, 1, 100.004, "YES", "NO", 0},
      {"no reference glazing: any gain of 0.01 kWh is over", "Fan coil systems", "NO", 100, 0, 0.01, "YES", "YES", 0},
  };
  // A copy, because ValueMod changes the table in place and the shipped tables are shared with the
  // other tests.
  PROJECTTables tables = project_testing::Shipped().tables;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    tables.ValueMod("TSOL_LON", 1, 1, c.limit);
    Building b(BuildingText().System("S", c.type).Zone("Z"));
    ZONE& zone = b.ZoneOf();
    SetAreas(b, zone, {40, 100, 100, c.width}, 0, 3, c.gain);
    b.Set(zone.position, "SOLAR-GAIN-CHECK", c.check);
    // Takes the changed copy; b.Tables() would bring back the shipped reference gain.
    zone.fSolarGainCheck(b.Defaults(), tables, b.Store());
    EXPECT_EQ(b.Store().Vcod(zone.position, "SOLAR-GAIN-CHECK"), c.applies);
    EXPECT_EQ(b.Store().Vcod(zone.position, "SOLAR-GAIN-OVER-LIMIT"), c.over);
    const std::vector<double> limits = b.Store().Vlnum(zone.position, "SOLAR-GAIN-LIMITS");
    ASSERT_EQ(limits.size(), 5u);
    EXPECT_CLOSE(limits[3], c.limit * c.width);
    // Compared exactly: 100.001 and 100.004 both round to 100.00, so the excess is 0 and not 0.003
    // %.
    EXPECT_EQ(limits[4], c.percent);
  }
}

// "YES" needs both an exterior wall and internal shading; the cases drop one of them at a time, or
// have no wall at all.
TEST(SolarGainCheck, InternalBlindsCountOnExternalWallsOnly) {
  struct Case {
    const char* walls;
    const char* blinds;
  };
  const std::string inside = Wall("Inside", "Conditioned", "Internal");
  const std::string outside = Wall("Outside", "Exterior", "Internal");
  const std::string shaded = Wall("Shaded", "Exterior", "External");
  // The cases hold pointers into the three strings above, which must outlive them.
  const Case cases[] = {{"", "NO"}, {inside.c_str(), "NO"}, {shaded.c_str(), "NO"}, {outside.c_str(), "YES"}};
  for (const Case& c : cases) {
    Building b(BuildingText().Raw(kEnvelope).System("S", kRadiators).Zone("Z").Raw(c.walls));
    ZONE& zone = b.ZoneOf();
    SetAreas(b, zone, {40, 100, 100, 10}, 1, 3, 0);
    zone.fSolarGainCheck(b.Defaults(), b.Tables(), b.Store());
    EXPECT_EQ(b.Store().Vcod(zone.position, "INTERNAL-BLINDS"), c.blinds) << c.walls;
  }
}

// The strategy gives the table row and NOT-CASE the column: strategy 2.9 in case 1 with 1000 kg
// gives IFCO2 = 0.2 x 1000 = 200. A CO2 of 0 gives shares of 0.
TEST(ZoneCo2Shares, AreTheZonesCo2TimesTheSharesOfItsStrategyAndCase) {
  struct Case {
    double strategy;
    int notionalCase;
    double co2;
  };
  const Case cases[] = {{1, 1, 1000}, {2.9, 1, 1000}, {3, 2, 500}, {6, 3, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.strategy);
    Building b(BuildingText().System("S", kRadiators).Zone("Z", "   NOT-CASE = " + std::to_string(c.notionalCase) + "\n"));
    ZONE& zone = b.ZoneOf();
    b.Set(zone.position, "SERVICE-STRATEGY", c.strategy);
    b.Set(zone.position, "KG-CO2", c.co2);
    zone.fIFRBCO2(b.Defaults(), b.Tables(), b.Store());
    // The cast drops the fraction; rounding would take 2.9 to row 3.
    const int row = static_cast<int>(c.strategy);
    EXPECT_CLOSE(b.Number(zone.position, "IFCO2"), b.Tables().Value("tIF", row, c.notionalCase) * c.co2);
    EXPECT_CLOSE(b.Number(zone.position, "RBCO2"), b.Tables().Value("tRB", row, c.notionalCase) * c.co2);
  }
  // Strategy 2.9 reads row 2: the improvement factor of mechanically ventilated buildings.
  EXPECT_EQ(project_testing::Shipped().tables.Value("tIF", 2, 1), 0.2);
}

// Table rows count from 1, so a strategy of 0 has no row and the run stops with status 1 instead
// of writing a share.
TEST(ZoneCo2Shares, AStrategyOfZeroIsATableFault) {
  Building b(BuildingText().System("S", kRadiators).Zone("Z", "   NOT-CASE = 1\n"));
  ZONE& zone = b.ZoneOf();
  b.Set(zone.position, "SERVICE-STRATEGY", 0.0);
  const RunStop stop = testing_support::ExpectStop([&] { zone.fIFRBCO2(b.Defaults(), b.Tables(), b.Store()); });
  EXPECT_EQ(stop.status(), 1);
  // The message names tIF, which shows that the improvement-factor lookup is the one that stopped.
  EXPECT_NE(b.Log().Console().find("Wrong index in Table: tIF"), std::string::npos);
}

}  // namespace

}  // namespace zoneenergy_zone_checks_test
