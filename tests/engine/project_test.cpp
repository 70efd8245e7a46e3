// The engine headers come before GoogleTest: their debug listings are named TEST, like
// GoogleTest's macro.
#include "project/project.h"

#include <gtest/gtest.h>

#include <string>

#include "test_support.h"

using testing_support::Fixture;
using testing_support::QuietLog;
using testing_support::WriteBytes;

namespace {

// The sizes of the fifteen object lists, in one text for a readable comparison.
std::string ListSizes(const PROJECT& p) {
  std::string s;
  // The order here is the order of the numbers in the expected texts: showers come third, so three
  // showers read "1 1 3 ...". A blank follows each size, the last one too, so an expected text
  // must end in a blank.
  for (size_t n : {p.constructions.size(), p.glazings.size(), p.showers.size(), p.coldGenerators.size(),
                   p.dhwGenerators.size(), p.chpGenerators.size(), p.photovoltaics.size(), p.windGenerators.size(),
                   p.hvacs.size(), p.solarCollectors.size(), p.activities.size(), p.meteredData.size(),
                   p.generals.size(), p.compliances.size(), p.userRecommendations.size()})
    s += std::to_string(n) + " ";
  return s;
}

const std::string kEmptyLists = "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 ";

TEST(Project, CreatedEmpty) {
  PROJECT p;
  EXPECT_EQ(ListSizes(p), kEmptyLists);
  // -1 stands for "no object yet"; 0 could not, as it is the position of the first object in the
  // store.
  EXPECT_EQ(p.generalPos, -1);
  EXPECT_EQ(p.compliancePos, -1);
  EXPECT_EQ(p.recProjectPos, -1);
  EXPECT_FALSE(p.writeModel);
  for (double figure : p.modularCheck) EXPECT_EQ(figure, 0.0);
  EXPECT_EQ(p.inputStore.ObjectCount(), 0);

  p.Reset();  // emptying a project that was never loaded leaves it as created
  EXPECT_EQ(ListSizes(p), kEmptyLists);
  EXPECT_FALSE(p.writeModel);
  EXPECT_EQ(p.generalPos, -1);

  p.DtoV();  // does nothing
  EXPECT_EQ(ListSizes(p), kEmptyLists);
  EXPECT_EQ(p.generalPos, -1);
  EXPECT_EQ(p.inputStore.ObjectCount(), 0);
}

TEST(Project, ResetEmptiesTheListsAndKeepsWhatTheNextLoadSets) {
  PROJECT p;
  p.constructions.emplace_back();
  p.glazings.emplace_back();
  p.showers.resize(3);
  p.coldGenerators.emplace_back();
  p.dhwGenerators.emplace_back().solarSystems.emplace_back();
  p.chpGenerators.emplace_back();
  p.photovoltaics.emplace_back();
  p.windGenerators.emplace_back();
  // Each emplace_back returns the new element, so the chain builds one path from a system down to
  // a window's bridge. ListSizes sees only the outermost list.
  p.hvacs.emplace_back().zones.emplace_back().walls.emplace_back().windows.emplace_back().tmBridges.emplace_back();
  p.solarCollectors.emplace_back();
  p.activities.emplace_back();
  p.meteredData.emplace_back().meters.emplace_back();
  p.generals.emplace_back().improvementMeasures.emplace_back();
  p.compliances.emplace_back();
  p.userRecommendations.emplace_back();
  // Without this check a list that was never filled would pass the test below, being empty with or
  // without Reset.
  ASSERT_EQ(ListSizes(p), "1 1 3 1 1 1 1 1 1 1 1 1 1 1 1 ");
  // The positions differ from the -1 of a new project, so a Reset that put them back would show.
  // Of the members set from here on, writeModel is the one that Reset must return to its created
  // state.
  p.generalPos = 4;
  p.compliancePos = 5;
  p.recProjectPos = 9;
  p.recProject.position = 9;
  p.earlierCertificateText = "earlier";
  p.auditText << "block";
  p.modelOutputPath = "house_BDL.inp";
  p.writeModel = true;

  p.Reset();
  EXPECT_EQ(ListSizes(p), kEmptyLists);
  EXPECT_FALSE(p.writeModel);
  EXPECT_EQ(p.generalPos, 4);
  EXPECT_EQ(p.compliancePos, 5);
  EXPECT_EQ(p.recProjectPos, 9);
  EXPECT_EQ(p.recProject.position, 9);
  EXPECT_EQ(p.earlierCertificateText, "earlier");
  EXPECT_EQ(p.auditText.str(), "block");
  EXPECT_EQ(p.modelOutputPath, "house_BDL.inp");
}

// A record standing for the stored object at position `at`.
template <class Record>
Record At(int at) {
  Record record;
  record.position = at;
  return record;
}

TEST(Project, NamesCountsEachRecordWithinItsOwnList) {
  PROJECT p;
  // The order of adding fixes the positions: "Sys A" is 0 and "Glazing" 6. The records below refer
  // to their objects by these numbers, so a name inserted here shifts those after it.
  for (const char* name : {"Sys A", "Zone 1", "Wall 1", "Win 1", "Win bridge", "Zone 2", "Glazing"}) {
    BObject object;
    object.name = name;
    p.inputStore.AddObject(object);
  }
  p.glazings.push_back(At<GLASS>(6));
  HVAC& hvac = p.hvacs.emplace_back(At<HVAC>(0));
  ZONE& zone = hvac.zones.emplace_back(At<ZONE>(1));
  WALL& wall = zone.walls.emplace_back(At<WALL>(2));
  wall.windows.emplace_back(At<WINDOW>(3)).tmBridges.push_back(At<TM_BRIDGE>(4));
  // Added last, as growing the zone list may move the zones in it; `zone` and `wall` are not used
  // after this.
  hvac.zones.push_back(At<ZONE>(5));

  // Names prints to standard output, so the text is captured there. A line gives the name, the
  // store position and the place within the list that holds the record: "Zone 2" is at position 5
  // but reads 2/2, the second of its system's two zones. "Glazing" is stored last and printed
  // first, because the listing follows the record lists and not the store.
  testing::internal::CaptureStdout();
  p.Names();
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "Glazing Id: 6  1/1\n"
            "Sys A Id: 0  1/1\n"
            "  Zone 1 Id: 1  1/2\n"
            "    Wall 1 Id: 2  1/1\n"
            "      Win 1 Id: 3  1/1\n"
            "  TM: Win bridge Id: 4  1/1\n"
            "  Zone 2 Id: 5  2/2\n");
}

// A store with the test classes and one general object (class 15) at position 0.
void LoadGeneralObject(PROJECT& p) {
  p.inputStore.Init_NOT(Fixture("engine/classes.csv"));
  BObject general;
  general.name = "Building";
  general.classNumber = 15;
  general.SetClassName("GENERAL");
  p.inputStore.AddObject(general);
  p.inputStore.FillId(0);
  // Set by hand because no input file is loaded here; the recommendation project must later show
  // this 0 as its general position.
  p.generalPos = 0;
}

TEST(RecProject, AppendedWithEveryKeywordOfItsClassAtItsDefault) {
  PROJECT p;
  LoadGeneralObject(p);
  // No object of this small store is at 7; the number only has to turn up again as
  // recProject.compliancePosition.
  p.compliancePos = 7;
  p.Create_RecProject();

  const BOC& store = p.inputStore;
  ASSERT_EQ(store.ObjectCount(), 2);
  // The general object holds position 0, so the appended one is at 1, the number that
  // recProjectPos and recProject.position must both give.
  const BObject& object = store.Object(1);
  EXPECT_EQ(object.name, "Recommendation Project");
  EXPECT_EQ(object.classNumber, 23);
  EXPECT_EQ(object.ClassName(), "REC-PROJECT");
  EXPECT_TRUE(object.sourceLines.empty());
  EXPECT_EQ(object.KeywordCount(), 3u);
  EXPECT_EQ(store.Vcod(1, "PERF-HEAT-ENERGY"), "NOT APPLICABLE");
  EXPECT_EQ(store.Vcodid(1, "PERF-HEAT-ENERGY"), 4);
  EXPECT_EQ(store.Vnum(1, "HEAT-PERCENT-CO2"), 0.0);
  EXPECT_EQ(store.Vtext(1, "REC-NOTE"), " ");  // no default: one blank

  EXPECT_EQ(p.recProjectPos, 1);
  EXPECT_EQ(p.recProject.position, 1);
  EXPECT_EQ(p.recProject.ordinal, 1);
  EXPECT_EQ(p.recProject.parentPosition, 0);
  EXPECT_EQ(p.recProject.parentOrdinal, 0);
  EXPECT_EQ(p.recProject.generalPosition, 0);
  EXPECT_EQ(p.recProject.compliancePosition, 7);
}

// The stamp is the engine's keyed digest of the input file as stored: here with a key of the
// test's own, md5("unit-test-key" followed by the file's bytes).
TEST(InputValidation, StampMustMatchTheKeyedDigestExactly) {
  // The digest below belongs to exactly these bytes, CR LF included. A change to this text or to
  // the key calls for a new digest.
  const std::string inputBytes = "\"Building\" = GENERAL\r\n..\r\n";
  const std::string digest = "9d600ac90184944c1b2cf93e976bdeaa";
  struct Case {
    const char* label;
    const char* interface;  // "INTERFACE-VAL"
    const char* stampFile;  // null: no stamp file
    const char* answer;
    const char* log;
  };
  // Named strings and not temporaries, because Case keeps bare pointers into them and they must
  // outlive the table.
  const std::string stamp = digest + "\n";
  const std::string upper = "9D600AC90184944C1B2CF93E976BDEAA\n";
  // A blank before the line end counts as part of the stamp and spoils the match, while in the
  // next text the CR LF and the whole second line do not.
  const std::string blank = digest + " \n";
  const std::string crlf = digest + "\r\nsecond line\r\n";
  const Case cases[] = {
      {"matching stamp", "TEST-INTERFACE", stamp.c_str(), "YES",
       "\nInput file validated? YES, Input file from: TEST-INTERFACE\n\n"},
      {"stamp line with CR LF", "TEST-INTERFACE", crlf.c_str(), "YES",
       "\nInput file validated? YES, Input file from: TEST-INTERFACE\n\n"},
      {"no interface named", "NONE", stamp.c_str(), "NO", "\nInput file validated? NO\n\n"},
      {"trailing blank", "TEST-INTERFACE", blank.c_str(), "NO", "\nInput file validated? NO\n\n"},
      {"upper-case digest", "TEST-INTERFACE", upper.c_str(), "NO", "\nInput file validated? NO\n\n"},
      {"no stamp file", "TEST-INTERFACE", nullptr, "NO", "\nInput file validated? NO\n\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    QuietLog log;
    const std::string input = log.Scratch().File("house.inp");
    const std::string stampPath = log.Scratch().File("house.stamp");
    WriteBytes(input, inputBytes);
    // For a null stampFile the path handed to INP_Validate names no file; that must give a plain
    // "NO", not a stop.
    if (c.stampFile != nullptr) WriteBytes(stampPath, c.stampFile);

    PROJECT p;
    LoadGeneralObject(p);
    // The digest was made with the third key. The other two differ from it, so using either of
    // them would fail the matching cases.
    p.keys.TOLVKeys = {"first", "second", "unit-test-key"};
    // With "NONE" even the matching stamp gives "NO": a named interface and a correct stamp are
    // both required.
    p.inputStore.ModKey(0, "INTERFACE-VAL", c.interface);
    p.INP_Validate(input.c_str(), stampPath.c_str());

    // The answer goes to three places that must agree: the general object's keyword, the console
    // and the log file.
    EXPECT_EQ(p.inputStore.Vcod(0, "INTERFACE-VAL-OK"), c.answer);
    EXPECT_EQ(log.Console(), c.log);
    EXPECT_EQ(testing_support::ReadBytes(log.Scratch().File("TOLV.log")), ToCrLf(c.log));
  }
}

}  // namespace
