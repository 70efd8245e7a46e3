// Rules that the calculations of walls, roofs, floors, windows, doors and their thermal bridges
// share: the code numbers they test, the building's role, the weather tables' suffix and the
// transmission factor of an element's area.
#pragma once

#include <string>
#include <string_view>

#include "core/keyname.h"
#include "library/PROJECTLibraryTab.h"
#include "model/codes.h"
#include "model/monthly_values.h"

class BOC;
class PROJECTDefaults;

namespace envelope {

// Wall "TYPE-ENV" codes.
inline constexpr int kWall = 1;
inline constexpr int kRoof = 2;
inline constexpr int kFloor = 3;

// Wall "TYPE" codes: what the element lies against. Only an exterior element holds windows and
// doors, and only it has opaque solar gain and infiltration; an underground floor can take the
// ground-floor U-value; elements against conditioned space or a space of the same kind lose no
// heat through their area.
inline constexpr int kExterior = 1;
inline constexpr int kStronglyVentilated = 2;
inline constexpr int kUnheated = 3;
inline constexpr int kAgainstConditioned = 4;
inline constexpr int kUnderground = 5;
inline constexpr int kAgainstSame = 6;

// "ORIENTATION" codes 1 to 8 are the compass points in 45-degree steps; 9 is horizontal.
inline constexpr int kLastCompassPoint = 8;
inline constexpr int kHorizontal = 9;

// "ROOF-PITCH" codes 1 and 2 (the classes "0" and "10") count as flat.
inline constexpr int kLastFlatPitchClass = 2;

// A "FRAME-FACTOR" or "DEV-PROJ-RATIO" of a window that the input leaves open.
inline constexpr double kNotGivenInput = -6666;

// Notional cases above this one belong to the current comparison rule sets.
inline constexpr int kLastOlderNotionalCase = codes::kLastOlderNotionalCase;

// The general object's "ACT-NOT" is "ACT": a user's building (the potentially-managed building
// too). An element read before any general object counts as a user's building, the keyword's
// default.
bool IsActualBuilding(const BOC& store, int generalPosition);

// An element of a comparison building generated under the current rule sets: "ACT-NOT" "NOT"
// and the zone's "NOT-CASE" above 8.
bool IsCurrentComparison(const BOC& store, int generalPosition, int zonePosition);

// "_" and the general object's "WEATHER" code text, or "_LON" without a general object.
std::string WeatherSuffix(const BOC& store, int generalPosition);

// The numeric table whose name is `prefix` and the weather suffix (WeatherSuffix). A step of
// every element reads one: each is found by its name once for a table set, weather and prefix
// given as a constant name, then from the tables found before.
PROJECTTables::NumericTable WeatherTable(const PROJECTTables& tables, const BOC& store, int generalPosition,
                                         KeyName prefix);
// Rows 1 to 12 (the months) of a column of that table (an orientation). The columns of an
// orientation that the set holds are read once for a table set, weather and constant prefix, and
// kept: every element of that orientation reads the same twelve cells.
Monthly WeatherColumn(const PROJECTTables& tables, const BOC& store, int generalPosition, KeyName prefix,
                      int column);
// Row 1, columns 1 to 12 (the months) of that table, read once for a table set, weather and
// constant prefix and kept where the set holds the table: the row kept, valid until the next
// weather table is asked for. Null for a prefix that is not constant or a table the set does not
// hold, whose cells the caller reads itself (each read of a missing table counted as missed).
const Monthly* KeptWeatherRow(const PROJECTTables& tables, const BOC& store, int generalPosition, KeyName prefix);

// The factor of an element's area in its heat-loss coefficient, by the "TYPE" code of the wall
// that is or holds the element: `D011` for exterior, strongly ventilated, unheated and
// underground elements, 0 for elements against conditioned space or a space of the same kind
// (and for any code outside the list).
double AreaFactor(const PROJECTDefaults& defaults, int wallType);

// The store position of the construction that the wall or door names. An element that names
// none (a wall may leave it out) stops the run with a message naming the element: its U-value
// and heat capacity come from its construction.
int ConstructionOf(const BOC& store, int element);

}  // namespace envelope
