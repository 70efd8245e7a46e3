// The green-deal report input file ("_gdr.inp"): the project-information block (the certificate
// file's general block with the green deal's own lines), the green-deal block with the ratings
// and the ordered management measures, the meters of the metered data, at the improvement stage
// the improvement measures, the floor area of every activity, then the audit texts handed in;
// signed with the certificate tool's key.
#include <cmath>
#include <string>

#include "core/auxiliar.h"
#include "core/boc.h"
#include "core/version.h"
#include "project/project.h"
#include "writers/sibling_file.h"
#include "writers/sibling_project_blocks.h"

namespace {

// Compared with the stage code on the compliance object; a match adds the scenario lines to the
// project block and the improvement-measure blocks further down.
constexpr int kImprovementStage = 2;  // "GD-STAGE"
// Decides which stored registration number goes out as "C-REG-NUMBER"; the other lines do not
// depend on it.
constexpr int kScottishAssessment = 2;  // "B-COUNTRY"

}  // namespace

// Collects all blocks in one BlockText and hands the finished text back, leaving the file head,
// audit text and signing to fWriteHubrinFile. The values come from the store and from the
// project's own object lists, so the defaults and tables stay unnamed. Here g and c are store
// positions of the general and the compliance object, and the second block reads from both, so
// check which one holds a keyword before adding a line.
std::string PROJECT::fINIT_GDR(PROJECTDefaults&, PROJECTTables&, BOC& store) {
  const int g = generalPos;
  const int c = compliancePos;
  const bool improvement = store.Vcodid(c, "GD-STAGE") == kImprovementStage;
  writers::BlockText out;

  out.Header("GDR-PROJECT", "GENERAL");
  out.Key("  P-NAME                = ", store.Vtext(g, "P-NAME"));
  out.Key("  UPRN                  = ", store.Vtext(g, "UPRN"));
  out.Key("  ELEC-METER-SERIAL     = ", store.Vtext(g, "ELEC-METER-SERIAL"));
  out.Key("  MPAN                  = ", store.Vtext(g, "MPAN"));
  // The two report numbers are optional: without text the whole line is left out instead of being
  // written with an empty value.
  if (writers::HasText(store, g, "RRN-DEC")) out.Key("  RRN-DEC               = ", store.Vtext(g, "RRN-DEC"));
  if (writers::HasText(store, g, "RRN-EPC")) out.Key("  RRN-EPC               = ", store.Vtext(g, "RRN-EPC"));
  if (writers::FirstElementGiven(store, g, "B-INSP-DATE")) {
    out.Key("  B-INSP-DATE           = ", store.Vtext(g, "B-INSP-DATE"));
  }
  out.Key("  B-TYPE                = ", store.Vcod(g, "B-TYPE"));
  // The helper writes into the same BlockText, so the place of the address lines in the block
  // follows from where this call stands. The contact and insurer helpers below work the same way.
  writers::AddressLines(out, store, g);
  if (writers::HasText(store, g, "B-LOC-DESCRIPTION")) {
    out.Key("  B-LOC-DESCRIPTION     = ", store.Vtext(g, "B-LOC-DESCRIPTION"));
  }
  out.Key("  B-COUNTRY             = ", store.Vcod(g, "B-COUNTRY"));
  out.Decimals("  BUILDING-AREA         = ", store.Vnum(g, "BUILDING-AREA-CALC"), 1);
  out.Key("  A-REG-NUMBER          = ", store.Vtext(g, "A-REG-NUMBER"));
  out.Key("  A-ORGANISATION        = ", store.Vtext(g, "A-ORGANISATION"));
  out.Key("  A-WEBSITE             = ", store.Vtext(g, "A-WEBSITE"));
  writers::ContactLines(out, store, g);
  out.Key("  C-ACCRED-SCHEME       = ", store.Vtext(g, "C-ACCRED-SCHEME"));
  const bool scottish = store.Vcodid(g, "B-COUNTRY") == kScottishAssessment;
  // Only the source keyword changes for a Scottish assessment; the key in the file stays
  // "C-REG-NUMBER", so a reader of the file finds the number in one place.
  out.Key("  C-REG-NUMBER          = ", store.Vtext(g, scottish ? "C-REG-NUMBER-S" : "C-REG-NUMBER"));
  out.Key("  C-EMP-TRAD-NAME       = ", store.Vtext(g, "C-EMP-TRAD-NAME"));
  out.Key("  C-EMP-TRAD-ADDRESS    = ", store.Vtext(g, "C-EMP-TRAD-ADDRESS"));
  out.Key("  C-REL-PART-DISC       = ", store.Vcod(g, "C-REL-PART-DISC"));
  out.Key("  C-DECL-IMPART         = ", store.Vtext(g, "C-DECL-IMPART"));
  out.Key("  C-COMMENTS            = ", store.Vtext(g, "C-COMMENTS"));
  out.Key("  C-QUALIFICATIONS      = ", store.Vcod(g, "C-QUALIFICATIONS"));
  writers::InsurerLines(out, store, g);
  out.Key("  SOFT-COMP-NAME        = ", store.Vtext(g, "SOFT-COMP-NAME"));
  out.Quoted("  CENGINE               = ", writers::kEngineName);
  out.Key("  CENGINE-VAL           = ", writers::kEngineName);
  out.Quoted("  CENGINE-VERSION       = ", kTolvVersion);
  out.Key("  INTERFACE             = ", store.Vtext(g, "INTERFACE"));
  out.Key("  INTERFACE-VERSION     = ", store.Vtext(g, "INTERFACE-VERSION"));
  // The quotes are stripped just for the comparison, so -5555 leaves the line out whether it is
  // stored quoted or bare. The line itself passes on the text as the store gives it.
  if (StripQuotes(store.Vtext(g, "PATH-FILE-INTERFACE")) != "-5555") {
    out.Key("  PATH-FILE-INTERFACE  = ", store.Vtext(g, "PATH-FILE-INTERFACE"));
  }
  out.Quoted("  PATH-FILE-ENGINE      = ", store.Vtext(g, "PATH-FILE-ENGINE"));
  out.Key("  PAUSE-KNOWN-ERRORS    = ", store.Vcod(g, "PAUSE-KNOWN-ERRORS"));
  out.Key("  PRODUCE-MESSAGES      = ", store.Vcod(g, "PRODUCE-MESSAGES"));
  out.Key("  COMPRESS-XML-MESSAGES = ", store.Vcod(g, "COMPRESS-XML-MESSAGES"));
  if (writers::FirstElementGiven(store, g, "AUDIT-RUN")) {
    out.Key("  AUDIT-RUN            = ", store.Vtext(g, "AUDIT-RUN"));
  }
  if (improvement) {
    out.Key("  SCEN-NAME            = ", store.Vtext(g, "SCEN-NAME"));
    out.Key("  SCEN-DATE            = ", store.Vtext(g, "SCEN-DATE"));
    out.Key("  SCEN-DESCRIPTION     = ", store.Vtext(g, "SCEN-DESCRIPTION"));
  }
  out.Key("  MNG-ID-GEN           = ", store.Vtext(g, "MNG-ID-GEN"));
  out.Key("  MNG-CURRENT-GEN      = ", store.Vtext(g, "MNG-CURRENT-GEN"));
  out.Close();

  out.Header(writers::kEngineName, "GDR");
  out.Line("  TYPE                 = Green Deal Assessment");
  out.Key("  GD-STAGE             = ", store.Vtext(c, "GD-STAGE"));
  // Ratings are cut toward zero, not rounded: 72.9 is written as 72. The same holds for the
  // potential rating, so a value just under a whole number shows the lower one.
  out.Whole("  CURRENT-EPC-RATING   = ", static_cast<long long>(std::trunc(store.Vnum(c, "CURRENT-EPC"))));
  out.Whole("  POTENTIAL-EPC-RATING = ", static_cast<long long>(std::trunc(store.Vnum(c, "POTENTIAL-EPC"))));
  out.Key("  EPC-LANGUAGE         = ", store.Vcod(c, "EPC-LANGUAGE"));
  out.Key("  NOS-LEVEL            = ", store.Vcod(g, "NOS-LEVEL"));
  out.Key("  TRANSACTION-TYPE     = ", store.Vcod(g, "TRANSACTION-TYPE"));
  out.Key("  MAIN-FUEL-TYPE       = ", store.Vcod(g, "MAIN-FUEL-TYPE"));
  out.Key("  BUILDING-ENVIRONMENT = ", store.Vcod(g, "BUILDING-ENVIRONMENT"));
  out.Key("  MNG-ID-ORDERED        = ", store.Vtext(g, "MNG-ID-ORDERED"));
  out.Key("  MNG-POTENTIAL-ORDERED = ", store.Vtext(g, "MNG-POTENTIAL-ORDERED"));
  out.Close();

  // The metered-data objects are not echoed: only their meters are.
  out.Header("METERED DATA", "METERED-DATA");
  // Closed without a key of its own. The block stands outside the loops, so it appears once
  // however many metered-data objects there are, even with none.
  out.Close();
  // The meters of all metered-data objects follow in one flat run, in list order; a meter's block
  // does not say which object it belongs to.
  for (const METERED_DATA& data : meteredData) {
    for (const METER& meter : data.meters) {
      // The list entry supplies just the position; name and values are read from the store there.
      const int m = meter.position;
      out.Header(store.Object(m).name, "METER");
      out.Key("  DATA-SOURCE           = ", store.Vcod(m, "DATA-SOURCE"));
      out.Key("  FUEL-TYPE             = ", store.Vcod(m, "FUEL-TYPE"));
      out.Number("  QUANTITY              = ", store.Vnum(m, "QUANTITY"));
      out.Key("  UNIT                  = ", store.Vcod(m, "UNIT"));
      out.Number("  UNIT-PRICE            = ", store.Vnum(m, "UNIT-PRICE"));
      out.Key("  RELIABILITY           = ", store.Vcod(m, "RELIABILITY"));
      out.Number("  UNREG-PERCENT         = ", store.Vnum(m, "UNREG-PERCENT"));
      out.Close();
    }
  }

  // The emptiness test has to come first, because front() on an empty list is undefined. Measures
  // are taken from the first general object alone.
  if (improvement && !generals.empty()) {
    for (const IMPROVEMENT_MEASURE& measure : generals.front().improvementMeasures) {
      const int i = measure.position;
      out.Header(store.Object(i).name, "IMPROVEMENT-MEASURE");
      out.Key("  DESCRIPTION           = ", store.Vtext(i, "DESCRIPTION"));
      // The three KWH/M2 entries are passed on as stored text, while the CO2 and saving figures
      // below are read as numbers.
      out.Key("  KWH/M2-CONSUM-END-USE = ", store.Vtext(i, "KWH/M2-CONSUM-END-USE"));
      out.Key("  KWH/M2-CONSUM-FUEL    = ", store.Vtext(i, "KWH/M2-CONSUM-FUEL"));
      out.Key("  KWH/M2-DISP-RENEW     = ", store.Vtext(i, "KWH/M2-DISP-RENEW"));
      out.Number("  KG/M2-CO2             = ", store.Vnum(i, "KG/M2-CO2"));
      out.Number("  OPERAT-ENERGY-SAVING  = ", store.Vnum(i, "OPERAT-ENERGY-SAVING"));
      out.Number("  OPERAT-COST-SAVING    = ", store.Vnum(i, "OPERAT-COST-SAVING"));
      out.Number("  ASSET-ENERGY-SAVING   = ", store.Vnum(i, "ASSET-ENERGY-SAVING"));
      out.Number("  ASSET-COST-SAVING     = ", store.Vnum(i, "ASSET-COST-SAVING"));
      out.Close();
    }
  }

  // Each activity's floor area: the zones that name it, without their multipliers.
  for (const ACTIVITY& activity : activities) {
    const BObject& object = store.Object(activity.position);
    // Starts again at zero for each activity, so one that no zone names still gets its block, with
    // an area of 0.
    double area = 0.0;
    // Runs through the whole store once per activity, so the work grows with activities times
    // objects.
    for (int z = 0; z < store.ObjectCount(); ++z) {
      if (store.Object(z).ClassName() != "ZONE") continue;
      // Zones are matched by the activity's name, not its position. Two zones of 40 and 25.5
      // naming the same activity give 65.5, whatever multipliers they carry.
      if (store.Vref(z, "ACTIVITY-REF") == object.name) area += store.Vnum(z, "AREA");
    }
    // This block's opening and closing lines are spelled out by hand instead of through Header and
    // Close, so their spacing, including the three trailing blanks here, is fixed in these
    // literals.
    out.Line("\"" + object.name + "\" = " + object.ClassName() + "   ");
    out.Number("   AREA                  = ", area);
    out.Line("   ..");
  }
  return out.Take();
}

// Puts the text together in file order: head, project blocks, then the audit text. Everything must
// be appended before the last call, since that call takes the text as it stands for both writing
// and signing.
void PROJECT::fWriteHubrinFile(PROJECTDefaults& defaults, PROJECTTables& tables, BOC& store, const std::string& path,
                               std::string auditText) {
  writers::BlockText text;
  text.Append(writers::FileHead("$ Hubrin input file for GD 2011"));
  text.Append(fINIT_GDR(defaults, tables, store));
  text.Append(auditText);
  // The key table and the label passed with it form a pair, and both differ from the "OSMIT" pair
  // used for the compliance input files; change them together.
  writers::WriteSignedFile(path, text.Text(), writers::DigestKey(keys.Certan, "Certan"));
}
