// Wind and stack infiltration of external elements.
//
// The zone's air permeability at 50 Pa becomes the leakage at the 4 Pa reference pressure, and
// the leakage of an element follows the power law of the pressure difference across it: the
// wind pressure on the face (its pressure coefficient times the square of the month's wind
// speed on that face) and the stack pressure of the indoor-outdoor temperature difference over
// the height of the zone.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "core/boc.h"
#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "envelope/envelope_rules.h"
#include "model/monthly_values.h"
#include "model/wall.h"


namespace {

// "FLAT-ROOF" codes 1 and 2 expose a pitched roof to the wind like a wall.
constexpr int kLastWallLikeRoof = 2;

// Column of the pressure-coefficient table: 1 walls and steep pitched roofs, 2 flat roofs,
// 3 shallow pitched roofs.
int PressureColumn(const BOC& store, int wall) {
  if (store.Vcodid(wall, "TYPE-ENV") != envelope::kRoof) return 1;
  if (store.Vcodid(wall, "ROOF-PITCH") <= envelope::kLastFlatPitchClass) return 2;
  return store.Vcodid(wall, "FLAT-ROOF") > kLastWallLikeRoof ? 3 : 1;
}

// The powers of the power law, remembered: the walls of a building face few orientations and the
// exterior walls of a zone share its stack pressure, so the same two arguments come up wall after
// wall. std::pow depends on its arguments alone, so the power remembered for them is the power
// itself. A small table of the latest, by the arguments' bits.
double RememberedPow(double base, double exponent) {
  struct Entry {
    uint64_t base = 0;
    uint64_t exponent = 0;
    double power = 0.0;
    bool held = false;
  };
  constexpr int kIndexBits = 8;
  static Entry entries[size_t{1} << kIndexBits];  // the engine runs on one thread
  uint64_t b, e;
  std::memcpy(&b, &base, sizeof b);
  std::memcpy(&e, &exponent, sizeof e);
  Entry& entry = entries[((b ^ (e * 0x9E3779B97F4A7C15u)) * 0xFF51AFD7ED558CCDu) >> (64 - kIndexBits)];
  if (!entry.held || entry.base != b || entry.exponent != e) entry = Entry{b, e, std::pow(base, exponent), true};
  return entry.power;
}

}  // namespace

void WALL::fU_INF_WIND(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store) {
  Monthly wind{};
  Monthly stack{};
  if (store.Vcodid(position, "TYPE") == envelope::kExterior) {
    const int zone = parentPosition;
    const int orientation = store.Vcodid(position, "ORIENTATION");

    // The leakage at the reference pressure; the activity's eighth check value picks the
    // conversion from 50 Pa.
    const int conversion = static_cast<int>(store.V1lnum(zone, "BR-LIGHT-CHECK", 7));
    const double leakage = tables.Value("tn50Q4", 1, conversion) * store.Vnum(zone, "Q50-INF");

    const double pressureCoefficient = tables.Value("tU_INF3", 1, PressureColumn(store, position));
    const double windCoefficient = defaults.Value("dU_INF1");
    const double windExponent = defaults.Value("dU_INF2");
    const double stackCoefficient = defaults.Value("dU_INF4");
    const double stackHeight = defaults.Value("dU_INF5") * store.Vnum(zone, "HEIGHT");
    const double stackExponent = defaults.Value("dU_INF6");
    // The set points as the zone holds them before its heat balance raises them.
    const Monthly setPoint = ReadMonthly(store, zone, "HEAT-SET-POINT");

    const PROJECTTables::NumericTable windSpeeds = envelope::WeatherTable(tables, store, generalPosition, "tVinf");
    const PROJECTTables::NumericTable temperatures = envelope::WeatherTable(tables, store, generalPosition, "T003");
    for (int m = 1; m <= 12; ++m) {
      const double speed = windSpeeds.Value(m, orientation);
      wind[m - 1] = windCoefficient * leakage * RememberedPow(pressureCoefficient * (speed * speed), windExponent);
      // A month without heating has no stack-driven flow.
      if (setPoint[m - 1] > 0.0) {
        const double difference = std::fabs(temperatures.Value(1, m) - setPoint[m - 1]);
        stack[m - 1] = stackCoefficient * leakage * RememberedPow(difference * stackHeight, stackExponent);
      }
    }
  }
  WriteMonthly(store, position, "U-INF-WIND-WALL", wind);
  WriteMonthly(store, position, "U-INF-STACK-WALL", stack);
}
