// Model record of a solar air collector: an absorber on one or more external walls through or
// behind which outdoor air is drawn, warmed by the sun and supplied to the zones it serves. A
// transpired collector ("TYPE-COLLECTOR" code 1) has a perforated absorber the air passes
// through; any other code is a non-transpired collector. Month by month the collector yields the
// heat it adds to the supply air and the energy of its own fan, as "Q-TOT" and "Q-TOT-DIRECT",
// which the zone heat balance shares out among the zones. The building project links walls and
// zones to the collector before its calculation; every value lives as a keyword of its object.
#pragma once

#include "model/varnobject.h"

class BOC;
class PROJECTDefaults;
class PROJECTTables;

struct SOLAR_COLLECTOR : VARNObject {
  // Empties the links to walls and zones ("WALL-N", "ZONE-N", "ZONE-SUPPLY" 0 and a
  // "ZONE-SET-POINT" of twelve zeros), so that every calculation of the building links its
  // collectors afresh instead of adding to the links of the one before.
  void ResetLinks(BOC& store);

  // The collector's area, flow, heat and fan energy, and the totals "Q-TOT" and "Q-TOT-DIRECT".
  // A collector without linked walls or area gets zero heat and fan energy.
  void Calc(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  // "Q-TOT" and "Q-TOT-DIRECT" from the heat of its kind, the heat recovered and the fan energy.
  void fQtot(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);

  // ---- Transpired collector (solar_collector_efficiency.cpp) ---------------------------------
  // The efficiency passes: one at the design flow, or four in which the flow follows the served
  // zones' set point ("OPERATION-TYPE" 2); writes "Q-TSC", "REP-Q-TSC", the diagnostic lists,
  // the flows of every pass in "REP-AIR-FLOW-RATE" and, for the set-point control, the last flow
  // in "AIR-FLOW-RATE". Each calculation starts the diagnostic lists afresh.
  void fCollEff(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  // One pass of the absorber's heat balance at the flow of the last twelve values of
  // "REP-AIR-FLOW-RATE"; appends to the six diagnostic lists of the heat balance.
  void fCollEff_fixflow(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  // The useful heat of a transpired collector: the passes of fCollEff.
  void fQtsc(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);

  // ---- Fan energy, heat recovery, non-transpired collector (solar_collector_fan.cpp) ---------
  // "KWH-AUX": the energy of a fan of its own while the collector serves zones.
  void fQaux(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  // "Q-HEAT-REC": a transpired collector recovers no heat; twelve zeros.
  void fQheatrec(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  // "Q-NTSC": the heat a non-transpired collector's air takes up from the radiation on its walls.
  void fQntsc(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);

  // No step calls it.
  void Recommendation(PROJECTDefaults&, PROJECTTables&, BOC&) {}
  void TEST() const { VARNObject::TEST(); }
};

// The row of the monthly plane-irradiation tables ("T033_") for a wall's "ORIENTATION" code:
// the compass codes 1 to 8 of walls (South first, clockwise) name the rows of the plane codes
// (North first); code 9, horizontal, keeps its own row.
int CollectorPlaneRow(int wallOrientationCode);
