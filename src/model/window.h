// Model record of a window or rooflight of a wall, with its own thermal bridges.
#pragma once

#include <string>
#include <string_view>

#include "model/record_list.h"

#include "model/varnobject.h"
#include "model/tm_bridge.h"

class BOC;
class PROJECTDefaults;
class PROJECTTables;

struct WINDOW : VARNObject {
  RecordList<TM_BRIDGE> tmBridges;

  // ---- Set-up ----
  // The window's transmittances, frame factor and projection ratios for its building's role.
  void Init(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);

  // ---- U-value, heat loss, shading and solar gain ----
  void fU_VALUE(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  void fH_TR(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  void fF_SUN(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  void fQ_SUN_T(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);

  // ---- Calculation driver ----
  void Calc(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);

  // ---- Comparison buildings (defined in comparison/) ----
  // The one window object that carries the glazing of a comparison wall (a band of glazing) or
  // roof (`count` roof-lights of `area` each), named after the wall; the record is not read.
  void Notional(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store, BOC& comparison, std::string_view wallName, double area, double aspectRatio, int typeEnv,
                int caseNumber, int count);
  // The comparison building's display window of this actual display window, of the area and
  // aspect ratio the wall transform gives it.
  void NotionalDisp(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store, BOC& comparison, double area, double aspectRatio, int caseNumber);
};
