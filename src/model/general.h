// Model record of a general object with the improvement measures read after it, and the
// building's energy by fuel. The general object carries the building's role, its address and
// certificate data and, once the building is calculated, its totals as keyword values; the
// per-fuel tables beside them are read directly by the later steps and the reports.
#pragma once

#include "model/record_list.h"

#include "model/building_totals_rules.h"
#include "model/improvement_measure.h"
#include "model/varnobject.h"

class BOC;
class PROJECTDefaults;
class PROJECTTables;

struct GENERAL : VARNObject {
  RecordList<IMPROVEMENT_MEASURE> improvementMeasures;

  // The building's energy by fuel: rows are the months January (0) to December (11), column
  // c - 1 holds fuel code c. The energy-by-fuel step of the project sets every table at the start
  // of each calculation; the CO2 table is filled by fKG_CO2.
  totals::MonthByFuel KWH_FUEL_M{};           // delivered energy, kWh
  totals::ByFuel KWH_FUEL{};                  // delivered energy of the year, kWh
  totals::MonthByFuel KWH_HEAT_DHW_FUEL_M{};  // heating and hot water, kWh
  totals::ByFuel KWH_HEAT_DHW_FUEL{};         // heating and hot water of the year, kWh
  totals::MonthByFuel Q_FUEL_M{};             // KWH_FUEL_M x 3.6, MJ
  totals::ByFuel Q_FUEL{};                    // KWH_FUEL x 3.6, MJ
  totals::ByFuel Q_HEAT_DHW_FUEL{};           // KWH_HEAT_DHW_FUEL x 3.6, MJ
  totals::ByFuel KG_CO2_FUEL{};               // CO2 of the year, kg
  totals::ByFuel KWH_PRIM_FUEL{};             // primary energy of the year, kWh

  // ---- Set-up after loading (general.cpp) ----
  // Completes and checks the general object of a loaded building: the district-heating factors
  // (written into the run's factor tables, where they hold for every later building of the run),
  // the joined address, the actual building's certificate and foundation-area checks, and the
  // fitted-out area ratio. Stops the run on the checks that fail.
  void Init(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  // "SC-ACTUAL-RATIO" of the compliance object: the share of the zones' floor area that is not
  // assumed shell-and-core.
  void fSC_ACTUAL_RATIO(PROJECTTables& tables, BOC& store);

  // ---- The building totals, in their fixed order (general.cpp) ----
  void Calc(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);

  // "AREA": the treated floor area of the HVAC systems; a building without any stops the run.
  // "KWH-HEAT-DEMAND-M", "KWH-COOL-DEMAND-M": the zones' monthly room demand (general_demand.cpp).
  void fAREA(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  void fENERGY_DEMAND(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);

  // Delivered energy by end use with its CO2, the totals with and without the electricity that
  // combined heat and power displaces, the price-weighted total and the heating, cooling and
  // hot-water energy by fuel (general_end_use.cpp).
  void fENERGY_END_USE(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);

  // On-site generation credited in full against the primary and delivered energy, and its
  // displaced CO2 (general_renewables.cpp).
  void fENERGY_RENEWABLES(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  void fKG_CO2_DISP(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  // On-site generation credited month by month only up to the building's own electricity use,
  // combined heat and power first, then wind, then photovoltaics (general_renewables.cpp).
  void fDISP_ENERGY_RENEWABLES(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);

  // CO2 by fuel, "KG-CO2-EXCL-RENEWABLES" and the net "KG-CO2" (general_co2.cpp).
  void fKG_CO2(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);

  // ---- After the building environment (general_main_fuel.cpp) ----
  // "MAIN-FUEL-TYPE", the heat-pump totals and the gas rule for the comparison buildings.
  void fMAIN_FUEL_TYPE(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);

  // ---- Comparison buildings (defined in comparison/) ----
  // The GENERAL object of a comparison building, the first of its store.
  void Notional(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store, BOC& comparison);
  // The table settings of the second current-method variant, by the actual building's
  // "BR-TYPE"; they hold for the rest of the run. No step of a run calls it.
  void fNOTIONAL_OPTION2(PROJECTTables& tables, BOC& store);
};
