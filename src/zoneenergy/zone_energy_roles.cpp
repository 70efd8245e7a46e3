/*
 * Answers, from the store's codes, the questions on which the zone energy steps branch, and turns
 * a degradation percentage into a factor. Nothing is written or remembered between calls, so each
 * answer follows the codes as they stand when asked.
 */
#include "zoneenergy/zone_energy_roles.h"

#include "core/boc.h"
#include "model/codes.h"

// The role's code text, read in place: every step of every zone asks.
bool IsActualBuilding(const BOC& store, int generalPosition) {
  return store.Value(generalPosition, "ACT-NOT").CodeText() == "ACT";
}

bool IsCurrentComparisonZone(const BOC& store, const ZONE& zone) {
  return store.Value(zone.generalPosition, "ACT-NOT").CodeText() == "NOT" &&
         store.Vint(zone.position, "NOT-CASE") > codes::kLastOlderNotionalCase;
}

ZoneRole RoleOf(const BOC& store, const ZONE& zone) {
  if (IsActualBuilding(store, zone.generalPosition)) return ZoneRole::Actual;
  // A building that is neither actual nor a current comparison falls through to the older class,
  // whatever its code text.
  return IsCurrentComparisonZone(store, zone) ? ZoneRole::CurrentComparison : ZoneRole::OlderComparison;
}

bool IsShellAssumedZone(const BOC& store, const ZONE& zone) {
  const int c = zone.compliancePosition;
  return store.Vcodid(zone.position, "SHELL-ASSUMED") == 1 && store.Vcodid(c, "SHELL-AND-CORE") == 1 &&
         store.Vcodid(c, "EPC-TYPE") == 1 && store.Vcodid(c, "BR-STAGE") == 2;
}

double GreenDealFactor(const BOC& store, const ZONE& zone, int entry) {
  if (store.Vcodid(zone.compliancePosition, "GD-TYPE") != 2) return 1.0;
  const bool current = store.Vcodid(zone.compliancePosition, "GD-STAGE") == 1 &&
                       store.Vcod(zone.generalPosition, "NOT-TYPE") != "PMB";
  const double percent = current ? zone.degradation_current[static_cast<size_t>(entry)]
                                 : zone.degradation_potential[static_cast<size_t>(entry)];
  // A percentage of 10 gives 0.9; 100 gives 0, on which fQ_PRIM_HEAT stops the run for a
  // conditioned zone using the system's own efficiency.
  return 1.0 - percent / 100.0;
}

bool IsHeatPumpSource(int heatSourceCode) {
  return heatSourceCode == 12 || heatSourceCode == 13 || heatSourceCode == 18 || heatSourceCode == 19;
}

double SumOf(const MonthlyValues& values) {
  double sum = 0.0;
  for (double v : values) sum += v;
  return sum;
}
