// The Section 63 prescriptive scenario: the chosen measures, applied to the actual building by
// the re-run of a later stage before it is calculated again. Seven measures, in list order: time
// controls, lighting controls, air leakage, store insulation, lamps, boiler, loft; each one found
// to change something is recorded in "S63-VALID-MEASURES".
#include <algorithm>
#include <array>
#include <span>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "library/librarycommon.h"
#include "project/project.h"

namespace {

enum Measure { kTimeControls = 0, kLightingControls, kAirLeakage, kStoreInsulation, kLamps, kBoiler, kLoft };
constexpr int kMeasures = 7;
constexpr int kAllMeasuresStage = 2;  // "S63-STAGE"

constexpr int kNoHeatingOrCoolingType = 1;   // HVAC "TYPE"
constexpr int kYesCode = 1;                   // "BOILER-OLDER-15YEARS", "LOFT-ACCESS", "STORE-SYSTEM"
constexpr int kNoControl = 2;                 // "CEN-TIME-CTRL", "ROOM-TIME-CTRL", "OPTIMUM-START"
constexpr int kLastBoilerSource = 3;          // "HEAT-SOURCE" 1 to 3: LTHW, MTHW, HTHW boilers
constexpr int kTungstenLamps = 8;             // "LIGHT-TYPE", and its column of efficacies
constexpr int kReplacementLampColumn = 9;
constexpr int kInstalledPowerCase = 2;        // "LIGHT-CASE"
constexpr int kDaylitControl = 3;             // "LIGHT-CONTROL"
constexpr int kNoLightingControl = 4;         // "LIGHT-CONTROL"
constexpr int kOrdinaryWindow = 2;            // "DISP-WIND": not a display window
constexpr int kRoofElement = 2;               // "TYPE-ENV"
constexpr int kExcludedRoofType1 = 4;         // "TYPE" of a wall
constexpr int kExcludedRoofType2 = 6;
constexpr int kFlatRoofPitches = 2;           // "ROOF-PITCH" codes 1 and 2
constexpr double kNoGeneratorList = -5555;
constexpr const char* kLossNotGiven = "-6666";

// Every keyword the pass writes, kept so that a later set-up of the building keeps the measures.
class MeasureWriter {
 public:
  explicit MeasureWriter(BOC& store) : store_(store) {}
  BOC& store() { return store_; }
  void Number(int p, const char* keyword, double x) {
    const double before = store_.Vnum(p, keyword);
    store_.ModKeyNumber(p, keyword, x);
    Note(p, keyword, store_.Vnum(p, keyword) != before);
  }
  void Numbers(int p, const char* keyword, const std::vector<double>& x) {
    const std::vector<double> before = store_.Vlnum(p, keyword);
    store_.ModKeyNumbers(p, keyword, x.data(), x.size());
    const std::span<const double> after = store_.Value(p, keyword).Numbers();
    Note(p, keyword, !std::equal(before.begin(), before.end(), after.begin(), after.end()));
  }
  void Text(int p, const char* keyword, const std::string& text) {
    const std::string before = store_.Vtext(p, keyword);
    store_.ModKey(p, keyword, text);
    Note(p, keyword, store_.Vtext(p, keyword) != before);
  }
  // How many writes so far changed a value: a measure counts as applied only when it changed one.
  long Changes() const { return changes_; }
  std::vector<PROJECT::ScenarioValue> Written() const {
    std::vector<PROJECT::ScenarioValue> out;
    out.reserve(order_.size());
    for (const auto& [p, keyword] : order_) out.push_back({p, keyword, store_.Value(p, keyword)});
    return out;
  }

 private:
  void Note(int p, const char* keyword, bool changed) {
    if (changed) ++changes_;
    order_.emplace_back(p, keyword);
  }
  BOC& store_;
  long changes_ = 0;
  std::vector<std::pair<int, const char*>> order_;
};

// The main (last) generator of list L takes efficiency v, and K becomes the load-weighted
// harmonic mean over the generators; a list without generators changes nothing. A generator of
// efficiency 0 adds no share (no division by zero).
void Recombine(MeasureWriter& w, int hvac, int p, const char* list, const char* combined, double v) {
  std::vector<double> l = w.store().Vlnum(p, list);
  if (l.empty() || l[0] == kNoGeneratorList) return;
  l.back() = v;
  w.Numbers(p, list, l);
  const std::vector<double> stored = w.store().Vlnum(p, list);
  const std::vector<double> load = w.store().Vlnum(hvac, "BH-LOAD");
  double sum = 0.0;
  for (size_t k = 0; k < stored.size() && k < load.size(); ++k) {
    if (stored[k] != 0) sum += load[k] / stored[k];
  }
  w.Number(p, combined, sum == 0 ? 0.0 : 1.0 / sum);
}

void RecombineSystem(MeasureWriter& w, const BOC& store, int hvac, double generator, double system) {
  Recombine(w, hvac, hvac, "BH-HEAT-GEN-SEFF", "HEAT-GEN-SEFF", generator);
  Recombine(w, hvac, hvac, "BH-HEAT-SSEFF", "HEAT-SSEFF", system);
  for (int dhw : store.Vlrefid(hvac, "DHW-SERVED-REF")) {
    if (dhw >= 0) Recombine(w, hvac, dhw, "BH-HVAC-SYSTEM-EFF", "HVAC-SYSTEM-EFF", generator);
  }
}

struct Pass {
  MeasureWriter& w;
  const PROJECTDefaults& defaults;
  const PROJECTTables& tables;
  std::array<bool, kMeasures> selected{};
  std::array<double, kMeasures> applied{};  // 1 where the measure changed at least one value
  bool On(Measure m) const { return selected[m]; }
  // The measure's flag, when a write since `changesBefore` changed a value.
  void SetIfChanged(Measure m, long changesBefore) {
    if (w.Changes() > changesBefore) applied[m] = 1;
  }
};

void BoilerAndTimeControls(Pass& pass, const HVAC& hvac) {
  BOC& store = pass.w.store();
  const int p = hvac.position;
  if (pass.On(kBoiler) && store.Vcodid(p, "BOILER-OLDER-15YEARS") == kYesCode) {
    const int source = store.Vcodid(p, "HEAT-SOURCE");
    if (source >= 1 && source <= kLastBoilerSource) {
      const long before = pass.w.Changes();
      const double g = store.Vnum(p, "HEAT-GEN-SEFF");
      const double v = pass.tables.Value("tS63_HEAT_GEN_SEFF", 1, store.Vcodid(p, "FUEL-TYPE"));
      if (v > 0) {
        const double s = store.Vnum(p, "HEAT-SSEFF");
        Recombine(pass.w, p, p, "BH-HEAT-GEN-SEFF", "HEAT-GEN-SEFF", v);
        Recombine(pass.w, p, p, "BH-HEAT-SSEFF", "HEAT-SSEFF", g == 0 ? 0.0 : s * v / g);
        for (int dhw : store.Vlrefid(p, "DHW-SERVED-REF")) {
          if (dhw >= 0) Recombine(pass.w, p, dhw, "BH-HVAC-SYSTEM-EFF", "HVAC-SYSTEM-EFF", v);
        }
        pass.SetIfChanged(kBoiler, before);
      }
    }
  }
  // Time controls go with a replaced boiler, this system's or an earlier one's.
  if (pass.On(kTimeControls) && pass.On(kBoiler) && pass.applied[kBoiler] == 1 &&
      store.Vcodid(p, "CEN-TIME-CTRL") == kNoControl && store.Vcodid(p, "ROOM-TIME-CTRL") == kNoControl &&
      store.Vcodid(p, "OPTIMUM-START") == kNoControl) {
    const long before = pass.w.Changes();
    const double factor = pass.defaults.Value("REC_DEF21");
    const double t = store.Vnum(p, "HEAT-GEN-SEFF") * factor;
    RecombineSystem(pass.w, store, p, t, store.Vnum(p, "HEAT-SSEFF") * factor);
    pass.SetIfChanged(kTimeControls, before);
  }
}

void Lamps(Pass& pass, const ZONE& zone) {
  BOC& store = pass.w.store();
  const int z = zone.position;
  if (store.Vcodid(z, "LIGHT-TYPE") != kTungstenLamps) return;
  const long before = pass.w.Changes();
  const int row = store.Vint(z, "DRIVER2A") + 1;
  const double oldEfficacy = pass.tables.Value("tLUMINOUS-EFFICACY", row, kTungstenLamps);
  pass.w.Text(z, "LIGHT-TYPE", pass.defaults.TValue("dS63_LIGHT_TYPE"));
  const double watts = store.Vnum(z, "LIGHT-ACT-WATT");
  if (store.Vcodid(z, "LIGHT-CASE") == kInstalledPowerCase && watts > 0) {
    const double newEfficacy = pass.tables.Value("tLUMINOUS-EFFICACY", row, kReplacementLampColumn);
    pass.w.Number(z, "LIGHT-ACT-WATT", newEfficacy == 0 ? 0.0 : oldEfficacy * watts / newEfficacy);
  }
  pass.SetIfChanged(kLamps, before);
}

void LightingControls(Pass& pass, const BOC& store, const ZONE& zone) {
  const int z = zone.position;
  const double power = store.Vnum(z, "LIGHT-PW");
  double windowArea = 0.0;
  for (const WALL& wall : zone.walls) {
    for (const WINDOW& window : wall.windows) {
      if (store.Vcodid(window.position, "DISP-WIND") == kOrdinaryWindow) windowArea += store.Vnum(window.position, "AREA");
    }
  }
  const int control = store.Vcodid(z, "LIGHT-CONTROL");
  const long before = pass.w.Changes();
  if (windowArea > 0 && control != kDaylitControl) {
    pass.w.Text(z, "LIGHT-CONTROL", pass.defaults.TValue("dS63_LIGHT_CONT1"));
    pass.w.Text(z, "LIGHT-PHOTO-TYPE", pass.defaults.TValue("dS63_LIGHT_PHOTO"));
    pass.w.Text(z, "LIGHT-PH-BACK", pass.defaults.TValue("dS63_LIGHT_PH_BACK"));
    const double share = pass.defaults.Value("dS63_LIGHT_PARAS_PW2") * power;
    pass.w.Number(z, "LIGHT-PARAS-PW", power > share ? share : pass.defaults.Value("dS63_LIGHT_PARAS_PW1"));
  } else if (control == kNoLightingControl) {
    pass.w.Text(z, "LIGHT-CONTROL", pass.defaults.TValue("dS63_LIGHT_CONT2"));
  }
  pass.SetIfChanged(kLightingControls, before);
}

void AirLeakage(Pass& pass, const BOC& store, const ZONE& zone) {
  const double q50 = store.Vnum(zone.position, "Q50-INF");
  if (q50 > pass.defaults.Value("dS63_INF1")) {
    const long before = pass.w.Changes();
    pass.w.Number(zone.position, "Q50-INF", (1 - pass.defaults.Value("dS63_INF2")) * q50);
    pass.SetIfChanged(kAirLeakage, before);
  }
}

// The loft's construction takes the new U-value, so every wall built of it does.
void Loft(Pass& pass, const BOC& store, const ZONE& zone) {
  for (const WALL& wall : zone.walls) {
    const int p = wall.position;
    if (store.Vcodid(p, "TYPE-ENV") != kRoofElement) continue;
    const int type = store.Vcodid(p, "TYPE");
    if (type == kExcludedRoofType1 || type == kExcludedRoofType2) continue;
    if (store.Vcodid(p, "ROOF-PITCH") <= kFlatRoofPitches || store.Vcodid(p, "LOFT-ACCESS") != kYesCode) continue;
    if (!(store.Vnum(p, "U-VALUE") > pass.defaults.Value("dS63_LOFT_U_VALUE1"))) continue;
    const int construction = store.Vrefid(p, "CONSTRUCTION");
    if (construction < 0) continue;
    const long before = pass.w.Changes();
    pass.w.Number(construction, "U-VALUE", pass.defaults.Value("dS63_LOFT_U_VALUE2"));
    pass.SetIfChanged(kLoft, before);
  }
}

void StoreInsulation(Pass& pass, DHW_GENERATOR& generator) {
  BOC& store = pass.w.store();
  const int p = generator.position;
  if (store.Vcodid(p, "STORE-SYSTEM") != kYesCode) return;
  const double reference = store.Vnum(p, "STORE-LOSS-DEFAULT");
  if (!(store.Vnum(p, "STORE-LOSS") > pass.defaults.Value("REC_DEF12") * reference)) return;
  const long before = pass.w.Changes();
  pass.w.Text(p, "STORE-LOSS", kLossNotGiven);
  pass.w.Text(p, "STORE-INSULAT-TYPE", pass.defaults.TValue("dS63_STOR_INS_TYPE"));
  pass.w.Number(p, "STORE-INSULAT-THICK", pass.defaults.Value("dS63_STOR_INS_THICK"));
  // The loss is no longer the user's: the next calculation derives it from the new insulation.
  generator.storeLossInputRead = false;
  pass.SetIfChanged(kStoreInsulation, before);
}

}  // namespace

void PROJECT::fAPPLY_PRESCRIPTIVE(PROJECTDefaults& defaults, PROJECTTables& tables) {
  // Once per loaded building: the measures stay in the store (and are written again after every
  // later set-up), and applying them again would improve the improved building.
  if (prescriptiveApplied) return;
  prescriptiveApplied = true;
  BOC& store = inputStore;
  MeasureWriter writer(store);
  Pass pass{writer, defaults, tables};
  std::vector<double> asked = store.Vlnum(compliancePos, "S63-PRES-MEASURES");
  if (store.Vcodid(compliancePos, "S63-STAGE") == kAllMeasuresStage) {
    asked.assign(kMeasures, 1.0);
    writer.Numbers(compliancePos, "S63-PRES-MEASURES", asked);
  }
  // Only exactly 1 selects a measure; a list shorter than seven leaves the rest unselected.
  for (int m = 0; m < kMeasures; ++m) pass.selected[m] = static_cast<size_t>(m) < asked.size() && asked[m] == 1;

  for (HVAC& hvac : hvacs) {
    if (store.Vcodid(hvac.position, "TYPE") != kNoHeatingOrCoolingType) BoilerAndTimeControls(pass, hvac);
    for (ZONE& zone : hvac.zones) {
      if (pass.On(kLamps)) Lamps(pass, zone);
      if (pass.On(kLightingControls)) LightingControls(pass, store, zone);
      if (pass.On(kAirLeakage)) AirLeakage(pass, store, zone);
      if (pass.On(kLoft)) Loft(pass, store, zone);
    }
  }
  if (pass.On(kStoreInsulation)) {
    for (DHW_GENERATOR& generator : dhwGenerators) StoreInsulation(pass, generator);
  }
  writer.Numbers(compliancePos, "S63-VALID-MEASURES", std::vector<double>(pass.applied.begin(), pass.applied.end()));
  for (ScenarioValue& v : writer.Written()) scenarioValues.push_back(std::move(v));
}
