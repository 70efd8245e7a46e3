// Room heating and cooling demand of a zone: losses less useful gains for heating, gains less
// utilised losses for cooling, in the months whose conditions allow a demand. A system that
// gives part of its heat as radiation warms the room's surfaces rather than its air, so its
// demand is divided by a radiant divisor that grows with the zone's outdoor-air flow.
#include "core/auxiliar.h"
#include "core/boc.h"
#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "model/space.h"
#include "heatbalance/space_balance.h"

namespace {

// The radiant share of a comparison zone's heating: none for the older rule sets and for systems
// that also cool or ventilate; otherwise that of the zone's emitter column.
heat_balance::RadiantShare ComparisonRadiantShare(const BOC& store, const PROJECTTables& tables, int zone, int hvac,
                                                  int general, int t) {
  heat_balance::RadiantShare share;
  if (store.Vint(general, "NOT-CASE") <= heat_balance::kLastOlderNotionalCase) return share;
  if (!heat_balance::TypeIsHeatingOnly(tables, t)) return share;
  if (heat_balance::EmitterColumn(store, zone, hvac) == 9) {
    const int n = store.Vint(zone, "NOT-CASE");
    share.proportion = tables.Value("tRadiant_Prop", 1, 9);
    share.ratio = Quotient(tables.Value("Not_Radiant_Heat_SEff", 1, n), tables.Value("Not_Radiant_Heat_SEff", 2, n));
  } else {
    share.proportion = tables.Value("tRadiant_Prop", 1, 2);
    share.ratio = tables.Value("tRad_Tot_Eff", 1, 2);
  }
  return share;
}

void WriteDemand(BOC& store, int zone, KeyName monthly, KeyName annual, const Monthly& demand) {
  heat_balance::WriteList(store, zone, monthly, demand);
  store.ModKeyNumber(zone, annual, heat_balance::Sum(demand));
}

}  // namespace

void SPACE::fQ_DEM_HEAT_ROOM(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store) {
  const Monthly setPoints = ReadMonthly(store, position, "HEAT-SET-POINT");
  const Monthly ratio = ReadMonthly(store, position, "GAIN-LOSS-RATIO-H");
  const Monthly transmission = ReadMonthly(store, position, "Q-TR-HEAT");
  const Monthly ventilation = ReadMonthly(store, position, "Q-VENT-HEAT");
  const Monthly gains = ReadMonthly(store, position, "Q-GAIN-HEAT");
  const Monthly outdoor = heat_balance::WeatherRow(tables, store, generalPosition, "T003");
  const double ratioLimit = defaults.Value("D013");

  Monthly demand{};
  for (size_t m = 0; m < 12; ++m) {
    if (setPoints[m] <= 0) continue;            // not heated
    if (ratio[m] > ratioLimit) continue;        // gains far above losses
    if (outdoor[m] > setPoints[m]) continue;    // warmer outside than the set point
    demand[m] = std::max(0.0, transmission[m] + ventilation[m] - gains[m]);
  }

  const int t = store.Vcodid(parentPosition, "TYPE");
  if (heat_balance::TypeHeats(tables, t)) {
    const heat_balance::RadiantShare share =
        store.Value(generalPosition, "ACT-NOT").CodeText() == "ACT"
            ? heat_balance::ActualRadiantShare(store, tables, parentPosition, t)
            : ComparisonRadiantShare(store, tables, position, parentPosition, generalPosition, t);
    const double divisor =
        1 + heat_balance::RadiantTerm(defaults, heat_balance::MeanOutdoorAirFlow(store, tables, position), share);
    for (double& d : demand) d /= divisor;
  }
  WriteDemand(store, position, "Q-DEM-HEAT-M-ROOM", "Q-DEM-HEAT-ROOM", demand);
}

void SPACE::fQ_DEM_COOL_ROOM(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store) {
  const heat_balance::CoolingFamily family = heat_balance::CoolingFamilyOf(store, generalPosition);
  if (family == heat_balance::CoolingFamily::None) return;
  const Monthly losses = ReadMonthly(store, position, heat_balance::CoolingKeyword("Q-LOSS-COOL", family));
  const Monthly ratio = ReadMonthly(store, position, heat_balance::CoolingKeyword("GAIN-LOSS-RATIO-C", family));
  const Monthly gains = ReadMonthly(store, position, "Q-GAIN-COOL");
  const double ratioLimit = defaults.Value("D013");
  const double factor = defaults.Value("D038");

  Monthly demand{};
  for (size_t m = 0; m < 12; ++m) {
    if (ratio[m] > ratioLimit) continue;  // losses far above gains
    demand[m] = std::max(0.0, (gains[m] - losses[m]) * factor);
  }

  // Only an actual building's cooling is divided; a comparison building's never is.
  const int t = store.Vcodid(parentPosition, "TYPE");
  if (store.Value(generalPosition, "ACT-NOT").CodeText() == "ACT" && heat_balance::TypeCools(tables, t)) {
    const double divisor =
        1 + heat_balance::RadiantTerm(defaults, heat_balance::MeanOutdoorAirFlow(store, tables, position),
                                      heat_balance::ActualRadiantShare(store, tables, parentPosition, t));
    for (double& d : demand) d /= divisor;
  }
  WriteDemand(store, position, heat_balance::CoolingKeyword("Q-DEM-COOL-M-ROOM", family),
              heat_balance::CoolingKeyword("Q-DEM-COOL-ROOM", family), demand);
}
