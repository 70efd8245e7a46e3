// Linear thermal bridges of a zone and its transmission coefficient. The junction lengths are not
// input: they follow from the zone's height, its corner count and the areas of its walls, roofs,
// floors, windows and doors. The actual building and the current comparison buildings weigh
// them with psi values (the library's, or the user's where a junction is an accredited detail),
// counting metal-clad and other construction apart; older comparison buildings take a fixed
// uplift of the elements' coefficients, and the first stage of a Section 63 plan a simplified
// junction count.
#include <array>
#include <cmath>
#include <string>

#include "core/auxiliar.h"
#include "core/boc.h"
#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "model/codes.h"
#include "model/space.h"

namespace {

// Junction kinds in table-column order: roof to wall, wall to ground floor, wall to wall,
// wall to intermediate floor, lintel, sill, jamb, other.
constexpr int kKinds = 8;
constexpr int kWeighed = 7;  // the "other" junction takes part in no sum
// The values index the length and psi arrays and, plus one, the library tables. kOther equals
// kWeighed, so loops up to kWeighed stop just before it.
enum JunctionKind { kRoofWall, kWallGround, kWallWall, kWallFloor, kLintel, kSill, kJamb, kOther };

// The four keyword lists must keep the order of JunctionKind, because values are matched to
// keywords by index alone.
const std::array<KeyName, kKinds> kPsiKeywords = {"JNCT-ROOF-WALL", "JNCT-WALL-GRND", "JNCT-WALL-WALL",
                                                      "JNCT-WALL-FLR",  "JNCT-LINTEL",    "JNCT-SILL",
                                                      "JNCT-JAMB",      "JNCT-OTHER"};
const std::array<KeyName, kKinds> kPsiKeywordsMc = {
    "JNCT-ROOF-WALL-MC", "JNCT-WALL-GRND-MC", "JNCT-WALL-WALL-MC", "JNCT-WALL-FLR-MC",
    "JNCT-LINTEL-MC",    "JNCT-SILL-MC",      "JNCT-JAMB-MC",      "JNCT-OTHER-MC"};
const std::array<KeyName, kKinds> kLengthKeywords = {
    "JNCT-L-ROOF-WALL", "JNCT-L-WALL-GRND", "JNCT-L-WALL-WALL", "JNCT-L-WALL-FLR",
    "JNCT-L-LINTEL",    "JNCT-L-SILL",      "JNCT-L-JAMB",      "JNCT-L-OTHER"};
const std::array<KeyName, kKinds> kLengthKeywordsMc = {
    "JNCT-L-ROOF-WALL-MC", "JNCT-L-WALL-GRND-MC", "JNCT-L-WALL-WALL-MC", "JNCT-L-WALL-FLR-MC",
    "JNCT-L-LINTEL-MC",    "JNCT-L-SILL-MC",      "JNCT-L-JAMB-MC",      "JNCT-L-OTHER-MC"};

using Lengths = std::array<double, kKinds>;

// Envelope types whose elements carry junctions: exposed to the outside, and in contact with
// the ground.
bool CarriesJunctions(int type) { return type == 1 || type == 5; }

// Codes of TYPE-ENV, which tell what an element is. TYPE is a separate code that tells what it
// borders on.
enum Envelope { kWall = 1, kRoof = 2, kFloor = 3 };

// The zone's storey height; a height of exactly 0 stands for 3 m.
double StoreyHeight(const BOC& store, int zone) {
  const double h = store.Vnum(zone, "HEIGHT");
  // The height divides the wall areas to give perimeters, so it must not be 0.
  return h == 0 ? 3.0 : h;
}

// Door width over height; 0 stands for a square door.
double DoorRatio(const PROJECTDefaults& defaults) {
  const double d = defaults.Value("dDoor_ratio");
  return d == 0 ? 1.0 : d;
}

bool MetalClad(const BOC& store, int wall) {
  return store.Value(store.Vrefid(wall, "CONSTRUCTION"), "METAL-CLADDING").CodeText() == "YES";
}

void WriteNumber(BOC& store, int i, KeyName keyword, double value) {
  store.ModKeyNumber(i, keyword, value);
}

// Stores all eight kinds of both families, zeros included, so lengths from an earlier run cannot
// remain beside a new coefficient.
void WriteLengths(BOC& store, int zone, const Lengths& metalClad, const Lengths& other) {
  for (int k = 0; k < kKinds; ++k) WriteNumber(store, zone, kLengthKeywordsMc[static_cast<size_t>(k)], metalClad[k]);
  for (int k = 0; k < kKinds; ++k) WriteNumber(store, zone, kLengthKeywords[static_cast<size_t>(k)], other[k]);
}

// The psi values of one construction family: the library's, or the zone's own where its
// accredited-detail flag is set. A flag list that is not given (first value -5555) sets none.
std::array<double, kWeighed> PsiValues(const BOC& store, const PROJECTTables& tables, int zone, KeyName flagsKeyword,
                                       const std::array<KeyName, kKinds>& psiKeywords, KeyName table) {
  const bool given = store.V1lnum(zone, flagsKeyword, 0) != -5555;
  const PROJECTTables::NumericTable library = tables.Numeric(table);
  std::array<double, kWeighed> psi{};
  for (int j = 0; j < kWeighed; ++j) {
    // The flags are read per junction, so one zone can mix its own psi values with the library's.
    const bool accredited = given && store.V1lnum(zone, flagsKeyword, j) != 0;
    psi[static_cast<size_t>(j)] =
        accredited ? store.Vnum(zone, psiKeywords[static_cast<size_t>(j)]) : library.Value(1, j + 1);
  }
  return psi;
}

}  // namespace

// Derives the junction lengths in two families, metal-clad and other, weighs each with its own psi
// values and stores lengths, psi values and the resulting H-TR-TM. fH_TR adds that coefficient to
// the elements' own, so it must run afterwards.
void SPACE::fH_TR_TM_2013(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store) {
  const double height = StoreyHeight(store, position);
  const double corners = store.Vnum(position, "N-CORNERS");
  const double windowRatio = defaults.Value("dWindow_ratio");
  const double doorRatio = DoorRatio(defaults);

  Lengths mc{}, other{};
  // Without walls only the corners are known. They count as other construction, since there is no
  // wall to show metal cladding.
  if (walls.empty()) {
    other[kWallWall] = corners * height;
  } else {
    // Found in a pass of its own because the main loop assigns wall areas by it, and a roof may
    // come after the walls in the list.
    bool metalCladRoof = false;
    for (const WALL& wall : walls) {
      if (store.Vcodid(wall.position, "TYPE-ENV") == kRoof && MetalClad(store, wall.position)) metalCladRoof = true;
    }

    double wallAreaMc = 0.0, wallAreaOther = 0.0;
    bool roof = false, groundFloor = false, metalCladWall = false;
    int intermediateFloors = 0;
    for (const WALL& wall : walls) {
      const int type = store.Vcodid(wall.position, "TYPE");
      const int envelope = store.Vcodid(wall.position, "TYPE-ENV");
      if (!CarriesJunctions(type)) {
        // Counts floor records that carry no junctions themselves; the floor's multiplier plays no
        // part. The windows and doors of such elements are skipped.
        if (envelope == kFloor) ++intermediateFloors;
        continue;
      }
      const double wallMultiplier = store.Vnum(wall.position, "MULTIPLIER");
      bool doorsMetalClad = false;
      if (envelope == kRoof) {
        roof = true;
        for (const WINDOW& window : wall.windows) {
          const double area = store.Vnum(window.position, "AREA");
          const double given = store.Vnum(window.position, "ASPECT-RATIO");
          const double r = given > 0 ? given : windowRatio;
          // The aspect ratio is height over width, so height is sqrt(r * area) and width sqrt(area
          // / r). An area of 2 m2 with r = 2 gives 2 m by 1 m and a perimeter of 6 m. A
          // rooflight's whole perimeter counts as jamb.
          const double perimeter = 2 * std::sqrt(r * area) + 2 * std::sqrt(area / r);
          (metalCladRoof ? mc : other)[kJamb] += perimeter * wallMultiplier * store.Vnum(window.position, "MULTIPLIER");
        }
      } else if (envelope == kFloor) {
        groundFloor = true;
      } else if (envelope == kWall) {
        const bool m = MetalClad(store, wall.position);
        const double area = store.Vnum(wall.position, "AREA") * wallMultiplier;
        // A metal-clad roof moves the area of every exposed wall to the metal-clad side, whatever
        // the wall is built of. Its windows and doors still follow the wall's own construction.
        if (m || metalCladRoof) {
          wallAreaMc += area;
        } else {
          wallAreaOther += area;
        }
        if (m) metalCladWall = true;
        // Stays false for roofs and floors, so any doors in them go to the other family.
        doorsMetalClad = m;
        Lengths& family = m ? mc : other;
        for (const WINDOW& window : wall.windows) {
          const double windowArea = store.Vnum(window.position, "AREA");
          const double given = store.Vnum(window.position, "ASPECT-RATIO");
          const double r = given > 0 ? given : windowRatio;
          const double count = wallMultiplier * store.Vnum(window.position, "MULTIPLIER");
          const double width = std::sqrt(windowArea / r);
          const double windowHeight = std::sqrt(r * windowArea);
          family[kLintel] += width * count;
          family[kSill] += width * count;
          family[kJamb] += 2 * windowHeight * count;
        }
      }
      Lengths& doorFamily = doorsMetalClad ? mc : other;
      for (const DOOR& door : wall.doors) {
        const double doorArea = store.Vnum(door.position, "AREA");
        const double count = wallMultiplier * store.Vnum(door.position, "MULTIPLIER");
        // The door ratio is width over height, the reverse of the window ratio, so the width
        // multiplies by it. A 2 m2 door with a ratio of 0.5 is 1 m wide and 2 m high: 1 m of
        // lintel, 4 m of jamb and no sill.
        doorFamily[kLintel] += std::sqrt(doorRatio * doorArea) * count;
        doorFamily[kJamb] += 2 * std::sqrt(doorArea / doorRatio) * count;
      }
    }

    // Horizontal lengths of the exposed walls.
    const double perimeterMc = wallAreaMc / height;
    // A wall area of 60 m2 at a height of 3 m gives a perimeter of 20 m. Multipliers are already
    // contained in the area.
    const double perimeterOther = wallAreaOther / height;
    if (roof) {
      // The roof junction keeps the split by area, so plain walls under a metal-clad roof count
      // here as metal-clad.
      mc[kRoofWall] = perimeterMc;
      other[kRoofWall] = perimeterOther;
    }
    if (groundFloor) {
      // Tests the walls alone. With plain walls under a metal-clad roof the perimeter sits in
      // perimeterMc, so the else branch adds both parts: 20 m and 0 m give 20 m of other
      // construction.
      if (metalCladWall) {
        mc[kWallGround] = perimeterMc;
        other[kWallGround] = perimeterOther;
      } else {
        other[kWallGround] = perimeterMc + perimeterOther;
      }
    }
    if (intermediateFloors > 0) {
      // Each intermediate floor meets half the exposed-wall perimeter.
      if (metalCladWall) {
        // Two intermediate floors on a 20 m metal-clad perimeter give 2 * 20 / 2 = 20 m.
        mc[kWallFloor] = intermediateFloors * perimeterMc / 2;
        other[kWallFloor] = intermediateFloors * perimeterOther / 2;
      } else {
        other[kWallFloor] = intermediateFloors * (perimeterMc / 2 + perimeterOther / 2);
      }
    }
    (metalCladWall ? mc : other)[kWallWall] = corners * height;
  }

  WriteNumber(store, position, "JNCT-OTHER-MC", 0);
  WriteNumber(store, position, "JNCT-OTHER", 0);
  // Both sets must be read before the writes below, which put the values in use under the same
  // keywords. An accredited junction gets its own value back; the others are overwritten with the
  // library's.
  const auto psi = PsiValues(store, tables, position, "JNCT-ACCR-DETAIL", kPsiKeywords, "tPSI_106max");
  const auto psiMc = PsiValues(store, tables, position, "JNCT-ACCR-DETAIL-MC", kPsiKeywordsMc, "tPSI_106_MCmax");
  for (int j = 0; j < kWeighed; ++j) WriteNumber(store, position, kPsiKeywords[static_cast<size_t>(j)], psi[j]);
  for (int j = 0; j < kWeighed; ++j) WriteNumber(store, position, kPsiKeywordsMc[static_cast<size_t>(j)], psiMc[j]);

  // Psi times length, summed over both families: 20 m at 0.1 W/mK adds 2 W/K.
  double coefficient = 0.0;
  for (int j = 0; j < kWeighed; ++j) coefficient += psi[j] * other[j];
  for (int j = 0; j < kWeighed; ++j) coefficient += psiMc[j] * mc[j];
  WriteNumber(store, position, "H-TR-TM", coefficient);
  WriteLengths(store, position, mc, other);
}

// Takes the thermal bridges as the fraction ALPHA of the elements' coefficients, with no junction
// lengths. An ALPHA of 0.1 on a sum of 200 stores 20, and fH_TR then arrives at 220. The walls'
// H-TR must be in the store beforehand.
void SPACE::fH_TR_TM_NOT(PROJECTDefaults&, PROJECTTables&, BOC& store) {
  double sum = 0.0;
  for (const WALL& wall : walls) sum += store.Vnum(wall.position, "H-TR") * store.Vnum(wall.position, "MULTIPLIER");
  WriteNumber(store, position, "H-TR-TM", store.Vnum(position, "ALPHA") * sum);
}

// Counts junctions in a single family, with the default window ratio for every window and one
// fixed set of psi values. Neither the zone's accredited details nor metal cladding has any
// effect.
void SPACE::fH_TR_TM_NOT_S6(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store) {
  const double height = StoreyHeight(store, position);
  const double windowRatio = defaults.Value("dWindow_ratio");
  const double doorRatio = DoorRatio(defaults);

  Lengths lengths{};
  // Set before the walls are looked at, so a zone without walls still keeps its corner length.
  lengths[kWallWall] = store.Vnum(position, "N-CORNERS") * height;
  if (!walls.empty()) {
    double wallArea = 0.0;
    bool roof = false, groundFloor = false, intermediateFloor = false;
    for (const WALL& wall : walls) {
      const int type = store.Vcodid(wall.position, "TYPE");
      const int envelope = store.Vcodid(wall.position, "TYPE-ENV");
      if (!CarriesJunctions(type)) {
        if (envelope == kFloor) intermediateFloor = true;
        continue;
      }
      const double wallMultiplier = store.Vnum(wall.position, "MULTIPLIER");
      if (envelope == kRoof) {
        for (const WINDOW& window : wall.windows) {
          const double area = store.Vnum(window.position, "AREA");
          const double perimeter = 2 * std::sqrt(windowRatio * area) + 2 * std::sqrt(area / windowRatio);
          lengths[kJamb] += perimeter * wallMultiplier * store.Vnum(window.position, "MULTIPLIER");
        }
        roof = true;
      } else if (envelope == kFloor) {
        groundFloor = true;
      } else if (envelope == kWall) {
        wallArea += store.Vnum(wall.position, "AREA") * wallMultiplier;
        for (const WINDOW& window : wall.windows) {
          // Display windows add no lintel, sill or jamb here, though the wall area above still
          // counts in full.
          if (store.Vcodid(window.position, "DISP-WIND") == codes::kDisplayWindow) continue;
          const double area = store.Vnum(window.position, "AREA");
          const double count = wallMultiplier * store.Vnum(window.position, "MULTIPLIER");
          const double width = std::sqrt(area / windowRatio);
          lengths[kLintel] += width * count;
          lengths[kSill] += width * count;
          lengths[kJamb] += 2 * std::sqrt(windowRatio * area) * count;
        }
      }
      for (const DOOR& door : wall.doors) {
        const double area = store.Vnum(door.position, "AREA");
        const double count = wallMultiplier * store.Vnum(door.position, "MULTIPLIER");
        lengths[kLintel] += std::sqrt(doorRatio * area) * count;
        lengths[kJamb] += 2 * std::sqrt(area / doorRatio) * count;
      }
    }
    const double perimeter = wallArea / height;
    // An intermediate floor is only noted as present, not counted. With a 20 m perimeter, a roof
    // and an intermediate floor but no ground floor, roof and floor junctions get 10 m each. With
    // a ground floor as well, the roof keeps 10 m, the ground junction takes 20 m and the
    // intermediate floor none.
    if (roof) lengths[kRoofWall] = intermediateFloor ? perimeter / 2 : perimeter;
    if (groundFloor) {
      lengths[kWallGround] = perimeter;
    } else if (intermediateFloor) {
      lengths[kWallFloor] = roof ? perimeter / 2 : perimeter;
    }
  }

  WriteNumber(store, position, "JNCT-OTHER", 0);
  double coefficient = 0.0;
  // Here the junction kinds are the table's rows and the column is fixed, unlike the library psi
  // tables, where the kinds are columns.
  for (int j = 0; j < kWeighed; ++j) coefficient += tables.Value("Not_Psi", j + 1, 4) * lengths[j];
  WriteNumber(store, position, "H-TR-TM", coefficient);
  // The empty metal-clad set overwrites those lengths with zeros, as everything was counted in the
  // one family.
  WriteLengths(store, position, Lengths{}, lengths);
}

// Must run after the method that stores H-TR-TM for this zone, and before fQ_TR_HEAT and
// fQ_TR_COOL, which multiply the total by the temperature difference.
void SPACE::fH_TR(PROJECTDefaults&, PROJECTTables&, BOC& store) {
  double sum = 0.0;
  for (const WALL& wall : walls) sum += store.Vnum(wall.position, "H-TR") * store.Vnum(wall.position, "MULTIPLIER");
  WriteNumber(store, position, "H-TR", sum + store.Vnum(position, "H-TR-TM"));
}
