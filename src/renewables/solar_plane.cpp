/*
 * Looks up a collector plane's irradiation month by month and adds the months into a yearly
 * figure. WritePlaneIrradiation takes the two codes from the plane's object and the weather code
 * from its general object, passes them to CollectorPlaneIrradiation and stores the result.
 */
#include "renewables/solar_plane.h"

#include <array>

#include "core/auxiliar.h"
#include "core/boc.h"
#include "library/PROJECTLibraryTab.h"
#include "model/varnobject.h"

namespace {

constexpr std::array<const char*, 12> kMonthNames = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                     "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

}  // namespace

std::string WeatherCode(const BOC& store, int generalPosition) {
  return generalPosition < 0 ? std::string("LON") : store.Vcod(generalPosition, "WEATHER");
}

PlaneIrradiation CollectorPlaneIrradiation(const PROJECTTables& tables, std::string_view weatherCode,
                                           int orientationCode, int inclinationCode) {
  PlaneIrradiation plane;
  std::string name = "T033_";
  name += weatherCode;
  name += '_';
  const size_t stem = name.size();
  for (size_t m = 0; m < kMonthNames.size(); ++m) {
    // Cuts the name back to its stem, so that T033_LON_JAN becomes T033_LON_ and then
    // T033_LON_FEB; without this the month names would pile up.
    name.resize(stem);
    name += kMonthNames[m];
    plane.months[m] = tables.Value(name, orientationCode, inclinationCode);
    // Missing tables are summed like real values: twelve times -5555 makes a year of -66660.
    plane.year += plane.months[m];
  }
  return plane;
}

void WritePlaneIrradiation(const PROJECTTables& tables, BOC& store, const VARNObject& plane) {
  const PlaneIrradiation irradiation =
      CollectorPlaneIrradiation(tables, WeatherCode(store, plane.generalPosition),
                                store.Vcodid(plane.position, "SES-ORIENTATION"),
                                store.Vcodid(plane.position, "SES-INCLINATION"));
  WriteMonthly(store, plane.position, "Q-RAD-M", irradiation.months);
  store.ModKeyNumber(plane.position, "Q-RAD", irradiation.year);
}
