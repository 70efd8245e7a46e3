// Set-up and building-level values of the compliance object.
#include "model/compliance.h"

#include "core/auxiliar.h"
#include "core/boc.h"
#include "core/runstop.h"
#include "model/building_totals_rules.h"
#include "model/codes.h"

namespace {

// Run-type codes of the compliance object.
constexpr int kShellAndCoreBuilding = 2;    // "BR-S6-BTYPE"

}  // namespace

void COMPLIANCE::Init(PROJECTTables&, BOC& store) {
  // A Scottish compliance check, and the first stage of a Section 63 plan, of a building
  // described as shell and core assess it as a shell-and-core building at the design stage.
  bool shellAndCore;
  if (store.Vcodid(position, "BR-TYPE") == codes::kBrScotland) {
    shellAndCore = store.Vcodid(position, "BR-S6-BTYPE") == kShellAndCoreBuilding;
  } else {
    shellAndCore = store.Vcodid(position, "S63-TYPE") == codes::kS63ActionPlan &&
                   store.Vcodid(position, "S63-STAGE") == codes::kS63FirstStage &&
                   store.Vcodid(position, "BR-S6-BTYPE") == kShellAndCoreBuilding;
  }
  if (shellAndCore) {
    store.ModKey(position, "SHELL-AND-CORE", "YES");
    store.ModKey(position, "BR-STAGE", "As designed");
  }

  // The Scottish certificate and the Scottish compliance check follow rule sets that one run
  // can no longer apply together; the assessor has to run them apart.
  if (store.Vcodid(position, "EPC-TYPE") == codes::kEpcScotland &&
      store.Vcodid(position, "BR-TYPE") == codes::kBrScotland) {
    StopRun("\n\nERROR: Scotland's compliance calculation can no longer run simultaneously with EPC calculation.\n");
  }
}

void COMPLIANCE::fCalcInf(PROJECTDefaults&, PROJECTTables&, BOC& store) {
  double weighted = 0.0;
  double weights = 0.0;
  for (int i = 0, n = store.ObjectCount(); i < n; ++i) {
    if (store.Object(i).ClassName() != "ZONE") continue;
    const double w = store.Vnum(i, "AREA-SUR-EXT") * store.Vnum(i, "MULTIPLIER");
    weighted += store.Vnum(i, "Q50-INF") * w;
    weights += w;
  }
  store.ModKeyNumber(position, "Q50-INF-AVE", weights > 0.0 ? weighted / weights : weighted);
}

void COMPLIANCE::Calc(PROJECTDefaults& defaults, PROJECTTables& tables, PROJECTTables& hvgTables, BOC& store,
                      const std::string&) {
  fU_VALUES_INF(defaults, tables, store);
  fSOLAR_GAIN_CHECK(defaults, tables, store);
  fDHN_COMP_GUIDE_NO(defaults, tables, hvgTables, store);
}

void COMPLIANCE::fIF_RB_CHECK(PROJECTDefaults&, PROJECTTables&, BOC&) {}
