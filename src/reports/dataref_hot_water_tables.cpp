// The hot-water tables of the data reflection reports: each hot-water generator with its storage,
// secondary circulation and the showers it serves (or, for a comparison building, the notional
// generator with its storage), its solar water-heating systems, and the shower kinds.
#include <span>
#include <string>
#include <string_view>

#include "core/numbertext.h"
#include "core/runstop.h"
#include "reports/dataref_reads.h"
#include "reports/dataref_tables.h"

namespace dataref {

namespace {

constexpr double kNoShower = -5555;      // the shower lists of a generator that serves none
constexpr int kStandAloneHeater = 1;     // "HEAT-GEN-TYPE" code that has no fuel or efficiency of its own
constexpr int kHotWaterFirstCode = 1;    // "YES" of the solar and shower answers
constexpr int kCollectorTypeKnown = 2;   // "COLLECTOR-PAR-KNOWN": the collector is given by its type
constexpr int kPumpedCirculation = 3;    // "SES-CIRC-SYS"

// The conditions of the generator's rows: a generator with a fuel of its own, storage, and a
// secondary circulation on the storage.
struct Storage {
  bool ownFuel, stored, circulated;
};

Storage StorageOf(const Reads& s, int g) {
  Storage storage{};
  storage.ownFuel = Code(s, g, "HEAT-GEN-TYPE") != kStandAloneHeater;
  storage.stored = TextIs(s, g, "STORE-SYSTEM", "YES");
  storage.circulated = storage.stored && TextIs(s, g, "SEC-CIRCULATION", "YES");
  return storage;
}

void StorageRows(const Reads& s, int g, const Storage& storage, Table& t) {
  if (!storage.stored) return;
  t.Row("Storage volume [l]", Held(s, g, "STORE-VOL"));
  t.Row("Insulation type", CodeText(s, g, "STORE-INSULAT-TYPE"));
  t.Row("Insulation thickness [mm]", Held(s, g, "STORE-INSULAT-THICK"));
}

void CirculationRows(const Reads& s, int g, const Storage& storage, Table& t) {
  if (!storage.stored) return;
  t.Row("Secondary circulation", Held(s, g, "SEC-CIRCULATION"));
  if (!storage.circulated) return;
  t.Row("Circulation losses [W/m]", Held(s, g, "SEC-CIRC-LOSS/M"));
  t.Row("Pump power [kW]", Held(s, g, "SEC-PUMP-POWER"));
  t.Row("Loop length [m]", Held(s, g, "SEC-LOOP-LENGTH"));
  t.Row("Time control on secondary circulation", CodeText(s, g, "SEC-CIRC-TS"));
}

// The showers that the generator serves, one row per kind: the number of showers, " x " and the
// kind's name. The set-up leaves the positions of the shower objects and their counts in two
// lists of one length; a count list shorter than the position list, an empty list or a position
// that names no shower object stops the run naming the generator and the keyword.
void ShowerServedRows(const Reads& s, int g, Table& t) {
  const std::span<const double> positions = Held(s, g, "SHOWERS-SERVED-REF-ID").Numbers();
  const std::span<const double> counts = Held(s, g, "SHOWERS-SERVED-NUM").Numbers();
  if (positions.empty()) s.V1lnum(g, "SHOWERS-SERVED-REF-ID", 0);
  if (counts.size() < positions.size()) s.V1lnum(g, "SHOWERS-SERVED-NUM", static_cast<int>(positions.size()) - 1);
  if (positions[0] == kNoShower || counts[0] == kNoShower) return;
  for (size_t j = 0; j < positions.size(); ++j) {
    // The whole part of the position, taken toward zero.
    const double at = positions[j];
    const int shower = at > -1 && at < s.ObjectCount() ? static_cast<int>(at) : -1;
    if (shower < 0 || LinkTo(s, shower, kShowerClass) == kNoLink) {
      std::string position;
      AppendNumberText(position, positions[j]);
      StopRun("[" + NameOf(s, g) + "] SHOWERS-SERVED-REF-ID holds " + position +
              ", which is the position of no shower object\n");
    }
    std::string& value = t.Compose();
    AppendNumberText(value, counts[j]);
    value += " x ";
    value += NameOf(s, shower);
    t.Row(j == 0 ? "Showers served" : "", value, kBlank, shower);
  }
}

}  // namespace

void HotWaterRows(const Building& b, int g, Table& t) {
  const Reads& s = b.reads;
  const Storage storage = StorageOf(s, g);
  t.Row("Name", NameOf(s, g));
  t.Row("Generator Type", Held(s, g, "HEAT-GEN-TYPE"));
  if (storage.ownFuel) {
    t.Row("Fuel type", Held(s, g, "FUEL-TYPE"));
    const bool bivalent = Held(s, g, "BH-DHW-GEN-SEFF").Numbers().size() > 1;
    t.Row("Effective heat generator seasonal efficiency", Held(s, g, "DHW-GEN-SEFF"),
          bivalent ? "Equivalent to bivalent combination" : "");
  }
  t.Row("Storage system", Held(s, g, "STORE-SYSTEM"));
  StorageRows(s, g, storage, t);
  if (storage.stored) t.Row("Storage losses [MJ/month]", Held(s, g, "STORE-LOSS"));
  CirculationRows(s, g, storage, t);
  ShowerServedRows(s, g, t);
}

void ComparisonHotWaterRows(const Building& b, int g, Table& t) {
  const Reads& s = b.reads;
  constexpr std::string_view kNotional = "Notional";
  const Storage storage = StorageOf(s, g);
  t.Row("Name", kNotional);
  t.Row("Generator Type", kNotional);
  // The page shows the notional fuel and efficiency of every generator, and names its storage.
  if (storage.ownFuel || t.Html()) {
    t.Row("Fuel type", kNotional);
    t.Row("Effective heat generator seasonal efficiency", kNotional);
  }
  if (storage.stored && t.Html()) t.Row("Storage system", Held(s, g, "STORE-SYSTEM"));
  StorageRows(s, g, storage, t);
  CirculationRows(s, g, storage, t);
}

void SolarWaterRows(const Building& b, int k, Table& t) {
  const Reads& s = b.reads;
  t.Row("Name", NameOf(s, k));
  t.Row("Multiplier", Held(s, k, "MULTIPLIER"));
  t.Row("Area [m2]", Held(s, k, "AREA"));
  t.Row("Orientation", Held(s, k, "SES-ORIENTATION"));
  t.Row("Inclination [deg]", Held(s, k, "SES-INCLINATION"));
  if (Code(s, k, "COLLECTOR-PAR-KNOWN") == kCollectorTypeKnown) {
    t.Row("Collector type", Held(s, k, "COLLECTOR-TYPE"));
  } else {
    t.Row("Sigma zero", Held(s, k, "SIGMA-ZERO"));
    t.Row("a1 [W/m2K]", Held(s, k, "A1"));
    t.Row("a2 [W/m2K2]", Held(s, k, "A2"));
    t.Row("IAM", Held(s, k, "IAM"));
  }
  t.Row("Solar storage volume [l]", Held(s, k, "SES-STORE-VOL"));
  t.Row("Solar preheating type", Held(s, k, "SES-PRE-HEAT-TYPE"));
  if (Code(s, k, "SES-PRE-HEAT-TYPE") == kHotWaterFirstCode) {
    t.Row("Storage insulation type", Held(s, k, "STORE-INSULAT-TYPE"));
    t.Row("Storage insulation thickness [mm]", Held(s, k, "STORE-INSULAT-THICK"));
  }
  t.Row("Heat exchanger", Held(s, k, "HEAT-EXCHANGE"));
  if (Code(s, k, "HEAT-EXCH-LOSS-KNOWN") == kHotWaterFirstCode) {
    t.Row("Heat transfer rate in heat exchanger [W/K]", Held(s, k, "HEAT-EXCH-LOSS"));
  }
  if (Code(s, k, "U-LOOP-P-KNOWN") == kHotWaterFirstCode) {
    t.Row("Heat loss coefficient of pipes [W/K]", Held(s, k, "U-LOOP-P"));
  }
  t.Row("Distribution pipes insulated", Held(s, k, "PIPE-INSULAT"));
  t.Row("Circulation system", Held(s, k, "SES-CIRC-SYS"));
  if (Code(s, k, "SES-CIRC-SYS") == kPumpedCirculation && Code(s, k, "AUX-POWER-KNOWN") == kHotWaterFirstCode) {
    t.Row("Nominal power of pumps [W]", Held(s, k, "AUX-POWER"));
  }
}

void ShowerRows(const Building& b, int k, Table& t) {
  const Reads& s = b.reads;
  t.Row("Name", NameOf(s, k));
  t.Row("Type", Held(s, k, "TYPE"));
  t.Row("Above bath", Held(s, k, "BATH-PRESENT"));
  t.Row("WWHRS fitted", Held(s, k, "WWHRS-FITTED"));
  if (Code(s, k, "WWHRS-FITTED") == kHotWaterFirstCode) {
    t.Row("Heat recovery seasonal efficiency", Held(s, k, "HEAT-REC-SEFF"));
    if (Code(s, k, "PUMP-USED") == kHotWaterFirstCode) t.Row("Pump nominal power [W]", Held(s, k, "PUMP-POWER"));
  }
}

}  // namespace dataref
