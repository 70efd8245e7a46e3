// The certificate tool's input files: the certificate file of England, Wales, Northern Ireland and
// Scotland ("_epc.inp"), its Scottish re-creation from the earlier stage's certificate data with
// the potential rating, and the Jersey certificate file ("_epcj.inp"). Each is signed with the
// certificate tool's key of the actual building's project.
#include <cmath>
#include <string>

#include "core/auxiliar.h"
#include "core/boc.h"
#include "core/runlog.h"
#include "core/version.h"
#include "library/PROJECTLibraryDef.h"
#include "project/project.h"
#include "writers/sibling_file.h"
#include "writers/sibling_project_blocks.h"

// Puts together the certificate tool's input files in memory and hands each finished text to
// WriteSignedFile with the digest key made from keys.Certan. fWriteCertanFile joins the head, the
// project blocks of fINIT_EPC, the three recommendation texts and, last, the caller's audit text.
// fWriteCertanFile_J follows the same path with fINIT_EPC_J and has no recommendations.
// fWriteCertanFile_WithPER reads nothing from the store but puts a dated head before text that the
// caller has already re-created, and fPotentialRatingLine gives callers a single PER line. Text
// has to be complete before the signing call, since nothing is added after it.
void PROJECT::fWriteCertanFile(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store, const std::string& path,
                               std::string auditText) {
  writers::BlockText text;
  text.Append(writers::FileHead("$ Certan input file for EPC"));
  text.Append(fINIT_EPC(defaults, tables, store));
  text.Append(fINIT_REC_PROJECT(defaults, tables, store));
  text.Append(fINIT_REC_QUN(defaults, tables, store));
  text.Append(fINIT_REC_USER(defaults, tables, store));
  text.Append(auditText);
  writers::WriteSignedFile(path, text.Text(), writers::DigestKey(keys.Certan, "Certan"));
}

// The store passed in decides whose emission is rated, while the position and the area rule are
// this project's. An emission of 2450 over an area of 100 gives 24.5, which is written as 25.
std::string PROJECT::fPotentialRatingLine(const BOC& store) const {
  const double area = writers::CertificateArea(store, generalPos);
  // std::round takes halves away from zero.
  writers::BlockText line;
  line.Number("  PER                   = ", std::round(store.Vnum(generalPos, "KG-CO2") / area));
  return line.Take();
}

// The defaults, tables and store are unnamed because they are not used: recreatedText goes into
// the file unchanged and must already hold its blocks and the rating line.
void PROJECT::fWriteCertanFile_WithPER(PROJECTDefaults&, PROJECTTables&, BOC&, const std::string& path,
                                       std::string recreatedText) {
  // This head is built by hand instead of through FileHead. It ends with a line feed, so
  // recreatedText starts on a line of its own.
  std::string text = "$ \n$ Certan input file for EPC Scotland\n$ Re-created on ";
  text += Ahora();  // ends with its own line feed
  text += "$ To include potential rating with improvements\n$ \n";
  text += recreatedText;
  writers::WriteSignedFile(path, text, writers::DigestKey(keys.Certan, "Certan"));
}

// Returns two blocks, the general one and the rates, with no air-conditioning questionnaire. The
// general block puts "=" in column 24, one before the other certificate's, and the rates block in
// 25, which is why the lines are spelled out here instead of taken from the shared line helpers.
std::string PROJECT::fINIT_EPC_J(PROJECTDefaults& defaults, PROJECTTables&, BOC& store) {
  const int g = generalPos;
  const int c = compliancePos;
  // The same zero-area rule as in the other certificate, so an area of 0 leaves the rates below as
  // totals.
  const double area = writers::CertificateArea(store, g);
  const double referenceEmission = store.Vnum(c, "KG-CO2-NOT");
  // Fetched before the first line is written. It multiplies the reference emission directly,
  // unlike the UK table value, which divides.
  const double typicalFactor = writers::RequiredDefault(defaults, "dCurrent_BR_TYP_JER");
  writers::BlockText out;

  out.Header("EPCJ-PROJECT", "GENERAL");
  out.Key("  P-NAME               = ", store.Vtext(g, "P-NAME"));
  out.Key("  B-PERMIT-NUMBER      = ", store.Vtext(g, "B-PERMIT-NUMBER"));
  out.Key("  B-TYPE               = ", store.Vcod(g, "B-TYPE"));
  // The padding is part of each literal, so AddressLines with its wider keys cannot serve here.
  // Empty entries are skipped and the rest keep their numbers.
  static constexpr std::string_view kAddress[][2] = {
      {"  B-ADDRESS-0          = ", "B-ADDRESS-0"}, {"  B-ADDRESS-1          = ", "B-ADDRESS-1"},
      {"  B-ADDRESS-2          = ", "B-ADDRESS-2"}, {"  B-ADDRESS-3          = ", "B-ADDRESS-3"},
      {"  B-ADDRESS-4          = ", "B-CITY"},      {"  B-ADDRESS-5          = ", "B-POSTCODE"},
  };
  for (const auto& line : kAddress) {
    if (writers::HasText(store, g, line[1])) out.Key(line[0], store.Vtext(g, line[1]));
  }
  out.Decimals("  BUILDING-AREA        = ", store.Vnum(g, "BUILDING-AREA-CALC"), 1);
  // The order of this table is the order in the file. Unlike the address, these lines are written
  // even when their text is empty.
  static constexpr std::string_view kTexts[][2] = {
      {"  C-NAME               = ", "C-NAME"},          {"  C-TELEPHONE          = ", "C-TELEPHONE"},
      {"  C-EMAIL              = ", "C-EMAIL"},         {"  C-ADDRESS            = ", "C-ADDRESS"},
      {"  C-CITY               = ", "C-CITY"},          {"  C-POSTCODE           = ", "C-POSTCODE"},
      {"  C-ACCRED-SCHEME      = ", "C-ACCRED-SCHEME"}, {"  C-REG-NUMBER         = ", "C-REG-NUMBER"},
      {"  C-EMP-TRAD-NAME      = ", "C-EMP-TRAD-NAME"}, {"  C-EMP-TRAD-ADDRESS   = ", "C-EMP-TRAD-ADDRESS"},
  };
  for (const auto& line : kTexts) out.Key(line[0], store.Vtext(g, line[1]));
  out.Key("  C-REL-PART-DISC      = ", store.Vcod(g, "C-REL-PART-DISC"));
  out.Key("  C-QUALIFICATIONS     = ", store.Vcod(g, "C-QUALIFICATIONS"));
  constexpr size_t kEmptyQuotedText = 2;
  // A length of two is an empty pair of quotes, meaning that no insurer is named, and then the
  // four policy lines are dropped with the name.
  if (store.Vtext(g, "C-INSURER").size() != kEmptyQuotedText) {
    out.Key("  C-INSURER            = ", store.Vtext(g, "C-INSURER"));
    out.Key("  C-INS-POL-NUMBER     = ", store.Vtext(g, "C-INS-POL-NUMBER"));
    out.Key("  C-INS-EFF-DATE       = ", store.Vtext(g, "C-INS-EFF-DATE"));
    out.Key("  C-INS-EXP-DATE       = ", store.Vtext(g, "C-INS-EXP-DATE"));
    out.Key("  C-INS-PI-LIMIT       = ", store.Vtext(g, "C-INS-PI-LIMIT"));
  }
  out.Key("  SOFT-COMP-NAME       = ", store.Vtext(g, "SOFT-COMP-NAME"));
  out.Quoted("  CENGINE              = ", writers::kEngineName);
  out.Key("  CENGINE-VAL          = ", writers::kEngineName);
  out.Quoted("  CENGINE-VERSION      = ", kTolvVersion);
  out.Key("  INTERFACE            = ", store.Vtext(g, "INTERFACE"));
  out.Key("  INTERFACE-VERSION    = ", store.Vtext(g, "INTERFACE-VERSION"));
  if (StripQuotes(store.Vtext(g, "PATH-FILE-INTERFACE")) != "-5555") {
    out.Key("  PATH-FILE-INTERFACE  = ", store.Vtext(g, "PATH-FILE-INTERFACE"));
  }
  out.Quoted("  PATH-FILE-ENGINE     = ", store.Vtext(g, "PATH-FILE-ENGINE"));
  out.Key("  PAUSE-KNOWN-ERRORS   = ", store.Vcod(g, "PAUSE-KNOWN-ERRORS"));
  out.Key("  PRODUCE-MESSAGES     = ", store.Vcod(g, "PRODUCE-MESSAGES"));
  // With two leading blanks and one before the sign, this 21-character key pushes "=" to column
  // 25, one past the rest of the block.
  out.Key("  COMPRESS-XML-MESSAGES = ", store.Vcod(g, "COMPRESS-XML-MESSAGES"));
  if (writers::FirstElementGiven(store, g, "AUDIT-RUN")) {
    out.Key("  AUDIT-RUN            = ", store.Vtext(g, "AUDIT-RUN"));
  }
  out.Close();

  // In a Jersey run the compliance object's KG-CO2-REF-IFRB holds the notional building's
  // emission and KG-CO2-NOT the 2016 reference building's.
  out.Header(writers::kEngineName, "EPC");
  // The type is fixed text: EPC-TYPE is not read for this file.
  out.Line("  TYPE                  = Jersey");
  // The output key and the store keyword do not match by name here or on the next line. Pairing
  // them by name would exchange the notional and reference figures.
  out.Number("  KG-CO2-NOT/M2         = ", store.Vnum(c, "KG-CO2-REF-IFRB") / area);
  out.Number("  KG-CO2-REF/M2         = ", referenceEmission / area);
  // With a reference emission of 3000, a factor of 1.5 and an area of 100 this gives 45, beside 30
  // on the reference line above.
  out.Number("  KG-CO2-TYR/M2         = ", referenceEmission * typicalFactor / area);
  // The actual building's figures come from the general object, the comparison figures above from
  // the compliance object, all over the same area.
  out.Number("  KWH-ACT/M2            = ", store.Vnum(g, "KWH-JER") / area);
  out.Number("  KG-CO2-ACT/M2         = ", store.Vnum(g, "KG-CO2") / area);
  out.Key("  MAIN-FUEL-TYPE        = ", store.Vcod(g, "MAIN-FUEL-TYPE"));
  out.Key("  BUILDING-ENVIRONMENT  = ", store.Vcod(g, "BUILDING-ENVIRONMENT"));
  out.Close();
  return out.Take();
}

// The audit text follows the project blocks directly. The head names CertanJ, but the digest key
// is made from the same keys.Certan and the same "Certan" name as for the other certificate files,
// so a change to that key affects all three writers.
void PROJECT::fWriteCertanFile_J(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store, const std::string& path,
                                 std::string auditText) {
  writers::BlockText text;
  text.Append(writers::FileHead("$ CertanJ input file for Jersey EPC"));
  text.Append(fINIT_EPC_J(defaults, tables, store));
  text.Append(auditText);
  writers::WriteSignedFile(path, text.Text(), writers::DigestKey(keys.Certan, "Certan"));
}
