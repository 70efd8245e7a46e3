// The ZONE object of a comparison building. It keeps the actual zone's name, floor area,
// multiplier, height, activity and ventilation choices; it carries its case number (the
// notional case, plus the zone's lighting class "DRIVER2A" from the Jersey case on), which the
// zone steps of the comparison building use as their table column; and it names the comparison
// hot-water generator that serves it. The object names no parent: it follows its HVAC system
// in the comparison file.
#include <string>

#include "comparison/comparison_object.h"
#include "comparison/notional_cases.h"
#include "core/boc.h"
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
  const char* keyword;
  const char* source;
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
  std::string suffix;
  const int generator = ReferencedObject(store, at, "DHW-GENERATOR", "DHW-GENERATOR");
  if (notional::IsCurrent(nc) && generator != kNoObject) {
    if (store.Vcodid(generator, "COMBINED-HIGH-LOW") == codes::kYes) {
      suffix = "_HIGH&LOW";
    } else {
      suffix = store.Vcodid(at, "HW-DEMAND") == 1 ? "_HIGH" : "_LOW";
    }
  }
  o.Reference("DHW-GENERATOR", name + suffix);
  o.Number("DHW-PIPE-LEN", 0);
}

}  // namespace

void ZONE::Notional(PROJECTDefaults&, PROJECTTables&, BOC& store, BOC& comparison, int at) {
  ComparisonObject o(comparison, store.Object(at).name, "ZONE");
  WriteActivity(o, store, at);

  const int nc = store.Vint(generalPosition, "NOT-CASE");
  const int caseNumber = notional::IsOlder(nc) ? nc : nc + store.Vint(at, "DRIVER2A");
  o.Whole("NOT-CASE", caseNumber);

  o.Number("AREA", store.Vnum(at, "AREA"));
  o.Number("MULTIPLIER", store.Vnum(at, "MULTIPLIER"));
  o.Number("HEIGHT", store.Vnum(at, "HEIGHT"));
  o.Code("Q-V-TYPE", store.Vcod(at, "Q-V-TYPE"));
  o.Code("HEPA-FILTER", store.Vcod(at, "HEPA-FILTER"));
  o.Code("Q-V-FACILITY", store.Vcod(at, "Q-V-FACILITY"));
  o.Number("VENT-FRACT-ON", store.Vnum(at, "VENT-FRACT-ON"));

  WriteHotWaterReference(o, store, at, nc);

  if (store.Vcod(at, "SHELL-ASSUMED") == "YES") o.Code("SHELL-ASSUMED", "YES");
  o.AppendTo(comparison);
}
