// The building-data audit blocks that end the sibling-tool input files: one building-data block
// with the building's areas, envelope figures and energy per m2 by end use and by fuel, then one
// block per HVAC system that serves a zone. Every key literal is 31 characters, "=" in column 30.
#include <string>
#include <string_view>
#include <vector>

#include "core/numbertext.h"
#include "model/codes.h"
#include "project/project.h"
#include "writers/sibling_file.h"

namespace {

// Codes the audit blocks test.
constexpr int kAssumedShell = 1;          // zone "SHELL-ASSUMED"; "SHELL-AND-CORE" of the compliance object
constexpr int kNoCertificate = 1;         // "EPC-TYPE"
constexpr int kNoGreenDeal = 1;           // "GD-TYPE"
constexpr int kAsBuilt = 2;               // "BR-STAGE"
constexpr int kUncountedWallTypeA = 4;    // wall "TYPE" codes that the external area leaves out
constexpr int kUncountedWallTypeB = 6;

// The three forms of the audit text: the compliance and certificate files', the green-deal
// report's and the Section 63 action plan's.
enum class AuditForm { kStandard, kGreenDeal, kSection63 };

// An activity's floor area, in the order of the activity's first zone.
struct ActivityArea {
  int activity;
  double area;
};

// Adds a zone's pair to the list: to the entry of its activity when there is one (so the first
// zone's area is added to left to right), else as a new entry at the end.
void AddActivityArea(std::vector<ActivityArea>& list, int activity, double area) {
  for (ActivityArea& entry : list) {
    if (entry.activity == activity) {
      entry.area += area;
      return;
    }
  }
  list.push_back({activity, area});
}

// "{ 12, 150, 7, 30.5 }": each activity number with its area.
std::string ActivityAreaText(const std::vector<ActivityArea>& list) {
  std::string text = "{ ";
  bool first = true;
  for (const ActivityArea& entry : list) {
    if (!first) text += ", ";
    first = false;
    text += std::to_string(entry.activity);
    text += ", ";
    AppendNumberText(text, entry.area);
  }
  text += " }";
  return text;
}

double ZoneArea(const BOC& store, const ZONE& zone) {
  return store.Vnum(zone.position, "AREA") * store.Vnum(zone.position, "MULTIPLIER");
}

// The twelve per-fuel lines: fuel codes 1 to 13 but 11, grid-displaced electricity.
struct AuditFuelLine {
  std::string_view literal;
  int fuelCode;
};
constexpr AuditFuelLine kAuditFuelLines[] = {
    {"  KWH/M2-NATGAS              = ", 1},  {"  KWH/M2-LPG                 = ", 2},
    {"  KWH/M2-BIOGAS              = ", 3},  {"  KWH/M2-OIL                 = ", 4},
    {"  KWH/M2-COAL                = ", 5},  {"  KWH/M2-ANTHRACITE          = ", 6},
    {"  KWH/M2-SMOKELESS           = ", 7},  {"  KWH/M2-DUELFUEL            = ", 8},
    {"  KWH/M2-BIOMASS             = ", 9},  {"  KWH/M2-SUPELEC             = ", 10},
    {"  KWH/M2-WASTEHEAT           = ", 12}, {"  KWH/M2-DISTRICT-HEATING    = ", 13},
};

// One HVAC system's block.
void AppendSystemBlock(const BOC& store, const HVAC& hvac, const std::string& label, AuditForm form,
                       writers::BlockText& out) {
  const int s = hvac.position;
  const double area = store.Vnum(s, "AREA");
  const double heat = store.Vnum(s, "KWH-HEAT");
  const double cool = store.Vnum(s, "KWH-COOL");
  out.Header(store.Object(s).name, "HVAC-SYSTEM-DATA");
  out.Number("  AREA                       = ", area);
  out.Key("  TYPE                       = ", store.Vcod(s, "TYPE"));
  out.Key("  HEAT-SOURCE                = ", store.Vcod(s, "HEAT-SOURCE"));
  out.Key("  FUEL-TYPE                  = ", store.Vcod(s, "FUEL-TYPE"));
  out.Key("  FUEL-TYPE-COOL             = ", store.Vcod(s, "FUEL-TYPE-COOL"));
  if (area > 0) {
    out.Number("  MJ/M2-HEAT-DEM             = ", store.Vnum(s, "Q-DEM-HEAT") / area);
    out.Number("  MJ/M2-COOL-DEM             = ", store.Vnum(s, "Q-DEM-COOL") / area);
    out.Number("  KWH/M2-HEAT                = ", heat / area);
    out.Number("  KWH/M2-COOL                = ", cool / area);
    out.Number("  KWH/M2-AUX                 = ", store.Vnum(s, "KWH-AUX") / area);
  } else {
    out.Line("  MJ/M2-HEAT-DEM             = 0.0");
    out.Line("  MJ/M2-COOL-DEM             = 0.0");
    out.Line("  KWH/M2-HEAT                = 0.0");
    out.Line("  KWH/M2-COOL                = 0.0");
    out.Line("  KWH/M2-AUX                 = 0.0");
  }
  // The generators' efficiencies stand in the standard form for the actual building only.
  const bool generators = form != AuditForm::kStandard || label == "ACTUAL";
  if (heat > 0) out.Number("  HEAT-SSEFF                 = ", store.Vnum(s, "HEAT-SSEFF"));
  if (cool > 0) out.Number("  COOL-SSEER                 = ", store.Vnum(s, "COOL-SSEER"));
  if (heat > 0 && generators) out.Number("  HEAT-GEN-SEFF              = ", store.Vnum(s, "HEAT-GEN-SEFF"));
  if (cool > 0 && generators) out.Number("  COOL-GEN-SEER              = ", store.Vnum(s, "COOL-GEN-SEER"));
  std::vector<ActivityArea> activities;
  for (const ZONE& zone : hvac.zones) {
    AddActivityArea(activities, store.Vint(zone.position, "ACTIVITY"), ZoneArea(store, zone));
  }
  out.Key("  ACT-AREA                   = ", ActivityAreaText(activities));
  // The improved building of a green-deal report shows its management measures and scores.
  const bool management = form == AuditForm::kGreenDeal && label == "ASSET-IMPROVED";
  if (management) {
    out.Key("  MNG-ID-HVAC                = ", store.Vtext(s, "MNG-ID-HVAC"));
    out.Key("  MNG-CURRENT-HVAC           = ", store.Vtext(s, "MNG-CURRENT-HVAC"));
  }
  out.Close();
  if (!management) return;
  for (const ZONE& zone : hvac.zones) {
    out.Header(store.Object(zone.position).name, "ZONE");
    out.Key("  MNG-ID-ZONE                = ", store.Vtext(zone.position, "MNG-ID-ZONE"));
    out.Key("  MNG-CURRENT-ZONE           = ", store.Vtext(zone.position, "MNG-CURRENT-ZONE"));
    out.Close();
  }
}

// "{ 1.5, 0, ... }": the thirteen values of a by-fuel keyword per square metre, fuel codes 1 to 13.
std::string PerFuelList(const BOC& store, int g, std::string_view keyword, double area) {
  std::string text = "{ ";
  const std::vector<double> values = store.Vlnum(g, keyword);
  for (size_t k = 0; k < values.size(); ++k) {
    if (k > 0) text += ", ";
    AppendNumberText(text, writers::PerArea(values[k], area));
  }
  text += " }";
  return text;
}

std::string AuditText(const PROJECT& project, const BOC& store, const std::string& label, AuditForm form);

}  // namespace

std::string PROJECT::fTOOLAUDIT(PROJECTDefaults&, PROJECTTables&, BOC& store, std::string label) {
  return AuditText(*this, store, label, AuditForm::kStandard);
}

std::string PROJECT::fTOOLAUDIT_GD(PROJECTDefaults&, PROJECTTables&, BOC& store, std::string label) {
  return AuditText(*this, store, label, AuditForm::kGreenDeal);
}

std::string PROJECT::fTOOLAUDIT_S63(PROJECTDefaults&, PROJECTTables&, BOC& store, std::string label) {
  return AuditText(*this, store, label, AuditForm::kSection63);
}

namespace {

std::string AuditText(const PROJECT& project, const BOC& store, const std::string& label, AuditForm form) {
  const int g = project.generalPos;
  const int c = project.compliancePos;
  const double area = store.Vnum(g, "AREA");

  // The zones of a shell-and-core building as built that are assumed to be shells stay out of
  // the building's activity areas (not of its external area).
  const bool shellsLeftOut = form == AuditForm::kStandard && store.Vcodid(c, "SHELL-AND-CORE") == kAssumedShell &&
                             store.Vcodid(c, "EPC-TYPE") == kNoCertificate &&
                             store.Vcodid(c, "GD-TYPE") == kNoGreenDeal && store.Vcodid(c, "BR-STAGE") == kAsBuilt;
  double externalArea = 0.0;
  std::vector<ActivityArea> activities;
  for (const HVAC& hvac : project.hvacs) {
    for (const ZONE& zone : hvac.zones) {
      const int z = zone.position;
      if (!(shellsLeftOut && store.Vcodid(z, "SHELL-ASSUMED") == kAssumedShell)) {
        AddActivityArea(activities, store.Vint(z, "ACTIVITY"), ZoneArea(store, zone));
      }
      const double zoneMultiplier = store.Vnum(z, "MULTIPLIER");
      for (const WALL& wall : zone.walls) {
        const int type = store.Vcodid(wall.position, "TYPE");
        if (type == kUncountedWallTypeA || type == kUncountedWallTypeB) continue;
        externalArea += store.Vnum(wall.position, "AREA") * store.Vnum(wall.position, "MULTIPLIER") * zoneMultiplier;
      }
    }
  }

  const std::vector<double> heatDemand = store.Vlnum(g, "KWH-HEAT-DEMAND-M");
  const std::vector<double> coolDemand = store.Vlnum(g, "KWH-COOL-DEMAND-M");
  double heatSum = 0.0;
  double coolSum = 0.0;
  double demandSum = 0.0;
  for (size_t m = 0; m < heatDemand.size() && m < coolDemand.size() && m < 12; ++m) {
    heatSum += heatDemand[m];
    coolSum += coolDemand[m];
    demandSum += heatDemand[m] + coolDemand[m];
  }
  const double total = store.Vnum(g, "KWH-TOTAL");
  auto perArea = [&](std::string_view keyword) { return writers::PerArea(store.Vnum(g, keyword), area); };

  writers::BlockText out;
  out.Header("BUILDING_DATA", "BUILDING-DATA");
  out.Key("  ANALYSIS                   = ", label);
  out.Number("  AREA                       = ", area);
  out.Number("  AREA-EXT                   = ", externalArea);
  out.Key("  WEATHER                    = ", store.Vcod(g, "WEATHER"));
  out.Number("  Q50-INF                    = ", store.Vnum(c, "Q50-INF-AVE"));
  const double transmission = store.Vnum(g, "BUILDING-W/K");
  out.Number("  BUILDING-W/K               = ", transmission);
  if (externalArea > 0) {
    out.Number("  BUILDING-W/M2K             = ", transmission / externalArea);
  } else {
    out.Line("  BUILDING-W/M2K             = 0");
  }
  out.Number("  BUILDING-ALPHA             = ", store.Vnum(g, "BUILDING-ALPHA") * 100);
  out.Number("  KWH/M2-HEAT                = ", perArea("KWH-HEAT"));
  out.Number("  KWH/M2-COOL                = ", perArea("KWH-COOL"));
  out.Number("  KWH/M2-AUX                 = ", perArea("KWH-AUX"));
  out.Number("  KWH/M2-LIGHT               = ", perArea("KWH-LI"));
  out.Number("  KWH/M2-DHW                 = ", perArea("KWH-DHW"));
  out.Number("  KWH/M2-EQUP                = ", perArea("KWH-EQUP"));
  const totals::ByFuel& byFuel = project.generals.front().KWH_FUEL;
  for (const AuditFuelLine& line : kAuditFuelLines) {
    out.Number(line.literal, writers::PerArea(byFuel[static_cast<size_t>(line.fuelCode - 1)], area));
  }
  out.Number("  KWH/M2-DISP                = ", perArea("KWH-DISP"));
  out.Number("  KWH/M2-PVS                 = ", perArea("KWH-PVS"));
  out.Number("  KWH/M2-WIND                = ", perArea("KWH-WIND"));
  out.Number("  KWH/M2-CHP                 = ", perArea("KWH-CHP"));
  out.Number("  KWH/M2-SES                 = ", perArea("KWH-SES"));
  out.Number("  KWH/M2-HEAT-PUMP           = ", perArea("KWH-HEAT-PUMP"));
  out.Number("  KWH/M2-HEAT-DEMAND         = ", writers::PerArea(heatSum, area));
  out.Number("  KWH/M2-COOL-DEMAND         = ", writers::PerArea(coolSum, area));
  out.Number("  KWH/M2-DEMAND-ALL          = ", writers::PerArea(demandSum, area));
  out.Number("  KWH/M2-CONSUM-ALL          = ", writers::PerArea(total, area));
  out.Number("  KG/M2-CO2                  = ", perArea("KG-CO2"));
  const bool jersey = form == AuditForm::kStandard && store.Vcodid(c, "BR-TYPE") == codes::kBrJersey;
  out.Number("  PRIM-KWH/M2                = ", perArea(jersey ? "KWH-PRIM-JER" : "KWH-PRIM"));
  out.Key("  ACT-AREA                   = ", ActivityAreaText(activities));
  if (form == AuditForm::kGreenDeal) {
    out.Key("  KWH/M2-HEAT-FUEL           = ", PerFuelList(store, g, "KWH-HEAT-FUEL", area));
    out.Key("  KWH/M2-COOL-FUEL           = ", PerFuelList(store, g, "KWH-COOL-FUEL", area));
    out.Key("  KWH/M2-DHW-FUEL            = ", PerFuelList(store, g, "KWH-DHW-FUEL", area));
  } else if (form == AuditForm::kSection63) {
    // The building as first calculated has no prescriptive measures yet.
    constexpr std::string_view kNoMeasures = "{ 0, 0, 0, 0, 0, 0, 0 }";
    const bool first = label == "ACTUAL";
    out.Key("  S63-PRES-MEASURES          = ", first ? std::string(kNoMeasures) : store.Vtext(c, "S63-PRES-MEASURES"));
    out.Key("  S63-VALID-MEASURES         = ", first ? std::string(kNoMeasures) : store.Vtext(c, "S63-VALID-MEASURES"));
  }
  out.Close();

  for (const HVAC& hvac : project.hvacs) {
    if (!hvac.zones.empty()) AppendSystemBlock(store, hvac, label, form, out);
  }
  return out.Take();
}

}  // namespace
