// Window set-up: transmittances, frame factor and projection ratios by building role.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/auxiliar.h"
#include "core/boc.h"
#include "core/keyname.h"
#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "envelope/envelope_rules.h"
#include "envelope/envelope_setup_scope.h"
#include "model/codes.h"
#include "model/window.h"


namespace {

// The older comparison rules reduce the transmittances of a window that faces neither north nor
// south, and of every rooflight; display windows keep theirs.
double OlderRulesFactor(const PROJECTDefaults& defaults, const BOC& store, int window, int wall) {
  if (store.Vcodid(window, "DISP-WIND") == codes::kDisplayWindow) return 1.0;
  switch (store.Vcodid(wall, "TYPE-ENV")) {
    case envelope::kWall: {
      const std::string facing = store.Vcod(wall, "ORIENTATION");
      if (facing == "North-East" || facing == "North" || facing == "South" || facing == "North-West") return 1.0;
      return defaults.Value("Not_Window_T_factor");
    }
    case envelope::kRoof:
      return defaults.Value("Not_Rooflight_T_factor");
    default:
      return 1.0;
  }
}

// A value the input leaves open takes the library's figure for a wall window or a rooflight;
// other elements keep it open.
void DefaultForOpening(const PROJECTDefaults& defaults, BOC& store, int window, int kind, KeyName keyword,
                       KeyName wallDefault, KeyName roofDefault) {
  if (store.Vnum(window, keyword) != envelope::kNotGivenInput) return;
  if (kind == envelope::kWall) store.ModKeyNumber(window, keyword, defaults.Value(wallDefault));
  if (kind == envelope::kRoof) store.ModKeyNumber(window, keyword, defaults.Value(roofDefault));
}

// The facts of the building that a pass keeps (see EnvelopeSetUpScope), for one store and general
// object at a time; a window of another is read afresh and takes the place.
struct WindowBuildingFacts {
  uint64_t pass = 0;
  const BOC* store = nullptr;
  int general = 0;
  bool actual = false;
  // By zone position: 0 not read yet, 1 a zone of a current comparison building, 2 not.
  std::vector<uint8_t> currentZones;
  // The weather table, for the set and generation it was found in.
  const PROJECTTables* tables = nullptr;
  uint64_t generation = 0;
  bool weatherFound = false;
  PROJECTTables::NumericTable weather;
};

// The facts of the window's building in this pass, or nullptr outside a pass.
WindowBuildingFacts* WindowFactsOf(const BOC& store, int general) {
  const uint64_t pass = envelope::SetUpPassNumber();
  if (pass == 0) return nullptr;
  static WindowBuildingFacts facts;
  if (facts.pass != pass || facts.store != &store || facts.general != general) {
    facts = WindowBuildingFacts{};
    facts.pass = pass;
    facts.store = &store;
    facts.general = general;
    facts.actual = envelope::IsActualBuilding(store, general);
  }
  return &facts;
}

bool IsWindowOfCurrentComparison(WindowBuildingFacts* f, const BOC& store, int general, int zone) {
  if (f == nullptr || zone < 0) return envelope::IsCurrentComparison(store, general, zone);
  const auto at = static_cast<size_t>(zone);
  if (f->currentZones.size() <= at) f->currentZones.resize(at + 1, 0);
  if (f->currentZones[at] == 0) f->currentZones[at] = envelope::IsCurrentComparison(store, general, zone) ? 1 : 2;
  return f->currentZones[at] == 1;
}

const PROJECTTables::NumericTable& WindowGlassAdjustment(WindowBuildingFacts* f, const PROJECTTables& tables, const BOC& store,
                                                   int general, PROJECTTables::NumericTable& unkept) {
  if (f == nullptr) {
    unkept = envelope::WeatherTable(tables, store, general, "tG_Value_Adjust");
    return unkept;
  }
  if (!f->weatherFound || f->tables != &tables || f->generation != tables.Generation()) {
    f->weather = envelope::WeatherTable(tables, store, general, "tG_Value_Adjust");
    f->tables = &tables;
    f->generation = tables.Generation();
    f->weatherFound = true;
  }
  return f->weather;
}

}  // namespace

namespace envelope {

namespace {
uint64_t lastPass = 0;
uint64_t currentPass = 0;
}  // namespace

EnvelopeSetUpScope::EnvelopeSetUpScope() { currentPass = ++lastPass; }
EnvelopeSetUpScope::~EnvelopeSetUpScope() { currentPass = 0; }
uint64_t SetUpPassNumber() { return currentPass; }

}  // namespace envelope

// The window's bridges stay attached: set-up derives every value from the glass and the wall,
// so running it again on a loaded window changes nothing, and its bridges are still calculated
// and counted afterwards.
void WINDOW::Init(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store) {
  const int wall = parentPosition;
  const int glass = store.Vrefid(position, "GLASS");
  const double light = store.Vnum(glass, "LIG-SOL-TRANS");
  const double solar = store.Vnum(glass, "TOT-SOL-TRANS");

  // The actual building and the current comparison buildings correct the glass values for the
  // pitch, the orientation and the angular transmittance of the glazing at the building's site;
  // the older comparison rules apply fixed factors.
  WindowBuildingFacts* facts = WindowFactsOf(store, generalPosition);
  const bool actual = facts != nullptr ? facts->actual : envelope::IsActualBuilding(store, generalPosition);
  double usedLight = 0.0;
  double usedSolar = 0.0;
  double keptLight = light;
  double keptSolar = solar;
  if (actual || IsWindowOfCurrentComparison(facts, store, generalPosition, grandparentPosition)) {
    // By the building's weather location: the slope and the time-averaged angular transmittance
    // of the glazing in its own plane.
    const int orientation = store.Vcodid(wall, "ORIENTATION");
    const int pitchClass = store.Vcodid(wall, "ROOF-PITCH");
    PROJECTTables::NumericTable unkept;
    const double f = WindowGlassAdjustment(facts, tables, store, generalPosition, unkept).Value(pitchClass, orientation);
    usedLight = f * light;
    usedSolar = f * solar;
  } else {
    const double k = OlderRulesFactor(defaults, store, position, wall);
    const double kg = defaults.Value("dGlazingGfactor");
    keptLight = k * light;
    keptSolar = k * solar;
    usedLight = kg * keptLight;
    usedSolar = kg * keptSolar;
  }
  store.ModKeyNumber(position, "LIG-SOL-TRANS", usedLight);
  store.ModKeyNumber(position, "TOT-SOL-TRANS", usedSolar);
  store.ModKeyNumber(position, "LIG-SOL-TRANS-ORI", keptLight);
  store.ModKeyNumber(position, "TOT-SOL-TRANS-ORI", keptSolar);

  if (actual) {
    const int kind = store.Vcodid(wall, "TYPE-ENV");
    DefaultForOpening(defaults, store, position, kind, "FRAME-FACTOR", "dFrame_Fac_Win", "dFrame_Fac_Roof");
    DefaultForOpening(defaults, store, position, kind, "DEV-PROJ-RATIO", "dDev_Proj_Win", "dDev_Proj_Roof");
  }
}
