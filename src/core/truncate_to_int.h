// Turning a stored number into an int where the input or a step gives a whole number as a double.
#pragma once

#include <climits>
#include <cmath>

// A value truncated toward zero to an int (2.7 gives 2, -2.7 gives -2); values beyond the range
// of int saturate, and NaN gives 0, where a plain conversion would be undefined.
inline int TruncateToInt(double value) {
  if (std::isnan(value)) return 0;
  if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(value);
}
