// The Section 63 action-plan input file ("_s63.inp"): the project-information block (the
// certificate file's general block with the action plan's own lines), the Section 63 block of the
// compliance object ("=" in column 24), at the alternative stage one block per improvement
// measure, then the audit text of the stages handed in; signed with the certificate tool's key.
#include <string>

#include "core/boc.h"
#include "model/codes.h"
#include "project/project.h"
#include "writers/sibling_file.h"
#include "writers/sibling_project_blocks.h"

namespace {

constexpr int kAlternativeStage = 3;    // "S63-STAGE"
constexpr int kCommissionedByOther = 2;  // "S63-PLAN-COMMIS-BY": someone other than the owner, who is named
// Stored in "S63-KG-CO2-TARGET-2002" when there is no target. It is tested by exact equality, so
// it must match the stored number exactly.
constexpr double kPlanNotGiven = -7777;
constexpr int kPlanPassed = 1;          // "S63-PASS-CODE-CO2-2002"

}  // namespace

// Builds the project block, the Section 63 block and any measure blocks as one string, reading
// everything from the store and writing nothing back. The audit text is not part of the result;
// fWritePelmotFile appends it.
std::string PROJECT::fINIT_S63(PROJECTDefaults&, PROJECTTables&, BOC& store) {
  const int g = generalPos;
  const int c = compliancePos;
  const double area = writers::CertificateArea(store, g);
  // Decides two separate places below: the scenario lines of the project block and the measure
  // blocks at the end.
  const bool alternative = store.Vcodid(c, "S63-STAGE") == kAlternativeStage;
  writers::BlockText out;

  out.Header("S63-PROJECT", "GENERAL");
  out.Key("  P-NAME                = ", store.Vtext(g, "P-NAME"));
  out.Key("  UPRN                  = ", store.Vtext(g, "UPRN"));
  // Optional keys are left out altogether when nothing was entered, rather than written with an
  // empty value. The date lines below follow the same rule, testing the first element of their
  // value.
  if (writers::HasText(store, g, "RRN-EPC")) out.Key("  RRN-EPC               = ", store.Vtext(g, "RRN-EPC"));
  if (writers::FirstElementGiven(store, g, "B-SALE/LEASE-DATE")) {
    out.Key("  B-SALE/LEASE-DATE     = ", store.Vtext(g, "B-SALE/LEASE-DATE"));
  }
  if (writers::FirstElementGiven(store, g, "B-INSP-DATE")) {
    out.Key("  B-INSP-DATE           = ", store.Vtext(g, "B-INSP-DATE"));
  }
  out.Key("  B-TYPE                = ", store.Vcod(g, "B-TYPE"));
  writers::AddressLines(out, store, g);
  if (writers::HasText(store, g, "B-LOC-DESCRIPTION")) {
    out.Key("  B-LOC-DESCRIPTION     = ", store.Vtext(g, "B-LOC-DESCRIPTION"));
  }
  // Printed to one decimal. The 2002 target further down is divided by the CertificateArea figure,
  // not by this printed one.
  out.Decimals("  BUILDING-AREA         = ", store.Vnum(g, "BUILDING-AREA-CALC"), 1);
  if (store.Vcodid(c, "S63-PLAN-COMMIS-BY") == kCommissionedByOther) {
    out.Key("  O-NAME                = ", store.Vtext(g, "O-NAME"));
  }
  writers::ContactLines(out, store, g);
  // From here some keys are written under a different name from the one they are read by: the
  // protocol organisation comes from the "C-ACCRED-SCHEME" keywords and the registration number
  // from "C-REG-NUMBER-S".
  out.Key("  C-PROTOCOL-ORG        = ", store.Vtext(g, "C-ACCRED-SCHEME"));
  out.Key("  C-PROTOCOL-ORG-WEB    = ", store.Vtext(g, "C-ACCRED-SCHEME-WEB"));
  out.Key("  C-REG-NUMBER          = ", store.Vtext(g, "C-REG-NUMBER-S"));
  out.Key("  C-EMP-TRAD-NAME       = ", store.Vtext(g, "C-EMP-TRAD-NAME"));
  out.Key("  C-EMP-TRAD-ADDRESS    = ", store.Vtext(g, "C-EMP-TRAD-ADDRESS"));
  writers::InsurerLines(out, store, g);
  writers::SoftwareLines(out, store, g);
  // From this line on the literals put "=" one column further left than the project lines above,
  // so a new key should copy the spacing of its neighbours.
  if (writers::FirstElementGiven(store, g, "AUDIT-RUN")) {
    out.Key("  AUDIT-RUN            = ", store.Vtext(g, "AUDIT-RUN"));
  }
  if (alternative) {
    out.Key("  SCEN-NAME            = ", store.Vtext(g, "SCEN-NAME"));
    out.Key("  SCEN-DATE            = ", store.Vtext(g, "SCEN-DATE"));
    out.Key("  SCEN-DESCRIPTION     = ", store.Vtext(g, "SCEN-DESCRIPTION"));
  }
  out.Close();

  out.Header(writers::kEngineName, "S63");
  out.Line("  TYPE                 = Scotland Section 63 Action Plan");
  out.Key("  S63-STAGE            = ", store.Vtext(c, "S63-STAGE"));
  // The store's "S63-" prefix is dropped from the written name here and in the other keys of this
  // block, except the stage.
  if (writers::FirstElementGiven(store, c, "S63-PLAN-COMP-DATE")) {
    out.Key("  PLAN-COMP-DATE       = ", store.Vtext(c, "S63-PLAN-COMP-DATE"));
  }
  if (writers::FirstElementGiven(store, c, "S63-ACT-COMP-DATE")) {
    out.Key("  ACT-COMP-DATE        = ", store.Vtext(c, "S63-ACT-COMP-DATE"));
  }
  out.Key("  PLAN-COMMIS-BY       = ", store.Vcod(c, "S63-PLAN-COMMIS-BY"));
  out.Key("  DELEG-PROT           = ", store.Vcod(c, "S63-DELEG-PROT"));
  if (writers::FirstElementGiven(store, c, "S63-DELEG-PROT-DATE")) {
    out.Key("  DELEG-PROT-DATE      = ", store.Vtext(c, "S63-DELEG-PROT-DATE"));
  }
  out.Key("  ACCEPT-PRES          = ", store.Vcod(c, "S63-ACCEPT-PRES"));
  out.Key("  OPERAT-RATING        = ", store.Vcod(c, "S63-OPERAT-RATING"));
  out.Key("  DEC-LODG-DISP        = ", store.Vcod(c, "S63-DEC-LODG-DISP"));
  const double target2002 = store.Vnum(c, "S63-KG-CO2-TARGET-2002");
  // The test has to come before the division, or the marker itself would be written as a rate. The
  // stored target is for the whole building: 5000 kg over 250 m2 is written as 20. Without a
  // target both lines are absent, so no pass or fail is stated.
  if (target2002 != kPlanNotGiven) {
    out.Number("  TER-2002             = ", target2002 / area);
    // Any code other than 1 is written as "NO".
    out.Key("  PASS-TER-2002        = ", store.Vnum(c, "S63-PASS-CODE-CO2-2002") == kPlanPassed ? "YES" : "NO");
  }
  out.Close();

  // The emptiness test protects front(). Only the first GENERAL's measures are listed, in their
  // stored order, and an empty list adds no blocks.
  if (alternative && !generals.empty()) {
    for (const IMPROVEMENT_MEASURE& measure : generals.front().improvementMeasures) {
      out.Header(store.Object(measure.position).name, "IMPROVEMENT-MEASURE");
      out.Key("  DESCRIPTION           = ", store.Vtext(measure.position, "DESCRIPTION"));
      out.Close();
    }
  }
  return out.Take();
}

// Joins the file head, the blocks of fINIT_S63 and the caller's ready-made audit text, in that
// order.
void PROJECT::fWritePelmotFile(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store, const std::string& path,
                               std::string auditText) {
  writers::BlockText text;
  text.Append(writers::FileHead("$ Pelmot input file"));
  text.Append(fINIT_S63(defaults, tables, store));
  text.Append(auditText);
  // Signing comes last because it takes the complete text; anything added to the file has to be
  // appended above this call.
  writers::WriteSignedFile(path, text.Text(), writers::DigestKey(keys.Certan, "Certan"));
}
