// Wall set-up: orientation and pitch, the element height and its net area.
#include <cmath>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/auxiliar.h"
#include "core/boc.h"
#include "envelope/envelope_rules.h"
#include "model/prepared_writes.h"
#include "model/wall.h"


namespace {

// "ROTATED" code of an orientation that the building orientation has not turned yet.
constexpr int kNotRotated = 2;

// Pitch in degrees from horizontal up to which an element counts as horizontal.
constexpr double kHorizontalUpTo = 10.0;

// A code value as set-up writes it (see PreparedWrites).
KeywordValue CodeValue(std::string_view text) {
  KeywordValue v;
  v.Init(COD, text);
  return v;
}

// The pitch classes: each is named by the pitch it centres on, 2.5 degrees either side, from
// "10" up to the class "70" that reaches 70 degrees; "0" is horizontal and "90" steeper than 70.
enum PitchClassAt : size_t { kPitch0 = 0, kPitch45 = 8, kPitch90 = 14, kPitchClasses = 15 };
constexpr std::string_view kPitchClassTexts[kPitchClasses] = {"0",  "10", "15", "20", "25", "30", "35", "40",
                                                              "45", "50", "55", "60", "65", "70", "90"};

// The pitch class of a pitch above 10 degrees.
size_t PitchClass(double pitch) {
  static constexpr double kBelow[] = {12.5, 17.5, 22.5, 27.5, 32.5, 37.5, 42.5, 47.5, 52.5, 57.5, 62.5, 67.5};
  for (size_t k = 0; k < std::size(kBelow); ++k) {
    if (pitch < kBelow[k]) return k + 1;
  }
  return pitch <= 70.0 ? kPitch90 - 1 : kPitch90;
}

// The codes that set-up writes into every wall, each prepared once for the wall class: the
// pitch class by its position in kPitchClassTexts, "YES", and an orientation by its code number
// (the class's text of that code, BOC::Vcod).
struct WallCodes {
  PreparedWrites roofPitch;
  PreparedWrites rotated;
  PreparedWrites orientation;
};
WallCodes& Codes() {
  static WallCodes codes;
  return codes;
}

// The class's text of an orientation code (BOC::Vcod), kept for the class layout it was read in.
const std::string& OrientationText(const BOC& store, int wall, const Objeto& cls, int orientation) {
  static std::shared_ptr<const KeywordLayout> layout;
  static std::vector<std::string> texts;
  if (cls.Layout() != layout) {
    layout = cls.Layout();
    texts.clear();
  }
  const auto at = static_cast<size_t>(orientation);
  if (texts.size() <= at) texts.resize(at + 1);
  if (texts[at].empty()) texts[at] = store.Vcod(wall, "ORIENTATION", orientation);
  return texts[at];
}

// Whether the wall holds, as a value of its own, the very orientation that set-up writes: the
// class's text of the code with the code's position, as the input checks leave a code read from
// a file. Written again it would come out the same, its id and modified mark kept, so a wall
// that keeps its orientation (most walls, and every wall of a comparison building, which carries
// the orientation that the actual building's set-up wrote) is left as it is.
bool HoldsOrientation(const BOC& store, int wall, int orientation) {
  const BObject& object = store.Object(wall);
  const Objeto* cls = store.ClassByNumber(object.classNumber);
  if (cls == nullptr || object.BoundLayout() != cls->Layout().get() || !object.Owns("ORIENTATION")) return false;
  const KeywordValue* held = object.Find("ORIENTATION");
  std::string_view text;
  if (held == nullptr || held->type != COD || orientation < 1 || held->HeldCodeIndex() != orientation ||
      !held->HeldText(text)) {
    return false;
  }
  return text == OrientationText(store, wall, *cls, orientation);
}

}  // namespace

void WALL::Init(PROJECTDefaults&, PROJECTTables&, BOC& store) {
  int orientation = store.Vcodid(position, "ORIENTATION");

  // Each building-orientation code past the first turns the building a further 45 degrees; the
  // compass codes run the other way round, so a turn counts them down, wrapping past code 1.
  // The turn is made once: "ROTATED" remembers it, and a wall already turned does not read the
  // building's orientation.
  if (orientation <= envelope::kLastCompassPoint && store.Vcodid(position, "ROTATED") == kNotRotated) {
    // Without a governing general object the building is not turned.
    const int turn = generalPosition >= 0 ? store.Vcodid(generalPosition, "BUILD-ORIENTATION") : 1;
    const int turned = orientation - turn + 1;
    orientation = turned <= 0 ? orientation - turn + 9 : turned;
    Codes().rotated.Write(store, position, "ROTATED", 0, [] { return CodeValue("YES"); });
  }

  double pitch = store.Vnum(position, "PITCH");
  const int kind = store.Vcodid(position, "TYPE-ENV");
  size_t pitchClass = kPitch0;
  if (pitch < 0.0) {
    // Not given: a roof is taken at 45 degrees, a floor as horizontal, anything else as vertical.
    if (kind == envelope::kRoof) {
      pitch = 45.0;
      pitchClass = kPitch45;
    } else if (kind == envelope::kFloor) {
      pitch = 0.0;
      pitchClass = kPitch0;
      orientation = envelope::kHorizontal;
    } else {
      pitch = 90.0;
      pitchClass = kPitch90;
    }
  } else if (pitch <= kHorizontalUpTo) {
    pitchClass = kPitch0;
    orientation = envelope::kHorizontal;
  } else {
    pitchClass = PitchClass(pitch);
  }
  // A wall proper stands vertical whatever pitch it was given.
  if (kind == envelope::kWall && pitch < 90.0) {
    pitch = 90.0;
    pitchClass = kPitch90;
  }

  Codes().roofPitch.Write(store, position, "ROOF-PITCH", pitchClass,
                          [&] { return CodeValue(kPitchClassTexts[pitchClass]); });
  store.ModKeyNumber(position, "PITCH", pitch);
  if (!HoldsOrientation(store, position, orientation)) {
    Codes().orientation.Write(store, position, "ORIENTATION", static_cast<size_t>(orientation),
                              [&] { return CodeValue(store.Vcod(position, "ORIENTATION", orientation)); });
  }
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
