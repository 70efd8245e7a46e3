// Constants and small helpers shared by the steps of the hot-water chain.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/keyname.h"

class BOC;
class PROJECTDefaults;

namespace dhw {

inline constexpr double kMJPerKWh = 3.6;
// Specific heat of water, kJ per litre and kelvin.
inline constexpr double kWaterKJPerLitreK = 4.18;
// Days of an average month, 365 / 12.
inline constexpr double kDaysOfAverageMonth = 30.416666666666668;
// A number keyword that the user did not give.
inline constexpr double kNumberNotGiven = -6666;
// A list entry or a value that does not exist.
inline constexpr double kNone = -5555;
inline constexpr const char* kNoneText = "-5555";
// A figure that cannot be derived.
inline constexpr double kNotAvailable = -1;

// Writes a value that later calculations find as given, and returns it as they will read it
// (six significant digits), so that the first calculation already works with that value.
double WriteBack(BOC& store, int i, KeyName K, double value);

// A store position held as a number in a list; -1 (outside every store, so that the store's
// accessors stop on it) for a number that is no whole position.
int PositionOf(double number);

// True when a shower-count list describes showers: at least one entry, the first not -5555.
bool ListsShowers(const std::vector<double>& showerCounts);

// Daily heat-loss factor of a hot-water store, kWh per litre and day, by its
// "STORE-INSULAT-TYPE" code (1 factory insulated, 2 loose jacket, 3 sprayed foam) and its
// insulation thickness in mm (negative taken as 0); 0 for any other code.
double StoreLossFactor(const PROJECTDefaults& defaults, int insulationCode, double thickness);
// Heat loss of a store in an average month, kWh: (DHW_10 x area served)^(1/3) x factor x
// 365/12 x volume^(2/3). The area term stands for the store's size relative to the reference
// store of the factor's source.
double StoreMonthlyLossKWh(const PROJECTDefaults& defaults, double areaServed, double factor, double volume);

}  // namespace dhw
