// Wall set-up: orientation and pitch, the element height and its net area.
#include <cmath>
#include <string>

#include "core/auxiliar.h"
#include "core/boc.h"
#include "envelope/envelope_rules.h"
#include "model/wall.h"


namespace {

// "ROTATED" code of an orientation that the building orientation has not turned yet.
constexpr int kNotRotated = 2;

// Pitch in degrees from horizontal up to which an element counts as horizontal.
constexpr double kHorizontalUpTo = 10.0;

// The pitch class of a pitch above 10 degrees: each class is named by the pitch it centres on,
// 2.5 degrees either side, up to the class "70" that reaches 70 degrees; steeper is "90".
const char* PitchClass(double pitch) {
  struct Bound {
    double below;
    const char* text;
  };
  static constexpr Bound kBounds[] = {{12.5, "10"}, {17.5, "15"}, {22.5, "20"}, {27.5, "25"}, {32.5, "30"},
                                      {37.5, "35"}, {42.5, "40"}, {47.5, "45"}, {52.5, "50"}, {57.5, "55"},
                                      {62.5, "60"}, {67.5, "65"}};
  for (const Bound& b : kBounds) {
    if (pitch < b.below) return b.text;
  }
  return pitch <= 70.0 ? "70" : "90";
}

}  // namespace

void WALL::Init(PROJECTDefaults&, PROJECTTables&, BOC& store) {
  int orientation = store.Vcodid(position, "ORIENTATION");
  // Without a governing general object the building is not turned.
  const int turn = generalPosition >= 0 ? store.Vcodid(generalPosition, "BUILD-ORIENTATION") : 1;

  // Each building-orientation code past the first turns the building a further 45 degrees; the
  // compass codes run the other way round, so a turn counts them down, wrapping past code 1.
  // The turn is made once: "ROTATED" remembers it.
  if (orientation <= envelope::kLastCompassPoint && store.Vcodid(position, "ROTATED") == kNotRotated) {
    const int turned = orientation - turn + 1;
    orientation = turned <= 0 ? orientation - turn + 9 : turned;
    store.ModKey(position, "ROTATED", "YES");
  }

  double pitch = store.Vnum(position, "PITCH");
  const int kind = store.Vcodid(position, "TYPE-ENV");
  const char* pitchClass = nullptr;
  if (pitch < 0.0) {
    // Not given: a roof is taken at 45 degrees, a floor as horizontal, anything else as vertical.
    if (kind == envelope::kRoof) {
      pitch = 45.0;
      pitchClass = "45";
    } else if (kind == envelope::kFloor) {
      pitch = 0.0;
      pitchClass = "0";
      orientation = envelope::kHorizontal;
    } else {
      pitch = 90.0;
      pitchClass = "90";
    }
  } else if (pitch <= kHorizontalUpTo) {
    pitchClass = "0";
    orientation = envelope::kHorizontal;
  } else {
    pitchClass = PitchClass(pitch);
  }
  // A wall proper stands vertical whatever pitch it was given.
  if (kind == envelope::kWall && pitch < 90.0) {
    pitch = 90.0;
    pitchClass = "90";
  }

  store.ModKey(position, "ROOF-PITCH", pitchClass);
  store.ModKeyNumber(position, "PITCH", pitch);
  store.ModKey(position, "ORIENTATION", store.Vcod(position, "ORIENTATION", orientation));
}

void WALL::fGEOMETRY(PROJECTDefaults&, PROJECTTables&, BOC& store) {
  // A wall is as high as its zone (3 m where the zone gives no height); a roof or floor is
  // taken as a square.
  double height = 0.0;
  if (store.Vcodid(position, "TYPE-ENV") == envelope::kWall) {
    height = store.Vnum(parentPosition, "HEIGHT");
    if (height == 0.0) height = 3.0;
  } else {
    height = std::sqrt(store.Vnum(position, "AREA"));
  }
  store.ModKeyNumber(position, "HEIGHT", height);
}

void WALL::fNET_AREA(PROJECTDefaults&, PROJECTTables&, BOC& store) {
  double net = store.Vnum(position, "AREA");
  for (const WINDOW& window : windows) net -= store.Vnum(window.position, "AREA") * store.Vnum(window.position, "MULTIPLIER");
  for (const DOOR& door : doors) net -= store.Vnum(door.position, "AREA") * store.Vnum(door.position, "MULTIPLIER");
  if (net < 0.0) net = 0.0;
  store.ModKeyNumber(position, "NET-AREA", net);
}
