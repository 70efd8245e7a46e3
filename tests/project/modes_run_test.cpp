// The modes of the heat balance that neither example uses, in one building of two zones
// (tests/fixtures/runs/modes.inp): a mixed-mode fan-coil system, night ventilation of a zone
// under a split system, intermittent operation, and the overheating cooling mode. Its whole run
// is pinned by the golden runs; here its figures are checked by identities that hold whatever
// the library's data: monthly lists sum to their annual figures, the night flow stays within its
// limit and its ratio is the flow over that limit, and each mode only ever lowers the demand it
// acts on, against the same building calculated without it.
#include "project_test_support.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "load_support.h"

using project_testing::LoadAs;
using project_testing::Shipped;
using testing_support::Fixture;
using testing_support::QuietLog;
using testing_support::ReadBytes;

namespace {

std::string ModesText() { return ReadBytes(Fixture("runs/modes.inp")); }

// The fixture with one keyword line replaced.
std::string ModesWith(const std::string& line, const std::string& replacement) {
  std::string text = ModesText();
  const size_t at = text.find(line + "\n");
  EXPECT_NE(at, std::string::npos) << line;
  if (at != std::string::npos) text.replace(at, line.size(), replacement);
  return text;
}

struct Calculated {
  project_testing::Loaded loaded;
  const BOC& Store() const { return loaded.Store(); }
  int Zone(const std::string& name) const {
    for (int i = 0; i < Store().ObjectCount(); ++i) {
      if (Store().Object(i).ClassName() == "ZONE" && Store().Object(i).name == name) return i;
    }
    ADD_FAILURE() << "no zone " << name;
    return 0;
  }
  std::vector<double> List(const std::string& zone, const char* keyword) const {
    return Store().Vlnum(Zone(zone), keyword);
  }
};

Calculated LoadAndCalculate(const QuietLog& log, const std::string& text, const std::string& coolMode = "NORMAL") {
  Calculated c{project_testing::LoadText(log, text, LoadAs{coolMode, ""})};
  EXPECT_FALSE(c.loaded.stopped) << log.Console();
  if (!c.loaded.stopped) {
    project_testing::Libraries& l = Shipped();
    c.loaded.project->Calc(l.defaults, l.tables, l.hvgTables);
  }
  return c;
}

double Sum(const std::vector<double>& v) { return std::accumulate(v.begin(), v.end(), 0.0); }

// Six significant digits, the precision of every stored figure.
::testing::AssertionResult SameToStoredDigits(double a, double b) {
  if (std::abs(a - b) <= 1e-5 * std::max({1.0, std::abs(a), std::abs(b)})) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << a << " against " << b;
}

// Every month of `lower` at most its month of `higher`, and the year strictly lower.
void ExpectLowerInEveryMonth(const std::vector<double>& lower, const std::vector<double>& higher) {
  ASSERT_EQ(lower.size(), 12u);
  ASSERT_EQ(higher.size(), 12u);
  for (size_t m = 0; m < 12; ++m) EXPECT_LE(lower[m], higher[m] * (1 + 1e-6) + 1e-9) << "month " << m + 1;
  EXPECT_LT(Sum(lower), Sum(higher));
}

TEST(Modes, WholeRunEndsCompleteWithEveryLookupFound) {
  QuietLog log;
  TOLV controller;
  const auto run = project_testing::RunInput(log, ModesText(), &controller);
  ASSERT_EQ(run.status, 0) << log.Console();
  EXPECT_EQ(log.Console().find("WARNING"), std::string::npos) << log.Console();
  EXPECT_EQ(controller.defaults.MissingLookups() + controller.tables.MissingLookups() +
                controller.hvgTables.MissingLookups() + controller.activityTables.MissingLookups(),
            0);
}

TEST(Modes, MonthlyFiguresSumToTheirYears) {
  QuietLog log;
  const Calculated c = LoadAndCalculate(log, ModesText());
  for (const char* zone : {"South studio", "North studio"}) {
    SCOPED_TRACE(zone);
    const int z = c.Zone(zone);
    for (const auto& [monthly, annual] : {std::pair{"Q-DEM-HEAT-M-ROOM", "Q-DEM-HEAT-ROOM"},
                                          std::pair{"Q-DEM-COOL-M-ROOM", "Q-DEM-COOL-ROOM"},
                                          std::pair{"Q-DEM-HEAT-M", "Q-DEM-HEAT"}}) {
      EXPECT_TRUE(SameToStoredDigits(Sum(c.Store().Vlnum(z, monthly)), c.Store().Vnum(z, annual))) << monthly;
    }
    EXPECT_GT(c.Store().Vnum(z, "Q-DEM-COOL-ROOM"), 0);
    // The reduction factors of intermittent operation lie within (0, 1], some below 1.
    for (const char* red : {"HEAT-INTERMIT-RED", "COOL-INTERMIT-RED"}) {
      const std::vector<double> factors = c.List(zone, red);
      ASSERT_EQ(factors.size(), 12u) << red;
      for (double f : factors) {
        EXPECT_GT(f, 0) << red;
        EXPECT_LE(f, 1) << red;
      }
      EXPECT_LT(*std::min_element(factors.begin(), factors.end()), 1) << red;
    }
  }
}

TEST(Modes, NightVentilationStaysWithinItsLimitAndOnlyLowersTheCoolingDemand) {
  QuietLog log;
  const Calculated c = LoadAndCalculate(log, ModesText());
  const int z = c.Zone("North studio");
  const double largest = c.Store().Vnum(z, "MAX-FLOW-NC");
  const std::vector<double> flow = c.List("North studio", "OPT-FLOW-NC");
  const std::vector<double> ratio = c.List("North studio", "RATIO-OPT-MAX-NC");
  const std::vector<double> loss = c.List("North studio", "Q-VENT-COOL-NC");
  const std::vector<double> months = {0, 0, 0, 0, 1, 1, 1, 1, 1, 0, 0, 0};  // tNIGHT_COOL_MONTH
  ASSERT_EQ(flow.size(), 12u);
  for (size_t m = 0; m < 12; ++m) {
    SCOPED_TRACE(m + 1);
    EXPECT_GE(flow[m], 0);
    EXPECT_LE(flow[m], largest);
    EXPECT_TRUE(SameToStoredDigits(ratio[m], flow[m] / largest));
    if (months[m] == 0) {
      EXPECT_EQ(flow[m] + loss[m], 0);
    }
  }
  EXPECT_GT(Sum(loss), 0);
  // The zone without its night ventilation needs more cooling in the night-cooling months, and
  // the same in the others; the other zone is not touched.
  QuietLog log2;
  const Calculated without = LoadAndCalculate(log2, ModesWith("   NIGHT-COOLING = YES", "   NIGHT-COOLING = NO"));
  ExpectLowerInEveryMonth(c.List("North studio", "Q-DEM-COOL-M-ROOM"), without.List("North studio", "Q-DEM-COOL-M-ROOM"));
  for (double f : without.List("North studio", "OPT-FLOW-NC")) EXPECT_EQ(f, 0);
  EXPECT_EQ(c.List("South studio", "Q-DEM-COOL-M-ROOM"), without.List("South studio", "Q-DEM-COOL-M-ROOM"));
}

TEST(Modes, MixedModeRaisesTheCoolingSetPointAndOnlyLowersTheCoolingDemand) {
  QuietLog log;
  const Calculated mixed = LoadAndCalculate(log, ModesText());
  QuietLog log2;
  const Calculated plain = LoadAndCalculate(log2, ModesWith("   MIXED-MODE = YES", "   MIXED-MODE = NO"));
  ExpectLowerInEveryMonth(mixed.List("South studio", "Q-DEM-COOL-M-ROOM"), plain.List("South studio", "Q-DEM-COOL-M-ROOM"));
  EXPECT_EQ(mixed.List("North studio", "Q-DEM-COOL-M-ROOM"), plain.List("North studio", "Q-DEM-COOL-M-ROOM"));
  // The zone's own set points are kept; the mixed-mode figure (27 degC, above them) applies in the
  // balance.
  EXPECT_EQ(mixed.List("South studio", "COOL-SET-POINT"), plain.List("South studio", "COOL-SET-POINT"));
  EXPECT_GT(Shipped().defaults.Value("DMMTemp"), mixed.List("South studio", "COOL-SET-POINT")[6]);
}

TEST(Modes, IntermittentOperationOnlyLowersTheDemands) {
  QuietLog log;
  const Calculated intermittent = LoadAndCalculate(log, ModesText());
  QuietLog log2;
  const Calculated continuous =
      LoadAndCalculate(log2, ModesWith("   GAS-AVAILABILITY = YES", "   GAS-AVAILABILITY = YES\n   INTERMIT-CALC = NO"));
  for (const char* zone : {"South studio", "North studio"}) {
    SCOPED_TRACE(zone);
    ExpectLowerInEveryMonth(intermittent.List(zone, "Q-DEM-HEAT-M-ROOM"), continuous.List(zone, "Q-DEM-HEAT-M-ROOM"));
  }
  // The continuous run writes no reduction factors of its own.
  EXPECT_NE(intermittent.List("South studio", "HEAT-INTERMIT-RED"), continuous.List("South studio", "HEAT-INTERMIT-RED"));
}

// Switched to the overheating mode after its normal calculation and calculated again, the
// building writes every cooling result of the heat balance to the "-OH" lists, at the overheating
// set point (28 degC, above the zones' 24), with night ventilation off, and leaves the plain lists
// (the night ventilation's among them) as the normal calculation wrote them; the figures still sum to their years, and calculated once
// more in that mode, the store is the same.
TEST(Modes, OverheatingModeWritesItsOwnCoolingResults) {
  QuietLog log;
  Calculated c = LoadAndCalculate(log, ModesText());
  const std::vector<double> plainSouth = c.List("South studio", "Q-DEM-COOL-M-ROOM");
  const std::vector<double> plainNorth = c.List("North studio", "Q-DEM-COOL-M-ROOM");
  const std::vector<double> nightFlow = c.List("North studio", "OPT-FLOW-NC");
  project_testing::Libraries& l = Shipped();
  c.loaded.project->SetCoolSetPointMode("OVERHEATING");
  c.loaded.project->Calc(l.defaults, l.tables, l.hvgTables);
  EXPECT_EQ(c.Store().Vcod(c.loaded.project->generalPos, "COOL-SET-POINT-MODE"), "OVERHEATING");
  for (const char* zone : {"South studio", "North studio"}) {
    SCOPED_TRACE(zone);
    const int z = c.Zone(zone);
    const std::vector<double> overheating = c.List(zone, "Q-DEM-COOL-M-ROOM-OH");
    ASSERT_EQ(overheating.size(), 12u);
    EXPECT_GT(Sum(overheating), 0);
    EXPECT_TRUE(SameToStoredDigits(Sum(overheating), c.Store().Vnum(z, "Q-DEM-COOL-ROOM-OH")));
    EXPECT_EQ(c.List(zone, "GAIN-LOSS-RATIO-C-OH").size(), 12u);
  }
  EXPECT_EQ(c.List("South studio", "Q-DEM-COOL-M-ROOM"), plainSouth);
  EXPECT_EQ(c.List("North studio", "Q-DEM-COOL-M-ROOM"), plainNorth);
  EXPECT_EQ(c.List("North studio", "OPT-FLOW-NC"), nightFlow);  // a plain list too: not run, not rewritten
  // The plain zone (no mixed mode) cools less at 28 degC than it does at 24 without night cooling.
  QuietLog log2;
  const Calculated withoutNightCooling = LoadAndCalculate(log2, ModesWith("   NIGHT-COOLING = YES", "   NIGHT-COOLING = NO"));
  ExpectLowerInEveryMonth(c.List("North studio", "Q-DEM-COOL-M-ROOM-OH"),
                          withoutNightCooling.List("North studio", "Q-DEM-COOL-M-ROOM"));

  auto snapshot = [&c] {
    std::vector<std::string> all;
    for (int i = 0; i < c.Store().ObjectCount(); ++i) {
      c.Store().Object(i).ForEachByName(
          [&](const std::string& k, const KeywordValue& v) { all.push_back(std::to_string(i) + " " + k + " " + v.Text()); });
    }
    return all;
  };
  const std::vector<std::string> first = snapshot();
  c.loaded.project->Calc(l.defaults, l.tables, l.hvgTables);
  EXPECT_TRUE(snapshot() == first);
}

}  // namespace
