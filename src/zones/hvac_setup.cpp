// HVAC system set-up: the Scottish district-heating rule, retired system and heat-recovery
// types repaired, the efficiencies and operating modes that the system type needs, the
// multiplier, the bivalent lists once; and whether the system burns natural gas.
#include <string>
#include <vector>

#include "core/boc.h"
#include "core/runlog.h"
#include "core/runstop.h"
#include "library/PROJECTLibraryTab.h"
#include "model/codes.h"
#include "model/hvac.h"
#include "model/object_references.h"

namespace {

// Code numbers of the definition file that the set-up tests.
constexpr int kScotland = 3;                // compliance "BR-TYPE"
constexpr int kRetiredSystemType = 27;      // "TYPE": the packaged heat pump no longer offered

constexpr double kNotDefined = -6666;

// Logs a warning and rewrites the log file, so the file shows it even if a later step stops.
void Warn(const std::string& text) {
  SendLog(text);
  WriteLog();
}

// A flag of the system-type tables counts only as exactly this value; a missing table (-5555)
// is neither 1 nor 0, so no check that depends on it fails.
bool TypeFlagIs(PROJECTTables& tables, const char* table, int type, double value) {
  return tables.Value(table, 1, type) == value;
}

}  // namespace

void HVAC::Init(PROJECTDefaults&, PROJECTTables& tables, BOC& store, PROJECTDefaults&, PROJECTTables&) {
  const std::string& name = store.Object(position).name;
  const bool actual = store.Vcod(generalPosition, "ACT-NOT") == "ACT";

  // A Scottish district-heating system carries its heat at the efficiency of the network; it
  // comes before the check of a missing heating efficiency, which it would otherwise fail.
  if (actual && store.Vcodid(compliancePosition, "BR-TYPE") == kScotland &&
      store.Vcodid(position, "HEAT-SOURCE") == codes::kDistrictHeatingSource &&
      store.Vcodid(position, "FUEL-TYPE") == codes::kDistrictHeatingFuel) {
    store.ModKey(position, "HEAT-SSEFF", "1");
  }

  if (store.Vcodid(position, "TYPE") == kRetiredSystemType) {
    Warn("\n\nWARNING: System TYPE '" + store.Vcod(position, "TYPE") + "' selected for HVAC-SYSTEM [" + name +
         "]\nis not valid used and has been replaced by TYPE 'Variable refrigerant flow'.\n");
    store.ModKey(position, "TYPE", "Variable refrigerant flow");
  }
  const int heatRecovery = store.Vcodid(position, "HEAT-REC-SYSTEM");
  if (heatRecovery == codes::kRetiredHeatRecoveryA || heatRecovery == codes::kRetiredHeatRecoveryB) {
    Warn("\n\nWARNING: Heat Recovery system type [" + store.Vcod(position, "HEAT-REC-SYSTEM") +
         "] has been chosen for HVAC system [" + name +
         "]\nThis type is no longer used and has been replaced by type 'Run around coil'\n");
    store.ModKey(position, "HEAT-REC-SYSTEM", "Run around coil");
  }

  // What the (repaired) system type needs, in this order: the first that fails stops the run.
  const int type = store.Vcodid(position, "TYPE");
  if (TypeFlagIs(tables, "tSYS_COOL", type, 1) && store.Vnum(position, "COOL-SSEER") == kNotDefined) {
    StopRun("\n\nERROR: Keyword COOL-SSEER has not been defined in HVAC [" + name + "]\n");
  }
  if (TypeFlagIs(tables, "tSYS_HEAT", type, 1) && store.Vnum(position, "HEAT-SSEFF") == kNotDefined) {
    StopRun("\n\nERROR: Keyword HEAT-SSEFF has not been defined in HVAC [" + name + "]\n");
  }
  if (store.Vcod(position, "MIXED-MODE") == "YES" && TypeFlagIs(tables, "tMIXED_MODE", type, 0)) {
    StopRun("\n\nERROR: HVAC [" + name + "] cannot have MIXED-MODE operation\n");
  }
  // The reference building keeps free cooling on any system type.
  if (store.Vcod(position, "FREE-COOLING") == "YES" && TypeFlagIs(tables, "tFREE_COOL", type, 0) &&
      store.Vcod(generalPosition, "NOT-TYPE") != "REF") {
    StopRun("\n\nERROR: HVAC [" + name + "] cannot have FREE-COOLING operation\n");
  }

  // A system object stands for one system; identical systems are described by their zones.
  store.ModKey(position, "MULTIPLIER", "1");

  // Once per record: a re-run of the set-up finds the lists already holding the primary source.
  if (actual && type != codes::kNoHeatingOrCooling && bivalent_pending) NormaliseBivalentLists(store);
}

void HVAC::Init_fuel(PROJECTDefaults&, PROJECTTables&, BOC& store, PROJECTDefaults&, PROJECTTables&) {
  // A system that asks for heat from a combined heat and power generator that the building
  // lacks stops here, at set-up.
  const int chp = ChpSupplierOf(store, generalPosition, position);
  // "NOT-FUEL" only ever becomes "GAS": once any system or generator burns natural gas, gas is
  // available to the comparison buildings.
  if (store.Vcod(position, "FUEL-TYPE") == "Natural Gas") {
    store.ModKey(generalPosition, "NOT-FUEL", "GAS");
    return;
  }
  // Only the generator's own fuel counts, not the system's secondary sources.
  if (chp != kNoObject) {
    if (store.Vcod(chp, "FUEL-TYPE") == "Natural Gas") store.ModKey(generalPosition, "NOT-FUEL", "GAS");
    return;
  }
  const std::vector<std::string> fuels = store.Vltext(position, "BH-FUEL-TYPE");
  if (fuels.empty() || fuels.front() == "-5555") return;
  for (const std::string& fuel : fuels) {
    if (fuel == "Natural Gas") {
      store.ModKey(generalPosition, "NOT-FUEL", "GAS");
      return;
    }
  }
}
