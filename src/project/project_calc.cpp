// The whole-building calculation: the steps of every subsystem in the one order in which each
// finds, in the building's store, what the steps before it wrote.
#include <string>
#include <string_view>

#include "core/runlog.h"
#include "core/runstop.h"
#include "core/auxiliar.h"
#include "project/project.h"

namespace {

// A building of one storey of one zone has four corners.
constexpr double kCornersPerStorey = 4.0;

}  // namespace

void PROJECT::Calc(PROJECTDefaults& defaults, PROJECTTables& tables, PROJECTTables& hvgTables) {
  // Every building-level step writes into the general object and reads the first compliance
  // object; a project that holds neither has nothing to calculate into.
  if (generals.empty() || compliances.empty() || generalPos < 0) {
    StopRun("\nERROR: The building has no GENERAL or no COMPLIANCE object: it cannot be calculated\n");
  }
  BOC& store = inputStore;
  SendLog("Starting calculation...");

  // Floor area and zone count through the HVAC systems, with the zones' and the systems'
  // multipliers.
  double buildingArea = 0.0;
  double weightedZoneCount = 0.0;
  for (const HVAC& hvac : hvacs) {
    const double systemMultiplier = store.Vnum(hvac.position, "MULTIPLIER");
    for (const ZONE& zone : hvac.zones) {
      const double zoneMultiplier = store.Vnum(zone.position, "MULTIPLIER");
      buildingArea += systemMultiplier * (store.Vnum(zone.position, "AREA") * zoneMultiplier);
      weightedZoneCount += systemMultiplier * zoneMultiplier;
    }
  }
  store.ModKeyNumber(generalPos, "BUILDING-AREA-CALC", buildingArea);

  // The corners that the zones' thermal-bridge steps share out: four per storey, divided among
  // the zones. Every zone of the store gets it, also one that no system serves.
  const double cornerFactor = weightedZoneCount > 0.0 ? kCornersPerStorey / weightedZoneCount : kCornersPerStorey;
  const std::string corners = num2string(store.Vnum(generalPos, "MAX-STOREY") * cornerFactor, -1);
  for (int i = 0, n = store.ObjectCount(); i < n; ++i) {
    if (std::string_view(store.Object(i).ClassName()) == "ZONE") store.ModKey(i, "N-CORNERS", corners);
  }

  for (CONSTRUCTION& construction : constructions) construction.Calc(defaults, tables, store);
  for (GLASS& glazing : glazings) glazing.Calc(defaults, tables, store);
  for (COLD_GENERATOR& generator : coldGenerators) generator.Calc(defaults, tables, store);

  // Net wall areas before the collector links, which read them. Every calculation links the
  // collectors afresh, so a second calculation of the same store adds no link twice.
  f_WALL_netarea(defaults, tables);
  for (SOLAR_COLLECTOR& collector : solarCollectors) collector.ResetLinks(store);
  fSC_WALL_connection(defaults, tables);
  fSC_ZONE_connection(defaults, tables);
  // Collector gains before the zones, whose heat balance reads them.
  for (SOLAR_COLLECTOR& collector : solarCollectors) collector.Calc(defaults, tables, store);

  // The zones and hot-water generators add the fuel of the heat a CHP unit supplies into its
  // lists; each calculation sums from zero.
  for (CHP_GENERATOR& generator : chpGenerators) generator.ResetSupply(store);
  for (HVAC& hvac : hvacs) hvac.Calc(defaults, tables, store, hvgTables);
  for (DHW_GENERATOR& generator : dhwGenerators) generator.Calc(defaults, tables, store, hvgTables);
  fQ_PRIM_DHW(defaults, tables);
  for (PVS& array : photovoltaics) array.Calc(defaults, tables, store);
  // After the zones and hot-water generators have added the heat it supplies.
  for (CHP_GENERATOR& generator : chpGenerators) generator.Calc(defaults, tables, store, hvgTables);
  for (WIND_GENERATOR& generator : windGenerators) generator.Calc(defaults, tables, store);
  for (METERED_DATA& data : meteredData) data.Calc(defaults, tables, store);

  fENERGY_FUEL_TYPE(defaults, tables);
  generals.front().Calc(defaults, tables, store);
  fBUILDING_ENVIRONMENT(defaults, tables);
  generals.front().fMAIN_FUEL_TYPE(defaults, tables, store);
  compliances.front().fCalcInf(defaults, tables, store);

  // The figures that the notional transform takes from the actual building; a generated
  // comparison building has no use for them.
  if (store.Vcod(generalPos, "ACT-NOT") == "ACT") fPREP_FOR_NOTIONAL(defaults, tables);

  SendLog(" OK\n");
  SendLog("Done\n");
}

void PROJECT::f_WALL_netarea(PROJECTDefaults& defaults, PROJECTTables& tables) {
  for (HVAC& hvac : hvacs) {
    for (ZONE& zone : hvac.zones) {
      for (WALL& wall : zone.walls) wall.fNET_AREA(defaults, tables, inputStore);
    }
  }
}
