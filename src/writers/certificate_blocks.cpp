// The project-information blocks of the certificate input file ("_epc.inp"): the assessor,
// building and software data of the general object, the certificate block with the emission
// rates per square metre of the run's jurisdiction, and the air-conditioning questionnaire.
// General-block literals put "=" in column 25 (B-LOC-DESCRIPTION in 24), the certificate block
// in 25 and the air-conditioning block in 24.
#include <string>
#include <string_view>

#include "core/auxiliar.h"
#include "core/boc.h"
#include "core/version.h"
#include "model/codes.h"
#include "project/project.h"
#include "writers/sibling_file.h"
#include "writers/sibling_project_blocks.h"

namespace {

// Turns values of the object store into the key lines of up to three blocks, gathered in one
// BlockText. PROJECT::fINIT_EPC drives the work: it takes the general and compliance positions
// from the project, fixes the area divisor and whether the run is Scottish, and closes the general
// block before it opens the one that JurisdictionLines writes into. AirConditioningBlock comes
// last and opens a block of its own only for an answered questionnaire. The helpers in namespace
// writers keep no state between calls, and some also serve the Jersey text. Figures not given are
// marked by sentinel values, which are tested before the line is written.
constexpr double kCertificateNotGiven = -7777;  // Scottish figures that the run did not fill
constexpr int kAirConInstalled = 1;             // "AIR-CON-INSTALLED"
constexpr int kAirConNotInstalled = 2;
constexpr int kAirConExactSize = 4;             // "AIR-CON-KW": the exact size is given
constexpr int kPassedCode = 1;                  // "S63-PASS-CODE-CO2-2002"

// Writes into the block that the caller has already opened, so the header must come first and
// Close after it. The area must not be zero, which CertificateArea sees to. An EPC-TYPE outside
// the listed cases adds no lines, and the caller's remaining lines still follow.
void JurisdictionLines(writers::BlockText& out, const PROJECTTables& tables, const BOC& store, int g, int c,
                       double area) {
  const int epcType = store.Vcodid(c, "EPC-TYPE");
  const double targetBase = store.Vnum(c, "KG-CO2-NOT");
  // Three jurisdictions share these figures and differ only in the TYPE line and in the table
  // column that their code selects.
  auto englishLines = [&](std::string_view typeLine) {
    out.Line(typeLine);
    out.Number("  SER                   = ", store.Vnum(c, "KG-CO2-REF-IFRB") / area);
    // The jurisdiction code itself is the column of row 1. The lookup sits inside the lambda, so a
    // Scottish run never asks for this table value.
    const double divisor = writers::RequiredTableValue(tables, "tCurrent_BR_TYP", 1, epcType);
    // With a divisor of 0.8, a KG-CO2-NOT of 4000 and an area of 100, TYR is 2.0 / 0.8 * 4000 /
    // 100 = 100, while TER below is 4000 / 100 = 40.
    out.Number("  TYR                   = ", 2.0 / divisor * targetBase / area);
    out.Number("  TER                   = ", targetBase / area);
  };
  switch (epcType) {
    // Code 1 is printed as England too, but its TYR uses table column 1, not the column of
    // kEpcEngland.
    case 1:
    case codes::kEpcEngland:
      englishLines("  TYPE                  = England");
      break;
    case codes::kEpcWales:
      englishLines("  TYPE                  = Wales");
      break;
    case codes::kEpcNorthernIreland:
      englishLines("  TYPE                  = Northern Ireland");
      break;
    // PER and S-ENG-EPC-RATING go out as stored, whereas the energy, TER and 2002 target are
    // totals that still need dividing by the area. The exact comparison with the sentinel works
    // because -7777 has an exact double value.
    case codes::kEpcScotland: {
      out.Line("  TYPE                  = Scottish");
      const double per = store.Vnum(c, "S-EPC-PER");
      if (per != kCertificateNotGiven) out.Number("  PER                   = ", per);
      out.Number("  S-KWH-M2              = ", store.Vnum(g, "KWH-TOTAL") / area);
      out.Number("  TER                   = ", targetBase / area);
      const double rating = store.Vnum(c, "S-ENG-EPC-RATING");
      if (rating != kCertificateNotGiven) out.Number("  S-ENG-EPC-RATING      = ", rating);
      const double target2002 = store.Vnum(c, "S63-KG-CO2-TARGET-2002");
      // The 2002 target decides about both lines: without it the pass result is left out as well.
      // Where it is given, a pass code other than 1 reads as NO.
      if (target2002 != kCertificateNotGiven) {
        out.Number("  S-TER-2002            = ", target2002 / area);
        out.Key("  S-PASS-TER-2002       = ",
                store.Vnum(c, "S63-PASS-CODE-CO2-2002") == kPassedCode ? "YES" : "NO");
      }
      break;
    }
    default:
      break;
  }
}

// An answer other than installed or not installed leaves out the whole block, header included, so
// the test has to come before Header.
void AirConditioningBlock(writers::BlockText& out, const BOC& store, int c) {
  const int installed = store.Vcodid(c, "AIR-CON-INSTALLED");
  if (installed != kAirConInstalled && installed != kAirConNotInstalled) return;
  out.Header("AC", "AIR-CON-QUESTIONNAIRE");
  out.Key("  AIR-CON-INSTALLED    = ", store.Vcod(c, "AIR-CON-INSTALLED"));
  if (installed == kAirConInstalled) {
    out.Key("  AIR-CON-KW           = ", store.Vcod(c, "AIR-CON-KW"));
    // The size class is written for every installed system, the exact figure only when the class
    // says that one was entered.
    if (store.Vcodid(c, "AIR-CON-KW") == kAirConExactSize) {
      out.Number("  AIR-CON-KW-EXACT     = ", store.Vnum(c, "AIR-CON-KW-EXACT"));
    }
    out.Key("  AIR-CON-INSPECTION   = ", store.Vcod(c, "AIR-CON-INSPECTION"));
  } else {
    out.Line("  AIR-CON-INSPECTION   = Not relevant");
  }
  out.Close();
}

}  // namespace

namespace writers {

// Quotes are stripped first, so a stored pair of quotes with nothing between them counts as no
// text.
bool HasText(const BOC& store, int i, std::string_view keyword) { return !StripQuotes(store.Vtext(i, keyword)).empty(); }

// Looks at element 0 alone. Callers use it to decide whether the whole value is then written
// through Vtext.
bool FirstElementGiven(const BOC& store, int i, std::string_view keyword) {
  constexpr int kNotGivenElement = -5555;
  return store.V1lint(i, keyword, 0) != kNotGivenElement;
}

void AddressLines(BlockText& out, const BOC& store, int g) {
  // Each pair holds the padded output key and the store keyword. City and postcode take the
  // numbers 4 and 5. Empty entries are skipped without renumbering: with B-ADDRESS-1 empty, the
  // file goes from B-ADDRESS-0 to B-ADDRESS-2.
  static constexpr std::string_view kAddress[][2] = {
      {"  B-ADDRESS-0           = ", "B-ADDRESS-0"}, {"  B-ADDRESS-1           = ", "B-ADDRESS-1"},
      {"  B-ADDRESS-2           = ", "B-ADDRESS-2"}, {"  B-ADDRESS-3           = ", "B-ADDRESS-3"},
      {"  B-ADDRESS-4           = ", "B-CITY"},      {"  B-ADDRESS-5           = ", "B-POSTCODE"},
  };
  for (const auto& line : kAddress) {
    if (HasText(store, g, line[1])) out.Key(line[0], store.Vtext(g, line[1]));
  }
}

void InsurerLines(BlockText& out, const BOC& store, int g) {
  // Two characters are the stored form of an empty quoted text: no insurer is named.
  constexpr size_t kEmptyQuotedText = 2;
  // The insurer's name alone decides about all five lines. Once it is given, the policy lines are
  // written even where their own texts are empty.
  if (store.Vtext(g, "C-INSURER").size() == kEmptyQuotedText) return;
  out.Key("  C-INSURER             = ", store.Vtext(g, "C-INSURER"));
  out.Key("  C-INS-POL-NUMBER      = ", store.Vtext(g, "C-INS-POL-NUMBER"));
  out.Key("  C-INS-EFF-DATE        = ", store.Vtext(g, "C-INS-EFF-DATE"));
  out.Key("  C-INS-EXP-DATE        = ", store.Vtext(g, "C-INS-EXP-DATE"));
  out.Key("  C-INS-PI-LIMIT        = ", store.Vtext(g, "C-INS-PI-LIMIT"));
}

void SoftwareLines(BlockText& out, const BOC& store, int g) {
  out.Key("  SOFT-COMP-NAME        = ", store.Vtext(g, "SOFT-COMP-NAME"));
  out.Quoted("  CENGINE               = ", kEngineName);
  out.Key("  CENGINE-VAL           = ", kEngineName);
  out.Quoted("  CENGINE-VERSION       = ", kTolvVersion);
  out.Key("  INTERFACE             = ", store.Vtext(g, "INTERFACE"));
  out.Key("  INTERFACE-VERSION     = ", store.Vtext(g, "INTERFACE-VERSION"));
  // The marker is stored as text here, so it is compared as a string after its quotes are removed.
  if (StripQuotes(store.Vtext(g, "PATH-FILE-INTERFACE")) != "-5555") {
    out.Key("  PATH-FILE-INTERFACE   = ", store.Vtext(g, "PATH-FILE-INTERFACE"));
  }
  out.Quoted("  PATH-FILE-ENGINE      = ", store.Vtext(g, "PATH-FILE-ENGINE"));
  out.Key("  PAUSE-KNOWN-ERRORS    = ", store.Vcod(g, "PAUSE-KNOWN-ERRORS"));
  out.Key("  PRODUCE-MESSAGES      = ", store.Vcod(g, "PRODUCE-MESSAGES"));
  out.Key("  COMPRESS-XML-MESSAGES = ", store.Vcod(g, "COMPRESS-XML-MESSAGES"));
}

void ContactLines(BlockText& out, const BOC& store, int g) {
  out.Key("  C-NAME                = ", store.Vtext(g, "C-NAME"));
  out.Key("  C-TELEPHONE           = ", store.Vtext(g, "C-TELEPHONE"));
  out.Key("  C-EMAIL               = ", store.Vtext(g, "C-EMAIL"));
  out.Key("  C-ADDRESS             = ", store.Vtext(g, "C-ADDRESS"));
  out.Key("  C-CITY                = ", store.Vtext(g, "C-CITY"));
  out.Key("  C-POSTCODE            = ", store.Vtext(g, "C-POSTCODE"));
}

// A zero area becomes 1, which avoids a division by zero and leaves totals undivided: 500 with
// area 0 is written as 500. Figures meant to be compared must share this divisor.
double CertificateArea(const BOC& store, int g) {
  const double area = store.Vnum(g, "AREA");
  return area == 0.0 ? 1.0 : area;
}

}  // namespace writers

std::string PROJECT::fINIT_EPC(PROJECTDefaults&, PROJECTTables& tables, BOC& store) {
  const int g = generalPos;
  const int c = compliancePos;
  const double area = writers::CertificateArea(store, g);
  // Decides about the previous report's number, the accreditation keys and RESTRICTED-ACCESS-XML
  // further down.
  const bool scottish = store.Vcodid(c, "EPC-TYPE") == codes::kEpcScotland;
  writers::BlockText out;

  out.Header("EPC-PROJECT", "GENERAL");
  out.Key("  P-NAME                = ", store.Vtext(g, "P-NAME"));
  const bool uprn = writers::HasText(store, g, "UPRN");
  if (uprn) out.Key("  UPRN                  = ", store.Vtext(g, "UPRN"));
  // The previous number stands in only where there is no UPRN, and a Scottish file never carries
  // it, even when its UPRN is empty.
  if (!scottish && !uprn) out.Key("  RRN-EPC-PREVIOUS      = ", store.Vtext(g, "RRN-EPC-PREVIOUS"));
  if (writers::FirstElementGiven(store, g, "B-INSP-DATE")) {
    out.Key("  B-INSP-DATE           = ", store.Vtext(g, "B-INSP-DATE"));
  }
  out.Key("  B-TYPE                = ", store.Vcod(g, "B-TYPE"));
  writers::AddressLines(out, store, g);
  if (writers::HasText(store, g, "B-LOC-DESCRIPTION")) {
    out.Key("  B-LOC-DESCRIPTION    = ", store.Vtext(g, "B-LOC-DESCRIPTION"));
  }
  // This is BUILDING-AREA-CALC, not the AREA that the rates are divided by, so multiplying a rate
  // by this line need not give back the stored total.
  out.Decimals("  BUILDING-AREA         = ", store.Vnum(g, "BUILDING-AREA-CALC"), 1);
  writers::ContactLines(out, store, g);
  // The Scottish form prints C-ACCRED-SCHEME under another key and takes C-REG-NUMBER from its own
  // store keyword, C-REG-NUMBER-S.
  if (scottish) {
    out.Key("  C-PROTOCOL-ORG        = ", store.Vtext(g, "C-ACCRED-SCHEME"));
    out.Key("  C-PROTOCOL-ORG-WEB    = ", store.Vtext(g, "C-ACCRED-SCHEME-WEB"));
    out.Key("  C-REG-NUMBER          = ", store.Vtext(g, "C-REG-NUMBER-S"));
    out.Key("  RENEWABLE-MAIN        = ", store.Vcod(g, "RENEWABLE-MAIN"));
  } else {
    out.Key("  C-ACCRED-SCHEME       = ", store.Vtext(g, "C-ACCRED-SCHEME"));
    out.Key("  C-REG-NUMBER          = ", store.Vtext(g, "C-REG-NUMBER"));
  }
  out.Key("  C-EMP-TRAD-NAME       = ", store.Vtext(g, "C-EMP-TRAD-NAME"));
  out.Key("  C-EMP-TRAD-ADDRESS    = ", store.Vtext(g, "C-EMP-TRAD-ADDRESS"));
  out.Key("  C-REL-PART-DISC       = ", store.Vcod(g, "C-REL-PART-DISC"));
  out.Key("  C-QUALIFICATIONS      = ", store.Vcod(g, "C-QUALIFICATIONS"));
  writers::InsurerLines(out, store, g);
  writers::SoftwareLines(out, store, g);
  if (writers::FirstElementGiven(store, g, "AUDIT-RUN")) {
    out.Key("  AUDIT-RUN             = ", store.Vtext(g, "AUDIT-RUN"));
  }
  out.Close();

  out.Header(writers::kEngineName, "EPC");
  JurisdictionLines(out, tables, store, g, c, area);
  out.Key("  EPC-LANGUAGE          = ", store.Vcod(c, "EPC-LANGUAGE"));
  // Uses the same divisor as the target rates above, so BER and TER can be compared directly.
  out.Number("  BER                   = ", store.Vnum(g, "KG-CO2") / area);
  out.Key("  NOS-LEVEL             = ", store.Vcod(g, "NOS-LEVEL"));
  out.Key("  TRANSACTION-TYPE      = ", store.Vcod(g, "TRANSACTION-TYPE"));
  out.Key("  MAIN-FUEL-TYPE        = ", store.Vcod(g, "MAIN-FUEL-TYPE"));
  out.Key("  BUILDING-ENVIRONMENT  = ", store.Vcod(g, "BUILDING-ENVIRONMENT"));
  if (scottish) out.Key("  RESTRICTED-ACCESS-XML = ", store.Vcod(g, "RESTRICTED-ACCESS-XML"));
  out.Close();

  AirConditioningBlock(out, store, c);
  return out.Take();
}
