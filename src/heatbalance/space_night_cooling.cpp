// Night cooling: in the months when it may run, the zone is ventilated with outdoor air during
// its night-cooling hours. For each such month the step finds the flow that just removes the
// month's cooling demand, bounded by the zone's largest night-cooling flow: the demand falls
// as the flow grows, so the search halves the largest flow until a demand remains and draws the
// straight line from the demand without night ventilation to that point.
#include <algorithm>
#include <string>

#include "core/boc.h"
#include "core/runstop.h"
#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "model/space.h"
#include "heatbalance/space_balance.h"

namespace {

constexpr int kMaxHalvings = 200;

}  // namespace

double SPACE::fCALC_COOL_DEM_NC(const NightCoolingMonth& c, double q) {
  const double nightCoefficient = (1 - c.recovery) * c.airCapacity * q;
  const double nightLoss =
      c.setPoint > 0 ? c.mjPerWattDay * nightCoefficient * c.hoursShare * c.days * (c.setPoint - c.nightTemperature)
                     : 0.0;
  const double losses = nightLoss + c.losses;
  const double ratio = (c.gains == 0 || losses <= 0) ? -1.0 : losses / c.gains;

  // Utilisation of the losses, with the time constant that the night ventilation shortens.
  double utilisation = 1.0;
  const double coefficients = c.ventilation + c.infiltration + c.transmission + nightCoefficient;
  if (coefficients != 0) {
    const double tau = (c.capacity / 3.6) / coefficients;
    if (tau != -1) {
      const double a = c.a0 + tau / c.tau0;
      // A ratio below 0 (gains below 0) uses every loss, as in the cooling utilisation.
      if (ratio >= 0 && a != -1) utilisation = heat_balance::Utilisation(ratio, a);
    }
  }
  const double demand = ratio <= c.ratioLimit ? c.demandFactor * (c.gains - losses * utilisation) : 0.0;
  return demand / (c.radiant + 1);
}

void SPACE::fQ_VENT_COOL_NC(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store) {
  const int hvac = parentPosition;
  const double area = store.Vnum(position, "AREA");
  const double largestFlow = store.Vnum(position, "MAX-FLOW-NC") * area;
  const double nightHours = store.Vnum(position, "MAX-HOURS-NC");

  NightCoolingMonth month;
  if (store.Vcodid(position, "HEAT-REC-SYSTEM") != 1 && store.Vcodid(position, "HEAT-REC-VAR-EFF") == 2) {
    month.recovery = store.Vnum(position, "HEAT-REC-SEFF");
  }
  month.transmission = store.Vnum(position, "H-TR");
  month.capacity = store.V1lnum(position, "CM", 1);
  month.airCapacity = defaults.Value("D014");
  month.mjPerWattDay = defaults.Value("D008");
  month.ratioLimit = defaults.Value("D013");
  month.demandFactor = defaults.Value("D038");
  // Only the mixed-mode substitution: night cooling runs in the actual building alone.
  const Monthly setPoints = heat_balance::CoolingSetPoints(store, defaults, position, hvac, generalPosition, false);
  const int type = store.Vcodid(hvac, "TYPE");
  month.radiant = heat_balance::RadiantTerm(defaults, heat_balance::MeanOutdoorAirFlow(store, tables, position),
                                            heat_balance::ActualRadiantShare(store, tables, hvac, type));

  const Monthly nightMonths = heat_balance::MonthlyRow(tables, "tNIGHT_COOL_MONTH");
  const Monthly days = heat_balance::MonthlyRow(tables, "NJ");
  const Monthly nightAir = heat_balance::WeatherRow(tables, store, generalPosition, "T025nc");
  const Monthly daytimeAir = heat_balance::MonthlyRow(tables, "T025");
  const Monthly internal = ReadMonthly(store, position, "Q-I");
  const Monthly solar = ReadMonthly(store, position, "Q-SUN");
  const Monthly opaque = ReadMonthly(store, position, "Q-SUN-NT");
  const Monthly collector = ReadMonthly(store, position, "Q-SC-COOL");
  const Monthly transmissionLoss = ReadMonthly(store, position, "Q-TR-COOL");
  const Monthly ventilationLoss = ReadMonthly(store, position, "Q-VENT-COOL");
  const Monthly infiltration = ReadMonthly(store, position, "H-INF-COOL");
  const Monthly ventilation = ReadMonthly(store, position, "H-VENT-COOL");

  const PROJECTTables::NumericTable timeConstants = tables.Numeric("tTCcool");
  Monthly coefficient{}, loss{}, flow{}, ratio{};
  for (size_t m = 0; m < 12; ++m) {
    if (static_cast<int>(nightMonths[m]) != 1) continue;
    const int mode = store.V1lint(position, "COOL-MODE", static_cast<int>(m));
    month.a0 = timeConstants.Value(mode, 1);
    month.tau0 = timeConstants.Value(mode, 2);
    month.nightTemperature = nightAir[m];
    month.days = days[m];
    month.hoursShare = nightHours / (days[m] * 24);
    month.setPoint = setPoints[m];
    month.gains = internal[m] + solar[m] + opaque[m] + collector[m];
    month.losses = transmissionLoss[m] + ventilationLoss[m];
    month.infiltration = infiltration[m];
    month.ventilation = ventilation[m];

    // Nothing to remove: no night flow, no ratio and so no fan energy.
    const double withoutNight = fCALC_COOL_DEM_NC(month, 0);
    if (withoutNight <= 0) continue;

    double found = largestFlow;
    if (fCALC_COOL_DEM_NC(month, largestFlow) <= 0) {
      // The largest flow removes the whole demand: halve it until a demand remains.
      double trial = largestFlow, remaining = 0.0;
      for (int k = 0; k < kMaxHalvings; ++k) {
        trial /= 2;
        remaining = fCALC_COOL_DEM_NC(month, trial);
        if (remaining > 0) break;
      }
      const double drop = withoutNight - remaining;
      if (drop <= 0) {
        StopRun("\n\nERROR: Night cooling specifications in ZONE [" + store.Object(position).name +
                "] generate values outside the range which can be processed within TOLV.\n");
      }
      // Where the straight line reaches zero, but never more than the largest flow, which
      // already removes the whole demand.
      found = std::min(withoutNight * trial / drop, largestFlow);
    }

    // The night coefficient expressed against the daytime ventilation temperature difference,
    // so that the cooling time constant can count it with the daytime coefficients; the loss
    // is the night loss of the flow found.
    const double night = (1 - month.recovery) * month.airCapacity * found;
    const double tc = month.setPoint;
    if (tc <= 0) {
      coefficient[m] = night;
    } else if (tc == daytimeAir[m]) {
      // No daytime difference to refer to: the coefficient stays the night one.
      coefficient[m] = night;
      loss[m] = month.hoursShare * month.mjPerWattDay * night * days[m] * (tc - month.nightTemperature);
    } else {
      coefficient[m] = tc == month.nightTemperature ? 0.0 : night * (tc - month.nightTemperature) / (tc - daytimeAir[m]);
      loss[m] = month.hoursShare * coefficient[m] * month.mjPerWattDay * days[m] * (tc - daytimeAir[m]);
    }
    flow[m] = Quotient(found, area);
    ratio[m] = largestFlow > 0 ? found / largestFlow : 0.0;
  }
  heat_balance::WriteList(store, position, "H-VENT-COOL-NC", coefficient);
  heat_balance::WriteList(store, position, "Q-VENT-COOL-NC", loss);
  heat_balance::WriteList(store, position, "OPT-FLOW-NC", flow);
  heat_balance::WriteList(store, position, "RATIO-OPT-MAX-NC", ratio);
}
