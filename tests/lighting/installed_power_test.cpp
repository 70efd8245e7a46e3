// Installed lighting power: which of the three rule sets a run's codes choose, and each way in
// which the rule sets differ, as one table of small one-zone buildings. The zone needs 300 lux
// ("LIGHT-ILLUM"), has a wall-to-floor ratio of 1 and 100 m2 of floor; the expected values are
// written with the shipped curves and efficacies, whose sizes the comments give.
#include "lighting_test_support.h"

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

// Its own namespace: the test program compiles its files as one unit.
namespace lighting_installed_power_test {

using lighting_testing::Cell;
using lighting_testing::Default;
using lighting_testing::Frame;
using lighting_testing::Shipped;
using lighting_testing::StoreOf;
using lighting_testing::Zones;
using project_testing::Loaded;
using project_testing::LoadText;
using testing_support::QuietLog;

namespace {

// Written to the zone before each run, so a rule path that skips the factor leaves 99 behind. The
// curve factors of the actual lamps are about 1.3 to 2.7, so a factor written by mistake could not
// pass for it.
constexpr double kUnchanged = 99;   // a "LIGHT-FACTOR-EQU" that the step must leave alone
// Stands in the divisor of the modular expectations and is written to the matching table cell
// before the cases run. For England the power comes to about 3 x 1.71 x 95 / 50 = 9.7 W/m2. Both
// uses must go on sharing this constant.
constexpr double kModularLed = 50;  // the modular lamp efficacy of LED in the test's tables

// The curve factor of a curve table at the zone's ratio R = 1, W/m2 per 100 lux: about 2.71 for
// 60 lm/W, 1.71 for 95 lm/W and 1.30 for 125 lm/W.
double F(const std::string& curve, int column = 1) {
  // With R = 1 each power of R is 1, so the curve is the plain sum of its three rows; at another
  // ratio this sum would be wrong. Row 3 is the constant term. The column stays 1 for the actual
  // curves and is the notional case number for "NOT_PDC_0". A result of 1.71 means 3 x 1.71 = 5.13
  // W/m2 at 300 lux.
  return (Cell(curve, 1, column) + Cell(curve, 2, column) + Cell(curve, 3, column)) / Default("dNOT_LIGHT_MAINT_FAC");
}
// "CHOSEN" lighting of 100 lm/W lamps and ballasts in luminaires of light output ratio 0.8 at the
// power P (W/m2) of the reference luminaire of efficacy eta.
double Chosen(double p, const char* eta) { return p * Default(eta) / (0.8 * 100); }

// The 100 and the 0.8 appear again as the divisor in Chosen(), so a change here needs the same
// change there. For England the result is about 3 x 1.71 x 95 / 80 = 6.1 W/m2.
const std::string kChosen = "   LIGHT-CASE = CHOSEN\n   LAMP-BALLAST-EFF = 100\n   LIGHT-OUTPUT-RATIO = 0.8\n";
// The 12 holds only on the 100 m2 that Input() gives the zone. The design illuminance cases scale
// it by required over design lux: 300 / 500 gives 7.2 and 300 / 200 gives 18.
const std::string kWattage = "   LIGHT-CASE = DESIGN\n   LIGHT-ACT-WATT = 1200\n";  // 12 W/m2 as installed
// Gives a lamp type but no efficacy, so the step has to look one up. That makes the power depend
// on which efficacy table is read, which is what the modular cases compare.
const std::string kLampOnly = "   LIGHT-CASE = UNKNOWN\n   LIGHT-TYPE = LED\n";
// These lines go into the compliance object behind any BR-TYPE, EPC-TYPE or GD-TYPE line of the
// case. The cases expect them to bring in the modular efficacies under the older rules, in England
// and for green deal, but not under the Scottish 2021 rules.
const std::string kModular =
    "   MODULAR-PORTABLE = YES\n   MODULAR-YEARS = Planned use less than 2 years\n   DISTRESS-PURCHASE = YES\n";

// A comparison building of the given notional case, its zone generated under the same case.
std::function<void(BOC&, const ZONE&)> Comparison(int notionalCase) {
  // The number is captured by value because the function runs much later, once the case's building
  // has been loaded, when the parameter no longer exists.
  return [notionalCase](BOC& s, const ZONE& zone) {
    // The building is loaded from the same kind of text as the others and turned into a comparison
    // building only here, in the store.
    s.ModKey(zone.generalPosition, "ACT-NOT", "NOT");
    s.ModKey(zone.generalPosition, "NOT-CASE", std::to_string(notionalCase));
    // The zone carries its own copy of the case number, and it must agree with the one in the
    // general object. The same number is the column that the expectations read, as in
    // F("NOT_PDC_0", 12) for Comparison(12).
    s.ModKey(zone.position, "NOT-CASE", std::to_string(notionalCase));
  };
}
std::function<void(BOC&, const ZONE&)> Design(double lux) {
  // Replaces the 300 lux that the test loop writes first, so a case without this function has a
  // design equal to the required illuminance and no scaling. The number is stored as text with six
  // decimals, so 0 becomes "0.000000".
  return [lux](BOC& s, const ZONE& zone) { s.ModKey(zone.position, "LIGHT-LUX-DESIGN", std::to_string(lux)); };
}

using Expected = std::vector<std::pair<const char*, double>>;

// One row of the table. The four text members become the input file through Input(), "prepare"
// then edits the loaded store, and "expected" is asked for its values only after the step has run.
struct Case {
  const char* label;
  // Keyword lines for the general object. The certificate answers are appended straight after
  // them, so a text that isn't empty must end with a line break.
  std::string general;
  std::string compliance;
  std::string zone;   // zone keyword lines
  std::string walls;  // objects after the zone
  // May be null, which leaves the zone at the values the loop has set. Otherwise it has the last
  // word on them before the step runs.
  std::function<void(BOC&, const ZONE&)> prepare;
  // A function and not a list, so that the curve cells and defaults are looked up inside the
  // case's own trace and not while the table is being built. A keyword left out of the list is not
  // checked for that case.
  std::function<Expected()> expected;
};

// A wall carrying one window, display ("YES") or ordinary ("NO").
std::string WallWithWindow(const char* display) {
  // The window names "Glass", so this text works only in an input that also holds kGlass. The wall
  // comes first and its window directly after it. The explicit std::string further down is needed
  // because two plain character pointers cannot be added.
  return "\"Wall\" = WALL\n   TYPE-ENV = Wall\n   TYPE = Exterior\n   ORIENTATION = South\n   AREA = 30\n   LENGTH = 10\n"
         "   ..\n\"Window\" = WINDOW\n   GLASS = \"Glass\"\n   AREA = 6\n   DISP-WIND = " +
         std::string(display) + "\n   ..\n";
}
// Put into every input, even those without a window, so a case can add WallWithWindow() without
// supplying anything else.
const std::string kGlass = "\"Glass\" = GLASS\n   LIG-SOL-TRANS = 0.7\n   TOT-SOL-TRANS = 0.5\n   U-VALUE = 1.4\n   ..\n";

// The answers that a certificate run requires of the general object (the defaults say "not defined").
const std::string kCertificateAnswers =
    "   C-REL-PART-DISC = Not related to the owner\n   TRANSACTION-TYPE = Voluntary re-issue\n   FOUNDATION-AREA = 500\n";

std::string Input(const Case& c) {
  // The order is glass, general and compliance objects, zone, then walls. The floor area precedes
  // the case's own zone lines; the case that needs a zone without area sets it to 0 in the store
  // after loading.
  return kGlass + Frame(c.general + kCertificateAnswers, c.compliance) + project_testing::Zone("Zone", "   AREA = 100\n" + c.zone) + c.walls;
}

// Each row is loaded as a fresh building, so no keyword carries over from one case to the next.
// What the rows share is the changed table set, which is prepared once ahead of the loop.
TEST(InstalledPower, RuleSetChoiceAndEachDifference) {
  const std::vector<Case> cases = {
      // ---- The rule set and the curve and reference efficacy it takes ----
      {"no regulation codes: older rules, the 60 lm/W curve and efficacy", "", "", kChosen, "", nullptr,
       [] { return Expected{{"LIGHT-PW", Chosen(3 * F("ACT_PDC_60"), "dNOT_LUMIN_EFF_J2016")},
                            {"LIGHT-FACTOR-EQU", F("ACT_PDC_60")}}; }},
      {"England: 2021 rules, 95 lm/W", "", "   BR-TYPE = England\n", kChosen, "", nullptr,
       [] { return Expected{{"LIGHT-PW", Chosen(3 * F("ACT_PDC_95"), "dNOT_LUMIN_EFF_E2021")},
                            {"LIGHT-FACTOR-EQU", F("ACT_PDC_95")}}; }},
      {"Wales: 2021 rules, 95 lm/W curve, Welsh efficacy", "", "   BR-TYPE = Wales\n", kChosen, "", nullptr,
       [] { return Expected{{"LIGHT-PW", Chosen(3 * F("ACT_PDC_95"), "dNOT_LUMIN_EFF_W2021")},
                            {"LIGHT-FACTOR-EQU", F("ACT_PDC_95")}}; }},
      {"Scotland: 2021 rules, 125 lm/W", "", "   BR-TYPE = Scotland\n", kChosen, "", nullptr,
       [] { return Expected{{"LIGHT-PW", Chosen(3 * F("ACT_PDC_125"), "dNOT_LUMIN_EFF_S2021")},
                            {"LIGHT-FACTOR-EQU", F("ACT_PDC_125")}}; }},
      {"Scottish compliance with a Welsh certificate: the 95 curve and the Welsh efficacy", "",
       "   BR-TYPE = Scotland\n   EPC-TYPE = EPC Wales\n", kChosen, "", nullptr,
       [] { return Expected{{"LIGHT-PW", Chosen(3 * F("ACT_PDC_95"), "dNOT_LUMIN_EFF_W2021")},
                            {"LIGHT-FACTOR-EQU", F("ACT_PDC_95")}}; }},
      {"Welsh compliance with an English certificate: England's efficacy is tested first", "",
       "   BR-TYPE = Wales\n   EPC-TYPE = EPC England\n", kChosen, "", nullptr,
       [] { return Expected{{"LIGHT-PW", Chosen(3 * F("ACT_PDC_95"), "dNOT_LUMIN_EFF_E2021")}}; }},
      {"a Scottish certificate alone: 2021 rules, 125 lm/W", "", "   EPC-TYPE = EPC Scotland\n", kChosen, "", nullptr,
       [] { return Expected{{"LIGHT-PW", Chosen(3 * F("ACT_PDC_125"), "dNOT_LUMIN_EFF_S2021")}}; }},
      {"England and Wales without guide values: older rules", "",
       "   BR-TYPE = England and Wales without guide values\n", kChosen, "", nullptr,
       [] { return Expected{{"LIGHT-FACTOR-EQU", F("ACT_PDC_60")}}; }},
      {"a Northern Irish certificate: older rules", "", "   EPC-TYPE = EPC Northern Ireland\n", kChosen, "", nullptr,
       [] { return Expected{{"LIGHT-FACTOR-EQU", F("ACT_PDC_60")}}; }},
      {"Section 63: older curve with the Scottish efficacy", "", "   S63-TYPE = Scotland Section 63 Action Plan\n",
       kChosen, "", nullptr,
       [] { return Expected{{"LIGHT-PW", Chosen(3 * F("ACT_PDC_60"), "dNOT_LUMIN_EFF_S2021")}}; }},
      {"green deal over Scottish compliance, building in England: 95 lm/W", "",
       "   BR-TYPE = Scotland\n   GD-TYPE = Green Deal\n", kChosen, "", nullptr,
       [] { return Expected{{"LIGHT-PW", Chosen(3 * F("ACT_PDC_95"), "dNOT_LUMIN_EFF_E2021")},
                            {"LIGHT-FACTOR-EQU", F("ACT_PDC_95")}}; }},
      {"green deal in Scotland: 125 lm/W", "   B-COUNTRY = Scotland\n", "   GD-TYPE = Green Deal\n", kChosen, "",
       nullptr,
       [] { return Expected{{"LIGHT-PW", Chosen(3 * F("ACT_PDC_125"), "dNOT_LUMIN_EFF_S2021")}}; }},

      // ---- A design illuminance above the required one: kept or scaled down ----
      {"older rules scale a 500 lux design down to 300 lux: 0.6 x 12 W/m2", "", "", kWattage, "", Design(500),
       [] { return Expected{{"LIGHT-PW", 7.2}, {"LIGHT-PW-ORI", 7.2}}; }},
      {"Jersey keeps the design: 12 W/m2", "", "   BR-TYPE = Jersey\n", kWattage, "", Design(500),
       [] { return Expected{{"LIGHT-PW", 12}}; }},
      {"Section 63 keeps the design", "", "   S63-TYPE = Scotland Section 63 Action Plan\n", kWattage, "", Design(500),
       [] { return Expected{{"LIGHT-PW", 12}}; }},
      {"corrected modular building in Jersey, modules made before 2016: kept", "",
       "   BR-TYPE = Jersey\n   MODULAR-PORTABLE = YES\n   MODULAR-CORRECTION = YES\n"
       "   MODULAR-DATE-JERSEY = Modules made before 2016\n",
       kWattage, "", Design(500), [] { return Expected{{"LIGHT-PW", 12}}; }},
      {"corrected modular building in Jersey, modules made 2016 or later: scaled down", "",
       "   BR-TYPE = Jersey\n   MODULAR-PORTABLE = YES\n   MODULAR-CORRECTION = YES\n", kWattage, "", Design(500),
       [] { return Expected{{"LIGHT-PW", 7.2}}; }},
      {"corrected modular Section 63 building, modules made 1990 to 2001: kept", "",
       "   S63-TYPE = Scotland Section 63 Action Plan\n   MODULAR-PORTABLE = YES\n   MODULAR-CORRECTION = YES\n"
       "   MODULAR-ADL2-T3 = Modules made 1990 to 2001\n",
       kWattage, "", Design(500), [] { return Expected{{"LIGHT-PW", 12}}; }},
      {"corrected modular Section 63 building, modules made 2014 or later: scaled down", "",
       "   S63-TYPE = Scotland Section 63 Action Plan\n   MODULAR-PORTABLE = YES\n   MODULAR-CORRECTION = YES\n",
       kWattage, "", Design(500), [] { return Expected{{"LIGHT-PW", 7.2}}; }},
      {"2021 rules always keep the design", "", "   BR-TYPE = England\n", kWattage, "", Design(500),
       [] { return Expected{{"LIGHT-PW", 12}}; }},
      {"green deal never lowers the power", "", "   GD-TYPE = Green Deal\n", kWattage, "", Design(500),
       [] { return Expected{{"LIGHT-PW", 12}}; }},
      {"older rules with a 200 lux design: raised to 300 lux, 1.5 x 12", "", "", kWattage, "", Design(200),
       [] { return Expected{{"LIGHT-PW", 18}}; }},
      {"2021 rules with a 200 lux design: 1.5 x 12", "", "   BR-TYPE = England\n", kWattage, "", Design(200),
       [] { return Expected{{"LIGHT-PW", 18}}; }},
      {"green deal with a 200 lux design: 1.5 x 12", "", "   GD-TYPE = Green Deal\n", kWattage, "", Design(200),
       [] { return Expected{{"LIGHT-PW", 18}}; }},
      {"no wattage: the library's power density, whatever the illuminances", "", "   BR-TYPE = England\n",
       "   LIGHT-CASE = DESIGN\n   LIGHT-ACT-WATT = 0\n", "", Design(500),
       [] { return Expected{{"LIGHT-PW", Default("dLIGHT_PWR_DENS")}}; }},
      // A design illuminance of 0 says nothing the power could be scaled by: the wattage scaled
      // by E / D and the green-deal E^2 / (100 D) give 0, not inf.
      {"older rules with a design of 0 lux: no power", "", "", kWattage, "", Design(0),
       [] { return Expected{{"LIGHT-PW-ORI", 0}, {"LIGHT-PW", 0}}; }},
      {"2021 rules with a design of 0 lux: no power", "", "   BR-TYPE = England\n", kWattage, "", Design(0),
       [] { return Expected{{"LIGHT-PW", 0}}; }},
      {"green-deal efficacy case with a design of 0 lux: no power", "", "   GD-TYPE = Green Deal\n", kChosen, "",
       Design(0), [] { return Expected{{"LIGHT-PW-ORI", 0}, {"LIGHT-PW", 0}}; }},
      {"2021 efficacy case with a 500 lux design: drawn for 500 lux", "", "   BR-TYPE = England\n", kChosen, "",
       Design(500), [] { return Expected{{"LIGHT-PW", Chosen(5 * F("ACT_PDC_95"), "dNOT_LUMIN_EFF_E2021")}}; }},
      {"older efficacy case with a 500 lux design: drawn for 300 lux", "", "", kChosen, "", Design(500),
       [] { return Expected{{"LIGHT-PW", Chosen(3 * F("ACT_PDC_60"), "dNOT_LUMIN_EFF_J2016")}}; }},
      {"2021 efficacy case with a 200 lux design: f x 3", "", "   BR-TYPE = England\n", kChosen, "", Design(200),
       [] { return Expected{{"LIGHT-PW", Chosen(3 * F("ACT_PDC_95"), "dNOT_LUMIN_EFF_E2021")}}; }},
      {"green-deal efficacy case with a 200 lux design: the required lux squared, f x 4.5", "",
       "   GD-TYPE = Green Deal\n", kChosen, "", Design(200),
       [] { return Expected{{"LIGHT-PW", Chosen(4.5 * F("ACT_PDC_95"), "dNOT_LUMIN_EFF_E2021")}}; }},

      // ---- Lamp efficacies of modular buildings bought in distress ----
      {"older rules: the modular lamp efficacies", "", kModular, kLampOnly, "", nullptr,
       [] { return Expected{{"LIGHT-PW", 3 * F("ACT_PDC_60") * Default("dNOT_LUMIN_EFF_J2016") / kModularLed}}; }},
      {"2021 rules in England: the modular lamp efficacies", "", "   BR-TYPE = England\n" + kModular, kLampOnly, "",
       nullptr,
       [] { return Expected{{"LIGHT-PW", 3 * F("ACT_PDC_95") * Default("dNOT_LUMIN_EFF_E2021") / kModularLed}}; }},
      {"2021 rules in Scotland: the ordinary lamp efficacies", "", "   EPC-TYPE = EPC Scotland\n" + kModular,
       kLampOnly, "", nullptr,
       [] {
         // The divisor is row 1, column 17 of the ordinary table, the same position that holds 50
         // in the modular table. Reading the wrong table would therefore change the power.
         return Expected{{"LIGHT-PW", 3 * F("ACT_PDC_125") * Default("dNOT_LUMIN_EFF_S2021") /
                                          Cell("tLUMINOUS-EFFICACY", 1, 17)}};
       }},
      {"green deal: the modular lamp efficacies whatever the rule set", "",
       "   GD-TYPE = Green Deal\n   EPC-TYPE = EPC Scotland\n" + kModular, kLampOnly, "", nullptr,
       [] { return Expected{{"LIGHT-PW", 3 * F("ACT_PDC_95") * Default("dNOT_LUMIN_EFF_E2021") / kModularLed}}; }},

      // ---- Constant illuminance and the zones whose data allow no power ----
      {"constant illuminance lowers the installed power, not the power before it", "", "   BR-TYPE = England\n",
       kChosen + "   CONSTANT-ILLUM = YES\n", "", nullptr,
       [] {
         // Both expectations start from this power, about 3 x 1.71 x 95 / 80 = 6.1 W/m2, so the
         // row tests only where the constant illuminance factor is applied.
         const double p = Chosen(3 * F("ACT_PDC_95"), "dNOT_LUMIN_EFF_E2021");
         // "LIGHT-PW-ORI" keeps the power before the reduction, while "LIGHT-PW" carries the
         // factor. Expecting both shows that the factor is applied once and to the second keyword
         // alone.
         return Expected{{"LIGHT-PW-ORI", p}, {"LIGHT-PW", p * Default("dCONST_ILLUM")}};
       }},
      {"wattage on no floor area: -1, which constant illuminance leaves alone", "", "",
       kWattage + "   CONSTANT-ILLUM = YES\n", "", [](BOC& s, const ZONE& z) { s.ModKey(z.position, "AREA", "0"); },
       [] { return Expected{{"LIGHT-PW-ORI", -1}, {"LIGHT-PW", -1}}; }},
      {"no lamp and ballast efficacy: -1", "", "   BR-TYPE = England\n",
       "   LIGHT-CASE = CHOSEN\n   LAMP-BALLAST-EFF = 0\n", "", nullptr,
       [] { return Expected{{"LIGHT-PW", -1}}; }},
      {"a zone without floor area uses the constant of the curve alone", "", "   BR-TYPE = England\n", kChosen, "",
       [](BOC& s, const ZONE& z) { s.ModKey(z.position, "LIGHT-WALL/FLOOR-AREA", "-5555"); },
       [] { return Expected{{"LIGHT-FACTOR-EQU", Cell("ACT_PDC_95", 3, 1) / Default("dNOT_LIGHT_MAINT_FAC")}}; }},

      // ---- Comparison zones ----
      {"comparison zone of case 12: the comparison curve of its case", "", "   BR-TYPE = England\n", kChosen, "",
       Comparison(12),
       [] { return Expected{{"LIGHT-PW", 3 * F("NOT_PDC_0", 12)}, {"LIGHT-FACTOR-EQU", F("NOT_PDC_0", 12)}}; }},
      {"comparison zone of case 2: no factor written", "", "", kChosen, "", Comparison(2),
       [] { return Expected{{"LIGHT-PW", 3 * F("NOT_PDC_0", 2)}, {"LIGHT-FACTOR-EQU", kUnchanged}}; }},
      {"comparison zone with a wattage: the comparison factor of its lamp, not the wattage", "",
       "   BR-TYPE = England\n", kWattage + "   LIGHT-TYPE = NOT1\n", "", Comparison(12),
       [] { return Expected{{"LIGHT-PW", 3 * Cell("NOT_LIGHT_FACTORS", 18, 12)}}; }},
      {"green deal treats a comparison zone as an actual one", "", "   GD-TYPE = Green Deal\n", kChosen, "",
       Comparison(12),
       [] { return Expected{{"LIGHT-PW", Chosen(3 * F("ACT_PDC_95"), "dNOT_LUMIN_EFF_E2021")},
                            {"LIGHT-FACTOR-EQU", F("ACT_PDC_95")}}; }},

      // ---- Display windows of comparison zones: parasitic power given as 5 W/m2 ----
      {"case 12 under the 2021 rules keeps the parasitic power of a zone with display windows", "",
       "   BR-TYPE = England\n", kChosen + "   LIGHT-PARAS-PW = 5\n", WallWithWindow("YES"), Comparison(12),
       [] { return Expected{{"LIGHT-PARAS-PW", 5}}; }},
      {"case 11 under the 2021 rules caps it at a share of the lighting power", "", "   BR-TYPE = England\n",
       kChosen + "   LIGHT-PARAS-PW = 5\n", WallWithWindow("YES"), Comparison(11),
       [] {
         // The cap is a share of the zone's own lighting power, 3 times the curve factor in column
         // 11, the case given to Comparison(). The 5 W/m2 of the input must lie above the cap for
         // this row to show it at work.
         return Expected{{"LIGHT-PARAS-PW", Default("dNOT_PARAS_PWR1") * 3 * F("NOT_PDC_0", 11)}};
       }},
      {"case 9 under the older rules caps it", "", "   BR-TYPE = Jersey\n", kChosen + "   LIGHT-PARAS-PW = 5\n",
       WallWithWindow("YES"), Comparison(9),
       [] { return Expected{{"LIGHT-PARAS-PW", Default("dNOT_PARAS_PWR1") * 3 * F("NOT_PDC_0", 9)}}; }},
      {"a low parasitic power is never raised", "", "   BR-TYPE = Jersey\n", kChosen + "   LIGHT-PARAS-PW = 0.01\n",
       WallWithWindow("YES"), Comparison(9), [] { return Expected{{"LIGHT-PARAS-PW", 0.01}}; }},
      {"ordinary windows only: no parasitic power", "", "   BR-TYPE = England\n", kChosen + "   LIGHT-PARAS-PW = 5\n",
       WallWithWindow("NO"), Comparison(12), [] { return Expected{{"LIGHT-PARAS-PW", 0}}; }},
      {"no walls: no parasitic power", "", "   BR-TYPE = England\n", kChosen + "   LIGHT-PARAS-PW = 5\n", "",
       Comparison(12), [] { return Expected{{"LIGHT-PARAS-PW", 0}}; }},
      {"older comparison case 2: display windows are not looked at", "", "", kChosen + "   LIGHT-PARAS-PW = 5\n",
       WallWithWindow("NO"), Comparison(2), [] { return Expected{{"LIGHT-PARAS-PW", 5}}; }},
      {"green deal leaves the parasitic power alone", "", "   GD-TYPE = Green Deal\n",
       kChosen + "   LIGHT-PARAS-PW = 5\n", WallWithWindow("NO"), Comparison(12),
       [] { return Expected{{"LIGHT-PARAS-PW", 5}}; }},
  };

  // Tables of the run with a distinct modular efficacy for LED lamps in side-lit spaces
  // ("DRIVER2A" 0 of the open-plan office), so that the choice of table shows.
  PROJECTTables tables = Shipped().tables;
  // Changes the table set that is handed to the step, while the expectations use kModularLed
  // directly. Row 1, column 17 is the cell for the LED lamp of kLampOnly in this zone.
  tables.ValueMod("tLUMINOUS-EFFICACY-MPBD", 1, 17, kModularLed);
  // If the ordinary table also held 50 here, the modular cases would pass whichever table was
  // read. The assertion ends the test before any case runs in that event.
  ASSERT_NE(tables.Value("tLUMINOUS-EFFICACY", 1, 17), kModularLed);

  for (const Case& c : cases) {
    // All rows fail on the same few lines of code, so the label is what tells a reader which row a
    // failure belongs to.
    SCOPED_TRACE(c.label);
    QuietLog log;
    // The store and zone used below are reached through this object, so it has to stay in scope
    // until the last check of the case.
    const Loaded l = LoadText(log, Input(c));
    // Ends the whole test and not just this row, so the rows after a building that fails to load
    // are not run. The console text in the message shows why loading stopped.
    ASSERT_FALSE(l.stopped) << log.Console();
    BOC& store = StoreOf(l);
    // Input() writes a single zone, so index 0 is the one under test.
    ZONE& zone = *Zones(l).at(0);
    // The set-up leaves a positive design illuminance; here it equals the required one unless
    // the case says otherwise.
    store.ModKey(zone.position, "LIGHT-ILLUM", "300");
    store.ModKey(zone.position, "LIGHT-LUX-DESIGN", "300");
    // F() holds only for this ratio. Writing it here also keeps the factor independent of the wall
    // that some cases add. The case without floor area replaces it with -5555 and expects the
    // constant term alone.
    store.ModKey(zone.position, "LIGHT-WALL/FLOOR-AREA", "1");
    store.ModKey(zone.position, "LIGHT-FACTOR-EQU", std::to_string(kUnchanged));
    // Has to come after the common values, which would otherwise overwrite the case's own, and
    // before the step that reads them. The test for null matters because calling an empty
    // std::function throws.
    if (c.prepare) c.prepare(store, zone);

    // Defaults come from the shipped libraries but the tables are the changed set. The step leaves
    // its results in the store, where the checks below read them by keyword.
    zone.fLIGHT_WHJ(Shipped().defaults, tables, store);

    for (const auto& [keyword, value] : c.expected()) {
      // The tolerance is relative above 1 and absolute below it: 1.2e-4 for a power of 12, but
      // 1e-5 for an expected 0, where a purely relative tolerance would allow no difference at
      // all.
      EXPECT_NEAR(store.Vnum(zone.position, keyword), value, 1e-5 * std::max(1.0, std::fabs(value))) << keyword;
      // Looks at the stored text itself and not at the number read back from it. This matters most
      // for the rows with a design of 0 lux or no floor area, where a division by zero could
      // otherwise be written out.
      EXPECT_TRUE(testing_support::WrittenFinite(store.Vtext(zone.position, keyword))) << keyword;
    }
    // Applies to every row, including those that end with a power of -1: such a zone is marked by
    // the value and is not expected to report an error.
    EXPECT_TRUE(store.Diagnostics().errors.empty());
  }
}

}  // namespace

}  // namespace lighting_installed_power_test
