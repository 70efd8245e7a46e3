// The calculation drivers: the order in which a system runs the steps of its zones and a zone
// its own steps, which steps each building role and run type takes, the zone's envelope sums,
// the system's gradient and served area, and a second calculation of the same store.
#include "zones_test_support.h"

#include <string>
#include <utility>
#include <vector>

#include "zones/calc_trace.h"

using namespace zones_testing;

namespace {

// Every step the drivers start, with the store position it runs on, while it is attached.
class StepRecorder {
 public:
  StepRecorder() { calc_trace::probe = {&StepRecorder::Note, this}; }
  ~StepRecorder() { calc_trace::probe = {}; }
  StepRecorder(const StepRecorder&) = delete;
  StepRecorder& operator=(const StepRecorder&) = delete;

  using Step = std::pair<std::string, int>;
  const std::vector<Step>& Steps() const { return steps_; }
  void Clear() { steps_.clear(); }

  // The steps that the zone's own calculation started, in order.
  std::vector<std::string> ZoneSteps(const BOC& store, int zone) const {
    std::vector<std::string> names;
    bool inside = false;
    for (const auto& [name, at] : steps_) {
      if (name == "ZONE::Calc") {
        inside = at == zone;
        continue;
      }
      if (!inside) continue;
      // A zone's calculation ends where its system goes on with something of its own.
      if (name.rfind("HVAC::", 0) == 0 || name == "SPACE::fVENT_ZONE_HVAC") break;
      names.push_back(name == "WALL::Calc" ? "WALL::Calc " + store.Object(at).name : name);
    }
    return names;
  }

  // The steps run directly by the systems (the zones' inner steps left out).
  std::vector<Step> SystemSteps() const {
    std::vector<Step> list;
    for (const Step& s : steps_) {
      if (s.first.rfind("HVAC::", 0) == 0 || s.first == "ZONE::Calc" || s.first == "SPACE::fVENT_ZONE_HVAC" ||
          s.first == "SPACE::fU_V_M") {
        list.push_back(s);
      }
    }
    return list;
  }

 private:
  static void Note(void* self, const char* step, int position) {
    static_cast<StepRecorder*>(self)->steps_.emplace_back(step, position);
  }
  std::vector<Step> steps_;
};

const std::vector<std::string> kHeatBalanceToHeating = {
    "SPACE::fH_TR",          "SPACE::fCM",         "SPACE::fH_VENT_HEAT",   "SPACE::fTAU_HEAT",
    "SPACE::fHEAT_QUASI_CONTINUOUS", "SPACE::fH_VENT_COOL", "SPACE::fQ_TR_HEAT", "SPACE::fQ_TR_COOL",
    "SPACE::fQ_VENT_HEAT",   "ZONE::fLIGHT_ENERGY", "SPACE::fQ_I",           "SPACE::fQ_SUN",
    "SPACE::fQ_SC",          "SPACE::fQ_VENT_COOL", "ZONE::fQ_AUX",          "SPACE::fR_B_HEAT",
    "SPACE::fTAU_COOL",      "SPACE::fR_B_COOL",   "SPACE::fQ_GAIN_HEAT",   "SPACE::fQ_GAIN_COOL",
    "SPACE::fQ_LOSS_COOL",   "SPACE::fQ_DEM_HEAT_ROOM"};

std::string Wall(const std::string& name, const Keywords& overrides = {}) {
  return Object(name, "WALL",
                Merge({{"TYPE-ENV", "Wall"},
                       {"TYPE", "Exterior"},
                       {"CONSTRUCTION", "\"Wall construction\""},
                       {"ORIENTATION", "South"},
                       {"AREA", "30"},
                       {"LENGTH", "10"},
                       {"PITCH", "90"}},
                      overrides));
}

const std::string kConstruction =
    Object("Wall construction", "CONSTRUCTION", {{"TYPE", "U_VALUE"}, {"U-VALUE", "0.3"}, {"CM", "( 100, 100 )"}});

// One system of one zone "Z" with three walls, in the given building.
std::string ThreeWallZone(const Keywords& general, const Keywords& compliance, const Keywords& zone = {}) {
  return Preamble(general, compliance) + kConstruction + HotWater("Water heater") + Radiators("S") + Zone("Z", zone) +
         Wall("South wall") + Wall("Roof", {{"TYPE-ENV", "Roof"}, {"ORIENTATION", "Horizontal"}, {"PITCH", "0"}}) +
         Wall("Floor", {{"TYPE-ENV", "Floor or Ceiling"}, {"TYPE", "Underground"}, {"ORIENTATION", "Horizontal"},
                        {"PITCH", "0"}});
}

// The zone's steps in the order of the method, with or without the intermittency steps and the
// services-guide check, for a zone whose thermal bridges take the given method.
std::vector<std::string> ExpectedZoneSteps(const std::string& bridges, bool intermittent, bool guide) {
  std::vector<std::string> steps = {"WALL::Calc South wall", "WALL::Calc Roof", "WALL::Calc Floor", bridges};
  steps.insert(steps.end(), kHeatBalanceToHeating.begin(), kHeatBalanceToHeating.end());
  if (intermittent) steps.push_back("SPACE::fHEAT_INTERMITTANCE");
  steps.push_back("SPACE::fQ_DEM_COOL_ROOM");
  if (intermittent) steps.push_back("SPACE::fCOOL_INTERMITTANCE");
  steps.push_back("ZONE::fQ_DHW");
  if (guide) steps.push_back("ZONE::fCOMP_GUIDE_NO");
  return steps;
}

struct Calculated {
  Loaded loaded;
  std::string log;
  int zone = -1;
};

// The answers that a certificate run requires of the general object (the defaults say "not defined").
const Keywords kCertificateAnswers = {{"C-REL-PART-DISC", "Not related to the owner"},
                                      {"TRANSACTION-TYPE", "Voluntary re-issue"},
                                      {"FOUNDATION-AREA", "500"}};

Calculated LoadAndCalculate(StepRecorder& recorder, const std::string& text, const LoadAs& as = {}) {
  QuietLog log;
  Calculated c;
  c.loaded = LoadText(log, text, as);
  if (!c.loaded.stopped) {
    recorder.Clear();
    Calculate(c.loaded);
    c.zone = PositionOf(c.loaded.Store(), "ZONE", "Z");
  }
  c.log = log.Console();
  return c;
}

// A comparison building generated under the notional case, which its general object and its
// zones carry.
Keywords Comparison(const std::string& notionalCase) { return {{"ACT-NOT", "NOT"}, {"NOT-CASE", notionalCase}}; }
const LoadAs kNotional{"NORMAL", "NOT"};

TEST(ZoneDriver, StepsRunInTheirFixedOrder) {
  struct Case {
    const char* label;
    Keywords general;
    bool intermittent;
  };
  const Case cases[] = {
      {"with the intermittency corrections", {{"INTERMIT-CALC", "YES"}}, true},
      {"without them the room demands stand", {{"INTERMIT-CALC", "NO"}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    StepRecorder recorder;
    const Calculated r = LoadAndCalculate(recorder, ThreeWallZone(c.general, {{"BR-TYPE", "England"}}));
    ASSERT_FALSE(r.loaded.stopped) << r.log;
    EXPECT_EQ(recorder.ZoneSteps(r.loaded.Store(), r.zone),
              ExpectedZoneSteps("SPACE::fH_TR_TM_2013", c.intermittent, true));
  }
}

// The thermal-bridge method: the actual building's own, the Section 63 comparison building's,
// and otherwise that of the zone's notional case.
TEST(ZoneDriver, ThermalBridgeMethodOfEachRole) {
  const Keywords s63First = {{"S63-TYPE", "Scotland Section 63 Action Plan"},
                             {"S63-STAGE", "Scottish Building Regulations 2002"}};
  const Keywords s63Later = {{"S63-TYPE", "Scotland Section 63 Action Plan"}, {"S63-STAGE", "All Prescriptive Measures"}};
  struct Case {
    const char* label;
    Keywords general, compliance, zone;
    LoadAs as;
    const char* method;
  };
  const Case cases[] = {
      {"actual building", {}, {}, {}, {}, "SPACE::fH_TR_TM_2013"},
      {"actual building of a Section 63 first stage", {}, s63First, {}, {}, "SPACE::fH_TR_TM_2013"},
      {"older notional case", Comparison("8"), {}, {{"NOT-CASE", "8"}}, kNotional, "SPACE::fH_TR_TM_NOT"},
      {"current notional case", Comparison("12"), {}, {{"NOT-CASE", "12"}}, kNotional, "SPACE::fH_TR_TM_2013"},
      {"Section 63 first stage, whatever the case", Comparison("12"), s63First, {{"NOT-CASE", "12"}}, kNotional,
       "SPACE::fH_TR_TM_NOT_S6"},
      {"Section 63 later stage: by the case", Comparison("3"), s63Later, {{"NOT-CASE", "3"}}, kNotional,
       "SPACE::fH_TR_TM_NOT"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    StepRecorder recorder;
    const Calculated r = LoadAndCalculate(recorder, ThreeWallZone(c.general, c.compliance, c.zone), c.as);
    ASSERT_FALSE(r.loaded.stopped) << r.log;
    const std::vector<std::string> steps = recorder.ZoneSteps(r.loaded.Store(), r.zone);
    ASSERT_GT(steps.size(), 3u);
    EXPECT_EQ(steps[3], c.method);
  }
}

// The services-guide checks of the zone and of its system run for the actual building (the
// potentially-managed one included) of the run types that carry guide values, and never for a
// comparison building.
TEST(ZoneDriver, GuideChecksOnlyForTheActualBuildingOfGuideRuns) {
  struct Case {
    const char* label;
    Keywords general, compliance;
    LoadAs as;
    bool guide;
  };
  const Case cases[] = {
      {"England", {}, {{"BR-TYPE", "England"}}, {}, true},
      {"Wales", {}, {{"BR-TYPE", "Wales"}}, {}, true},
      {"Scotland", {}, {{"BR-TYPE", "Scotland"}}, {}, true},
      {"Jersey", {}, {{"BR-TYPE", "Jersey"}}, {}, true},
      {"England and Wales without guide values", {}, {{"BR-TYPE", "England and Wales without guide values"}}, {},
       false},
      {"no compliance check", {}, {{"BR-TYPE", "None"}}, {}, false},
      {"potentially-managed building", {}, {{"BR-TYPE", "England"}}, {"NORMAL", "PMB"}, true},
      {"notional building", Comparison("12"), {{"BR-TYPE", "England"}}, kNotional, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    StepRecorder recorder;
    const Calculated r = LoadAndCalculate(recorder, ThreeWallZone(c.general, c.compliance, {{"NOT-CASE", "12"}}), c.as);
    ASSERT_FALSE(r.loaded.stopped) << r.log;
    const std::vector<std::string> steps = recorder.ZoneSteps(r.loaded.Store(), r.zone);
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.back() == "ZONE::fCOMP_GUIDE_NO", c.guide);
    bool systemGuide = false;
    for (const auto& [name, at] : recorder.SystemSteps()) systemGuide = systemGuide || name == "HVAC::fCOMP_GUIDE_NO";
    EXPECT_EQ(systemGuide, c.guide);
  }
}

// Each system finishes its zones' ventilation set-up before its gradient and area, calculates
// every zone in input order once with a progress mark each, then its totals and fuel split; one
// system finishes before the next begins.
TEST(HvacDriver, SystemsCalculateTheirZonesOneSystemAfterAnother) {
  StepRecorder recorder;
  const std::string text = Preamble({}, {{"BR-TYPE", "England"}}) + HotWater("Water heater") + Radiators("First") +
                           Zone("A") + Zone("B") + Zone("C") + AirConditioning("Second") + Zone("D") +
                           Radiators("Empty");
  const Calculated r = LoadAndCalculate(recorder, text);
  ASSERT_FALSE(r.loaded.stopped) << r.log;
  const BOC& store = r.loaded.Store();
  auto at = [&](const std::string& cls, const std::string& name) { return PositionOf(store, cls, name); };
  const int first = at("HVAC-SYSTEM", "First"), second = at("HVAC-SYSTEM", "Second"), empty = at("HVAC-SYSTEM", "Empty");
  const int a = at("ZONE", "A"), b = at("ZONE", "B"), c = at("ZONE", "C"), d = at("ZONE", "D");

  std::vector<StepRecorder::Step> expected;
  auto system = [&](int hvac, const std::vector<int>& zones) {
    for (int z : zones) {
      expected.emplace_back("SPACE::fVENT_ZONE_HVAC", z);
      expected.emplace_back("SPACE::fU_V_M", z);
    }
    expected.emplace_back("HVAC::fK_GRAD", hvac);
    expected.emplace_back("HVAC::fAREA", hvac);
    for (int z : zones) expected.emplace_back("ZONE::Calc", z);
    expected.emplace_back("HVAC::fCOMP_GUIDE_NO", hvac);
    for (const char* total : {"HVAC::fQ_PRIM_HEAT", "HVAC::fQ_PRIM_COOL", "HVAC::fQ_AUX", "HVAC::fQ_PRIM_EQUP",
                              "HVAC::fQ_PRIM_LI", "HVAC::fFUEL_TYPE"}) {
      expected.emplace_back(total, hvac);
    }
  };
  system(first, {a, b, c});
  system(second, {d});
  system(empty, {});
  EXPECT_EQ(recorder.SystemSteps(), expected);

  // One progress mark per zone calculated.
  const size_t from = r.log.find("Starting calculation...");
  ASSERT_NE(from, std::string::npos);
  EXPECT_EQ(r.log.substr(from, 32), "Starting calculation....... OK\nD");

  // A system without zones still has its gradient, and a served area of 0.
  EXPECT_EQ(store.Vtext(empty, "AREA"), "0");
  EXPECT_EQ(store.Vtext(empty, "GRAD"), store.Vtext(first, "GRAD"));
}

// Calculated again, the drivers take the same steps in the same order.
TEST(HvacDriver, ASecondCalculationRepeatsTheSameSteps) {
  StepRecorder recorder;
  QuietLog log;
  const Loaded l = LoadText(log, ThreeWallZone({}, {{"BR-TYPE", "England"}}) + Zone("Second zone"));
  ASSERT_FALSE(l.stopped) << log.Console();
  recorder.Clear();
  Calculate(l);
  const std::vector<StepRecorder::Step> first = recorder.Steps();
  recorder.Clear();
  Calculate(l);
  EXPECT_EQ(recorder.Steps(), first);
}

// "GRAD" is the system type's gradient; "AREA" the floor area of the counted zones with their
// multipliers, leaving out the shell-assumed zones of a shell-and-core compliance run.
TEST(HvacDriver, GradientAndServedArea) {
  const Keywords shellAndCore = {{"SHELL-AND-CORE", "YES"}, {"EPC-TYPE", "None"}, {"GD-TYPE", "None"},
                                 {"BR-STAGE", "As built"}};
  struct Case {
    const char* label;
    Keywords compliance;
    const char* area;
  };
  // Zones: 100 m2 x 2, and 40 m2 x 3 assumed to be a shell.
  const Case cases[] = {
      {"every zone counts", {}, "320"},
      {"shell-and-core compliance as built: the shell is left out", shellAndCore, "200"},
      {"... but a certificate counts it", shellAndCore + Keywords{{"EPC-TYPE", "EPC England"}}, "320"},
      {"... and so does a design-stage check", shellAndCore + Keywords{{"BR-STAGE", "As designed"}}, "320"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    StepRecorder recorder;
    const Calculated r = LoadAndCalculate(
        recorder, Preamble(kCertificateAnswers, c.compliance) + HotWater("Water heater") + Radiators("S") +
                      Zone("Fitted", {{"MULTIPLIER", "2"}}) +
                      Zone("Shell", {{"AREA", "40"}, {"MULTIPLIER", "3"}, {"SHELL-ASSUMED", "YES"}}));
    ASSERT_FALSE(r.loaded.stopped) << r.log;
    const BOC& store = r.loaded.Store();
    const int s = PositionOf(store, "HVAC-SYSTEM", "S");
    EXPECT_EQ(store.Vtext(s, "AREA"), c.area);
    project_testing::Libraries& libraries = Shipped();
    EXPECT_EQ(store.Vnum(s, "GRAD"), libraries.tables.Value("tGRAD", 1, store.Vcodid(s, "TYPE")));
  }
}

// The zone's envelope sums, read from its walls' areas and multipliers: the exposed area of
// external elements, and for the actual building the external wall, roof and (projected) floor
// areas and the facade width; the lighting wall-to-floor ratio counts internal walls too.
TEST(ZoneDriver, EnvelopeSums) {
  using W = Keywords;
  const W external = {};
  const W internalWall = {{"TYPE", "Conditioned"}};
  const W roof = {{"TYPE-ENV", "Roof"}, {"ORIENTATION", "Horizontal"}, {"PITCH", "0"}};
  const W floor = {{"TYPE-ENV", "Floor or Ceiling"}, {"TYPE", "Underground"}, {"ORIENTATION", "Horizontal"},
                   {"PITCH", "0"}};
  struct Sums {
    const char* exposed;
    const char* wall;
    const char* roof;
    const char* floor;
    const char* width;
    const char* ratio;
  };
  struct Case {
    const char* label;
    std::vector<W> walls;
    Keywords zone;
    Sums want;
  };
  const Case cases[] = {
      {"no walls", {}, {}, {"0", "0", "0", "0", "0", "0"}},
      // 30 m2 x 2 of wall, 10 m x 2 of facade; ratio 60 / 100.
      {"an external wall counted twice", {external + W{{"MULTIPLIER", "2"}}}, {}, {"60", "60", "0", "0", "20", "0.6"}},
      {"an internal wall counts for the lighting only", {internalWall}, {}, {"0", "0", "0", "0", "0", "0.3"}},
      // A ground floor is no external element, but every floor counts in the floor area.
      {"an external roof and a ground floor", {roof + W{{"AREA", "100"}}, floor + W{{"AREA", "100"}}}, {},
       {"100", "0", "100", "100", "0", "0"}},
      {"an internal roof counts nowhere", {roof + W{{"TYPE", "Conditioned"}}}, {}, {"0", "0", "0", "0", "0", "0"}},
      {"an internal floor counts as floor", {floor + W{{"TYPE", "Conditioned"}}}, {}, {"0", "0", "0", "30", "0", "0"}},
      // cos(60 x 0.0174532925) = 0.5: half of 30 m2.
      {"a floor at 60 degrees counts half", {floor + W{{"PITCH", "60"}}}, {}, {"0", "0", "0", "15", "0", "0"}},
      // 400 m2 of wall on 100 m2 of floor is the limit 4 exactly; 401 m2 is capped to it.
      {"a ratio at the limit stays", {external + W{{"AREA", "400"}}}, {}, {"400", "400", "0", "0", "10", "4"}},
      {"a larger ratio becomes the limit", {external + W{{"AREA", "401"}}}, {}, {"401", "401", "0", "0", "10", "4"}},
      {"a zone without floor area has no ratio", {external}, {{"AREA", "0"}}, {"30", "30", "0", "0", "10", "-5555"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    std::string text = Preamble() + kConstruction + HotWater("Water heater") + Radiators("S") + Zone("Z", c.zone);
    int n = 0;
    for (const W& w : c.walls) text += Wall("Element " + std::to_string(++n), w);
    // The building totals refuse a building without floor area: a zone of none needs another.
    if (!c.zone.empty()) text += Radiators("S2") + Zone("Heated");
    StepRecorder recorder;
    const Calculated r = LoadAndCalculate(recorder, text);
    ASSERT_FALSE(r.loaded.stopped) << r.log;
    const BOC& store = r.loaded.Store();
    EXPECT_EQ(store.Vtext(r.zone, "AREA-SUR-EXT"), c.want.exposed);
    EXPECT_EQ(store.Vtext(r.zone, "AREA-WALL"), c.want.wall);
    EXPECT_EQ(store.Vtext(r.zone, "AREA-ROOF"), c.want.roof);
    EXPECT_EQ(store.Vtext(r.zone, "AREA-FLOOR"), c.want.floor);
    EXPECT_EQ(store.Vtext(r.zone, "EXPOSED-FACADE-WIDTH"), c.want.width);
    EXPECT_EQ(store.Vtext(r.zone, "LIGHT-WALL/FLOOR-AREA"), c.want.ratio);
  }
}

// A comparison building writes the exposed area and the ratio, and leaves the four actual-building
// sums as its input file gave them.
TEST(ZoneDriver, ComparisonZonesKeepTheirActualBuildingSums) {
  StepRecorder recorder;
  const Calculated r = LoadAndCalculate(
      recorder,
      Preamble(Comparison("12")) + kConstruction + HotWater("Water heater") + Radiators("S") +
          Zone("Z", {{"NOT-CASE", "12"}, {"AREA-WALL", "77"}, {"AREA-ROOF", "88"}, {"AREA-FLOOR", "99"},
                     {"EXPOSED-FACADE-WIDTH", "11"}}) +
          Wall("Wall"),
      kNotional);
  ASSERT_FALSE(r.loaded.stopped) << r.log;
  const BOC& store = r.loaded.Store();
  EXPECT_EQ(store.Vtext(r.zone, "AREA-SUR-EXT"), "30");
  EXPECT_EQ(store.Vtext(r.zone, "LIGHT-WALL/FLOOR-AREA"), "0.3");
  EXPECT_EQ(store.Vtext(r.zone, "AREA-WALL"), "77");
  EXPECT_EQ(store.Vtext(r.zone, "AREA-ROOF"), "88");
  EXPECT_EQ(store.Vtext(r.zone, "AREA-FLOOR"), "99");
  EXPECT_EQ(store.Vtext(r.zone, "EXPOSED-FACADE-WIDTH"), "11");
}

}  // namespace
