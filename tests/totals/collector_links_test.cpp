// The links of solar air collectors to the walls that carry them and the zones they supply: the
// lists each collector gets in the order of systems, zones and walls, with the multipliers on the
// areas and the share-weighted set point; and a second calculation of the same store links
// every wall and zone once, not twice.
#include "totals_support.h"

#include <string>
#include <vector>

using totals_testing::Building;
using totals_testing::BuildingText;
using totals_testing::Months;
using totals_testing::Object;

namespace {

const char* const kCollector =
    "   TYPE = Wall mounted\n   TYPE-COLLECTOR = Transpired\n   AIR-FLOW-RATE-DES = 0.9\n"
    "   OPERATION-TYPE = Set point controlled\n   ABSORTIVITY = Dark colour\n";

std::string CollectorWall(const std::string& name, const std::string& collector, const std::string& lines) {
  return Object(name, "WALL",
                "   TYPE-ENV = Wall\n   TYPE = Exterior\n   CONSTRUCTION = \"Build-up\"\n   ORIENTATION = West\n"
                "   LENGTH = 10\n   SC-SYSTEM = YES\n   SC = \"" +
                    collector + "\"\n" + lines);
}

// Two zones of one system, both supplied by the first collector, the second also by a second
// collector; two walls of the first zone and one of the second carry the first collector.
BuildingText Linked() {
  BuildingText text;
  text.body = Object("Build-up", "CONSTRUCTION", "   TYPE = U_VALUE\n   U-VALUE = 0.3\n   CM = ( 100, 100 )\n") +
              Object("Collector", "SOLAR-COLLECTOR", kCollector) + Object("Spare", "SOLAR-COLLECTOR", kCollector) +
              project_testing::HvacSystem("System") +
              project_testing::Zone("Shop", "   AREA = 200\n   MULTIPLIER = 3\n   SC-SYSTEM = YES\n"
                                            "   SC = ( \"Collector\" )\n   SC-SUPPLY = ( 0.25 )\n") +
              // 30 m2 of collector on a wall of 25 m2 net: 25 x 2 x 3 = 150 in the wall, 40 x 2 x 3 = 240.
              CollectorWall("Shop west", "Collector", "   AREA = 40\n   MULTIPLIER = 2\n   PITCH = 90\n   SC-AREA = 30\n") +
              CollectorWall("Shop roof", "Collector", "   AREA = 50\n   PITCH = 14.9\n   SC-AREA = 10\n") +
              project_testing::Zone("Store", "   AREA = 100\n   SC-SYSTEM = YES\n"
                                             "   SC = ( \"Collector\", \"Spare\" )\n   SC-SUPPLY = ( 0.75, 0.5 )\n") +
              CollectorWall("Store west", "Collector", "   AREA = 30\n   PITCH = 15\n   SC-AREA = 20\n");
  return text;
}

// The set points of the two zones in January: 20 and 18.
void SetPoints(Building& b) {
  Months shop, store;
  shop.fill(21);
  store.fill(17);
  shop[0] = 20;
  store[0] = 18;
  b.Set(b.Find("Shop"), "HEAT-SET-POINT", shop);
  b.Set(b.Find("Store"), "HEAT-SET-POINT", store);
}

void Link(Building& b) {
  PROJECT& p = b.Project();
  p.f_WALL_netarea(b.Defaults(), b.Tables());
  b.Set(b.Find("Shop west"), "NET-AREA", 25.0);  // as if windows took 15 m2
  for (SOLAR_COLLECTOR& collector : p.solarCollectors) collector.ResetLinks(b.Store());
  p.fSC_WALL_connection(b.Defaults(), b.Tables());
  p.fSC_ZONE_connection(b.Defaults(), b.Tables());
}

TEST(CollectorLinks, WallsAndZonesInTheOrderOfTheWalkWithTheirMultipliers) {
  Building b(Linked());
  ASSERT_FALSE(b.Stopped()) << b.Log().Console();
  SetPoints(b);
  // Pitches as a roof might carry them (the set-up stands every wall upright).
  b.Set(b.Find("Shop roof"), "PITCH", 14.9);
  b.Set(b.Find("Store west"), "PITCH", 15.0);
  Link(b);
  const int c = b.Find("Collector");
  const BOC& s = b.Store();
  EXPECT_EQ(s.Vtext(c, "WALL-N"), "3");
  EXPECT_EQ(s.Vtext(c, "WALL-ID"), "{ " + std::to_string(b.Find("Shop west")) + ", " +
                                        std::to_string(b.Find("Shop roof")) + ", " +
                                        std::to_string(b.Find("Store west")) + " }");
  // The zone multiplier 3 applies to the walls of the shop.
  EXPECT_EQ(b.List(c, "INWALL-AREA"), (std::vector<double>{150, 30, 20}));
  EXPECT_EQ(b.List(c, "WALL-AREA"), (std::vector<double>{240, 150, 30}));
  EXPECT_EQ(s.Vtext(c, "ORIENTATION"), "{ 7, 7, 7 }");
  EXPECT_EQ(s.Vtext(c, "INCLINATION"), "{ 7, 1, 2 }");  // 90, 14.9 and 15 degrees

  // January: (20 x 0.25 + 18 x 0.75) / 1 = 18.5; the other months (21 x 0.25 + 17 x 0.75) = 18.
  EXPECT_EQ(s.Vtext(c, "ZONE-N"), "2");
  EXPECT_EQ(b.Number(c, "ZONE-SUPPLY"), 1);
  const Months setPoint = b.Monthly(c, "ZONE-SET-POINT");
  EXPECT_NEAR(setPoint[0], 18.5, 1e-9);
  EXPECT_NEAR(setPoint[6], 18, 1e-9);
  // The second collector: one zone with share 0.5, no wall.
  const int spare = b.Find("Spare");
  EXPECT_EQ(s.Vtext(spare, "ZONE-N"), "1");
  EXPECT_EQ(s.Vtext(spare, "WALL-N"), "0");
  EXPECT_NEAR(b.Monthly(spare, "ZONE-SET-POINT")[0], 18, 1e-9);
}

TEST(CollectorLinks, ASecondCalculationLinksEachWallAndZoneOnce) {
  Building b(Linked());
  ASSERT_FALSE(b.Stopped()) << b.Log().Console();
  b.Calc();
  const int c = b.Find("Collector");
  const std::vector<std::string> keywords = {"WALL-N", "WALL-ID", "INWALL-AREA", "WALL-AREA", "ORIENTATION",
                                             "INCLINATION", "ZONE-N", "ZONE-SUPPLY", "ZONE-SET-POINT"};
  std::vector<std::string> first;
  for (const std::string& k : keywords) first.push_back(b.Store().Vtext(c, k));
  const std::string heating = b.Store().Vtext(b.Find("Shop"), "Q-DEM-HEAT-M-ROOM");
  ASSERT_EQ(first[0], "3");
  b.Calc();
  std::vector<std::string> second;
  for (const std::string& k : keywords) second.push_back(b.Store().Vtext(c, k));
  EXPECT_EQ(second, first);
  // So the zone the collector supplies gets the same demand again.
  EXPECT_EQ(b.Store().Vtext(b.Find("Shop"), "Q-DEM-HEAT-M-ROOM"), heating);
}

}  // namespace
