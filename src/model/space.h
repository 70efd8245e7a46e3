// The heat-balance part of a zone: its envelope elements and fans, and the monthly heat-balance
// steps that run on the zone. Every step reads its inputs from, and writes its monthly lists to,
// keyword values of the zone's object in the store, so each step sees what the steps before it
// stored (six significant digits).
#pragma once

#include "model/record_list.h"
#include <optional>

#include "model/monthly_values.h"
#include "model/varnobject.h"
#include "model/fan.h"
#include "model/wall.h"

class BOC;
class PROJECTDefaults;
class PROJECTTables;

// What the night-cooling search needs of one month, gathered once so that each trial flow costs
// no lookups: the zone's heat-recovery efficiency, the share of the month's hours with night
// cooling, its days, cooling set point and night outdoor temperature, its gains and its losses
// during cooling without night cooling (MJ), the zone's coefficients (W/K), its heat capacity,
// the radiant term and the month's cooling utilisation constants, and the library constants.
struct NightCoolingMonth {
  double recovery = 0.0;
  double hoursShare = 0.0;
  double days = 0.0;
  double setPoint = 0.0;
  double nightTemperature = 0.0;
  double gains = 0.0;
  double losses = 0.0;
  double transmission = 0.0;
  double infiltration = 0.0;
  double ventilation = 0.0;
  double capacity = 0.0;
  double radiant = 0.0;
  double a0 = 0.0;          // constant part of the utilisation exponent
  double tau0 = 0.0;        // its time-constant divisor, h
  double airCapacity = 0.0; // W/K per l/s
  double mjPerWattDay = 0.0;
  double ratioLimit = 0.0;
  double demandFactor = 0.0;
};

struct SPACE : VARNObject {
  RecordList<WALL> walls;
  RecordList<FAN> fans;

  // The heating set points that the stratification step last wrote on this zone. While the store
  // still holds them, no set-up has written the zone's set points since, so a new calculation
  // starts again from the set points found before the rise (the "-ORI" copy): the rise counts
  // once, and the walls, calculated first, see the set points before it.
  std::optional<Monthly> raisedHeatSetPoints;

  // ---- Ventilation set-up and outdoor-air flows (run by the HVAC system before its zones) ----
  void fVENT_ZONE_HVAC(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  void fU_V_M(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);

  // ---- Thermal bridges and the transmission coefficient ----
  void fH_TR_TM_2013(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  void fH_TR_TM_NOT(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  void fH_TR_TM_NOT_S6(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  void fH_TR(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);

  // ---- Thermal capacity and time constants ----
  void fCM(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  void fTAU_HEAT(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  void fTAU_COOL(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);

  // ---- Ventilation and infiltration coefficients ----
  void fH_VENT_HEAT(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  void fH_VENT_COOL(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);

  // ---- Heating set points and stratification rise ----
  void fHEAT_QUASI_CONTINUOUS(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  // The zone's heating set points before any rise of an earlier calculation.
  Monthly HeatSetPointsBeforeRise(const BOC& store) const;
  // Puts those back in the store when an earlier calculation left its rise there; run as the
  // zone's calculation starts, before its walls.
  void RestoreHeatSetPoints(BOC& store);

  // ---- Transmission losses ----
  void fQ_TR_HEAT(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  void fQ_TR_COOL(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);

  // ---- Ventilation and infiltration losses, with night cooling ----
  void fQ_VENT_HEAT(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  void fQ_VENT_COOL(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  // Night cooling: the night-ventilation flow of each night-cooling month that just removes the
  // month's cooling demand, bounded by the zone's maximum flow, with its coefficient and loss.
  void fQ_VENT_COOL_NC(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  // The month's cooling demand (MJ) with a night-ventilation flow of q l/s; negative where the
  // utilised losses exceed the gains.
  static double fCALC_COOL_DEM_NC(const NightCoolingMonth& month, double q);

  // ---- Internal gains, solar gains and collector heat, gain totals ----
  void fQ_I(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  void fQ_SUN(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  void fQ_SC(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  void fQ_GAIN_HEAT(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  void fQ_GAIN_COOL(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);

  // ---- Gain utilisation and losses during cooling ----
  void fR_B_HEAT(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  void fR_B_COOL(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  void fQ_LOSS_COOL(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);

  // ---- Room heating and cooling demand, intermittent operation ----
  void fQ_DEM_HEAT_ROOM(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  void fQ_DEM_COOL_ROOM(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  void fHEAT_INTERMITTANCE(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  void fCOOL_INTERMITTANCE(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
};
