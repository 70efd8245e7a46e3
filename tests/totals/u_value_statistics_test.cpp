// The envelope U-value statistics of the compliance object, on walls and roofs whose U-values
// and net areas are set by hand: area-weighted averages, extremes and areas for the building
// (entry 0) and per orientation (entries 1 to 9), and the elements that the extreme positions
// name under the building-wide rule (walls) and the orientation rule (roofs).
#include "totals_support.h"

#include <memory>
#include <string>
#include <vector>

using totals_testing::Building;
using totals_testing::BuildingText;

namespace {

struct Element {
  const char* name;
  const char* kind;         // "TYPE-ENV"
  const char* orientation;  // code text; South is code 1, Horizontal code 9
  double u;
  double netArea;
};

std::string Envelope(const std::vector<Element>& elements) {
  std::string text = "\"Build-up\" = CONSTRUCTION\n   TYPE = U_VALUE\n   U-VALUE = 0.3\n   CM = ( 100, 100 )\n   ..\n" +
                     project_testing::HvacSystem("System") + project_testing::Zone("Zone");
  for (const Element& e : elements) {
    text += std::string("\"") + e.name + "\" = WALL\n   TYPE-ENV = " + e.kind +
            "\n   TYPE = Exterior\n   CONSTRUCTION = \"Build-up\"\n   ORIENTATION = " + e.orientation +
            "\n   AREA = " + num2string(e.netArea, -1) + "\n   LENGTH = 10\n   PITCH = " +
            (std::string(e.kind) == "Roof" ? "0" : "90") + "\n   ..\n";
  }
  return text;
}

std::vector<double> Tens(double first, double second, double rest) {
  std::vector<double> v(10, rest);
  v[0] = first;
  v[1] = second;
  return v;
}

class UValueStatistics : public ::testing::Test {
 protected:
  void Load(const std::vector<Element>& elements, const std::string& brType = "England") {
    BuildingText text;
    text.compliance = "   BR-TYPE = " + brType + "\n";
    text.general += "   FOUNDATION-AREA = 500\n";
    text.body = Envelope(elements);
    b_ = std::make_unique<Building>(text, tables_.get());
    ASSERT_FALSE(b_->Stopped()) << b_->Log().Console();
    for (const Element& e : elements) {
      const int w = b_->Find(e.name);
      b_->Set(w, "U-VALUE", e.u);
      b_->Set(w, "NET-AREA", e.netArea);
      b_->Set(w, "ORIENTATION", e.orientation);  // the set-up makes every flat roof horizontal
    }
  }
  void Run() { b_->ComplianceRecord().fU_VALUES_INF(b_->Defaults(), b_->Tables(), b_->Store()); }
  std::vector<double> List(const char* keyword) { return b_->List(b_->C(), keyword); }
  int Position(const char* keyword) { return b_->Store().Vint(b_->C(), keyword); }

  // A Scottish actual building writes its district-heating factors into the tables it loads with.
  std::unique_ptr<PROJECTTables> tables_ = totals_testing::FreshTables();
  std::unique_ptr<Building> b_;
};

TEST_F(UValueStatistics, TwoWallsOfOneOrientation) {
  Load({{"Light", "Wall", "South", 0.3, 10}, {"Heavy", "Wall", "South", 0.5, 30}});
  Run();
  // (0.3 x 10 + 0.5 x 30) / 40 = 0.45
  EXPECT_EQ(List("WALL-U-AVE"), Tens(0.45, 0.45, 0));
  EXPECT_EQ(List("WALL-U-MAX"), Tens(0.5, 0.5, 0));
  EXPECT_EQ(List("WALL-U-MIN"), Tens(0.3, 0.3, 10));
  EXPECT_EQ(List("WALL-AREA"), Tens(40, 40, 0));
  EXPECT_EQ(Position("WALL-MAX"), b_->Find("Heavy"));
  EXPECT_EQ(Position("WALL-MIN"), b_->Find("Light"));
  // No door: averages, extremes and areas of nothing, and the positions as the input left them.
  EXPECT_EQ(List("P-DOOR-U-AVE"), std::vector<double>(10, 0));
  EXPECT_EQ(List("P-DOOR-U-MIN"), std::vector<double>(10, 10));
  EXPECT_EQ(List("P-DOOR-AREA"), std::vector<double>(10, 0));
  EXPECT_EQ(Position("P-DOOR-MAX"), -6666);
  EXPECT_EQ(List("S-VENT-U-AVE"), std::vector<double>(10, 0));
  EXPECT_EQ(List("BUILD-U-AVE"), Tens(0.45, 0.45, 0));
}

TEST_F(UValueStatistics, TwoRoofsTheMaximumPositionFollowsTheLastOrientationRaised) {
  // A horizontal roof of U 0.5, then a south-facing roof of U 0.3: the second raised the maximum
  // of its own orientation (from 0), so it is "ROOF-MAX", while the building's highest U stays 0.5.
  Load({{"Flat", "Roof", "Horizontal", 0.5, 20}, {"Slope", "Roof", "South", 0.3, 60}});
  Run();
  const int slope = b_->Find("Slope");
  EXPECT_EQ(Position("ROOF-MAX"), slope);
  EXPECT_EQ(Position("ROOF-MIN"), slope);
  std::vector<double> highest(10, 0);
  highest[0] = 0.5;
  highest[1] = 0.3;
  highest[9] = 0.5;
  EXPECT_EQ(List("ROOF-U-MAX"), highest);
  std::vector<double> lowest(10, 10);
  lowest[0] = 0.3;
  lowest[1] = 0.3;
  lowest[9] = 0.5;
  EXPECT_EQ(List("ROOF-U-MIN"), lowest);
  // (0.5 x 20 + 0.3 x 60) / 80 = 0.35
  EXPECT_NEAR(List("ROOF-U-AVE")[0], 0.35, 1e-12);
  EXPECT_NEAR(List("ROOF-AREA")[0], 80, 1e-12);
  // In England both roofs, flat, are counted as flat roofs as well, under the same rule.
  EXPECT_EQ(Position("F-ROOF-MAX"), slope);
  EXPECT_EQ(List("F-ROOF-U-MAX"), highest);
  EXPECT_EQ(Position("P-ROOF-MAX"), -6666);

  // A second run on the same store gives the same figures.
  const std::vector<double> average = List("ROOF-U-AVE");
  Run();
  EXPECT_EQ(List("ROOF-U-AVE"), average);
  EXPECT_EQ(Position("ROOF-MAX"), slope);
}

TEST_F(UValueStatistics, OutsideEnglandAndWalesNoPitchedOrFlatRoofLists) {
  Load({{"Flat", "Roof", "Horizontal", 0.5, 20}}, "Scotland");
  Run();
  EXPECT_EQ(List("F-ROOF-U-MAX"), std::vector<double>(10, 0));
  EXPECT_EQ(List("F-ROOF-U-AVE"), std::vector<double>(10, 0));
  EXPECT_EQ(Position("F-ROOF-MAX"), -6666);
  EXPECT_EQ(List("ROOF-U-MAX")[9], 0.5);
}

}  // namespace

namespace {

// A display window ("DISP-WIND" code 1) is left out of the window statistics; the ordinary
// window beside it on the same wall is counted.
TEST_F(UValueStatistics, DisplayWindowsAreLeftOut) {
  const std::vector<Element> walls = {{"Front", "Wall", "South", 0.3, 40}};
  BuildingText text;
  text.compliance = "   BR-TYPE = England\n";
  text.general += "   FOUNDATION-AREA = 500\n";
  text.body = "\"Glazing\" = GLASS\n   U-VALUE = 1.4\n   TOT-SOL-TRANS = 0.4\n   LIG-SOL-TRANS = 0.7\n   ..\n" +
              Envelope(walls) +
              "\"Shop front\" = WINDOW\n   GLASS = \"Glazing\"\n   AREA = 12\n   DISP-WIND = YES\n   ..\n"
              "\"Office\" = WINDOW\n   GLASS = \"Glazing\"\n   AREA = 4\n   DISP-WIND = NO\n   ..\n";
  b_ = std::make_unique<Building>(text, tables_.get());
  ASSERT_FALSE(b_->Stopped()) << b_->Log().Console();
  b_->Set(b_->Find("Shop front"), "U-VALUE-COMP", 5.0);
  b_->Set(b_->Find("Office"), "U-VALUE-COMP", 1.4);
  Run();
  EXPECT_EQ(List("WINDOW-U-AVE"), Tens(1.4, 1.4, 0));
  EXPECT_EQ(List("WINDOW-U-MAX"), Tens(1.4, 1.4, 0));
  EXPECT_EQ(Position("WINROOF-MAX"), b_->Find("Office"));
}

}  // namespace
