// U-values of walls, roofs, floors (with the ground-floor method) and doors.
#include <cmath>
#include <string>

#include "core/auxiliar.h"
#include "core/boc.h"
#include "envelope/envelope_rules.h"
#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "model/codes.h"
#include "model/wall.h"


namespace {

constexpr double kPi = 3.141592653589793;

// Object class of a zone and of a wall in the store.
constexpr int kWallClass = 4;

// Construction "U-VALUE-CORR" code that asks for the ground-floor calculation.
constexpr int kGroundFloorCorrection = 2;

// Rows of the comparison U-value tables.
constexpr int kRowPitchedRoof = 1;
constexpr int kRowFlatRoof = 2;
constexpr int kRowWall = 3;
constexpr int kRowFloor = 4;
constexpr int kRowPersonnelDoor = 5;
constexpr int kRowOtherDoor = 6;
constexpr int kRowVehicleDoor = 7;

// Door "TYPE" codes.
constexpr int kPersonnelDoor = 1;
constexpr int kVehicleDoor = 2;

// The comparison U-values of a zone served by a system that cools are those of a heated and
// cooled building.
const char* ComparisonTable(const PROJECTTables& tables, const BOC& store, int hvacPosition) {
  return tables.Value("tSYS_COOL", 1, store.Vcodid(hvacPosition, "TYPE")) == 1 ? "Not_U_Values_HEAT_COOL"
                                                                                : "Not_U_Values_HEAT";
}

int WallRow(const BOC& store, int wall) {
  switch (store.Vcodid(wall, "TYPE-ENV")) {
    case envelope::kWall:
      return kRowWall;
    case envelope::kRoof:
      return store.Vcodid(wall, "ROOF-PITCH") <= envelope::kLastFlatPitchClass ? kRowFlatRoof : kRowPitchedRoof;
    default:
      return kRowFloor;
  }
}

int DoorRow(const BOC& store, int door) {
  switch (store.Vcodid(door, "TYPE")) {
    case kPersonnelDoor:
      return kRowPersonnelDoor;
    case kVehicleDoor:
      return kRowVehicleDoor;
    default:
      return kRowOtherDoor;
  }
}

// The element's U-value before any ground-floor correction: the comparison table of its rule
// set (at the row that `row` gives) in a current comparison building, its construction's value
// everywhere else.
template <class Row>
double BaseUValue(const PROJECTTables& tables, const BOC& store, int element, int zone, int hvac, int general,
                  Row row) {
  if (envelope::IsCurrentComparison(store, general, zone)) {
    return tables.Value(ComparisonTable(tables, store, hvac), row(store, element), store.Vint(zone, "NOT-CASE"));
  }
  return store.Vnum(envelope::ConstructionOf(store, element), "U-VALUE");
}

// The exposed perimeter of a zone: the lengths of its walls proper that lose heat through their
// area (all but those against conditioned space or a space of the same kind), taken from the
// wall objects that follow the zone in the store up to the next zone.
double ExposedPerimeter(const BOC& store, int zone) {
  double perimeter = 0.0;
  for (int i = zone + 1, n = store.ObjectCount(); i < n; ++i) {
    const int cls = store.Object(i).classNumber;
    if (cls == codes::kZoneClass) break;
    if (cls != kWallClass || store.Vcodid(i, "TYPE-ENV") != envelope::kWall) continue;
    const int type = store.Vcodid(i, "TYPE");
    if (type == envelope::kAgainstConditioned || type == envelope::kAgainstSame) continue;
    perimeter += store.Vnum(i, "LENGTH") * store.Vnum(i, "MULTIPLIER");
  }
  return perimeter;
}

}  // namespace

void WALL::fU_VALUE(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store) {
  const int zone = parentPosition;
  const double u = BaseUValue(tables, store, position, zone, grandparentPosition, generalPosition, WallRow);
  double value = u;

  // A floor on the ground whose construction asks for it takes the slab-on-ground U-value of
  // EN ISO 13370 from the zone's floor area and exposed perimeter.
  if (store.Vcodid(position, "TYPE-ENV") == envelope::kFloor && store.Vcodid(position, "TYPE") == envelope::kUnderground &&
      store.Vcodid(envelope::ConstructionOf(store, position), "U-VALUE-CORR") == kGroundFloorCorrection) {
    const double perimeter = ExposedPerimeter(store, zone);
    if (perimeter > 0.0) {
      const bool actual = envelope::IsActualBuilding(store, generalPosition);
      const double dimension = store.Vnum(zone, "AREA") / (0.5 * perimeter);  // B'
      // The floor's own thermal resistance: from the user's U-value in a user's building (none
      // for an uninsulated floor given as 0); a fixed one in current comparison buildings.
      double resistance = 0.0;
      if (actual) {
        resistance = u > 0.0 ? 1.0 / u : 0.0;
      } else if (store.Vint(zone, "NOT-CASE") > envelope::kLastOlderNotionalCase) {
        resistance = defaults.Value("Floor_1");
      }
      const double lambda = defaults.Value("Earth_Cond");
      const double thickness = defaults.Value("Wall_Width") +
                               lambda * (defaults.Value("In_Res_Floor") + resistance + defaults.Value("Ex_Res_Floor"));
      const double ground = dimension > thickness
                                ? 2.0 * lambda / (kPi * dimension + thickness) * std::log(kPi * dimension / thickness + 1.0)
                                : lambda / (defaults.Value("Floor_1") * dimension + thickness);
      // A comparison building never takes a ground value worse than its own.
      value = (!actual && store.Vcod(generalPosition, "ACT-NOT") == "NOT" && ground > u) ? u : ground;
    }
  }
  store.ModKeyNumber(position, "U-VALUE", value);
}

void DOOR::fU_VALUE(PROJECTDefaults&, PROJECTTables& tables, BOC& store) {
  // A door's wall is its parent, the wall's zone its grandparent and the zone's system next.
  const double u =
      BaseUValue(tables, store, position, grandparentPosition, greatGrandparentPosition, generalPosition, DoorRow);
  store.ModKeyNumber(position, "U-VALUE", u);
}
