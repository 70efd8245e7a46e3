// The check blocks of the compliance input files but the systems check: the emission and energy
// figures per m2 of the actual building beside its comparison building's and its targets, with
// the factors that correct the targets of modular and portable buildings (CHECK1); one block per
// zone that the solar-gain check applies to (CHECK3); the Jersey air permeability (CHECK4); and
// the empty families. Each has a UK and a Jersey form.
#include <string>
#include <string_view>

#include "core/boc.h"
#include "library/PROJECTLibraryTab.h"
#include "model/codes.h"
#include "model/compliance.h"
#include "writers/sibling_file.h"

namespace {

constexpr int kSolarGainChecked = 1;  // zone "SOLAR-GAIN-CHECK"
constexpr int kOverSolarLimit = 1;    // zone "SOLAR-GAIN-OVER-LIMIT"
constexpr int kOverLimitShare = 4;    // element of "SOLAR-GAIN-LIMITS": the share above the limit

bool ModularWithCorrection(const BOC& store, int c) {
  return store.Vcodid(c, "MODULAR-PORTABLE") == codes::kYes && store.Vcodid(c, "MODULAR-CORRECTION") == codes::kYes;
}

// The modular factor tables of the UK jurisdictions; nullptr where a jurisdiction has none.
struct UkModularTables {
  const char* co2 = nullptr;
  const char* primary = nullptr;
  const char* delivered = nullptr;
};

UkModularTables UkModularTablesOf(int brType) {
  switch (brType) {
    case codes::kBrEngland: return {"tModular_TER_Factor_Eng", "tModular_TPER_Factor_Eng", nullptr};
    case codes::kBrWales: return {"tModular_TER_Factor_Wal", "tModular_TPER_Factor_Wal", nullptr};
    case codes::kBrScotland:
      return {"tModular_TER_Factor_Scot", "tModular_TPER_Factor_Scot", "tModular_TDER_Factor_Scot"};
    default: return {};
  }
}

bool SetsEnergyTargets(int brType) {
  return brType == codes::kBrEngland || brType == codes::kBrScotland || brType == codes::kBrWales;
}

// A block with no key lines.
std::string EmptyCheckBlock(std::string_view family) {
  writers::BlockText out;
  out.Header(family, family);
  out.Close();
  return out.Take();
}

}  // namespace

std::string COMPLIANCE::fCHECK1(PROJECTDefaults&, PROJECTTables& tables, BOC& store, double, double,
                                double primarySecond, double, double deliveredSecond, double deliveredTargetSecond) {
  const int c = position;
  const int g = generalPosition;
  const double area = store.Vnum(g, "AREA");
  const int brType = store.Vcodid(c, "BR-TYPE");
  const bool modular = ModularWithCorrection(store, c);

  // The factors by which the check corrected the targets: a table cell where the comparison
  // building's figure is positive, 1 otherwise and where the jurisdiction has no table (the
  // check applied none there, so the file shows none either).
  double co2Factor = 1.0;
  double primaryFactor = 1.0;
  double deliveredFactor = 1.0;
  if (modular) {
    const UkModularTables t = UkModularTablesOf(brType);
    const int row = store.Vcodid(c, "MODULAR-YEARS");
    const int column = store.Vcodid(c, "MODULAR-ADL2-T3");
    if (t.co2 != nullptr && store.Vnum(c, "KG-CO2-NOT") > 0) {
      co2Factor = writers::RequiredTableValue(tables, t.co2, row, column);
    }
    if (t.primary != nullptr && store.Vnum(c, "KWH-PRIM-NOT") > 0 && primarySecond > 0) {
      primaryFactor = writers::RequiredTableValue(tables, t.primary, row, column);
    }
    if (t.delivered != nullptr && store.Vnum(c, "KWH-DEL-NOT") > 0 && deliveredSecond > 0) {
      deliveredFactor = writers::RequiredTableValue(tables, t.delivered, row, column);
    }
  }
  auto perArea = [&](double x) { return writers::PerArea(x, area); };

  writers::BlockText out;
  out.Header("CHECK1", "CHECK1");
  out.Decimals("  BER                 = ", perArea(store.Vnum(g, "KG-CO2")), 2);
  out.Decimals("  KG-CO2-NOT/M2       = ", perArea(store.Vnum(c, "KG-CO2-NOT")), 2);
  out.Decimals("  TER                 = ", perArea(store.Vnum(c, "KG-CO2-TARGET")), 2);
  if (modular) out.Decimals("  MODULAR-TER-FACTOR  = ", co2Factor, 2);
  if (SetsEnergyTargets(brType)) {
    out.Decimals("  BPER                = ", perArea(store.Vnum(g, "KWH-PRIM")), 2);
    out.Decimals("  KWH-PRIM-NOT/M2     = ", perArea(store.Vnum(c, "KWH-PRIM-NOT")), 2);
    out.Decimals("  TPER                = ", perArea(store.Vnum(c, "KWH-PRIM-TARGET")), 2);
    if (modular) out.Decimals("  MODULAR-TPER-FACTOR = ", primaryFactor, 2);
  }
  if (brType == codes::kBrScotland) {
    out.Decimals("  BDER                = ", perArea(store.Vnum(g, "KWH-DEL")), 2);
    out.Decimals("  KWH-DEL-NOT/M2      = ", perArea(store.Vnum(c, "KWH-DEL-NOT")), 2);
    out.Decimals("  TDER                = ", perArea(store.Vnum(c, "KWH-DEL-TARGET")), 2);
    out.Decimals("  KWH-DEL-NOT2/M2     = ", perArea(deliveredSecond), 2);
    out.Decimals("  TDER2               = ", perArea(deliveredTargetSecond), 2);
    if (modular) out.Decimals("  MODULAR-TDER-FACTOR = ", deliveredFactor, 2);
  }
  out.Close();
  return out.Take();
}

std::string COMPLIANCE::fCHECK1_J(PROJECTDefaults&, PROJECTTables& tables, BOC& store) {
  const int c = position;
  const int g = generalPosition;
  const double area = store.Vnum(g, "AREA");
  const bool modular = ModularWithCorrection(store, c);
  double co2Factor = 1.0;
  if (modular) {
    co2Factor = writers::RequiredTableValue(tables, "tModular_TER_Factor_Jer", store.Vcodid(c, "MODULAR-YEARS"),
                                            store.Vcodid(c, "MODULAR-DATE-JERSEY"));
  }
  auto perArea = [&](const int at, std::string_view keyword) { return writers::PerArea(store.Vnum(at, keyword), area); };

  writers::BlockText out;
  out.Header("CHECK1", "CHECK1");
  out.Number("  KG-CO2-REF/M2      = ", perArea(c, "KG-CO2-NOT"));
  out.Number("  KG-CO2-ACT/M2      = ", perArea(g, "KG-CO2"));
  out.Number("  KWH-REF/M2         = ", perArea(c, "KWH-JER-NOT"));
  out.Number("  KWH-ACT/M2         = ", perArea(g, "KWH-JER"));
  out.Number("  KWH-TARGET/M2      = ", perArea(c, "KWH-JER-TARGET"));
  out.Decimals("  IF                 = ", store.Vnum(c, "IF"), 2);
  out.Decimals("  RB                 = ", store.Vnum(c, "RB"), 2);
  if (modular) out.Decimals("  MODULAR-TER-FACTOR = ", co2Factor, 2);
  out.Close();
  return out.Take();
}

std::string COMPLIANCE::fCHECK3(PROJECTDefaults&, PROJECTTables&, BOC& store) {
  writers::BlockText out;
  for (int z = 0; z < store.ObjectCount(); ++z) {
    const BObject& object = store.Object(z);
    if (std::string_view(object.ClassName()) != "ZONE" || store.Vcodid(z, "SOLAR-GAIN-CHECK") != kSolarGainChecked) continue;
    out.Header(object.name, "CHECK3");
    out.Line(store.Vcodid(z, "SOLAR-GAIN-OVER-LIMIT") == kOverSolarLimit ? "  SOLAR-GAIN-OVER-LIMIT = YES"
                                                                          : "  SOLAR-GAIN-OVER-LIMIT = NO");
    out.Number("  OVER-LIMIT-PERC       = ", store.V1lnum(z, "SOLAR-GAIN-LIMITS", kOverLimitShare));
    out.Key("  INTERNAL-BLINDS       = ", store.Vcod(z, "INTERNAL-BLINDS"));
    out.Close();
  }
  return out.Take();
}

std::string COMPLIANCE::fCHECK3_J(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store) {
  return fCHECK3(defaults, tables, store);
}

std::string COMPLIANCE::fCHECK4_J(PROJECTDefaults&, PROJECTTables&, BOC& store) {
  writers::BlockText out;
  out.Header("CHECK4", "CHECK4");
  out.Number("  Q50-INF               = ", store.Vnum(position, "Q50-INF-AVE"));
  out.Close();
  return out.Take();
}

std::string COMPLIANCE::fCHECK4(PROJECTDefaults&, PROJECTTables&, BOC&) { return EmptyCheckBlock("CHECK4"); }
std::string COMPLIANCE::fCHECK5(PROJECTDefaults&, PROJECTTables&, BOC&) { return EmptyCheckBlock("CHECK5"); }
std::string COMPLIANCE::fCHECK5_J(PROJECTDefaults&, PROJECTTables&, BOC&) { return EmptyCheckBlock("CHECK5"); }
std::string COMPLIANCE::fCHECK6(PROJECTDefaults&, PROJECTTables&, BOC&) { return EmptyCheckBlock("CHECK6"); }
std::string COMPLIANCE::fCHECK6_J(PROJECTDefaults&, PROJECTTables&, BOC&) { return EmptyCheckBlock("CHECK6"); }
