// Wind and stack infiltration of external elements.
//
// The zone's air permeability at 50 Pa becomes the leakage at the 4 Pa reference pressure, and
// the leakage of an element follows the power law of the pressure difference across it: the
// wind pressure on the face (its pressure coefficient times the square of the month's wind
// speed on that face) and the stack pressure of the indoor-outdoor temperature difference over
// the height of the zone.
#include <array>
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

// Monthly flows worked out from inputs that come up wall after wall: the exterior walls of a
// zone share its stack pressure, and those of one orientation and pressure column its wind
// pressure. The last inputs are kept with their flows, and a wall whose inputs are bit for bit
// the last ones takes the flows worked out for them: the flows depend on the inputs alone.
template <size_t N>
class LastFlows {
 public:
  template <class Work>
  const Monthly& For(const std::array<double, N>& inputs, const Work& work) {
    if (!held_ || std::memcmp(inputs.data(), inputs_.data(), sizeof inputs_) != 0) {
      inputs_ = inputs;
      flows_ = work();
      held_ = true;
    }
    return flows_;
  }

 private:
  bool held_ = false;
  std::array<double, N> inputs_{};
  Monthly flows_{};
};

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

    const Monthly windSpeeds = envelope::WeatherColumn(tables, store, generalPosition, "tVinf", orientation);
    // The outdoor temperatures as kept for the table set; read month by month from a table the
    // set does not hold.
    const Monthly* outdoor = envelope::KeptWeatherRow(tables, store, generalPosition, "T003");
    const PROJECTTables::NumericTable temperatures =
        outdoor != nullptr ? PROJECTTables::NumericTable()
                           : envelope::WeatherTable(tables, store, generalPosition, "T003");
    // The inputs of each flow: the month's wind speeds on the face, and the set points with the
    // outdoor temperatures of the heated months (a month without heating has no stack-driven
    // flow, and its temperature is not read), then the factors.
    std::array<double, 16> windInputs;
    std::array<double, 28> stackInputs;
    for (int m = 1; m <= 12; ++m) {
      const size_t k = static_cast<size_t>(m - 1);
      windInputs[k] = windSpeeds[k];
      stackInputs[k] = setPoint[k];
      stackInputs[12 + k] = setPoint[k] > 0.0 ? (outdoor != nullptr ? (*outdoor)[k] : temperatures.Value(1, m)) : 0.0;
    }
    windInputs[12] = windCoefficient;
    windInputs[13] = leakage;
    windInputs[14] = pressureCoefficient;
    windInputs[15] = windExponent;
    stackInputs[24] = stackCoefficient;
    stackInputs[25] = leakage;
    stackInputs[26] = stackHeight;
    stackInputs[27] = stackExponent;

    static LastFlows<16> lastWind;  // the engine runs on one thread
    static LastFlows<28> lastStack;
    wind = lastWind.For(windInputs, [&] {
      Monthly flows;
      for (size_t k = 0; k < 12; ++k) {
        const double speed = windInputs[k];
        flows[k] = windCoefficient * leakage * RememberedPow(pressureCoefficient * (speed * speed), windExponent);
      }
      return flows;
    });
    stack = lastStack.For(stackInputs, [&] {
      Monthly flows{};
      for (size_t k = 0; k < 12; ++k) {
        if (setPoint[k] > 0.0) {
          const double difference = std::fabs(stackInputs[12 + k] - setPoint[k]);
          flows[k] = stackCoefficient * leakage * RememberedPow(difference * stackHeight, stackExponent);
        }
      }
      return flows;
    });
  }
  WriteMonthly(store, position, "U-INF-WIND-WALL", wind);
  WriteMonthly(store, position, "U-INF-STACK-WALL", stack);
}
