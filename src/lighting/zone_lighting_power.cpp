// Installed power density of a zone's general lighting under the three rule sets: the older
// rules (Jersey, Section 63 and every run without a current rule set), the 2021 rules and the
// green-deal rules. The three share one method; everything in which they differ is gathered in
// PowerRules, resolved once per zone from the run's codes, so each difference is one field.
#include <map>
#include <string>

#include "core/auxiliar.h"
#include "core/boc.h"
#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "model/codes.h"
#include "model/monthly_values.h"
#include "model/zone.h"

namespace {

// The power density of an actual zone whose lighting data allow none.
constexpr double kNoPowerDensity = -1.0;

// "LIGHT-CASE": what the input says about the lighting.
constexpr int kLampTypeOnly = 1;  // "UNKNOWN": only the lamp type
constexpr int kWattage = 2;       // "DESIGN": the installed wattage
constexpr int kEfficacy = 3;      // "CHOSEN": lamp and ballast efficacy and light output ratio

// Code 1 of the YES/NO lists, "Planned use less than 2 years" of "MODULAR-YEARS".
constexpr int kCodeYes = 1;

// Notional cases above this one belong to the current comparison rule sets.
// The 2021 rule sets leave the display-window limit to the notional cases up to this one.
constexpr int kLastCaseWithDisplayLimit = 11;

// Whether, and up to which notional case, the display windows of comparison zones cap their
// parasitic power.
enum class DisplayWindowStep { None, EveryCase, UpToCase11 };

// What distinguishes one rule set of installed power from another.
struct PowerRules {
  // Zones of a comparison building ("ACT-NOT" other than "ACT") take the comparison curve and
  // rules; without them every zone is treated as an actual one.
  bool comparisonZones = true;
  // The curve of actual zones and the efficacy of the luminaire it is drawn for (lm/W).
  KeyName actualCurve = "ACT_PDC_60";
  KeyName referenceEfficacy = "dNOT_LUMIN_EFF_J2016";
  // A design illuminance above the required one keeps the power drawn for it.
  bool keepDesign = false;
  // Below the required illuminance, the power drawn for the required one is raised again by
  // required / design, so the required illuminance enters squared.
  bool raiseBelowDesign = false;
  // Modular and portable buildings bought in distress take the lamp efficacies of their kind.
  bool modularEfficacies = false;
  DisplayWindowStep displayWindows = DisplayWindowStep::EveryCase;
};

bool Has(const BOC& store, int i, KeyName keyword, int code) { return store.Vcodid(i, keyword) == code; }

bool ModularInDistress(const BOC& store, int compliance) {
  return Has(store, compliance, "MODULAR-PORTABLE", kCodeYes) && Has(store, compliance, "MODULAR-YEARS", kCodeYes) &&
         Has(store, compliance, "DISTRESS-PURCHASE", kCodeYes);
}

PowerRules OlderRules(const BOC& store, int compliance) {
  PowerRules rules;
  const bool section63 = Has(store, compliance, "S63-TYPE", 2);
  const bool jersey = Has(store, compliance, "BR-TYPE", 6);
  if (Has(store, compliance, "MODULAR-PORTABLE", kCodeYes) && Has(store, compliance, "MODULAR-CORRECTION", kCodeYes)) {
    const int made = store.Vcodid(compliance, "MODULAR-ADL2-T3");
    rules.keepDesign = (section63 && (made == 1 || made == 2)) ||
                       (jersey && Has(store, compliance, "MODULAR-DATE-JERSEY", 1));
  } else {
    rules.keepDesign = section63 || jersey;
  }
  rules.referenceEfficacy = section63 ? KeyName("dNOT_LUMIN_EFF_S2021") : KeyName("dNOT_LUMIN_EFF_J2016");
  rules.modularEfficacies = ModularInDistress(store, compliance);
  return rules;
}

PowerRules Rules2021(const BOC& store, int compliance) {
  PowerRules rules;
  const int br = store.Vcodid(compliance, "BR-TYPE");
  const int epc = store.Vcodid(compliance, "EPC-TYPE");
  rules.actualCurve = (br == 2 || br == 7 || epc == 2 || epc == 3) ? KeyName("ACT_PDC_95") : KeyName("ACT_PDC_125");
  if (br == 2 || epc == 2) {
    rules.referenceEfficacy = "dNOT_LUMIN_EFF_E2021";
  } else if (br == 7 || epc == 3) {
    rules.referenceEfficacy = "dNOT_LUMIN_EFF_W2021";
  } else {
    rules.referenceEfficacy = "dNOT_LUMIN_EFF_S2021";
  }
  rules.keepDesign = true;
  rules.modularEfficacies =
      (br == 2 || br == 6 || br == 7 || epc == 2 || epc == 3) && ModularInDistress(store, compliance);
  rules.displayWindows = DisplayWindowStep::UpToCase11;
  return rules;
}

PowerRules GreenDealRules(const BOC& store, int general, int compliance) {
  PowerRules rules;
  const bool scotland = Has(store, general, "B-COUNTRY", 2);
  rules.comparisonZones = false;
  rules.actualCurve = scotland ? KeyName("ACT_PDC_125") : KeyName("ACT_PDC_95");
  rules.referenceEfficacy = scotland ? KeyName("dNOT_LUMIN_EFF_S2021") : KeyName("dNOT_LUMIN_EFF_E2021");
  rules.keepDesign = true;
  rules.raiseBelowDesign = true;
  rules.modularEfficacies = ModularInDistress(store, compliance);
  rules.displayWindows = DisplayWindowStep::None;
  return rules;
}

// The curve factor f of the power-density curve at the zone's wall-to-floor ratio: W/m2 per
// 100 lux, the quadratic a R^2 + b R + c (its constant alone for a negative ratio) over the
// maintenance factor.
double CurveFactor(const PROJECTDefaults& defaults, const PROJECTTables& tables, KeyName curve, int column,
                   double ratio) {
  const PROJECTTables::NumericTable coefficients = tables.Numeric(curve);
  const double a = coefficients.Value(1, column);
  const double b = coefficients.Value(2, column);
  const double c = coefficients.Value(3, column);
  const double fitted = ratio >= 0 ? a * ratio * ratio + b * ratio + c : c;
  return fitted / defaults.Value("dNOT_LIGHT_MAINT_FAC");
}

// The name of the comparison curve of a "DRIVER2B" selector, made once for each selector and
// kept for the run, so that the tables find it by its address.
KeyName ComparisonCurve(int selector) {
  static std::map<int, std::string> kept;  // nodes: a kept name never moves
  auto found = kept.find(selector);
  if (found == kept.end()) found = kept.emplace(selector, "NOT_PDC_" + num2string(selector, 0)).first;
  return KeyName::OfKeptText(found->second);
}

// The installed power of a comparison zone, which follows from "LIGHT-CASE" alone.
double ComparisonPower(const PROJECTTables& tables, const BOC& store, int zone, int general, double required,
                       double f) {
  switch (store.Vcodid(zone, "LIGHT-CASE")) {
    case kLampTypeOnly:
    case kWattage:
      return required / 100 * tables.Value("NOT_LIGHT_FACTORS", store.Vcodid(zone, "LIGHT-TYPE"),
                                            store.Vint(general, "NOT-CASE"));
    case kEfficacy:
      return required / 100 * f;
    default:
      return 0.0;
  }
}

// The installed power of an actual zone.
double ActualPower(const PROJECTDefaults& defaults, const PROJECTTables& tables, const BOC& store, int zone,
                   const PowerRules& rules, double required, double design, double f) {
  const int lightCase = store.Vcodid(zone, "LIGHT-CASE");
  if (lightCase == kWattage) {
    const double area = store.Vnum(zone, "AREA");
    if (area <= 0) return kNoPowerDensity;
    const double watts = store.Vnum(zone, "LIGHT-ACT-WATT");
    if (watts <= 0) return defaults.Value("dLIGHT_PWR_DENS");
    if (rules.keepDesign && design > required) return watts / area;
    return Quotient(required * watts, design) / area;  // scaled to the required illuminance
  }
  if (lightCase != kEfficacy && lightCase != kLampTypeOnly) return 0.0;

  // The power density of the reference luminaire at the illuminance that the power is drawn for.
  double p;
  if (rules.keepDesign && design > required) {
    p = f * design / 100;
  } else if (rules.raiseBelowDesign && design < required) {
    p = f * Quotient(required * required, 100 * design);
  } else {
    p = required / 100 * f;
  }
  const double reference = defaults.Value(rules.referenceEfficacy);
  if (lightCase == kEfficacy) {
    const double lampBallast = store.Vnum(zone, "LAMP-BALLAST-EFF");
    const double outputRatio = store.Vnum(zone, "LIGHT-OUTPUT-RATIO");
    if (lampBallast <= 0 || outputRatio <= 0) return kNoPowerDensity;
    return p * reference / (outputRatio * lampBallast);
  }
  const KeyName efficacies =
      rules.modularEfficacies ? KeyName("tLUMINOUS-EFFICACY-MPBD") : KeyName("tLUMINOUS-EFFICACY");
  const double lamp = tables.Value(efficacies, store.Vint(zone, "DRIVER2A") + 1, store.Vcodid(zone, "LIGHT-TYPE"));
  return p * reference / lamp;
}

// Comparison zones with display windows may keep at most a share of their lighting power as
// parasitic power; zones without display windows have none.
void LimitDisplayWindowParasitics(const PROJECTDefaults& defaults, BOC& store, const ZONE& zone,
                                  const PowerRules& rules, int generalCase) {
  if (zone.walls.empty()) {
    store.ModKeyNumber(zone.position, "LIGHT-PARAS-PW", 0.0);
    return;
  }
  double displayArea = 0.0;
  for (const WALL& wall : zone.walls) {
    for (const WINDOW& window : wall.windows) {
      if (store.Vcodid(window.position, "DISP-WIND") == codes::kDisplayWindow) {
        displayArea += store.Vnum(window.position, "AREA");
      }
    }
  }
  if (displayArea <= 0) {
    store.ModKeyNumber(zone.position, "LIGHT-PARAS-PW", 0.0);
    return;
  }
  if (rules.displayWindows == DisplayWindowStep::UpToCase11 && generalCase > kLastCaseWithDisplayLimit) return;
  const double limit = defaults.Value("dNOT_PARAS_PWR1") * store.Vnum(zone.position, "LIGHT-PW");
  if (store.Vnum(zone.position, "LIGHT-PARAS-PW") > limit) store.ModKeyNumber(zone.position, "LIGHT-PARAS-PW", limit);
}

void InstalledPower(const ZONE& zone, const PROJECTDefaults& defaults, const PROJECTTables& tables, BOC& store,
                    const PowerRules& rules) {
  const int z = zone.position;
  const int general = zone.generalPosition;
  const double required = store.Vnum(z, "LIGHT-ILLUM");
  const double design = store.Vnum(z, "LIGHT-LUX-DESIGN");
  const double ratio = store.Vnum(z, "LIGHT-WALL/FLOOR-AREA");

  const bool actualBuilding = !rules.comparisonZones || store.Value(general, "ACT-NOT").CodeText() == "ACT";
  const bool comparisonZone = rules.comparisonZones && store.Value(general, "ACT-NOT").CodeText() == "NOT";

  const int curveSelector = store.Vint(z, "DRIVER2B");
  const double f =
      actualBuilding
          ? CurveFactor(defaults, tables, rules.actualCurve, curveSelector + 1, ratio)
          : CurveFactor(defaults, tables, ComparisonCurve(curveSelector), store.Vint(z, "NOT-CASE"), ratio);

  double power = comparisonZone ? ComparisonPower(tables, store, z, general, required, f)
                                : ActualPower(defaults, tables, store, z, rules, required, design, f);

  store.ModKeyNumber(z, "LIGHT-PW-ORI", power);
  if (power > 0 && store.Vcodid(z, "CONSTANT-ILLUM") == kCodeYes) power *= defaults.Value("dCONST_ILLUM");
  store.ModKeyNumber(z, "LIGHT-PW", power);

  if (actualBuilding || (comparisonZone && store.Vint(z, "NOT-CASE") > codes::kLastOlderNotionalCase)) {
    store.ModKeyNumber(z, "LIGHT-FACTOR-EQU", f);
  }

  if (rules.displayWindows == DisplayWindowStep::None || !comparisonZone) return;
  const int generalCase = store.Vint(general, "NOT-CASE");
  if (generalCase > codes::kLastOlderNotionalCase) LimitDisplayWindowParasitics(defaults, store, zone, rules, generalCase);
}

}  // namespace

void ZONE::fLIGHT_PW(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store) {
  InstalledPower(*this, defaults, tables, store, OlderRules(store, compliancePosition));
}

void ZONE::fLIGHT_PW2021(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store) {
  InstalledPower(*this, defaults, tables, store, Rules2021(store, compliancePosition));
}

void ZONE::fLIGHT_PW_GD(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store) {
  InstalledPower(*this, defaults, tables, store, GreenDealRules(store, generalPosition, compliancePosition));
}

ZONE::LightingPowerRules ZONE::InstalledPowerRules(const BOC& store, int compliancePosition) {
  if (store.Vcodid(compliancePosition, "GD-TYPE") == 2) return LightingPowerRules::GreenDeal;
  const int br = store.Vcodid(compliancePosition, "BR-TYPE");
  const int epc = store.Vcodid(compliancePosition, "EPC-TYPE");
  if (br == 2 || br == 3 || br == 7 || epc == 2 || epc == 3 || epc == 4) return LightingPowerRules::Rules2021;
  return LightingPowerRules::Older;
}
