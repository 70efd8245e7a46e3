// Zone set-up: retired heat-recovery types repaired, the ventilation type of the building's
// role, the activity values, the schedules and lighting working values of the record, the
// hot-water generator that the zone activates, the outdoor air per person, the service
// strategy with its check against the activity, the design illuminance and the hot-water
// demand class.
#include <array>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/auxiliar.h"
#include "core/boc.h"
#include "core/runlog.h"
#include "core/runstop.h"
#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "model/codes.h"
#include "model/monthly_values.h"
#include "model/object_references.h"
#include "model/prepared_writes.h"
#include "model/zone.h"

namespace {

// Code numbers of the definition file that the set-up tests.
constexpr int kVentilatedByHvac = 2;      // "VENT-ZONE-HVAC"
constexpr int kMechanical = 2;            // "Q-V-TYPE"
constexpr int kNotActivated = 2;          // hot-water generator "ACTIVATED"
constexpr int kTypicallyConditioned = 1;  // "SERVICE-TYPE"
constexpr int kUnconditionedActivity = 2; // "SERVICE-TYPE"
constexpr int kNoGreenDeal = 1;           // compliance "GD-TYPE"

// Notional cases above this one belong to the current rule sets.

// Service strategies: 1 natural ventilation, 2 mechanical ventilation, 3 air conditioning,
// 4 unconditioned, 5 mixed mode with natural, 6 mixed mode with mechanical ventilation.
constexpr int kNaturalStrategy = 1;
constexpr int kMechanicalStrategy = 2;
constexpr int kCoolingStrategy = 3;
constexpr int kMixedModeNatural = 5;
constexpr int kMixedModeMechanical = 6;

// The outdoor air per person that the calculation uses. Demand control supplies a blend of
// the demand-controlled rate (a share of the design rate, never below the minimum) and the
// design rate, the blend set by the kind of demand control.
Monthly OutdoorAirPerPerson(PROJECTDefaults& defaults, PROJECTTables& tables, const BOC& store, int zone,
                            bool blend) {
  Monthly rate{};
  if (!blend) {
    // Design rates as given; a shorter list stops the run naming the zone and keyword.
    return ReadMonthly(store, zone, "OA-FLOW-PERS-DES");
  }
  const double c = tables.Value("tDem_Cont_Vent_Coeff", 1, store.Vcodid(zone, "F-CTRL-VENT-DEM"));
  const double factor = defaults.Value("dDEM_CONT_VENT1");
  const std::span<const double> designs = store.Value(zone, "OA-FLOW-PERS-DES").Numbers();
  const std::span<const double> minimums = store.Value(zone, "OA-FLOW-PERS-MIN").Numbers();
  for (int m = 0; m < kMonths; ++m) {
    const auto at = static_cast<size_t>(m);
    // A month past a list's end stops the run, as the store's read of it does.
    const double design = at < designs.size() ? designs[at] : store.V1lnum(zone, "OA-FLOW-PERS-DES", m);
    const double minimum = at < minimums.size() ? minimums[at] : store.V1lnum(zone, "OA-FLOW-PERS-MIN", m);
    const double controlled = factor * design > minimum ? factor * design : minimum;
    rate[static_cast<size_t>(m)] = controlled * c + design * (1 - c);
  }
  return rate;
}

// A value that set-up writes (see PreparedWrites).
KeywordValue Made(int type, std::string_view text) {
  KeywordValue v;
  v.Init(type, text);
  return v;
}

// The values that set-up writes into every zone, each prepared once for the zone class (the
// hot-water generator's "ACTIVATED" for its class), numbered as the functions below give them.
struct ZoneWrites {
  PreparedWrites ventilation;  // "Q-V-TYPE": 0 natural supply, 1 mechanical
  PreparedWrites activated;    // "YES"
  PreparedWrites strategy;     // "SERVICE-STRATEGY": strategy n at n - 1
  PreparedWrites demand;       // "HW-DEMAND": 0 high, 1 low
};
ZoneWrites& Writes() {
  static ZoneWrites writes;
  return writes;
}

// "SERVICE-STRATEGY": the strategy's number, made once for the strategies above.
void WriteStrategy(BOC& store, int zone, int strategy) {
  constexpr std::string_view kStrategies[] = {"1", "2", "3", "4", "5", "6"};
  if (strategy >= 1 && strategy <= static_cast<int>(std::size(kStrategies))) {
    const auto at = static_cast<size_t>(strategy - 1);
    Writes().strategy.Write(store, zone, "SERVICE-STRATEGY", at, [&] { return Made(NUM, kStrategies[at]); });
  } else {
    store.ModKey(zone, "SERVICE-STRATEGY", std::to_string(strategy));
  }
}

// A list of the store as the record keeps it.
void CopyList(const BOC& store, int i, KeyName K, std::vector<double>& to) {
  const std::span<const double> list = store.Value(i, K).Numbers();
  to.assign(list.begin(), list.end());
}

}  // namespace

void ZONE::ResetLightingWorkingValues() {
  light_hour_daylight_factor = 1.0;
  light_occupancy_factor.fill(1.0);
  light_daily_sum.fill(0.0);
  light_energy.fill(0.0);
  light_gain.fill(0.0);
}

void ZONE::Init(PROJECTDefaults& defaults, PROJECTTables& tables, PROJECTTables& activityDb, BOC& store) {
  const std::string& name = store.Object(position).name;
  const std::string actNot = store.Vcod(generalPosition, "ACT-NOT");

  const int heatRecovery = store.Vcodid(position, "HEAT-REC-SYSTEM");
  if (heatRecovery == codes::kRetiredHeatRecoveryA || heatRecovery == codes::kRetiredHeatRecoveryB) {
    SendLog("\n\nWARNING: Heat Recovery system type [" + store.Vcod(position, "HEAT-REC-SYSTEM") +
            "] has been chosen for ZONE [" + name +
            "]\nThis type is no longer used and has been replaced by type 'Run around coil'\n");
    WriteLog();
    store.ModKey(position, "HEAT-REC-SYSTEM", "Run around coil");
  }

  // The reference building is naturally ventilated (outside Jersey); elsewhere a zone that its
  // system ventilates is mechanically ventilated.
  if (actNot == "NOT" && store.Value(generalPosition, "NOT-TYPE").CodeText() == "REF" &&
      store.Vcodid(compliancePosition, "BR-TYPE") != codes::kBrJersey) {
    Writes().ventilation.Write(store, position, "Q-V-TYPE", 0, [] { return Made(COD, "Natural Supply"); });
  } else if (store.Vcodid(position, "VENT-ZONE-HVAC") == kVentilatedByHvac) {
    Writes().ventilation.Write(store, position, "Q-V-TYPE", 1, [] { return Made(COD, "Mechanical"); });
  }

  fCHECK_ACTIVITY(defaults, tables, activityDb, store);

  CopyList(store, position, "LIGHT-T-START", light_t_start);
  CopyList(store, position, "LIGHT-T-END", light_t_end);
  CopyList(store, position, "OCC-T-START", occ_t_start);
  CopyList(store, position, "OCC-T-END", occ_t_end);
  ResetLightingWorkingValues();

  // The zone activates its generator; only activated generators count for gas availability.
  const int generator = ReferencedObject(store, position, "DHW-GENERATOR", "DHW-GENERATOR");
  if (generator == kNoObject) {
    SendLog("\n\nWARNING: No/wrong HWS assigned to ZONE [" + name + "]\n");
    WriteLog();
  } else if (store.Vcodid(generator, "ACTIVATED") == kNotActivated) {
    Writes().activated.Write(store, generator, "ACTIVATED", 0, [] { return Made(COD, "YES"); });
  }

  // Older comparison buildings keep the design rates; current ones blend for mechanically
  // ventilated zones; the actual building blends for every zone.
  bool blend = true;
  if (actNot == "NOT") {
    blend = store.Vint(position, "NOT-CASE") > codes::kLastOlderNotionalCase &&
            store.Vcodid(position, "Q-V-TYPE") == kMechanical;
  }
  WriteMonthly(store, position, "OA-FLOW-PERS", OutdoorAirPerPerson(defaults, tables, store, position, blend));

  // The strategy of the system type; a heating-only type takes that of the ventilation.
  const int hvac = parentPosition;
  const bool mechanical = store.Value(position, "Q-V-TYPE").CodeText() == "Mechanical";
  int strategy = tables.Vint("tSERVICE_STRGY", 1, store.Vcodid(hvac, "TYPE"));
  if (strategy == kNaturalStrategy) {
    strategy = tables.Vint("tVENT_STRGY", 1, store.Vcodid(position, "Q-V-TYPE"));
    if (strategy == kNaturalStrategy && mechanical) strategy = kMechanicalStrategy;
  }
  if (strategy == kCoolingStrategy && store.Value(hvac, "MIXED-MODE").CodeText() == "YES") strategy = kMixedModeNatural;
  // Mixed mode, and every conditioned zone of the reference building's mixed-mode set points.
  if (strategy == kMixedModeNatural ||
      (strategy != codes::kUnconditionedStrategy &&
       store.Value(generalPosition, "COOL-SET-POINT-MODE").CodeText() == "MIXED-MODE")) {
    strategy = mechanical ? kMixedModeMechanical : kMixedModeNatural;
  }
  WriteStrategy(store, position, strategy);

  const int serviceType = store.Vcodid(position, "SERVICE-TYPE");
  if (serviceType == kTypicallyConditioned && strategy == codes::kUnconditionedStrategy) {
    SendLog("\nWARNING: ZONE \"" + name +
            "\" defined as unconditioned but the QUN Activity Database identifies its Activity as typically "
            "conditioned.\n");
  } else if (serviceType == kUnconditionedActivity && strategy != codes::kUnconditionedStrategy) {
    StopRun("\n\nERROR: ZONE \"" + name +
            "\" defined as conditioned but the QUN Activity Database identifies its Activity as unconditioned with "
            "no setpoint temperatures for calculating energy demands.\n");
  }

  // The design illuminance defaults to the activity's minimum; outside a green-deal assessment
  // the lighting uses it within the activity's range.
  if (store.Vnum(position, "LIGHT-LUX-DESIGN") <= 0) {
    store.ModKeyNumber(position, "LIGHT-LUX-DESIGN", store.Vnum(position, "LIGHT-ILLUM-MIN"));
  }
  if (store.Vcodid(compliancePosition, "GD-TYPE") == kNoGreenDeal) {
    const double design = store.Vnum(position, "LIGHT-LUX-DESIGN");
    const double lowest = store.Vnum(position, "LIGHT-ILLUM-MIN");
    const double highest = store.Vnum(position, "LIGHT-ILLUM-MAX");
    const double used = design <= lowest ? lowest : (design >= highest ? highest : design);
    store.ModKeyNumber(position, "LIGHT-ILLUM", used);
  }

  if (actNot == "ACT") {
    double annual = 0;
    for (double litres : ReadMonthly(store, position, "DHW")) annual += litres;
    const bool high = annual > defaults.Value("dNOT_HW_DEMAND");
    Writes().demand.Write(store, position, "HW-DEMAND", high ? 0 : 1, [&] { return Made(COD, high ? "High" : "Low"); });
  }
}
