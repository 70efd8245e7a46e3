// Values and rules that several steps of the zone heat balance share: monthly library rows (the
// weather's among them), the reading of lists that other parts of the calculation write, the cooling
// keyword family of the building's set-point mode, the cooling set points, the system-type flags
// and the emitter column of comparison zones, and the radiant-heating term.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "core/keyname.h"
#include "core/truncate_to_int.h"
#include "envelope/envelope_rules.h"
#include "model/codes.h"
#include "model/monthly_values.h"

class BOC;
class PROJECTDefaults;
class PROJECTTables;

namespace heat_balance {

// -1 in a heat-balance list marks a month whose ratio, time constant or exponent is undefined.
inline constexpr double kUndefined = -1.0;

// Notional cases above this one belong to the current comparison rule sets.
inline constexpr int kLastOlderNotionalCase = codes::kLastOlderNotionalCase;

// The EN ISO 13790 utilisation (1 - x^a) / (1 - x^(a + 1)) of a ratio x >= 0 other than 1, and
// a / (a + 1) at x = 1. Above 1 it is evaluated with negative powers, which stay finite for the
// large exponents of a zone with a long time constant.
double Utilisation(double x, double a);

// Writes a monthly list (every zone writes some fifty of them in each calculation).
inline void WriteList(BOC& store, int i, KeyName K, const Monthly& values) { WriteMonthly(store, i, K, values); }

inline double Sum(const Monthly& values) {
  double sum = 0.0;
  for (double v : values) sum += v;
  return sum;
}

// Row 1, columns 1 to 12 of a monthly library table (days of the month, outdoor temperatures).
Monthly MonthlyRow(const PROJECTTables& tables, KeyName name);
// The same of a weather table: the one named `prefix` and the weather suffix (envelope::WeatherTable).
Monthly WeatherRow(const PROJECTTables& tables, const BOC& store, int generalPosition, KeyName prefix);

// A list that another part of the calculation writes (lighting gains, element results, collector
// heat, outdoor air). Until its step has written it, the keyword holds the definition file's
// one-element default, which stands for every entry; a list that is neither that nor long
// enough stops the run naming object and keyword.
Monthly ReadStepMonthly(const BOC& store, int i, KeyName K);
std::array<double, 2> ReadStepPair(const BOC& store, int i, KeyName K);

// The whole-number elements of a list keyword of one object (the heating or cooling mode of each
// month) as BOC::V1lint reads them, truncated toward zero, the list found once for a step that
// reads an element in every month. An element past the end stops the run with the store's
// message, as V1lint does. Valid while the object's values are not written: a write may move them.
class ListInts {
 public:
  ListInts(const BOC& store, int i, KeyName K);
  int operator[](size_t n) const {
    if (n < list_.size()) [[likely]] return TruncateToInt(list_[n]);
    return Past(n);
  }

 private:
  int Past(size_t n) const;  // V1lint's way: the stop
  const BOC& store_;
  int i_;
  KeyName K_;
  std::span<const double> list_;
};

// Which cooling keywords the building's "COOL-SET-POINT-MODE" writes: the plain ones (codes 1
// and 3), the "-OH" ones (code 2), or none (any other code).
enum class CoolingFamily { Plain, Overheating, None };
CoolingFamily CoolingFamilyOf(const BOC& store, int generalPosition);
// The keyword of a cooling result in that family.
KeyName CoolingKeyword(KeyName base, CoolingFamily family);

// The zone's cooling set points as the cooling losses use them: a mixed-mode system cools at
// DMMTemp; with `applyBuildingMode`, set-point mode 2 then cools at DOHTemp and mode 3 at DMMTemp.
// Months without cooling (0 or below) keep their value.
Monthly CoolingSetPoints(const BOC& store, const PROJECTDefaults& defaults, int zone, int hvac, int general,
                         bool applyBuildingMode);

// System-type flags of HVAC "TYPE" column t: a flag counts only when the cell is exactly 1.
bool TypeHeats(const PROJECTTables& tables, int t);
bool TypeCools(const PROJECTTables& tables, int t);
// No cooling and no mechanical ventilation: both cells exactly 0.
bool TypeIsHeatingOnly(const PROJECTTables& tables, int t);

// The column (9 or 2) of the system-type tables that a comparison zone with a heating-only
// system takes for its emitter, by the zone's notional case and its system's heat source and fuel.
int EmitterColumn(const BOC& store, int zone, int hvac);

// Mean of the zone's twelve monthly outdoor-air flows in l/s per m2; held as monthly
// accumulations ("ACT-DBS-ACU" "YES"), each month is divided by its hours first.
double MeanOutdoorAirFlow(const BOC& store, const PROJECTTables& tables, int zone);

// Radiant proportion P and efficiency ratio E of an actual building's system type t; a table
// ratio of -6666 takes the system's "RADIANT-EFF" over its "HEAT-GEN-SEFF" (0 without an
// efficiency).
struct RadiantShare {
  double proportion = 0.0;
  double ratio = 0.0;
};
RadiantShare ActualRadiantShare(const BOC& store, const PROJECTTables& tables, int hvac, int t);

// The radiant term by which radiant heating lowers a demand, for a mean outdoor-air flow in l/s
// per m2: the demand is divided by 1 plus this term.
double RadiantTerm(const PROJECTDefaults& defaults, double meanFlow, const RadiantShare& share);

}  // namespace heat_balance
