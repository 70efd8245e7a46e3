// Daylight of a zone from its envelope elements and their glazing: the daylit share of the floor
// (strips behind the glazed walls, less the overlaps at their corners, or the whole floor under
// rooflights), the average daylight factor and those of the front, middle and back of the daylit
// area, and whether daylight enters from one side only.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "core/auxiliar.h"
#include "core/boc.h"
#include "core/runstop.h"
#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "model/codes.h"
#include "model/monthly_values.h"
#include "model/prepared_writes.h"
#include "model/zone.h"

namespace {

// Orientation indexes: the eight compass orientations form a ring 0..7 in 45-degree steps,
// index 8 is horizontal.
constexpr int kCompassOrientations = 8;
constexpr int kHorizontal = 8;

// "TYPE-ENV" codes.
constexpr int kWallElement = 1;
constexpr int kRoofElement = 2;


// Windows facing 135 to 225 degrees apart with glazed areas within this ratio of each other
// light the zone from two sides.
constexpr double kLowestOpposedRatio = 0.334;
constexpr double kHighestOpposedRatio = 3.0;

struct Glazing {
  std::array<int, codes::kOrientations> windows{};      // windows held by elements of each orientation
  std::array<double, codes::kOrientations> glass{};     // their glass area, m2
  std::array<double, codes::kOrientations> length{};    // length of the glazed walls, m
  double side = 0.0;      // glass of walls, weighted by light transmittance against the reference
  double roof = 0.0;      // the same for rooflights
  double envelope = 0.0;  // area of every element of the zone, m2
};

int OrientationIndex(const BOC& store, int wall) {
  const int index = store.Vcodid(wall, "ORIENTATION") - 1;
  if (index < 0 || index >= codes::kOrientations) {
    StopRun("[" + store.Object(wall).name + "] ORIENTATION code " + std::to_string(index + 1) +
            " is not one of the nine orientations\n");
  }
  return index;
}

Glazing CollectGlazing(const PROJECTDefaults& defaults, const BOC& store, const RecordList<WALL>& walls) {
  Glazing g;
  const double reference = defaults.Value("dGlazing_L_Solar");
  for (const WALL& wall : walls) {
    const int o = OrientationIndex(store, wall.position);
    const int kind = store.Vcodid(wall.position, "TYPE-ENV");
    const double multiplier = store.Vnum(wall.position, "MULTIPLIER");
    for (const WINDOW& window : wall.windows) {
      const int w = window.position;
      const double glass = store.Vnum(w, "AREA") * (1 - store.Vnum(w, "FRAME-FACTOR")) * store.Vnum(w, "MULTIPLIER") *
                           multiplier;
      g.windows[o] += 1;
      g.glass[o] += glass;
      const double lightRatio = reference == 0 ? 1.0 : store.Vnum(w, "LIG-SOL-TRANS-ORI") / reference;
      if (kind == kWallElement) g.side += glass * lightRatio;
      if (kind == kRoofElement) g.roof += glass * lightRatio;
    }
    g.envelope += store.Vnum(wall.position, "AREA") * multiplier;
    if (kind == kWallElement && !wall.windows.empty()) g.length[o] += store.Vnum(wall.position, "LENGTH") * multiplier;
  }
  return g;
}

// The daylit floor area of automatic daylighting: a strip of the daylit depth behind every
// glazed wall, each pair of strips at a 45-degree corner sharing its overlap, and otherwise each
// pair at a 90-degree corner; never more than the floor, and the whole floor when only
// rooflights light it.
double AutomaticDaylitArea(const PROJECTDefaults& defaults, const Glazing& g, double floorArea) {
  const double depth = defaults.Value("DL_Depth");
  std::array<double, kCompassOrientations> strip{};
  double largest = 0.0;
  for (int o = 0; o < kCompassOrientations; ++o) {
    strip[o] = depth * g.length[o];
    largest = std::max(largest, strip[o]);
  }
  const double share45 = defaults.Value("DL_P_O45"), cap45 = defaults.Value("DL_A_O45");
  const double share90 = defaults.Value("DL_P_O90"), cap90 = defaults.Value("DL_A_O90");
  for (int o = 0; o < kCompassOrientations; ++o) {
    const int next = (o + 1) % kCompassOrientations;
    const int square = (o + 2) % kCompassOrientations;
    if (strip[o] > 0 && strip[next] > 0) {
      const double v = std::min((strip[next] + strip[o]) * share45, cap45) / 2;
      strip[o] -= v;
      strip[next] -= v;
    } else if (g.length[o] > 0 && g.length[square] > 0) {
      const double v = std::min((strip[square] + strip[o]) * share90, cap90) / 2;
      strip[o] -= v;
      strip[square] -= v;
    }
  }
  double sum = 0.0;
  for (double a : strip) sum += a;
  double daylit = std::min(floorArea, std::max(largest, sum));
  if (daylit == 0 && g.roof > 0) daylit = floorArea;
  return daylit;
}

// The "LIGHT-WIN/ROOF" codes that the daylight step writes, by their place here.
enum DaylightSourceAt : size_t { kOtherSource = 0, kNoSource = 1, kSideSource = 2 };
constexpr std::string_view kDaylightSources[] = {"OTHER", "NONE", "SIDE"};

// "OTHER" for light from above or from two opposed sides of comparable glazing, "NONE" without
// glazing in compass orientations, "SIDE" otherwise.
DaylightSourceAt DaylightSource(const Glazing& g) {
  if (g.windows[kHorizontal] > 0) return kOtherSource;
  bool anyWindow = false;
  for (int o = 0; o < kCompassOrientations; ++o) anyWindow = anyWindow || g.windows[o] > 0;
  if (!anyWindow) return kNoSource;
  for (int i = 0; i < kCompassOrientations; ++i) {
    for (int apart = 3; apart <= 5; ++apart) {
      const int k = (i + apart) % kCompassOrientations;
      if (g.windows[i] > 0 && g.windows[k] > 0 && g.glass[k] != 0) {
        const double ratio = g.glass[i] / g.glass[k];
        if (ratio >= kLowestOpposedRatio && ratio < kHighestOpposedRatio) return kOtherSource;
      }
    }
  }
  return kSideSource;
}

// Every zone writes one of the three codes: each is made and prepared for the zone class once
// (see PreparedWrites).
void WriteDaylightSource(BOC& store, int zone, DaylightSourceAt at) {
  static PreparedWrites sources;
  sources.Write(store, zone, "LIGHT-WIN/ROOF", at, [at] {
    KeywordValue code;
    code.Init(COD, kDaylightSources[at]);
    return code;
  });
}

}  // namespace

void ZONE::fLIGHT_DF(PROJECTDefaults& defaults, PROJECTTables&, BOC& store) {
  const Glazing g = CollectGlazing(defaults, store, walls);
  const double floorArea = store.Vnum(position, "AREA");

  double daylit;
  if (store.Value(position, "LIGHT-DL-AUT-ZONE").CodeText() == "YES") {
    daylit = AutomaticDaylitArea(defaults, g, floorArea);
    store.ModKeyNumber(position, "LIGHT-DL-AREA-PERC", Quotient(daylit, floorArea) * 100);
  } else {
    daylit = store.Vnum(position, "LIGHT-DL-AREA-PERC") * floorArea / 100;
  }

  double average = 0.0, front = 0.0, middle = 0.0, back = 0.0;
  if (g.envelope != 0) {
    const double window = defaults.Value("DF_WINDOW") * g.side / g.envelope;
    const double roof = defaults.Value("DF_ROOFLIGHT") * g.roof / g.envelope;
    average = window + roof;
    back = roof;
    front = daylit > 0 ? 1.75 * window + roof : roof;
    middle = daylit > 0 ? 0.25 * window + roof : roof;
  }

  WriteDaylightSource(store, position, DaylightSource(g));
  if (store.Vnum(position, "LIGHT-DF") == codes::kNotGivenNumber) store.ModKeyNumber(position, "LIGHT-DF", average);
  store.ModKeyNumber(position, "LIGHT-DF-F", front);
  store.ModKeyNumber(position, "LIGHT-DF-M", middle);
  store.ModKeyNumber(position, "LIGHT-DF-B", back);
}
