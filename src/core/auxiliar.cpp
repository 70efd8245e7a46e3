/*
 * Small stateless helpers: each result depends on the arguments and on constant tables alone.
 * Number text is made in two steps, decimal rounding and then formatting into a local buffer. The
 * three text-to-code functions share one table search and differ in their table and in the code
 * given for an unknown text.
 */
#include "core/auxiliar.h"

#include <charconv>
#include <cmath>

#include "core/numbertext.h"
#include "core/runlog.h"
#include "core/runstop.h"

void assure(bool opened, const std::string& name) {
  if (!opened) StopOpenFailure(name);
}

// For x = 0.125 and n = 2, scale is 100, 12.5 rounds to 13 and the result is 0.13; -0.125 gives
// -0.13.
double redondea(double x, int n) {
  if (n < 0) return x;
  const double scale = std::pow(10.0, n);
  return std::round(scale * x) / scale;
}

std::string num2string(double x, int n) {
  // printf's "%g" in the "C" locale, whatever locale the host process has set.
  char buffer[kNumberTextMax];
  // The returned length sets the end of the string, so no terminator is needed. Rounding comes
  // before the six-digit limit: 123456.78 with n = 1 becomes 123456.8, then "123457".
  return std::string(buffer, WriteNumberText(buffer, redondea(x, n)));
}

std::string StripQuotes(std::string_view s) {
  std::string out;
  // The result is never longer than s, so the loop does not reallocate.
  out.reserve(s.size());
  for (char c : s)
    if (c != '"') out.push_back(c);
  return out;
}

namespace {

struct CodeRow {
  std::string_view text;
  int code;
};

// N is deduced from the table, so a row can be added without updating a count. The first matching
// row wins.
template <size_t N>
int LookUp(const CodeRow (&rows)[N], std::string_view text, int fallback) {
  for (const CodeRow& row : rows)
    if (row.text == text) return row.code;
  return fallback;
}

// Codes 4 and 5 are not in use.
constexpr CodeRow kHeatSources[] = {
    {"LTHW boiler", 1},
    {"MTHW boiler", 2},
    {"HTHW boiler", 3},
    {"Air heater", 6},
    {"Unflued gas warm air heater", 7},
    {"Unitary radiant heater", 8},
    {"Radiant heater", 9},
    {"Unflued radiant heater", 10},
    {"Direct or storage electric heater", 11},
    {"Heat pump (gas/oil): air source", 12},
    {"Heat pump (gas/oil): ground or water source", 13},
    {"Room heater", 14},
    {"District heating", 15},
    {"CHP", 16},
    {"Direct gas firing", 17},
    {"Heat pump (electric): air source", 18},
    {"Heat pump (electric): ground or water source", 19},
};

// The fuel code is also the column of the per-fuel energy and CO2 tables.
constexpr CodeRow kFuels[] = {
    {"Natural Gas", 1},
    {"LPG", 2},
    {"Biogas", 3},
    {"Oil", 4},
    {"Coal", 5},
    {"Anthracite", 6},
    {"Smokeless Fuel (inc Coke)", 7},
    {"Dual Fuel Appliances (Mineral + Wood)", 8},
    {"Biomass", 9},
    {"Grid Supplied Electricity", 10},
    {"Grid Displaced Electricity", 11},
    {"Waste Heat", 12},
    {"District Heating", 13},
};

// Code 6 is not in use.
constexpr CodeRow kGeneratorTypes[] = {
    {"Using Central Heating boiler", 1},
    {"Dedicated hot water boiler", 2},
    {"Stand-alone water heater", 3},
    {"Instantaneous hot water only", 4},
    {"Instantaneous combi", 5},
    {"Heat pump", 7},
};

}  // namespace

// The fallbacks are real codes too: an unknown text is indistinguishable from "LTHW boiler" here,
// "Natural Gas" for fuels and "Dedicated hot water boiler" for generators.
int HeatSourceId(std::string_view text) { return LookUp(kHeatSources, text, 1); }
int FuelTypeId(std::string_view text) { return LookUp(kFuels, text, 1); }
int GenTypeId(std::string_view text) { return LookUp(kGeneratorTypes, text, 2); }

namespace aux {
double atanh(double x) {
  constexpr double kLimit = 0.99;
  // Clamping must precede the formula, which would divide by zero at 1 and take the logarithm of
  // zero at -1.
  if (x >= 1.0) x = kLimit;
  if (x <= -1.0) x = -kLimit;
  return 0.5 * std::log((1.0 + x) / (1.0 - x));
}
}  // namespace aux

double Sum_deque(std::deque<double> values) {
  double sum = 0.0;
  for (double v : values) sum += v;
  return sum;
}

int inlist(int value, const int* values, int n) {
  // With n at 0 or below values is never read, so it may then be null.
  for (int i = 0; i < n; ++i) {
    if (values[i] == value) return 1;
  }
  return 0;
}
