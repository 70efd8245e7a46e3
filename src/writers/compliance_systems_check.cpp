// The systems check family of the compliance input files (CHECK2): the envelope U-value
// statistics with the elements that have the extreme U-values, the air permeability and the
// building's metering figures; then the actual efficiencies, fan powers, heat recovery and
// lighting figures of every HVAC system, hot-water generator, combined heat and power generator,
// district-heating supply and zone beside the services-guide values stored with them. The UK and
// Jersey forms differ as the form rules below say.
#include <string>
#include <string_view>
#include <vector>

#include "core/boc.h"
#include "library/PROJECTLibraryTab.h"
#include "model/codes.h"
#include "model/compliance.h"
#include "writers/sibling_file.h"

namespace {

// A position keyword of the statistics that holds no element of its kind.
constexpr int kNoElementOfKind = -6666;
// A list or number that the input does not give.
constexpr double kNotGivenValue = -6666;

constexpr int kNoHeatRecovery = 1;   // "HEAT-REC-SYSTEM" of systems and zones
constexpr int kZoneVentilation = 1;  // zone "VENT-ZONE-HVAC": the zone's own ventilation
constexpr int kMechanicalSupply = 2;  // zone "Q-V-TYPE"
constexpr int kMechanicalExhaust = 1;  // zone "VENT-MECH-EXH"
constexpr int kShellAndCoreBuilding = 1;  // "SHELL-AND-CORE"; zone "SHELL-ASSUMED"
constexpr int kWithoutCertificate = 1;    // "EPC-TYPE"
constexpr int kAsBuiltStage = 2;          // "BR-STAGE"
constexpr double kSystemTypeFlag = 1;     // a cell of tSYS_RAD, tSYS_COOL, tSYS_VENT that marks the type

enum class CheckForm { kUnitedKingdom, kJersey };

// The key part of a line: two blanks, the key padded to the block's width, "= ".
class PaddedKey {
 public:
  explicit PaddedKey(size_t width) : width_(width) {}
  std::string_view operator()(std::string_view key) {
    literal_.assign("  ");
    literal_.append(key);
    if (key.size() < width_) literal_.append(width_ - key.size(), ' ');
    literal_.append("= ");
    return literal_;
  }

 private:
  size_t width_;
  std::string literal_;
};

// One kind of envelope element: its key stem and the text that stands for a building without it.
struct ElementKind {
  std::string_view stem;
  std::string_view missing;
};

const ElementKind kWallKind{"WALL", "No heat loss walls"};
const ElementKind kFloorKind{"FLOOR", "No heat loss floors"};
const ElementKind kPitchedRoofKind{"P-ROOF", "No heat loss pitched roofs"};
const ElementKind kFlatRoofKind{"F-ROOF", "No heat loss flat roofs"};
const ElementKind kRoofKind{"ROOF", "No heat loss roofs"};
const ElementKind kWindowKindUk{"WINROOF", "No external windows/roof-windows"};
const ElementKind kWindowKindJersey{"WINROOF", "No external windows/rooflights"};
const ElementKind kRooflightKind{"ROOFLIGHT", "No external rooflights"};
const ElementKind kPersonnelDoorKind{"P-DOOR", "No external personnel doors"};
const ElementKind kVehicleDoorKind{"V-DOOR", "No external vehicle access doors"};
const ElementKind kEntranceDoorKind{"H-DOOR", "No external high usage entrance doors"};

std::string StatisticsKeyword(std::string_view stem, std::string_view suffix) {
  std::string keyword(stem);
  keyword.append(suffix);
  return keyword;
}

// The name of the element at a statistics position, or the kind's text when there is none.
std::string_view ElementName(const BOC& store, int position, const ElementKind& kind) {
  if (position == kNoElementOfKind) return kind.missing;
  return store.Object(position).name;
}

void AppendHighestLines(const BOC& store, int c, const ElementKind& kind, PaddedKey& key, writers::BlockText& out) {
  out.Number(key(StatisticsKeyword(kind.stem, "-U-AVE")), store.V1lnum(c, StatisticsKeyword(kind.stem, "-U-AVE"), 0));
  out.Number(key(StatisticsKeyword(kind.stem, "-U-MAX")), store.V1lnum(c, StatisticsKeyword(kind.stem, "-U-MAX"), 0));
  const int at = store.Vint(c, StatisticsKeyword(kind.stem, "-MAX"));
  out.Quoted(key(StatisticsKeyword(kind.stem, "-MAX")), ElementName(store, at, kind));
}

void AppendLowestLines(const BOC& store, int c, const ElementKind& kind, PaddedKey& key, writers::BlockText& out) {
  const int at = store.Vint(c, StatisticsKeyword(kind.stem, "-MIN"));
  if (at == kNoElementOfKind) {
    out.Key(key(StatisticsKeyword(kind.stem, "-U-MIN")), "0.0");
  } else {
    out.Number(key(StatisticsKeyword(kind.stem, "-U-MIN")), store.V1lnum(c, StatisticsKeyword(kind.stem, "-U-MIN"), 0));
  }
  out.Quoted(key(StatisticsKeyword(kind.stem, "-MIN")), ElementName(store, at, kind));
}

void AppendEnvelopeBlock(const BOC& store, int c, int g, CheckForm form, writers::BlockText& out) {
  const bool uk = form == CheckForm::kUnitedKingdom;
  PaddedKey key(19);
  out.Line("\"CHECK2\"= CHECK2");
  const ElementKind& windows = uk ? kWindowKindUk : kWindowKindJersey;
  std::vector<const ElementKind*> highest = {&kWallKind, &kFloorKind};
  const int brType = uk ? store.Vcodid(c, "BR-TYPE") : 0;
  if (uk && (brType == codes::kBrEngland || brType == codes::kBrWales)) {
    highest.push_back(&kPitchedRoofKind);
    highest.push_back(&kFlatRoofKind);
  } else {
    highest.push_back(&kRoofKind);
  }
  highest.push_back(&windows);
  if (uk) highest.push_back(&kRooflightKind);
  for (const ElementKind* kind : {&kPersonnelDoorKind, &kVehicleDoorKind, &kEntranceDoorKind}) highest.push_back(kind);
  for (const ElementKind* kind : highest) AppendHighestLines(store, c, *kind, key, out);

  // The lowest U-values: always in the Jersey file, for Wales in the UK file; their roof lines
  // take all roofs together.
  if (!uk || brType == codes::kBrWales) {
    std::vector<const ElementKind*> lowest = {&kWallKind, &kFloorKind, &kRoofKind, &windows};
    if (uk) lowest.push_back(&kRooflightKind);
    for (const ElementKind* kind : {&kPersonnelDoorKind, &kVehicleDoorKind, &kEntranceDoorKind}) lowest.push_back(kind);
    for (const ElementKind* kind : lowest) AppendLowestLines(store, c, *kind, key, out);
  }

  out.Number(key("Q50-INF"), store.Vnum(c, "Q50-INF-AVE"));
  out.Key(key("Q50-INF-CHECK"), store.Vcod(c, "Q50-INF-CHECK"));
  out.Number(key("LIGHT-METERING"), store.Vnum(g, "LIGHT-METERING"));
  out.Key(key("ELEC-POWER-FACTOR"), store.Vcod(g, "ELEC-POWER-FACTOR"));
  out.Key(key("LENI-CALC-CRIT2"), store.Vcod(c, "LENI-CALC-CRIT2"));
  out.Close();
}

bool GeneratorActivated(const BOC& store, int position) { return store.Vcod(position, "ACTIVATED") == "YES"; }

// Whether a system serves a hot-water generator that is in use: the first activated one of its
// list ends the search.
bool ServesActivatedGenerator(const BOC& store, int s) {
  for (const int generator : store.Vlrefid(s, "DHW-SERVED-REF")) {
    if (generator >= 0 && GeneratorActivated(store, generator)) return true;
  }
  return false;
}

bool TypeFlag(const PROJECTTables& tables, std::string_view table, int type) {
  return tables.Value(table, 1, type) == kSystemTypeFlag;
}

void AppendSystemCheck(const BOC& store, const PROJECTTables& tables, int s, CheckForm form, PaddedKey& key,
                       writers::BlockText& out) {
  const bool servesGenerator = ServesActivatedGenerator(store, s);
  const int type = store.Vcodid(s, "TYPE");
  if (type == codes::kNoHeatingOrCooling) return;
  if (!servesGenerator && !(store.Vnum(s, "AREA") > 0)) return;
  out.Header(store.Object(s).name, "CHECK2-HVAC");
  out.Number(key("HEAT-GEN-SEFF"), store.Vnum(s, "HEAT-GEN-SEFF"));
  if (TypeFlag(tables, "tSYS_RAD", type)) out.Number(key("RADIANT-EFF"), store.Vnum(s, "RADIANT-EFF"));
  out.Key(key("HVACGUIDE-HEAT"), store.Vtext(s, "HVACGUIDE-HEAT"));
  if (TypeFlag(tables, "tSYS_COOL", type)) {
    out.Number(key("COOL-GEN-EER"), store.Vnum(s, "COOL-GEN-EER"));
    if (form == CheckForm::kUnitedKingdom) out.Number(key("COOL-GEN-SEER"), store.Vnum(s, "COOL-GEN-SEER"));
    out.Key(key("HVACGUIDE-COOL"), store.Vtext(s, "HVACGUIDE-COOL"));
  }
  if (TypeFlag(tables, "tSYS_VENT", type)) {
    out.Number(key("SFP-ACT"), store.Vnum(s, "SFP"));
    out.Key(key("HVACGUIDE-SFP"), store.Vtext(s, "HVACGUIDE-SFP"));
    if (store.Vcodid(s, "HEAT-REC-SYSTEM") != kNoHeatRecovery) {
      out.Number(key("HEAT-REC-SEFF"), store.Vnum(s, "HEAT-REC-SEFF"));
      out.Key(key("HVACGUIDE-HEAT-REC"), store.Vtext(s, "HVACGUIDE-HEAT-REC"));
    }
  }
  out.Number(key("METERING"), store.Vnum(s, "METERING"));
  out.Close();
}

void AppendHotWaterCheck(const BOC& store, int d, PaddedKey& key, writers::BlockText& out) {
  if (!GeneratorActivated(store, d)) return;
  out.Header(store.Object(d).name, "CHECK2-DHW");
  if (store.Vcodid(d, "HEAT-GEN-TYPE") != codes::kCentralHeatingBoiler) {
    out.Number(key("DHW-ACT-EFF"), store.Vnum(d, "DHW-GEN-SEFF"));
  }
  const double storeLoss = store.Vnum(d, "STORE-LOSS-DAY");
  if (storeLoss != kNotGivenValue) out.Number(key("STORE-LOSS-DAY"), storeLoss);
  out.Number(key("HVACGUIDE-DHW"), store.Vnum(d, "HVACGUIDE-DHW"));
  out.Close();
}

void AppendChpCheck(const BOC& store, int p, PaddedKey& key, writers::BlockText& out) {
  out.Header(store.Object(p).name, "CHECK2-CHP");
  const double ratio = store.Vnum(p, "HEAT-POWER-RATIO");
  const double electrical = ratio == 0.0 ? 0.0 : store.Vnum(p, "HEAT-SEER") / ratio;
  out.Number(key("CHP-ELEC-EFF"), electrical);
  const double quality = store.Vnum(p, "CHPQA-QI");
  if (quality > 0) out.Number(key("CHPQA-QI"), quality);
  out.Number(key("HVACGUIDE-CHP"), store.Vnum(p, "HVACGUIDE-CHP"));
  out.Close();
}

void AppendDistrictHeatingCheck(const BOC& store, int c, int g, PaddedKey& key, writers::BlockText& out) {
  const double guide = store.Vnum(c, "HVACGUIDE-DHN");
  if (!(guide > 0)) return;
  out.Line("\"CHECK2-DHN\"= CHECK2-DHN");
  out.Decimals(key("DH-CO2F"), store.Vnum(g, "DH-CO2F"), 3);
  out.Decimals(key("DH-PRIMF"), store.Vnum(g, "DH-PRIMF"), 3);
  out.Number(key("HVACGUIDE-DHN"), guide);
  out.Close();
}

void AppendZoneCheck(const BOC& store, int c, int z, CheckForm form, PaddedKey& key, writers::BlockText& out) {
  const bool uk = form == CheckForm::kUnitedKingdom;
  out.Header(store.Object(z).name, "CHECK2-ZONE");
  if (store.Vcodid(z, "VENT-ZONE-HVAC") == kZoneVentilation && store.Vcodid(z, "Q-V-TYPE") == kMechanicalSupply) {
    out.Number(key("VENT-SFP"), store.Vnum(z, "VENT-SFP"));
    if (store.Vcodid(z, "HEAT-REC-SYSTEM") != kNoHeatRecovery) {
      out.Number(key("HEAT-REC-SEFF"), store.Vnum(z, "HEAT-REC-SEFF"));
      out.Number(key("HVACGUIDE-HEAT-REC"), store.Vnum(z, "HVACGUIDE-HEAT-REC"));
    }
  }
  if (store.Vcodid(z, "VENT-MECH-EXH") == kMechanicalExhaust) out.Number(key("EXH-SFP"), store.Vnum(z, "VENT-SFP-EXH"));
  if (store.V1lnum(z, "SFP-LIST", 0) != kNotGivenValue) {
    out.Key(key("HVACGUIDE-SFP"), store.Vtext(z, "HVACGUIDE-SFP"));
    out.Key(key("SFP"), store.Vtext(z, "SFP-LIST"));
  }
  if (!uk) {
    const double power = store.Vnum(z, "LIGHT-PW");
    const double area = store.Vnum(z, "AREA");
    if (power > 0 && area > 0) out.Number(key("LIGHT-WATT"), power * area);
  }
  const double luminaire = store.Vnum(z, "LIGHT-EFF-LUMIN");
  if (luminaire > 0) out.Number(key("LIGHT-EFF-LUMIN"), luminaire);
  if (!uk) {
    const double lamp = store.Vnum(z, "LIGHT-EFF-LAMP");
    if (lamp > 0) out.Number(key("LIGHT-EFF-LAMP"), lamp);
  }
  out.Number(key("HVACGUIDE-LIGHT"), store.Vnum(z, "HVACGUIDE-LIGHT"));

  // Display lighting, except in a shell zone of a shell-and-core building as built.
  const bool shellAndCore = store.Vcodid(c, "SHELL-AND-CORE") == kShellAndCoreBuilding;
  bool display = store.Vnum(z, "LIGHT-DISP-PW-ORI") > 0;
  if (display && shellAndCore && store.Vcodid(c, "EPC-TYPE") == kWithoutCertificate &&
      store.Vcodid(c, "BR-STAGE") == kAsBuiltStage && store.Vcodid(z, "SHELL-ASSUMED") == kShellAndCoreBuilding) {
    display = false;
  }
  if (display) {
    out.Number(key("LAMP-BALLAST-EFF-DL"), store.Vnum(z, "LAMP-BALLAST-EFF-DL"));
    if (uk) out.Decimals(key("LIGHT-DISP-WATT/M2"), store.Vnum(z, "LIGHT-DISP-PW"), 3);
    out.Number(key("HVACGUIDE-DSP-LIGHT"), store.Vnum(z, "HVACGUIDE-DSP-LIGHT"));
  }
  if (shellAndCore && (!uk || store.Vcodid(c, "EPC-TYPE") == kWithoutCertificate)) {
    out.Key(key("SHELL-ASSUMED"), store.Vcod(z, "SHELL-ASSUMED"));
  }
  out.Close();
}

std::string SystemsCheck(const BOC& store, const PROJECTTables& tables, int c, int g, CheckForm form) {
  writers::BlockText out;
  AppendEnvelopeBlock(store, c, g, form, out);
  PaddedKey key(20);
  for (int i = 0; i < store.ObjectCount(); ++i) {
    // Compared as a view, so that a name of another length is told apart by its length alone.
    const std::string_view className = store.Object(i).ClassName();
    if (className == "HVAC-SYSTEM") {
      AppendSystemCheck(store, tables, i, form, key, out);
    } else if (className == "DHW-GENERATOR") {
      AppendHotWaterCheck(store, i, key, out);
    } else if (className == "CCHP-GENERATOR") {
      AppendChpCheck(store, i, key, out);
    }
  }
  if (form == CheckForm::kUnitedKingdom) AppendDistrictHeatingCheck(store, c, g, key, out);
  for (int i = 0; i < store.ObjectCount(); ++i) {
    if (std::string_view(store.Object(i).ClassName()) == "ZONE") AppendZoneCheck(store, c, i, form, key, out);
  }
  return out.Take();
}

}  // namespace

std::string COMPLIANCE::fCHECK2(PROJECTDefaults&, PROJECTTables& tables, BOC& store) {
  return SystemsCheck(store, tables, position, generalPosition, CheckForm::kUnitedKingdom);
}

std::string COMPLIANCE::fCHECK2_J(PROJECTDefaults&, PROJECTTables& tables, BOC& store) {
  return SystemsCheck(store, tables, position, generalPosition, CheckForm::kJersey);
}
