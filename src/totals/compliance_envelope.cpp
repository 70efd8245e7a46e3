// Envelope U-value statistics of the compliance documents: for each kind of element the
// area-weighted, highest and lowest U-value and the area, for the whole building (position 0 of
// each list of ten) and for each orientation code 1 to 9, the store positions of the elements
// with the extreme U-values, and the air-permeability flag. One pass over the store in store
// order, with the governing system and the current wall of each element.
#include <algorithm>
#include <array>
#include <string>

#include "core/auxiliar.h"
#include "core/boc.h"
#include "core/runstop.h"
#include "library/PROJECTLibraryDef.h"
#include "model/building_totals_rules.h"
#include "model/codes.h"
#include "model/compliance.h"

namespace {

using Ten = std::array<double, codes::kOrientations + 1>;

// The start of the lowest-U lists: above any envelope U-value.
constexpr double kLowestStart = 10.0;

// Code numbers of the element keywords.
constexpr int kExterior = 1;            // wall "TYPE"
constexpr int kConditioned = 4;         // wall "TYPE": internal elements
constexpr int kSame = 6;
constexpr int kEnvWall = 1;             // wall "TYPE-ENV"
constexpr int kEnvRoof = 2;
constexpr int kEnvFloor = 3;
constexpr int kFlatRoofPitch = 2;       // "ROOF-PITCH" codes up to this one are flat

// How an extreme names its element: building-wide, the element must beat the extreme of every
// orientation; by orientation, the last element that moved the extreme of its own orientation.
enum class Rule { None, BuildingWide, Orientation };

struct ElementKind {
  bool keepsHighest = false;
  bool keepsLowest = false;
  Rule rule = Rule::None;
  int* highestAt = nullptr;  // store position of the element with the highest U
  int* lowestAt = nullptr;
  Ten area{};
  Ten areaTimesU{};
  Ten highest{};
  Ten lowest{};
  Ten average{};

  ElementKind(bool high, bool low, Rule r, int* highAt, int* lowAt)
      : keepsHighest(high), keepsLowest(low), rule(r), highestAt(highAt), lowestAt(lowAt) {
    lowest.fill(kLowestStart);
  }

  // Adds an element of area a and U-value u with orientation k at store position at.
  void Add(double a, double u, int k, int at) {
    area[0] += a;
    area[k] += a;
    if (keepsHighest && u > highest[k]) {
      if (highestAt != nullptr && (rule == Rule::Orientation || u > *std::max_element(highest.begin(), highest.end()))) {
        *highestAt = at;
      }
      highest[k] = u;
    }
    if (keepsLowest && u < lowest[k]) {
      if (lowestAt != nullptr && (rule == Rule::Orientation || u < *std::min_element(lowest.begin(), lowest.end()))) {
        *lowestAt = at;
      }
      lowest[k] = u;
    }
    areaTimesU[k] += a * u;
  }
};

// The nineteen element-position keywords, read as their start values and written back.
struct Positions {
  int wallMax, floorMax, roofMax, pRoofMax, fRoofMax, pDoorMax, vDoorMax, hDoorMax, sVentMax, winroofMax,
      rooflightMax, wallMin, floorMin, roofMin, pDoorMin, vDoorMin, hDoorMin, winroofMin, rooflightMin;
};

void WriteTen(BOC& store, int compliance, const char* keyword, const Ten& values) {
  store.ModKeyNumbers(compliance, keyword, values.data(), values.size());
}

void WritePosition(BOC& store, int compliance, const char* keyword, int at) {
  store.ModKey(compliance, keyword, totals::WholeNumberText(at));
}

}  // namespace

void COMPLIANCE::fU_VALUES_INF(PROJECTDefaults& defaults, PROJECTTables&, BOC& store) {
  const int compliance = position;
  // The permeability check reads the building's general object, which the input gives first.
  if (generalPosition < 0) {
    StopRun("\nERROR: COMPLIANCE \"" + store.Object(compliance).name + "\" in " + store.InputPath() +
            " must follow the GENERAL object of the building\n");
  }
  Positions p{};
  for (auto [keyword, at] : {std::pair<const char*, int*>{"WALL-MAX", &p.wallMax}, {"FLOOR-MAX", &p.floorMax},
                             {"ROOF-MAX", &p.roofMax}, {"P-ROOF-MAX", &p.pRoofMax}, {"F-ROOF-MAX", &p.fRoofMax},
                             {"P-DOOR-MAX", &p.pDoorMax}, {"V-DOOR-MAX", &p.vDoorMax}, {"H-DOOR-MAX", &p.hDoorMax},
                             {"S-VENT-MAX", &p.sVentMax}, {"WINROOF-MAX", &p.winroofMax},
                             {"ROOFLIGHT-MAX", &p.rooflightMax}, {"WALL-MIN", &p.wallMin}, {"FLOOR-MIN", &p.floorMin},
                             {"ROOF-MIN", &p.roofMin}, {"P-DOOR-MIN", &p.pDoorMin}, {"V-DOOR-MIN", &p.vDoorMin},
                             {"H-DOOR-MIN", &p.hDoorMin}, {"WINROOF-MIN", &p.winroofMin},
                             {"ROOFLIGHT-MIN", &p.rooflightMin}}) {
    *at = store.Vint(compliance, keyword);
  }

  ElementKind wall(true, true, Rule::BuildingWide, &p.wallMax, &p.wallMin);
  ElementKind roof(true, true, Rule::Orientation, &p.roofMax, &p.roofMin);
  ElementKind pitchedRoof(true, false, Rule::Orientation, &p.pRoofMax, nullptr);
  ElementKind flatRoof(true, false, Rule::Orientation, &p.fRoofMax, nullptr);
  ElementKind floor(true, true, Rule::Orientation, &p.floorMax, &p.floorMin);
  ElementKind window(true, false, Rule::None, nullptr, nullptr);
  ElementKind winroof(true, true, Rule::BuildingWide, &p.winroofMax, &p.winroofMin);
  ElementKind rooflight(true, true, Rule::BuildingWide, &p.rooflightMax, &p.rooflightMin);
  ElementKind personnelDoor(true, true, Rule::BuildingWide, &p.pDoorMax, &p.pDoorMin);
  ElementKind vehicleDoor(true, true, Rule::BuildingWide, &p.vDoorMax, &p.vDoorMin);
  ElementKind entranceDoor(true, true, Rule::BuildingWide, &p.hDoorMax, &p.hDoorMin);
  ElementKind smokeVent(true, false, Rule::None, nullptr, nullptr);  // no element is counted as one
  ElementKind build(false, false, Rule::None, nullptr, nullptr);

  const int brType = store.Vcodid(compliance, "BR-TYPE");
  const bool roofsByPitch = brType == codes::kBrEngland || brType == codes::kBrWales;
  const bool jersey = brType == codes::kBrJersey;
  const double flatRooflightCorrection = defaults.Value("DWin_Cor_Flat");

  // The governing system and the current wall of the pass; -1 before the first.
  int system = -1;
  int currentWall = -1;
  int wallOrientation = 0;
  auto countedSystem = [&] { return system < 0 || store.Vcodid(system, "TYPE") != codes::kNoHeatingOrCooling; };
  auto exteriorWall = [&] { return currentWall >= 0 && store.Vcodid(currentWall, "TYPE") == kExterior; };
  auto hasOrientation = [](int k) { return k >= 1 && k <= codes::kOrientations; };

  for (int i = 0, n = store.ObjectCount(); i < n; ++i) {
    const std::string& cls = store.Object(i).ClassName();
    if (cls == "HVAC-SYSTEM") {
      system = i;
    } else if (cls == "WALL") {
      if (!countedSystem()) continue;
      currentWall = i;
      const double a = store.Vnum(i, "NET-AREA") * store.Vnum(i, "MULTIPLIER");
      build.area[0] += a;
      const double u = store.Vnum(i, "U-VALUE");
      wallOrientation = store.Vcodid(i, "ORIENTATION");
      const int type = store.Vcodid(i, "TYPE");
      if (type == kConditioned || type == kSame || !hasOrientation(wallOrientation)) continue;
      const int env = store.Vcodid(i, "TYPE-ENV");
      const int k = wallOrientation;
      if (env == kEnvWall) {
        wall.Add(a, u, k, i);
      } else if (env == kEnvRoof) {
        roof.Add(a, u, k, i);
        if (roofsByPitch) {
          (store.Vcodid(i, "ROOF-PITCH") > kFlatRoofPitch ? pitchedRoof : flatRoof).Add(a, u, k, i);
        }
      } else if (env == kEnvFloor) {
        floor.Add(a, u, k, i);
      } else {
        continue;
      }
      build.areaTimesU[k] += a * u;
    } else if (cls == "WINDOW") {
      if (!countedSystem() || store.Vcodid(i, "DISP-WIND") == codes::kDisplayWindow || !exteriorWall()) continue;
      if (!hasOrientation(wallOrientation)) continue;
      const double a = store.Vnum(i, "AREA") * store.Vnum(i, "MULTIPLIER");
      double u = store.Vnum(i, "U-VALUE-COMP");
      const int k = wallOrientation;
      const int env = store.Vcodid(currentWall, "TYPE-ENV");
      if (env == kEnvWall) {
        window.Add(a, u, k, i);
        winroof.Add(a, u, k, i);
      } else if (env == kEnvRoof) {
        if (store.Vcodid(i, "ROOF-OPENING-TYPE") != codes::kRooflight) {
          winroof.Add(a, u, k, i);
        } else if (jersey) {
          // Jersey counts a flat rooflight with the windows, at its U-value before the
          // correction for its flat position.
          u -= flatRooflightCorrection;
          winroof.Add(a, u, k, i);
        } else {
          rooflight.Add(a, u, k, i);
        }
      } else {
        continue;
      }
      build.area[0] += a;
      build.areaTimesU[k] += a * u;
    } else if (cls == "DOOR") {
      if (!countedSystem() || !exteriorWall() || !hasOrientation(wallOrientation)) continue;
      const double a = store.Vnum(i, "AREA") * store.Vnum(i, "MULTIPLIER");
      const double u = store.Vnum(i, "U-VALUE");
      const int k = wallOrientation;
      const int type = store.Vcodid(i, "TYPE");
      ElementKind* door = type == 1 ? &personnelDoor : type == 2 ? &vehicleDoor : type == 3 ? &entranceDoor : nullptr;
      if (door == nullptr) continue;
      door->Add(a, u, k, i);
      build.area[0] += a;
      build.areaTimesU[k] += a * u;
    }
  }

  // Air permeability: a building below the area limit that gives the permeability an untested
  // building is assumed to have is flagged as not tested. The Scottish assessments have no
  // such check.
  const double permeability = store.Vnum(compliance, "Q50-INF-AVE");
  bool notTested = false;
  if (!totals::IsScottishAssessment(store, generalPosition, compliance) &&
      redondea(permeability, 2) == defaults.Value("Q50_INF_MAX2")) {
    notTested = defaults.Value("Q50_INF_AREA") > store.Vnum(generalPosition, "BUILDING-AREA-CALC");
  }

  ElementKind* all[] = {&wall,          &roof,        &pitchedRoof,  &flatRoof,  &floor, &window, &winroof,
                 &rooflight,     &personnelDoor, &vehicleDoor, &entranceDoor, &smokeVent, &build};
  for (ElementKind* kind : all) {
    for (int k = 1; k <= codes::kOrientations; ++k) {
      kind->highest[0] = std::max(kind->highest[0], kind->highest[k]);
      kind->lowest[0] = std::min(kind->lowest[0], kind->lowest[k]);
    }
    kind->areaTimesU[0] = 0.0;
    for (int k = 1; k <= codes::kOrientations; ++k) kind->areaTimesU[0] += kind->areaTimesU[k];
  }
  // By orientation the building's area is that of its kinds; as a whole it keeps every wall of
  // the counted systems, whatever its kind.
  for (int k = 1; k <= codes::kOrientations; ++k) {
    build.area[k] = 0.0;
    for (const ElementKind* kind : {&roof, &wall, &floor, &winroof, &personnelDoor, &vehicleDoor, &entranceDoor, &smokeVent,
                             &rooflight}) {
      build.area[k] += kind->area[k];
    }
  }
  for (ElementKind* kind : all) {
    for (int k = 0; k <= codes::kOrientations; ++k) {
      kind->average[k] = kind->area[k] != 0.0 ? kind->areaTimesU[k] / kind->area[k] : kind->areaTimesU[k];
    }
  }

  store.ModKeyNumber(compliance, "Q50-INF-AVE", permeability);
  if (notTested) store.ModKey(compliance, "Q50-INF-CHECK", "NO");

  WritePosition(store, compliance, "WALL-MAX", p.wallMax);
  WritePosition(store, compliance, "FLOOR-MAX", p.floorMax);
  WritePosition(store, compliance, "ROOF-MAX", p.roofMax);
  WritePosition(store, compliance, "P-ROOF-MAX", p.pRoofMax);
  WritePosition(store, compliance, "F-ROOF-MAX", p.fRoofMax);
  WritePosition(store, compliance, "WINROOF-MAX", p.winroofMax);
  WritePosition(store, compliance, "ROOFLIGHT-MAX", p.rooflightMax);
  WritePosition(store, compliance, "P-DOOR-MAX", p.pDoorMax);
  WritePosition(store, compliance, "H-DOOR-MAX", p.hDoorMax);
  WritePosition(store, compliance, "V-DOOR-MAX", p.vDoorMax);
  WritePosition(store, compliance, "S-VENT-MAX", p.sVentMax);
  WritePosition(store, compliance, "WALL-MIN", p.wallMin);
  WritePosition(store, compliance, "FLOOR-MIN", p.floorMin);
  WritePosition(store, compliance, "ROOF-MIN", p.roofMin);
  WritePosition(store, compliance, "WINROOF-MIN", p.winroofMin);
  WritePosition(store, compliance, "ROOFLIGHT-MIN", p.rooflightMin);
  WritePosition(store, compliance, "P-DOOR-MIN", p.pDoorMin);
  WritePosition(store, compliance, "H-DOOR-MIN", p.hDoorMin);
  WritePosition(store, compliance, "V-DOOR-MIN", p.vDoorMin);

  WriteTen(store, compliance, "ROOF-U-AVE", roof.average);
  WriteTen(store, compliance, "P-ROOF-U-AVE", pitchedRoof.average);
  WriteTen(store, compliance, "F-ROOF-U-AVE", flatRoof.average);
  WriteTen(store, compliance, "WALL-U-AVE", wall.average);
  WriteTen(store, compliance, "FLOOR-U-AVE", floor.average);
  WriteTen(store, compliance, "WINDOW-U-AVE", window.average);
  WriteTen(store, compliance, "P-DOOR-U-AVE", personnelDoor.average);
  WriteTen(store, compliance, "V-DOOR-U-AVE", vehicleDoor.average);
  WriteTen(store, compliance, "H-DOOR-U-AVE", entranceDoor.average);
  WriteTen(store, compliance, "S-VENT-U-AVE", smokeVent.average);
  WriteTen(store, compliance, "WINROOF-U-AVE", winroof.average);
  WriteTen(store, compliance, "ROOFLIGHT-U-AVE", rooflight.average);
  WriteTen(store, compliance, "BUILD-U-AVE", build.average);

  WriteTen(store, compliance, "ROOF-U-MAX", roof.highest);
  WriteTen(store, compliance, "P-ROOF-U-MAX", pitchedRoof.highest);
  WriteTen(store, compliance, "F-ROOF-U-MAX", flatRoof.highest);
  WriteTen(store, compliance, "WALL-U-MAX", wall.highest);
  WriteTen(store, compliance, "FLOOR-U-MAX", floor.highest);
  WriteTen(store, compliance, "WINDOW-U-MAX", window.highest);
  WriteTen(store, compliance, "P-DOOR-U-MAX", personnelDoor.highest);
  WriteTen(store, compliance, "V-DOOR-U-MAX", vehicleDoor.highest);
  WriteTen(store, compliance, "H-DOOR-U-MAX", entranceDoor.highest);
  WriteTen(store, compliance, "S-VENT-U-MAX", smokeVent.highest);
  WriteTen(store, compliance, "WINROOF-U-MAX", winroof.highest);
  WriteTen(store, compliance, "ROOFLIGHT-U-MAX", rooflight.highest);

  WriteTen(store, compliance, "ROOF-U-MIN", roof.lowest);
  WriteTen(store, compliance, "WALL-U-MIN", wall.lowest);
  WriteTen(store, compliance, "FLOOR-U-MIN", floor.lowest);
  WriteTen(store, compliance, "P-DOOR-U-MIN", personnelDoor.lowest);
  WriteTen(store, compliance, "V-DOOR-U-MIN", vehicleDoor.lowest);
  WriteTen(store, compliance, "H-DOOR-U-MIN", entranceDoor.lowest);
  WriteTen(store, compliance, "WINROOF-U-MIN", winroof.lowest);
  WriteTen(store, compliance, "ROOFLIGHT-U-MIN", rooflight.lowest);

  WriteTen(store, compliance, "ROOF-AREA", roof.area);
  WriteTen(store, compliance, "WALL-AREA", wall.area);
  WriteTen(store, compliance, "FLOOR-AREA", floor.area);
  WriteTen(store, compliance, "WINDOW-AREA", window.area);
  WriteTen(store, compliance, "P-DOOR-AREA", personnelDoor.area);
  WriteTen(store, compliance, "V-DOOR-AREA", vehicleDoor.area);
  WriteTen(store, compliance, "H-DOOR-AREA", entranceDoor.area);
  WriteTen(store, compliance, "S-VENT-AREA", smokeVent.area);
}
