// The three ratings of a recommendation besides its payback: the impact of the measure on the
// building's energy and on its CO2, and its CO2 saving per pound.
#include "core/runlog.h"
#include "library/PROJECTLibraryDef.h"
#include "model/varnobject.h"
#include "scenarios/recommendation_rules.h"

namespace {

// By the relative saving 1 - after / before; the thresholds are strict, so a saving equal to
// one falls into the lower class, and a saving that is not a number rates LOW.
int ImpactClassOfSaving(const PROJECTDefaults& defaults, double before, double after) {
  if (before == 0) {
    // Also for CO2 figures: the message is the same.
    SendLog("\n\nWARNING: Building total energy is 0");
    WriteLog();
    return recommendations::kHigh;
  }
  const double saving = 1 - after / before;
  if (saving > defaults.Value("REC_DEF8")) return recommendations::kHigh;
  if (saving > defaults.Value("REC_DEF9")) return recommendations::kMedium;
  return recommendations::kLow;
}

}  // namespace

int VARNObject::fIMPACT_ENERGY(const PROJECTDefaults& defaults, double before, double after) {
  return ImpactClassOfSaving(defaults, before, after);
}

int VARNObject::fIMPACT_CO2(const PROJECTDefaults& defaults, double before, double after) {
  return ImpactClassOfSaving(defaults, before, after);
}

int VARNObject::fCARBON_SAVING_POUND(const PROJECTDefaults& defaults, double value) {
  if (value < defaults.Value("dCO2Save_Good_Fair")) return 1;
  if (value < defaults.Value("dCO2Save_Fair_Poor")) return 2;
  return recommendations::kSavingPoor;
}
