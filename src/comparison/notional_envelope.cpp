// The envelope elements of a comparison building. Each actual wall, roof or floor becomes a
// comparison element with the notional construction of its kind; its display windows (older
// rule sets only) and doors are carried over, clipped to what is left of the element; and one
// window object carries the notional glazing that the rule set gives the element, less what the
// display windows and doors already cover. The objects follow their wall in the comparison
// file, which attaches them to it.
#include <cmath>
#include <span>
#include <string>
#include <string_view>

#include "comparison/comparison_object.h"
#include "comparison/notional_cases.h"
#include "comparison/notional_lookups.h"
#include "comparison/notional_zone_facts.h"
#include "core/boc.h"
#include "core/runstop.h"
#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "model/door.h"
#include "model/tm_bridge.h"
#include "model/wall.h"
#include "model/window.h"

namespace {

// "TYPE-ENV": walls, roofs, floors.
constexpr int kWallElement = 1;
constexpr int kRoofElement = 2;
constexpr int kFloorElement = 3;
// "TYPE" of an element: 1 exterior; 4 and 6 internal elements.
constexpr int kExteriorElement = 1;
constexpr int kInternalElementA = 4;
constexpr int kInternalElementB = 6;
// "ROOF-PITCH" codes 1 and 2 are flat roofs.
constexpr int kLastFlatRoofPitch = 2;
// Door "TYPE".
constexpr int kPersonnelDoor = 1;
constexpr int kVehicleDoor = 2;
constexpr int kHighUsageDoor = 3;
// "DISP-WIND" code 1: a display window.
constexpr int kDisplayWindow = 1;
// The smallest glazing written, m2.
constexpr double kSmallestGlazing = 0.001;
// The roof-light spacing rule: twice the zone height times the tangent of 40 degrees, over the
// cosine of the roof pitch, with this value of pi.
constexpr double kTanFortyDegrees = 0.8390996298178747;
constexpr double kPiOfRooflightSpacing = 3.14159265;

// The square root where it is real, 0 otherwise (a clipped area below 0 takes no width).
double RealRoot(double x) { return x > 0 ? std::sqrt(x) : 0.0; }

// The construction that the element of "TYPE" code `type` names by its kind, or nullptr for an
// element that names none.
const char* ConstructionBase(const BOC& store, int wall, int typeEnv, int type, bool metalClad) {
  const bool internal = type == kInternalElementA || type == kInternalElementB;
  switch (typeEnv) {
    case kWallElement:
      if (internal) return "Notional Internal Wall";
      return metalClad ? "Notional Exposed Wall MC" : "Notional Exposed Wall";
    case kRoofElement:
      if (store.Vcodid(wall, "ROOF-PITCH") <= kLastFlatRoofPitch) {
        return metalClad ? "Notional Flat Roof MC" : "Notional Flat Roof";
      }
      return metalClad ? "Notional Pitched Roof MC" : "Notional Pitched Roof";
    case kFloorElement: return internal ? "Notional Internal Floor" : "Notional Exposed Floor";
    default: return nullptr;
  }
}

// The suffix of a notional construction's name: the family of a heated and cooled zone, or of a
// heated one.
std::string_view FamilySuffix(bool cooled) { return cooled ? " (H&C)" : " (H)"; }

// A door of the comparison building: one of the three kinds, with its notional construction.
void AddDoor(const BOC& store, BOC& comparison, const PROJECTTables& tables, int door, int hvac, double area,
             const char* suffix, const char* typeText, const char* construction) {
  ComparisonObject o(comparison, store.Object(door).name, suffix, "DOOR");
  o.Code("TYPE", typeText);
  const bool cools = notional::TableValue(tables, "tSYS_COOL", 1, store.Vcodid(hvac, "TYPE")) == 1;
  o.Reference("CONSTRUCTION", construction, FamilySuffix(cools));
  o.Number("AREA", area);
  o.Number("MULTIPLIER", 1);
  o.AppendTo(comparison);
}

}  // namespace

void DOOR::Notional(PROJECTDefaults&, PROJECTTables& tables, BOC& store, BOC& comparison, double area, int) {
  AddDoor(store, comparison, tables, position, greatGrandparentPosition, area, "_Not_DOOR", "Personnel Doors",
          "Notional Personnel Door");
}

void DOOR::NotionalVdoor(PROJECTDefaults&, PROJECTTables& tables, BOC& store, BOC& comparison, double area, int) {
  AddDoor(store, comparison, tables, position, greatGrandparentPosition, area, "_NotV_Door", "Vehicle Access Doors",
          "Notional Vehicle Door");
}

void DOOR::NotionalHdoor(PROJECTDefaults&, PROJECTTables& tables, BOC& store, BOC& comparison, double area, int) {
  AddDoor(store, comparison, tables, position, greatGrandparentPosition, area, "_NotH_Door",
          "High Usage Entrance Doors", "Notional High Usage Entrance Door");
}

void WINDOW::NotionalDisp(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store, BOC& comparison, double area,
                          double aspectRatio, int c) {
  ComparisonObject o(comparison, store.Object(position).name, "_NotDisp_Win", "WINDOW");
  o.Code("DISP-WIND", "YES");
  o.Reference("GLASS", "Notional Display Glass");
  o.Number("AREA", area);
  o.Number("ASPECT-RATIO", aspectRatio);
  o.Number("MULTIPLIER", 1);
  o.Number("FRAME-FACTOR", notional::TableValue(tables, "Not_Frame_Factor", 1, c));
  o.Number("DEV-PROJ-RATIO", defaults.Value("dDev_Proj_Win"));
  o.AppendTo(comparison);
}

void WINDOW::Notional(PROJECTDefaults& defaults, PROJECTTables& tables, BOC&, BOC& comparison, std::string_view wallName,
                      double area, double aspectRatio, int typeEnv, int c, int count) {
  ComparisonObject o(comparison, wallName, "_Not_Win", "WINDOW");
  if (typeEnv == kWallElement) {
    o.Reference("GLASS", "Notional Glass");
    o.Number("DEV-PROJ-RATIO", defaults.Value("dDev_Proj_Win"));
    o.Number("FRAME-FACTOR", notional::TableValue(tables, "Not_Frame_Factor", 1, c));
  } else if (typeEnv == kRoofElement) {
    o.Reference("GLASS", notional::IsOlder(c) ? "Notional Glass" : "Notional Rooflight Glass");
    o.Number("DEV-PROJ-RATIO", defaults.Value("dDev_Proj_Roof"));
    o.Number("FRAME-FACTOR", notional::TableValue(tables, "Not_Frame_Factor", 2, c));
    o.Code("ROOF-OPENING-TYPE", notional::DefaultText(defaults, "dNOT_WIN_TYPE"));
  }
  o.Number("AREA", area);
  o.Whole("MULTIPLIER", count);
  o.Number("ASPECT-RATIO", aspectRatio);
  o.AppendTo(comparison);
}

void TM_BRIDGE::Notional(PROJECTDefaults&, PROJECTTables&, BOC& store, BOC& comparison, int at) {
  comparison.AddObject(store.Object(at));
}

void WALL::Notional(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store, BOC& comparison,
                    NotionalZone& zoneFacts) {
  const int wall = position;
  const int zone = parentPosition;
  const int nc = zoneFacts.NotCase();
  const int c = notional::IsOlder(nc) ? nc : nc + zoneFacts.LightingClassColumn();
  const bool metalClad = !notional::IsOlder(nc) && zoneFacts.MetalCladding() == 1;
  const int typeEnv = store.Vcodid(wall, "TYPE-ENV");
  const int type = store.Vcodid(wall, "TYPE");
  // Each value is read once, where it was first needed.
  double length = 0;
  bool lengthRead = false;
  const auto Length = [&] {
    if (!lengthRead) length = store.Vnum(wall, "LENGTH");
    lengthRead = true;
    return length;
  };

  ComparisonObject o(comparison, store.Object(wall).name, "WALL");
  const bool cooled = c == 17 || notional::TableValue(tables, "tSYS_COOL", 1, zoneFacts.SystemType()) == 1;
  if (const char* construction = ConstructionBase(store, wall, typeEnv, type, metalClad)) {
    o.Reference("CONSTRUCTION", construction, FamilySuffix(cooled));
  }
  if (typeEnv == kWallElement) o.Number("LENGTH", Length());
  o.Code("TYPE", store.Value(wall, "TYPE").CodeText());
  o.Code("TYPE-ENV", store.Value(wall, "TYPE-ENV").CodeText());
  o.Code("ORIENTATION", store.Value(wall, "ORIENTATION").CodeText());
  const double wallArea = store.Vnum(wall, "AREA");
  o.Number("AREA", wallArea);
  o.Number("MULTIPLIER", store.Vnum(wall, "MULTIPLIER"));
  const double pitch = store.Vnum(wall, "PITCH");
  o.Number("PITCH", pitch);
  o.AppendTo(comparison);

  // Display windows, then personnel doors, then the other doors, each clipped to what is left of
  // the element once the earlier ones have taken their full area.
  double display = 0, personnel = 0, other = 0, used = 0;
  if (notional::IsOlder(c)) {
    for (WINDOW& window : windows) {
      if (store.Vcodid(window.position, "DISP-WIND") != kDisplayWindow) continue;
      double a = store.Vnum(window.position, "AREA") * store.Vnum(window.position, "MULTIPLIER");
      display += a;
      if (wallArea - display < 0) a = wallArea - (display - a);
      double r = store.Vnum(window.position, "ASPECT-RATIO");
      if (r <= 0) r = defaults.Value("dWindow_ratio");
      used += RealRoot(a / r);
      if (a <= 0) break;
      window.NotionalDisp(defaults, tables, store, comparison, a, r, c);
    }
  }
  for (DOOR& door : doors) {
    if (store.Vcodid(door.position, "TYPE") != kPersonnelDoor) continue;
    double a = store.Vnum(door.position, "AREA") * store.Vnum(door.position, "MULTIPLIER");
    personnel += a;
    if (wallArea - (personnel + display) < 0) a = wallArea - (personnel + display - a);
    used += RealRoot(defaults.Value("dDoor_ratio") * a);
    if (a <= 0) break;
    door.Notional(defaults, tables, store, comparison, a, c);
  }
  const bool highUsageKept = c == notional::kSection63Case || c >= 9;
  for (DOOR& door : doors) {
    const int doorType = store.Vcodid(door.position, "TYPE");
    if (doorType != kVehicleDoor && !(doorType == kHighUsageDoor && highUsageKept)) continue;
    double a = store.Vnum(door.position, "AREA") * store.Vnum(door.position, "MULTIPLIER");
    other += a;
    if (wallArea - (personnel + display + other) < 0) a = wallArea - (personnel + display + other - a);
    used += RealRoot(defaults.Value("dDoor_ratio") * a);
    if (a <= 0) break;
    if (doorType == kVehicleDoor) {
      door.NotionalVdoor(defaults, tables, store, comparison, a, c);
    } else {
      door.NotionalHdoor(defaults, tables, store, comparison, a, c);
    }
  }

  // The notional glazing of an exterior wall or roof.
  const std::span<const double> lightCheck = zoneFacts.LightCheck();
  if ((typeEnv != kWallElement && typeEnv != kRoofElement) || type != kExteriorElement) return;
  double target = 0;
  if (notional::IsOlder(c)) {
    constexpr size_t kLightingClassElement = 4;
    if (lightCheck.size() <= kLightingClassElement) {
      StopRun("\nERROR: [" + store.Object(zone).name + "] BR-LIGHT-CHECK has no lighting class for the notional glazing "
              "of [" + store.Object(wall).name + "]\n");
    }
    const int lightingClass = static_cast<int>(lightCheck[kLightingClassElement]);
    const int row = 3 * typeEnv - 3 + lightingClass;
    if (row < 1) {
      StopRun("\n\nWrong index in Table: Not_Win_Door_Area R: " + std::to_string(row) + " C: " + std::to_string(c) +
              " (lighting class " + std::to_string(lightingClass) + " of ZONE [" + store.Object(zone).name +
              "], WALL [" + store.Object(wall).name + "])\n\n");
    }
    target = notional::TableValue(tables, "Not_Win_Door_Area", row, c) * wallArea / 100;
  } else {
    target = notional::TableValue(tables, "Not_Glazing_Percent", typeEnv, c) * wallArea / 100;
    const double band = Length() * defaults.Value("dNOT_WIN_HEIGHT");
    if (typeEnv == kWallElement && target > band) target = band;
  }
  const double covered = other + personnel + display;
  if (target <= covered) return;
  double glazing = target - covered;
  const double freeLength = Length() - used;
  const double ratio =
      freeLength > 0 && typeEnv == kWallElement ? glazing / (freeLength * freeLength) : defaults.Value("dWindow_ratio");
  int count = 1;
  const double height = zoneFacts.Height();
  if (!notional::IsOlder(c) && typeEnv == kRoofElement && height > 0) {
    const double spacing = 2 * height * kTanFortyDegrees / std::cos(pitch * kPiOfRooflightSpacing / 180);
    count = static_cast<int>(std::round(wallArea / (spacing * spacing)));
    if (count < 1) return;
    glazing /= count;
    if (glazing < kSmallestGlazing) return;
  } else if (glazing < kSmallestGlazing) {
    return;
  }
  WINDOW band;
  band.Notional(defaults, tables, store, comparison, store.Object(wall).name, glazing, ratio, typeEnv, c, count);
}
