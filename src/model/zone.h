// Model record of a calculation zone: the heat-balance part (its envelope elements and the
// heat-balance steps) with the zone's own schedules, lighting working values, green-deal
// degradation sets and energy-by-fuel block. Everything else about the zone lives as keyword
// values of its "ZONE" object in the store.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/energy_by_fuel.h"
#include "model/space.h"

class BOC;
class PROJECTDefaults;
class PROJECTTables;
struct Co2Factors;

inline constexpr int kMonths = 12;
using MonthlyValues = std::array<double, kMonths>;

// Entries of a zone's green-deal degradation set.
inline constexpr int kZoneDegradationCount = 14;

struct ZONE : SPACE, ZoneEnergyByFuel {
  // Copies of the zone's "LIGHT-T-START", "LIGHT-T-END", "OCC-T-START" and "OCC-T-END" lists,
  // made by the set-up.
  std::vector<double> light_t_start;
  std::vector<double> light_t_end;
  std::vector<double> occ_t_start;
  std::vector<double> occ_t_end;

  // Lighting working values, reset by the set-up: the monthly occupancy-control factors, the
  // daylight factor of the latest lit hour, the monthly daily lighting sums (Wh/m2 a day) and the
  // monthly lighting energies and gains (kWh/m2) derived from them.
  MonthlyValues light_occupancy_factor{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  double light_hour_daylight_factor = 0.0;
  MonthlyValues light_daily_sum{};
  MonthlyValues light_energy{};
  MonthlyValues light_gain{};

  // Green-deal degradation for the current and for the potential management scores: cooling set
  // point, cooling SEER, equipment power, fresh-air rate, heating set point, heating seasonal
  // efficiency, hot-water use, display-lighting power, illuminance, lighting start time,
  // lighting end time, air permeability, ventilation SFP, system operating hours. Zero unless the
  // green-deal degradation steps fill them.
  std::array<double, kZoneDegradationCount> degradation_current{};
  std::array<double, kZoneDegradationCount> degradation_potential{};

  // ---- Set-up and the monthly calculation driver ----
  // Sets up the zone from its current keyword values before it joins its HVAC system.
  void Init(PROJECTDefaults& defaults, PROJECTTables& tables, PROJECTTables& activityDb, BOC& store);
  // Puts the lighting working values back to the state in which each calculation starts.
  void ResetLightingWorkingValues();
  // Writes the zone's 41 activity values: copied from the activity object that "ACTIVITY-REF"
  // names, else filled from the activity database by the zone's "ACTIVITY" number. A zone with
  // neither stops the run.
  void fCHECK_ACTIVITY(const PROJECTDefaults& defaults, PROJECTTables& general, PROJECTTables& activityDb,
                       BOC& store);
  // The zone's monthly calculation: its walls, envelope sums, the heat balance and the zone steps
  // in their fixed order, then the services-guide check of the actual building.
  void Calc(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store, PROJECTTables& hvgTables);

  // ---- Lighting energy with daylight and controls ----
  // The display power that the display step wrote in the latest calculation and the power it
  // corrected, so that a calculation without a new set-up corrects the set-up's power again
  // rather than its own result.
  bool light_display_was_corrected = false;
  double light_display_corrected = 0.0;
  double light_display_uncorrected = 0.0;

  // The zone's lighting step: display, installed power, daylight and controls over the hourly
  // day of each month, parasitic power; writes "LIGHT-ENERGY", "LIGHT-GAIN" and "Q-I-LI".
  void fLIGHT_ENERGY(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  // Installed power, daylight factors, occupancy control and the representative days; writes
  // "LIGHT-WHJ" and "AE-PLG". The daily sums start from zero in every calculation.
  void fLIGHT_WHJ(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  // The external illuminance of month (1 to 12) at an hour of the day, kilolux; 0 outside the
  // hours of the weather tables.
  double fLIGHT_EEXT_H(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store, int month, double hour);
  void fLIGHT_DF(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  void fLIGHT_FO(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  void fLIGHT_FOD(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  void fLIGHT_DISPLAY(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  void fLIGHT_PARASITIC(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  // The three rule sets of installed lighting power and the one that a run's codes choose.
  enum class LightingPowerRules { Older, Rules2021, GreenDeal };
  static LightingPowerRules InstalledPowerRules(const BOC& store, int compliancePosition);
  void fLIGHT_PW(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  void fLIGHT_PW2021(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  void fLIGHT_PW_GD(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  // Equipment and lighting energy for the system totals.
  void fQ_PRIM_EQUP(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  void fQ_PRIM_LI(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);

  // ---- Hot water, pumps and auxiliary energy ----
  // "Q-DHW" and "DHW-DIST-LOSS": the month's hot-water heat and its pipe loss, MJ.
  void fQ_DHW(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  // "KWH-PUMP-AUX-M": the pump energy of each month, kWh per m2.
  void fQ_AUX(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  // Fan power terms and the zone's auxiliary energy (fans, pumps and further fans); runs after
  // the zone's delivered heating of the same calculation.
  void fAUX_ENERGY(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);

  // ---- Delivered heating and cooling, energy by fuel and CO2 ----
  // Room demand less the combined heat and power share, over the seasonal efficiency (ratio).
  // A zone that needs a positive efficiency and has none stops the run.
  void fQ_PRIM_HEAT(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  void fQ_PRIM_COOL(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  // The comparison building's heating seasonal efficiency of one heat source, returned as the
  // source's load share over that efficiency (0 for an efficiency of 0): before 2021 and under
  // the 2021 rules (with the modular-building flag).
  double fHSSeff(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store, const std::string& heatSource,
                 const std::string& fuel, double load, int hvacType, int generalPos, int zonePos);
  double fHSSeff2021(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store, const std::string& heatSource,
                     const std::string& fuel, double load, int hvacType, int generalPos, int zonePos, bool modular);
  // The zone's energy by month and fuel (heating, cooling, lighting, auxiliary) with its CO2;
  // the second form takes the building's CO2 factors read once for all zones of a system.
  void fFUEL_TYPE_CO2(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  void fFUEL_TYPE_CO2(PROJECTTables& tables, BOC& store, const Co2Factors& factors);

  // ---- Zone checks ----
  // Services compliance-guide values of the actual building's zone.
  void fCOMP_GUIDE_NO(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store, PROJECTTables& hvgTables);
  // The zone's solar gains against their limits.
  void fSolarGainCheck(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  // The zone's CO2 shares for the improvement factor and the renewable benchmark.
  void fIFRBCO2(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);

  // ---- Comparison buildings (defined in comparison/) ----
  // The zone's ZONE object of the comparison building, appended to `comparison`, from the
  // actual zone's object at `position`.
  void Notional(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store, BOC& comparison, int position);
};
