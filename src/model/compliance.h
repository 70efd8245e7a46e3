// Model record of a compliance object; it keeps its own copy of the sibling tools' key tables.
// Everything else about the object lives as its keyword values: the run-type codes, and the
// building-level compliance values that the steps below write.
#pragma once

#include <string>

#include "model/varnobject.h"
#include "library/qunkeys.h"

class BOC;
class PROJECTDefaults;
class PROJECTTables;

struct COMPLIANCE : VARNObject {
  QUNKEYS keys;

  // Set-up of the run-type keywords as the building is loaded: the Scottish shell-and-core rule,
  // and the refusal of run types that cannot be assessed together. Running it again on the same
  // object gives the same result.
  void Init(PROJECTTables& tables, BOC& store);
  // "Q50-INF-AVE": the zones' air permeability weighted by their exposed area.
  void fCalcInf(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  // The values that the compliance documents need, just before a compliance input file is
  // written: the envelope U-value statistics, the solar-gain flag and the district-heating guide
  // value. The input path is not used.
  void Calc(PROJECTDefaults& defaults, PROJECTTables& tables, PROJECTTables& hvgTables, BOC& store,
            const std::string& inputPath);
  // Area-weighted, highest and lowest U-values and areas of each kind of envelope element, for
  // the building and by orientation, the elements with the extreme U-values, and the
  // air-permeability flag "Q50-INF-CHECK" (compliance_envelope.cpp).
  void fU_VALUES_INF(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  // "SOLAR-GAIN-CHECK": "YES" when any zone is subject to the solar-gain check
  // (compliance_guide.cpp).
  void fSOLAR_GAIN_CHECK(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  // "HVACGUIDE-DHN": the district-heating guide value when a district-heating system is in use,
  // else -1111 (compliance_guide.cpp).
  void fDHN_COMP_GUIDE_NO(PROJECTDefaults& defaults, PROJECTTables& tables, PROJECTTables& hvgTables, BOC& store);
  // The check against a comparison building is the project's (PROJECT::fIF_RB_CHECK); this one
  // does nothing and nothing calls it.
  void fIF_RB_CHECK(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);

  // ---- Comparison buildings (defined in comparison/) ----
  // The COMPLIANCE object of a comparison building: the actual object's name and run-type codes.
  void Notional(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store, BOC& comparison);
};
