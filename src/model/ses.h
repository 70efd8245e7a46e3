// Model record of a solar water-heating system of a hot-water generator: the record head and
// nothing else; every value lives as a keyword of its "SES" object. The parent position is the
// store position of the generator whose water it pre-heats.
#pragma once

#include "model/varnobject.h"

class BOC;
class PROJECTDefaults;
class PROJECTTables;

struct SES : VARNObject {
  // The irradiation of the collector plane, then the solar heat and pump energy.
  void Calc(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  // "Q-RAD-M" and "Q-RAD": monthly irradiation on the collector plane (solar_plane.h).
  void fQ_RAD(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  // "Q-SES-HW-M" and "KWH-SES-AUX-M" by the monthly correlation method, and the solar volume
  // held in the generator's store.
  void fQ_SES(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  // A solar system has no improvement recommendation of its own.
  void Recommendation(PROJECTDefaults&, PROJECTTables&, BOC&) {}
  void TEST() const { VARNObject::TEST(); }

  // ---- Comparison buildings (defined in comparison/) ----
  // A copy of the actual object at `position` in the comparison building; no generator calls
  // it, so comparison buildings hold no such object.
  void Notional(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store, BOC& comparison, int position);
};
