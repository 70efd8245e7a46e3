// List keywords of a solar air collector as its steps read and write them: lists per wall and
// month of any length, and the weather of its building.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/keyname.h"
#include "model/monthly_values.h"

class BOC;

namespace collector {

// A list that has not been written yet holds this single marker.
inline constexpr double kNotWritten = -5555;

// The list as stored, or an empty list when it holds the marker first.
std::vector<double> ReadAppendable(const BOC& store, int position, KeyName K);

// The list, which must hold at least `count` values; a shorter one stops the run naming object
// and keyword.
std::vector<double> ReadAtLeast(const BOC& store, int position, KeyName K, size_t count);

// A monthly list that may still hold the definition file's one-value default: a single value
// holds for every month; otherwise the twelve months (fewer stop the run naming object and
// keyword).
Monthly ReadMonthlyOrOne(const BOC& store, int position, KeyName K);

// "{ " + the values joined by ", " + " }" in the engine's number text.
void WriteList(BOC& store, int position, KeyName K, const std::vector<double>& values);

// Restores the marker, so that the next append starts the list afresh.
void ClearList(BOC& store, int position, KeyName K);

// Element n (from 0) of a list keyword; past the end stops the run naming object and keyword.
int ListInteger(const BOC& store, int position, KeyName K, int n);

// The weather code of the collector's building ("LON" without a general object) and the
// suffix "_" + code of its weather tables.
std::string WeatherSuffix(const BOC& store, int generalPosition);

}  // namespace collector
