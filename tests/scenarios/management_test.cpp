// The green-deal management scenario on the bench building of management_bench.h: which question
// degrades which parameters at which level, the shares and caps, the set in force, the values
// written into the keywords, a calculation and re-runs of the degraded building, the potential
// scores and the ordering of the management measures.
#include "management_bench.h"

#include <cmath>
#include <set>

#include "scenarios/management_rules.h"

using mgmt_testing::Building;
using testing_support::QuietLog;

namespace {

std::string ListText(const std::vector<double>& values) {
  std::string text = "(";
  for (size_t k = 0; k < values.size(); ++k) text += (k ? ", " : " ") + std::to_string(values[k]);
  return text + " )";
}

// The answers of one level of one object: question numbers, current and potential scores.
void Answer(Building& b, const std::string& object, const char* level, const std::vector<double>& ids,
            const std::vector<double>& current, const std::vector<double>& potential) {
  b.Set(object, std::string("MNG-ID-") + level, ListText(ids));
  b.Set(object, std::string("MNG-CURRENT-") + level, ListText(current));
  b.Set(object, std::string("MNG-POTENTIAL-") + level, ListText(potential));
}

std::set<std::string> DegradedHvacEntries(const HVAC& hvac, bool current) {
  std::set<std::string> names;
  for (int e = 0; e < management::kHvacEntries; ++e) {
    if (hvac.degradation[static_cast<size_t>(current ? e : e + management::kHvacEntries)] != 0) {
      names.insert(management::kHvacEntryNames[static_cast<size_t>(e)]);
    }
  }
  return names;
}

std::set<std::string> DegradedZoneEntries(const ZONE& zone, bool current) {
  std::set<std::string> names;
  const auto& set = current ? zone.degradation_current : zone.degradation_potential;
  for (int e = 0; e < management::kZoneEntries; ++e) {
    if (set[static_cast<size_t>(e)] != 0) names.insert(management::kZoneEntryNames[static_cast<size_t>(e)]);
  }
  return names;
}

const std::string kGeneral = "Managed building";

}  // namespace

// Each question, answered with a score of 0 at its own level, degrades exactly its entries by
// its full share, on the objects that its level reaches: a general question every system and
// zone, a system question that system and its zones, a zone question that zone.
TEST(ManagementDegradation, EachQuestionDegradesItsEntriesOnTheObjectsItReaches) {
  struct Case {
    int question;
    const char* level;
    std::set<std::string> hvac;
    std::set<std::string> zone;
  };
  const std::set<std::string> generalUse = {"EQUIPMENT_PW", "FRESH_AIR_RATE", "HOT_WATER_USE", "LIGHT_ILLUM",
                                            "SYS_T_HOURS"};
  const std::set<std::string> setPoints = {"COOL_SET_POINT", "FRESH_AIR_RATE", "HEAT_SET_POINT", "VENT_SFP"};
  const std::set<std::string> allHvac = {"COOL_SSEER", "DUCT_LEAKAGE_PC", "HEAT_SSEFF", "SFP"};
  const std::set<std::string> lighting = {"LIGHT_DISP_PW", "LIGHT_T_START", "LIGHT_T_END"};
  const Case cases[] = {
      {1, "GEN", {"COOL_SSEER", "HEAT_SSEFF"}, generalUse},
      {2, "GEN", {"COOL_SSEER", "HEAT_SSEFF"}, generalUse},
      {3, "GEN", {"COOL_SSEER", "HEAT_SSEFF"}, generalUse},
      {4, "GEN", {"COOL_SSEER", "HEAT_SSEFF"}, {"LIGHT_ILLUM"}},
      {5, "HVAC", {"COOL_SSEER", "HEAT_SSEFF", "SFP"}, {"FRESH_AIR_RATE", "VENT_SFP"}},
      {6, "HVAC", {"COOL_SSEER", "HEAT_SSEFF", "SFP"}, setPoints},
      {7, "HVAC", {"COOL_SSEER", "HEAT_SSEFF", "SFP"}, setPoints},
      {8, "HVAC", {"COOL_SSEER", "HEAT_SSEFF", "SFP"}, setPoints},
      {9, "HVAC", allHvac, {"COOL_SET_POINT", "HEAT_SET_POINT", "VENT_SFP"}},
      {10, "HVAC", allHvac, {"SYS_T_HOURS", "VENT_SFP"}},
      {11, "HVAC", allHvac, {"SYS_T_HOURS", "VENT_SFP"}},
      {12, "HVAC", allHvac, {"SYS_T_HOURS", "VENT_SFP"}},
      {13, "GEN", {}, lighting},
      {14, "GEN", {}, {"LIGHT_DISP_PW", "LIGHT_ILLUM", "LIGHT_T_START", "LIGHT_T_END"}},
      {15, "ZONE", {}, {"COOL_SET_POINT", "COOL_SSEER_ZONE", "HEAT_SET_POINT", "HEAT_SSEFF_ZONE", "SYS_T_HOURS"}},
      {16, "ZONE", {}, lighting},
      {17, "GEN", {}, {"COOL_SET_POINT", "HEAT_SET_POINT", "Q50_INF", "SYS_T_HOURS"}},
      {18, "GEN", {"COOL_SSEER"}, {"SYS_T_HOURS"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("question " + std::to_string(c.question));
    QuietLog log;
    Building b(log);
    const std::string level = c.level;
    const std::string object = level == "GEN" ? kGeneral : level == "HVAC" ? "Boiler system" : "Office zone";
    Answer(b, object, c.level, {double(c.question)}, {0}, {0});
    b.project.fCALC_DEGRADATION(b.Defaults(), b.Tables());

    const bool general = level == "GEN";
    const bool zoneOnly = level == "ZONE";
    for (bool current : {true, false}) {
      EXPECT_EQ(DegradedHvacEntries(b.System(0), current), c.hvac);
      EXPECT_EQ(DegradedZoneEntries(b.Zone(0, 0), current), c.zone);
      EXPECT_EQ(DegradedZoneEntries(b.Zone(0, 1), current), zoneOnly ? std::set<std::string>{} : c.zone);
      EXPECT_EQ(DegradedHvacEntries(b.System(1), current), general ? c.hvac : std::set<std::string>{});
      EXPECT_EQ(DegradedZoneEntries(b.Zone(1, 0), current), general ? c.zone : std::set<std::string>{});
    }
    // A score of 0 degrades by the whole share of the library.
    for (int e = 0; e < management::kZoneEntries; ++e) {
      const std::string name = management::kZoneEntryNames[static_cast<size_t>(e)];
      if (!c.zone.count(name)) continue;
      EXPECT_EQ(b.Zone(0, 0).degradation_current[static_cast<size_t>(e)],
                b.Defaults().Value("dDeg_" + name + "_Q" + std::to_string(c.question)));
    }
  }
}

// A number that its level does not handle, 0 included, degrades nothing; an unanswered list
// (first score negative) leaves its level out whatever follows.
TEST(ManagementDegradation, QuestionsOfAnotherLevelAndUnansweredListsDegradeNothing) {
  QuietLog log;
  Building b(log);
  Answer(b, kGeneral, "GEN", {5, 15, 0}, {0, 0, 0}, {0, 0, 0});
  Answer(b, "Boiler system", "HVAC", {1, 13, 16}, {0, 0, 0}, {0, 0, 0});
  Answer(b, "Office zone", "ZONE", {1, 5}, {0, 0}, {0, 0});
  Answer(b, "Second zone", "ZONE", {15, 16}, {-5555, 0}, {0, 0});
  b.project.fCALC_DEGRADATION(b.Defaults(), b.Tables());
  for (size_t s = 0; s < 2; ++s) {
    EXPECT_TRUE(DegradedHvacEntries(b.System(s), true).empty());
    EXPECT_TRUE(DegradedHvacEntries(b.System(s), false).empty());
    for (size_t z = 0; z < b.System(s).zones.size(); ++z) {
      EXPECT_TRUE(DegradedZoneEntries(b.Zone(s, z), true).empty());
      EXPECT_TRUE(DegradedZoneEntries(b.Zone(s, z), false).empty());
    }
  }
}

// The heating efficiency of a system (share 5, cap 10 in the shipped library) from general
// questions 1 to 3: contributions of all answers add before the cap; a score equal to the
// maximum 3 adds nothing, one above it lowers the entry (no lower limit); at a later stage the
// current set stays 0 while the potential set is computed as at the first.
TEST(ManagementDegradation, SharesAddUpToTheirCapInBothSets) {
  struct Case {
    const char* what;
    std::vector<double> ids, current, potential;
    const char* stage;
    double currentEntry, potentialEntry;
  };
  const Case cases[] = {
      {"one answer of 0", {1}, {0}, {1}, "Stage 1", 5, 5.0 * 2 / 3},
      {"two answers of 0: at the cap", {1, 2}, {0, 0}, {3, 3}, "Stage 1", 10, 0},
      {"three answers of 0: capped", {1, 2, 3}, {0, 0, 0}, {1, 1, 1}, "Stage 1", 10, 10},
      {"a score of 1 of 3", {1}, {1}, {2}, "Stage 1", 5.0 * 2 / 3, 5.0 / 3},
      {"scores at the maximum", {1, 2}, {3, 3}, {3, 3}, "Stage 1", 0, 0},
      {"a score above the maximum", {1}, {6}, {6}, "Stage 1", -5, -5},
      {"the same question twice adds twice", {4, 4}, {2, 2}, {3, 3}, "Stage 1", 5.0 * 2 / 3, 0},
      {"a later stage", {1, 2, 3}, {0, 0, 0}, {1, 2, 3}, "Stage 2", 0, 5.0 * 2 / 3 + 5.0 / 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QuietLog log;
    Building b(log);
    b.Set("Compliance", "GD-STAGE", c.stage);
    Answer(b, kGeneral, "GEN", c.ids, c.current, c.potential);
    b.project.fCALC_DEGRADATION(b.Defaults(), b.Tables());
    for (size_t s = 0; s < 2; ++s) {
      EXPECT_NEAR(b.System(s).degradation[management::kHeatSseff], c.currentEntry, 1e-12);
      EXPECT_NEAR(b.System(s).degradation[management::kHeatSseff + management::kHvacEntries], c.potentialEntry,
                  1e-12);
    }
  }
}

// Computing the sets twice gives the same sets (they are not added twice).
TEST(ManagementDegradation, ComputingTheSetsAgainGivesTheSameSets) {
  QuietLog log;
  Building b(log);
  Answer(b, kGeneral, "GEN", {1, 17}, {0, 1}, {1, 2});
  Answer(b, "Boiler system", "HVAC", {9}, {1}, {2});
  b.project.fCALC_DEGRADATION(b.Defaults(), b.Tables());
  const auto hvac = b.System(0).degradation;
  const auto zone = b.Zone(0, 0).degradation_current;
  b.project.fCALC_DEGRADATION(b.Defaults(), b.Tables());
  EXPECT_EQ(b.System(0).degradation, hvac);
  EXPECT_EQ(b.Zone(0, 0).degradation_current, zone);
  EXPECT_NEAR(zone[management::kAirPermeability], 10.0 * 2 / 3, 1e-12);  // question 17 at 1 of 3
}

// A share or cap that the library lacks stops the computation: no missing value degrades a
// building.
TEST(ManagementDegradation, AMissingShareOrCapStops) {
  for (const char* name : {"dCap_SFP", "dDeg_Q50_INF_Q17"}) {
    SCOPED_TRACE(name);
    QuietLog log;
    Building b(log);
    std::string text = testing_support::ReadBytes(rec_testing::DataFile("VARNLib/VARNlibraryDef.lib"));
    std::string kept;
    size_t at = 0;
    while (at < text.size()) {
      size_t end = text.find('\n', at);
      end = end == std::string::npos ? text.size() : end + 1;
      const std::string line = text.substr(at, end - at);
      if (line.find(std::string(" ") + name + " ") == std::string::npos) kept += line;
      at = end;
    }
    const std::string path = log.Scratch().File("defaults.lib");
    testing_support::WriteBytes(path, kept);
    PROJECTDefaults defaults;
    defaults.Init(path);
    try {
      b.project.fCALC_DEGRADATION(defaults, b.Tables());
      ADD_FAILURE() << "no stop";
    } catch (const RunStop& stop) {
      EXPECT_EQ(stop.status(), 1);
    }
    EXPECT_NE(log.Console().find(std::string("ERROR: Missing library value ") + name), std::string::npos)
        << log.Console();
  }
}

namespace {

// Fills every entry of the set in force of every object with the same percentages.
void FillSets(Building& b, double hvacPercent, const std::array<double, management::kZoneEntries>& zone) {
  for (HVAC& hvac : b.project.hvacs) {
    hvac.degradation.fill(hvacPercent);
    for (ZONE& z : hvac.zones) {
      z.degradation_current = zone;
      z.degradation_potential = zone;
    }
  }
}

std::array<double, management::kZoneEntries> Uniform(double percent) {
  std::array<double, management::kZoneEntries> a{};
  a.fill(percent);
  return a;
}

}  // namespace

// The set in force written into the keywords, worked by hand: 10 per cent everywhere lowers the
// efficiencies by a tenth and raises fans, leakage, gains, air, water and hours by a tenth, but
// leaves an efficiency or fan power that is not given (-6666) alone.
TEST(ManagementDegradation, AppliesTheSetInForceToTheKeywords) {
  QuietLog log;
  Building b(log);
  b.Set("Boiler system", "COOL-SSEER", "-6666");
  b.Set("Boiler system", "SFP", "2");
  b.Set("Boiler system", "DUCT-LEAKAGE-PC", "5");
  b.Set("Office zone", "LIGHT-DISP-PW", "4");
  b.Set("Office zone", "VENT-SFP", "1.5");
  const double heatSseff = b.Num("Boiler system", "HEAT-SSEFF");
  const double genSseff = b.Num("Boiler system", "HEAT-GEN-SEFF");
  const double water = b.Num("Gas water heater", "HVAC-SYSTEM-EFF");
  const std::vector<double> heatSet = b.List("Office zone", "HEAT-SET-POINT");
  const std::vector<double> coolSet = b.List("Office zone", "COOL-SET-POINT");
  const std::vector<double> equipment = b.List("Office zone", "EQUP-HG-SEN");
  const std::vector<double> hotWater = b.List("Office zone", "DHW");
  FillSets(b, 10, Uniform(10));
  b.project.fAPPLY_DEGRADATION(b.Defaults(), b.Tables());

  EXPECT_EQ(b.Num("Boiler system", "COOL-SSEER"), -6666);
  EXPECT_NEAR(b.Num("Boiler system", "HEAT-SSEFF"), 0.9 * heatSseff, 1e-6);
  EXPECT_NEAR(b.Num("Boiler system", "HEAT-GEN-SEFF"), 0.9 * genSseff, 1e-6);
  EXPECT_NEAR(b.Num("Boiler system", "SFP"), 2.2, 1e-9);
  EXPECT_NEAR(b.Num("Boiler system", "DUCT-LEAKAGE-PC"), 5.5, 1e-9);
  EXPECT_NEAR(b.Num("Gas water heater", "HVAC-SYSTEM-EFF"), 0.9 * water, 1e-6);
  EXPECT_NEAR(b.Num("Office zone", "Q50-INF"), 16.5, 1e-9);
  EXPECT_NEAR(b.Num("Office zone", "LIGHT-DISP-PW"), 4.4, 1e-9);
  EXPECT_NEAR(b.Num("Office zone", "VENT-SFP"), 1.65, 1e-9);
  const std::vector<double> heatAfter = b.List("Office zone", "HEAT-SET-POINT");
  const std::vector<double> coolAfter = b.List("Office zone", "COOL-SET-POINT");
  const std::vector<double> equipmentAfter = b.List("Office zone", "EQUP-HG-SEN");
  const std::vector<double> hotWaterAfter = b.List("Office zone", "DHW");
  ASSERT_EQ(heatAfter.size(), 12u);
  ASSERT_EQ(coolAfter.size(), 12u);
  for (size_t m = 0; m < 12; ++m) {
    // A set point at or below 0 (no heating, no cooling) is written back as it was.
    EXPECT_NEAR(heatAfter[m], heatSet[m] > 0 ? 1.1 * heatSet[m] : heatSet[m], 1e-4);
    EXPECT_NEAR(coolAfter[m], coolSet[m] > 0 ? 0.9 * coolSet[m] : coolSet[m], 1e-4);
    EXPECT_NEAR(equipmentAfter[m], 1.1 * equipment[m], 1e-4 * std::max(1.0, equipment[m]));
    EXPECT_NEAR(hotWaterAfter[m], 1.1 * hotWater[m], 1e-4 * std::max(1.0, hotWater[m]));
  }
}

// Lighting times and system hours by hand: with start 8, end 17 and 10 hours, an end that moves
// to 18 gives 10 x 11/10 = 11 hours; an end of 22 raised by a tenth stops at 23; a start scaled
// below 0 becomes 0; system hours never exceed the month's hours (24 x its days).
TEST(ManagementDegradation, LightingTimesAndSystemHoursStayWithinTheDay) {
  struct Case {
    const char* what;
    double start, end, hours, startPercent, endPercent;
    double newStart, newEnd, newHours;
  };
  const Case cases[] = {
      {"end to 18", 8, 17, 10, 0, 100.0 / 17, 8, 18, 11},
      {"end of 22 raised by a tenth", 8, 22, 15, 0, 10, 8, 23, 16},
      {"start below 0", 8, 17, 10, 150, 0, 0, 17, 18},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QuietLog log;
    Building b(log);
    const auto twelve = [](double v) { return ListText(std::vector<double>(12, v)); };
    b.Set("Office zone", "LIGHT-T-START", twelve(c.start));
    b.Set("Office zone", "LIGHT-T-END", twelve(c.end));
    b.Set("Office zone", "LIGHT-T-HOURS", twelve(c.hours));
    b.Set("Office zone", "SYS-T-HOURS", twelve(700));
    std::array<double, management::kZoneEntries> zone{};
    zone[management::kLightStart] = c.startPercent;
    zone[management::kLightEnd] = c.endPercent;
    zone[management::kSystemHours] = 10;
    FillSets(b, 0, zone);
    b.project.fAPPLY_DEGRADATION(b.Defaults(), b.Tables());
    const std::vector<double> start = b.List("Office zone", "LIGHT-T-START");
    const std::vector<double> end = b.List("Office zone", "LIGHT-T-END");
    const std::vector<double> hours = b.List("Office zone", "LIGHT-T-HOURS");
    const std::vector<double> system = b.List("Office zone", "SYS-T-HOURS");
    const double days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (size_t m = 0; m < 12; ++m) {
      EXPECT_NEAR(start[m], c.newStart, 1e-4);
      EXPECT_NEAR(end[m], c.newEnd, 1e-4);
      EXPECT_NEAR(hours[m], c.newHours, 1e-4);
      EXPECT_NEAR(system[m], std::min(770.0, 24 * days[m]), 1e-9);
    }
    // The lighting calculation reads the zone's copy of the times, which follows them.
    EXPECT_NEAR(b.Zone(0, 0).light_t_end[0], c.newEnd, 1e-4);
  }
}

// The set in force: the current set for the actual building at the first stage, the potential
// set at a later stage and for the potentially-managed building; nothing outside green deal.
TEST(ManagementDegradation, TheSetInForceFollowsTheStageAndTheBuilding) {
  struct Case {
    const char* what;
    const char* buildingCase;
    const char* gdType;
    const char* stage;
    double factor;
  };
  const Case cases[] = {
      {"actual, first stage", "", "Green Deal", "Stage 1", 0.9},
      {"actual, later stage", "", "Green Deal", "Stage 2", 0.8},
      {"potentially managed, first stage", "PMB", "Green Deal", "Stage 1", 0.8},
      {"not a green-deal run", "", "None", "Stage 1", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QuietLog log;
    Building b(log, c.buildingCase);
    b.Set("Compliance", "GD-TYPE", c.gdType);
    b.Set("Compliance", "GD-STAGE", c.stage);
    const double before = b.Num("Boiler system", "HEAT-GEN-SEFF");
    for (HVAC& hvac : b.project.hvacs) {
      for (int e = 0; e < management::kHvacEntries; ++e) {
        hvac.degradation[static_cast<size_t>(e)] = 10;
        hvac.degradation[static_cast<size_t>(e + management::kHvacEntries)] = 20;
      }
    }
    b.project.fAPPLY_DEGRADATION(b.Defaults(), b.Tables());
    EXPECT_NEAR(b.Num("Boiler system", "HEAT-GEN-SEFF"), c.factor * before, 1e-6);
  }
}

// The degraded building is calculated with its degraded values, once: applying the degradation
// again changes nothing, and re-runs of the building (set up again from its keywords, which
// derives the activity values afresh) give the figures of its first calculation.
TEST(ManagementDegradation, DegradationRaisesTheEnergyAndReRunsDoNotCompoundIt) {
  QuietLog log;
  Building plain(log);
  plain.Calc();
  const double plainTotal = plain.Num(kGeneral, "Q-TOTAL");

  Building b(log);
  Answer(b, kGeneral, "GEN", {1, 2, 3, 4, 13, 14, 17, 18}, {0, 1, 0, 1, 0, 1, 0, 1}, {});
  Answer(b, "Boiler system", "HVAC", {5, 6, 7, 8, 9, 10, 11, 12}, {0, 0, 1, 1, 2, 2, 0, 0}, {});
  Answer(b, "Office zone", "ZONE", {15, 16}, {0, 0}, {});
  b.Scenario();
  const std::string heatSet = b.Text("Office zone", "HEAT-SET-POINT");
  b.project.fAPPLY_DEGRADATION(b.Defaults(), b.Tables());
  EXPECT_EQ(b.Text("Office zone", "HEAT-SET-POINT"), heatSet) << "applied once";
  b.Calc();
  const double degraded = b.Num(kGeneral, "Q-TOTAL");
  EXPECT_GT(degraded, plainTotal * 1.01);
  // The calculation raises the set points it found by the stratification rise.
  const std::string calculated = b.Text("Office zone", "HEAT-SET-POINT");

  b.ReRun();
  EXPECT_EQ(b.Text("Office zone", "HEAT-SET-POINT"), calculated);
  EXPECT_NEAR(b.Num(kGeneral, "Q-TOTAL"), degraded, 1e-6 * degraded);
  b.ReRun();
  EXPECT_NEAR(b.Num(kGeneral, "Q-TOTAL"), degraded, 1e-6 * degraded);
  EXPECT_EQ(b.Text("Office zone", "HEAT-SET-POINT"), calculated);
}

// Potential scores with the shipped bounds (minimum 1, maximum 3): 0 rises to the minimum, a
// score below the maximum rises by one, a score at or above it stays. A system without heating
// or cooling keeps its scores, and its zones keep question 1.
TEST(ManagementScores, PotentialScoresRiseTowardsTheMaximum) {
  QuietLog log;
  Building b(log);
  Answer(b, kGeneral, "GEN", {}, {0, 1, 2, 3, 5, 0, 1, 2}, {});
  Answer(b, "Boiler system", "HVAC", {}, {0, 1, 2, 3, 0, 1, 2, 3}, {});
  Answer(b, "Office zone", "ZONE", {}, {0, 2}, {});
  Answer(b, "Third zone", "ZONE", {}, {0, 0}, {});
  b.Set("Heat pump system", "TYPE", "No Heating or Cooling");
  Answer(b, "Heat pump system", "HVAC", {}, {0, 1, 2, 3, 0, 1, 2, 3}, {});
  b.project.fSET_POTENTIAL_SCORES(b.Defaults(), b.Tables());
  EXPECT_EQ(b.Text(kGeneral, "MNG-POTENTIAL-GEN"), "{ 1, 2, 3, 3, 5, 1, 2, 3 }");
  EXPECT_EQ(b.Text("Boiler system", "MNG-POTENTIAL-HVAC"), "{ 1, 2, 3, 3, 1, 2, 3, 3 }");
  EXPECT_EQ(b.Text("Office zone", "MNG-POTENTIAL-ZONE"), "{ 1, 3 }");
  EXPECT_EQ(b.Text("Heat pump system", "MNG-POTENTIAL-HVAC"), "{ 0, 1, 2, 3, 0, 1, 2, 3 }");
  EXPECT_EQ(b.Text("Third zone", "MNG-POTENTIAL-ZONE"), "{ 0, 1 }");
  // An unanswered list gets no potential list.
  EXPECT_EQ(b.List("Second zone", "MNG-POTENTIAL-ZONE"), std::vector<double>{-5555});
}

// The ordering of the measures: the candidates are the questions whose potential beats the
// current score (over systems and zones the smallest such potential); priority 1 first (6, 7, 8,
// 15 in the shipped table), then 1.5 (question 13, or 5 when lighting dominates), then 2, then 3.
TEST(ManagementOrder, MeasuresAreOrderedByPriority) {
  struct Case {
    const char* what;
    double lighting;
    std::vector<double> generalCurrent, generalPotential;
    std::vector<double> ids, scores;
  };
  const std::vector<double> noGeneral = {-5555};
  const Case cases[] = {
      {"heating dominates", 100, {0, 3, 3, 3, 0, 3, 3, 0}, {1, 3, 3, 3, 1, 3, 3, 1},
       {6, 15, 13, 1, 5, 18}, {2, 1, 1, 1, 2, 1}},
      {"lighting dominates", 1e9, {0, 3, 3, 3, 0, 3, 3, 0}, {1, 3, 3, 3, 1, 3, 3, 1},
       {6, 15, 5, 1, 13, 18}, {2, 1, 2, 1, 1, 1}},
      {"lighting equal to heating does not dominate", -1, {3, 3, 3, 3, 3, 3, 3, 3}, {3, 3, 3, 3, 3, 3, 3, 3},
       {6, 15, 5}, {2, 1, 2}},
      {"general questions of an unanswered list are no candidates", 100, {-1, 0, 0, 0, 0, 0, 0, 0},
       {1, 1, 1, 1, 1, 1, 1, 1}, {6, 15, 5}, {2, 1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QuietLog log;
    Building b(log);
    // Question 5 improves on the boiler system to 2; question 6 on both systems, to 3 and 2.
    Answer(b, "Boiler system", "HVAC", {}, {1, 2, 3, 3, 3, 3, 3, 3}, {2, 3, 3, 3, 3, 3, 3, 3});
    Answer(b, "Heat pump system", "HVAC", {}, {3, 1, 3, 3, 3, 3, 3, 3}, {3, 2, 3, 3, 3, 3, 3, 3});
    // Zone question 15 improves on the office zone; the third zone is at the maximum.
    Answer(b, "Office zone", "ZONE", {}, {0, 3}, {1, 3});
    Answer(b, "Third zone", "ZONE", {}, {3, 3}, {3, 3});
    Answer(b, kGeneral, "GEN", {}, c.generalCurrent, c.generalPotential);
    b.Set(kGeneral, "KWH-HEAT", "1000");
    b.Set(kGeneral, "KWH-COOL", "10");
    b.Set(kGeneral, "KWH-LI", std::to_string(c.lighting < 0 ? 1000 : c.lighting));
    b.project.fPREP_MANAGEMENT_MEASURES(b.Defaults(), b.Tables());
    EXPECT_EQ(b.List(kGeneral, "MNG-ID-ORDERED"), c.ids);
    EXPECT_EQ(b.List(kGeneral, "MNG-POTENTIAL-ORDERED"), c.scores);
  }
}

TEST(ManagementOrder, NoCandidateGivesTheMissingMarker) {
  QuietLog log;
  Building b(log);
  b.project.fPREP_MANAGEMENT_MEASURES(b.Defaults(), b.Tables());
  EXPECT_EQ(b.Text(kGeneral, "MNG-ID-ORDERED"), "{ -5555 }");
  EXPECT_EQ(b.Text(kGeneral, "MNG-POTENTIAL-ORDERED"), "{ -5555 }");
}

// A system whose list is unanswered (first score negative) offers nothing: question 6 then takes
// the boiler system's potential 3, and the zones of that system still count.
TEST(ManagementOrder, AnUnansweredSystemListOffersNoMeasure) {
  QuietLog log;
  Building b(log);
  Answer(b, "Boiler system", "HVAC", {}, {3, 2, 3, 3, 3, 3, 3, 3}, {3, 3, 3, 3, 3, 3, 3, 3});
  Answer(b, "Heat pump system", "HVAC", {}, {-1, 1, 3, 3, 3, 3, 3, 3}, {3, 2, 3, 3, 3, 3, 3, 3});
  Answer(b, "Third zone", "ZONE", {}, {3, 1}, {3, 2});
  b.project.fPREP_MANAGEMENT_MEASURES(b.Defaults(), b.Tables());
  EXPECT_EQ(b.List(kGeneral, "MNG-ID-ORDERED"), (std::vector<double>{6, 16}));
  EXPECT_EQ(b.List(kGeneral, "MNG-POTENTIAL-ORDERED"), (std::vector<double>{3, 2}));
}

// A score maximum of 0 gives no share (not a division by zero): nothing is degraded.
TEST(ManagementDegradation, AZeroMaximumGivesNoShare) {
  QuietLog log;
  Building b(log);
  const double saved = b.Tables().Value("tMAX_SCORE_GENERAL", 1, 1);
  b.Tables().ValueMod("tMAX_SCORE_GENERAL", 1, 1, 0);
  Answer(b, kGeneral, "GEN", {1}, {0}, {1});
  b.project.fCALC_DEGRADATION(b.Defaults(), b.Tables());
  b.Tables().ValueMod("tMAX_SCORE_GENERAL", 1, 1, saved);
  for (double d : b.System(0).degradation) EXPECT_EQ(d, 0);
  for (double d : b.Zone(0, 0).degradation_current) EXPECT_EQ(d, 0);
}
