// The ZONE object of a comparison building. It keeps the actual zone's name, floor area,
// multiplier, height, activity and ventilation choices; it carries its case number (the
// notional case, plus the zone's lighting class "DRIVER2A" from the Jersey case on), which the
// zone steps of the comparison building use as their table column; and it names the comparison
// hot-water generator that serves it. The object names no parent: it follows its HVAC system
// in the comparison file.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "comparison/comparison_object.h"
#include "comparison/notional_cases.h"
#include "comparison/notional_lookups.h"
#include "core/boc.h"
#include "core/keyname.h"
#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "model/codes.h"
#include "model/object_references.h"
#include "model/zone.h"

namespace {

// The activity values that a zone without an activity number carries itself, in their order:
// the keyword written and the actual keyword its value comes from, with the value's form.
enum class ZoneValueForm { kNumber, kRawText, kCode };
struct ZoneActivityValue {
  KeyName keyword;
  KeyName source;
  int type;
  ZoneValueForm form;
};
constexpr ZoneActivityValue kZoneActivityValues[] = {
    {"LIGHT-ILLUM", "LIGHT-ILLUM", NUM, ZoneValueForm::kNumber},
    {"LIGHT-DISP-PW", "LIGHT-DISP-PW-ORI", NUM, ZoneValueForm::kNumber},
    {"BR-LIGHT-CHECK", "BR-LIGHT-CHECK", LNUM, ZoneValueForm::kRawText},
    {"PERS-HG-SEN", "PERS-HG-SEN", LNUM, ZoneValueForm::kRawText},
    {"PERS-HG-LAT", "PERS-HG-LAT", LNUM, ZoneValueForm::kRawText},
    {"EQUP-HG-SEN", "EQUP-HG-SEN", LNUM, ZoneValueForm::kRawText},
    {"EQUP-HG-LAT", "EQUP-HG-LAT", LNUM, ZoneValueForm::kRawText},
    {"COOL-SET-POINT", "COOL-SET-POINT", LNUM, ZoneValueForm::kRawText},
    {"HEAT-SET-POINT", "HEAT-SET-POINT-ORI", LNUM, ZoneValueForm::kRawText},
    {"HEAT-SET-AVE", "HEAT-SET-AVE-ORI", LNUM, ZoneValueForm::kRawText},
    {"SB-SET-POINT", "SB-SET-POINT-ORI", LNUM, ZoneValueForm::kRawText},
    {"OA-FLOW-PERS-MIN", "OA-FLOW-PERS-MIN", LNUM, ZoneValueForm::kRawText},
    {"OA-FLOW-PERS-DES", "OA-FLOW-PERS-DES", LNUM, ZoneValueForm::kRawText},
    {"DHW", "DHW", LNUM, ZoneValueForm::kRawText},
    {"MAX-TIME-REDUCED", "MAX-TIME-REDUCED", LNUM, ZoneValueForm::kRawText},
    {"MIN-TIME-REDUCED", "MIN-TIME-REDUCED", LNUM, ZoneValueForm::kRawText},
    {"OCC-T-START", "OCC-T-START", LNUM, ZoneValueForm::kRawText},
    {"OCC-T-END", "OCC-T-END", LNUM, ZoneValueForm::kRawText},
    {"LIGHT-T-START", "LIGHT-T-START", LNUM, ZoneValueForm::kRawText},
    {"LIGHT-T-END", "LIGHT-T-END", LNUM, ZoneValueForm::kRawText},
    {"SYS-T-START", "SYS-T-START", LNUM, ZoneValueForm::kRawText},
    {"SYS-T-END", "SYS-T-END", LNUM, ZoneValueForm::kRawText},
    {"SYS-T-HOURS", "SYS-T-HOURS", LNUM, ZoneValueForm::kRawText},
    {"SYS-HEAT-T-START", "SYS-HEAT-T-START", LNUM, ZoneValueForm::kRawText},
    {"SYS-HEAT-T-END", "SYS-HEAT-T-END", LNUM, ZoneValueForm::kRawText},
    {"SYS-HEAT-T-HOURS", "SYS-HEAT-T-HOURS", LNUM, ZoneValueForm::kRawText},
    {"HEAT-MODE", "HEAT-MODE", LNUM, ZoneValueForm::kRawText},
    {"COOL-MODE", "COOL-MODE", LNUM, ZoneValueForm::kRawText},
    {"OCC-T-HOURS", "OCC-T-HOURS", LNUM, ZoneValueForm::kRawText},
    {"SERVICE-TYPE", "SERVICE-TYPE", COD, ZoneValueForm::kRawText},
    {"DRIVER2A", "DRIVER2A", NUM, ZoneValueForm::kNumber},
    {"DRIVER2B", "DRIVER2B", NUM, ZoneValueForm::kNumber},
    {"SOLAR-GAIN-CHECK", "SOLAR-GAIN-CHECK", COD, ZoneValueForm::kRawText},
    {"AE-PIG", "AE-PIG", NUM, ZoneValueForm::kNumber},
    {"DIMMING-NOT", "DIMMING-NOT", COD, ZoneValueForm::kRawText},
    {"SYS-COOL-DAYS", "SYS-COOL-DAYS", LNUM, ZoneValueForm::kRawText},
    {"METAL-CLADDING", "METAL-CLADDING", NUM, ZoneValueForm::kNumber},
    {"LIGHT-T-HOURS", "LIGHT-T-HOURS", LNUM, ZoneValueForm::kRawText},
    {"HW-SHOWER-FRACTION", "HW-SHOWER-FRACTION", NUM, ZoneValueForm::kNumber},
    {"LIGHT-ILLUM-MIN", "LIGHT-ILLUM-MIN", NUM, ZoneValueForm::kNumber},
    {"LIGHT-ILLUM-MAX", "LIGHT-ILLUM-MAX", NUM, ZoneValueForm::kNumber},
};

void WriteActivity(ComparisonObject& o, const BOC& store, int at) {
  // An activity object that the zone names is in the comparison file too (the generator copies
  // it), so the reference finds it again when the file is read back.
  const std::string activityRef = store.Vref(at, "ACTIVITY-REF");
  if (activityRef.find_first_not_of(' ') != std::string::npos) o.Reference("ACTIVITY-REF", activityRef);
  const double activity = store.Vnum(at, "ACTIVITY");
  if (activity != 0) {
    o.Number("ACTIVITY", activity);
    o.Text("ACTIVITY-NAME", store.Vtext(at, "ACTIVITY-NAME"));
    return;
  }
  for (const ZoneActivityValue& v : kZoneActivityValues) {
    if (v.form == ZoneValueForm::kNumber) {
      o.Number(v.keyword, store.Vnum(at, v.source));
    } else if (v.type == COD) {
      o.Code(v.keyword, store.Vtext(at, v.source));
    } else {
      o.ListText(v.keyword, store.Vtext(at, v.source));
    }
  }
}

// The comparison generator that serves the zone: the actual generator's name, under the current
// rules with the suffix of the generator (or of the zone's demand class) that the hot-water
// transform makes for it.
void WriteHotWaterReference(ComparisonObject& o, const BOC& store, int at, int nc) {
  // A reference left blank (the single blank, or the empty name of a "" text) names none.
  const std::string name = store.Vref(at, "DHW-GENERATOR");
  if (name.find_first_not_of(' ') == std::string::npos) return;
  std::string_view suffix;
  const int generator = ReferencedObject(store, at, "DHW-GENERATOR", "DHW-GENERATOR");
  if (notional::IsCurrent(nc) && generator != kNoObject) {
    if (store.Vcodid(generator, "COMBINED-HIGH-LOW") == codes::kYes) {
      suffix = "_HIGH&LOW";
    } else {
      suffix = store.Vcodid(at, "HW-DEMAND") == 1 ? "_HIGH" : "_LOW";
    }
  }
  o.Reference("DHW-GENERATOR", name, suffix);
  o.Number("DHW-PIPE-LEN", 0);
}

// Lighting, first group: occupancy sensing, parasitic power, design illuminance, controls and
// photocell, constant illuminance.
void WriteLightingControls(ComparisonObject& o, const BOC& store, const PROJECTDefaults& defaults,
                           const PROJECTTables& tables, int at, int nc, int c) {
  o.Code("LIGHT-OCC-SENS-T", notional::TableText(tables, "Not_Light_Occ_Sens", 1, c));
  const double parasitic = notional::TableValue(tables, "Not_Light_Paras_Power", 1, c);
  o.Number("LIGHT-PARAS-PW-OCC", parasitic);
  o.Number("LIGHT-LUX-DESIGN", store.Vnum(at, "LIGHT-LUX-DESIGN"));
  if (notional::IsOlder(nc)) {
    o.Code("LIGHT-CONTROL", notional::DefaultText(defaults, "dNOT_LIGHT_CTRL1"));
    o.Number("LIGHT-PARAS-PW", 0);
  } else {
    o.Code("LIGHT-CONTROL", notional::DefaultText(defaults, "dNOT_LIGHT_CTRL2"));
    o.Code("LIGHT-PHOTO-TYPE", notional::DefaultText(defaults, "dNOT_LIGHT_PH_TYPE"));
    o.Code("LIGHT-PH-BACK", notional::DefaultText(defaults, "dNOT_LIGHT_PH_BACK"));
    o.Number("LIGHT-PARAS-PW", store.Vint(at, "DRIVER2A") > 0 ? parasitic : 0.0);
  }
  o.Code("CONSTANT-ILLUM", notional::DefaultText(defaults, "dNOT_CONST_ILLUM"));
}

// Lighting, second group: the lighting case with its lamps, and display lighting.
void WriteLamps(ComparisonObject& o, const BOC& store, const PROJECTTables& tables, int at, int c) {
  if (notional::IsOlder(c)) {
    o.Code("LIGHT-CASE", "UNKNOWN");
    const std::span<const double> check = store.Value(at, "BR-LIGHT-CHECK").Numbers();
    o.Code("LIGHT-TYPE", !check.empty() && check.front() == 1 ? "NOT2" : "NOT1");
  } else {
    o.Code("LIGHT-CASE", "CHOSEN");
    o.Number("LAMP-BALLAST-EFF", notional::TableValue(tables, "Not_Light_Lum_Eff", 1, c));
    o.Number("LIGHT-OUTPUT-RATIO", 1);
  }
  o.Code("LIGHT-DISPLAY-EFF", notional::TableText(tables, "Not_Eff_Disp_Light", 1, c));
  o.Number("LAMP-BALLAST-EFF-DL", notional::TableValue(tables, "Not_Disp_Light_Lum_Eff", 1, c));
  o.Code("LIGHT-TIME-SWITCH", notional::TableText(tables, "Not_Disp_Light_Time_Switch", 1, c));
}

// Air permeability from the table of the building's floor-area band and of whether the zone's
// system cools.
void WriteInfiltration(ComparisonObject& o, const BOC& store, const PROJECTDefaults& defaults,
                       const PROJECTTables& tables, int at, int general, int hvac, int nc, int c) {
  const int column = !notional::IsOlder(nc) && store.Vint(at, "METAL-CLADDING") == 1 ? nc + 2 : c;
  const bool cools = notional::TableValue(tables, "tSYS_COOL", 1, store.Vcodid(hvac, "TYPE")) == 1;
  const double area = store.Vnum(general, "AREA");
  // The table of the band, for a zone whose system cools or only heats.
  struct Band {
    KeyName heatCool;
    KeyName heat;
  };
  static constexpr Band kBands[] = {{"Not_Inf1_HEAT_COOL", "Not_Inf1_HEAT"},
                                    {"Not_Inf2_HEAT_COOL", "Not_Inf2_HEAT"},
                                    {"Not_Inf3_HEAT_COOL", "Not_Inf3_HEAT"}};
  const Band& band = area <= defaults.Value("dNOT_INF_AREA1")  ? kBands[0]
                     : area < defaults.Value("dNOT_INF_AREA2") ? kBands[1]
                                                               : kBands[2];
  o.Number("Q50-INF", notional::TableValue(tables, cools ? band.heatCool : band.heat, 1, column));
}

// Heat recovery and demand control of a zone with mechanical supply (code 2), or none.
void WriteHeatRecovery(ComparisonObject& o, const BOC& store, const PROJECTTables& tables, int at, int nc, int c) {
  constexpr int kMechanicalSupply = 2;
  if (store.Vcodid(at, "Q-V-TYPE") == kMechanicalSupply) {
    o.Code("HEAT-REC-SYSTEM", notional::TableText(tables, "Not_Heat_Recovery_Sys", 1, c));
    o.Number("HEAT-REC-SEFF", notional::TableValue(tables, "Not_Heat_Recovery_SEff", 1, c));
    o.Code("HEAT-REC-VAR-EFF", notional::TableText(tables, "Not_Var_Heat_Recovery", 1, c));
    o.Code("F-CTRL-VENT-DEM", notional::TableText(tables, "Not_Demand_Ctrl_Vent", 1, c));
    if (!notional::IsOlder(nc)) o.Code("FLOW-REGU-TYPE", notional::TableText(tables, "Not_Flow_Regu_Type", 1, c));
  } else {
    o.Code("HEAT-REC-SYSTEM", "No heat recovery");
    o.Number("HEAT-REC-SEFF", 0);
    o.Code("HEAT-REC-VAR-EFF", "NO");
  }
}

// Mechanical exhaust, then the supply fan powers.
void WriteFanPowers(ComparisonObject& o, const BOC& store, const PROJECTTables& tables, int at, int c) {
  constexpr int kRemoteExhaustUnit = 2;
  const std::string_view exhaust = store.Value(at, "VENT-MECH-EXH").CodeText();
  o.Code("VENT-MECH-EXH", exhaust);
  o.Code("VENT-MECH-EXH-QUN", store.Value(at, "VENT-MECH-EXH-QUN").CodeText());
  if (exhaust == "YES") {
    o.Number("VENT-SFP-EXH", notional::TableValue(tables, "tNOT_SFP", store.Vcodid(at, "VENT-MECH-EXH-QUN") == kRemoteExhaustUnit ? 4 : 3, c));
    o.Number("Q-V-M-EXH", store.Vnum(at, "Q-V-M-EXH"));
  }
  const std::string_view ventilatedBy = store.Value(at, "VENT-ZONE-HVAC").CodeText();
  o.Code("VENT-ZONE-HVAC", ventilatedBy);
  const bool mechanical = store.Value(at, "Q-V-TYPE").CodeText() == "Mechanical";
  double sfp = 0.0;
  if (ventilatedBy == "HVAC") {
    sfp = notional::TableValue(tables, "tNOT_SFP", 1, c);
  } else if (ventilatedBy == "ZONE" && mechanical) {
    sfp = notional::TableValue(tables, "tNOT_SFP", 2, c);
  }
  if (store.Value(at, "HEPA-FILTER").CodeText() == "YES" && mechanical) sfp += 1;
  o.Number("VENT-SFP", sfp);
  o.Number("SFP-TU", notional::TableValue(tables, "tNOT_SFP", 5, c));
}

// The junction psi values of ordinary and metal-clad construction and, for the later rule sets,
// every junction an accredited detail (eight junction types, the seven here and "other").
void WriteThermalBridges(ComparisonObject& o, const PROJECTTables& tables, int c) {
  static constexpr KeyName kJunctions[] = {"JNCT-ROOF-WALL", "JNCT-WALL-GRND", "JNCT-WALL-WALL", "JNCT-WALL-FLR",
                                           "JNCT-LINTEL", "JNCT-SILL", "JNCT-JAMB"};
  static constexpr KeyName kMetalCladJunctions[] = {"JNCT-ROOF-WALL-MC", "JNCT-WALL-GRND-MC", "JNCT-WALL-WALL-MC",
                                                    "JNCT-WALL-FLR-MC", "JNCT-LINTEL-MC", "JNCT-SILL-MC",
                                                    "JNCT-JAMB-MC"};
  // Each table is found once for its seven rows.
  const PROJECTTables::NumericTable psi = tables.Numeric("Not_Psi");
  int row = 1;
  for (const KeyName junction : kJunctions) o.Number(junction, psi.Value(row++, c));
  const PROJECTTables::NumericTable psiMetalClad = tables.Numeric("Not_Psi_MC");
  row = 1;
  for (const KeyName junction : kMetalCladJunctions) o.Number(junction, psiMetalClad.Value(row++, c));
  if (!notional::IsOlder(c)) {
    const std::vector<double> accredited(8, 1.0);
    o.Numbers("JNCT-ACCR-DETAIL", accredited);
    o.Numbers("JNCT-ACCR-DETAIL-MC", accredited);
  }
}

}  // namespace

void ZONE::Notional(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store, BOC& comparison, int at) {
  ComparisonObject o(comparison, store.Object(at).name, "ZONE");
  WriteActivity(o, store, at);

  const int nc = store.Vint(generalPosition, "NOT-CASE");
  const int caseNumber = notional::IsOlder(nc) ? nc : nc + store.Vint(at, "DRIVER2A");
  o.Whole("NOT-CASE", caseNumber);

  o.Number("AREA", store.Vnum(at, "AREA"));
  o.Number("MULTIPLIER", store.Vnum(at, "MULTIPLIER"));
  o.Number("HEIGHT", store.Vnum(at, "HEIGHT"));
  o.Code("Q-V-TYPE", store.Value(at, "Q-V-TYPE").CodeText());
  o.Code("HEPA-FILTER", store.Value(at, "HEPA-FILTER").CodeText());
  o.Code("Q-V-FACILITY", store.Value(at, "Q-V-FACILITY").CodeText());
  o.Number("VENT-FRACT-ON", store.Vnum(at, "VENT-FRACT-ON"));

  WriteHotWaterReference(o, store, at, nc);
  WriteLightingControls(o, store, defaults, tables, at, nc, caseNumber);
  WriteInfiltration(o, store, defaults, tables, at, generalPosition, parentPosition, nc, caseNumber);
  WriteLamps(o, store, tables, at, caseNumber);
  WriteHeatRecovery(o, store, tables, at, nc, caseNumber);
  WriteFanPowers(o, store, tables, at, caseNumber);
  WriteThermalBridges(o, tables, caseNumber);

  if (store.Value(at, "SHELL-ASSUMED").CodeText() == "YES") o.Code("SHELL-ASSUMED", "YES");
  if (notional::IsOlder(caseNumber)) o.Number("ALPHA", notional::TableValue(tables, "Not_U_Value_Factor", 1, caseNumber) - 1);
  o.AppendTo(comparison);
}
