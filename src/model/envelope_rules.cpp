/*
 * Reads a building's role and weather from its general object, with fixed answers for a negative
 * position, and picks the area factor of a wall type.
 */
#include "model/envelope_rules.h"

#include "core/boc.h"
#include "library/PROJECTLibraryDef.h"

namespace envelope {

bool IsActualBuilding(const BOC& store, int generalPosition) {
  // The test for a negative position comes first, so the store is never read there.
  return generalPosition < 0 || store.Vcod(generalPosition, "ACT-NOT") == "ACT";
}

bool IsCurrentComparison(const BOC& store, int generalPosition, int zonePosition) {
  // The bound is strict: a case equal to kLastOlderNotionalCase still counts as older.
  return generalPosition >= 0 && store.Vcod(generalPosition, "ACT-NOT") == "NOT" &&
         store.Vint(zonePosition, "NOT-CASE") > kLastOlderNotionalCase;
}

std::string WeatherSuffix(const BOC& store, int generalPosition) {
  if (generalPosition < 0) return "_LON";
  return "_" + store.Vcod(generalPosition, "WEATHER");
}

double AreaFactor(const PROJECTDefaults& defaults, int wallType) {
  switch (wallType) {
    case 1:
    case 2:
    case 3:
    case kUnderground:
      return defaults.Value("D011");
    // Any other wall type gets 0, which cancels whatever is multiplied by it.
    default:
      return 0.0;
  }
}

}  // namespace envelope
