// Orientation, pitch and building rotation as a wall's set-up normalises them, and the turn
// made once only.
#include "envelope_support.h"

#include <string>
#include <utility>

#include "load_support.h"

using envelope_testing::Building;
using envelope_testing::Load;
using envelope_testing::Object;
using testing_support::QuietLog;

namespace {

// One row of the tables below: what the input text says of an element and what the store must hold
// after set-up. The class and the number are separate results: a roof given 12.4 gets the class
// "10" but keeps 12.4 as its pitch.
struct Case {
  const char* label;
  const char* kind;         // "TYPE-ENV"
  const char* orientation;  // as given
  // Leaving the pitch out is not the same as giving 0: a roof without one becomes 45, a roof at 0
  // stays 0 and turns horizontal.
  const char* pitch;        // "" when not given
  const char* rotated;      // "ROTATED" as given
  // After set-up:
  const char* pitchClass;
  // A wall ends at 90 whatever it was given; roofs and floors keep the given number unrounded.
  double pitchAfter;
  const char* orientationAfter;
};

// The number in the name is the row's index, by which Check finds the element again.
std::string Wall(int n, const Case& c) {
  std::string lines = std::string("   TYPE-ENV = ") + c.kind + "\n   TYPE = Exterior\n   CONSTRUCTION = \"Wall build-up\"\n" +
                      "   ORIENTATION = " + c.orientation + "\n   AREA = 10\n   ROTATED = " + c.rotated + "\n";
  if (*c.pitch != '\0') lines += std::string("   PITCH = ") + c.pitch + "\n";
  return Object("Element " + std::to_string(n), "WALL", lines);
}

// Puts all rows into one zone of one building, so they share its rotation, and compares each
// element by name. The function must return void because ASSERT_FALSE returns from it; such a
// failure ends this call, not the test that made it.
void Check(const char* buildingOrientation, const std::vector<Case>& cases) {
  QuietLog log;
  std::string text = envelope_testing::Preamble("ACT", std::string("   BUILD-ORIENTATION = ") + buildingOrientation + "\n") +
                     envelope_testing::kConstructions + envelope_testing::System() + envelope_testing::Zone("Zone");
  for (size_t i = 0; i < cases.size(); ++i) text += Wall(static_cast<int>(i), cases[i]);
  Building b = Load(log, text, project_testing::Shipped());
  ASSERT_FALSE(b.loaded.stopped) << b.Why(log);

  // A second set-up, as a re-run of the building's set-up makes, changes nothing.
  for (int pass = 1; pass <= 2; ++pass) {
    // The first pass reads what Load left behind, so loading already includes a set-up.
    for (size_t i = 0; i < cases.size(); ++i) {
      const Case& c = cases[i];
      const std::string name = "Element " + std::to_string(i);
      SCOPED_TRACE(std::string(c.label) + ", set-up " + std::to_string(pass));
      EXPECT_EQ(b.Code(name, "ROOF-PITCH"), c.pitchClass);
      EXPECT_DOUBLE_EQ(b.Num(name, "PITCH"), c.pitchAfter);
      EXPECT_EQ(b.Code(name, "ORIENTATION"), c.orientationAfter);
    }
    // Coming after the comparisons, this lets pass 1 see the first set-up and pass 2 the repeat.
    // Without the "ROTATED" mark, a building at 90 would turn a South wall to West and then on to
    // North.
    b.SetUpAgain();
  }
}

TEST(WallSetUp, PitchClassesAndHorizontalElements) {
  // With no rotation, only the pitch can change an orientation. Up to and including 10 the class
  // is 0 and the element horizontal; above that the class is the nearest multiple of 5, halves
  // going up (12.4 / 5 = 2.48 gives 10, 12.5 / 5 = 2.5 gives 15), and beyond 70 it is 90. The wall
  // at 5 shows that the orientation is judged by the given pitch, not by the 90 that replaces it.
  Check("0", {
                 {"roof without pitch", "Roof", "South", "", "NO", "45", 45, "South"},
                 {"floor without pitch", "Floor or Ceiling", "North", "", "NO", "0", 0, "Horizontal"},
                 {"wall without pitch", "Wall", "East", "", "NO", "90", 90, "East"},
                 {"roof at 0", "Roof", "West", "0", "NO", "0", 0, "Horizontal"},
                 {"roof at 10 is horizontal", "Roof", "South", "10", "NO", "0", 10, "Horizontal"},
                 {"roof at 10.5 keeps its orientation", "Roof", "South", "10.5", "NO", "10", 10.5, "South"},
                 {"roof at 12.4", "Roof", "North", "12.4", "NO", "10", 12.4, "North"},
                 {"roof at 12.5", "Roof", "North", "12.5", "NO", "15", 12.5, "North"},
                 {"roof at 30", "Roof", "South-East", "30", "NO", "30", 30, "South-East"},
                 {"roof at 47.5", "Roof", "South-East", "47.5", "NO", "50", 47.5, "South-East"},
                 {"roof at 67.4", "Roof", "West", "67.4", "NO", "65", 67.4, "West"},
                 {"roof at 67.5", "Roof", "West", "67.5", "NO", "70", 67.5, "West"},
                 {"roof at 70", "Roof", "West", "70", "NO", "70", 70, "West"},
                 {"roof at 70.5", "Roof", "West", "70.5", "NO", "90", 70.5, "West"},
                 {"wall at 5 stands vertical but faces up", "Wall", "South", "5", "NO", "90", 90, "Horizontal"},
                 {"wall at 45 stands vertical", "Wall", "North-West", "45", "NO", "90", 90, "North-West"},
                 {"floor at 0", "Floor or Ceiling", "South", "0", "NO", "0", 0, "Horizontal"},
                 {"floor at 20", "Floor or Ceiling", "South", "20", "NO", "20", 20, "South"},
             });
}

// A building turned 90 degrees clockwise turns each compass orientation two codes back,
// wrapping past South; horizontal elements and elements already turned stay.
TEST(WallSetUp, BuildingRotationTurnsEachOrientationOnce) {
  // One code stands for 45 degrees, counted from South as 1 through South-East and East to
  // South-West as 8. Two back takes East from 3 to 1, South, while South goes from 1 to -1, which
  // wraps to 7, West.
  Check("90", {
                  {"South turns to West", "Wall", "South", "90", "NO", "90", 90, "West"},
                  {"South-East turns to South-West", "Wall", "South-East", "90", "NO", "90", 90, "South-West"},
                  {"East turns to South", "Wall", "East", "90", "NO", "90", 90, "South"},
                  {"North turns to East", "Wall", "North", "90", "NO", "90", 90, "East"},
                  {"West turns to North", "Wall", "West", "90", "NO", "90", 90, "North"},
                  {"horizontal stays", "Roof", "Horizontal", "0", "NO", "0", 0, "Horizontal"},
                  {"already turned", "Wall", "South", "90", "YES", "90", 90, "South"},
                  {"a low roof is horizontal once turned", "Roof", "East", "5", "NO", "0", 5, "Horizontal"},
              });
  // Seven codes back equals one forward round the eight: South goes from 1 to 2, South-East, and
  // South-West wraps from 8 to 1, South.
  Check("315", {
                   {"South turns to South-East", "Wall", "South", "90", "NO", "90", 90, "South-East"},
                   {"South-West turns to South", "Wall", "South-West", "90", "NO", "90", 90, "South"},
               });
}

// Neither element gives "ROTATED", so the values read are the default and what set-up writes. Only
// an element that was really turned is marked.
TEST(WallSetUp, RotationIsRecorded) {
  QuietLog log;
  const std::string text = envelope_testing::Preamble("ACT", "   BUILD-ORIENTATION = 45\n") + envelope_testing::kConstructions +
                           envelope_testing::System() + envelope_testing::Zone("Zone") +
                           Object("Turned", "WALL",
                                  "   TYPE-ENV = Wall\n   TYPE = Exterior\n   CONSTRUCTION = \"Wall build-up\"\n"
                                  "   ORIENTATION = South\n   AREA = 10\n") +
                           Object("Flat", "WALL",
                                  "   TYPE-ENV = Roof\n   TYPE = Exterior\n   CONSTRUCTION = \"Roof build-up\"\n"
                                  "   ORIENTATION = Horizontal\n   AREA = 10\n");
  Building b = Load(log, text, project_testing::Shipped());
  ASSERT_FALSE(b.loaded.stopped) << b.Why(log);
  EXPECT_EQ(b.Code("Turned", "ORIENTATION"), "South-West");
  EXPECT_EQ(b.Code("Turned", "ROTATED"), "YES");
  EXPECT_EQ(b.Code("Flat", "ROTATED"), "NO");
}

// The codes that set-up writes are the class's own: a store read with other definitions, in the
// same run, takes the code texts of its definitions, and a store of the first ones still takes
// theirs afterwards.
TEST(WallSetUp, CodesAreTheDefinitionsOfEachStore) {
  QuietLog log;
  // The shipped definitions, with the wall's horizontal orientation named otherwise.
  std::string definitions = testing_support::ReadBytes(project_testing::Definitions());
  // The search for the orientation starts at the wall class, so that an entry of an earlier class
  // is not renamed instead. If the class is not found, the second search fails too and the
  // assertion catches both.
  const size_t wallClass = definitions.find(",1,4,WALL,");
  const size_t horizontal = definitions.find(",3,9,Horizontal,", wallClass);
  ASSERT_NE(horizontal, std::string::npos);
  // Only the text changes; the code keeps its number 9.
  definitions.replace(horizontal, std::string(",3,9,Horizontal,").size(), ",3,9,Flat,");
  const std::string otherPath = log.Scratch().File("other.csv");
  testing_support::WriteBytes(otherPath, definitions);

  // The roof must stay the last object, as the loop below finds it by the object count. Its pitch
  // of 5 forces set-up to replace South with the horizontal code.
  const std::string input = envelope_testing::Preamble() +
                            Object("Roof build-up", "CONSTRUCTION", "   U-VALUE = 0.2\n   CM = ( 20, 10 )\n") +
                            Object("Low roof", "WALL",
                                   "   TYPE-ENV = Roof\n   TYPE = Exterior\n   CONSTRUCTION = \"Roof build-up\"\n"
                                   "   ORIENTATION = South\n   PITCH = 5\n   AREA = 10\n");
  const testing_support::Loaded shipped =
      testing_support::LoadText(log, input, project_testing::Definitions(), "a.inp");
  const testing_support::Loaded other = testing_support::LoadText(log, input, otherPath, "b.inp");
  ASSERT_FALSE(shipped.stopped) << shipped.stopText;
  ASSERT_FALSE(other.stopped) << other.stopText;
  // The stores alternate so that a code text remembered from one would be written into the other.
  // The pointers do not own the stores; the two loaded results must outlive the loop.
  for (const auto& [store, expected] : {std::pair<BOC*, const char*>{shipped.store.get(), "Horizontal"},
                                        {other.store.get(), "Flat"},
                                        {shipped.store.get(), "Horizontal"}}) {
    // A new object each time carries nothing over from the previous store; it needs its position
    // before Init.
    WALL wall;
    wall.position = store->ObjectCount() - 1;
    // Defaults and tables are the same for both stores, so the definitions alone account for a
    // different text.
    wall.Init(project_testing::Shipped().defaults, project_testing::Shipped().tables, *store);
    EXPECT_EQ(store->Vcod(wall.position, "ORIENTATION"), expected);
    EXPECT_EQ(store->Vcodid(wall.position, "ORIENTATION"), 9);
    EXPECT_EQ(store->Vcod(wall.position, "ROOF-PITCH"), "0");
    EXPECT_EQ(store->Diagnostics().errors.size(), 0u);
  }
}

}  // namespace
