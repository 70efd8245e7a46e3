// Building-level steps of the calculation that work on the whole project: the energy by fuel
// with the primary energy, the hot-water and photovoltaic totals, the building environment,
// the main heating fuel and the solar-gain check.
#include <string>

#include "core/auxiliar.h"
#include "core/boc.h"
#include "core/runlog.h"
#include "model/building_totals_rules.h"
#include "model/codes.h"
#include "project/project.h"

namespace {

constexpr size_t kElectricityColumn = totals::kGridElectricity - 1;

// The ceiling of the photovoltaic total, MJ: in effect none.
constexpr double kPhotovoltaicCeiling = 999999999.0;

// "BUILDING-ENVIRONMENT" code positions of the service strategies 1, 2, 3, 5 and 6; a building
// whose zones emit no CO2 under any of them is unconditioned (position 6).

}  // namespace

void PROJECT::fENERGY_FUEL_TYPE(PROJECTDefaults&, PROJECTTables& tables) {
  BOC& store = inputStore;
  GENERAL& g = generals.front();
  g.KWH_FUEL_M = {};
  g.KWH_HEAT_DHW_FUEL_M = {};
  g.Q_FUEL_M = {};
  g.KWH_FUEL = {};
  g.Q_FUEL = {};
  g.KG_CO2_FUEL = {};
  g.KWH_PRIM_FUEL = {};
  g.KWH_HEAT_DHW_FUEL = {};
  Monthly circulationPumps{}, recoveryPumps{}, solarWaterHeating{}, collectorFans{};

  for (const HVAC& hvac : hvacs) {
    const double m = store.Vnum(hvac.position, "MULTIPLIER");
    for (size_t f = 0; f < kFuelCount; ++f) {
      for (size_t k = 0; k < 12; ++k) {
        g.KWH_FUEL_M[k][f] += m * hvac.kwh_fuel[k][f];
        g.KWH_FUEL[f] += m * hvac.kwh_fuel[k][f];
        g.KWH_HEAT_DHW_FUEL_M[k][f] += m * hvac.kwh_heat_fuel[k][f];
      }
      g.KWH_HEAT_DHW_FUEL[f] += m * hvac.kwh_heat_fuel[kYearRow][f];
    }
  }

  for (const DHW_GENERATOR& generator : dhwGenerators) {
    const FuelTable& delivered = generator.kwh_fuel;
    for (size_t f = 0; f < kFuelCount; ++f) {
      for (size_t k = 0; k < 12; ++k) {
        g.KWH_FUEL_M[k][f] += delivered[k][f];
        g.KWH_FUEL[f] += delivered[k][f];
        g.KWH_HEAT_DHW_FUEL_M[k][f] += delivered[k][f];
        g.KWH_HEAT_DHW_FUEL[f] += delivered[k][f];
      }
    }
    // A generator that serves no area runs no pumps; its solar water heating still counts.
    if (store.Vnum(generator.position, "AREA-SERVED") != 0.0) {
      const Monthly circulation = totals::ReadMonths(store, generator.position, "SEC-PUMP-ENERGY");
      const Monthly recovery = totals::ReadMonths(store, generator.position, "WWHRS-PUMP-ENERGY");
      for (size_t k = 0; k < 12; ++k) {
        circulationPumps[k] += circulation[k];
        recoveryPumps[k] += recovery[k];
      }
    }
    for (const SES& solar : generator.solarSystems) {
      if (store.Vnum(solar.position, "AREA-SERVED") == 0.0) continue;
      const Monthly aux =
          totals::ReadMonthsTimes(store, solar.position, "KWH-SES-AUX-M", store.Vnum(solar.position, "MULTIPLIER"));
      for (size_t k = 0; k < 12; ++k) solarWaterHeating[k] += aux[k];
    }
  }

  // The heat of combined heat and power counts under the generator's fuel; its heat for cooling
  // is delivered energy but neither heating nor hot water.
  for (const CHP_GENERATOR& generator : chpGenerators) {
    const int fuel = store.Vcodid(generator.position, "FUEL-TYPE");
    if (!totals::IsFuelCode(fuel)) continue;
    const size_t f = static_cast<size_t>(fuel - 1);
    const Monthly heat = totals::ReadMonths(store, generator.position, "KWH-HEAT-M");
    const Monthly heatForCooling = totals::ReadMonths(store, generator.position, "KWH-HEATCOOL-M");
    const Monthly water = totals::ReadMonths(store, generator.position, "KWH-DHW-M");
    for (size_t k = 0; k < 12; ++k) {
      g.KWH_FUEL_M[k][f] += heat[k] + heatForCooling[k] + water[k];
      g.KWH_FUEL[f] += heat[k] + heatForCooling[k] + water[k];
      g.KWH_HEAT_DHW_FUEL_M[k][f] += heat[k] + water[k];
      g.KWH_HEAT_DHW_FUEL[f] += heat[k] + water[k];
    }
  }

  for (const SOLAR_COLLECTOR& collector : solarCollectors) {
    const Monthly fan = totals::ReadMonths(store, collector.position, "KWH-AUX");
    for (size_t k = 0; k < 12; ++k) collectorFans[k] += fan[k];
  }

  // The electricity of pumps, solar water heating and collector fans is grid electricity.
  for (size_t k = 0; k < 12; ++k) {
    for (double kwh : {circulationPumps[k], recoveryPumps[k], solarWaterHeating[k], collectorFans[k]}) {
      g.KWH_FUEL_M[k][kElectricityColumn] += kwh;
      g.KWH_FUEL[kElectricityColumn] += kwh;
    }
  }

  for (size_t f = 0; f < kFuelCount; ++f) {
    for (size_t k = 0; k < 12; ++k) g.Q_FUEL_M[k][f] = codes::kMjPerKwh * g.KWH_FUEL_M[k][f];
    g.Q_FUEL[f] = codes::kMjPerKwh * g.KWH_FUEL[f];
    g.Q_HEAT_DHW_FUEL[f] = codes::kMjPerKwh * g.KWH_HEAT_DHW_FUEL[f];
  }

  // Grid electricity counts less the share that the power-factor correction saves.
  const bool jersey = totals::IsJersey(store, compliancePos);
  const double keptShare = 1.0 - totals::PowerFactorSaving(tables, store, generalPos);
  if (jersey) {
    double delivered = 0.0;
    for (size_t f = 0; f < kFuelCount; ++f) {
      delivered += f == kElectricityColumn ? g.KWH_FUEL[f] * keptShare : g.KWH_FUEL[f];
    }
    store.ModKeyNumber(generalPos, "KWH-JER", delivered);
  }

  // Primary energy: the annual factor of each fuel, and outside Jersey the monthly factors of
  // grid electricity.
  const char* factors = jersey ? "tKWH_PRIM_JER" : "tKWH_PRIM_2019";
  double primary = 0.0;
  for (size_t f = 0; f < kFuelCount; ++f) {
    const int fuel = static_cast<int>(f) + 1;
    if (f != kElectricityColumn) {
      g.KWH_PRIM_FUEL[f] = g.KWH_FUEL[f] * tables.Value(factors, 1, fuel);
    } else if (jersey) {
      g.KWH_PRIM_FUEL[f] = g.KWH_FUEL[f] * tables.Value(factors, 1, fuel) * keptShare;
    } else {
      for (size_t k = 0; k < 12; ++k) {
        g.KWH_PRIM_FUEL[f] +=
            g.KWH_FUEL_M[k][f] * tables.Value("tKWH_PRIM_ELEC_M", 1, static_cast<int>(k) + 1) * keptShare;
      }
    }
    primary += g.KWH_PRIM_FUEL[f];
  }
  store.ModKeyNumber(generalPos, "KWH-PRIM-JER", primary);
  store.ModKeyNumber(generalPos, "KWH-PRIM", primary);
}

void PROJECT::fQ_PRIM_DHW(PROJECTDefaults&, PROJECTTables&) {
  Q_PRIM_DHW = 0.0;
  for (const DHW_GENERATOR& generator : dhwGenerators) {
    for (double mj : totals::ReadMonths(inputStore, generator.position, "Q-PRIM-M")) Q_PRIM_DHW += mj;
  }
}

void PROJECT::fQ_PRIM_PV(PROJECTDefaults&, PROJECTTables&) {
  Q_PRIM_PV = 0.0;
  for (const PVS& array : photovoltaics) Q_PRIM_PV += inputStore.Vnum(array.position, "Q-DISP");
  if (Q_PRIM_PV > Q_PRIM_PV_MAX) Q_PRIM_PV = Q_PRIM_PV_MAX;
}

void PROJECT::fQ_PRIM_PV_MAX(PROJECTDefaults&, PROJECTTables&) { Q_PRIM_PV_MAX = kPhotovoltaicCeiling; }

void PROJECT::fBUILDING_ENVIRONMENT(PROJECTDefaults&, PROJECTTables&) {
  const BOC& store = inputStore;
  // CO2 of the zones by service strategy 1 to 6 (strategy 4 and any other value count nowhere).
  double strategyCo2[7] = {};
  for (const HVAC& hvac : hvacs) {
    for (const ZONE& zone : hvac.zones) {
      const int strategy = store.Vint(zone.position, "SERVICE-STRATEGY");
      if (strategy < 1 || strategy > 6 || strategy == 4) continue;
      strategyCo2[strategy] += store.Vnum(zone.position, "KG-CO2") * store.Vnum(zone.position, "MULTIPLIER");
    }
  }
  // A tie keeps the earlier strategy.
  int code = 1;
  double best = strategyCo2[1];
  if (!(strategyCo2[1] > 0.0)) {
    code = codes::kUnconditionedBuilding;
    best = 0.0;
  }
  const struct {
    int strategy;
    int code;
  } later[] = {{2, 2}, {3, 3}, {5, 4}, {6, 5}};
  for (const auto& candidate : later) {
    if (strategyCo2[candidate.strategy] > best) {
      code = candidate.code;
      best = strategyCo2[candidate.strategy];
    }
  }
  inputStore.ModKey(generalPos, "BUILDING-ENVIRONMENT", store.Vcod(generalPos, "BUILDING-ENVIRONMENT", code));
}

void PROJECT::fMAIN_FUEL_TYPE(PROJECTDefaults& defaults, PROJECTTables& tables) {
  generals.front().fMAIN_FUEL_TYPE(defaults, tables, inputStore);
}

void PROJECT::fSolarGainCheck(PROJECTDefaults& defaults, PROJECTTables& tables, PROJECTTables& hvgTables) {
  SendLog("Starting calculation...");
  // One "." per zone continues the line.
  for (HVAC& hvac : hvacs) hvac.fSolarGainCheck(defaults, tables, inputStore, hvgTables);
  SendLog(" OK\n");
  SendLog("Done\n");
}
