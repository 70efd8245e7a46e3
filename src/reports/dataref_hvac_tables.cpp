// The HVAC system tables of the data reflection reports, in sections that the system's type
// shows (through the library's flags of what each type does) and that the run type shows: the
// actual system's own data, or a comparison building's, where the notional rules stand in place
// of the system's heating, cooling and ventilation.
#include <string>
#include <string_view>

#include "core/numbertext.h"
#include "library/PROJECTLibraryTab.h"
#include "model/codes.h"
#include "reports/dataref_reads.h"
#include "reports/dataref_tables.h"

namespace dataref {

namespace {

constexpr int kHvacFirstCode = 1;          // "EPC-TYPE"/"GD-TYPE"/"S63-TYPE" none, "FANNED-CONVECTORS" YES
constexpr int kHvacConstantSpeedPump = 1;  // "VARIABLE-SPEED-PUMP"
constexpr int kHvacFannedHeater = 6;       // "TYPE": other local room heater, fanned
constexpr int kHvacConvectors = 3;         // "TYPE": central heating with convectors
constexpr std::string_view kHvacNone = "No Heating or Cooling";

// Which sections a system's table shows.
struct HvacSections {
  bool heating, cooling, ventilation, radiant, metering;
};

// A section that the library table flags for the system's type: the cell of row 1 at the
// type's code is exactly 1 (a missing table or cell reads -5555, which is off).
bool TypeFlag(const PROJECTTables& tables, std::string_view table, int type) { return tables.Value(table, 1, type) == 1; }

HvacSections SectionsOf(const Building& b, int h) {
  const int type = Code(b.reads, h, "TYPE");
  HvacSections sections{};
  sections.heating = TypeFlag(b.tables, "tSYS_HEAT", type);
  sections.cooling = TypeFlag(b.tables, "tSYS_COOL", type);
  sections.ventilation = TypeFlag(b.tables, "tSYS_VENT", type);
  sections.radiant = TypeFlag(b.tables, "tSYS_RAD", type);
  sections.metering = !TextIs(b.reads, h, "TYPE", kHvacNone);
  return sections;
}

// 1 minus "METERING" in the number text, with the line end that belongs to the value.
std::string_view MeteringCorrection(const Reads& s, int h, std::string& into) {
  AppendNumberText(into, 1 - Number(s, h, "METERING"));
  into += '\n';
  return into;
}

}  // namespace

void HvacRows(const Building& b, int h, Table& t) {
  const Reads& s = b.reads;
  const HvacSections sections = SectionsOf(b, h);

  t.Subtitle("General");
  t.Row("Name", NameOf(s, h));
  t.Row("Type", Held(s, h, "TYPE"));
  if (sections.heating) {
    t.Subtitle("Heating");
    t.Row("Heat source", Held(s, h, "HEAT-SOURCE"));
    t.Row("Fuel type", Held(s, h, "FUEL-TYPE"));
    const bool bivalent = Held(s, h, "BH-HEAT-SOURCE").Texts().size() > 1;
    t.Row("Effective heat generator seasonal efficiency", Held(s, h, "HEAT-GEN-SEFF"),
          bivalent ? "Equivalent to bivalent combination" : "");
    if (sections.radiant) t.Row("Generator radiant efficiency", Held(s, h, "RADIANT-EFF"));
    t.Row("System also uses CHP", CodeText(s, h, "CHP"));
    t.Row("Variable speed pumping", CodeText(s, h, "VARIABLE-SPEED-PUMP"));
    if (Code(s, h, "VARIABLE-SPEED-PUMP") != kHvacConstantSpeedPump) {
      t.Row("Variable speed pumping type", CodeText(s, h, "VARIABLE-SPEED-PUMP-TYPE"));
    }
    const int type = Code(s, h, "TYPE");
    if (type == kHvacFannedHeater || (type == kHvacConvectors && Code(s, h, "FANNED-CONVECTORS") == kHvacFirstCode)) {
      t.Row("Integral fan power ratio [W/kW]", Held(s, h, "FAN-POWER-W/KW"));
    }
  }
  if (sections.cooling) {
    t.Subtitle("Cooling");
    t.Row("Pack chiller type", CodeText(s, h, "CHILLER-TYPE"));
    t.Row("Fuel type", Held(s, h, "FUEL-TYPE-COOL"));
    t.Row("Generator seasonal energy efficiency ratio", Held(s, h, "COOL-GEN-SEER"));
    t.Row("Generator nominal energy efficiency ratio", Held(s, h, "COOL-GEN-EER"));
    t.Row("Mixed-mode cooling operation", CodeText(s, h, "MIXED-MODE"));
  }
  if (sections.ventilation) {
    t.Subtitle("Ventilation");
    t.Row("Heat recovery system", Held(s, h, "HEAT-REC-SYSTEM"));
    if (!TextIs(s, h, "HEAT-REC-SYSTEM", "No Heat Recovery")) {
      t.Row("Heat recovery efficiency", Held(s, h, "HEAT-REC-SEFF"));
      t.Row("Variable heat recovery efficiency", CodeText(s, h, "HEAT-REC-VAR-EFF"));
    }
    if (Number(s, h, "SFP") != codes::kNotGivenNumber) {
      t.Subtitle("System Adjustments");
      t.Row("Specific fan power [W/(l/s)]", Held(s, h, "SFP"));
      t.Row("Air leakage via ductwork & AHU [%]", Held(s, h, "DUCT-LEAKAGE-PC"));
    }
  }
  if (sections.metering) {
    t.Subtitle("Metering Provision");
    t.Row("Controls correction for sub-metering and out-of-range alarms", MeteringCorrection(s, h, t.Compose()));
  }
  // The controls count where a certificate, a green-deal assessment or an action plan is made.
  const int c = b.compliance;
  const bool assessed = Code(s, c, "EPC-TYPE") != kHvacFirstCode || Code(s, c, "GD-TYPE") != kHvacFirstCode ||
                        Code(s, c, "S63-TYPE") != kHvacFirstCode;
  if (sections.metering && assessed) {
    t.Subtitle("System Controls");
    t.Row("Central time control", CodeText(s, h, "CEN-TIME-CTRL"));
    t.Row("Optimum stop/start control", CodeText(s, h, "OPTIMUM-START"));
    t.Row("Local time control", CodeText(s, h, "ROOM-TIME-CTRL"));
    t.Row("Local temperature control", CodeText(s, h, "ROOM-TEMP-CTRL"));
    t.Row("Weather compensation control", CodeText(s, h, "WEATHER-COMP"));
  }
}

void ComparisonHvacRows(const Building& b, int h, Table& t) {
  const Reads& s = b.reads;
  constexpr std::string_view kNotional = "Notional";
  t.Subtitle("General");
  if (TextIs(s, h, "TYPE", kHvacNone)) {
    t.Row("Name", NameOf(s, h));
    t.Row("Type", Held(s, h, "TYPE"));
    return;
  }
  t.Row("Name", kNotional);
  t.Row("Type", kNotional);
  const HvacSections sections = SectionsOf(b, h);
  if (sections.heating) {
    t.Subtitle("Heating");
    t.Row("Heat source", kNotional);
    t.Row("Fuel type", kNotional);
    t.Row("Effective heat generator seasonal efficiency", kNotional);
    t.Row("System also uses CHP", t.Html() ? "NO" : "No");
  }
  if (sections.cooling) {
    t.Subtitle("Cooling");
    t.Row("Pack chiller type", kNotional);
    t.Row("Generator seasonal energy efficiency ratio", kNotional);
    t.Row("Mixed-mode cooling operation", CodeText(s, h, "MIXED-MODE"));
  }
  if (sections.ventilation) {
    t.Subtitle("Ventilation");
    t.Row("Heat recovery", "Defined at zone level");
    t.Subtitle("System Adjustments");
    t.Row("Specific fan power [W/(l/s)]", "Defined at zone level");
  }
  // The type is not "No Heating or Cooling" here, so metering is always shown.
  t.Subtitle("Metering Provision");
  t.Row("Controls correction for sub-metering and out-of-range alarms", MeteringCorrection(s, h, t.Compose()));
}

}  // namespace dataref
