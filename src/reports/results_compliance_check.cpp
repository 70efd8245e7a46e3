// The compliance check section of a user's building's summary file: its emission rate, primary
// and delivered energy per m2 beside the comparison building's, the targets and the verdicts
// that the check against that building stored, with the modular factors of modular and
// portable buildings; the Jersey form sets CO2 and energy side by side.
#include <cmath>
#include <string>

#include "core/boc.h"
#include "library/PROJECTLibraryTab.h"
#include "model/codes.h"
#include "project/project.h"
#include "reports/results_frame.h"

namespace {

// "BR-TYPE" codes.
// "EPC-TYPE" codes.
constexpr int kSection63 = 2;       // "S63-TYPE"
constexpr int kSection63Stage1 = 1;  // "S63-STAGE"
// Notional cases of the older method end here; the targets of the current rule sets, which
// carry the modular factors, come from comparison buildings of later cases.
constexpr int kLastOlderMethodCase = 11;

const char* Verdict(double passCode) { return passCode == 1 ? "YES," : "NO,"; }

bool RegulatedBy(int brType, int a, int b, int c) { return brType == a || brType == b || brType == c; }

// A modular and portable building whose targets are corrected.
bool ModularCorrection(const BOC& store, int compliance) {
  return store.Vcodid(compliance, "MODULAR-PORTABLE") == codes::kYes && store.Vcodid(compliance, "MODULAR-CORRECTION") == codes::kYes;
}

// The modular factors that the check applied to the targets; 1 where it applied none.
struct ModularFactors {
  double co2 = 1.0, primary = 1.0, delivered = 1.0;
};

ModularFactors Factors(const BOC& store, int compliance, PROJECTTables& tables, int comparisonNotCase) {
  ModularFactors f;
  if (!ModularCorrection(store, compliance)) return f;
  const int brType = store.Vcodid(compliance, "BR-TYPE");
  const char *co2Table = nullptr, *primaryTable = nullptr;
  if (brType == codes::kBrEngland) co2Table = "tModular_TER_Factor_Eng", primaryTable = "tModular_TPER_Factor_Eng";
  if (brType == codes::kBrWales) co2Table = "tModular_TER_Factor_Wal", primaryTable = "tModular_TPER_Factor_Wal";
  if (brType == codes::kBrScotland) co2Table = "tModular_TER_Factor_Scot", primaryTable = "tModular_TPER_Factor_Scot";
  if (co2Table == nullptr) return f;
  const int row = store.Vcodid(compliance, "MODULAR-YEARS");
  const int column = store.Vcodid(compliance, "MODULAR-ADL2-T3");
  // The CO2 factor is shown where the check applied it: to a target of the current rule sets
  // whose comparison building emits at all.
  if (comparisonNotCase > kLastOlderMethodCase && store.Vnum(compliance, "KG-CO2-NOT") > 0) {
    f.co2 = tables.Value(co2Table, row, column);
  }
  if (store.Vnum(compliance, "KWH-PRIM-NOT") > 0) f.primary = tables.Value(primaryTable, row, column);
  if (brType == codes::kBrScotland && store.Vnum(compliance, "KWH-DEL-NOT") > 0) {
    f.delivered = tables.Value("tModular_TDER_Factor_Scot", row, column);
  }
  return f;
}

// One block of the other jurisdictions: title, names, units, an empty line and the row.
void Block(const char* title, const char* names, const char* units, bool modular, double actual, double comparison,
           double target, double passCode, double factor, results::SectionText& out) {
  out << '\n' << title << '\n' << results::kRule << '\n'
      << names << (modular ? ",ModFac" : "") << '\n'
      << units << (modular ? ",-" : "") << "\n\n"
      << ',' << actual << ',' << comparison << ',' << target << ',' << Verdict(passCode);
  if (modular) out << factor << ',';
  out << '\n';
}

}  // namespace

void PROJECT::Report_BR_CHECK(PROJECTDefaults&, PROJECTTables& tables, PROJECT& comparison,
                              results::SectionText& out) {
  const BOC& store = inputStore;
  const int g = generalPos;
  const int c = compliancePos;
  const double area = store.Vnum(g, "AREA");
  const double co2 = store.Vnum(g, "KG-CO2") / area;
  const int brType = store.Vcodid(c, "BR-TYPE");
  const bool modular = ModularCorrection(store, c);

  if (brType == codes::kBrJersey) {
    const double factor = modular ? tables.Value("tModular_TER_Factor_Jer", store.Vcodid(c, "MODULAR-YEARS"),
                                                 store.Vcodid(c, "MODULAR-DATE-JERSEY"))
                                  : 1.0;
    // The comparison building's CO2 per m2 of this building.
    const double comparisonCo2 = comparison.inputStore.Vnum(comparison.generalPos, "KG-CO2") / area;
    out << "\nREPORT- BR CHECK - CO2 and Delivered Energy:\n" << results::kRule << '\n'
        << ",Actual,Reference,Target,Pass,Actual,Reference,TER,Pass" << (modular ? ",ModFac" : "") << '\n'
        << ",kgCO2/m2,kgCO2/m2,kgCO2/m2,Yes/No,kWh/m2,kWh/m2,kWh/m2,Yes/No\n\n"
        << ',' << co2 << ',' << comparisonCo2 << ",-,-," << store.Vnum(g, "KWH-JER") / area << ','
        << store.Vnum(c, "KWH-JER-NOT") / area << ',' << store.Vnum(c, "KWH-JER-TARGET") / area << ','
        << Verdict(store.Vnum(c, "PASS-CODE-ENERGY-JER"));
    if (modular) out << factor << ',';
    out << "\n\n";
    return;
  }

  const int epcType = store.Vcodid(c, "EPC-TYPE");
  const ModularFactors f = Factors(store, c, tables, comparison.inputStore.Vint(comparison.generalPos, "NOT-CASE"));
  const bool co2Block = RegulatedBy(brType, codes::kBrEngland, codes::kBrScotland, codes::kBrWales) || brType == codes::kBrEnglandWalesNoGuides ||
                        epcType == codes::kEpcEngland || epcType == codes::kEpcWales || epcType == codes::kEpcScotland ||
                        epcType == codes::kEpcNorthernIreland;
  if (co2Block) {
    Block("REPORT- BR CHECK CO2 TER", ",Actual,Notional,TER,Pass", ",kgCO2/m2,kgCO2/m2,kgCO2/m2,Yes/No", modular, co2,
          store.Vnum(c, "KG-CO2-NOT") / area, store.Vnum(c, "KG-CO2-TARGET") / area, store.Vnum(c, "PASS-CODE-CO2"),
          f.co2, out);
    if (RegulatedBy(brType, codes::kBrEngland, codes::kBrScotland, codes::kBrWales) || epcType == codes::kEpcEngland || epcType == codes::kEpcWales ||
        epcType == codes::kEpcScotland) {
      Block("REPORT- BR CHECK PRIMARY ENERGY TPER", ",Actual,Notional,TPER,Pass", ",kWh/m2,kWh/m2,kWh/m2,Yes/No",
            modular, store.Vnum(g, "KWH-PRIM") / area, store.Vnum(c, "KWH-PRIM-NOT") / area,
            store.Vnum(c, "KWH-PRIM-TARGET") / area, store.Vnum(c, "PASS-CODE-PRIM"), f.primary, out);
    }
    if (brType == codes::kBrScotland || epcType == codes::kEpcScotland) {
      Block("REPORT- BR CHECK DELIVERED ENERGY TDER", ",Actual,Notional,TDER,Pass", ",kWh/m2,kWh/m2,kWh/m2,Yes/No",
            modular, store.Vnum(g, "KWH-DEL") / area, store.Vnum(c, "KWH-DEL-NOT") / area,
            store.Vnum(c, "KWH-DEL-TARGET") / area, store.Vnum(c, "PASS-CODE-DEL"), f.delivered, out);
    }
  } else if (store.Vcodid(c, "S63-TYPE") == kSection63 && store.Vcodid(c, "S63-STAGE") == kSection63Stage1) {
    const double reductionFactor = store.Vnum(c, "IF");
    const double renewableBenchmark = store.Vnum(c, "RB");
    out << "\nREPORT- BR CHECK CO2 TER\n" << results::kRule << '\n'
        << ",Actual,Notional,IF,RB,%RED,TER,Pass\n"
        << ",KgCO2/m2,KgCO2/m2,0-1,0-1,,kgCO2/m2,Yes/No\n\n"
        << ',' << co2 << ',' << store.Vnum(c, "KG-CO2-NOT") / area << ',' << reductionFactor << ','
        << renewableBenchmark << ',' << (1 - (1 - reductionFactor) * (1 - renewableBenchmark)) * 100 << ','
        << store.Vnum(c, "S63-KG-CO2-TARGET-2002") / area << ',' << Verdict(store.Vnum(c, "S63-PASS-CODE-CO2-2002"))
        << '\n';
  }
  out << '\n';
}

std::string PROJECT::Report_BR_CHECK(PROJECTDefaults& defaults, PROJECTTables& tables, PROJECT& comparison) {
  return results::SectionString(
      [&](results::SectionText& out) { Report_BR_CHECK(defaults, tables, comparison, out); });
}
