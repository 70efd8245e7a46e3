// The zone table of the data reflection reports: the zone's general data, hot water, ventilation
// and exhaust, lighting and its controls with the solar collectors that pre-heat its air, and
// the global junction psi values. Every section heading stands in every zone's table, also where
// all its rows are left out.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/numbertext.h"
#include "model/codes.h"
#include "reports/dataref_reads.h"
#include "reports/dataref_tables.h"

namespace dataref {

namespace {

constexpr int kZoneFirstCode = 1;        // "SHELL-AND-CORE" YES, "EPC-TYPE"/"GD-TYPE" none, "NIGHT-COOLING" YES
constexpr int kZoneDemandControlA = 2;   // "F-CTRL-VENT-DEM" codes with a flow regulation
constexpr int kZoneDemandControlB = 3;
constexpr int kZoneNoDaylightControl = 4;  // "LIGHT-CONTROL"
constexpr int kZoneDaylightPercentage = 2; // "LIGHT-DL-AUT-ZONE"
constexpr int kZoneNoOccupancySensing = 6; // "LIGHT-OCC-SENS-T"

// The junctions, in their order, with the keyword stem of each.
struct Junction {
  std::string_view label;
  KeyName metalCladding;
  KeyName other;
};
constexpr Junction kJunctions[] = {
    {"Roof-Wall", "JNCT-ROOF-WALL-MC", "JNCT-ROOF-WALL"},
    {"Wall-Ground floor", "JNCT-WALL-GRND-MC", "JNCT-WALL-GRND"},
    {"Wall-Wall (corner)", "JNCT-WALL-WALL-MC", "JNCT-WALL-WALL"},
    {"Wall-Floor (not ground floor)", "JNCT-WALL-FLR-MC", "JNCT-WALL-FLR"},
    {"Lintel above window or door", "JNCT-LINTEL-MC", "JNCT-LINTEL"},
    {"Sill below window", "JNCT-SILL-MC", "JNCT-SILL"},
    {"Jamb at window or door", "JNCT-JAMB-MC", "JNCT-JAMB"},
};

// The rows of the solar collectors that supply the zone's air: one per collector that "SC"
// names, with its share from "SC-SUPPLY" at the same place. A share list shorter than the
// collector list is a stop naming the zone and the keyword.
void CollectorSupplyRows(const Reads& s, int z, Table& t) {
  const KeywordValue& collectors = Held(s, z, "SC");
  const std::vector<std::string>& names = collectors.RefNames();
  const std::vector<int>& positions = collectors.RefIndices();
  const std::span<const double> shares = Held(s, z, "SC-SUPPLY").Numbers();
  if (shares.size() < names.size()) s.V1lnum(z, "SC-SUPPLY", static_cast<int>(names.size()) - 1);
  for (size_t k = 0; k < names.size(); ++k) {
    std::string& value = t.Compose();
    AppendNumberText(value, shares[k]);
    value += "% of total provided by ";
    value += names[k];
    const int link = k < positions.size() ? LinkTo(s, positions[k], kSolarCollectorClass) : kNoLink;
    t.Row(k == 0 ? "Receiving pre-heated air" : "", value, kBlank, link);
  }
}

}  // namespace

void ZoneRows(const Building& b, int z, Table& t) {
  const Reads& s = b.reads;
  const int c = b.compliance;

  t.Subtitle("General");
  t.Row("Name", NameOf(s, z));
  t.Row("Multiplier", Held(s, z, "MULTIPLIER"));
  t.Row("Activity", Held(s, z, "ACTIVITY-NAME"));
  t.Row("Area [m2]", Held(s, z, "AREA"));
  t.Row("Height [m]", Held(s, z, "HEIGHT"));
  t.Row("Air permeability at 50pa [m3/hm2]", Held(s, z, "Q50-INF"));
  if (Code(s, c, "SHELL-AND-CORE") == kZoneFirstCode) t.Row("Fit-out area", Held(s, z, "SHELL-ASSUMED"));

  t.Subtitle("HVAC and HWS");
  t.Row(t.Html() ? "HWS Generator" : "HWS", Held(s, z, "DHW-GENERATOR"), kBlank,
        PageLink(t, s, z, "DHW-GENERATOR", kHotWaterClass));
  t.Row("Deadleg length [m]", Held(s, z, "DHW-PIPE-LEN"));

  t.Subtitle("Ventilation and Exhaust");
  const bool mechanical = TextIs(s, z, "Q-V-TYPE", "Mechanical");
  const bool zonalVentilation = CodeText(s, z, "VENT-ZONE-HVAC") == "ZONE";
  const bool zonalMechanical = TextIs(s, z, "VENT-ZONE-HVAC", "ZONE") && mechanical;
  t.Row("Zonal ventilation type", Held(s, z, "Q-V-TYPE"));
  if (zonalMechanical) {
    t.Row(t.Html() ? "Specific fan power for mechanical supply & extract [W/(l/s)]"
                   : "Specific fan power for supply & extract [W/(l/s)]",
          Held(s, z, "VENT-SFP"));
    // The page names the demand control of a zone's own mechanical ventilation here as well.
    if (t.Html()) t.Row("Demand-controlled ventilation", CodeText(s, z, "F-CTRL-VENT-DEM"));
    t.Row("Heat recovery system", Held(s, z, "HEAT-REC-SYSTEM"));
    if (!TextIs(s, z, "HEAT-REC-SYSTEM", "No Heat Recovery")) {
      t.Row("Heat recovery efficiency", Held(s, z, "HEAT-REC-SEFF"));
      t.Row("Variable heat recovery efficiency", CodeText(s, z, "HEAT-REC-VAR-EFF"));
    }
  }
  if (mechanical) {
    t.Row("Specific fan power for terminal units [W/(l/s)]", Held(s, z, "SFP-TU"),
          "Applicable in the case of fan coil or indoor packaged cabinet VAV systems");
  }
  if (zonalVentilation) {
    t.Row("Demand-controlled ventilation", CodeText(s, z, "F-CTRL-VENT-DEM"));
    const int demand = Code(s, z, "F-CTRL-VENT-DEM");
    if (demand == kZoneDemandControlA || demand == kZoneDemandControlB) {
      t.Row("Flow regulation type", CodeText(s, z, "FLOW-REGU-TYPE"));
    }
  }
  t.Row("Night cooling", CodeText(s, z, "NIGHT-COOLING"));
  if (Code(s, z, "NIGHT-COOLING") == kZoneFirstCode) {
    t.Row("Maximum hours of night cooling [hours/month]", Held(s, z, "MAX-HOURS-NC"));
    t.Row("Maximum air flow rate during night cooling hours [l/sm2]", Held(s, z, "MAX-FLOW-NC"));
    t.Row("Specific fan power for night cooling [W/(l/s)]", Held(s, z, "SFP-NC"));
  }
  t.Row("Mechanical exhaust", Held(s, z, "VENT-MECH-EXH"));
  if (TextIs(s, z, "VENT-MECH-EXH", "YES")) {
    t.Row("Rate of mechanical exhaust [l/sm2]", Held(s, z, "Q-V-M-EXH"));
    t.Row("Specific fan power for mechanical exhaust [W/(l/s)]", Held(s, z, "VENT-SFP-EXH"));
    t.Row("Scope of extract system", Held(s, z, "VENT-MECH-EXH-QUN"));
  }
  t.Row("Destratification fans", Held(s, z, "DESTRAT-FAN"));
  t.Row("Activity requires high pressure drop air treatment", Held(s, z, "HEPA-FILTER"));

  t.Subtitle("Lighting (General)");
  t.Row("Lighting information", Held(s, z, "LIGHT-CASE"));
  t.Row("Design Illuminance [Lux]", Held(s, z, "LIGHT-LUX-DESIGN"));
  if (TextIs(s, z, "LIGHT-CASE", "DESIGN")) t.Row("Total power [W]", Held(s, z, "LIGHT-ACT-WATT"));
  if (TextIs(s, z, "LIGHT-CASE", "CHOSEN")) {
    t.Row("Lamp and ballast efficacy [Lumens/W]", Held(s, z, "LAMP-BALLAST-EFF"));
    t.Row("Light output ratio", Held(s, z, "LIGHT-OUTPUT-RATIO"));
  }
  if (TextIs(s, z, "LIGHT-CASE", "UNKNOWN") || Code(s, c, "EPC-TYPE") != kZoneFirstCode ||
      Code(s, c, "GD-TYPE") != kZoneFirstCode) {
    t.Row("Lamp type", Held(s, z, "LIGHT-TYPE"));
  }
  t.Row("Efficient lamps for display lighting", Held(s, z, "LIGHT-DISPLAY-EFF"));
  if (Number(s, z, "LIGHT-DISP-PW-ORI") > 0) {
    t.Row("Lamp and ballast efficacy for display lighting [Lumens/W]", Held(s, z, "LAMP-BALLAST-EFF-DL"));
  }
  // Luminaires extract air when a gain factor is given and is not 1.
  const double gainFactor = Number(s, z, "LIGHT-GAIN-F");
  t.Row("Air-extracting luminaires", gainFactor != codes::kNotGivenNumber && gainFactor != 1 ? "YES" : "NO");

  t.Subtitle("Lighting (Controls)");
  const bool photoelectric = TextIs(s, z, "LIGHT-CONTROL", "PHOTOELECTRIC") || TextIs(s, z, "LIGHT-CONTROL", "BOTH");
  t.Row("Light controls", Held(s, z, "LIGHT-CONTROL"));
  if (photoelectric) {
    t.Row("Photoelectric options", Held(s, z, "LIGHT-PHOTO-TYPE"));
    t.Row("Photoelectric back sensor", Held(s, z, "LIGHT-PH-BACK"));
  }
  if (photoelectric || TextIs(s, z, "CONSTANT-ILLUM", "YES")) {
    t.Row("Photoelectric/Constant illuminance control parasitic power [W/m2]", Held(s, z, "LIGHT-PARAS-PW"));
  }
  t.Row("Constant illumincance control", Held(s, z, "CONSTANT-ILLUM"));
  if (Code(s, z, "LIGHT-CONTROL") != kZoneNoDaylightControl) {
    t.Row("Automatic daylight zoning", CodeText(s, z, "LIGHT-DL-AUT-ZONE"));
    if (Code(s, z, "LIGHT-DL-AUT-ZONE") == kZoneDaylightPercentage) {
      t.Row("Percentage area controlled [%]", Held(s, z, "LIGHT-DL-AREA-PERC"));
    }
  }
  // The page puts the parasitic power of the occupancy sensing next to it.
  t.Row("Occupancy sensing", Held(s, z, "LIGHT-OCC-SENS-T"));
  const bool sensing = Code(s, z, "LIGHT-OCC-SENS-T") != kZoneNoOccupancySensing;
  if (t.Html() && sensing) t.Row("Occupancy sensing parasitic power [W/m2]", Held(s, z, "LIGHT-PARAS-PW-OCC"));
  t.Row("Time switching for display lighting", Held(s, z, "LIGHT-TIME-SWITCH"));
  if (!t.Html() && sensing) t.Row("Occupancy sensing parasitic power [W/m2]", Held(s, z, "LIGHT-PARAS-PW-OCC"));
  t.Row("Served by solar collector", Held(s, z, "SC-SYSTEM"));
  if (Code(s, z, "SC-SYSTEM") == kZoneFirstCode) CollectorSupplyRows(s, z, t);

  t.Subtitle("Global Psi Values [W/mK] for Junctions Involving Metal Cladding");
  for (const Junction& j : kJunctions) t.Row(j.label, Held(s, z, j.metalCladding));
  t.Subtitle("Global Psi Values [W/mK] for Junctions Not Involving Metal Cladding");
  for (const Junction& j : kJunctions) t.Row(j.label, Held(s, z, j.other));
}

}  // namespace dataref
