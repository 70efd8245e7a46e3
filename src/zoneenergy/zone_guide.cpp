// Services compliance-guide values of a zone of the actual building: beside the zone's own
// terminal-unit, zonal supply and exhaust fan powers the guide's values for them, the guide value
// of zonal heat recovery, the zone's lighting efficacy (from whichever description of the
// lighting it gives) with the guide's value, and the display-lighting guide value. The engine
// compares nothing: the compliance-document writers copy the values.
#include <string>
#include <vector>

#include "core/auxiliar.h"
#include "core/boc.h"
#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "model/codes.h"
#include "model/zone.h"
#include "zoneenergy/services_guide.h"

namespace {

constexpr double kMissing = -5555.0;

// The fan-power list form of the compliance documents: "{a,b}", no blanks.
std::string CompactList(const std::vector<double>& values) {
  std::string text = "{";
  for (size_t i = 0; i < values.size(); ++i) {
    if (i > 0) text += ",";
    text += num2string(values[i], -1);
  }
  return text + "}";
}

}  // namespace

void ZONE::fCOMP_GUIDE_NO(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store, PROJECTTables& hvgTables) {
  const int c = compliancePosition;
  std::vector<double> guide;
  std::vector<double> own;

  // Terminal units of the system.
  const int type = store.Vcodid(parentPosition, "TYPE");
  if (tables.Value("tSYS_VENT", 1, type) == 1 && (type == 14 || type == 15)) {
    guide.push_back(GuideValue(store, hvgTables, c, "ZONE_SFP_", {type}));
    own.push_back(store.Vnum(position, "SFP-TU"));
  }

  // Zonal supply ventilation and its heat recovery.
  const int ventilatedBy = store.Vcodid(position, "VENT-ZONE-HVAC");
  const int ventilation = store.Vcodid(position, "Q-V-TYPE");
  double heatRecoveryGuide = kMissing;
  if (ventilatedBy == 1 && ventilation == 2) {
    const int recovery = store.Vcodid(position, "HEAT-REC-SYSTEM");
    guide.push_back(GuideValue(store, hvgTables, c, "ZONE_SFP_", {ventilatedBy, ventilation, recovery}));
    own.push_back(store.Vnum(position, "VENT-SFP"));
    heatRecoveryGuide = recovery == 1 ? codes::kGuideNotApplicable : GuideValue(store, hvgTables, c, "ZONE_HREC_", {recovery});
  }
  store.ModKeyNumber(position, "HVACGUIDE-HEAT-REC", heatRecoveryGuide);

  // Local mechanical exhaust.
  const int exhaust = store.Vcodid(position, "VENT-MECH-EXH");
  if (exhaust == 1) {
    guide.push_back(GuideValue(store, hvgTables, c, "ZONE_SFP_", {exhaust, store.Vcodid(position, "VENT-MECH-EXH-QUN")}));
    own.push_back(store.Vnum(position, "VENT-SFP-EXH"));
  }
  if (!guide.empty()) {
    store.ModKey(position, "HVACGUIDE-SFP", CompactList(guide));
    store.ModKey(position, "SFP-LIST", CompactList(own));
  }

  // Lighting efficacy of the luminaire and of the lamp, by the description the zone gives.
  double luminaire = 0.0;
  double lamp = 0.0;
  const int brType = store.Vcodid(c, "BR-TYPE");
  const int column = store.Vint(position, "DRIVER2A") + 1;
  auto lampFromLuminaire = [&](double lum) {
    const double ratio = tables.Value("tLIG_OUT_RATIO", 1, column);
    return ratio > 0.0 ? lum / ratio : 0.0;
  };
  switch (store.Vcodid(position, "LIGHT-CASE")) {
    case 1: {
      const bool distressedModular = store.Vcodid(c, "MODULAR-PORTABLE") == 1 && store.Vcodid(c, "MODULAR-YEARS") == 1 &&
                                     store.Vcodid(c, "DISTRESS-PURCHASE") == 1;
      luminaire = tables.Value(distressedModular ? "tLUMINOUS-EFFICACY-MPBD" : "tLUMINOUS-EFFICACY", column,
                               store.Vcodid(position, "LIGHT-TYPE"));
      lamp = lampFromLuminaire(luminaire);
      break;
    }
    case 2: {
      const double area = store.Vnum(position, "AREA");
      const double lux = store.Vnum(position, "LIGHT-LUX-DESIGN");
      double watts = store.Vnum(position, "LIGHT-ACT-WATT");
      if (!(watts > 0.0)) watts = defaults.Value("dLIGHT_PWR_DENS") * area;
      // Installed power in W/m2 per 100 lux; none without floor area or illuminance.
      const double perHundredLux = area * lux != 0.0 ? watts * 100.0 / (area * lux) : 0.0;
      const char* reference = brType == 2   ? "dNOT_LUMIN_EFF_E2021"
                              : brType == 7 ? "dNOT_LUMIN_EFF_W2021"
                              : brType == 3 ? "dNOT_LUMIN_EFF_S2021"
                                            : "dNOT_LUMIN_EFF_J2016";
      if (perHundredLux > 0.0) {
        luminaire = defaults.Value(reference) * store.Vnum(position, "LIGHT-FACTOR-EQU") / perHundredLux;
      }
      lamp = lampFromLuminaire(luminaire);
      break;
    }
    case 3:
      lamp = store.Vnum(position, "LAMP-BALLAST-EFF");
      luminaire = lamp * store.Vnum(position, "LIGHT-OUTPUT-RATIO");
      break;
    default:
      break;
  }

  const char* lightingGuide;
  if (store.V1lnum(position, "BR-LIGHT-CHECK", 0) == 1) {
    lightingGuide = "LIG_1";
    store.ModKeyNumber(position, "LIGHT-EFF-LUMIN", luminaire);
  } else {
    lightingGuide = "LIG_0";
    if (brType == 6) {
      store.ModKeyNumber(position, "LIGHT-EFF-LAMP", lamp);
    } else {
      store.ModKeyNumber(position, "LIGHT-EFF-LUMIN", luminaire);
    }
  }
  store.ModKeyNumber(position, "HVACGUIDE-LIGHT", GuideValue(store, hvgTables, c, lightingGuide, {}));

  const double display = store.Vnum(position, "LIGHT-DISP-PW-ORI") > 0.0
                             ? GuideValue(store, hvgTables, c, "DSP_LIG", {})
                             : codes::kGuideNotApplicable;
  store.ModKeyNumber(position, "HVACGUIDE-DSP-LIGHT", display);
}
