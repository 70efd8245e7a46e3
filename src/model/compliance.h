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

  // ---- Compliance input files of the sibling tools (defined in writers/) ----
  // The UK compliance input file ("_osmit.inp") and the Jersey one ("_fenta.inp") of the actual
  // building whose first compliance object this is, each with its digest file keyed from this
  // object's own key tables: the opening blocks, the check blocks and then the two audit texts
  // as given. The UK file also takes the six figures of a modular second comparison (CO2, its
  // target, primary energy, its target, delivered energy, its target), which no run computes.
  void fWriteInputFile(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store, const std::string& path,
                       std::string actualAudit, std::string notionalAudit, double co2Second, double co2TargetSecond,
                       double primarySecond, double primaryTargetSecond, double deliveredSecond,
                       double deliveredTargetSecond);
  void fWriteInputFile_J(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store, const std::string& path,
                         std::string actualAudit, std::string referenceAudit);
  // The blocks of those files, each returning its text: the project and run-setting blocks, the
  // emission and energy figures per m2 with their targets and modular factors (CHECK1), the
  // envelope statistics and the services checks (CHECK2), the zones' solar-gain checks (CHECK3),
  // the Jersey air permeability (CHECK4) and the empty families CHECK5 and CHECK6.
  std::string fINIT(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  std::string fCHECK1(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store, double co2Second,
                      double co2TargetSecond, double primarySecond, double primaryTargetSecond, double deliveredSecond,
                      double deliveredTargetSecond);
  std::string fCHECK2(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  std::string fCHECK3(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  std::string fCHECK4(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  std::string fCHECK5(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  std::string fCHECK6(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  std::string fINIT_J(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  std::string fCHECK1_J(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  std::string fCHECK2_J(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  std::string fCHECK3_J(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  std::string fCHECK4_J(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  std::string fCHECK5_J(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);
  std::string fCHECK6_J(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store);

  // ---- Comparison buildings (defined in comparison/) ----
  // The COMPLIANCE object of a comparison building: the actual object's name and run-type codes.
  void Notional(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store, BOC& comparison);
};
