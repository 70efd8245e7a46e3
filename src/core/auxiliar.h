// Small functions shared by every subsystem: the file-open guard, rounding and number text for
// reports and generated input files, quote stripping, and the text-to-code tables of heat
// sources, fuels and hot-water generator types.
#pragma once

#include <deque>
#include <string>
#include <string_view>

// The file-open guard: when a file did not open, ends the run with "Could not open file <name>"
// on the console and at the end of the run log (the log file is rewritten once the run has
// one), exit status 1.
void assure(bool opened, const std::string& name);

// Stream form: checks that a just-opened stream is open.
template <class Stream>
void assure(const Stream& stream, const std::string& name) {
  assure(stream.is_open(), name);
}

// x rounded to n decimals, halves away from zero; x itself when n is negative.
double redondea(double x, int n);

// redondea(x, n) in the engine's number text: six significant digits, positional notation for
// decimal exponents from -4 to 5 and exponent notation otherwise, trailing zeros dropped, always
// in the "C" locale. With a negative n the value is written unrounded.
std::string num2string(double x, int n);

// s without any double-quote character.
std::string StripQuotes(std::string_view s);

// The code numbers of heat-source, fuel and hot-water generator-type texts. The whole text is
// compared, case-sensitive and untrimmed; a text that is not in the table gives 1, 1 and 2.
int HeatSourceId(std::string_view text);
int FuelTypeId(std::string_view text);
int GenTypeId(std::string_view text);

namespace aux {
// The inverse hyperbolic tangent, half of ln((1 + x) / (1 - x)), kept finite: an x of 1 or more
// is taken as 0.99 and one of -1 or less as -0.99 (about +-2.64665). In a namespace of its own
// so that it never hides, nor is hidden by, the C library's unclamped atanh.
double atanh(double x);
}  // namespace aux

// The sum of the values from first to last; 0 for an empty queue.
double Sum_deque(std::deque<double> values);

// 1 when one of the first n elements of values equals value, else 0 (0 when n is 0 or less).
int inlist(int value, const int* values, int n);
