// Zone delivered heating and cooling energy: the room demand less the share that the building's
// combined heat and power generator serves (whose fuel for that share is added into the
// generator's monthly lists, times the zone's multiplier), divided by the seasonal efficiency of
// the zone's system: the user's figure (degraded in green-deal runs) or, in a comparison
// building of a current rule set, the notional efficiency of each heat source weighted by its
// load. Results are for one zone; the system totals apply the multiplier.
#include <string>
#include <vector>

#include "core/auxiliar.h"
#include "core/boc.h"
#include "core/runstop.h"
#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "model/codes.h"
#include "model/monthly_values.h"
#include "model/object_references.h"
#include "model/zone.h"
#include "zoneenergy/zone_energy_roles.h"

namespace {

// Notional cases below 12 take their efficiencies from fHSSeff, and 12 and above from fHSSeff2021.
constexpr int kFirstCase2021 = 12;

// Writes a demand or energy pair: the twelve months and their sum.
void WritePair(BOC& store, int zone, KeyName monthly, KeyName annual, const Monthly& values, double year) {
  WriteMonthly(store, zone, monthly, values);
  // The year is the caller's figure and is not summed here, so a caller that changes the months
  // must change its year to match.
  store.ModKeyNumber(zone, annual, year);
}

}  // namespace

// Reads the room demand under one key and writes the reduced demand under another, so the input
// stays intact. The generator's lists are running totals over the zones: a second run for the same
// zone would add its fuel again unless they were reset in between.
void ZONE::fQ_PRIM_HEAT(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store) {
  const int hvac = parentPosition;
  Monthly demand = ReadMonthly(store, position, "Q-DEM-HEAT-M-ROOM");
  double demandYear = SumOf(demand);
  // Stays all zero when no generator serves the system, and the CHP keys below are then written as
  // zeros.
  Monthly generatorFuel{};  // MJ

  if (const int g = ChpSupplierOf(store, generalPosition, hvac); g != kNoObject) {
    const double share = store.Vnum(g, "BUILD-CHP-SHEAT");
    double efficiency = store.Vnum(g, "HEAT-SEER");
    const double generatorEfficiency = store.Vnum(hvac, "HEAT-GEN-SEFF");
    // Scales the generator's efficiency by the system's own ratio of seasonal to generator
    // efficiency, so that both carry the same losses: 0.5 with 0.72 over 0.9 gives 0.4. A zero
    // generator efficiency leaves the figure unscaled.
    if (generatorEfficiency != 0.0) efficiency = efficiency * store.Vnum(hvac, "HEAT-SSEFF") / generatorEfficiency;
    if (efficiency != 0.0) {
      Monthly list = ReadMonthly(store, g, "KWH-HEAT-M");
      const double multiplier = store.Vnum(position, "MULTIPLIER");
      for (int m = 0; m < kMonths; ++m) {
        // The fuel must be taken from the full demand, before the demand is cut below. With a
        // demand of 720 MJ, a share of 0.5 and an efficiency of 0.4, the fuel is 900 MJ, or 250
        // kWh; a multiplier of 2 adds 500 kWh to the list, and 360 MJ of demand remain.
        generatorFuel[m] = share * demand[m] / efficiency;
        list[m] = list[m] + multiplier * generatorFuel[m] / 3.6;
        demand[m] = demand[m] * (1.0 - share);
      }
      demandYear = demandYear * (1.0 - share);
      // An assumed zone still has its demand reduced and its own CHP figures written, but adds
      // nothing to the generator's totals.
      if (!IsShellAssumedZone(store, *this)) {
        WriteMonthly(store, g, "KWH-HEAT-M", list);
        store.ModKeyNumber(g, "KWH-HEAT", SumOf(list));
      }
    }
  }
  WritePair(store, position, "Q-DEM-HEAT-M", "Q-DEM-HEAT", demand, demandYear);

  const bool comparison = IsCurrentComparisonZone(store, *this);
  const bool unconditioned = store.Vint(position, "SERVICE-STRATEGY") == codes::kUnconditionedStrategy;
  double efficiency;
  if (comparison) {
    const int n = static_cast<int>(store.Vltext(hvac, "BH-FUEL-TYPE").size());
    const int type = store.Vcodid(hvac, "TYPE");
    const int zoneCase = store.Vint(position, "NOT-CASE");
    const bool modular =
        store.Vcodid(compliancePosition, "MODULAR-PORTABLE") == 1 && store.Vcodid(compliancePosition, "MODULAR-YEARS") == 1;
    // Sums load over efficiency, whose inverse is the combined efficiency. Loads of 0.6 at 0.9 and
    // 0.4 at 2.0 give 0.667 + 0.2 = 0.867, hence about 1.15.
    double sum = 0.0;
    std::vector<double> perSource;
    for (int i = 0; i < n; ++i) {
      const std::string source = store.V1ltext(hvac, "BH-HEAT-SOURCE", i);
      const std::string fuel = store.V1ltext(hvac, "BH-FUEL-TYPE", i);
      const double load = store.V1lnum(hvac, "BH-LOAD", i);
      const double r = zoneCase < kFirstCase2021
                           ? fHSSeff(defaults, tables, store, source, fuel, load, type, generalPosition, position)
                           : fHSSeff2021(defaults, tables, store, source, fuel, load, type, generalPosition, position,
                                         modular);
      // Undoes the division to get the source's efficiency back from its term. Each source gets an
      // entry, zero included, because fFUEL_TYPE_CO2 pairs this list with the loads by index and
      // reads a zero as no share.
      perSource.push_back(r == 0.0 || load == 0.0 ? 0.0 : 1.0 / (r / load));
      sum += r;
    }
    // Without sources or terms the efficiency is 1, so delivered energy equals demand.
    efficiency = (n == 0 || sum == 0.0) ? 1.0 : 1.0 / sum;
    // Stored on the zone, not the system, since the notional case is the zone's; fFUEL_TYPE_CO2
    // reads both keys from there for a comparison building.
    store.ModKeyNumber(position, "HEAT-SSEFF", efficiency);
    store.ModKeyNumbers(position, "BH-HEAT-SSEFF", perSource.data(), perSource.size());
  } else {
    efficiency = store.Vnum(hvac, "HEAT-SSEFF") * GreenDealFactor(store, *this, kDegradationHeatingEfficiency);
  }

  Monthly delivered{};
  if (comparison) {
    if (efficiency > 0.0 && !unconditioned) {
      for (int m = 0; m < kMonths; ++m) delivered[m] = demand[m] / efficiency;
    }
  } else if (!unconditioned) {
    // Only a conditioned zone is tested. The negated form also stops the run on a NaN, which a
    // plain "<= 0" would let through.
    if (!(efficiency > 0.0)) StopRun("ERROR: tHSSeff<=0.0\n");
    for (int m = 0; m < kMonths; ++m) delivered[m] = demand[m] / efficiency;
  }

  Monthly deliveredKwh{};
  Monthly generatorKwh{};
  for (int m = 0; m < kMonths; ++m) {
    deliveredKwh[m] = delivered[m] / 3.6;
    generatorKwh[m] = generatorFuel[m] / 3.6;
  }
  const double deliveredYear = SumOf(delivered);
  WritePair(store, position, "Q-PRIM-HEAT-M", "Q-PRIM-HEAT", delivered, deliveredYear);
  WritePair(store, position, "KWH-HEAT-M", "KWH-HEAT", deliveredKwh, deliveredYear / 3.6);
  WritePair(store, position, "Q-PRIM-HEAT-CHP-M", "Q-PRIM-HEAT-CHP", generatorFuel, SumOf(generatorFuel));
  WritePair(store, position, "KWH-HEAT-CHP-M", "KWH-HEAT-CHP", generatorKwh, SumOf(generatorKwh));
}

void ZONE::fQ_PRIM_COOL(PROJECTDefaults&, PROJECTTables& tables, BOC& store) {
  const int hvac = parentPosition;
  const int type = store.Vcodid(hvac, "TYPE");
  Monthly demand = ReadMonthly(store, position, "Q-DEM-COOL-M-ROOM");
  double demandYear = SumOf(demand);

  // Cooling from the generator needs a CHP system, a system type that cools and, below,
  // trigeneration.
  if (store.Vcod(hvac, "CHP") == "YES" && tables.Vint("tSYS_COOL", 1, type) != 0) {
    const int g = ChpSupplierOf(store, generalPosition, hvac);
    if (store.Vcod(g, "TRIGENERATION") == "YES") {
      const double share = store.Vnum(g, "BUILD-CHP-SCOOL");
      double heat = store.Vnum(g, "HEAT-SEER");
      const double heatGenerator = store.Vnum(hvac, "HEAT-GEN-SEFF");
      if (heatGenerator != 0.0) heat = heat * store.Vnum(hvac, "HEAT-SSEFF") / heatGenerator;
      double cool = store.Vnum(g, "COOL-SEER");
      const double coolGenerator = store.Vnum(hvac, "COOL-GEN-SEER");
      if (coolGenerator != 0.0) cool = cool * store.Vnum(hvac, "COOL-SSEER") / coolGenerator;
      if (heat != 0.0 && cool != 0.0) {
        Monthly list = ReadMonthly(store, g, "KWH-HEATCOOL-M");
        const double multiplier = store.Vnum(position, "MULTIPLIER");
        for (int m = 0; m < kMonths; ++m) {
          // The share of cooling is divided by the cooling ratio to get the heat that drives it,
          // then by the heat efficiency to get fuel. For 720 MJ, a share of 0.5, a ratio of 0.8
          // and an efficiency of 0.5: 360, 450, then 900 MJ, or 250 kWh.
          list[m] = list[m] + multiplier * share * demand[m] / heat / cool / 3.6;
          demand[m] = demand[m] * (1.0 - share);
        }
        demandYear = demandYear * (1.0 - share);
        WriteMonthly(store, g, "KWH-HEATCOOL-M", list);
        store.ModKeyNumber(g, "KWH-HEATCOOL", SumOf(list));
      }
    }
  }
  WritePair(store, position, "Q-DEM-COOL-M", "Q-DEM-COOL", demand, demandYear);

  // A comparison zone takes the table's row 2 for a mixed-mode system and row 1 otherwise, in the
  // column of its notional case.
  double ratio = IsCurrentComparisonZone(store, *this)
                     ? tables.Value("Not_Space_Cool_SEER", store.Vcod(hvac, "MIXED-MODE") == "YES" ? 2 : 1,
                                    store.Vint(position, "NOT-CASE"))
                     : store.Vnum(hvac, "COOL-SSEER");
  ratio *= GreenDealFactor(store, *this, kDegradationCoolingSeer);

  const bool referenceBuilding = store.Vcod(generalPosition, "ACT-NOT") == "NOT" &&
                                 store.Vcod(generalPosition, "NOT-TYPE") == "REF" &&
                                 store.Vcodid(compliancePosition, "BR-TYPE") != 6;
  // A reference building counts as cooled even if its system type has no cooling, except under
  // "BR-TYPE" 6. A zone that is not cooled gets zero delivered energy and skips the ratio check.
  const bool cooled = store.Vint(position, "SERVICE-STRATEGY") != codes::kUnconditionedStrategy &&
                      (tables.Value("tSYS_COOL", 1, type) == 1 || referenceBuilding);
  Monthly delivered{};
  if (cooled) {
    if (!(ratio > 0.0)) StopRun("ERROR: tCSSEER<=0.0\n");
    for (int m = 0; m < kMonths; ++m) delivered[m] = demand[m] / ratio;
  }
  Monthly deliveredKwh{};
  for (int m = 0; m < kMonths; ++m) deliveredKwh[m] = delivered[m] / 3.6;
  const double deliveredYear = SumOf(delivered);
  WritePair(store, position, "Q-PRIM-COOL-M", "Q-PRIM-COOL", delivered, deliveredYear);
  WritePair(store, position, "KWH-COOL-M", "KWH-COOL", deliveredKwh, deliveredYear / 3.6);
}
