// The engine's one number text: six significant digits in general notation, as printf's "%g"
// writes a double in the "C" locale (exponent form below 0.0001 and from 1000000 on, no
// trailing zeros, no point for a whole number, a leading "-" for any negative value, negative
// zero included). Stored values and result-file figures are written with it.
#pragma once

#include <cstddef>
#include <string>

// Room that WriteNumberText needs at `out` for any double.
inline constexpr size_t kNumberTextMax = 32;

// Writes the text of x at `out` and returns the end of what it wrote.
char* WriteNumberText(char* out, double x);

// The number that the text of x reads as (x to six significant digits), worked out without the
// text where that is quick and exact; false otherwise (zero, non-finite, rare near-half-way
// and extreme values), where the caller reads the text.
bool NumberTextDecimal(double x, double& value);

// The value that each of x[0..n) is stored as (NumberTextValue) into out[0..n), in one pass over
// the list; false when some x is not finite, which no stored value may be (its out is then x).
bool NumberTextValues(const double* x, size_t n, double* out);
// The same of one value, the way a single number written takes.
bool NumberTextValueOf(double x, double& out);

// Appends the text of x to `text`.
inline void AppendNumberText(std::string& text, double x) {
  char buffer[kNumberTextMax];
  text.append(buffer, WriteNumberText(buffer, x));
}

// "{ " + the texts of x[0..n) joined by ", " + " }": a list of numbers as the steps store it.
std::string NumberListText(const double* x, size_t n);
