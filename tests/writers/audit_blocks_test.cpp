// The building-data audit blocks: the example office split over two heating systems, with a
// third system that serves no zone, so that the activity areas merge across systems in the
// order of their first zone, a zone multiplier counts in the areas, and a shell zone of a
// shell-and-core building leaves the building's list only.
#include "writers_test_support.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using testing_support::QuietLog;
using writers_testing::BlockLines;
using writers_testing::Keys;
using writers_testing::KeyValue;

const std::string kSecondSystem =
    "\"Second system\" = HVAC-SYSTEM\n   TYPE = Central heating using water: radiators\n"
    "   HEAT-SOURCE = LTHW boiler\n   FUEL-TYPE = Natural Gas\n   HEAT-SSEFF = 0.89\n   HEAT-GEN-SEFF = 0.92\n   ..\n";
const std::string kIdleSystem =
    "\"Idle system\" = HVAC-SYSTEM\n   TYPE = Central heating using water: radiators\n"
    "   HEAT-SOURCE = LTHW boiler\n   FUEL-TYPE = Natural Gas\n   HEAT-SSEFF = 0.89\n   HEAT-GEN-SEFF = 0.92\n   ..\n";

// The office with its meeting room, toilets and corridor on a second system, the toilets
// (activity 2 now, like the open-plan office) counted twice, the corridor of the meeting room's
// activity 3, and an idle system at the end of the file.
std::string SplitOffice() {
  return writers_testing::Edited(writers_testing::ExampleText("office.inp"),
                                 {{"\"Meeting room\" = ZONE\n", kSecondSystem + "\"Meeting room\" = ZONE\n"},
                                  {"   AREA = 20\n   HEIGHT = 3\n   ACTIVITY = 5\n",
                                   "   AREA = 20\n   MULTIPLIER = 2\n   HEIGHT = 3\n   ACTIVITY = 2\n"},
                                  {"   AREA = 30\n   HEIGHT = 3\n   ACTIVITY = 4\n", "   AREA = 30\n   HEIGHT = 3\n   ACTIVITY = 3\n"}}) +
         kIdleSystem;
}

TEST(AuditBlocks, ActivityAreasMergeInTheOrderOfTheirFirstZoneAndTheExternalAreaCountsMultipliers) {
  QuietLog log;
  auto office = writers_testing::Reported(log, SplitOffice());
  writers_testing::Libraries& l = writers_testing::Shipped();
  const std::string text = office->fTOOLAUDIT(l.defaults, l.tables, office->inputStore, "ACTUAL");

  const auto building = BlockLines(text, "\"BUILDING_DATA\" = BUILDING-DATA");
  ASSERT_FALSE(building.empty());
  // Zones 2 (180 m2), 3 (30), 2 (20 twice), 3 (30).
  EXPECT_EQ(KeyValue(building, "ACT-AREA"), "{ 2, 220, 3, 60 }");
  // The office's walls, roofs and floors come to 733 m2; its internal partition (wall TYPE
  // code 4) is not external, and the toilets' 52 m2 count twice: 733 - 30 + 52.
  EXPECT_EQ(KeyValue(building, "AREA-EXT"), "755");
  EXPECT_EQ(KeyValue(building, "ANALYSIS"), "ACTUAL");

  const auto first = BlockLines(text, "\"Boiler and radiators\" = HVAC-SYSTEM-DATA");
  const auto second = BlockLines(text, "\"Second system\" = HVAC-SYSTEM-DATA");
  EXPECT_EQ(KeyValue(first, "ACT-AREA"), "{ 2, 180 }");
  EXPECT_EQ(KeyValue(second, "ACT-AREA"), "{ 3, 60, 2, 40 }");
  // The idle system serves no zone: no block. The two others follow the building's block.
  EXPECT_EQ(text.find("Idle system"), std::string::npos);
  EXPECT_LT(text.find("\"Boiler and radiators\" = HVAC"), text.find("\"Second system\" = HVAC"));
  EXPECT_EQ(text.back(), '\n');
  EXPECT_EQ(text.substr(text.size() - 6), "\n  ..\n");
}

TEST(AuditBlocks, AShellZoneOfAShellAndCoreBuildingAsBuiltLeavesTheBuildingsListOnly) {
  QuietLog log;
  auto office = writers_testing::Reported(log, SplitOffice());
  writers_testing::Libraries& l = writers_testing::Shipped();
  BOC& store = office->inputStore;
  const int c = office->compliancePos;
  store.ModKey(c, "SHELL-AND-CORE", "YES");
  store.ModKey(c, "EPC-TYPE", "None");
  store.ModKey(c, "BR-STAGE", "As built");
  for (int z = 0; z < store.ObjectCount(); ++z) {
    if (store.Object(z).name == "Toilets") store.ModKey(z, "SHELL-ASSUMED", "YES");
  }
  std::string text = office->fTOOLAUDIT(l.defaults, l.tables, store, "ACTUAL");
  EXPECT_EQ(KeyValue(BlockLines(text, "\"BUILDING_DATA\" = BUILDING-DATA"), "ACT-AREA"), "{ 2, 180, 3, 60 }");
  EXPECT_EQ(KeyValue(BlockLines(text, "\"BUILDING_DATA\" = BUILDING-DATA"), "AREA-EXT"), "755");
  EXPECT_EQ(KeyValue(BlockLines(text, "\"Second system\" = HVAC-SYSTEM-DATA"), "ACT-AREA"), "{ 3, 60, 2, 40 }");

  // Any of the four compliance codes otherwise, and every zone counts.
  for (const auto& [keyword, other] : {std::pair<const char*, const char*>{"SHELL-AND-CORE", "NO"},
                                       {"EPC-TYPE", "EPC England"},
                                       {"GD-TYPE", "Green Deal"},
                                       {"BR-STAGE", "As designed"}}) {
    SCOPED_TRACE(keyword);
    const std::string before = store.Vcod(c, keyword);
    store.ModKey(c, keyword, other);
    text = office->fTOOLAUDIT(l.defaults, l.tables, store, "ACTUAL");
    EXPECT_EQ(KeyValue(BlockLines(text, "\"BUILDING_DATA\" = BUILDING-DATA"), "ACT-AREA"), "{ 2, 220, 3, 60 }");
    store.ModKey(c, keyword, before);
  }
}

TEST(AuditBlocks, TheBuildingsFiguresPerSquareMetre) {
  QuietLog log;
  auto office = writers_testing::Reported(log, writers_testing::ExampleText("office.inp"));
  writers_testing::Libraries& l = writers_testing::Shipped();
  BOC& store = office->inputStore;
  const int g = office->generalPos;
  std::string text = office->fTOOLAUDIT(l.defaults, l.tables, store, "NOTIONAL");
  auto building = BlockLines(text, "\"BUILDING_DATA\" = BUILDING-DATA");
  // Forty key lines in their fixed order: twelve fuel lines, grid-displaced electricity left out.
  const std::vector<std::string> keys = {
      "ANALYSIS", "AREA", "AREA-EXT", "WEATHER", "Q50-INF", "BUILDING-W/K", "BUILDING-W/M2K", "BUILDING-ALPHA",
      "KWH/M2-HEAT", "KWH/M2-COOL", "KWH/M2-AUX", "KWH/M2-LIGHT", "KWH/M2-DHW", "KWH/M2-EQUP", "KWH/M2-NATGAS",
      "KWH/M2-LPG", "KWH/M2-BIOGAS", "KWH/M2-OIL", "KWH/M2-COAL", "KWH/M2-ANTHRACITE", "KWH/M2-SMOKELESS",
      "KWH/M2-DUELFUEL", "KWH/M2-BIOMASS", "KWH/M2-SUPELEC", "KWH/M2-WASTEHEAT", "KWH/M2-DISTRICT-HEATING",
      "KWH/M2-DISP", "KWH/M2-PVS", "KWH/M2-WIND", "KWH/M2-CHP", "KWH/M2-SES", "KWH/M2-HEAT-PUMP",
      "KWH/M2-HEAT-DEMAND", "KWH/M2-COOL-DEMAND", "KWH/M2-DEMAND-ALL", "KWH/M2-CONSUM-ALL", "KG/M2-CO2",
      "PRIM-KWH/M2", "ACT-AREA"};
  EXPECT_EQ(Keys(building), keys);
  writers_testing::ExpectEqualsInColumn(building, 30);
  // The office's 3283 kg of CO2 over its 260 m2, and the stored 0.244157 as a percentage.
  EXPECT_EQ(KeyValue(building, "KG/M2-CO2"), "12.6268");
  EXPECT_EQ(KeyValue(building, "BUILDING-ALPHA"), "24.4157");
  EXPECT_EQ(KeyValue(building, "WEATHER"), "LON");

  // A building without external elements, large figures in exponent form, Jersey primary energy.
  store.ModKey(g, "BUILDING-W/K", "1234567");
  store.ModKey(g, "KWH-PRIM-JER", "2600");
  store.ModKey(office->compliancePos, "BR-TYPE", "Jersey");
  for (HVAC& hvac : office->hvacs)
    for (ZONE& zone : hvac.zones)
      for (WALL& wall : zone.walls) store.ModKey(wall.position, "MULTIPLIER", "0");
  text = office->fTOOLAUDIT(l.defaults, l.tables, store, "REFERENCE");
  building = BlockLines(text, "\"BUILDING_DATA\" = BUILDING-DATA");
  EXPECT_EQ(KeyValue(building, "AREA-EXT"), "0");
  EXPECT_NE(std::find(building.begin(), building.end(), "  BUILDING-W/M2K             = 0"), building.end());
  EXPECT_EQ(KeyValue(building, "BUILDING-W/K"), "1.23457e+06");
  EXPECT_EQ(KeyValue(building, "PRIM-KWH/M2"), "10");
}

TEST(AuditBlocks, SystemBlockLinesByAreaEnergyAndLabel) {
  QuietLog log;
  auto office = writers_testing::Reported(log, writers_testing::ExampleText("office.inp"));
  writers_testing::Libraries& l = writers_testing::Shipped();
  BOC& store = office->inputStore;
  const int s = office->hvacs.front().position;
  const std::string header = "\"Boiler and radiators\" = HVAC-SYSTEM-DATA";

  auto keysOf = [&](const std::string& label) {
    return Keys(BlockLines(office->fTOOLAUDIT(l.defaults, l.tables, store, label), header));
  };
  const std::vector<std::string> heating = {"AREA", "TYPE", "HEAT-SOURCE", "FUEL-TYPE", "FUEL-TYPE-COOL",
                                            "MJ/M2-HEAT-DEM", "MJ/M2-COOL-DEM", "KWH/M2-HEAT", "KWH/M2-COOL",
                                            "KWH/M2-AUX", "HEAT-SSEFF", "HEAT-GEN-SEFF", "ACT-AREA"};
  EXPECT_EQ(keysOf("ACTUAL"), heating);
  std::vector<std::string> comparison = heating;
  comparison.erase(std::find(comparison.begin(), comparison.end(), "HEAT-GEN-SEFF"));
  EXPECT_EQ(keysOf("NOTIONAL"), comparison);
  EXPECT_EQ(keysOf("actual"), comparison);  // the label is compared exactly

  // Cooling only: COOL-SSEER and, for the actual building, COOL-GEN-SEER.
  store.ModKey(s, "KWH-HEAT", "0");
  store.ModKey(s, "KWH-COOL", "1200");
  std::vector<std::string> cooling = heating;
  cooling[10] = "COOL-SSEER";
  cooling[11] = "COOL-GEN-SEER";
  EXPECT_EQ(keysOf("ACTUAL"), cooling);

  // No area: the five fixed lines, with no demand read.
  store.ModKey(s, "AREA", "0");
  const auto block = BlockLines(office->fTOOLAUDIT(l.defaults, l.tables, store, "ACTUAL"), header);
  for (const char* key : {"MJ/M2-HEAT-DEM", "MJ/M2-COOL-DEM", "KWH/M2-HEAT", "KWH/M2-COOL", "KWH/M2-AUX"}) {
    EXPECT_EQ(KeyValue(block, key), "0.0") << key;
  }
}

}  // namespace

namespace {

// The header lines of an audit text, each building-data block shown by its label.
std::vector<std::string> AuditOutline(const std::string& text) {
  std::vector<std::string> outline;
  for (const std::string& line : writers_testing::Lines(text)) {
    if (line.rfind("  ANALYSIS ", 0) == 0) outline.back() += " " + line.substr(line.find("= ") + 2);
    if (!line.empty() && line[0] == '"') outline.push_back(line);
  }
  return outline;
}

}  // namespace

// The green-deal and Section 63 forms differ from the standard one in their extra lines only: the
// by-fuel lists, the management lines and zone blocks of the improved building, the measure lists
// of the Section 63 stages; the generators' efficiencies stand whatever the label.
TEST(AuditBlocks, GreenDealAndSection63Forms) {
  QuietLog log;
  auto building = writers_testing::Reported(log, SplitOffice());
  writers_testing::Libraries& l = writers_testing::Shipped();
  BOC& store = building->inputStore;
  store.ModKey(building->compliancePos, "S63-PRES-MEASURES", "{ 1, 0, 1, 0, 0, 0, 1 }");

  const std::string managed = building->fTOOLAUDIT_GD(l.defaults, l.tables, store, "POTENTIALLY-MANAGED");
  const std::string improved = building->fTOOLAUDIT_GD(l.defaults, l.tables, store, "ASSET-IMPROVED");
  // Each system with zones, the improved building's followed by its zones in list order.
  EXPECT_EQ(AuditOutline(improved),
            (std::vector<std::string>{"\"BUILDING_DATA\" = BUILDING-DATA ASSET-IMPROVED",
                                      "\"Boiler and radiators\" = HVAC-SYSTEM-DATA", "\"Open-plan office\" = ZONE",
                                      "\"Second system\" = HVAC-SYSTEM-DATA", "\"Meeting room\" = ZONE",
                                      "\"Toilets\" = ZONE", "\"Corridor and entrance\" = ZONE"}));
  EXPECT_EQ(AuditOutline(managed).size(), 3u);
  const std::vector<std::string> system = BlockLines(managed, "\"Boiler and radiators\" = HVAC-SYSTEM-DATA");
  EXPECT_NE(KeyValue(system, "HEAT-GEN-SEFF"), "<none>");
  EXPECT_EQ(KeyValue(system, "MNG-ID-HVAC"), "<none>");
  EXPECT_EQ(KeyValue(BlockLines(improved, "\"Toilets\" = ZONE"), "MNG-ID-ZONE"), "( -5555 )");

  // Thirteen by-fuel values per m2, grid-displaced electricity in its eleventh place.
  const std::vector<std::string> data = BlockLines(managed, "\"BUILDING_DATA\" = BUILDING-DATA");
  const std::string heating = KeyValue(data, "KWH/M2-HEAT-FUEL");
  EXPECT_EQ(std::count(heating.begin(), heating.end(), ','), 12) << heating;
  const double area = store.Vnum(building->generalPos, "AREA");
  EXPECT_EQ(heating.substr(0, heating.find(',')),
            "{ " + NumberText(store.Vlnum(building->generalPos, "KWH-HEAT-FUEL")[0] / area));
  EXPECT_EQ(Keys(data).back(), "KWH/M2-DHW-FUEL");

  const std::string first = building->fTOOLAUDIT_S63(l.defaults, l.tables, store, "ACTUAL");
  const std::string prescriptive = building->fTOOLAUDIT_S63(l.defaults, l.tables, store, "PRESCRIPTIVE");
  const std::vector<std::string> firstData = BlockLines(first, "\"BUILDING_DATA\" = BUILDING-DATA");
  EXPECT_EQ(KeyValue(firstData, "S63-PRES-MEASURES"), "{ 0, 0, 0, 0, 0, 0, 0 }");
  EXPECT_EQ(KeyValue(BlockLines(prescriptive, "\"BUILDING_DATA\" = BUILDING-DATA"), "S63-PRES-MEASURES"),
            store.Vtext(building->compliancePos, "S63-PRES-MEASURES"));
  EXPECT_EQ(AuditOutline(prescriptive).size(), 3u);  // no zone blocks
  EXPECT_NE(KeyValue(BlockLines(prescriptive, "\"Second system\" = HVAC-SYSTEM-DATA"), "HEAT-GEN-SEFF"), "<none>");
}
