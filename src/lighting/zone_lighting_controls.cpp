// The factors that the zone's lighting controls put on its lighting energy: the efficacy
// correction of display lighting, the occupancy-control factor of general lighting, the standing
// (parasitic) power of the controls, and the time-switch factor of display lighting.
#include <algorithm>

#include "core/auxiliar.h"
#include "core/boc.h"
#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "model/codes.h"
#include "model/monthly_values.h"
#include "model/zone.h"

namespace {

// "LIGHT-OCC-SENS-T" code of a zone without occupancy sensing, and the codes (manual on) that
// count in spaces where manual switching does not.
constexpr int kNoOccupancySensing = 6;
constexpr int kManualOnAutoOff = 2;
constexpr int kManualOnDimmingOff = 3;
// "LIGHT-CONTROL" codes with a photoelectric part.
// Code numbers of the YES/NO lists.
constexpr int kNo = 2;

// Notional cases above this one cap the parasitic power of their zones.
constexpr int kLastUncappedNotionalCase = 11;

// Occupancy sensing counts for a sensor code other than "none", in a space whose activity lets it
// count whatever its size or in a small space, and, where the activity does not let manual
// switching count, only for sensors that need a manual switch-on.
bool OccupancySensingCounts(const PROJECTDefaults& defaults, const BOC& store, int zone) {
  const int sensing = store.Vcodid(zone, "LIGHT-OCC-SENS-T");
  if (sensing == kNoOccupancySensing) return false;
  if (store.V1lnum(zone, "BR-LIGHT-CHECK", 2) != 1 &&
      !(store.Vnum(zone, "AREA") < defaults.Value("LIGHT_CEN_AREA_OCC"))) {
    return false;
  }
  return store.V1lnum(zone, "BR-LIGHT-CHECK", 1) == 0 || sensing == kManualOnAutoOff || sensing == kManualOnDimmingOff;
}

}  // namespace

void ZONE::fLIGHT_DISPLAY(PROJECTDefaults& defaults, PROJECTTables&, BOC& store) {
  // The power that the set-up gave, unless the keyword still holds this step's own correction
  // of an earlier calculation.
  const double current = store.Vnum(position, "LIGHT-DISP-PW");
  const bool stale = light_display_was_corrected && current == light_display_corrected;
  const double given = stale ? light_display_uncorrected : current;
  store.ModKeyNumber(position, "LIGHT-DISP-PW-ORI", given);

  const double efficacy = store.Vnum(position, "LAMP-BALLAST-EFF-DL");
  if (store.Vcodid(position, "LIGHT-DISPLAY-EFF") == codes::kYes && efficacy != 0) {
    store.ModKeyNumber(position, "LIGHT-DISP-PW", given * (defaults.Value("LIGHT_5") / efficacy));
    light_display_was_corrected = true;
    light_display_uncorrected = given;
    light_display_corrected = store.Vnum(position, "LIGHT-DISP-PW");
    return;
  }
  if (stale) store.ModKeyNumber(position, "LIGHT-DISP-PW", given);
  light_display_was_corrected = false;
}

void ZONE::fLIGHT_FO(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store) {
  const double factor = OccupancySensingCounts(defaults, store, position)
                            ? tables.Value("LIGHT_FOC", 1, store.Vcodid(position, "LIGHT-OCC-SENS-T"))
                            : 1.0;
  light_occupancy_factor.fill(factor);
}

void ZONE::fLIGHT_PARASITIC(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store) {
  const int control = store.Vcodid(position, "LIGHT-CONTROL");
  const bool photoelectric = control == codes::kPhotoelectric || control == codes::kManualAndPhotoelectric;
  const int constantIlluminance = store.Vcodid(position, "CONSTANT-ILLUM");

  double power = store.Vnum(position, "LIGHT-PARAS-PW");
  if (power == codes::kNotGivenNumber) {
    power = photoelectric || constantIlluminance == codes::kYes ? defaults.Value("dParasiticPower") : 0.0;
  } else if (!photoelectric && constantIlluminance == kNo) {
    power = 0.0;  // no control that stands by
  }
  store.ModKeyNumber(position, "LIGHT-PARAS-PW", power);

  if (OccupancySensingCounts(defaults, store, position)) power += store.Vnum(position, "LIGHT-PARAS-PW-OCC");
  if (store.Value(generalPosition, "ACT-NOT").CodeText() == "NOT") {
    const int notionalCase = store.Vint(position, "NOT-CASE");
    if (notionalCase > kLastUncappedNotionalCase) {
      power = std::min(power, tables.Value("Not_Light_Paras_Power", 1, notionalCase));
    }
  }
  store.ModKeyNumber(position, "LIGHT-PARAS-PW-ALL", power);
}

void ZONE::fLIGHT_FOD(PROJECTDefaults& defaults, PROJECTTables&, BOC& store) {
  const double factor =
      store.Vcodid(position, "LIGHT-TIME-SWITCH") == codes::kYes ? 1 - defaults.Value("dDISP_LIGHT_SWITCH") : 1.0;
  store.ModKeyNumber(position, "LIGHT-FOD", factor);
}
