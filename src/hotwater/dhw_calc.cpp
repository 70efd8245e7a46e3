// The hot-water generator's calculation: its steps in the one order in which each finds on the
// generator what the steps before it wrote.
#include "core/boc.h"
#include "model/dhw_generator.h"

namespace {

// "BR-TYPE" codes of the compliance runs that show services compliance-guide values: England,
// Scotland, Jersey and Wales.
bool ShowsGuideValues(int brType) { return brType == 2 || brType == 3 || brType == 6 || brType == 7; }

}  // namespace

void DHW_GENERATOR::Calc(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store, PROJECTTables& hvgTables) {
  const bool actual = store.Vcod(generalPosition, "ACT-NOT") == "ACT";
  if (actual && ShowsGuideValues(store.Vcodid(compliancePosition, "BR-TYPE"))) {
    fCOMP_GUIDE_NO(defaults, tables, store, hvgTables);
  }
  fDEMAND_DIST_LOSSES(defaults, tables, store);
  fDEMAND_DIST_LOSSES_ADJUST(defaults, tables, store);
  fDEMAND_ADJUST_WWHRS(defaults, tables, store);
  fWWHRS_PUMP(defaults, tables, store);
  // The solar systems add the volume they keep in this generator's store; it starts from zero
  // in every calculation, so a building calculated again ends with the same store.
  store.ModKey(position, "STORE-VOL-SES", "0");
  for (SES& system : solarSystems) system.Calc(defaults, tables, store);
  fSTOR_LOSS(defaults, tables, store);
  fTOTAL_VALUES(defaults, tables, store);
  fSEC_CIRC(defaults, tables, store);
  fDIST_EFF(defaults, tables, store);
  fSEC_CIRC_PUMP(defaults, tables, store);
  // A comparison building keeps the efficiency its input gives.
  if (actual) fHEAT_GEN_EFF(defaults, tables, store);
  fDHW_ENERGY(defaults, tables, store);
  fFUEL_TYPE_CO2(defaults, tables, store);
}
