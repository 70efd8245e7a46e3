// Monthly activity lists as the override steps and the zone copy read and write them: twelve
// values, January first, written "{ a, b, ... }" in the engine's number text.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/keyname.h"

class BOC;

using Monthly = std::array<double, 12>;

// The marker of a user value that was not given.
inline constexpr double kNotGiven = -5555;
inline bool Given(double userValue) { return userValue != kNotGiven; }

// A number in the engine's number text (six significant digits).
std::string NumberText(double x);

// Months 1 to 12 of a list keyword of object i. A list with fewer values stops the run with the
// store's message naming the object, the keyword and the first missing position; values past
// the twelfth are not read.
Monthly ReadMonthly(const BOC& store, int i, KeyName K);

std::string MonthlyText(const Monthly& values);
// A list of texts as the store writes it: { "a", "b" }.
std::string QuotedTextList(const std::vector<std::string>& texts);
void WriteMonthly(BOC& store, int i, KeyName K, const Monthly& values);

// a / b, or 0 when b is 0: a quotient that the data can make undefined never reaches a value.
inline double Quotient(double a, double b) { return b == 0 ? 0 : a / b; }
