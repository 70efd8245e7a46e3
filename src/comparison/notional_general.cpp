// The general and compliance objects of a comparison building. The general object comes first
// in every comparison store, so its "INTERFACE-VERSION" heads the file; it marks the building
// "NOT", carries the actual building's identification, site and climate over, and takes the
// rule set's power factor, lighting metering and district-heating factors. The compliance
// object gives the comparison building the actual building's run-type codes and nothing else.
#include <string>

#include "comparison/comparison_object.h"
#include "comparison/notional_cases.h"
#include "core/boc.h"
#include "core/keyname.h"
#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "model/codes.h"
#include "model/compliance.h"
#include "model/general.h"

namespace {

constexpr const char* kComparisonGeneralName = "TOLV-PROJECT-NOTIONAL";

// The keywords copied as they are, in the order they are made, with the accessor of their type.
enum class Copied { kCode, kText, kNumber };
struct CopiedKeyword {
  KeyName keyword;
  Copied as;
};
constexpr CopiedKeyword kIdentification[] = {
    {"WEATHER", Copied::kCode},       {"P-NAME", Copied::kText},        {"B-TYPE", Copied::kCode},
    {"B-ADDRESS", Copied::kText},     {"B-CITY", Copied::kText},        {"B-POSTCODE", Copied::kText},
    {"C-NAME", Copied::kText},        {"C-TELEPHONE", Copied::kText},   {"C-ADDRESS", Copied::kText},
    {"C-CITY", Copied::kText},        {"C-POSTCODE", Copied::kText},    {"INTERFACE", Copied::kText},
    {"INTERFACE-VERSION", Copied::kText}, {"SOFT-COMP-NAME", Copied::kText}, {"BUILDING-AREA", Copied::kNumber},
    {"FOUNDATION-AREA", Copied::kNumber},
};

void Copy(ComparisonObject& o, const BOC& store, int at, const CopiedKeyword& k) {
  switch (k.as) {
    case Copied::kCode: o.Code(k.keyword, store.Value(at, k.keyword).CodeText()); break;
    case Copied::kText: o.Text(k.keyword, store.Vtext(at, k.keyword)); break;
    case Copied::kNumber: o.Number(k.keyword, store.Vnum(at, k.keyword)); break;
  }
}

// The district-heating CO2 and primary-energy factors of the comparison building: from the
// library rows of the rule set, or the actual building's own.
void DistrictHeatingFactors(ComparisonObject& o, const BOC& store, int at, const PROJECTTables& tables, int nc) {
  const double actualCo2 = store.Vnum(at, "DH-CO2F");
  const double actualPrimary = store.Vnum(at, "DH-PRIMF");
  auto fromRow = [&](int row) {
    o.Number("DH-CO2F", tables.Value("Not_Dist_Heat_Emis", row, nc));
    o.Number("DH-PRIMF", tables.Value("Not_Dist_Heat_Prim", row, nc));
  };
  auto fromActual = [&] {
    o.Number("DH-CO2F", actualCo2);
    o.Number("DH-PRIMF", actualPrimary);
  };
  if (notional::IsOlder(nc)) {
    fromActual();
  } else if (nc <= 11) {
    // Jersey holds the actual factor between the two rows.
    if (tables.Value("Not_Dist_Heat_Emis", 1, nc) >= actualCo2) {
      fromRow(1);
    } else if (actualCo2 >= tables.Value("Not_Dist_Heat_Emis", 2, nc)) {
      fromRow(2);
    } else {
      fromActual();
    }
  } else if (nc <= 14) {
    if (store.Vcodid(at, "DH-NEW") == codes::kYes) {
      fromRow(1);
    } else {
      fromActual();
    }
    o.Code("DH-NEW", store.Vcod(at, "DH-NEW"));
  } else {
    fromRow(1);
  }
}

}  // namespace

void GENERAL::Notional(PROJECTDefaults&, PROJECTTables& tables, BOC& store, BOC& comparison) {
  const int at = position;
  const int nc = store.Vint(at, "NOT-CASE");
  ComparisonObject o(comparison, kComparisonGeneralName, "GENERAL");
  o.Code("ACT-NOT", "NOT");
  for (const CopiedKeyword& k : kIdentification) Copy(o, store, at, k);
  o.Code("ELEC-POWER-FACTOR", tables.TValue("Not_Elec_Power_Fac", 1, nc));
  o.Number("LIGHT-METERING", tables.Value("Not_Light_Metering", 1, nc));
  o.Code("GAS-AVAILABILITY", store.Vcod(at, "GAS-AVAILABILITY"));
  o.Code("NOT-FUEL", store.Vcod(at, "NOT-FUEL"));
  o.Code("BUILD-ORIENTATION", "0");
  DistrictHeatingFactors(o, store, at, tables, nc);
  o.Number("MAX-STOREY", store.Vnum(at, "MAX-STOREY"));
  o.Code("INTERMIT-CALC", store.Vcod(at, "INTERMIT-CALC"));
  o.AppendTo(comparison);
}

void COMPLIANCE::Notional(PROJECTDefaults&, PROJECTTables&, BOC& store, BOC& comparison) {
  const int at = position;
  ComparisonObject o(comparison, store.Object(at).name, store.Object(at).ClassName());
  static constexpr KeyName kRunType[] = {"BR-TYPE", "EPC-TYPE", "SHELL-AND-CORE", "BR-STAGE", "MODULAR-PORTABLE",
                                         "MODULAR-YEARS"};
  for (const KeyName keyword : kRunType) o.Code(keyword, store.Value(at, keyword).CodeText());
  if (store.Vcodid(at, "S63-TYPE") != 1) {
    o.Code("S63-TYPE", store.Vcod(at, "S63-TYPE"));
    o.Code("S63-STAGE", store.Vcod(at, "S63-STAGE"));
  }
  o.AppendTo(comparison);
}
