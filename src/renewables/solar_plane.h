// Monthly solar irradiation on one square metre of a tilted and oriented collector plane, from
// the weather tables of the general library: "T033_<weather>_<MON>", rows the orientation codes
// and columns the inclination codes of "SES-ORIENTATION" and "SES-INCLINATION". Solar
// water-heating systems and photovoltaic arrays both take their plane's irradiation from here.
#pragma once

#include <string>
#include <string_view>

#include "model/monthly_values.h"

class BOC;
class PROJECTTables;
class VARNObject;

struct PlaneIrradiation {
  Monthly months{};   // MJ/m2 of each month, January first
  double year = 0.0;  // MJ/m2, the sum of the twelve values as looked up
};

// The weather code that names a building's weather tables: the "WEATHER" code text of the
// general object at generalPosition, or "LON" when there is none (a position below 0).
std::string WeatherCode(const BOC& store, int generalPosition);

// The irradiation of the plane of those code numbers at that weather code. A weather code
// without tables gives -5555 for each month, as the library answers a missing name.
PlaneIrradiation CollectorPlaneIrradiation(const PROJECTTables& tables, std::string_view weatherCode,
                                           int orientationCode, int inclinationCode);

// Reads the plane's "SES-ORIENTATION" and "SES-INCLINATION" on the object of the record head and
// the weather of its governing general object, and writes "Q-RAD-M" and "Q-RAD" on the object.
// Any record whose class has those four keywords ("SES", "PVS") can use it.
void WritePlaneIrradiation(const PROJECTTables& tables, BOC& store, const VARNObject& plane);
