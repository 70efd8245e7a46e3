// The two compliance input files: the UK one ("_osmit.inp") for the compliance document tool of
// England, Wales, Northern Ireland and Scotland, and the Jersey one ("_fenta.inp"). Each is its
// file head, the opening blocks, the six check families and the audit texts of the actual
// building and of its comparison building, signed with the UK compliance tool's key from the
// compliance object's own key tables.
#include <string>

#include "model/compliance.h"
#include "writers/sibling_file.h"

void COMPLIANCE::fWriteInputFile(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store, const std::string& path,
                                 std::string actualAudit, std::string notionalAudit, double co2Second,
                                 double co2TargetSecond, double primarySecond, double primaryTargetSecond,
                                 double deliveredSecond, double deliveredTargetSecond) {
  writers::BlockText text;
  text.Append(writers::FileHead("$ Compliance input file for BR 2021 "));
  text.Append(fINIT(defaults, tables, store));
  text.Append(fCHECK1(defaults, tables, store, co2Second, co2TargetSecond, primarySecond, primaryTargetSecond,
                      deliveredSecond, deliveredTargetSecond));
  text.Append(fCHECK2(defaults, tables, store));
  text.Append(fCHECK3(defaults, tables, store));
  text.Append(fCHECK4(defaults, tables, store));
  text.Append(fCHECK5(defaults, tables, store));
  text.Append(fCHECK6(defaults, tables, store));
  text.Append(actualAudit);
  text.Append(notionalAudit);
  writers::WriteSignedFile(path, text.Text(), writers::DigestKey(keys.OSMIT, "OSMIT"));
}

void COMPLIANCE::fWriteInputFile_J(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store,
                                   const std::string& path, std::string actualAudit, std::string referenceAudit) {
  writers::BlockText text;
  text.Append(writers::FileHead("$ Compliance input file for FENTA 2016 "));
  text.Append(fINIT_J(defaults, tables, store));
  text.Append(fCHECK1_J(defaults, tables, store));
  text.Append(fCHECK2_J(defaults, tables, store));
  text.Append(fCHECK3_J(defaults, tables, store));
  text.Append(fCHECK4_J(defaults, tables, store));
  text.Append(fCHECK5_J(defaults, tables, store));
  text.Append(fCHECK6_J(defaults, tables, store));
  text.Append(actualAudit);
  text.Append(referenceAudit);
  writers::WriteSignedFile(path, text.Text(), writers::DigestKey(keys.OSMIT, "OSMIT"));
}
