// The recommendations of the examples' certificate runs, whole runs of the engine with the
// shipped library: what an assessor reads for the example office, and for every certificate
// example no fuel switch away from a fuel the building does not burn and no cooling measure
// without cooling.
#include "recommendation_bench.h"

#include <set>
#include <vector>

using testing_support::QuietLog;

namespace {

struct ExampleRun {
  int status = -1;
  std::string message;
  std::unique_ptr<TOLV> controller;
};

ExampleRun RunExample(const QuietLog& log, const std::string& example) {
  const std::string input = log.Scratch().File("run.inp");
  testing_support::WriteBytes(input, testing_support::ReadBytes(rec_testing::Example(example)));
  const std::string ini = log.Scratch().File("run.ini");
  testing_support::WriteBytes(ini, std::string(TOLV_DATA_DIR) + "/\n" + input + "\n" + log.Scratch().File("") + "\n");
  std::vector<std::string> arguments = {"tolv", "/I", ini};
  std::vector<char*> argv;
  for (std::string& a : arguments) argv.push_back(a.data());
  ExampleRun run;
  run.controller = std::make_unique<TOLV>();
  run.controller->releaseBuildingsWhenDone = false;  // the buildings and libraries stay to be read
  try {
    run.status = run.controller->Run(3, argv.data());
  } catch (const RunStop& stop) {
    run.status = stop.status();
    run.message = stop.what();
  }
  return run;
}

// The codes of the object's class that hold a rated list.
std::set<std::string> Recommended(const BOC& store, int position, const PROJECTTables& tables, const char* keyTable) {
  std::set<std::string> codes;
  for (int row = 1; row <= tables.nRows(keyTable); ++row) {
    const std::string code = tables.TValue(keyTable, row, 1);
    if (store.Vlnum(position, code).size() >= 5) codes.insert(code);
  }
  return codes;
}

}  // namespace

// The office of the examples: gas boiler (0.92) with every control, a gas water heater with a
// store, photovoltaics, no cooling. It is recommended an insulated hot-water store, biomass in
// place of gas, solar water heating and a wind turbine, and nothing else.
TEST(CertificateExamples, TheOfficesRecommendations) {
  QuietLog log;
  const ExampleRun run = RunExample(log, "office.inp");
  ASSERT_EQ(run.status, 0) << run.message;
  const PROJECT& office = run.controller->slots[kActualSlot];
  const BOC& s = office.inputStore;
  const PROJECTTables& tables = run.controller->tables;
  EXPECT_EQ(Recommended(s, office.recProjectPos, tables, "tREC_Key_PROJECT"),
            (std::set<std::string>{"EPC-F5", "EPC-R2", "EPC-R3", "EPC-W3"}));
  EXPECT_EQ(Recommended(s, office.hvacs.front().position, tables, "tREC_Key_HVAC"), std::set<std::string>{"EPC-F5"});
  EXPECT_EQ(Recommended(s, office.dhwGenerators.front().position, tables, "tREC_Key_DHW"),
            std::set<std::string>{"EPC-W3"});
  EXPECT_EQ(s.Vcod(office.hvacs.front().position, "REC-PERFORMANCE-HEAT"), "GOOD");
  EXPECT_EQ(s.Vcod(office.recProjectPos, "PERF-COOL-ENERGY"), "NOT APPLICABLE");
  EXPECT_EQ(s.Vcod(office.recProjectPos, "PERF-HEAT-ENERGY"), "GOOD");
  // Every list rated: no open slot.
  for (const std::string& code : Recommended(s, office.recProjectPos, tables, "tREC_Key_PROJECT")) {
    const std::vector<double> list = s.Vlnum(office.recProjectPos, code);
    for (size_t k = 1; k <= 4; ++k) EXPECT_GT(list[k], 0) << code << " " << k;
  }
}

TEST(CertificateExamples, NoMeasureForAFuelOrAServiceTheBuildingLacks) {
  // The fuel-switch codes by the literal fuel codes of the group they switch from.
  const std::vector<std::pair<std::string, std::set<int>>> switches = {
      {"EPC-F1", {2, 4}}, {"EPC-F2", {5}}, {"EPC-F3", {5}}, {"EPC-F4", {2, 4}}, {"EPC-F5", {1}}, {"EPC-F6", {5}}};
  for (const char* example : {"office.inp", "mixed.inp", "northern_ireland.inp", "scotland_certificate.inp"}) {
    SCOPED_TRACE(example);
    QuietLog log;
    const ExampleRun run = RunExample(log, example);
    ASSERT_EQ(run.status, 0) << run.message;
    const TOLV& t = *run.controller;
    EXPECT_EQ(t.defaults.MissingLookups() + t.tables.MissingLookups(), 0);
    const PROJECT& building = t.slots[kActualSlot];
    const BOC& s = building.inputStore;
    std::set<int> heatingFuels;
    bool cools = false;
    for (const HVAC& hvac : building.hvacs) {
      if (t.tables.Value("tSYS_HEAT", 1, s.Vcodid(hvac.position, "TYPE")) == 1) {
        heatingFuels.insert(s.Vcodid(hvac.position, "FUEL-TYPE"));
      }
      cools = cools || s.Vnum(hvac.position, "Q-PRIM-COOL") > 0;
    }
    const std::set<std::string> codes = Recommended(s, building.recProjectPos, t.tables, "tREC_Key_PROJECT");
    EXPECT_FALSE(codes.empty());
    for (const auto& [code, fuels] : switches) {
      if (!codes.count(code)) continue;
      bool burnt = false;
      for (int fuel : fuels) burnt = burnt || heatingFuels.count(fuel) > 0;
      EXPECT_TRUE(burnt) << code;
    }
    if (!cools) {
      for (const char* code : {"EPC-C1", "EPC-C2", "EPC-C3"}) EXPECT_FALSE(codes.count(code)) << code;
    }
    EXPECT_NE(log.Console().find("Checking Recommendations for Actual building... "), std::string::npos);
  }
}
