// The Section 63 prescriptive measures on the bench building of management_bench.h: each measure
// on a building that qualifies and on one that just does not, the flags of the measures that
// changed something (and only those), the selection by stage, and a building improved once.
#include "management_bench.h"

#include <functional>

using mgmt_testing::Building;
using testing_support::QuietLog;

namespace {

std::string Seven(const std::vector<double>& v) {
  std::string text = "(";
  for (size_t k = 0; k < v.size(); ++k) text += (k ? ", " : " ") + std::to_string(static_cast<int>(v[k]));
  return text + " )";
}

void Apply(Building& b) { b.project.fAPPLY_PRESCRIPTIVE(b.Defaults(), b.Tables()); }

// A stage-3 pass with the measures selected.
void Select(Building& b, const std::vector<double>& selected) {
  b.Set("Compliance", "S63-STAGE", "Selected Prescriptive Measures");
  b.Set("Compliance", "S63-PRES-MEASURES", Seven(selected));
}

// The single-generator lists of the boiler system as the bench sets them.
void SingleGenerator(Building& b) {
  b.Set("Boiler system", "BH-LOAD", "( 1 )");
  b.Set("Boiler system", "BH-HEAT-GEN-SEFF", "( 0.8 )");
  b.Set("Boiler system", "BH-HEAT-SSEFF", "( 0.72 )");
  b.Set("Boiler system", "HEAT-GEN-SEFF", "0.8");
  b.Set("Boiler system", "HEAT-SSEFF", "0.72");
  b.Set("Heat pump system", "BH-LOAD", "( 1 )");
  b.Set("Heat pump system", "BH-HEAT-GEN-SEFF", "( 2.8 )");
  b.Set("Heat pump system", "BH-HEAT-SSEFF", "( 2.5 )");
  b.Set("Heat pump system", "HEAT-GEN-SEFF", "2.8");
  b.Set("Heat pump system", "HEAT-SSEFF", "2.5");
  b.Set("Gas water heater", "BH-HVAC-SYSTEM-EFF", "( 0.8 )");
  b.Set("Gas water heater", "HVAC-SYSTEM-EFF", "0.8");
}

// The store and the loft as the bench sets them: a loss of 60 against a default store's 50, a
// loft of 0.6 W/m2K.
void StoreAndLoft(Building& b) {
  b.Set("Gas water heater", "STORE-LOSS", "60");
  b.Set("Gas water heater", "STORE-LOSS-DEFAULT", "50");
  b.Set("Office zone loft", "U-VALUE", "0.6");
  b.Set("Loft", "U-VALUE", "0.6");
}

}  // namespace

// Shipped values: replacement gas boiler 0.91, time controls x 1.05, tungsten to compact
// fluorescent, controls PHOTOELECTRIC (DIMMING, back-up YES, parasitic 1 per cent of the lighting
// power) or MANUAL without daylight, air leakage above 10 cut by a quarter, a store above its
// default loss insulated with 80 mm of sprayed foam, a loft above 0.35 W/m2K insulated to 0.16.
TEST(PrescriptiveMeasures, EachMeasureAppliesWhereTheBuildingQualifiesAndNotJustBeyond) {
  struct Case {
    const char* what;
    std::vector<double> selected;
    std::function<void(Building&)> edit;
    std::vector<double> valid;
    std::function<void(Building&)> check;
  };
  const auto none = [](Building&) {};
  const Case cases[] = {
      {"boiler replaced", {0, 0, 0, 0, 0, 1, 0}, none, {0, 0, 0, 0, 0, 1, 0},
       [](Building& b) {
         EXPECT_NEAR(b.Num("Boiler system", "HEAT-GEN-SEFF"), 0.91, 1e-9);
         EXPECT_NEAR(b.Num("Boiler system", "HEAT-SSEFF"), 0.72 * 0.91 / 0.8, 1e-6);
         EXPECT_NEAR(b.Num("Gas water heater", "HVAC-SYSTEM-EFF"), 0.91, 1e-9);
         EXPECT_NEAR(b.Num("Heat pump system", "HEAT-GEN-SEFF"), 2.8, 1e-9) << "not a boiler";
       }},
      {"boiler younger than 15 years", {0, 0, 0, 0, 0, 1, 0},
       [](Building& b) { b.Set("Boiler system", "BOILER-OLDER-15YEARS", "NO"); }, {0, 0, 0, 0, 0, 0, 0},
       [](Building& b) { EXPECT_NEAR(b.Num("Boiler system", "HEAT-GEN-SEFF"), 0.8, 1e-9); }},
      {"boiler without generator lists changes nothing, so is not claimed", {0, 0, 0, 0, 0, 1, 0},
       [](Building& b) {
         for (const char* k : {"BH-HEAT-GEN-SEFF", "BH-HEAT-SSEFF"}) b.Set("Boiler system", k, "( -5555 )");
         b.Set("Gas water heater", "BH-HVAC-SYSTEM-EFF", "( -5555 )");
       },
       {0, 0, 0, 0, 0, 0, 0}, [](Building& b) { EXPECT_NEAR(b.Num("Boiler system", "HEAT-GEN-SEFF"), 0.8, 1e-9); }},
      {"time controls after the boiler, also on a later system", {1, 0, 0, 0, 0, 1, 0}, none, {1, 0, 0, 0, 0, 1, 0},
       [](Building& b) {
         EXPECT_NEAR(b.Num("Boiler system", "HEAT-GEN-SEFF"), 0.91 * 1.05, 1e-6);
         EXPECT_NEAR(b.Num("Heat pump system", "HEAT-GEN-SEFF"), 2.94, 1e-6);
         EXPECT_NEAR(b.Num("Heat pump system", "HEAT-SSEFF"), 2.625, 1e-6);
       }},
      {"time controls without the boiler measure", {1, 0, 0, 0, 0, 0, 0}, none, {0, 0, 0, 0, 0, 0, 0},
       [](Building& b) { EXPECT_NEAR(b.Num("Heat pump system", "HEAT-GEN-SEFF"), 2.8, 1e-9); }},
      {"time controls where one control is present", {1, 0, 0, 0, 0, 1, 0},
       [](Building& b) {
         b.Set("Boiler system", "OPTIMUM-START", "YES");
         b.Set("Heat pump system", "CEN-TIME-CTRL", "YES");
       },
       {0, 0, 0, 0, 0, 1, 0}, [](Building& b) { EXPECT_NEAR(b.Num("Boiler system", "HEAT-GEN-SEFF"), 0.91, 1e-9); }},
      {"tungsten lamps replaced", {0, 0, 0, 0, 1, 0, 0},
       [](Building& b) {
         b.Set("Office zone", "LIGHT-CASE", "DESIGN");
         b.Set("Office zone", "LIGHT-ACT-WATT", "1200");
       },
       {0, 0, 0, 0, 1, 0, 0},
       [](Building& b) {
         EXPECT_EQ(b.Text("Office zone", "LIGHT-TYPE"), "Compact fluorescent");
         const int row = b.Store().Vint(b.Pos("Office zone"), "DRIVER2A") + 1;
         const double ratio = b.Tables().Value("tLUMINOUS-EFFICACY", row, 8) /
                              b.Tables().Value("tLUMINOUS-EFFICACY", row, 9);
         EXPECT_NEAR(b.Num("Office zone", "LIGHT-ACT-WATT"), 1200 * ratio, 1e-3);
       }},
      {"lamps that are not tungsten", {0, 0, 0, 0, 1, 0, 0},
       [](Building& b) { b.Set("Office zone", "LIGHT-TYPE", "T8 triphosphor - high frequency ballast"); },
       {0, 0, 0, 0, 0, 0, 0}, none},
      {"lighting controls with and without daylight", {0, 1, 0, 0, 0, 0, 0},
       [](Building& b) { b.Set("Office zone", "LIGHT-PW", "10"); }, {0, 1, 0, 0, 0, 0, 0},
       [](Building& b) {
         EXPECT_EQ(b.Text("Office zone", "LIGHT-CONTROL"), "PHOTOELECTRIC");
         EXPECT_EQ(b.Text("Office zone", "LIGHT-PHOTO-TYPE"), "DIMMING");
         EXPECT_EQ(b.Text("Office zone", "LIGHT-PH-BACK"), "YES");
         EXPECT_NEAR(b.Num("Office zone", "LIGHT-PARAS-PW"), 0.1, 1e-9);
         EXPECT_EQ(b.Text("Second zone", "LIGHT-CONTROL"), "MANUAL");
       }},
      {"lighting controls where the zones have both", {0, 1, 0, 0, 0, 0, 0},
       [](Building& b) {
         for (const char* z : {"Office zone", "Second zone", "Third zone"}) b.Set(z, "LIGHT-CONTROL", "BOTH");
       },
       {0, 0, 0, 0, 0, 0, 0}, [](Building& b) { EXPECT_EQ(b.Text("Office zone", "LIGHT-CONTROL"), "BOTH"); }},
      {"air leakage above the threshold", {0, 0, 1, 0, 0, 0, 0}, none, {0, 0, 1, 0, 0, 0, 0},
       [](Building& b) {
         EXPECT_NEAR(b.Num("Office zone", "Q50-INF"), 11.25, 1e-9);
         EXPECT_NEAR(b.Num("Third zone", "Q50-INF"), 8, 1e-9);
       }},
      {"air leakage at the threshold", {0, 0, 1, 0, 0, 0, 0}, [](Building& b) { b.Set("Office zone", "Q50-INF", "10"); },
       {0, 0, 0, 0, 0, 0, 0}, [](Building& b) { EXPECT_NEAR(b.Num("Office zone", "Q50-INF"), 10, 1e-9); }},
      {"store above its default loss", {0, 0, 0, 1, 0, 0, 0}, none, {0, 0, 0, 1, 0, 0, 0},
       [](Building& b) {
         EXPECT_EQ(b.Num("Gas water heater", "STORE-LOSS"), -6666);
         EXPECT_EQ(b.Text("Gas water heater", "STORE-INSULAT-TYPE"), "Spray foam");
         EXPECT_NEAR(b.Num("Gas water heater", "STORE-INSULAT-THICK"), 80, 1e-9);
       }},
      {"store at its default loss", {0, 0, 0, 1, 0, 0, 0},
       [](Building& b) { b.Set("Gas water heater", "STORE-LOSS-DEFAULT", "60"); }, {0, 0, 0, 0, 0, 0, 0},
       [](Building& b) { EXPECT_NEAR(b.Num("Gas water heater", "STORE-LOSS"), 60, 1e-9); }},
      {"loft above the threshold", {0, 0, 0, 0, 0, 0, 1}, none, {0, 0, 0, 0, 0, 0, 1},
       [](Building& b) {
         EXPECT_NEAR(b.Num("Loft", "U-VALUE"), 0.16, 1e-9);
         EXPECT_NEAR(b.Num("Office zone loft", "U-VALUE"), 0.6, 1e-9) << "the wall's own value is not written";
       }},
      {"loft at the threshold", {0, 0, 0, 0, 0, 0, 1}, [](Building& b) { b.Set("Office zone loft", "U-VALUE", "0.35"); },
       {0, 0, 0, 0, 0, 0, 0}, [](Building& b) { EXPECT_NEAR(b.Num("Loft", "U-VALUE"), 0.6, 1e-9); }},
      {"loft whose construction is already insulated is not claimed", {0, 0, 0, 0, 0, 0, 1},
       [](Building& b) { b.Set("Loft", "U-VALUE", "0.16"); }, {0, 0, 0, 0, 0, 0, 0}, none},
      {"flat roof without loft access", {0, 0, 0, 0, 0, 0, 1},
       [](Building& b) { b.Set("Office zone loft", "LOFT-ACCESS", "NO"); }, {0, 0, 0, 0, 0, 0, 0}, none},
      {"a selection of 2 or 0.5 selects nothing", {2, 0.5, 2, 2, 2, 2, 2}, none, {0, 0, 0, 0, 0, 0, 0}, none},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QuietLog log;
    Building b(log);
    SingleGenerator(b);
    StoreAndLoft(b);
    b.Set("Office zone", "LIGHT-PW", "10");
    c.edit(b);
    b.Set("Compliance", "S63-STAGE", "Selected Prescriptive Measures");
    std::string selected = "(";
    for (size_t k = 0; k < c.selected.size(); ++k) selected += (k ? ", " : " ") + std::to_string(c.selected[k]);
    b.Set("Compliance", "S63-PRES-MEASURES", selected + " )");
    Apply(b);
    EXPECT_EQ(b.List("Compliance", "S63-VALID-MEASURES"), c.valid);
    c.check(b);
  }
}

// With secondary generators only the main (last) one changes, and the efficiency becomes the
// load-weighted harmonic mean: shares 0.4 and 0.6 at 0.8 and 0.7 with a 0.9 boiler give
// 1 / (0.4 / 0.8 + 0.6 / 0.9) = 0.857143.
TEST(PrescriptiveMeasures, ABoilerAmongSecondaryGeneratorsChangesOnlyTheMainOne) {
  QuietLog log;
  Building b(log);
  SingleGenerator(b);
  b.Set("Boiler system", "BH-LOAD", "( 0.4, 0.6 )");
  b.Set("Boiler system", "BH-HEAT-GEN-SEFF", "( 0.8, 0.7 )");
  b.Set("Boiler system", "BH-HEAT-SSEFF", "( 0.8, 0.7 )");
  b.Set("Boiler system", "HEAT-GEN-SEFF", "0.7");
  b.Set("Boiler system", "HEAT-SSEFF", "0.7");
  b.Tables().ValueMod("tS63_HEAT_GEN_SEFF", 1, 1, 0.9);
  Select(b, {0, 0, 0, 0, 0, 1, 0});
  Apply(b);
  b.Tables().ValueMod("tS63_HEAT_GEN_SEFF", 1, 1, 0.91);
  EXPECT_EQ(b.List("Boiler system", "BH-HEAT-GEN-SEFF"), (std::vector<double>{0.8, 0.9}));
  EXPECT_EQ(b.Text("Boiler system", "HEAT-GEN-SEFF"), "0.857143");
}

// A secondary generator of efficiency 0 adds no share to the harmonic mean (no division by zero):
// shares 0.4 and 0.6 at 0 and 0.8 with a 0.91 boiler give 1 / (0.6 / 0.91) = 1.51667.
TEST(PrescriptiveMeasures, AGeneratorOfZeroEfficiencyAddsNoShare) {
  QuietLog log;
  Building b(log);
  SingleGenerator(b);
  b.Set("Boiler system", "BH-LOAD", "( 0.4, 0.6 )");
  b.Set("Boiler system", "BH-HEAT-GEN-SEFF", "( 0, 0.8 )");
  Select(b, {0, 0, 0, 0, 0, 1, 0});
  Apply(b);
  EXPECT_EQ(b.Text("Boiler system", "HEAT-GEN-SEFF"), "1.51667");
}

// Stage 2 asks for every measure, whatever the input selects, and says so in the stored input;
// a building with nothing to improve records seven 0s.
TEST(PrescriptiveMeasures, TheSecondStageAppliesEveryMeasure) {
  QuietLog log;
  Building b(log);
  SingleGenerator(b);
  StoreAndLoft(b);
  b.Set("Compliance", "S63-STAGE", "All Prescriptive Measures");
  b.Set("Compliance", "S63-PRES-MEASURES", "( 0, 0, 0, 0, 0, 0, 0 )");
  Apply(b);
  EXPECT_EQ(b.Text("Compliance", "S63-PRES-MEASURES"), "{ 1, 1, 1, 1, 1, 1, 1 }");
  EXPECT_EQ(b.Text("Compliance", "S63-VALID-MEASURES"), "{ 1, 1, 1, 1, 1, 1, 1 }");

  QuietLog log2;
  Building nothing(log2);
  for (const char* system : {"Boiler system", "Heat pump system"}) nothing.Set(system, "TYPE", "No Heating or Cooling");
  for (const char* z : {"Office zone", "Second zone", "Third zone"}) {
    nothing.Set(z, "LIGHT-CONTROL", "BOTH");
    nothing.Set(z, "Q50-INF", "3");
  }
  nothing.Set("Office zone", "LIGHT-TYPE", "LED");
  nothing.Set("Gas water heater", "STORE-SYSTEM", "NO");
  nothing.Set("Office zone loft", "LOFT-ACCESS", "NO");
  nothing.Set("Compliance", "S63-STAGE", "All Prescriptive Measures");
  Apply(nothing);
  EXPECT_EQ(nothing.Text("Compliance", "S63-VALID-MEASURES"), "{ 0, 0, 0, 0, 0, 0, 0 }");
}

// The improved building uses less energy; the measures act once: a second pass and re-runs of
// the building (set up again from its keywords) keep the improved values without improving them
// again.
TEST(PrescriptiveMeasures, TheImprovedBuildingIsImprovedOnce) {
  QuietLog log;
  Building b(log);
  b.Calc();
  const double before = b.Num("Managed building", "Q-TOTAL");
  b.Set("Compliance", "S63-STAGE", "All Prescriptive Measures");
  rec_testing::Shipped& l = rec_testing::ShippedLibraries();
  b.project.SetUpAgain(l.defaults, l.tables, l.activityDb, l.hvgTables);
  Apply(b);
  const std::string valid = b.Text("Compliance", "S63-VALID-MEASURES");
  const std::string generator = b.Text("Boiler system", "HEAT-GEN-SEFF");
  EXPECT_NEAR(b.Num("Office zone", "Q50-INF"), 11.25, 1e-9);
  Apply(b);
  EXPECT_NEAR(b.Num("Office zone", "Q50-INF"), 11.25, 1e-9);
  EXPECT_EQ(b.Text("Boiler system", "HEAT-GEN-SEFF"), generator);
  b.Calc();
  const double improved = b.Num("Managed building", "Q-TOTAL");
  EXPECT_LT(improved, before);
  b.ReRun();
  EXPECT_NEAR(b.Num("Office zone", "Q50-INF"), 11.25, 1e-9);
  EXPECT_EQ(b.Text("Compliance", "S63-VALID-MEASURES"), valid);
  EXPECT_NEAR(b.Num("Managed building", "Q-TOTAL"), improved, 1e-6 * improved);
}
