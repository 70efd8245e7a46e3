// The building's solar-gain flag and its district-heating guide value for the compliance
// documents.
#include <string>

#include "core/auxiliar.h"
#include "core/boc.h"
#include "library/PROJECTLibraryTab.h"
#include "model/codes.h"
#include "model/compliance.h"

namespace {

constexpr int kSubjectToCheck = 1;       // zone "SOLAR-GAIN-CHECK" "YES"
constexpr int kDistrictHeatSource = 15;  // HVAC "HEAT-SOURCE" "District heating"
constexpr int kDistrictHeatFuel = 13;    // HVAC "FUEL-TYPE" "District Heating"
constexpr double kNotApplicable = -1111;

// Whether one of the hot-water generators the system serves is in use.
bool ServesActiveHotWater(const BOC& store, int system) {
  for (int generator : store.Vlrefid(system, "DHW-SERVED-REF")) {
    if (store.Vcod(generator, "ACTIVATED") == "YES") return true;
  }
  return false;
}

}  // namespace

void COMPLIANCE::fSOLAR_GAIN_CHECK(PROJECTDefaults&, PROJECTTables&, BOC& store) {
  // Without a zone subject to the check, the flag keeps what the input gave it.
  for (int i = 0, n = store.ObjectCount(); i < n; ++i) {
    if (store.Object(i).ClassName() == "ZONE" && store.Vcodid(i, "SOLAR-GAIN-CHECK") == kSubjectToCheck) {
      store.ModKey(position, "SOLAR-GAIN-CHECK", "YES");
      return;
    }
  }
}

void COMPLIANCE::fDHN_COMP_GUIDE_NO(PROJECTDefaults&, PROJECTTables&, PROJECTTables& hvgTables, BOC& store) {
  double value = kNotApplicable;
  for (int i = 0, n = store.ObjectCount(); i < n; ++i) {
    if (store.Object(i).ClassName() != "HVAC-SYSTEM") continue;
    const bool servesHotWater = ServesActiveHotWater(store, i);
    if (store.Vcodid(i, "TYPE") == codes::kNoHeatingOrCooling) continue;
    // A district-heating system in use: it heats a floor area or an active hot-water generator.
    if (store.Vcodid(i, "HEAT-SOURCE") == kDistrictHeatSource && store.Vcodid(i, "FUEL-TYPE") == kDistrictHeatFuel &&
        (store.Vnum(i, "AREA") > 0.0 || servesHotWater)) {
      value = hvgTables.Value("tCOMPGUIDE_DHN", 1, 1);
      break;
    }
  }
  store.ModKeyNumber(position, "HVACGUIDE-DHN", value);
}
