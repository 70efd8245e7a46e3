// The heat-balance part of a zone: its envelope elements and fans, and the monthly heat-balance
// steps that run on the zone. Every step reads its inputs from, and writes its monthly lists to,
// keyword values of the zone's object in the store, so each step sees what the steps before it
// stored (six significant digits).
#pragma once

#include <deque>

#include "model/varnobject.h"
#include "model/fan.h"
#include "model/wall.h"

class BOC;
class PROJECTDefaults;
class PROJECTTables;

struct SPACE : VARNObject {
  std::deque<WALL> walls;
  std::deque<FAN> fans;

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

  // ---- Transmission losses ----
  void fQ_TR_HEAT(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  void fQ_TR_COOL(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);

  // ---- Ventilation and infiltration losses, with night cooling ----
  void fQ_VENT_HEAT(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  void fQ_VENT_COOL(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);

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
