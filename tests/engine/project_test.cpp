// The engine headers come before GoogleTest: their debug listings are named TEST, like
// GoogleTest's macro.
#include "engine/project.h"

#include <gtest/gtest.h>

#include <string>

#include "test_support.h"

namespace {

// The sizes of the fifteen object lists, in one text for a readable comparison.
std::string ListSizes(const PROJECT& p) {
  std::string s;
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
  p.hvacs.emplace_back().zones.emplace_back().walls.emplace_back().windows.emplace_back().tmBridges.emplace_back();
  p.solarCollectors.emplace_back();
  p.activities.emplace_back();
  p.meteredData.emplace_back().meters.emplace_back();
  p.generals.emplace_back().improvementMeasures.emplace_back();
  p.compliances.emplace_back();
  p.userRecommendations.emplace_back();
  ASSERT_EQ(ListSizes(p), "1 1 3 1 1 1 1 1 1 1 1 1 1 1 1 ");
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
  hvac.zones.push_back(At<ZONE>(5));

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

}  // namespace
