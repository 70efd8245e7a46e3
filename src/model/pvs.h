// Model record of a photovoltaic array. From the monthly irradiation of its panel plane, its
// peak power and two library factors by module type (overshading, and the ventilation of the
// modules), it gives the electricity generated month by month, scaled by the building's
// fitted-out share, with the CO2 and primary energy that electricity displaces. A comparison
// building of a Scottish run takes a fixed yield per square metre of panel instead. Every value
// lives as a keyword of its object.
#pragma once

#include "model/varnobject.h"

class BOC;
class PROJECTDefaults;
class PROJECTTables;

struct PVS : VARNObject {
  // The irradiation of the panel plane ("Q-RAD-M", "Q-RAD"), then the electricity displaced.
  void Calc(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  // "KW-PEAK" when not given, "Q-DISP-M", "Q-DISP", "KWH-DISP-M", "KWH-DISP" and the CO2 and
  // primary energy displaced.
  void fQ_DISP(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);

  // An array has no improvement recommendation of its own.
  void Recommendation(PROJECTDefaults&, PROJECTTables&, BOC&) {}
  void TEST() const { VARNObject::TEST(); }

  // ---- Comparison buildings (defined in comparison/) ----
  // The current notional building's one photovoltaic array, sized from the actual building's
  // figures; the record's general position is the actual building's.
  void Notional(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store, BOC& comparison, int notionalCase);
};
