// The management and prescriptive scenarios in tests: a small green-deal building (two systems,
// three zones, a hot-water store) loaded with the shipped libraries, whose answers and keywords
// each test sets. The shipped shares are 5 per cent for efficiencies and set points, 10 for fans,
// air, gains, water, hours and air permeability, 25 for duct leakage; every cap is twice the
// share; scores run from 0 to 3 with a potential of at least 1.
#pragma once

#include "recommendation_bench.h"

namespace mgmt_testing {

inline std::string BenchInput() { return testing_support::Fixture("scenarios/management.inp"); }

class Building {
 public:
  // Loaded as the actual building, or with a building case ("PMB": the potentially-managed one).
  explicit Building(const testing_support::QuietLog& log, const std::string& buildingCase = "") {
    const std::string path = log.Scratch().File("management.inp");
    testing_support::WriteBytes(path, testing_support::ReadBytes(BenchInput()));
    rec_testing::Shipped& l = rec_testing::ShippedLibraries();
    project.Init(rec_testing::Definitions(), path, l.defaults, l.tables, l.activityDb, l.hvgTables, "NORMAL",
                 buildingCase);
  }

  PROJECT project;

  BOC& Store() { return project.inputStore; }
  PROJECTDefaults& Defaults() { return rec_testing::ShippedLibraries().defaults; }
  PROJECTTables& Tables() { return rec_testing::ShippedLibraries().tables; }
  int Pos(const std::string& name) {
    for (int i = 0; i < Store().ObjectCount(); ++i) {
      if (Store().Object(i).name == name) return i;
    }
    ADD_FAILURE() << "no object " << name;
    return 0;
  }
  int General() const { return project.generalPos; }
  int Compliance() const { return project.compliancePos; }
  void Set(const std::string& object, const std::string& keyword, const std::string& text) {
    Store().ModKey(Pos(object), keyword, text);
  }
  double Num(const std::string& object, const std::string& keyword) { return Store().Vnum(Pos(object), keyword); }
  std::string Text(const std::string& object, const std::string& keyword) { return Store().Vtext(Pos(object), keyword); }
  std::vector<double> List(const std::string& object, const std::string& keyword) {
    return Store().Vlnum(Pos(object), keyword);
  }
  HVAC& System(size_t k) { return project.hvacs[k]; }
  ZONE& Zone(size_t system, size_t k) { return project.hvacs[system].zones[k]; }

  void Scenario() {
    project.fSET_POTENTIAL_SCORES(Defaults(), Tables());
    project.fCALC_DEGRADATION(Defaults(), Tables());
    project.fAPPLY_DEGRADATION(Defaults(), Tables());
  }
  void Calc() {
    rec_testing::Shipped& l = rec_testing::ShippedLibraries();
    project.Calc(l.defaults, l.tables, l.hvgTables);
  }
  void ReRun() {
    rec_testing::Shipped& l = rec_testing::ShippedLibraries();
    project.SetUpAgain(l.defaults, l.tables, l.activityDb, l.hvgTables);
    project.Calc(l.defaults, l.tables, l.hvgTables);
  }
};

}  // namespace mgmt_testing
