// The on-site generation tables of the data reflection reports: photovoltaic systems, wind
// generators, combined heat and power generators and solar air collectors.
#include <cmath>
#include <string>

#include "core/auxiliar.h"
#include "reports/dataref_reads.h"
#include "reports/dataref_tables.h"

namespace dataref {

namespace {

constexpr double kPeakPowerArea = 0.1;  // an array of this area or less is given by its peak power
constexpr int kTranspiredCollector = 1; // "TYPE-COLLECTOR"
constexpr int kIndependentFan = 1;      // "FAN-INDEPENDENT"

}  // namespace

// Gives eight rows for an array with an area and seven for one given by its peak power.
void PvRows(const Building& b, int p, Table& t) {
  const Reads& s = b.reads;
  t.Row("Name", NameOf(s, p));
  t.Row("Multiplier", Held(s, p, "MULTIPLIER"));
  // The comparison is strict: an area of 0.1 takes the peak power row, and 0.2 takes the area and
  // module type.
  if (Number(s, p, "AREA") > kPeakPowerArea) {
    t.Row("Area [m2]", Held(s, p, "AREA"));
    t.Row("Module type", Held(s, p, "WATT-PEAK-TYPE"));
  } else {
    t.Row("Peak power [kWp]", Held(s, p, "KW-PEAK"));
  }
  t.Row("Orientation", Held(s, p, "SES-ORIENTATION"));
  t.Row("Inclination [deg]", Held(s, p, "SES-INCLINATION"));
  t.Row("Overshading", Held(s, p, "OVERSHADE-TYPE"));
  t.Row("Ventilation strategy", Held(s, p, "VENT-STRATEGY"));
}

// No row depends on another value, so a generator always gets these six, in the units the data
// already has.
void WindRows(const Building& b, int w, Table& t) {
  const Reads& s = b.reads;
  t.Row("Name", NameOf(s, w));
  t.Row("Multiplier", Held(s, w, "MULTIPLIER"));
  t.Row("Terrain type", Held(s, w, "TERRAIN-TYPE"));
  t.Row("Rotor swept area [m2]", Held(s, w, "AREA"));
  t.Row("Hub height [m]", Held(s, w, "HUB-HEIGHT"));
  t.Row("Power [kW]", Held(s, w, "POWER"));
}

// Unlike the other tables here, this one has no name row and opens with the fuel.
void ChpRows(const Building& b, int c, Table& t) {
  const Reads& s = b.reads;
  t.Row("Fuel type", Held(s, c, "FUEL-TYPE"));
  t.Row("Thermal efficiency", Held(s, c, "HEAT-SEER"));
  // The electrical efficiency is the thermal one over the heat-to-power ratio; a ratio of 0
  // gives no quotient, shown as "-".
  const double quotient = Number(s, c, "HEAT-SEER") / Number(s, c, "HEAT-POWER-RATIO");
  // A thermal efficiency of 0.45 over a ratio of 1.5 gives 0.3. Dividing by 0 gives an infinity,
  // or NaN when the efficiency is 0 too, and this test turns both away, so the row appears either
  // way.
  if (std::isfinite(quotient)) {
    // The text is built in a string the table hands out, which does not end with this block as a
    // local one would.
    std::string& value = t.Compose();
    value = num2string(quotient, 3);
    t.Row("Electrical efficiency", value);
  } else {
    t.Row("Electrical efficiency", "-");
  }
  t.Row("Building space heating ratio supplied", Held(s, c, "BUILD-CHP-SHEAT"));
  t.Row("Building water heating ratio supplied", Held(s, c, "BUILD-CHP-DHEAT"));
  t.Row("Trigeneration", Held(s, c, "TRIGENERATION"));
  // The answer is compared as text, in capitals; any other text leaves out both cooling rows.
  if (CodeText(s, c, "TRIGENERATION") == "YES") {
    t.Row("Chiller efficiency", Held(s, c, "COOL-SEER"));
    t.Row("Building space cooling ratio supplied", Held(s, c, "BUILD-CHP-SCOOL"));
  }
}

void CollectorRows(const Building& b, int c, Table& t) {
  const Reads& s = b.reads;
  t.Row("Name", NameOf(s, c));
  t.Row("Collector type", Held(s, c, "TYPE-COLLECTOR"));
  t.Row("Shading factor", Held(s, c, "SHADING-FACTOR"));
  // Code 1 brings four rows and any other code the three below, so a collector is described by one
  // set, never a mix.
  if (Code(s, c, "TYPE-COLLECTOR") == kTranspiredCollector) {
    t.Row("Control type", Held(s, c, "CONTROL-TYPE"));
    t.Row("Type", Held(s, c, "TYPE"));
    t.Row("Operation", Held(s, c, "OPERATION-TYPE"));
    t.Row("Absorptivity", Held(s, c, "ABSORTIVITY"));
  } else {
    t.Row("Collector height [m]", Held(s, c, "COLLECTOR-HEIGHT"));
    t.Row("Air temperature coefficient [K/W/m2]", Held(s, c, "AIR-TEMP-COEFF"));
    t.Row("Air flow coefficient", Held(s, c, "AIR-FLOW-RATE-COEFF"));
  }
  t.Row("Independent fan", Held(s, c, "FAN-INDEPENDENT"));
  // This choice is separate from the collector type: the table runs from seven rows (another type,
  // no independent fan) to ten (code 1 with one).
  if (Code(s, c, "FAN-INDEPENDENT") == kIndependentFan) {
    t.Row("Supply SFP [W/(l/s)]", Held(s, c, "SFP"));
    t.Row("Design air flow rate [m3/s]", Held(s, c, "AIR-FLOW-RATE-DES"));
  }
}

}  // namespace dataref
