// The tables of the data reflection reports: one writer per kind of table, each writing its rows
// in their fixed order under their conditions into a Table, and the walk over the building's
// objects that puts the tables in their order and nesting. The writers only read the store.
#pragma once

#include <string>
#include <string_view>

#include "reports/dataref_reads.h"
#include "reports/dataref_table.h"

class BOC;
class PROJECT;
class PROJECTTables;

namespace dataref {

// What the object summary shows: counts of the objects that the report has a table for, and the
// areas summed over them (each product of area and multipliers formed left to right).
struct ObjectTallies {
  int constructions = 0;
  int glazings = 0;
  int showerTypes = 0;
  int hotWaterSystems = 0;
  int solarWaterSystems = 0;
  double solarWaterArea = 0;  // "AREA" x "MULTIPLIER" of each solar water-heating system
  int pvSystems = 0;
  double pvArea = 0;  // "AREA" x "MULTIPLIER" of each array
  int windGenerators = 0;
  int chpGenerators = 0;
  int solarCollectors = 0;
  double solarCollectorArea = 0;  // "SC-AREA" of each wall x its "MULTIPLIER" x its zone's
  int hvacSystems = 0;
  int zones = 0;
  int envelopes = 0;
  double envelopeArea = 0;  // "AREA" of each wall x its "MULTIPLIER" x its zone's
  int doors = 0;
  double doorArea = 0;  // "AREA" x "MULTIPLIER" x the wall's x the zone's
  int windows = 0;
  double windowArea = 0;
  int thermalBridges = 0;  // of the walls, the doors and the windows
};
ObjectTallies CountObjects(const PROJECT& project);

// What the writers read: the building's store (through a reader of its own for one report),
// the positions of its general and compliance objects (the last of each read from the input) and
// the run's general tables.
struct Building {
  const BOC& store;
  int general;
  int compliance;
  const PROJECTTables& tables;
  Reads reads{store};
};
Building BuildingOf(const PROJECT& project, const PROJECTTables& tables);

// The kinds that the titles of the object tables name after "i/n".
inline constexpr std::string_view kConstructionKind = " Envelope/Door Construction";
inline constexpr std::string_view kGlazingKind = " Window/Rooflight Construction";
inline constexpr std::string_view kShowerKind = " Shower";
inline constexpr std::string_view kHotWaterKind = " HWS";
inline constexpr std::string_view kSolarWaterKind = " SE System";
inline constexpr std::string_view kPvKind = " PV System";
inline constexpr std::string_view kWindKind = " Wind Generator";
inline constexpr std::string_view kCollectorKind = " Solar Collector";
inline constexpr std::string_view kChpKind = " CHP Generator";
inline constexpr std::string_view kHvacKind = " HVAC System";
inline constexpr std::string_view kZoneKind = " Zone";
inline constexpr std::string_view kEnvelopeKind = " Envelope";
inline constexpr std::string_view kDoorKind = " Door";
inline constexpr std::string_view kWindowKind = " Window";
inline constexpr std::string_view kPageWindowKind = " Window/Rooflight";  // the page's name of the same
// The thermal bridges' kind texts, by their parent.
inline constexpr std::string_view kWallBridge = "Envelope - Additional Thermal Bridge";
inline constexpr std::string_view kDoorBridge = "Door - Additional Thermal Bridge";
inline constexpr std::string_view kWindowBridge = "Window - Additional Thermal Bridge";

// The CSV title's kind text of a thermal bridge, from the kind of its parent above.
std::string CsvBridgeKind(std::string_view parent);

// The report's file beside the input: the input path with its last four characters (".inp")
// replaced by the suffix. A path of fewer than four characters stops the run.
std::string ReportFileName(const std::string& inputPath, std::string_view suffix);

// The building-level tables, whole: the general tables of the general object at `general`, the
// object summary, and the rating table of the actual or of a comparison building.
void GeneralTables(const Building& b, int general, Table& t);
void SummaryTable(const Building& b, int general, const ObjectTallies& tallies, Table& t);
void ActualRatingTable(const Building& b, int compliance, Table& t);
void ComparisonRatingTable(const Building& b, int compliance, Table& t);

// The rows of one object's table, after its title row.
void ConstructionRows(const Building& b, int construction, Table& t);
void GlazingRows(const Building& b, int glazing, Table& t);
void EnvelopeRows(const Building& b, int wall, Table& t);
void ThermalBridgeRows(const Building& b, int bridge, Table& t);
void DoorRows(const Building& b, int door, Table& t);
// `wall` is the envelope element that holds the window: a roof adds the roof opening type.
void WindowRows(const Building& b, int window, int wall, Table& t);
void ZoneRows(const Building& b, int zone, Table& t);
// The actual system's rows, and a comparison building's, which shows "Notional" in place of
// the system's own data.
void HvacRows(const Building& b, int hvac, Table& t);
void ComparisonHvacRows(const Building& b, int hvac, Table& t);
void PvRows(const Building& b, int pvs, Table& t);
void WindRows(const Building& b, int wind, Table& t);
void ChpRows(const Building& b, int chp, Table& t);
void CollectorRows(const Building& b, int collector, Table& t);
// The actual generator's rows, and a comparison building's.
void HotWaterRows(const Building& b, int generator, Table& t);
void ComparisonHotWaterRows(const Building& b, int generator, Table& t);
void SolarWaterRows(const Building& b, int ses, Table& t);
void ShowerRows(const Building& b, int shower, Table& t);

// The whole report of a calculated building, every table in its order and nesting, each
// followed by an empty line.
void WriteReport(const PROJECT& project, Form form, const PROJECTTables& tables, TextBuilder& out);

}  // namespace dataref
