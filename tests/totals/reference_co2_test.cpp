// The reference figures of the actual building from a calculated reference building, and the
// asset rating of an English certificate, on stores whose building figures are set by hand.
#include "totals_support.h"

#include <memory>
#include <string>

using totals_testing::Building;
using totals_testing::BuildingText;
using totals_testing::FreshTables;

namespace {

// A reference building of the run (case 2 of the actual building) with its CO2 and Jersey figures.
struct Pair {
  std::unique_ptr<PROJECTTables> tables = FreshTables();
  std::unique_ptr<Building> actual;
  std::unique_ptr<Building> reference;

  explicit Pair(const std::string& brType, double referenceCo2) {
    // Improvement factor 0.2 and renewable benchmark 0.1 for the reference case.
    tables->ValueMod("tIF", 1, 2, 0.2);
    tables->ValueMod("tRB", 1, 2, 0.1);
    BuildingText referenceText;
    referenceText.general += "   ACT-NOT = NOT\n";
    reference = std::make_unique<Building>(referenceText, tables.get(), "reference.inp");
    reference->Set(reference->G(), "KG-CO2", referenceCo2);
    reference->Set(reference->G(), "KWH-JER", 7000.0);
    reference->Set(reference->G(), "KWH-PRIM-JER", 9000.0);
    BuildingText actualText;
    actualText.compliance = "   BR-TYPE = " + brType + "\n";
    actual = std::make_unique<Building>(actualText, tables.get());
    actual->Set(actual->G(), "NOT-CASE", 2.0);
  }
  void ReferenceStep() { actual->Project().fREF_CO2(actual->Defaults(), *tables, reference->Project()); }
  void Rating(double co2, double area) {
    actual->Set(actual->G(), "KG-CO2", co2);
    actual->Set(actual->G(), "AREA", area);
    actual->Project().fCALC_ASSET_RATING(actual->Defaults(), *tables);
  }
  std::string Text(const char* keyword) { return actual->Store().Vtext(actual->C(), keyword); }
};

TEST(ReferenceCo2, ReducedByTheImprovementFactorAndRenewableBenchmarkOfTheReferenceCase) {
  Pair p("England", 4000);
  p.actual->Set(p.actual->C(), "KWH-JER-REF", -1.0);
  p.ReferenceStep();
  EXPECT_EQ(p.Text("KG-CO2-REF"), "4000");
  EXPECT_EQ(p.Text("KG-CO2-REF-IFRB"), "2880");  // 0.8 x 4000 x 0.9
  EXPECT_EQ(p.Text("KWH-JER-REF"), "-1");       // not a Jersey building

  Pair jersey("Jersey", -100);  // a negative reference is used as it stands
  jersey.ReferenceStep();
  EXPECT_EQ(jersey.Text("KG-CO2-REF-IFRB"), "-72");
  EXPECT_EQ(jersey.Text("KWH-JER-REF"), "7000");
  EXPECT_EQ(jersey.Text("KWH-PRIM-JER-REF"), "9000");
}

// The typical CO2 of a building from any comparison building: reduced by the improvement factor
// and renewable benchmark of the building's own notional case (not the comparison's), written on
// its compliance object and nothing else; a case whose columns hold other factors gives another
// figure, and the reference figures stay as they were.
TEST(TypicalCo2, TheComparisonsCo2ReducedByTheBuildingsOwnCase) {
  struct Case {
    double notCase;
    double comparisonCo2;
    const char* typical;
  };
  const Case cases[] = {
      {2, 4000, "2880"},   // 0.8 x 4000 x 0.9, the reference case's factors
      {2, -100, "-72"},    // used as it stands
      {12, 4000, "2340"},  // case 12: 0.75 x 4000 x 0.78
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.notCase);
    Pair p("England", c.comparisonCo2);
    p.tables->ValueMod("tIF", 1, 12, 0.25);
    p.tables->ValueMod("tRB", 1, 12, 0.22);
    p.actual->Set(p.actual->G(), "NOT-CASE", c.notCase);
    p.reference->Set(p.reference->G(), "NOT-CASE", 7.0);  // the comparison's own case is not read
    p.actual->Set(p.actual->C(), "KG-CO2-REF-IFRB", 1234.0);
    const std::string comparisonsOwn = p.reference->Store().Vtext(p.reference->C(), "KG-CO2-TYP");
    p.actual->Project().fTYP_CO2(p.actual->Defaults(), *p.tables, p.reference->Project());
    EXPECT_EQ(p.Text("KG-CO2-TYP"), c.typical);
    EXPECT_EQ(p.Text("KG-CO2-REF-IFRB"), "1234");
    EXPECT_EQ(p.reference->Store().Vtext(p.reference->C(), "KG-CO2-TYP"), comparisonsOwn);
  }
}

TEST(AssetRating, FiftyTimesTheRatioOfTheBuildingsCo2ToTheReducedReference) {
  struct Case {
    double co2, area;
    const char* rating;
  };
  const Case cases[] = {
      {2880, 100, "50"},   // as much as the reduced reference
      {3600, 100, "63"},   // 62.5, halves away from zero
      {3600, 1234, "63"},  // the area cancels out
      {1440, 100, "25"},
      {-288, 100, "-5"},   // more displaced than emitted
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.co2);
    Pair p("England", 4000);
    p.ReferenceStep();
    p.Rating(c.co2, c.area);
    EXPECT_EQ(p.Text("S-ENG-EPC-RATING"), c.rating);
  }
}

TEST(AssetRating, NoFloorAreaOrNoReferenceCo2IsAStopNeverAnInfiniteRating) {
  struct Case {
    const char* label;
    double referenceCo2;
    double area;
    const char* names;  // what the message names
  };
  const Case cases[] = {
      {"zero floor area", 4000, 0, "\"AREA\" of GENERAL \"Building\""},
      {"zero reference CO2", 0, 100, "\"KG-CO2-REF-IFRB\" of COMPLIANCE \"Compliance\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Pair p("England", c.referenceCo2);
    p.ReferenceStep();
    p.actual->Set(p.actual->C(), "S-ENG-EPC-RATING", -7777.0);
    const std::string before = p.actual->Log().Console();
    const RunStop stop = testing_support::ExpectStop([&] { p.Rating(2880, c.area); });
    EXPECT_EQ(stop.status(), 1);
    const std::string message = p.actual->Log().Console().substr(before.size());
    EXPECT_EQ(message.rfind("\n\nERROR: The asset rating cannot be calculated: ", 0), 0u) << message;
    EXPECT_NE(message.find(c.names), std::string::npos) << message;
    // Nothing is rated.
    EXPECT_EQ(p.Text("S-ENG-EPC-RATING"), "-7777");
  }
}

}  // namespace
