// Model record of a combined heat and power generator. It is an accumulator: its set-up gives it
// monthly lists of zeros and records it on the general object as "CHP-POS"; the zones and the
// hot-water generators of systems that use it add into its lists the fuel it burns for their
// heat; its calculation then turns that fuel into CO2, generated electricity and the CO2 and
// primary energy that electricity displaces. Every value lives as a keyword of its object.
#pragma once

#include "model/varnobject.h"

class BOC;
class PROJECTDefaults;
class PROJECTTables;

struct CHP_GENERATOR : VARNObject {
  // Zeroes the six monthly lists and records the generator's store position as "CHP-POS" on its
  // general object, so that with several generators the last one set up is the one in use.
  void Init(BOC& store);
  // Zeroes the six monthly lists into which the zones and hot-water generators add, so that
  // every calculation of the building starts its sums afresh, also one that follows another
  // calculation of the same store without a new set-up.
  void ResetSupply(BOC& store);
  // The CO2 of the fuel burnt, the electricity generated and what it displaces, then, for the
  // actual building under a compliance check with services guide values, the guide value.
  void Calc(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store, PROJECTTables& hvgTables);

  // "KG-CO2-M", "KG-CO2", "KG-CO2-HEAT", "KG-CO2-COOL", "KG-CO2-DHW".
  void fKG_CO2_PROD(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  // "KWH-DISP-M", "KWH-DISP": heat supplied over the heat-to-power ratio.
  void fDISP(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  // "KG-CO2-DISP-M", "KG-CO2-DISP", "KWH-PRIM-DISP-M", "KWH-PRIM-DISP".
  void fKG_CO2_DISP(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  // "HVACGUIDE-CHP": the guide value when the generator supplies space heating or hot water,
  // -1111 otherwise.
  void fCOMP_GUIDE_NO(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store, PROJECTTables& hvgTables);

  // A generator has no improvement recommendation of its own.
  void Recommendation(PROJECTDefaults&, PROJECTTables&, BOC&) {}
  void TEST() const { VARNObject::TEST(); }
};
