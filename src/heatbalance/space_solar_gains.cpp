// Solar gains of a zone through its glazing and its opaque elements, the summer solar gain and
// peak solar gain density of its glazing, and its share of the heat and fan energy of the
// transpired solar air collectors that pre-heat its supply air.
#include <algorithm>
#include <array>

#include "core/auxiliar.h"
#include "core/boc.h"
#include "heatbalance/space_balance.h"
#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "model/codes.h"
#include "model/space.h"

namespace {


}  // namespace

// Sums each element's stored monthly gains over the zone, scaling by the multipliers of window and
// wall. The gain/loss methods fR_B_HEAT and fR_B_COOL read Q-SUN and Q-SUN-NT back from the store,
// so this has to run before them.
void SPACE::fQ_SUN(PROJECTDefaults&, PROJECTTables& tables, BOC& store) {
  Monthly glazing{}, opaque{};
  std::array<double, codes::kOrientations> glazedArea{};
  for (const WALL& wall : walls) {
    const double wallMultiplier = store.Vnum(wall.position, "MULTIPLIER");
    const int orientation = store.Vcodid(wall.position, "ORIENTATION");
    for (const WINDOW& window : wall.windows) {
      const double windowMultiplier = store.Vnum(window.position, "MULTIPLIER");
      const Monthly gain = heat_balance::ReadStepMonthly(store, window.position, "Q-SUN-T");
      for (size_t m = 0; m < 12; ++m) glazing[m] += gain[m] * windowMultiplier * wallMultiplier;
      // The peak density counts each window once per wall.
      if (orientation >= 1 && orientation <= codes::kOrientations) {
        // Orientation codes start at 1 and the array at 0. A wall whose code lies outside the
        // range still adds its gains above but no area to the peak density.
        glazedArea[static_cast<size_t>(orientation - 1)] += store.Vnum(window.position, "AREA-G") * windowMultiplier;
      }
    }
    const Monthly gain = heat_balance::ReadStepMonthly(store, wall.position, "Q-SUN-NT");
    for (size_t m = 0; m < 12; ++m) opaque[m] += gain[m] * wallMultiplier;
  }

  heat_balance::WriteList(store, position, "Q-SUN-T", glazing);
  // April to September, MJ to kWh.
  double summer = 0.0;
  for (size_t m = 3; m <= 8; ++m) summer += glazing[m];
  store.ModKeyNumber(position, "SOLAR-GAIN", summer / 3.6);
  heat_balance::WriteList(store, position, "Q-SUN", glazing);
  heat_balance::WriteList(store, position, "Q-SUN-NT", opaque);

  const PROJECTTables::NumericTable peakDensity = tables.Numeric("tCIBSEA230");
  // The peak is taken over the month's total, not per orientation. With 10 m2 on each of two
  // orientations and table values of 100 and 50 in one month, 40 and 120 in another, the months
  // give 1500 and 1600, so the peak is 1600 and not 2200.
  double peak = 0.0;
  for (int m = 1; m <= 12; ++m) {
    double density = 0.0;
    for (int c = 1; c <= codes::kOrientations; ++c) {
      const double a = glazedArea[static_cast<size_t>(c - 1)];
      if (a != 0) density += peakDensity.Value(c, m) * a;
    }
    peak = std::max(peak, density);
  }
  store.ModKeyNumber(position, "AE-PSG", Quotient(peak, store.Vnum(position, "AREA")));
}

void SPACE::fQ_SC(PROJECTDefaults&, PROJECTTables& tables, BOC& store) {
  const Monthly use = heat_balance::MonthlyRow(tables, "tSC_use");
  Monthly heating{}, direct{}, cooling{}, fanEnergy{};
  // Without this code the four lists stay at zero but are still written, so the balances read
  // zeros and no stale values.
  if (store.Vcodid(position, "SC-SYSTEM") == 1) {
    const std::vector<int> collectors = store.Vlrefid(position, "SC");
    // The multiplier divides the share below, so 0 is taken as one copy.
    double copies = store.Vnum(position, "MULTIPLIER");
    if (copies == 0) copies = 1;
    for (size_t i = 0; i < collectors.size(); ++i) {
      const int sc = collectors[i];
      // SC-SUPPLY runs parallel to the SC list: entry i is the fraction for collector i.
      const double supply = store.V1lnum(position, "SC-SUPPLY", static_cast<int>(i));
      const double served = store.Vnum(sc, "ZONE-SUPPLY");  // the fractions of every zone served
      // Skips a collector with no supply fractions, which would otherwise put a zero divisor into
      // the share.
      if (!(served > 0)) continue;
      const Monthly heat = heat_balance::ReadStepMonthly(store, sc, "Q-TOT");
      const Monthly heatDirect = heat_balance::ReadStepMonthly(store, sc, "Q-TOT-DIRECT");
      const Monthly fan = heat_balance::ReadStepMonthly(store, sc, "KWH-AUX");
      const double coolingShare = tables.Value("tSC_CoolCtrl", 1, store.Vcodid(sc, "CONTROL-TYPE"));
      const bool independentFan = store.Vcodid(sc, "FAN-INDEPENDENT") == 1;
      for (size_t m = 0; m < 12; ++m) {
        // One zone copy's part of the collector: with supply 0.5, served 2 and 2 copies it is 0.5
        // / 2 / 2 = 0.125. Only an independent fan is further scaled by the month's use factor.
        const double share = (independentFan ? use[m] : 1.0) * supply / served / copies;
        heating[m] += share * heat[m];
        direct[m] += share * heatDirect[m];
        cooling[m] += share * coolingShare * (heat[m] + heatDirect[m]);
        fanEnergy[m] += share * fan[m];
      }
    }
  }
  heat_balance::WriteList(store, position, "Q-SC-HEAT", heating);
  heat_balance::WriteList(store, position, "Q-SC-HEAT-DIRECT", direct);
  heat_balance::WriteList(store, position, "Q-SC-COOL", cooling);
  heat_balance::WriteList(store, position, "SC-KWH-AUX", fanEnergy);
}
