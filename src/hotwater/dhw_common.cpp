/*
 * Helpers without state of their own for the hot-water steps. The store loss takes two calls: the
 * factor from StoreLossFactor is an argument of StoreMonthlyLossKWh.
 */
#include "hotwater/dhw_common.h"

#include <algorithm>
#include <cmath>

#include "core/auxiliar.h"
#include "core/boc.h"
#include "library/PROJECTLibraryDef.h"

namespace dhw {

double WriteBack(BOC& store, int i, KeyName K, double value) {
  store.ModKeyNumber(i, K, value);
  return store.Vnum(i, K);
}

int PositionOf(double number) {
  // The upper bound keeps the cast within int, where it would otherwise be undefined; NaN fails
  // both comparisons and also gives -1.
  return number >= 0 && number < 2147483647.0 ? static_cast<int>(number) : -1;
}

bool ListsShowers(const std::vector<double>& showerCounts) {
  // The empty test must come first, because front() on an empty vector is undefined.
  return !showerCounts.empty() && showerCounts.front() != kNone;
}

double StoreLossFactor(const PROJECTDefaults& defaults, int insulationCode, double thickness) {
  const double t = std::max(thickness, 0.0);
  switch (insulationCode) {
    case 1: return defaults.Value("DHW_4");
    case 2: return defaults.Value("DHW_11") + defaults.Value("DHW_12") / (defaults.Value("DHW_13") + t);
    case 3: return defaults.Value("DHW_11") + defaults.Value("DHW_14") / (defaults.Value("DHW_15") + t);
    default: return 0.0;
  }
}

double StoreMonthlyLossKWh(const PROJECTDefaults& defaults, double areaServed, double factor, double volume) {
  // A negative volume such as -1 would make the fractional power below NaN.
  if (volume <= 0) return 0.0;  // no store, or a volume that cannot be derived: nothing to lose
  return std::cbrt(defaults.Value("DHW_10") * areaServed) * factor * kDaysOfAverageMonth *
         std::pow(volume, 2.0 / 3.0);
}

}  // namespace dhw
