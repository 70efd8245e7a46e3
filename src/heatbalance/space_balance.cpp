#include "heatbalance/space_balance.h"

#include <cmath>
#include <cstdint>
#include <deque>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/boc.h"
#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"

namespace heat_balance {

namespace {

Monthly FirstRow(const PROJECTTables::NumericTable& table) {
  Monthly row;
  for (int m = 0; m < 12; ++m) row[static_cast<size_t>(m)] = table.Value(1, m + 1);
  return row;
}

// The first rows read, kept by the constant name of their table and the set they were read
// from: every zone reads the same few rows (days of the month, the ventilation air) in several
// steps. A row is kept only from a table the set holds, so that a row of a missing table still
// counts its missed lookups each time it is read. The engine runs on one thread.
class KeptRows {
 public:
  const Monthly* Find(KeyName name, const PROJECTTables& tables) const {
    if (const std::vector<Row>* const* rows = byName_.Find(name)) [[likely]] {
      for (const Row& row : **rows) {
        if (row.tables == &tables && row.generation == tables.Generation()) return &row.row;
      }
    }
    return nullptr;
  }

  void Keep(KeyName name, const PROJECTTables& tables, const Monthly& row) {
    std::vector<Row>* rows = nullptr;
    if (std::vector<Row>* const* found = byName_.Find(name)) {
      rows = *found;
    } else {
      rows = &lists_.emplace_back();
      byName_.Enter(name, rows);
    }
    if (rows->size() == kKeptForName) rows->clear();
    rows->push_back(Row{&tables, tables.Generation(), row});
  }

 private:
  struct Row {
    const PROJECTTables* tables;
    uint64_t generation;  // of the set when read: a set that changes, or a new one, reads afresh
    Monthly row;
  };
  static constexpr size_t kKeptForName = 32;
  ConstantNames<std::vector<Row>*> byName_;
  std::deque<std::vector<Row>> lists_;  // a deque: a list never moves
};

}  // namespace

Monthly MonthlyRow(const PROJECTTables& tables, KeyName name) {
  static KeptRows kept;
  if (!name.IsConstant()) return FirstRow(tables.Numeric(name));
  if (const Monthly* row = kept.Find(name, tables)) return *row;
  const Monthly row = FirstRow(tables.Numeric(name));
  if (tables.HoldsNumeric(name)) kept.Keep(name, tables, row);
  return row;
}

Monthly WeatherRow(const PROJECTTables& tables, const BOC& store, int generalPosition, KeyName prefix) {
  if (const Monthly* kept = envelope::KeptWeatherRow(tables, store, generalPosition, prefix)) return *kept;
  return FirstRow(envelope::WeatherTable(tables, store, generalPosition, prefix));
}

double Utilisation(double x, double a) {
  if (x == 1) return a / (a + 1);
  if (x == 0) return 1.0;
  if (x < 1) return (1 - std::pow(x, a)) / (1 - std::pow(x, a + 1));
  const double y = std::pow(x, -(a + 1));
  return (y - 1 / x) / (y - 1);
}

namespace {

// The first n values of a list, or its single value n times; a shorter list stops the run
// with the store's message for the first missing element.
template <size_t N>
std::array<double, N> ReadStepList(const BOC& store, int i, KeyName K) {
  const std::span<const double> list = store.Value(i, K).Numbers();
  std::array<double, N> values;  // filled on every way, so the caller's array is filled once
  if (list.size() == 1) {
    values.fill(list[0]);
  } else if (list.size() < N) {
    store.V1lnum(i, K, static_cast<int>(list.size()));  // past the end: stops the run
    values.fill(0.0);
  } else {
    for (size_t k = 0; k < N; ++k) values[k] = list[k];
  }
  return values;
}

}  // namespace

Monthly ReadStepMonthly(const BOC& store, int i, KeyName K) { return ReadStepList<12>(store, i, K); }

std::array<double, 2> ReadStepPair(const BOC& store, int i, KeyName K) {
  return ReadStepList<2>(store, i, K);
}

ListInts::ListInts(const BOC& store, int i, KeyName K)
    : store_(store), i_(i), K_(K), list_(store.Value(i, K).Numbers()) {}

int ListInts::Past(size_t n) const { return store_.V1lint(i_, K_, static_cast<int>(n)); }

CoolingFamily CoolingFamilyOf(const BOC& store, int generalPosition) {
  switch (store.Vcodid(generalPosition, "COOL-SET-POINT-MODE")) {
    case 1:
    case 3:
      return CoolingFamily::Plain;
    case 2:
      return CoolingFamily::Overheating;
    default:
      return CoolingFamily::None;
  }
}

KeyName CoolingKeyword(KeyName base, CoolingFamily family) {
  if (family != CoolingFamily::Overheating) return base;
  // The overheating keyword of a base name is made once and kept for the run, so that the store
  // finds it by its address as it finds the base name.
  static std::unordered_set<std::string> kept;  // nodes: a kept name never moves
  static ConstantNames<const std::string*> byBase;
  if (base.IsConstant()) {
    if (const std::string* const* made = byBase.Find(base)) return KeyName::OfKeptText(**made);
  }
  const std::string& made = *kept.insert(std::string(base.view()) + "-OH").first;
  if (base.IsConstant()) byBase.Enter(base, &made);
  return KeyName::OfKeptText(made);
}

Monthly CoolingSetPoints(const BOC& store, const PROJECTDefaults& defaults, int zone, int hvac, int general,
                         bool applyBuildingMode) {
  Monthly c = ReadMonthly(store, zone, "COOL-SET-POINT");
  auto cooledMonthsAt = [&c](double temperature) {
    for (double& t : c)
      if (t > 0) t = temperature;
  };
  if (store.Value(hvac, "MIXED-MODE").CodeText() == "YES") cooledMonthsAt(defaults.Value("DMMTemp"));
  if (applyBuildingMode) {
    const int mode = store.Vcodid(general, "COOL-SET-POINT-MODE");
    if (mode == 2) cooledMonthsAt(defaults.Value("DOHTemp"));
    if (mode == 3) cooledMonthsAt(defaults.Value("DMMTemp"));
  }
  return c;
}

bool TypeHeats(const PROJECTTables& tables, int t) { return tables.Value("tSYS_HEAT", 1, t) == 1; }
bool TypeCools(const PROJECTTables& tables, int t) { return tables.Value("tSYS_COOL", 1, t) == 1; }

bool TypeIsHeatingOnly(const PROJECTTables& tables, int t) {
  return tables.Value("tSYS_COOL", 1, t) == 0 && tables.Value("tSYS_VENT", 1, t) == 0;
}

int EmitterColumn(const BOC& store, int zone, int hvac) {
  const int n = store.Vint(zone, "NOT-CASE");
  const int h = store.Vcodid(hvac, "HEAT-SOURCE");
  const int f = store.Vcodid(hvac, "FUEL-TYPE");
  // Heat pumps and district heating have no radiant emitter of their own.
  const bool pumpOrDistrict = h == 12 || h == 13 || h == 15 || h == 18 || h == 19;
  const bool electricPump = h == 18 || h == 19;
  const bool biogasBiomassOrWasteHeat = f == 3 || f == 9 || f == 12;
  if (n == 11 && !pumpOrDistrict && !biogasBiomassOrWasteHeat) return 9;
  if ((n == 14 || n == 17) && !pumpOrDistrict && !biogasBiomassOrWasteHeat && f != 10) return 9;
  if (n == 20 && !electricPump) return 9;
  return 2;
}

double MeanOutdoorAirFlow(const BOC& store, const PROJECTTables& tables, int zone) {
  Monthly flow = ReadStepMonthly(store, zone, "OA-FLOW-PERS");
  if (store.Value(zone, "ACT-DBS-ACU").CodeText() == "YES") {
    const Monthly days = MonthlyRow(tables, "NJ");
    for (size_t m = 0; m < 12; ++m) flow[m] = Quotient(flow[m], 24 * days[m]);
  }
  double sum = 0.0;
  for (double f : flow) sum += f;
  return sum / 12;
}

RadiantShare ActualRadiantShare(const BOC& store, const PROJECTTables& tables, int hvac, int t) {
  RadiantShare share;
  share.proportion = tables.Value("tRadiant_Prop", 1, t);
  share.ratio = tables.Value("tRad_Tot_Eff", 1, t);
  if (share.ratio == -6666) share.ratio = Quotient(store.Vnum(hvac, "RADIANT-EFF"), store.Vnum(hvac, "HEAT-GEN-SEFF"));
  return share;
}

double RadiantTerm(const PROJECTDefaults& defaults, double meanFlow, const RadiantShare& share) {
  return defaults.Value("dAbsorbCoeff") * defaults.Value("drad_factor1") * defaults.Value("dSurfaceResistance") *
         share.proportion * defaults.Value("drad_factor2") * 3.6 * meanFlow * share.ratio;
}

}  // namespace heat_balance
