// The envelope and lighting recommendations, worked by hand from the test library (see
// recommendation_bench.h).
#include "recommendation_bench.h"

#include <set>
#include <utility>
#include <vector>

using rec_testing::Bench;
using rec_testing::Text;
using testing_support::QuietLog;

namespace {

const char* const kEnvelopeCodes[] = {"EPC-E1", "EPC-E2", "EPC-E3", "EPC-E4", "EPC-E5",
                                      "EPC-E6", "EPC-E7", "EPC-E8", "EPC-V1"};

std::set<std::string> EnvelopeCodes(Bench& bench) {
  std::set<std::string> codes;
  for (const char* code : kEnvelopeCodes) {
    if (bench.Recorded(bench.Rec(), code)) codes.insert(code);
  }
  return codes;
}

void Envelope(Bench& bench) { bench.actual.ENVELOPE_Recommendation(bench.Defaults(), bench.Tables(), bench.comparison); }

using Edits = std::vector<std::pair<std::string, std::pair<std::string, std::string>>>;

}  // namespace

// Zone 1's wall, roof, floor and window and the zone itself, each changed alone: the U-value
// bound of walls, roofs and floors is 1.0, that of windows the library's 3, that of air
// permeability 14; all strict.
TEST(EnvelopeRecommendations, EachElementAndZoneTriggersItsCodes) {
  struct Case {
    const char* what;
    Edits edits;  // object, keyword, text
    std::set<std::string> codes;
  };
  const Case cases[] = {
      {"an unfilled cavity wall", {{"Zone 1 wall", {"CAVITY-WALL", "Unfilled cavity"}}, {"Zone 1 wall", {"U-VALUE", "1.2"}}},
       {"EPC-E4", "EPC-E3"}},
      {"a solid wall", {{"Zone 1 wall", {"CAVITY-WALL", "Solid wall"}}, {"Zone 1 wall", {"U-VALUE", "1.2"}}}, {"EPC-E3"}},
      {"a wall of another build", {{"Zone 1 wall", {"CAVITY-WALL", "Other or unknown"}}, {"Zone 1 wall", {"U-VALUE", "1.2"}}},
       {}},
      {"a cavity wall at the bound", {{"Zone 1 wall", {"CAVITY-WALL", "Unfilled cavity"}}, {"Zone 1 wall", {"U-VALUE", "1"}}},
       {}},
      {"a wall to a conditioned space",
       {{"Zone 1 wall", {"CAVITY-WALL", "Solid wall"}}, {"Zone 1 wall", {"U-VALUE", "2"}}, {"Zone 1 wall", {"TYPE", "Conditioned"}}},
       {}},
      {"a flat roof", {{"Zone 1 roof", {"U-VALUE", "1.2"}}}, {"EPC-E2"}},
      {"a pitched roof with loft access",
       {{"Zone 1 roof", {"ROOF-PITCH", "30"}}, {"Zone 1 roof", {"LOFT-ACCESS", "YES"}}, {"Zone 1 roof", {"U-VALUE", "1.2"}}},
       {"EPC-E6"}},
      {"a pitched roof without loft access",
       {{"Zone 1 roof", {"ROOF-PITCH", "30"}}, {"Zone 1 roof", {"LOFT-ACCESS", "NO"}}, {"Zone 1 roof", {"U-VALUE", "1.2"}}},
       {}},
      {"a roof pitched 10 degrees", {{"Zone 1 roof", {"ROOF-PITCH", "10"}}, {"Zone 1 roof", {"U-VALUE", "1.2"}}}, {"EPC-E2"}},
      {"a floor", {{"Zone 1 floor", {"U-VALUE", "1.01"}}}, {"EPC-E1"}},
      {"a floor onto the same space", {{"Zone 1 floor", {"U-VALUE", "1.5"}}, {"Zone 1 floor", {"TYPE", "Same"}}}, {}},
      {"a window above the bound", {{"Zone 1 window", {"U-VALUE", "3.01"}}}, {"EPC-E5", "EPC-E8"}},
      {"a window at it", {{"Zone 1 window", {"U-VALUE", "3"}}}, {}},
      // The windows of an element count whatever the element.
      {"a window in a wall to a conditioned space",
       {{"Zone 1 window", {"U-VALUE", "5"}}, {"Zone 1 wall", {"TYPE", "Conditioned"}}}, {"EPC-E5", "EPC-E8"}},
      {"a leaky zone", {{"Zone 2", {"Q50-INF", "14.01"}}}, {"EPC-E7"}},
      {"a zone at the bound", {{"Zone 2", {"Q50-INF", "14"}}}, {}},
      {"a zone over its solar-gain limit", {{"Zone 3", {"SOLAR-GAIN-OVER-LIMIT", "YES"}}}, {"EPC-V1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QuietLog log;
    Bench bench(log);
    for (const auto& [object, edit] : c.edits) bench.SetText(object, edit.first, edit.second);
    Envelope(bench);
    EXPECT_EQ(EnvelopeCodes(bench), c.codes);
    EXPECT_EQ(bench.RecWord("SOLAR-GAIN-OVER-LIMIT"), c.codes.count("EPC-V1") ? "YES" : "NO");
  }
}

// Every fabric code takes its impacts from the heating share and rating: a heating energy share of
// 25 (band 1) rated FAIR gives HIGH, a CO2 share of 20 (band 2) rated POOR MEDIUM. Payback
// 4 x 140 / 70 = 8 at the heating payback factor 0.5: figure 4, FAIR; "EPC-E8" takes its own 10
// years: 20, figure 10, POOR. Solar control is fixed: MEDIUM, MEDIUM, its 4 years unscaled, POOR.
TEST(EnvelopeRecommendations, ImpactsFromTheHeatingShareAndRatingPaybacksPerCode) {
  QuietLog log;
  Bench bench(log);
  const int rec = bench.Rec();
  bench.Store().ModKeyNumber(rec, "HEAT-PERCENT-ENERGY", 25);
  bench.Store().ModKeyNumber(rec, "HEAT-PERCENT-CO2", 20);
  bench.Store().ModKey(rec, "PERF-HEAT-ENERGY", "FAIR");
  bench.Store().ModKey(rec, "PERF-HEAT-CO2", "POOR");
  bench.Store().ModKeyNumber(rec, "F-PAYBACK-HEAT", 0.5);
  bench.SetText("Zone 1 window", "U-VALUE", "4");
  bench.SetText("Zone 1 floor", "U-VALUE", "2");
  bench.SetText("Zone 1", "SOLAR-GAIN-OVER-LIMIT", "YES");
  bench.SetComparison("KWH-HEAT", 35000);
  Envelope(bench);
  EXPECT_EQ(Text(bench.RecList("EPC-E1")), "{ 4, 1, 2, 8, 2 }");
  EXPECT_EQ(Text(bench.RecList("EPC-E5")), "{ 4, 1, 2, 8, 2 }");
  EXPECT_EQ(Text(bench.RecList("EPC-E8")), "{ 4, 1, 2, 20, 3 }");
  EXPECT_EQ(Text(bench.RecList("EPC-V1")), "{ 4, 2, 2, 4, 3 }");
  EXPECT_EQ(log.Console().find("WARNING"), std::string::npos);
}

// Share bands: above 20, above 5 up to 20, up to 5; a rating NOT APPLICABLE is looked up as GOOD,
// with a warning for each.
TEST(EnvelopeRecommendations, ShareBandsAndHeatingWithoutPerformance) {
  struct Case {
    double share;
    const char* rating;
    int impact;
  };
  const Case cases[] = {{20.01, "GOOD", 2}, {20, "FAIR", 2}, {5.01, "POOR", 2}, {5, "FAIR", 3},
                        {30, "NOT APPLICABLE", 2}, {10, "NOT APPLICABLE", 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.share) + " " + c.rating);
    QuietLog log;
    Bench bench(log);
    const int rec = bench.Rec();
    for (const char* share : {"HEAT-PERCENT-ENERGY", "HEAT-PERCENT-CO2"}) bench.Store().ModKeyNumber(rec, share, c.share);
    for (const char* rating : {"PERF-HEAT-ENERGY", "PERF-HEAT-CO2"}) bench.Store().ModKey(rec, rating, c.rating);
    bench.SetText("Zone 1 floor", "U-VALUE", "2");
    Envelope(bench);
    const std::vector<double> list = bench.RecList("EPC-E1");
    ASSERT_EQ(list.size(), 5u);
    EXPECT_EQ(list[1], c.impact);
    EXPECT_EQ(list[2], c.impact);
    const bool warned = std::string(c.rating) == "NOT APPLICABLE";
    EXPECT_EQ(log.Console().find("\n\nWARNING: building heating energy performance by HVAC systems is 0\n") !=
                  std::string::npos,
              warned);
    EXPECT_EQ(log.Console().find("\nWARNING: building heating CO2 performance by HVAC systems is 0\n") !=
                  std::string::npos,
              warned);
  }
}

namespace {

// Zone 1 lit by 4000 kWh of the building's 4000 and its 2400 kg; the other zones unlit.
void LitZone(Bench& bench, const std::string& lamp, double multiplier = 1) {
  bench.SetText("Zone 1", "LIGHT-TYPE", lamp);
  bench.Set("Zone 1", "DRIVER2A", 0);
  bench.Set("Zone 1", "KWH-LI", 4000);
  bench.Set("Zone 1", "MULTIPLIER", multiplier);
  for (const char* zone : {"Zone 2", "Zone 3"}) bench.Set(zone, "KWH-LI", 0);
  bench.SetGeneral("KWH-LI", 4000 * multiplier);
  bench.SetGeneral("KG-CO2-LI", 2400 * multiplier);
}

std::set<std::string> LightingCodes(Bench& bench) {
  std::set<std::string> codes;
  for (const char* code : {"EPC-L1", "EPC-L2", "EPC-L3", "EPC-L5", "EPC-L6", "EPC-L7"}) {
    if (bench.Recorded(bench.Rec(), code)) codes.insert(code);
  }
  return codes;
}

void Lighting(Bench& bench) { bench.actual.ZONE_Recommendation(bench.Defaults(), bench.Tables(), bench.comparison); }

}  // namespace

TEST(LightingRecommendations, EachLampTypeTriggersItsReplacements) {
  const std::pair<const char*, std::set<std::string>> cases[] = {
      {"Tungsten GLS", {"EPC-L2"}},
      {"Compact fluorescent", {}},
      {"T12 halophosphate - low frequency ballast", {"EPC-L1"}},
      {"T8 halophosphate - low frequency ballast", {"EPC-L5", "EPC-L7"}},
      {"T8 triphosphor - low frequency ballast", {"EPC-L5"}},
      {"T8 triphosphor - high frequency ballast", {"EPC-L5"}},
      {"T5 triphosphor - high frequency ballast", {}},
      {"High pressure mercury", {"EPC-L3", "EPC-L6"}},
      {"High pressure sodium", {}},
      {"LED", {}},
  };
  for (const auto& [lamp, codes] : cases) {
    SCOPED_TRACE(lamp);
    QuietLog log;
    Bench bench(log);
    for (const char* zone : {"Zone 2", "Zone 3"}) bench.SetText(zone, "LIGHT-TYPE", "LED");
    LitZone(bench, lamp);
    Lighting(bench);
    EXPECT_EQ(LightingCodes(bench), codes);
    // The share and both ratings whatever the lamps: 2400 of 10000 kg; 4000 kWh against the
    // comparison building's 15000: GOOD.
    EXPECT_EQ(bench.Store().Vnum(bench.Rec(), "LIGHT-PERCENT-CO2"), 24);
    EXPECT_EQ(bench.RecWord("PERF-LIGHT-SYSTEM-ENERGY"), "GOOD");
  }
}

// T12 lamps (40 lm/W) replaced by high-frequency T8 (80): half the zone's 4000 kWh. The building's
// weighted energy is in MJ, so the lighting's 4000 kWh x 2.5 x 3.6 = 36000 MJ become 18000: after
// 82000 (0.18, HIGH; taking the kWh as MJ would give 95000, MEDIUM). CO2 2400 becomes 0.5 x 2000
// = 1000: after 8600 (HIGH). Payback 4 x 30 / (15000 x 2 / 1000) = 4, figure 4 x 2 = 8: POOR.
TEST(LightingRecommendations, TheSavingOfALampReplacementInTheBuildingsEnergyUnit) {
  QuietLog log;
  Bench bench(log);
  LitZone(bench, "T12 halophosphate - low frequency ballast");
  Lighting(bench);
  EXPECT_EQ(Text(bench.RecList("EPC-L1")), "{ 4, 1, 1, 4, 3 }");
}

// Mercury lamps (40) to sodium (80): "EPC-L3" and "EPC-L6" alike but for their payback defaults,
// 4 and 2 years (figures 8, POOR, and 4, FAIR). A zone of three instances counts three times: its
// 12000 kWh (108000 MJ) become 54000 MJ of the building's 100000, after 46000 (HIGH).
TEST(LightingRecommendations, TwinCodesDifferOnlyInPaybackAndMultipliersCount) {
  QuietLog log;
  Bench bench(log);
  LitZone(bench, "High pressure mercury", 3);
  Lighting(bench);
  EXPECT_EQ(Text(bench.RecList("EPC-L3")), "{ 4, 1, 1, 4, 3 }");
  EXPECT_EQ(Text(bench.RecList("EPC-L6")), "{ 4, 1, 1, 2, 2 }");
}

// Zones that keep their lamps enter the sums unchanged; a modular building bought in distress
// rates by its own efficacy table (LED 200 lm/W there): T8 triphosphor (75) to LED takes 4000 kWh
// to 1500 (36000 MJ to 13500, after 77500, HIGH; CO2 750 for 2400, after 8350, HIGH) against 3000
// with the standard table (27000 MJ, after 91000, MEDIUM; CO2 1500, after 9100, MEDIUM).
TEST(LightingRecommendations, ModularBuildingsInDistressRateByTheirOwnEfficacies) {
  const std::pair<bool, const char*> cases[] = {{false, "{ 4, 2, 2, 4, 3 }"}, {true, "{ 4, 1, 1, 4, 3 }"}};
  for (const auto& [distress, list] : cases) {
    QuietLog log;
    Bench bench(log);
    LitZone(bench, "T8 triphosphor - low frequency ballast");
    if (distress) {
      const int c = bench.actual.compliancePos;
      bench.Store().ModKey(c, "MODULAR-PORTABLE", "YES");
      bench.Store().ModKey(c, "MODULAR-YEARS", "Planned use less than 2 years");
      bench.Store().ModKey(c, "DISTRESS-PURCHASE", "YES");
    }
    Lighting(bench);
    EXPECT_EQ(Text(bench.RecList("EPC-L5")), list) << distress;
  }
}

TEST(LightingRecommendations, RatingsAgainstTheComparisonBuilding) {
  struct Case {
    double energy, co2;
    const char* energyRating;
    const char* co2Rating;
  };
  // The comparison building: 15000 kWh (typical 30000) and 3000 kg (typical 6000).
  const Case cases[] = {
      {0, 100, "NOT APPLICABLE", "GOOD"}, {14999, 3000, "GOOD", "FAIR"}, {15000, 5999, "FAIR", "FAIR"},
      {30000, 6000, "POOR", "POOR"},      {-1, 0, "NOT APPLICABLE", "NOT APPLICABLE"},
  };
  for (const Case& c : cases) {
    QuietLog log;
    Bench bench(log);
    bench.SetComparison("KG-CO2-LI", 3000);
    bench.SetGeneral("KWH-LI", c.energy);
    bench.SetGeneral("KG-CO2-LI", c.co2);
    Lighting(bench);
    EXPECT_EQ(bench.RecWord("PERF-LIGHT-SYSTEM-ENERGY"), c.energyRating) << c.energy;
    EXPECT_EQ(bench.RecWord("PERF-LIGHT-SYSTEM-CO2"), c.co2Rating) << c.co2;
  }
}
