// The building-level tables of the data reflection reports: the general tables that open the
// report (date, project and building, assessor, engine; on the page they open its body), the
// object summary, and the rating table that closes it.
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "core/auxiliar.h"
#include "core/numbertext.h"
#include "core/runlog.h"
#include "core/version.h"
#include "model/codes.h"
#include "reports/dataref_reads.h"
#include "reports/dataref_tables.h"

namespace dataref {

namespace {

// The business types by the code number of the general object's "B-TYPE"; code 16 names the
// courts as the island's law does in a Jersey run.
constexpr std::array<std::string_view, 23> kBusinessTypes = {
    "",
    "Retail/Financial and Professional services",
    "Restaurants and Cafes/Drinking Establishments/Takeaways",
    "Offices and Workshop businesses",
    "General Industrial and Special Industrial Groups",
    "Storage or Distribution",
    "Hotels",
    "Residential Institutions: Hospitals and Care Homes",
    "Residential Institutions: Residential schools",
    "Residential Institutions: Universities and colleges",
    "Secure Residential Institutions",
    "Residential Spaces",
    "Non-residential Institutions: Community/Day Centre",
    "Non-residential Institutions: Libraries, Museums, and Galleries",
    "Non-residential Institutions: Education",
    "Non-residential Institutions: Primary Health Care Building",
    "Non-residential Institutions: Crown and County Courts",
    "General Assembly and Leisure, Night Clubs, and Theatres",
    "Others: Passenger terminals",
    "Others: Emergency services",
    "Others: Miscellaneous 24hr activities",
    "Others: Car Parks 24 hrs",
    "Others: Stand alone utility block",
};
// Must stay the index of the courts entry in kBusinessTypes, or the Jersey wording would replace
// another type.
constexpr int kCourtsType = 16;

// The Jersey case is tested before the table is read, since the table holds the other wording.
// Codes run from 1 to 22; 0, negative numbers and 23 or more give an empty text. The views
// returned point at string literals, so callers may keep them.
std::string_view BusinessType(int code, bool jersey) {
  if (code == kCourtsType && jersey) return "Non-residential Institutions: Law Courts";
  if (code < 1 || code >= static_cast<int>(kBusinessTypes.size())) return "";
  return kBusinessTypes[static_cast<size_t>(code)];
}

constexpr int kCodeOne = 1;         // the first code of a keyword: "none" of a run type, "YES" of an answer
constexpr int kScotlandCountry = 2; // "B-COUNTRY"
constexpr int kNoRotation = 1;      // "BUILD-ORIENTATION"

// The run-type codes of the compliance object that several rows test.
struct RunTypes {
  // Code numbers as stored on the compliance object; kCodeOne in one of them means that this type
  // of run was not asked for.
  int br, epc, gd, s63;
};

// The values are matched to the fields by position, so their order here must follow the
// declaration: br, epc, gd, s63.
RunTypes RunTypesOf(const Reads& s, int compliance) {
  return {Code(s, compliance, "BR-TYPE"), Code(s, compliance, "EPC-TYPE"), Code(s, compliance, "GD-TYPE"),
          Code(s, compliance, "S63-TYPE")};
}

// The page's pieces between the general tables: the end of one table, a spacer paragraph and
// the start of the next.
#define DR_GENERAL_TABS "\t\t\n"
// A macro and not a constant, because the compiler can join only literals: kGeneralTableChange
// ends with this same text inside one string. It is undefined once both constants exist, while
// DR_GENERAL_TABS is still needed in GeneralTables.
#define DR_GENERAL_TABLE_START                                                  \
  "<table class=MsoNormalTable border=0 cellspacing=0 cellpadding=0" DR_GENERAL_TABS \
  " style='border-collapse:collapse;mso-yfti-tbllook:191;mso-padding-alt:0cm 5.4pt 0cm 5.4pt'>" DR_GENERAL_TABS
constexpr std::string_view kGeneralTableStart = DR_GENERAL_TABLE_START;
constexpr std::string_view kGeneralTableChange =
    "</table>" DR_GENERAL_TABS DR_GENERAL_TABS
    "<p class=MsoNormal><span style='font-size:10.0pt;mso-bidi-font-size:12.0pt;" DR_GENERAL_TABS
    "font-family:Arial'><o:p>&nbsp;</o:p></span></p>" DR_GENERAL_TABS DR_GENERAL_TABS DR_GENERAL_TABLE_START;
#undef DR_GENERAL_TABLE_START

// A number in the engine's number text followed by a line end, which belongs to the value.
std::string_view NumberWithLineEnd(std::string& into, double x) {
  // The number is appended, so the view returned covers whatever the string held before as well.
  // It points into that string and lapses when the string is next changed.
  AppendNumberText(into, x);
  into += '\n';
  return into;
}

}  // namespace

// Writes the opening tables in one pass for both forms, taking most values from the general object
// g and the run types from the building's compliance object. The order of the calls is the order
// of the rows in the report, and the tests on t.Html() mark where the page and the CSV file differ
// in wording, order or content.
void GeneralTables(const Building& b, int g, Table& t) {
  const Reads& s = b.reads;
  const int c = b.compliance;
  const RunTypes run = RunTypesOf(s, c);
  const bool jersey = run.br == codes::kBrJersey;

  if (t.Html()) {
    // The page's body and title, with the kind of building and the date (whose text ends in a
    // line end of its own), then the first table.
    std::string_view kind = "Actual building";
    // The comparison building is called a reference building in a Jersey run and a notional
    // building otherwise; without "NOT" the heading stays that of the actual building.
    if (TextIs(s, g, "ACT-NOT", "NOT")) kind = jersey ? "Reference building" : "Notional building";
    t.Raw("<body lang=EN-GB style='tab-interval:36.0pt'>" DR_GENERAL_TABS DR_GENERAL_TABS
          "<div class=Section1>" DR_GENERAL_TABS DR_GENERAL_TABS
          "<p class=MsoTitle><span class=GramE>TOLV</span> Data Reflection Report - ");
    t.Raw(kind);
    t.Raw(" <br><span style='font-size:10.0pt;mso-bidi-font-size:10.0pt;" DR_GENERAL_TABS "font-family:Arial'>");
    t.Raw(Ahora());
    t.Raw("</span></p>" DR_GENERAL_TABS DR_GENERAL_TABS
          "<p class=MsoNormal><span style='font-family:Arial'><o:p>&nbsp;</o:p></span></p>" DR_GENERAL_TABS
          DR_GENERAL_TABS);
    t.Raw(kGeneralTableStart);
  } else {
    // The date text ends in a line end of its own.
    t.Row("Date", Ahora());
    t.Row(" ", " ");
  }

  t.TitleText("Project Details");
  t.Row("Name of the project", Held(s, g, "P-NAME"));
  t.Row("Building address", Held(s, g, "B-ADDRESS-0"));
  t.Row(" ", Held(s, g, "B-ADDRESS-1"));
  t.Row(" ", Held(s, g, "B-ADDRESS-2"));
  t.Row(" ", Held(s, g, "B-ADDRESS-3"));
  t.Row(jersey ? "Parish" : "City", Held(s, g, "B-CITY"));
  t.Row("Postcode", Held(s, g, "B-POSTCODE"));
  t.Row("Location description", Held(s, g, "B-LOC-DESCRIPTION"));
  t.PlainLine();
  t.Row("Building type", BusinessType(Code(s, g, "B-TYPE"), jersey));
  t.Row("Weather (location)", CodeText(s, g, "WEATHER"));
  // These two rows belong to runs that include an EPC, whatever the other run types are.
  if (run.epc != kCodeOne) {
    t.Row("UPRN", Held(s, g, "UPRN"));
    t.Row("Inspection date", Held(s, g, "B-INSP-DATE"));
  }
  if (run.epc != kCodeOne && run.epc != codes::kEpcScotland) {
    // The page names the conservation status first.
    if (t.Html()) t.Row("Special conservation status", CodeText(s, c, "ENG-HERITAGE"));
    // The conservation row is written once in either form: before this row on the page, after it
    // in the CSV file.
    t.Row("Transaction type", CodeText(s, g, "TRANSACTION-TYPE"));
    if (!t.Html()) t.Row("Special conservation status", CodeText(s, c, "ENG-HERITAGE"));
    t.Row("Related party disclosure", CodeText(s, g, "C-REL-PART-DISC"));
    t.Row("Project complexity", CodeText(s, g, "NOS-LEVEL"));
  }
  t.PlainLine();

  // The stored area can be a marker for "not given", which has to be caught here or it would be
  // printed as if it were an area.
  if (Number(s, g, "BUILDING-AREA") == codes::kNotGivenNumber) t.Row("Building area [m2]", "Not provided");
  else t.Row("Building area [m2]", Held(s, g, "BUILDING-AREA"));
  // Either run type is enough, so an English EPC without an English compliance run also shows the
  // foundation area and the new-network row further down.
  const bool england = run.br == codes::kBrEngland || run.epc == codes::kEpcEngland;
  if (england) t.Row("Foundation area [m2]", Held(s, g, "FOUNDATION-AREA"));
  t.Row("Maximum number of storeys", Held(s, g, "MAX-STOREY"));
  t.Row("Electric power factor", CodeText(s, g, "ELEC-POWER-FACTOR"));
  // The keyword holds the reduction and the row shows the factor left after it: a stored 0.05 is
  // shown as 0.95, and a stored 0 as 1. The text is built in the table's own compose buffer.
  t.Row("Controls correction for lighting systems for sub-metering and out-of-range alarms",
        NumberWithLineEnd(t.Compose(), 1 - Number(s, g, "LIGHT-METERING")));
  // This first text stays for a building that is not the actual one. The actual building gets a
  // blank when the rotation code is the first one, and otherwise a note that the wall orientations
  // are affected.
  std::string_view rotation = "Any rotation already applied to orientations of walls";
  if (CodeText(s, g, "ACT-NOT") == "ACT") {
    rotation = Code(s, g, "BUILD-ORIENTATION") == kNoRotation ? kBlank : "Note impact of rotation on orientations of all walls";
  }
  t.Row("Building (clockwise) rotation [degrees]", CodeText(s, g, "BUILD-ORIENTATION"), rotation);
  // Both tests must hold: an action plan run that has moved past its first stage leaves out the
  // gas and fuel rows.
  if (run.s63 == codes::kS63ActionPlan && Code(s, c, "S63-STAGE") == codes::kS63FirstStage) {
    t.Row("Gas available on site", CodeText(s, g, "GAS-AVAILABILITY"));
    t.Row(t.Html() ? "Notional building fuel" : "Notional Building fuel", CodeText(s, g, "NOT-FUEL"));
  }
  t.Row(t.Html() ? "CO2 emission factor for district heating [kgCO2/kWh]"
                 : "CO2 emission factor for district heating network [kgCO2/kWh]",
        Held(s, g, "DH-CO2F"), "If applicable");
  t.Row(t.Html() ? "Primary energy factor for district heating [kWh/kWh]"
                 : "Primary energy factor for district heating network [kWh/kWh]",
        Held(s, g, "DH-PRIMF"), "If applicable");
  if (england) t.Row("New district heating network", CodeText(s, g, "DH-NEW"), "If applicable");
  t.PlainLine();

  // True when neither an EPC nor a green deal run is asked for; the compliance and S63 types play
  // no part. It adds the shell-and-core row here and leaves out the assessor's registration and
  // insurance rows below.
  const bool noAssessment = run.epc == kCodeOne && run.gd == kCodeOne;
  if (noAssessment) t.Row("Shell and core building", CodeText(s, c, "SHELL-AND-CORE"));
  t.Row("Modular and portable building", CodeText(s, c, "MODULAR-PORTABLE"));
  // The rows that follow depend on earlier answers: a building that is not modular shows none of
  // them, the distress question needs the first code of the planned time, and the manufacture date
  // needs a "YES" to the 70% question.
  if (Code(s, c, "MODULAR-PORTABLE") == kCodeOne) {
    t.Row("Planned time of use", CodeText(s, c, "MODULAR-YEARS"));
    if (Code(s, c, "MODULAR-YEARS") == kCodeOne) t.Row("Distress purchase", CodeText(s, c, "DISTRESS-PURCHASE"));
    t.Row(">70% manufactured before date of ADL2A or TER/BER not available", CodeText(s, c, "MODULAR-CORRECTION"));
    if (Code(s, c, "MODULAR-CORRECTION") == kCodeOne) {
      // The date is kept under a different keyword for Jersey, though the row has the same label.
      t.Row("Date of manufacture", CodeText(s, c, jersey ? "MODULAR-DATE-JERSEY" : "MODULAR-ADL2-T3"));
    }
  }

  // The page holds the general tables in three tables of its own.
  if (t.Html()) t.Raw(kGeneralTableChange);
  // Needs both the run type and the country of the general object, since the green deal code alone
  // does not tell Scotland from the rest.
  const bool scottishGreenDeal = run.gd == codes::kGreenDeal && Code(s, g, "B-COUNTRY") == kScotlandCountry;
  const bool scottish = run.br == codes::kBrScotland || run.epc == codes::kEpcScotland ||
                        run.s63 == codes::kS63ActionPlan || scottishGreenDeal;
  // Any one of the four Scottish conditions changes the title, in both forms. The registration
  // number below uses a narrower test, so in the CSV file a green deal run with country code 2 and
  // no other Scottish run type has this title but the ordinary number.
  t.TitleText(scottish ? "Qualified/Accredited Person Details" : "Certifier/Energy Assessor Details");
  t.Row("Name", Held(s, g, "C-NAME"));
  t.Row("Telephone number", Held(s, g, "C-TELEPHONE"));
  t.Row("Email", Held(s, g, "C-EMAIL"));
  t.Row("Address", Held(s, g, "C-ADDRESS"));
  t.Row(jersey ? "Parish" : "City", Held(s, g, "C-CITY"));
  t.Row("Postcode", Held(s, g, "C-POSTCODE"));
  // Skipped as a block when there is no assessment, so the person's name and contact details are
  // then the last rows of this part.
  if (!noAssessment) {
    // The page also shows the Scottish number of a Scottish green-deal assessment.
    const bool scottishNumber = run.epc == codes::kEpcScotland || run.s63 == codes::kS63ActionPlan ||
                                (t.Html() && scottishGreenDeal);
    t.Row("Registration/Membership number", Held(s, g, scottishNumber ? "C-REG-NUMBER-S" : "C-REG-NUMBER"));
    t.Row("Accreditation scheme / Protocol organisation", Held(s, g, "C-ACCRED-SCHEME"));
    t.Row("Qualifications", CodeText(s, g, "C-QUALIFICATIONS"));
    t.Row("Insurance company", Held(s, g, "C-INSURER"));
    t.Row("Insurance policy number", Held(s, g, "C-INS-POL-NUMBER"));
    t.Row("Insurance policy start date", Held(s, g, "C-INS-EFF-DATE"));
    t.Row("Insurance policy end date", Held(s, g, "C-INS-EXP-DATE"));
    t.Row("Insurance policy cover limit [\xA3]", Held(s, g, "C-INS-PI-LIMIT"));  // 0xA3: the pound sign
    t.Row("Employer/Trading name", Held(s, g, "C-EMP-TRAD-NAME"));
    t.Row("Employer/Trading address", Held(s, g, "C-EMP-TRAD-ADDRESS"));
  }

  // Starts the third and last of the page's general tables; in the CSV file the rows simply go on
  // under a new title.
  if (t.Html()) t.Raw(kGeneralTableChange);
  t.TitleText("TOLV Information");
  t.Row("Calculation engine (version)", kTolvVersion);
  t.Row("Interface to TOLV", Held(s, g, "INTERFACE"));
  t.Row("Interface to TOLV (version)", Held(s, g, "INTERFACE-VERSION"));
  t.Close();
}

// Writes one row per kind of object, with the count from the tallies and, where the kind has one,
// its area. The total zone area is the exception: it is read from the general object.
void SummaryTable(const Building& b, int g, const ObjectTallies& n, Table& t) {
  // Areas to three decimals in the CSV file, to one on the page.
  const int kAreaDecimals = t.Html() ? 1 : 3;
  std::string area;
  // The text lives in the one shared string and the next call overwrites it, so a row may use this
  // only once and must be finished before the next row asks for its area.
  const auto areaText = [&area](double x, int decimals) -> std::string_view {
    area = num2string(x, decimals);
    return area;
  };
  const std::string_view none = "N/A";

  // The building area that the user entered is checked against the sum of the zone areas (the
  // calculated one), within 5 % of the calculated area.
  const double calculated = Number(b.reads, g, "BUILDING-AREA-CALC");
  std::string_view zonesComment = kBlank;
  const double entered = Number(b.reads, g, "BUILDING-AREA");
  // With a calculated area of 1000 m2 the margin is 50 m2: an entered 960 passes and an entered
  // 940 brings up the comment. A difference of exactly the margin passes, and an area that was not
  // given is not compared.
  if (entered != codes::kNotGivenNumber && std::fabs(calculated - entered) > 0.05 * calculated) {
    zonesComment = "! Building area entered by user does not match sum of zone areas";
  }

  if (t.Html()) t.Raw(SmallTableStart());
  t.SummaryTitle();
  t.SummaryRow("Envelope/Door Constructions", n.constructions, none, kBlank);
  t.SummaryRow("Window/Rooflight Constructions", n.glazings, none, kBlank);
  t.SummaryRow("Shower Types", n.showerTypes, none, kBlank);
  t.SummaryRow("HW Systems", n.hotWaterSystems, none, kBlank);
  t.SummaryRow("SE Systems", n.solarWaterSystems, areaText(n.solarWaterArea, kAreaDecimals), kBlank);
  t.SummaryRow("PV Systems", n.pvSystems, areaText(n.pvArea, kAreaDecimals), kBlank);
  t.SummaryRow("Wind Generators", n.windGenerators, none, kBlank);
  t.SummaryRow("CHP Generators", n.chpGenerators, none, kBlank);
  t.SummaryRow("Solar Collectors", n.solarCollectors, areaText(n.solarCollectorArea, kAreaDecimals), kBlank);
  t.SummaryRow("HVAC Systems", n.hvacSystems, none, kBlank);
  // The zone area has one decimal in both forms, unlike the other areas, and this is the one row
  // that can carry the comment from the check above.
  t.SummaryRow("Zones", n.zones, areaText(calculated, 1), zonesComment);
  t.SummaryRow("Envelopes", n.envelopes, areaText(n.envelopeArea, kAreaDecimals), kBlank);
  t.SummaryRow("Doors", n.doors, areaText(n.doorArea, kAreaDecimals), kBlank);
  t.SummaryRow(t.Html() ? "Windows/Rooflights" : "Windows & Rooflights", n.windows,
               areaText(n.windowArea, kAreaDecimals), kBlank);
  t.SummaryRow("Additional Thermal Bridges", n.thermalBridges, none, kBlank);
  t.Close();
}

// Lists the run types of the actual building as the texts held at c, not as code numbers. The
// stage row is added when the compliance type is anything but the first code, "none"; that test
// reads the building's compliance object, while the rows read c.
void ActualRatingTable(const Building& b, int c, Table& t) {
  const Reads& s = b.reads;
  if (t.Html()) t.Raw(SmallTableStart());
  t.TitleText("BR Compliance / EPC Generation / GD Assessment");
  t.Row("Analysis for Building Regulations Compliance", Held(s, c, "BR-TYPE"));
  t.Row("Analysis for Asset Rating", Held(s, c, "EPC-TYPE"));
  t.Row("Analysis for Green Deal", Held(s, c, "GD-TYPE"));
  if (Code(s, b.compliance, "BR-TYPE") != kCodeOne) t.Row("Stage of Analysis", Held(s, c, "BR-STAGE"));
  t.Close();
}

// The comparison building gets a single row, the compliance type held at c, with no stage and no
// EPC or green deal rows.
void ComparisonRatingTable(const Building& b, int c, Table& t) {
  if (t.Html()) t.Raw(SmallTableStart());
  t.TitleText("Compliance Check");
  t.Row("Relevant Compliance", Held(b.reads, c, "BR-TYPE"));
  t.Close();
}

#undef DR_GENERAL_TABS

}  // namespace dataref
